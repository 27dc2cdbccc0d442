#pragma once
// The article card, the records of Magazzino.pro (4874 bytes).
#include "core/Archivio.h"
#include "core/RecordGrezzo.h"

namespace core {

struct TSchedaArticolo {
  enum Campo {
    Codice, Tipologia, Marca, Modello, Accessori, Descrizione, Fornitore, Recapiti, Data,
    Costo, Valore, Documento, Ordine, Prezzo, PercIva, Prezzo_con_Iva, Collocazione,
    Giacenza, Sottoscorta, Altezza, Larghezza, Lunghezza, Scadenza, Note,
    File01, File02, File03, Desc01, Desc02, Desc03, Cartella, CartellaDesc,
    NumeroCampi
  };
  static const Tracciato& tracciato();
  static constexpr int Dimensione = 4874;
};

inline QString FileMagazzino();  // program folder + "Magazzino.pro"

// The criteria of the article search and of the article pickers, in screen order.
inline constexpr CriterioCampo kCriteriArticolo[] = {
    {"Codice articolo:", "Codice", TSchedaArticolo::Codice},
    {"Tipologia:", "Tipologia", TSchedaArticolo::Tipologia},
    {"Marca:", "Marca", TSchedaArticolo::Marca},
    {"Modello:", "Modello", TSchedaArticolo::Modello},
    {"Descrizione:", "Descrizione", TSchedaArticolo::Descrizione},
    {"Accessori:", "Accessori", TSchedaArticolo::Accessori},
    {"Fornitore:", "Fornitore", TSchedaArticolo::Fornitore},
    {"Estremi documento di acquisto:", "Documento", TSchedaArticolo::Documento},
    {"Collocazione in magazzino:", "Collocazione", TSchedaArticolo::Collocazione},
    {"Note:", "Note", TSchedaArticolo::Note},
};

// The article line of the search and the low-stock list.
void RigaArticolo(const RecordGrezzo& r, QByteArray& riga);
// The article columns (code, brand and model, cost, stock) with the cost's
// label, then the label and the trimmed text of the last field (the inventory
// ends on the value, the article line on the note). Labels are Windows-1252.
void RigaArticoloCon(const RecordGrezzo& r, QByteArray& riga, QByteArrayView costo, QByteArrayView etichettaUltimo,
                     int ultimo);

// Stock rewrite of the article pickers: reads record numero (1-based) whole,
// adds delta to Giacenza (general number text, not rounded), sets Valore to
// Costo x the new stock as that text reads, rounded to two decimals ("0,00"
// when Costo is empty or not a number), writes the record back at the same
// place, all under the file's lock, and returns the two new texts. Nothing is
// written on failure: ErroreArchivio (file, record number, the lock not had),
// ErroreConversione (the stored stock is empty or not a number),
// ErroreCapacita (the new stock or value would not fit its 15 characters).
struct NuovaGiacenza {
  QString giacenza, valore, costo;
};
NuovaGiacenza RiscriviGiacenza(const QString& path, qint64 numero, double delta);

}  // namespace core

#include "core/Cartella.h"
inline QString core::FileMagazzino() { return core::FileProgramma(QStringLiteral("Magazzino.pro")); }
