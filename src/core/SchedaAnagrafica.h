/*
 * Gives the fields of both cards their indexes, and each card its record size and access to its
 * layout. Code that reads a record passes the layout from tracciato() together with an index from
 * the same struct.
 */
#pragma once
// The client and supplier cards: the records of Clienti.pro (3151 bytes) and
// Fornitori.pro (3643 bytes).
#include "core/Archivio.h"
#include "core/Cartella.h"

namespace core {

struct TSchedaCliente {
  // Values start at 0 and follow the stored order, so NumeroCampi, kept last, is the field count.
  // A new or moved entry needs the same change in the table and alters how existing files are
  // read.
  enum Campo {
    Cognome, Nome, Ditta, Sesso, Recapito, IndirizzoRes, ProvRes, ComuneRes, CapRes, DataNasc,
    ComuneNasc, ProvNasc, TelCasa, TelUff, TelCel, Pec, Email, CodFisc, Carta, ScadeCarta,
    PartitaIva, Iban, TipoPat, NumPat, EnteRil, DataRil, DataSca, Interessi, Questioni, Note,
    CodiceDest, Ricontatta, File01, File02, File03, Desc01, Desc02, Desc03,
    NumeroCampi
  };
  static const Tracciato& tracciato();
  static constexpr int Dimensione = 3151;
};

struct TSchedaFornitore {
  // Shared names have other values here: TelCasa is 8, but 12 in the client card.
  enum Campo {
    Ditta, Titolare, Recapito, IndirizzoRes, ProvRes, ComuneRes, CapRes, Pagamento, TelCasa,
    TelUff, TelCel, Fax, Email, CodFisc, Carta, ScadeCarta, PartitaIva, Iban, Articoli, Offerte,
    Ordine, Questioni, Note, Ricontatta, File01, File02, File03, Desc01, Desc02, Desc03,
    NumeroCampi
  };
  static const Tracciato& tracciato();
  static constexpr int Dimensione = 3643;
};

inline QString FileClienti() { return FileProgramma(QStringLiteral("Clienti.pro")); }
inline QString FileFornitori() { return FileProgramma(QStringLiteral("Fornitori.pro")); }

}  // namespace core
