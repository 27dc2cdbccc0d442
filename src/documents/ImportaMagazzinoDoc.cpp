/*
 * Brings a warehouse article into a row of a document. Descrizione gives the shared picker its
 * label, its stock check and the function that writes the article. The picker's key names the row:
 * the editor composes it and Riga reads it back.
 */
#include "documents/ImportaMagazzinoDoc.h"

#include "core/SchedaArticolo.h"
#include "documents/Documento.h"
#include "ui/Dialogs.h"

TfrmImportaMagazzinoDoc* frmImportaMagazzinoDoc = nullptr;

namespace documents {
namespace {

const QString kQuantitaSuperiore = QStringLiteral(
    "Attenzione: la quantità da scaricare non può essere superiore alla giacenza in magazzino.\n\r\n\r"
    "Indicare una quantità inferiore oppure utilizzare il pulsante per importare l'articolo senza aggiornare la "
    "giacenza.");

// prefisso + "01" to "30": the row, 1 to 30; 0 for any other key.
int Riga(const QString& chiave, const QString& prefisso) {
  // The exact length makes both digit reads below stay in range and refuses "ddt_art_7".
  if (chiave.size() != prefisso.size() + 2 || !chiave.startsWith(prefisso)) return 0;
  const QChar d = chiave.at(prefisso.size()), u = chiave.at(prefisso.size() + 1);
  // Compared with '0' to '9' because QChar's isDigit also accepts digits of other scripts, which
  // the subtraction would turn into wrong numbers.
  if (d < QLatin1Char('0') || d > QLatin1Char('9') || u < QLatin1Char('0') || u > QLatin1Char('9')) return 0;
  const int n = (d.unicode() - '0') * 10 + (u.unicode() - '0');
  // "07" gives 0 * 10 + 7 = 7; "00" and "31" fall outside the rows and give 0.
  return n >= 1 && n <= FormDocumento::kRighe ? n : 0;
}

ui::DescrizioneImportaArticolo Descrizione(FormDocumento* editore, const QString& prefisso) {
  ui::DescrizioneImportaArticolo d;
  d.titQuant = QStringLiteral("Quantità da scaricare:");
  d.segno = -1;
  // A negative stock refuses every quantity, 0 included.
  d.controlla = [](double giacenza, double quantita) {
    // The whole stock may go: with 5 in stock, 5 passes and 6 is refused.
    if (quantita <= giacenza) return true;
    ui::avviso(kQuantitaSuperiore);
    return false;
  };
  // The QPointer turns null if the editor is destroyed, and the write then returns false, as for a
  // key of another prefix.
  d.scrivi = [prefisso, e = QPointer<FormDocumento>(editore)](const QString& chiave, const core::Scheda& a,
                                                               const QString&) {
    const int n = Riga(chiave, prefisso);
    if (n == 0 || !e) return false;
    using A = core::TSchedaArticolo;
    // The row keeps its own quantity; amounts wait for the next calculation.
    const size_t i = size_t(n - 1);
    e->txtCodice[i]->setText(a.leggi(A::Codice));
    e->txtDesc[i]->setText(a.leggi(A::Descrizione));
    e->txtPrezzo[i]->setText(a.leggi(A::Prezzo));
    return true;
  };
  return d;
}

}  // namespace
}  // namespace documents

TfrmImportaMagazzinoDoc::TfrmImportaMagazzinoDoc(documents::FormDocumento* editore)
    : TfrmImportaMagazzinoDoc(editore, QStringLiteral("ddt_art_")) {}

// The description is built before the base class exists, so it may use only the arguments.
TfrmImportaMagazzinoDoc::TfrmImportaMagazzinoDoc(documents::FormDocumento* editore, const QString& prefisso)
    : ui::SchermoImportaArticolo(editore, documents::Descrizione(editore, prefisso)) {}
