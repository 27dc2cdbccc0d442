#pragma once
// The transport document, the records of the yearly ".ddt" file (4957 bytes).
#include "core/Archivio.h"

namespace core {

struct TSchedaDDT {
  enum Campo {
    NumDDT, Data, Ditta, ViaDitta, CapDitta, CittaDitta, ProvDitta, IvaDitta, CodFiscDitta, Libero1, Libero2,
    Cliente, ViaCliente, CapCliente, CittaCliente, ProvCliente, IvaCliente, CodFiscCliente, Riferimenti,
    Pagamento, Banca, Iban, Vettore, Destinazione, Causale, Aspetto, OraPartenza, OraConsegna, Porto,
    // The row arrays: the first of thirty fields each (row k is first + k - 1).
    Quant,
    Codice = Quant + 30,
    Descrizione = Codice + 30,
    Prezzo = Descrizione + 30,
    PercSconto = Prezzo + 30,
    Importo = PercSconto + 30,
    Esente = Importo + 30,
    TotImponibile = Esente + 30,
    PercIva, TotImposta, TotIva, TotEsente, TotDDT, Note, Consegnato,
    NumeroCampi
  };
  static constexpr int Righe = 30;
  static const Tracciato& tracciato();
  static constexpr int Dimensione = 4957;
};

}  // namespace core
