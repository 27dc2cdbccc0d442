/*
 * Collects a year, a day and month for each end of an interval and an optional article code,
 * checks them and opens the movements summary for that request. The day and month combos are
 * editable, yet eventFilter blocks typing and blanks values that are not in their lists. The year
 * is typed once and mirrored into a label beside each end, and the dates are put together from
 * those labels, so an interval stays within one year. A press on the button shows the waiting
 * notice, the click does the work, and each way out of the click handler hides the notice again.
 */
#include "movements/MenuRiepilogoCarico.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/Archivio.h"
#include "core/Cartella.h"
#include "core/RecordGrezzo.h"
#include "core/Testo.h"
#include "movements/RiepilogoCarico.h"
#include "ui/Controlli.h"
#include "ui/Dialogs.h"
#include "ui/Destinazioni.h"
#include "ui/Ricerca.h"

TfrmMenuRiepilogoCarico* frmMenuRiepilogoCarico = nullptr;
TfrmMenuRiepilogoScarico* frmMenuRiepilogoScarico = nullptr;

namespace movements {

namespace {
// Kept in calendar order, because NumeroMese derives the month number from the position.
const char* const kMesi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                             "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};

// Gives "01" to "31", padded because the text goes into the date unchanged. The list is the same
// for all months, so a day such as 31 April can be picked here and is left for the date check.
QStringList Giorni() {
  QStringList g;
  for (int i = 1; i <= 31; ++i) g << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
  return g;
}

QStringList Mesi() {
  QStringList m;
  for (const char* n : kMesi) m << QString::fromLatin1(n);
  return m;
}

QLabel* Etichetta(QWidget* parent, const QString& nome, const QString& testo) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(nome);
  l->setWordWrap(true);
  return l;
}

// Clears the list selection; an editable combo box would lose its text with it.
void SenzaSelezione(QComboBox* c) {
  const QString t = c->currentText();
  c->setCurrentIndex(-1);
  c->setEditText(t);
}

const QString kDataNonValida =
    QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");
}  // namespace

// Compares without regard to case or outer spaces and returns two digits: " marzo " matches index
// 2 and gives "03". An empty or unknown name gives an empty string, which eventFilter uses as its
// test for an invalid month.
QString NumeroMese(const QString& mese) {
  const QString m = core::MinuscoleAZ(core::Trim(mese));
  for (int i = 0; i < 12; ++i)
    if (m == core::MinuscoleAZ(QString::fromLatin1(kMesi[i])))
      return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
  return QString();
}

// Null when the registered instance is missing or is not a summary menu, so callers have to test
// the result.
MenuRiepilogoMovimenti* MenuRiepilogoDi(const LatoMovimento& lato) {
  return qobject_cast<MenuRiepilogoMovimenti*>(ui::istanza(lato.classeMenuRiepilogo));
}

// Returns the combo and hands back its highlight frame through eff, hidden until the combo gets
// the focus.
QComboBox* MenuRiepilogoMovimenti::creaCombo(const QString& nome, const QStringList& voci, QFrame*& eff) {
  auto* c = new QComboBox(this);
  c->setObjectName(nome);
  c->setEditable(true);
  // Keeps Qt from adding the edit text to the list as a new entry.
  c->setInsertPolicy(QComboBox::NoInsert);
  c->addItems(voci);
  // The width is measured on the ninth entry, "09" for days and "Settembre", the month with the
  // most letters, for months. A list with fewer than nine entries is measured on its first.
  c->setMinimumWidth(QFontMetrics(c->font()).horizontalAdvance(voci.value(8, voci.value(0))) + 48);
  c->lineEdit()->setMaxLength(32767);
  // The combo and its inner line edit are both watched, so the key and focus rules hold whichever
  // of the two receives the event.
  c->installEventFilter(this);
  c->lineEdit()->installEventFilter(this);
  eff = new QFrame(this);
  // Swaps the three-letter prefix: "txtMeseFine" gives "effMeseFine".
  eff->setObjectName(QStringLiteral("eff") + nome.mid(3));
  eff->hide();
  return c;
}

