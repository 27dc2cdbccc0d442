/*
 * Supplies the parts a document editor is made of: styled frames, captions and fields, the bottom
 * bands with the totals, the company block, and the calculation with its checks. The building
 * functions create widgets under a given parent, while the later ones work on a
 * ControlliDocumento, through which they reach the controls on screen. CalcolaDocumento reads the
 * rows, lets the core calculate and writes the results back. CalcoloPerSalvare runs it and
 * NumeriSenzaTagli tests the texts for length; both return false after a notice and a move of the
 * focus to the field concerned.
 */
#include "ddt/Documento.h"

#include <QComboBox>

#include "core/Errori.h"
#include "core/Testo.h"
#include "shell/CodFisc.h"
#include "shell/PartitaIva.h"
#include "ui/Dialogs.h"
#include "ui/Editore.h"

QFrame* Riquadro(QWidget* parent, const QString& nome, const QString& stile) {
  auto* f = new QFrame(parent);
  f->setObjectName(nome);
  // The "#name" selector keeps the style on this frame; bare properties would also reach the
  // widgets placed inside it, such as the amount labels.
  f->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(nome, stile));
  return f;
}

QLabel* Titolo(QWidget* parent, const QString& nome, const QString& testo, bool nero) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(nome);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);  // the pointer reaches what lies beneath
  l->setStyleSheet(nero ? QStringLiteral("color: black; font-weight: bold;") : QStringLiteral("color: #00008B;"));
  return l;
}

QFrame* CreaContenitore(ui::Form* finestra, const QString& classe, QSize massimo) {
  // classe serves as a style sheet type selector, so it has to be the window's class name or that
  // of a base class, or the gradient does not apply.
  finestra->setStyleSheet(classe + QStringLiteral(" { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #436CCA, "
                                                  "stop:1 white); }"));
  QFrame* pan = Riquadro(finestra, QStringLiteral("panContainer"),
                         QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #D7D1D1, "
                                        "stop:1 white); border-radius: 4px;"));
  pan->setMaximumSize(massimo);
  auto* fuori = new QGridLayout(finestra);
  // With an alignment the panel keeps its preferred size, up to massimo, instead of filling the
  // cell, so the window's gradient shows around it.
  fuori->addWidget(pan, 0, 0, Qt::AlignCenter);
  return pan;
}

QFont FontCampiDocumento() {
  QFont f(QStringLiteral("Verdana"), 12);
  f.setBold(true);
  return f;
}

ui::Campo CampoDocumento(QWidget* parent, const QString& nome, int max, int larghezza) {
  ui::Campo c = ui::creaCampo(parent, QStringLiteral("txt") + nome, QStringLiteral("eff") + nome);
  c.edit->setEffetto(c.eff);
  c.edit->setLunghezzaMassima(max);
  c.edit->setFont(FontCampiDocumento());
  // The holder is 8 pixels wider than the width asked for: 120 gives 128. Zero or a negative width
  // leaves the size to the layout.
  if (larghezza > 0) c.holder->setFixedWidth(larghezza + 8);
  return c;
}

namespace {

const QString kValoriNonValidi = QStringLiteral(
    "Attenzione: valori non validi.\n\r\n\r"
    "Inserire correttamente quantità, prezzi, sconti e aliquota IVA prima di premere il pulsante Salva.");
const QString kImportiElevati = QStringLiteral(
    "Attenzione: importi troppo elevati.\n\r\n\r"
    "Ridurre quantità, prezzi o aliquota IVA prima di premere il pulsante Salva.");

QLabel* Didascalia(QWidget* parent, const QString& nome, const QString& testo) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(nome);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);  // the pointer reaches what lies beneath
  l->setStyleSheet(QStringLiteral("color: black; font-weight: bold;"));
  return l;
}

