/*
 * Runs the list and search screens: it keeps record lines as Windows-1252 text in a list model,
 * draws them quickly, finds text among them and fills them from a record file. A search turns the
 * typed criteria into byte needles, scans the archive once, hands the finished lines to the model
 * in one go and swaps the criteria panel for the result panel. A double-click goes the other way:
 * the list holds no record numbers, so the archive is scanned again and each record's line is
 * rebuilt and compared with the chosen one. Both directions must therefore use the same line
 * builder. The last find text is shared by all screens of one class, while the lines and failure
 * state belong to each screen.
 */
#include "ui/Ricerca.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Errori.h"
#include "core/Testo.h"
#include "core/Win1252.h"
#include "ui/Caratteri.h"
#include "ui/Dialogs.h"
#include "ui/DisegnoVoce.h"
#include "ui/Guard.h"
#include "ui/ReportElenco.h"

namespace ui {

namespace {
// Built on the first call, not at program start, because a QFont needs the application object.
// Measuring, drawing and the check in Allineabile all use this one font, so they agree on the cell
// width.
const QFont& FontRighe() {
  static const QFont f = FontSchermo(Famiglia::CourierNew, 12);
  return f;
}

// A line drawn as one line of text, and in a fixed-pitch face only the
// characters that fall in the visible part of the list: the style's general
// item drawing shapes every whole line (lines run to 1600 pixels) twice,
// with line breaking, and was most of the time a list took to appear.
class DisegnoRiga : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Background, text and focus are drawn in that order so that none covers the next. An empty line
  // still gets its background and focus.
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem o = option;
    initStyleOption(&o, index);
    const DisegnoVoce d(p, o, o.rect);
    d.sfondo();
    if (!o.text.isEmpty()) {
      const QRect r = d.areaTesto();
      const int base = d.preparaTesto(r);
      QStringView pezzo = o.text;
      qreal x = r.left(), largo = 0;
      const auto* vista = qobject_cast<const QAbstractItemView*>(o.widget);
      const qreal passo = QFontMetricsF(o.font).horizontalAdvance(QLatin1Char('M'));
      // Only the visible slice is drawn. With 10-pixel cells, a list scrolled by 305 pixels and a
      // viewport 400 wide, primo is 30 - 1 = 29 and ultimo is 70 + 2 = 72, so 43 characters are
      // drawn from 290 pixels into the line. The extra cells on each side cover characters cut by
      // the edge. Other fonts or characters take the slower branch, which draws the whole text.
      if (vista && passo > 0 && Allineabile(o.text, o.font)) {
        const QRect visibile = vista->viewport()->rect().intersected(r);
        const qsizetype primo =
            std::clamp<qsizetype>(qsizetype((visibile.left() - r.left()) / passo) - 1, 0, o.text.size());
        // The lower bound is primo, so the slice never gets a negative length, even when nothing
        // of the item is visible.
        const qsizetype ultimo =
            std::clamp<qsizetype>(qsizetype((visibile.right() + 1 - r.left()) / passo) + 2, primo, o.text.size());
        pezzo = pezzo.sliced(primo, ultimo - primo);
        x += primo * passo;
        largo = pezzo.size() * passo;
      } else {
        largo = QFontMetricsF(o.font).horizontalAdvance(o.text);
      }
      // Cut at the item's end, as the style cut it.
      const bool oltre = x + largo > o.rect.right() + 1;
      // QRect::right() is left + width - 1, hence the + 1 in the test. The clip is set only for
      // text that runs over, which spares the other lines a save and restore.
      if (oltre) {
        p->save();
        p->setClipRect(o.rect, Qt::IntersectClip);
      }
      p->drawText(QPointF(x, base), pezzo.toString());
      if (oltre) p->restore();
    }
    d.fuoco();
  }

