/*
 * Sets up the article lookup that fills one row of a document editor. The base screen gets two
 * callbacks: controlla accepts or refuses the quantity to take from stock, and scrivi turns the
 * row key into a row number and writes the article into that row's fields. Prefix and editor class
 * are parameters, so a derived class can aim the same lookup at another editor.
 */
#include "ddt/ImportaMagazzinoDoc.h"

#include <QLineEdit>

#include "core/SchedaArticolo.h"
#include "ui/Dialogs.h"
#include "ui/RigheDocumento.h"

TfrmImportaMagazzinoDoc* frmImportaMagazzinoDoc = nullptr;

namespace {

const QString kQuantitaSuperiore = QStringLiteral(
    "Attenzione: la quantità da scaricare non può essere superiore alla giacenza in magazzino.\n\r\n\r"
    "Indicare una quantità inferiore oppure utilizzare il pulsante per importare l'articolo senza aggiornare la "
    "giacenza.");

// prefisso + "01" to "30": the row in two digits; "" for any other key.
QString Riga(const QString& chiave, const QString& prefisso) {
  // The length test comes first, so both at() calls stay in range. With prefix "ddt_art_", the key
  // "ddt_art_07" gives n = 7 and returns "07", while "ddt_art_00" returns "".
  if (chiave.size() != prefisso.size() + 2 || !chiave.startsWith(prefisso)) return QString();
  const QChar d = chiave.at(prefisso.size()), u = chiave.at(prefisso.size() + 1);
  if (d < QLatin1Char('0') || d > QLatin1Char('9') || u < QLatin1Char('0') || u > QLatin1Char('9')) return QString();
  const int n = (d.unicode() - '0') * 10 + (u.unicode() - '0');
  return n >= 1 && n <= ui::RigheDocumento::kRighe ? chiave.right(2) : QString();
}

ui::DescrizioneImportaArticolo Descrizione(const QString& prefisso, const QString& destinazione) {
  ui::DescrizioneImportaArticolo d;
  d.titQuant = QStringLiteral("Quantità da scaricare:");
  d.segno = -1;
  // A negative stock refuses every quantity, 0 included.
  d.controlla = [](double giacenza, double quantita) {
    // Taking the whole stock is allowed: with 5 in stock, 5 passes and 6 gets the warning.
    if (quantita <= giacenza) return true;
    ui::avviso(kQuantitaSuperiore);
    return false;
  };
  d.scrivi = [prefisso, destinazione](const QString& chiave, const core::Scheda& a, const QString&) {
    const QString nn = Riga(chiave, prefisso);
    ui::Form* editor = ui::istanza(destinazione);
    // False, with nothing written, when the key names no row or no editor of that class is found.
    if (nn.isEmpty() || !editor) return false;
    using A = core::TSchedaArticolo;
    // The row keeps its own quantity; amounts wait for the next calculation.
    auto scrivi = [&](const char* colonna, const QString& testo) {
      if (auto* e = editor->findChild<QLineEdit*>(QLatin1String(colonna) + nn)) e->setText(testo);
    };
    scrivi("txtCodice", a.leggi(A::Codice));
    scrivi("txtDesc", a.leggi(A::Descrizione));
    scrivi("txtPrezzo", a.leggi(A::Prezzo));
    return true;
  };
  return d;
}

}  // namespace

TfrmImportaMagazzinoDoc::TfrmImportaMagazzinoDoc(QWidget* owner)
    : TfrmImportaMagazzinoDoc(owner, QStringLiteral("ddt_art_"), QStringLiteral("TfrmDDT")) {}

TfrmImportaMagazzinoDoc::TfrmImportaMagazzinoDoc(QWidget* owner, const QString& prefisso, const QString& destinazione)
    : ui::SchermoImportaArticolo(owner, Descrizione(prefisso, destinazione)) {}