MenuRiepilogoMovimenti::MenuRiepilogoMovimenti(const LatoMovimento& lato, QWidget* owner)
    : ui::Form(owner), lato_(lato) {
  setCaption(QStringLiteral(" Zozuzoz - Riepilogo movimenti di ") + lato.parola + QStringLiteral(" merce"));
  // Shown alone, in the launcher's place: in the middle, not in a corner.
  setCentratura(ui::Centratura::Schermo);
  ui::Campo anno = ui::creaCampo(this, QStringLiteral("txtAnno"), QStringLiteral("effAnno"));
  txtAnno = anno.edit;
  txtAnno->setLunghezzaMassima(4);
  txtAnno->setFiltro(ui::Filtro::Cifre);
  // The limit is put on the holder, since that is the widget placed in the grid.
  anno.holder->setMaximumWidth(100);
  titAnno = Etichetta(this, QStringLiteral("titAnno"), QStringLiteral("Anno:"));
  ui::Campo tipologia = ui::creaCampo(this, QStringLiteral("txtTipologia"), QStringLiteral("effTipologia"));
  txtTipologia = tipologia.edit;
  txtTipologia->setLunghezzaMassima(30);
  titTipologia = Etichetta(this, QStringLiteral("titTipologia"), QStringLiteral("Codice articolo:"));
  txtGiornoInizio = creaCombo(QStringLiteral("txtGiornoInizio"), Giorni(), effGiornoInizio);
  txtMeseInizio = creaCombo(QStringLiteral("txtMeseInizio"), Mesi(), effMeseInizio);
  txtGiornoFine = creaCombo(QStringLiteral("txtGiornoFine"), Giorni(), effGiornoFine);
  txtMeseFine = creaCombo(QStringLiteral("txtMeseFine"), Mesi(), effMeseFine);
  grpDataInizio = new QGroupBox(QStringLiteral(" Data inizio intervallo: "), this);
  grpDataInizio->setObjectName(QStringLiteral("grpDataInizio"));
  grpDataFine = new QGroupBox(QStringLiteral(" Data fine intervallo: "), this);
  grpDataFine->setObjectName(QStringLiteral("grpDataFine"));
  lblAnnoInizio = Etichetta(this, QStringLiteral("lblAnnoInizio"), QStringLiteral("ANNO"));
  lblAnnoFine = Etichetta(this, QStringLiteral("lblAnnoFine"), QStringLiteral("ANNO"));
  lblDataInizio = ui::creaEtichettaNascosta(this, QStringLiteral("lblDataInizio"));
  lblDataFine = ui::creaEtichettaNascosta(this, QStringLiteral("lblDataFine"));
  lblFile = ui::creaEtichettaNascosta(this, QStringLiteral("lblFile"));
  // A placeholder, replaced by the year menu and again by each accepted request.
  lblFile->setText(QStringLiteral("FilePath"));
  lblAttendere = Etichetta(this, QStringLiteral("lblAttendere"), QStringLiteral("Caricamento riepilogo in corso. Attendere..."));
  lblAttendere->setStyleSheet(QStringLiteral("color: darkcyan;"));
  lblAttendere->hide();
  QSizePolicy sp = lblAttendere->sizePolicy();
  // The hidden notice keeps its place in the layout, so the buttons do not shift when it appears.
  sp.setRetainSizeWhenHidden(true);
  lblAttendere->setSizePolicy(sp);
  btnVisualizza = ui::creaPulsante(this, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza riepilogo"));
  btnEsci = ui::creaPulsante(this, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
  lblCampo01 = Etichetta(this, QStringLiteral("lblCampo01"),
                         QStringLiteral("Indicare l'anno solare di interesse e il codice articolo."));
  lblCampo02 = Etichetta(this, QStringLiteral("lblCampo02"),
                         QStringLiteral("Per ottenere il riepilogo dei movimenti di ") + lato.parola +
                             QStringLiteral(" riguardanti tutta la merce, non indicare nessun codice articolo."));
  lblCampo03 = Etichetta(this, QStringLiteral("lblCampo03"),
                         QStringLiteral("Indicare l'intervallo di tempo relativo al periodo da riepilogare."));

  auto* v = new QVBoxLayout(this);
  v->addWidget(lblCampo01);
  v->addWidget(lblCampo02);
  auto* filtro = new QGridLayout;
  filtro->addWidget(titAnno, 0, 0);
  filtro->addWidget(anno.holder, 0, 1);
  filtro->addWidget(titTipologia, 1, 0);
  filtro->addWidget(tipologia.holder, 1, 1);
  filtro->setColumnStretch(2, 1);
  v->addLayout(filtro);
  v->addWidget(lblCampo03);
  // Laying the combos out inside the group box makes it their parent in place of this form, though
  // the member pointers stay valid.
  auto gruppo = [](QGroupBox* g, QComboBox* giorno, QComboBox* mese, QLabel* anno) {
    auto* h = new QHBoxLayout(g);
    h->addWidget(new QLabel(QStringLiteral("Giorno:"), g));
    h->addWidget(giorno);
    h->addWidget(new QLabel(QStringLiteral("Mese:"), g));
    h->addWidget(mese, 1);
    h->addWidget(anno);
  };
  gruppo(grpDataInizio, txtGiornoInizio, txtMeseInizio, lblAnnoInizio);
  gruppo(grpDataFine, txtGiornoFine, txtMeseFine, lblAnnoFine);
  auto* date = new QHBoxLayout;
  date->addWidget(grpDataInizio);
  date->addWidget(grpDataFine);
  v->addLayout(date);
  auto* comandi = new QHBoxLayout;
  comandi->addWidget(lblAttendere, 1);
  comandi->addWidget(btnEsci);
  comandi->addWidget(btnVisualizza);
  v->addLayout(comandi);
  v->addStretch(1);

  setTabOrder(txtAnno, txtTipologia);
  setTabOrder(txtTipologia, txtGiornoInizio);
  setTabOrder(txtGiornoInizio, txtMeseInizio);
  setTabOrder(txtMeseInizio, txtGiornoFine);
  setTabOrder(txtGiornoFine, txtMeseFine);
  setTabOrder(txtMeseFine, btnEsci);
  setTabOrder(btnEsci, btnVisualizza);
  // Enter moves through the two edits by these links; from the first combo onwards eventFilter
  // carries the chain on to the button.
  txtAnno->setInvioVerso(txtTipologia);
  txtTipologia->setInvioVerso(txtGiornoInizio);

  // The year beside the combos follows the year field.
  ui::collega(txtAnno, &ui::Edit::tastoSu, this, [this] {
    lblAnnoInizio->setText(core::Trim(txtAnno->text()));
    lblAnnoFine->setText(core::Trim(txtAnno->text()));
  });
  ui::collega(txtAnno, &ui::Edit::uscito, this, &MenuRiepilogoMovimenti::txtAnnoExit);
  // The pressed signal comes before clicked, which lets the notice appear before the slow work
  // begins.
  ui::collega(btnVisualizza, &QPushButton::pressed, this, &MenuRiepilogoMovimenti::btnVisualizzaMouseDown);
  ui::collega(btnVisualizza, this, &MenuRiepilogoMovimenti::btnVisualizzaClick);
  ui::collega(btnEsci, this, &MenuRiepilogoMovimenti::btnEsciClick);
}

// Returning true swallows the event, returning false lets the combo handle it as usual. Focus
// events are always passed on, since Qt needs them for its own state; only keys are held back.
bool MenuRiepilogoMovimenti::eventFilter(QObject* o, QEvent* e) {
  QComboBox* combo = qobject_cast<QComboBox*>(o);
  // The event may come from the inner line edit, whose parent is the combo. Objects that lead to
  // no combo are left alone.
  if (!combo && o->parent()) combo = qobject_cast<QComboBox*>(o->parent());
  if (!combo) return false;
  const bool giorno = combo == txtGiornoInizio || combo == txtGiornoFine;
  QFrame* eff = combo == txtGiornoInizio ? effGiornoInizio
                : combo == txtMeseInizio ? effMeseInizio
                : combo == txtGiornoFine ? effGiornoFine
                                         : effMeseFine;
  switch (e->type()) {
    case QEvent::FocusIn:
      SenzaSelezione(combo);
      eff->show();
      return false;
    case QEvent::FocusOut: {
      const auto r = static_cast<QFocusEvent*>(e)->reason();
      // Opening the drop-down list or switching to another window also takes the focus away, but
      // the user has not left the field, so the value and highlight stay.
      if (r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason) return false;
      // Focus passing between the combo and its own line edit is not an exit either.
      if (combo->hasFocus() || combo->lineEdit()->hasFocus()) return false;
      eff->hide();
      const QString t = core::Trim(combo->currentText());
      // A day must match its list entry exactly, so "05" passes and "5" does not, while a month
      // may differ in case. A value that fails is blanked, which the click handler then reports as
      // missing.
      const bool valido = giorno ? Giorni().contains(t) : !NumeroMese(t).isEmpty();
      if (!valido) {
        combo->setCurrentIndex(-1);
        combo->setEditText(QString());
      }
      return false;
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: {
          // Follows the visual order: start day, start month, end day, end month, then the button.
          QWidget* prossimo = combo == txtGiornoInizio ? static_cast<QWidget*>(txtMeseInizio)
                              : combo == txtMeseInizio ? static_cast<QWidget*>(txtGiornoFine)
                              : combo == txtGiornoFine ? static_cast<QWidget*>(txtMeseFine)
                                                       : static_cast<QWidget*>(btnVisualizza);
          prossimo->setFocus(Qt::TabFocusReason);
          return true;
        }
        // Either key empties the whole field, since a partly erased value would match no entry.
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
          combo->setCurrentIndex(-1);
          combo->setEditText(QString());
          return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
          return false;
        default:
          // No typing: a value comes from the drop-down list (Alt+Down or F4 opens it).
          if ((k->key() == Qt::Key_Down && (k->modifiers() & Qt::AltModifier)) || k->key() == Qt::Key_F4) return false;
          // Swallows letters and digits, and also plain Up and Down, which would otherwise step
          // through the list.
          return true;
      }
    }
    default:
      return false;
  }
}

// Each visit starts with an empty interval and article code. The year is left alone because the
// year menu has already filled it in, and so the focus starts on the article code.
void MenuRiepilogoMovimenti::FormShow() {
  for (QComboBox* c : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine}) {
    c->setCurrentIndex(-1);
    c->setEditText(QString());
  }
  txtTipologia->clear();
  txtTipologia->setFocus();
}