 private:
  // Every character one cell of a fixed-pitch face: the face is fixed-pitch
  // and the line holds only the characters of the code page the records
  // are kept in, which that face has.
  static bool Allineabile(const QString& testo, const QFont& font) {
    if (font != FontRighe()) return false;
    // QFontInfo tells about the font really found on the system, which may be a substitute for the
    // one asked for. It is asked once, as the font does not change.
    static const bool fissa = QFontInfo(FontRighe()).fixedPitch();
    if (!fissa) return false;
    // Control characters such as a tab do not fill exactly one cell. A '?' from ByteWin1252 counts
    // as "not in the code page" unless the character is itself a question mark.
    for (QChar c : testo)
      if (c.unicode() < 0x20 || (core::ByteWin1252(c.unicode()) == '?' && c != QLatin1Char('?'))) return false;
    return true;
  }
};

}  // namespace

void OrdinaRighe(QStringList& righe) {
  RigheElenco r;
  // as_const keeps the loop from detaching, and so copying, a string list that is shared.
  for (const QString& riga : std::as_const(righe)) r.aggiungi(riga);
  r.ordina();
  righe = r.testi();
}

namespace {

// A wrapped text whose height for a width is measured once for every screen
// that shows it: the layout asks for it several times each time a list or
// search screen is laid out, and each answer laid the whole text out again.
class TestoACapo : public QLabel {
 public:
  using QLabel::QLabel;
  // The key joins text, font and width. Margins and indent are not in it, so labels of this class
  // must not differ in those alone. The cache is static and has no lock: it belongs to the GUI
  // thread, as widgets do.
  int heightForWidth(int w) const override {
    static QHash<QString, int> misure;
    const QString chiave = text() + QLatin1Char('\n') + font().key() + QLatin1Char('\n') + QString::number(w);
    const auto trovata = misure.constFind(chiave);
    if (trovata != misure.cend()) return *trovata;
    // Keeps the cache from growing without end: the first new measure after 513 entries empties it
    // and starts again.
    if (misure.size() > 512) misure.clear();
    return misure[chiave] = QLabel::heightForWidth(w);
  }
};

// The parent owns the label. Without a colour the label keeps the palette it inherits.
QLabel* Etichetta(QWidget* parent, const QString& nome, const QString& testo, const char* colore = nullptr) {
  auto* l = new TestoACapo(testo, parent);
  l->setObjectName(nome);
  l->setWordWrap(true);
  if (colore) {
    // A palette, not a style sheet: the label is then drawn and measured
    // by the plain style.
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(QLatin1String(colore)));
    l->setPalette(p);
  }
  return l;
}
}  // namespace

// ---- ModelloRighe

ModelloRighe::ModelloRighe(QObject* parent) : QAbstractListModel(parent) {
  // Measured once, since every line has the same font. The size hint and the grid of the list both
  // use this height, so they cannot disagree.
  altezza_ = QFontMetrics(FontRighe()).height() + 2;
}

// A valid parent means a line, and lines have no children in a flat list.
int ModelloRighe::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : righe_.conta(); }

// The list view asks for the index of every line when it lays them out: no
// detour through the row and column counts.
QModelIndex ModelloRighe::index(int row, int column, const QModelIndex& parent) const {
  if (parent.isValid() || column != 0 || row < 0 || row >= righe_.conta()) return {};
  return createIndex(row, 0);
}

QVariant ModelloRighe::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= righe_.conta()) return {};
  switch (role) {
    case Qt::DisplayRole:
      return righe_.testo(index.row());
    case Qt::FontRole:
      return FontRighe();
    case Qt::ForegroundRole:
      return QColor(Qt::black);
    case Qt::SizeHintRole:
      // Until a width is set no size is given, and the delegate works it out from the text.
      if (larghezza_ > 0) return QSize(larghezza_, altezza_);
      return {};
    default:
      return {};
  }
}

void ModelloRighe::imposta(QStringList righe, bool ordina) {
  RigheElenco r;
  for (const QString& riga : std::as_const(righe)) r.aggiungi(riga);
  imposta(std::move(r), ordina);
}

// Sorting and compacting are done on the passed lines before the reset starts, so the old content
// stays valid until then and the reset encloses only the move.
void ModelloRighe::imposta(RigheElenco righe, bool ordina) {
  if (ordina) righe.ordina();
  righe.compatta();
  beginResetModel();
  righe_ = std::move(righe);
  endResetModel();
}