// An amount label on its rectangle; the rectangle goes in the layout.
std::pair<QFrame*, QLabel*> Totale(QWidget* parent, const QString& n, const QString& sfondo) {
  QFrame* shp = Riquadro(parent, QStringLiteral("shp") + n, sfondo);
  // The label is a child of the rectangle, so hiding or deleting the rectangle takes the amount
  // with it.
  auto* l = new QLabel(QStringLiteral("0,00"), shp);
  l->setObjectName(QStringLiteral("txt") + n);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  l->setStyleSheet(QStringLiteral("font-weight: bold;"));
  auto* h = new QHBoxLayout(shp);
  h->setContentsMargins(4, 1, 4, 1);
  h->addWidget(l);
  return {shp, l};
}

ui::Edit* CampoBanda(QWidget* parent, const QString& nome, int max, int larghezza, const QFont& font, QWidget** holder) {
  ui::Campo c = ui::creaCampo(parent, QStringLiteral("txt") + nome, QStringLiteral("eff") + nome);
  c.edit->setEffetto(c.eff);
  c.edit->setLunghezzaMassima(max);
  c.edit->setFont(font);
  c.edit->setTabNelCampo(false);
  c.holder->setFixedWidth(larghezza + 8);
  *holder = c.holder;
  return c.edit;
}

}  // namespace

// The widgets get parent as their owner, but the two layouts in the result are created without
// one: the caller has to add them to a layout of its own, which then takes them over.
BandeDocumento CreaBande(QWidget* parent, const QFont& campi, const QString& titoloTotale, const QString& spunta) {
  BandeDocumento b{};
  b.totali = new QGridLayout;
  const char* nomi[] = {"TotImponibile", "TotImposta", "TotIva", "TotEsente"};
  const char* titoli[] = {"Tot. imponibile:", "Tot. imposta:", "Tot. IVA inclusa:", "Tot. esente:"};
  // Names, captions and member addresses run in parallel, so a further total needs an entry in all
  // three arrays and a higher loop limit.
  QLabel** etichette[] = {&b.txtTotImponibile, &b.txtTotImposta, &b.txtTotIva, &b.txtTotEsente};
  for (int i = 0; i < 4; ++i) {
    const QString n = QString::fromLatin1(nomi[i]);
    auto [shp, l] = Totale(parent, n, QStringLiteral("background: #DFE8E9;"));
    shp->setFixedWidth(121);
    *etichette[i] = l;
    // Index 0 stays in column 0, and 1, 2 and 3 go to columns 2, 3 and 4. The Calcola button then
    // takes column 5 and the grand total column 6.
    const int c = i == 0 ? 0 : i + 1;  // the rate stands in column 1
    b.totali->addWidget(Didascalia(parent, QStringLiteral("tit") + n, QString::fromUtf8(titoli[i])), 0, c);
    b.totali->addWidget(shp, 1, c);
  }
  auto [shpTotFattura, totFattura] = Totale(parent, QStringLiteral("TotFattura"), QStringLiteral("background: white;"));
  b.txtTotFattura = totFattura;
  b.txtTotFattura->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold; font-size: 14pt;"));
  auto* titTot = Didascalia(shpTotFattura, QStringLiteral("titTotFattura"), titoloTotale);
  titTot->setStyleSheet(QStringLiteral("color: crimson; font-weight: bold;"));
  // The cast holds because Totale gives its rectangle a QHBoxLayout; position 0 puts the caption
  // to the left of the amount.
  static_cast<QHBoxLayout*>(shpTotFattura->layout())->insertWidget(0, titTot);
  QWidget* ivaHolder = nullptr;
  b.txtPercIva = CampoBanda(parent, QStringLiteral("PercIva"), 10, 47, campi, &ivaHolder);
  b.txtPercIva->setAlignment(Qt::AlignCenter);
  b.txtPercIva->setFiltro(ui::Filtro::CifreVirgola);
  b.cmdCalcola = ui::creaPulsante(parent, QStringLiteral("cmdCalcola"), QStringLiteral("Calcola"));
  b.totali->addWidget(Didascalia(parent, QStringLiteral("titPercIva"), QStringLiteral("IVA:")), 0, 1);
  auto* ivaRiga = new QHBoxLayout;
  ivaRiga->addWidget(ivaHolder);
  auto* perc = new QLabel(QStringLiteral("%"), parent);
  perc->setObjectName(QStringLiteral("lblPercIva"));
  ivaRiga->addWidget(perc);
  b.totali->addLayout(ivaRiga, 1, 1);
  b.totali->addWidget(b.cmdCalcola, 0, 5, 2, 1);
  b.totali->addWidget(shpTotFattura, 0, 6, 2, 1);
  b.totali->setColumnStretch(6, 1);

  QFrame* shpInfo = Riquadro(parent, QStringLiteral("shpInfo"), QStringLiteral("background: #5770DA;"));
  shpInfo->setFixedWidth(449);
  b.panInfo = new QLabel(ui::kProntoNuovaScheda, shpInfo);
  b.panInfo->setObjectName(QStringLiteral("panInfo"));
  b.panInfo->setStyleSheet(QStringLiteral("color: white; font-family: Tahoma; font-size: 12pt;"));
  auto* hInfo = new QHBoxLayout(shpInfo);
  hInfo->addWidget(b.panInfo);
  QWidget* noteHolder = nullptr;
  b.txtNote = CampoBanda(parent, QStringLiteral("Note"), 250, 320, campi, &noteHolder);
  b.chkSaldata = new QCheckBox(spunta, parent);
  b.chkSaldata->setObjectName(QStringLiteral("chkSaldata"));
  b.fondo = new QHBoxLayout;
  b.fondo->addWidget(shpInfo);
  b.fondo->addStretch(1);
  b.fondo->addWidget(Didascalia(parent, QStringLiteral("titNote"), QStringLiteral("NOTE:")));
  b.fondo->addWidget(noteHolder);
  b.fondo->addWidget(b.chkSaldata);
  return b;
}

