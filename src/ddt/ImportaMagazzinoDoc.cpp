#include "ddt/ImportaMagazzinoDoc.h"

#include "core/SchedaArticolo.h"
#include "ddt/DDT.h"
#include "ui/Dialogs.h"

TfrmImportaMagazzinoDoc* frmImportaMagazzinoDoc = nullptr;

namespace {

const QString kQuantitaSuperiore = QStringLiteral(
    "Attenzione: la quantità da scaricare non può essere superiore alla giacenza in magazzino.\n\r\n\r"
    "Indicare una quantità inferiore oppure utilizzare il pulsante per importare l'articolo senza aggiornare la "
    "giacenza.");

// "ddt_art_01" to "ddt_art_30": the row, from 0; -1 for any other key.
int Riga(const QString& chiave) {
  if (chiave.size() != 10 || !chiave.startsWith(QLatin1String("ddt_art_"))) return -1;
  const QChar d = chiave.at(8), u = chiave.at(9);
  if (d < QLatin1Char('0') || d > QLatin1Char('9') || u < QLatin1Char('0') || u > QLatin1Char('9')) return -1;
  const int n = (d.unicode() - '0') * 10 + (u.unicode() - '0');
  return n >= 1 && n <= TfrmDDT::kRighe ? n - 1 : -1;
}

ui::DescrizioneImportaArticolo Descrizione() {
  ui::DescrizioneImportaArticolo d;
  d.titQuant = QStringLiteral("Quantità da scaricare:");
  d.segno = -1;
  d.controlla = [](double giacenza, double quantita) {
    if (quantita <= giacenza) return true;
    ui::avviso(kQuantitaSuperiore);
    return false;
  };
  d.scrivi = [](const QString& chiave, const core::Scheda& a, const QString&) {
    const int k = Riga(chiave);
    if (k < 0 || !frmDDT) return false;
    using A = core::TSchedaArticolo;
    // The row keeps its own quantity; amounts wait for the next calculation.
    frmDDT->txtCodice[size_t(k)]->setText(a.leggi(A::Codice));
    frmDDT->txtDesc[size_t(k)]->setText(a.leggi(A::Descrizione));
    frmDDT->txtPrezzo[size_t(k)]->setText(a.leggi(A::Prezzo));
    return true;
  };
  return d;
}

}  // namespace

TfrmImportaMagazzinoDoc::TfrmImportaMagazzinoDoc(QWidget* owner) : ui::SchermoImportaArticolo(owner, Descrizione()) {}