void ModelloRighe::aggiungi(const QString& riga, bool ordina) {
  const QByteArray b = core::ToWin1252(riga);
  // The place must be known before beginInsertRows, which has to announce it before the data
  // changes, and inserisci must get the same one. Sorted mode counts on the lines being in order
  // already; otherwise the line goes last, at 3 in a list of three.
  const int pos = ordina ? righe_.posizione(b) : righe_.conta();
  beginInsertRows(QModelIndex(), pos, pos);
  righe_.inserisci(b, pos);
  endInsertRows();
}

void ModelloRighe::svuota() {
  beginResetModel();
  righe_.svuota();
  endResetModel();
}

void ModelloRighe::setLarghezza(int w) {
  // A reset makes the view drop its selection, so an unchanged width must not cause one. From the
  // second successful fill on, the width is already 1600 and this returns at once.
  if (w == larghezza_) return;
  beginResetModel();
  larghezza_ = w;
  endResetModel();
}

// ---- ListaRecords

ListaRecords::ListaRecords(QWidget* parent, const QString& nome) : QListView(parent), modello_(new ModelloRighe(this)) {
  setObjectName(nome);
  setModel(modello_);
  // A view does not take ownership of its delegate; the parent given here is what deletes it.
  setItemDelegate(new DisegnoRiga(this));
  setFont(FontRighe());
  setUniformItemSizes(true);  // a hundred thousand lines stay quick
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  setTextElideMode(Qt::ElideNone);  // a line wider than the item is cut, not shortened with dots
  QPalette p = palette();
  p.setColor(QPalette::Text, Qt::black);
  setPalette(p);
}

void ListaRecords::svuota() { modello_->svuota(); }
// The sorted flag is read at each call. Changing it does not reorder the lines already there, so
// it is to be set before the list is filled.
void ListaRecords::aggiungi(const QString& riga) { modello_->aggiungi(riga, ordinata_); }
void ListaRecords::imposta(QStringList righe) { modello_->imposta(std::move(righe), ordinata_); }
void ListaRecords::imposta(RigheElenco righe) { modello_->imposta(std::move(righe), ordinata_); }
int ListaRecords::conta() const { return modello_->righe().conta(); }
QString ListaRecords::riga(int i) const {
  return i >= 0 && i < conta() ? modello_->righe().testo(i) : QString();
}
QStringList ListaRecords::righe() const { return modello_->righe().testi(); }

// Single selection mode allows at most one index, so the first is the only one.
int ListaRecords::selezionata() const {
  const QModelIndexList sel = selectionModel()->selectedIndexes();
  return sel.isEmpty() ? -1 : sel.first().row();
}

void ListaRecords::seleziona(int i) {
  // An index past the end clears the selection too, so seleziona(0) may be called on an empty
  // list, as azzeraTrova does.
  if (i < 0 || i >= conta()) {
    selectionModel()->clearSelection();
    return;
  }
  const QModelIndex idx = modello_->index(i);
  // Sets the current line as well as the selected one, so the arrow keys go on from here.
  selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect);
  scrollTo(idx);
}

QString ListaRecords::testoSelezionato() const {
  const int i = selezionata();
  return i < 0 ? QString() : riga(i);
}

void ListaRecords::setLarghezzaVoci(int w) {
  // The width goes to the model first, because dimensioneVoce() reads it for the grid below.
  modello_->setLarghezza(w);
  // Every line is one cell of this grid: the view then places a line without
  // asking its size, which is most of its work on a hundred thousand lines.
  setGridSize(modello_->dimensioneVoce());
}

void ListaRecords::mouseDoubleClickEvent(QMouseEvent* e) {
  // The base class goes first, so the selection is settled before a slot reads it. Nothing follows
  // the signal, as a slot may close the screen.
  QListView::mouseDoubleClickEvent(e);
  emit doppioClic();
}

// ---- Find-in-list