void MostraDitta(const ControlliDocumento& c) {
  const core::DatiDitta d = core::LeggiDitta();
  // Controls and stored values are paired by index, and SalvaDitta writes them back the same way,
  // so c.ditta has to follow the order of DatiDitta.
  for (size_t i = 0; i < c.ditta.size(); ++i) ui::Editore::impostaTesto(c.ditta[i], d[i]);
}

void SalvaDitta(const ControlliDocumento& c) {
  core::DatiDitta d;
  for (size_t i = 0; i < c.ditta.size(); ++i) d[i] = ui::Editore::testo(c.ditta[i]);
  // Only a file error becomes a notice; another exception goes on to the caller.
  try {
    core::ScriviDitta(d);
  } catch (const core::ErroreFile&) {
    // The user still leaves the editor; the settings file keeps its old block.
    ui::avviso(core::kMessaggioImpostazioni);
  }
}

void SvuotaDitta(const ControlliDocumento& c) {
  // Clears the first nine controls only, so c.ditta must hold at least nine. In a combo box just
  // the edit text is emptied and the list entries remain.
  for (size_t i = 0; i < 9; ++i) {
    if (auto* co = qobject_cast<QComboBox*>(c.ditta[i])) co->setEditText(QString());
    else ui::Editore::impostaTesto(c.ditta[i], QString());
  }
  c.ditta[0]->setFocus();
}

core::Calcolo CalcolaDocumento(const ControlliDocumento& c) {
  std::array<core::RigaCalcolo, core::kRigheDocumento> righe;
  for (size_t k = 0; k < righe.size(); ++k)
    righe[k] = {c.quant[k]->text(), c.prezzo[k]->text(), c.sconto[k]->text(), c.importo[k]->text(),
                c.esente[k]->isChecked()};
  const core::Calcolo r = core::CalcolaDocumento(righe, c.percIva->text());
  // The results replace what the user typed even when the calculation reports an error, so a
  // caller has to look at errore. The discounts are read but not rewritten.
  for (size_t k = 0; k < righe.size(); ++k) {
    c.quant[k]->setText(r.righe[k].quant);
    c.prezzo[k]->setText(r.righe[k].prezzo);
    c.importo[k]->setText(r.righe[k].importo);
  }
  c.percIva->setText(r.percIva);
  // The same order as c.totali, which is filled by index and must have at least five labels.
  const std::array<QString, 5> totali{r.totImponibile, r.totImposta, r.totIva, r.totEsente, r.totFattura};
  for (size_t i = 0; i < totali.size(); ++i) c.totali[i]->setText(totali[i]);
  return r;
}

