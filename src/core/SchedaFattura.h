#pragma once
// The proforma invoice, the records of the yearly ".fat" file (4886 bytes).
#include "core/Archivio.h"

namespace core {

struct TSchedaFattura {
  enum Campo {
    NumFatt, Data, Ditta, ViaDitta, CapDitta, CittaDitta, ProvDitta, IvaDitta, CodFiscDitta, Libero1, Libero2,
    Cliente, ViaCliente, CapCliente, CittaCliente, ProvCliente, IvaCliente, CodFiscCliente, Riferimenti,
    Pagamento, Banca, Iban, Destinazione, Vettore, Aspetto, Porto, Causale, Colli,
    // The row arrays: the first of thirty fields each (row k is first + k - 1).
    Quant,
    Codice = Quant + 30,
    Descrizione = Codice + 30,
    Prezzo = Descrizione + 30,
    PercSconto = Prezzo + 30,
    Importo = PercSconto + 30,
    Esente = Importo + 30,
    TotImponibile = Esente + 30,
    PercIva, TotImposta, TotIva, TotEsente, TotFattura, Note, Saldata,
    NumeroCampi
  };
  static constexpr int Righe = 30;
  static const Tracciato& tracciato();
  static constexpr int Dimensione = 4886;
};

}  // namespace core