bool TrovaInLista(ListaRecords* lista, const QString& testo, QString& ultima) {
  // A new text is sought from the first line, the same text from the line after the selected one,
  // going round at the end. With five lines and matches at 1 and 3, three clicks on the same text
  // select 1, then 3, then pass 4 and 0 and come back to 1.
  const int n = lista->conta();
  if (n == 0) return false;
  // The search for the same text starts at the selected line, so there must be one: -1 is no valid
  // start.
  if (lista->selezionata() < 0) lista->seleziona(0);
  const QString ago = core::MinuscoleAZ(testo);
  const QByteArray ago1252 = Ago1252(testo);
  const RigheElenco& righe = lista->modello()->righe();
  // An empty needle, from empty text or text outside the code page, matches no line. The loop then
  // goes round once and the selection stays.
  auto prova = [&](int i) { return !ago1252.isEmpty() && righe.contiene(i, ago1252); };
  int trovata = -1;
  int inizio;
  // Both sides are lower-cased, so typing ROSSI after Rossi moves on to the next match and does
  // not start over.
  if (ago != ultima) {
    inizio = 0;
    if (prova(0)) trovata = 0;
  } else {
    inizio = lista->selezionata();
  }
  int i = inizio;
  while (trovata < 0) {
    i = (i + 1) % n;
    if (prova(i)) trovata = i;
    // The starting line is tried last and ends the round. A sole match is thus found again, and a
    // text that is nowhere cannot loop for ever.
    if (i == inizio) break;
  }
  if (trovata >= 0) lista->seleziona(trovata);
  ultima = ago;
  return true;
}

// ---- SchermoElenco