// Leads to the launcher, not back to the year menu that opened this screen.
void MenuRiepilogoMovimenti::FormClose() {
  ui::mostraLanciatore();
  hide();
}

// Catches a year changed without a key release, such as a paste with the mouse, which the tastoSu
// handler would miss.
void MenuRiepilogoMovimenti::txtAnnoExit() {
  lblAnnoInizio->setText(core::Trim(txtAnno->text()));
  lblAnnoFine->setText(core::Trim(txtAnno->text()));
}

void MenuRiepilogoMovimenti::btnVisualizzaMouseDown() {
  lblAttendere->show();
  // Paints at once; a normal update would wait for the event loop, which stands still while the
  // summary is being built.
  lblAttendere->repaint();
}

void MenuRiepilogoMovimenti::btnEsciClick() { close(); }

// The common end of each refused request: message, focus on the field to correct, notice hidden. A
// null fuoco leaves the focus where it is. Callers return its void result, so refusing and leaving
// are one statement.
void MenuRiepilogoMovimenti::rifiuta(bool conIcona, const QString& testo, QWidget* fuoco) {
  if (conIcona) ui::avviso(testo);
  else ui::messaggio(testo);
  if (fuoco) fuoco->setFocus(Qt::OtherFocusReason);
  lblAttendere->hide();
}

