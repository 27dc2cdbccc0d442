/*
 * Lays out the card of one movement as a report and offers a small dialog to print it.
 * ReportMovimento turns the editor's fields into a title band, one framed row per field and a
 * footer with the time of printing. The dialog calls it at the moment of the click, so the page
 * carries what the editor holds then. The load and unload sides share the layout and differ in the
 * captions chosen through LatoMovimento.
 */
#include "movements/StampaCarico.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/Testo.h"
#include "movements/Carichi.h"
#include "ui/Controlli.h"
#include "ui/Guard.h"
#include "ui/Ricerca.h"

TfrmStampaCarico* frmStampaCarico = nullptr;
TfrmStampaScarico* frmStampaScarico = nullptr;

namespace movements {

namespace {
using O = ui::OggettoReport;

// Centres the text vertically only; the title and the footer set their horizontal centring
// themselves.
O Memo(const QString& nome, double x, double y, double w, double h, double punti, const QString& testo) {
  O o = O::Crea(O::Tipo::Testo, nome, x, y, w, h);
  o.punti = punti;
  o.allineaV = ui::AllineaV::Centro;
  o.setText(testo);
  return o;
}

O Riquadro(const QString& nome, double x, double y, double w, double h, const QColor& sfondo) {
  O o = O::Crea(O::Tipo::Rettangolo, nome, x, y, w, h);
  o.sfondo = sfondo;
  o.cornice = Qt::black;
  o.spessore = 0.5;
  return o;
}
}  // namespace

ui::Report ReportMovimento(const LatoMovimento& lato, const EditoreMovimenti* e, const QDateTime& quando) {
  ui::Report r;
  r.nome = lato.carico ? QStringLiteral("Scheda Carico Merce") : QStringLiteral("Scheda Scarico Merce");
  r.orizzontale = false;
  r.margine = 10;
  r.oggetti.push_back(Riquadro(QStringLiteral("shpTitolo"), 1, 1, 188, 5.8, QColor(0xB0, 0xC4, 0xDE)));
  O titolo = Memo(QStringLiteral("titArcataSup"), 1, 1, 188, 5.8, 9,
                  lato.carico ? QStringLiteral("SCHEDA CARICO MERCE") : QStringLiteral("SCHEDA SCARICO MERCE"));
  titolo.allineaO = ui::AllineaO::Centro;
  r.oggetti.push_back(titolo);
  // The order here is the printed order. The count matters too: the vertical rule and the footer
  // further down have fixed positions worked out for thirteen rows.
  const std::pair<QString, ui::Edit*> righe[] = {
      {QStringLiteral("Documento n."), e ? e->txtNumDoc : nullptr},
      {QStringLiteral("Data emissione:"), e ? e->txtDataDoc : nullptr},
      {lato.fornitore, e ? e->txtFornitore : nullptr},
      {lato.recapiti, e ? e->txtRecapiti : nullptr},
      {lato.data, e ? e->txtData : nullptr},
      {QStringLiteral("Codice articolo:"), e ? e->txtCodice : nullptr},
      {QStringLiteral("Tipologia:"), e ? e->txtTipologia : nullptr},
      {QStringLiteral("Marca e modello:"), e ? e->txtMarca : nullptr},
      {QStringLiteral("Descrizione:"), e ? e->txtDescrizione : nullptr},
      {lato.costoUniStampa, e ? e->txtCostoUni : nullptr},
      {lato.quant, e ? e->txtQuant : nullptr},
      {lato.costoTotStampa, e ? e->txtCostoTot : nullptr},
      {QStringLiteral("Note:"), e ? e->txtNote : nullptr},
  };
  int k = 0;
  for (const auto& [didascalia, edit] : righe) {
    // Two digits, counted from 1: k = 0 gives shpRiga01 and k = 12 gives shpRiga13.
    const QString nn = QStringLiteral("%1").arg(k + 1, 2, 10, QLatin1Char('0'));
    // Rows are 5 apart and 4.6 high, which leaves a gap of 0.4: the first starts at 7, the
    // thirteenth at 67.
    const double y = 7 + 5 * k;
    r.oggetti.push_back(Riquadro(QStringLiteral("shpRiga") + nn, 1, y, 188, 4.6, QColor()));
    r.oggetti.push_back(Memo(QStringLiteral("titRiga") + nn, 2, y + 0.55, 38, 3.5, 7, didascalia));
    // One line each: the memo prints its text literally, never wrapped.
    QString testo = edit ? core::Trim(edit->text()) : QString();
    // Each character is replaced on its own, so a CR LF pair becomes two spaces.
    testo.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The number belongs to the fallback name only, because + binds tighter than ?:. With an
    // editor the memo takes the name of the edit it prints.
    r.oggetti.push_back(Memo(edit ? edit->objectName() : QStringLiteral("txtRiga") + nn, 44, y + 0.55, 144, 3.5, 7,
                             testo));
    ++k;
  }
  // Spans all thirteen rows: 5 * 12 + 4.6 = 64.6, from 7 down to 71.6, just above the footer at
  // 72. One more row needs a longer rule and a lower footer.
  O regola = O::Crea(O::Tipo::Linea, QStringLiteral("linVerticale"), 42, 7, 0, 5 * 12 + 4.6);
  regola.cornice = Qt::black;
  regola.spessore = 0.5;
  r.oggetti.push_back(regola);
  r.oggetti.push_back(Riquadro(QStringLiteral("shpCalce"), 1, 72, 188, 5.8, QColor(0xFF, 0xD7, 0x00)));
  O calce = Memo(QStringLiteral("txtCalce"), 1, 72, 188, 5.8, 8,
                 QStringLiteral("Stampa eseguita in data ") + core::ScriviData(quando.date()) +
                     QStringLiteral(" alle ore ") + quando.time().toString(QStringLiteral("HH:mm:ss")));
  calce.allineaO = ui::AllineaO::Centro;
  r.oggetti.push_back(calce);
  return r;
}

// The side is kept by reference, so it must outlive the form. The editor is both the owner and a
// guarded pointer.
StampaMovimento::StampaMovimento(const LatoMovimento& lato, EditoreMovimenti* editore)
    : ui::Form(editore), lato_(lato), editore_(editore) {
  setCaption(QStringLiteral(" Stampa scheda"));
  setDimensioneFissa(364, 287);
  setSenzaChiusura(true);
  setCentratura(ui::Centratura::Chiamante);  // on the editor
  auto* testo = new QLabel(QStringLiteral("Premere Stampa per stampare la scheda corrente."), this);
  testo->setWordWrap(true);
  btnAnnulla = ui::creaPulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
  btnStampa = ui::creaPulsante(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
  auto* v = new QVBoxLayout(this);
  v->addStretch(1);
  v->addWidget(testo);
  v->addStretch(1);
  auto* h = new QHBoxLayout;
  h->addStretch(1);
  h->addWidget(btnAnnulla);
  h->addWidget(btnStampa);
  v->addLayout(h);
  ui::collega(btnAnnulla, this, &StampaMovimento::btnAnnullaClick);
  ui::collega(btnStampa, this, &StampaMovimento::btnStampaClick);
}

// Subtracting the form's own centre from the centre of the parent's frame gives the top-left
// corner to move to. With no visible parent the position is left alone.
void StampaMovimento::FormShow() {
  if (QWidget* p = parentWidget(); p && p->isVisible()) move(p->frameGeometry().center() - rect().center());
}

void StampaMovimento::btnAnnullaClick() { close(); }

void StampaMovimento::btnStampaClick() {
  // Printed or cancelled, the screen closes; a report failure gets the general notice.
  ui::guard([this] {
    // ReportMovimento returns the report unprepared, so prepara has to come before stampa.
    ui::Report r = ReportMovimento(lato_, editore_);
    r.prepara();
    r.stampa(this);
  });
  close();
}

}  // namespace movements
