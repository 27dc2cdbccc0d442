/*
 * Ties the generic article picker to a movement card by giving it a quantity title, a stock sign
 * and a callback that copies the chosen article into the card's edits. The callback's result tells
 * the picker whether the card was filled.
 */
#include "movements/ImportaMagazzino.h"

#include <QPointer>

#include "core/SchedaArticolo.h"
#include "movements/Carichi.h"

TfrmImportaMagazzino* frmImportaMagazzino = nullptr;
TfrmImportaMagazzinoSca* frmImportaMagazzinoSca = nullptr;

namespace movements {

ui::DescrizioneImportaArticolo DescrizioneImportaMovimento(const LatoMovimento& lato, EditoreMovimenti* editore) {
  using A = core::TSchedaArticolo;
  ui::DescrizioneImportaArticolo d;
  d.titQuant = lato.titQuant;
  d.segno = lato.segno;
  // The side is captured by reference and must outlive the picker; the card is held by QPointer,
  // so its destruction is noticed.
  d.scrivi = [&lato, e = QPointer<EditoreMovimenti>(editore)](const QString& chiave, const core::Scheda& a,
                                                              const QString& quantita) {
    // A key of another side or a vanished card gives false before any edit is touched, so a card
    // is never half filled.
    if (chiave != lato.chiave || !e) return false;
    // Goods-out keeps the client on the card and takes the sale price.
    if (lato.carico) {
      e->txtFornitore->setText(a.leggi(A::Fornitore));
      e->txtRecapiti->setText(a.leggi(A::Recapiti));
    }
    e->txtCodice->setText(a.leggi(A::Codice));
    e->txtTipologia->setText(a.leggi(A::Tipologia));
    // Brand and model share one edit: "Abc" and "12" become "Abc 12".
    e->txtMarca->setText(a.leggi(A::Marca) + QLatin1Char(' ') + a.leggi(A::Modello));
    e->txtDescrizione->setText(a.leggi(A::Descrizione));
    e->txtCostoUni->setText(a.leggi(lato.carico ? A::Costo : A::Prezzo));
    // The total is not written here, only the unit amount and the quantity.
    e->txtQuant->setText(quantita);
    return true;
  };
  return d;
}

}  // namespace movements

TfrmImportaMagazzino::TfrmImportaMagazzino(movements::EditoreMovimenti* editore)
    : ui::SchermoImportaArticolo(editore, movements::DescrizioneImportaMovimento(movements::LatoCarico(), editore)) {}

TfrmImportaMagazzinoSca::TfrmImportaMagazzinoSca(movements::EditoreMovimenti* editore)
    : ui::SchermoImportaArticolo(editore, movements::DescrizioneImportaMovimento(movements::LatoScarico(), editore)) {}
