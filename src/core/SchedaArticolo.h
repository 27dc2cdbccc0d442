#pragma once
// The article card, the records of Magazzino.pro (4874 bytes).
#include "core/Archivio.h"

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

// Stock rewrite of the article pickers: reads record numero (1-based) whole,
// adds delta to Giacenza (general number text, not rounded), sets Valore to
// Costo x new stock rounded to two decimals ("0,00" when Costo is empty or
// not a number), writes the record back at the same place and returns the
// two new texts. Nothing is written on failure: ErroreArchivio (file, record
// number), ErroreConversione (the stored stock is empty or not a number),
// ErroreCapacita (the new stock or value would not fit its 15 characters).
struct NuovaGiacenza {
  QString giacenza, valore, costo;
};
NuovaGiacenza RiscriviGiacenza(const QString& path, qint64 numero, double delta);

}  // namespace core

#include "core/Cartella.h"
inline QString core::FileMagazzino() { return core::FileProgramma(QStringLiteral("Magazzino.pro")); }