bool CalcoloPerSalvare(const ControlliDocumento& c) {
  const core::Calcolo r = CalcolaDocumento(c);
  if (r.errore == core::PuntoErrore::Nessuno) return true;
  // A save never stores the totals of a failed calculation.
  ui::avviso(kValoriNonValidi);
  // The rate belongs to no row, so it is dealt with before rigaErrore is used as an index.
  if (r.errore == core::PuntoErrore::Aliquota) {
    c.fuocoSu(c.percIva);
  } else {
    const size_t k = size_t(r.rigaErrore);
    // An error that is neither a discount nor a price is shown at the row's quantity.
    QWidget* campo = r.errore == core::PuntoErrore::Sconto   ? static_cast<QWidget*>(c.sconto[k])
                     : r.errore == core::PuntoErrore::Prezzo ? static_cast<QWidget*>(c.prezzo[k])
                                                             : static_cast<QWidget*>(c.quant[k]);
    c.fuocoSu(campo);
  }
  return false;
}

bool NumeriSenzaTagli(const ControlliDocumento& c) {
  // The first field that would lose digits before the comma (or part of an
  // exponent form) stops the save; a row's amount stops at its quantity.
  auto perde = [](const QString& t, int capacita) { return core::TaglioPerdeValore(t, capacita); };
  QWidget* fermo = nullptr;
  // The first hit wins, because each loop also stops once fermo is set. Rows come before the rate
  // and the rate before the totals; within a row, quantity and amount come first, then price, then
  // discount.
  for (size_t i = 0; i < c.quant.size() && !fermo; ++i) {
    if (perde(c.quant[i]->text(), 6) || perde(c.importo[i]->text(), 10)) fermo = c.quant[i];
    else if (perde(c.prezzo[i]->text(), 10)) fermo = c.prezzo[i];
    else if (perde(c.sconto[i]->text(), 6)) fermo = c.sconto[i];
  }
  if (!fermo && perde(c.percIva->text(), 10)) fermo = c.percIva;
  // The totals are labels and cannot take a correction, so an oversized one sends the user to the
  // rate.
  for (size_t i = 0; i < c.totali.size() && !fermo; ++i)
    if (perde(c.totali[i]->text(), 10)) fermo = c.percIva;
  if (!fermo) return true;
  ui::avviso(kImportiElevati);
  c.fuocoSu(fermo);
  return false;
}

// The field only supplies the starting text; nothing is written back to it here.
void ControllaPartitaIva(QWidget* owner, ui::Edit* campo) {
  auto* f = new TfrmPartitaIva(owner);
  f->txtPartitaIva->setText(core::Trim(campo->text()));
  ui::mostraPerUso(f);
}

void ControllaCodiceFiscale(QWidget* owner, ui::Edit* campo) {
  // Eleven digits open the partita IVA window, while a code with letters opens the one for the
  // codice fiscale. The test for an empty text comes first, so an empty field also opens the
  // latter, whatever SoloCifre answers for it.
  const QString s = core::Trim(campo->text());
  // A codice fiscale made of digits only is a partita IVA.
  if (!s.isEmpty() && core::SoloCifre(s)) {
    ControllaPartitaIva(owner, campo);
    return;
  }
  auto* f = new TfrmCodFisc(owner);
  f->txtCodFisc->setText(s);
  ui::mostraPerUso(f);
}