// Checks run from simple to complex: the year, then empty fields, then whether each date exists,
// then their order. The first failure ends the request, so later steps can rely on the earlier
// ones, and no summary is created for a refused interval.
void MenuRiepilogoMovimenti::btnVisualizzaClick() {
  try {
    // Emptied first so that a refused request cannot leave the previous interval in the labels.
    lblDataInizio->clear();
    lblDataFine->clear();
    if (!core::AnnoValido(txtAnno->text())) return rifiuta(true, core::kAnnoQuattroCifre, txtAnno);
    const std::pair<QComboBox*, const char*> vuoti[] = {
        {txtGiornoInizio, "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."},
        {txtMeseInizio, "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."},
        {txtGiornoFine, "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."},
        {txtMeseFine, "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."}};
    // Array order decides which gap is reported first, and only one is reported at a time.
    for (const auto& [c, testo] : vuoti)
      if (core::Trim(c->currentText()).isEmpty()) return rifiuta(true, QString::fromUtf8(testo), c);

    // Day "05", month "Marzo" and year label "2024" give "05/03/2024". The year comes from the
    // label, not from txtAnno, so the two must be kept in step by the key and exit handlers.
    auto data = [](QComboBox* g, QComboBox* m, QLabel* a) {
      return core::Trim(g->currentText()) + QLatin1Char('/') + NumeroMese(m->currentText()) + QLatin1Char('/') +
             core::Trim(a->text());
    };
    lblDataInizio->setText(data(txtGiornoInizio, txtMeseInizio, lblAnnoInizio));
    const QString inizio = core::Trim(lblDataInizio->text());
    // Stops dates that the lists allow but the calendar lacks, such as 31/04/2024. The focus goes
    // to the day, the part most easily corrected.
    if (!core::DataValida(inizio))
      return rifiuta(false, QStringLiteral("Attenzione: la data ") + inizio +
                                QStringLiteral(" di inizio intervallo non esiste.") + kDataNonValida,
                     txtGiornoInizio);
    lblDataFine->setText(data(txtGiornoFine, txtMeseFine, lblAnnoFine));
    const QString fine = core::Trim(lblDataFine->text());
    if (!core::DataValida(fine))
      return rifiuta(false, QStringLiteral("Attenzione: la data ") + fine +
                                QStringLiteral(" di fine intervallo non esiste.") + kDataNonValida,
                     txtGiornoFine);
    // Compares parsed dates, not text: as text "02/03/2024" would sort before "15/01/2024". Equal
    // dates pass and give an interval of one day. Either end may be the wrong one, so no field
    // gets the focus.
    if (core::LeggiData(inizio) > core::LeggiData(fine))
      return rifiuta(false,
                     QStringLiteral("Attenzione: la data di fine intervallo (") + fine +
                         QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") + inizio +
                         QStringLiteral(").\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un "
                                        "intervallo di tempo valido."),
                     nullptr);
    // Worked out again from the year field, because the user may have changed the year since the
    // year menu set this label.
    lblFile->setText(core::FileAnnuale(txtAnno->text(), lato_.estensione));
    // The request carries the values as text. An empty article code stands for all goods, as
    // lblCampo02 tells the user.
    const RichiestaRiepilogo richiesta{lblFile->text(), txtTipologia->text(), lblDataInizio->text(),
                                       lblDataFine->text()};
    // The cast gives both branches a common type, which the conditional operator needs for two
    // unrelated subclasses. This menu is passed to the summary as its first argument, ahead of the
    // request.
    ui::Form* riepilogo = lato_.carico ? static_cast<ui::Form*>(new TfrmRiepilogoCarico(this, richiesta))
                                       : new TfrmRiepilogoScarico(this, richiesta);
    ui::mostraPerUso(riepilogo);
    lblAttendere->hide();
  } catch (...) {
    ui::messaggio(core::kFileNonAccessibile);
    lblAttendere->hide();
  }
}

}  // namespace movements