SchermoElenco::SchermoElenco(QWidget* owner) : Form(owner) {
  // The widgets are only created here. The derived screen places them, with disponiTrova for the
  // find block.
  setCentratura(Centratura::Schermo);
  txtTrova = new Edit(this, QStringLiteral("txtTrova"));
  btnTrova = creaPulsante(this, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
  lstRecords = new ListaRecords(this);
  btnStampa = creaPulsante(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
  lblRigo01 = Etichetta(this, QStringLiteral("lblRigo01"), kRigo01);
  lblRigo02 = Etichetta(this, QStringLiteral("lblRigo02"), kRigo02);
  lblRigo03 = Etichetta(this, QStringLiteral("lblRigo03"), kRigo03, "crimson");
  collega(btnTrova, this, &SchermoElenco::btnTrovaClick);
  // The slot is virtual, so a screen that overrides btnStampaClick gets the click without
  // connecting again.
  collega(btnStampa, this, &SchermoElenco::btnStampaClick);
}

void SchermoElenco::btnTrovaClick() {
  try {
    if (!TrovaInLista(lstRecords, txtTrova->text(), ultimaRicerca())) avvisoListaVuota();
  } catch (...) {
  }
}

void SchermoElenco::btnStampaClick() { StampaElenco(this, titoloStampa(), righeStampa()); }

void SchermoElenco::avvisoListaVuota() { messaggio(kRicercaNonApplicabile); }

// metaObject() is virtual and gives the class of the actual screen, whose text starts empty. The
// reference points into the hash and may become invalid when another class adds its entry, so use
// it at once and do not store it.
QString& SchermoElenco::ultimaRicerca() {
  static QHash<const QMetaObject*, QString> ultime;
  return ultime[metaObject()];
}

bool SchermoElenco::riempi(const QString& path, const core::Tracciato& t,
                           const std::function<bool(const core::RecordGrezzo&, QByteArray&)>& riga) {
  lstRecords->svuota();
  RigheElenco righe;
  // File size divided by record size gives the number of lines to expect. A missing file has size
  // 0 and so expects none. The record size must not be zero.
  righe.prevedi(QFileInfo(path).size() / t.dimensione());
  bool ok = true;
  // Both failure marks are cleared before reading, so they tell about this fill alone.
  avvisato_ = false;
  impedimento_.reset();
  try {
    core::ScorriArchivio(path, t, [&](const core::RecordGrezzo& r, qint64) {
      // The builder writes straight into the store of lines, with no string made for each record.
      righe.aggiungiCostruita([&](QByteArray& dati) { return riga(r, dati); });
    });
  } catch (const core::NomeNonAdatto& n) {
    // Unlike a plain failure of reading, which the lists pass over, this is
    // the user's to mend.
    ok = false;
    avvisato_ = true;
    avviso(core::AvvisoNomeNonAdatto(n));
  } catch (const core::FileImpedito& f) {
    // Kept for the screens that tell a failure: they name what stood in the way.
    ok = false;
    impedimento_ = f;
  } catch (...) {
    // Any other failure leaves both marks unset, and avvisoLettura then gives the screen's own
    // notice unchanged.
    ok = false;
  }
  // Reached after a failure as well, which is how the lines read so far get into the list.
  lstRecords->imposta(std::move(righe));
  if (ok) lstRecords->setLarghezzaVoci(1600);
  return ok;
}

QString SchermoElenco::avvisoLettura(const QString& proprio) const {
  if (!impedimento_) return proprio;
  return core::AvvisoImpedimento(*impedimento_, proprio);
}

void SchermoElenco::disponiTrova(QVBoxLayout* v) {
  v->addWidget(lblRigo01);
  v->addWidget(lblRigo02);
  auto* trova = new QHBoxLayout;
  trova->addWidget(txtTrova, 1);
  trova->addWidget(btnTrova);
  v->addLayout(trova);
  v->addWidget(lstRecords, 1);
}

void SchermoElenco::azzeraTrova() {
  // With the last text empty, the next text typed counts as new and is sought from the first line.
  ultimaRicerca().clear();
  lstRecords->seleziona(0);
  txtTrova->clear();
}

// ---- Search screens

QByteArray Ago1252(const QString& testo) {
  // Checked before converting: a character outside the code page cannot be kept, and whatever took
  // its place might match stored text.
  if (!core::RappresentabileWin1252(testo)) return {};
  return core::ToWin1252(core::MinuscoleAZ(testo));
}

// Converts the needles on every call. A scan of a whole file should convert them once and use the
// other overload, as btnCercaClick does.
int CriteriSoddisfatti(const std::vector<QString>& aghi, const std::vector<int>& campi, const core::RecordGrezzo& r) {
  std::vector<QByteArray> b;
  for (const QString& a : aghi) b.push_back(Ago1252(a));
  return CriteriSoddisfatti(b, campi, r);
}

// aghi and campi run in parallel: needle i is sought in field campi[i], so campi needs at least as
// many entries. With "rossi", an empty needle and "roma", the result is at most 2.
int CriteriSoddisfatti(const std::vector<QByteArray>& aghi, const std::vector<int>& campi,
                       const core::RecordGrezzo& r) {
  int n = 0;
  for (size_t i = 0; i < aghi.size(); ++i) {
    if (aghi[i].isEmpty()) continue;
    if (core::ContieneMinuscoleAZ(core::CampoGrezzo(r.tracciato(), r.dati(), campi[i]), aghi[i])) ++n;
  }
  return n;
}

std::vector<CriterioRicerca> Criteri(std::span<const core::CriterioCampo> tabella) {
  std::vector<CriterioRicerca> c;
  for (const core::CriterioCampo& v : tabella) {
    // A nome of Codice gives the names txtCodice and effCodice. The caption is read as UTF-8, so
    // it may hold accented letters.
    const QString nome = QString::fromLatin1(v.nome);
    c.push_back({QString::fromUtf8(v.didascalia), QStringLiteral("txt") + nome, QStringLiteral("eff") + nome, v.campo});
  }
  return c;
}

SchermoRicerca::SchermoRicerca(QWidget* owner, DescrizioneRicerca d) : SchermoElenco(owner), d_(std::move(d)) {
  // From here on read d_, not d, which has been moved from.
  setCaption(d_.caption);
  setDimensioneFissa(862, 560);
  setSenzaChiusura(true);
  lstRecords->setOrdinata(d_.ordinata);

  panAvvio = new QFrame(this);
  panAvvio->setObjectName(QStringLiteral("panAvvio"));
  panContainer = new QFrame(this);
  panContainer->setObjectName(QStringLiteral("panContainer"));

  // Criteria panel.
  auto* griglia = new QGridLayout;
  for (size_t i = 0; i < d_.criteri.size(); ++i) {
    const CriterioRicerca& c = d_.criteri[i];
    // The number has two digits and starts at 1: the first criterion is lblCampo01.
    auto* l = Etichetta(panAvvio, QStringLiteral("lblCampo%1").arg(int(i) + 1, 2, 10, QLatin1Char('0')), c.didascalia);
    l->setWordWrap(false);
    Campo campo = creaCampo(panAvvio, c.edit, c.effetto);
    campo.edit->setEffetto(campo.eff);
    griglia->addWidget(l, int(i), 0);
    griglia->addWidget(campo.holder, int(i), 1);
    didascalie.push_back(l);
    criteri.push_back(campo.edit);
  }
  // Links each criterion to the next and the last to the first: with three, 0 to 1, 1 to 2, 2 to
  // 0. It needs its own loop because the next edit must already exist.
  for (size_t i = 0; i < criteri.size(); ++i) criteri[i]->setInvioVerso(criteri[(i + 1) % criteri.size()]);
  lblRigo04 = Etichetta(panAvvio, QStringLiteral("lblRigo04"),
                        QStringLiteral("Immettere nei campi prescelti una o più parole consecutive presenti nelle "
                                       "schede da trovare e premere il pulsante Cerca."));
  lblRigo05 = Etichetta(panAvvio, QStringLiteral("lblRigo05"), QStringLiteral("Lasciare in bianco tutti gli altri campi."));
  lblRigo06 = Etichetta(panAvvio, QStringLiteral("lblRigo06"),
                        QStringLiteral("Per ogni ricerca è possibile utilizzare uno o più campi contemporaneamente."));
  btnCerca = creaPulsante(panAvvio, QStringLiteral("btnCerca"), QStringLiteral("Cerca"));
  btnAnnulla = creaPulsante(panAvvio, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"));
  lblConta = creaEtichettaNascosta(panAvvio, QStringLiteral("lblConta"));
  lblConta->setText(QStringLiteral("0"));
  // Holds the key that lstRecordsDblClick passes to carica.
  lblMemory = creaEtichettaNascosta(panAvvio, QStringLiteral("lblMemory"));
  lblAttendere = Etichetta(panAvvio, QStringLiteral("lblAttendere"), QStringLiteral("Ricerca schede in corso. Attendere..."),
                           "darkcyan");
  lblAttendere->hide();
  // Showing the notice on mouse-down must not move the button under the pointer.
  QSizePolicy sp = lblAttendere->sizePolicy();
  sp.setRetainSizeWhenHidden(true);
  lblAttendere->setSizePolicy(sp);

  auto* avvio = new QVBoxLayout(panAvvio);
  avvio->addLayout(griglia);
  avvio->addWidget(lblRigo04);
  avvio->addWidget(lblRigo05);
  avvio->addWidget(lblRigo06);
  auto* comandi = new QHBoxLayout;
  comandi->addWidget(lblAttendere, 1);
  comandi->addWidget(btnCerca);
  comandi->addWidget(btnAnnulla);
  avvio->addLayout(comandi);
  avvio->addStretch();

  // Result panel.
  btnChiudi = creaPulsante(panContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
  lblTrovate = Etichetta(panContainer, QStringLiteral("lblTrovate"), QStringLiteral("Il presente elenco contiene 0 schede."),
                         "darkcyan");
  // The base class made these as children of the screen. They move into the result panel so that
  // they are hidden and shown with it.
  txtTrova->setParent(panContainer);
  btnTrova->setParent(panContainer);
  lstRecords->setParent(panContainer);
  btnStampa->setParent(panContainer);
  lblRigo01->setParent(panContainer);
  lblRigo02->setParent(panContainer);
  lblRigo03->setParent(panContainer);
  txtTrova->setInvioVerso(btnTrova);
  auto* risultati = new QVBoxLayout(panContainer);
  disponiTrova(risultati);
  risultati->addWidget(lblRigo03);
  pannelloRisultato = new QVBoxLayout;
  risultati->addLayout(pannelloRisultato);
  auto* basso = new QHBoxLayout;
  basso->addWidget(lblTrovate, 1);
  basso->addWidget(btnStampa);
  basso->addWidget(btnChiudi);
  risultati->addLayout(basso);
  // Both panels share one layout, and the hidden one takes no room, so the visible one has the
  // window to itself.
  panContainer->hide();

  auto* tutto = new QVBoxLayout(this);
  tutto->addWidget(panAvvio);
  tutto->addWidget(panContainer);

  // pressed comes before clicked, so the waiting notice is up before the search starts.
  collega(btnCerca, &QPushButton::pressed, this, &SchermoRicerca::btnCercaMouseDown);
  collega(btnCerca, this, &SchermoRicerca::btnCercaClick);
  collega(btnAnnulla, this, [this] { close(); });
  collega(btnChiudi, this, [this] { close(); });
  collega(lstRecords, &ListaRecords::doppioClic, this, &SchermoRicerca::lstRecordsDblClick);
}

void SchermoRicerca::FormShow() {
  azzeraTrova();
  // isHidden() tells whether the panel itself was hidden, whatever the state of the window around
  // it. Once the results are up, the criteria are out of sight and must not get the focus.
  if (!criteri.empty() && panContainer->isHidden()) criteri.front()->setFocus();
}

void SchermoRicerca::FormClose() {
  // Frees the lines of a screen that is closed but may live on.
  lstRecords->svuota();
  lblAttendere->hide();
}

void SchermoRicerca::btnCercaMouseDown() {
  lblAttendere->show();
  // repaint() draws at once. An update() would wait for the event loop, which the search keeps
  // busy.
  lblAttendere->repaint();
}

void SchermoRicerca::btnCercaClick() {
  int pieni = 0;
  for (Edit* e : criteri)
    if (!core::Trim(e->text()).isEmpty()) ++pieni;
  lblConta->setText(QString::number(pieni));
  const int soglia = lblConta->text().toInt();
  // The needles are converted once here, not for each record of the archive.
  std::vector<QByteArray> aghi;
  std::vector<int> campi;
  for (size_t i = 0; i < criteri.size(); ++i) {
    aghi.push_back(Ago1252(criteri[i]->text()));
    campi.push_back(d_.criteri[i].campo);
  }
  const bool ok = riempi(d_.archivio(), *d_.tracciato, [&](const core::RecordGrezzo& r, QByteArray& riga) {
    // With "rossi" and "roma" typed and the other fields empty, soglia is 2, and a record holding
    // only "rossi" counts 1 and is left out. With nothing typed soglia is 0 and every record is
    // listed. A text outside the code page raises soglia but can never match.
    if (soglia != 0 && CriteriSoddisfatti(aghi, campi, r) < soglia) return false;
    d_.riga(r, riga);
    return true;
  });
  if (!ok) {
    // riempi has already told the user about an unsuitable file name, so a second notice is held
    // back. The criteria panel stays up for another try.
    if (!avvisato()) messaggio(avvisoLettura(core::kMessaggioArchivio));
    return;
  }
  lblTrovate->setText(d_.conteggio(lstRecords->conta()));
  panContainer->show();
  panAvvio->hide();
  txtTrova->clear();
  // Set last, when the panel with the find box is already shown.
  txtTrova->setFocus();
}

void SchermoRicerca::lstRecordsDblClick() {
  // Without a loader the screen also stays open, since the close() below is not reached.
  if (!d_.carica) return;
  try {
    // A double-click on the empty part with no line selected loads nothing, but still closes the
    // screen.
    if (lstRecords->selezionata() >= 0) {
      const QString chiave = core::Trim(lblMemory->text());
      CaricaPerRiga(d_.archivio(), *d_.tracciato, lstRecords->testoSelezionato(), d_.riga,
                    [&](const core::RecordGrezzo& r, qint64 numero) { d_.carica(chiave, r, numero); });
    }
  } catch (...) {
  }
  close();
}

void CaricaPerRiga(const QString& path, const core::Tracciato& t, const QString& testo, const CostruisciRiga& riga,
                   const std::function<void(const core::RecordGrezzo&, qint64)>& carica) {
  // A line a record can make is Windows-1252 text: another text matches none.
  if (!core::RappresentabileWin1252(testo)) return;
  // Both sides are trimmed before they are compared, so padding at the ends of a line does not
  // matter.
  const QByteArray cercata = core::ToWin1252(core::Trim(testo));
  QByteArray r1252;
  core::ScorriArchivio(path, t, [&](const core::RecordGrezzo& r, qint64 numero) {
    // The builder only appends, so the previous line must go first. truncate(0) keeps the memory
    // for the next record, where clear() would give it back.
    r1252.truncate(0);
    // This must be the builder that filled the list, or no rebuilt line equals the chosen one.
    riga(r, r1252);
    if (core::Rifila(r1252) == cercata) carica(r, numero);
  });
}

}  // namespace ui
