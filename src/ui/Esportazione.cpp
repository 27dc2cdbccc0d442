#include "ui/Esportazione.h"

#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <algorithm>
#include <cstring>
#include <limits>

#include "core/Errori.h"
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include "core/Cartella.h"
#include "core/Win1252.h"
#include "ui/Dialogs.h"
#include "ui/DisegnoVoce.h"
#include "ui/Guard.h"
#include "ui/Shell.h"

namespace ui {

// ---- ModelloGriglia

ModelloGriglia::ModelloGriglia(std::vector<ColonnaEsportazione> colonne, QObject* parent)
    : QAbstractTableModel(parent), colonne_(std::move(colonne)) {}

int ModelloGriglia::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : mostrate_; }
int ModelloGriglia::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : int(colonne_.size()) + 1;
}

size_t ModelloGriglia::blocco(qint64 r) const {
  // Cells are read in order: the block of the last one read is tried first.
  size_t b = bloccoLetto_;
  if (b >= primaRiga_.size() || r < primaRiga_[b] || (b + 1 < primaRiga_.size() && r >= primaRiga_[b + 1])) {
    b = size_t(std::upper_bound(primaRiga_.begin(), primaRiga_.end(), r) - primaRiga_.begin()) - 1;
    bloccoLetto_ = b;
  }
  return b;
}

QByteArrayView ModelloGriglia::cella(qint64 r, int c) const {
  if (r < 0 || r >= righe_ || c < 0 || c >= int(colonne_.size())) return {};
  const size_t i = size_t(r) * colonne_.size() + size_t(c);
  if (!modificate_.empty()) {
    const auto m = modificate_.find(qint64(i));
    if (m != modificate_.end()) return m->second;
  }
  const size_t b = blocco(r);
  const bool primaDelBlocco = i == size_t(primaRiga_[b]) * colonne_.size();
  const quint32 inizio = primaDelBlocco ? 0 : fini_[i - 1];
  return QByteArrayView(blocchi_[b].constData() + inizio, qsizetype(fini_[i] - inizio));
}

void ModelloGriglia::riga(qint64 r, QByteArrayView* celle, int colonne) const {
  const int nc = int(colonne_.size());
  if (r < 0 || r >= righe_ || colonne != nc || !modificate_.empty()) {
    core::TabellaExcel::riga(r, celle, colonne);
    return;
  }
  const size_t b = blocco(r);
  const char* dati = blocchi_[b].constData();
  const size_t i = size_t(r) * size_t(nc);
  quint32 inizio = i == size_t(primaRiga_[b]) * size_t(nc) ? 0 : fini_[i - 1];
  for (int c = 0; c < nc; ++c) {
    const quint32 fine = fini_[i + size_t(c)];
    celle[c] = QByteArrayView(dati + inizio, qsizetype(fine - inizio));
    inizio = fine;
  }
}

QString ModelloGriglia::testo(int r, int c) const {
  if (c == 0) return r < righe_ - vuote_ ? QString::number(r + 1) : QString();
  const QByteArrayView v = cella(r, c - 1);
  return core::FromWin1252(v.data(), int(v.size()));
}

QVariant ModelloGriglia::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
  return testo(index.row(), index.column());
}

Qt::ItemFlags ModelloGriglia::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = QAbstractTableModel::flags(index);
  if (index.isValid() && index.column() > 0 && colonne_[size_t(index.column() - 1)].modificabile)
    f |= Qt::ItemIsEditable;
  return f;
}

bool ModelloGriglia::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable) || index.row() >= righe_) return false;
  const qint64 i = qint64(index.row()) * qint64(colonne_.size()) + index.column() - 1;
  modificate_[i] = core::ToWin1252(value.toString());
  emit dataChanged(index, index);
  return true;
}

QVariant ModelloGriglia::headerData(int section, Qt::Orientation o, int role) const {
  if (role != Qt::DisplayRole || o != Qt::Horizontal) return {};
  if (section == 0) return QStringLiteral("N.");
  if (section - 1 < int(colonne_.size())) return colonne_[size_t(section - 1)].intestazione;
  return {};
}

void ModelloGriglia::vuote(int n) {
  if (n <= 0) return;
  blocchi_.emplace_back();
  primaRiga_.push_back(righe_);
  fini_.insert(fini_.end(), size_t(n) * colonne_.size(), 0);
  righe_ += n;
  vuote_ += n;
}

void ModelloGriglia::svuota() {
  beginResetModel();
  blocchi_.clear();
  primaRiga_.clear();
  fini_.clear();
  modificate_.clear();
  bloccoLetto_ = 0;
  righe_ = vuote_ = 0;
  mostrate_ = 0;
  endResetModel();
}

void ModelloGriglia::riserva(qint64 record) { fini_.reserve(fini_.size() + size_t(record) * colonne_.size()); }

void ModelloGriglia::aggiungiBlocco(const core::Tracciato& t, const char* dati, qint64 n) {
  if (n <= 0) return;
  const qint64 dim = t.dimensione();
  // A record's cells are read in one pass over its fields: a column's second
  // field follows its first after a space. Short fields are copied in whole
  // chunks, which may run past the field's text (never past the record):
  // cheaper than a copy of the exact length, and the excess is overwritten.
  constexpr int kPezzo = 32;
  struct Campo {
    int offset, capacita;
    bool secondo, chiude, aPezzi;
  };
  std::vector<Campo> campi;
  campi.reserve(colonne_.size() * 2);
  qsizetype massimo = 0;
  auto campo = [&](int c, bool secondo, bool chiude) {
    const int offset = t.offset(c), capacita = t.capacita(c);
    campi.push_back({offset, capacita, secondo, chiude, offset + 1 + capacita + kPezzo <= dim});
    massimo += capacita + (secondo ? 1 : 0);
  };
  for (const ColonnaEsportazione& c : colonne_) {
    campo(c.campo, false, c.campo2 < 0);
    if (c.campo2 >= 0) campo(c.campo2, true, true);
  }
  // Written in place into room for the most the cells can hold, then shrunk
  // to their size: a shrunk allocation keeps its bytes where they are, so
  // the cells are not copied again.
  QByteArray celle(massimo * n + kPezzo, Qt::Uninitialized);
  char* const inizio = celle.data();
  char* d = inizio;
  const size_t primo = fini_.size();
  fini_.resize(primo + size_t(n) * colonne_.size());
  quint32* fine = fini_.data() + primo;
  for (qint64 k = 0; k < n; ++k) {
    const char* record = dati + k * dim;
    for (const Campo& c : campi) {
      if (c.secondo) *d++ = ' ';
      const char* testo = record + c.offset + 1;
      const int len = std::min(int(static_cast<unsigned char>(testo[-1])), c.capacita);
      const QByteArrayView v = core::Rifila(QByteArrayView(testo, len));
      if (c.aPezzi) {
        for (qsizetype i = 0; i < v.size(); i += kPezzo) std::memcpy(d + i, v.data() + i, kPezzo);
      } else if (!v.isEmpty()) {
        std::memcpy(d, v.data(), size_t(v.size()));
      }
      d += v.size();
      if (c.chiude) *fine++ = quint32(d - inizio);
    }
  }
  const qsizetype totale = d - inizio;
  if (totale > qsizetype(std::numeric_limits<quint32>::max())) {
    fini_.resize(primo);
    throw core::ErroreArchivio("griglia troppo grande");
  }
  celle.resize(totale);
  celle.squeeze();
  blocchi_.push_back(std::move(celle));
  primaRiga_.push_back(righe_);
  righe_ += n;
}

void ModelloGriglia::fine() {
  if (mostrate_ == righe_) return;
  beginInsertRows(QModelIndex(), mostrate_, int(righe_ - 1));
  mostrate_ = int(righe_);
  endInsertRows();
}

// ---- SchermoEsportazione

namespace {

// A cell drawn as one line of text, cut with an ellipsis where it does not
// fit, with its grid lines as two filled strips: the style's general item
// drawing lays every cell's text out twice, with line breaking, and the
// view's own grid lines are drawn a pixel at a time; the two were most of
// the time the grid took to appear.
class DisegnoCella : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    // The cell less its grid lines, right and bottom.
    const DisegnoVoce d(p, option, option.rect.adjusted(0, 0, -1, -1));
    d.sfondo();
    const QString testo = static_cast<const ModelloGriglia*>(index.model())->testo(index.row(), index.column());
    if (!testo.isEmpty()) {
      const QRect r = d.areaTesto();
      const QFontMetrics& fm = option.fontMetrics;
      // Measured only when it might not fit.
      const bool entra = qint64(testo.size()) * fm.maxWidth() <= r.width() || fm.horizontalAdvance(testo) <= r.width();
      const int base = d.preparaTesto(r);
      p->drawText(QPoint(r.left(), base), entra ? testo : fm.elidedText(testo, Qt::ElideRight, r.width()));
    }
    d.fuoco();
    const QColor griglia = QColor::fromRgba(
        static_cast<QRgb>(d.stile()->styleHint(QStyle::SH_Table_GridLineColor, &option, option.widget)));
    p->fillRect(QRect(option.rect.left(), option.rect.bottom(), option.rect.width(), 1), griglia);
    p->fillRect(QRect(option.rect.right(), option.rect.top(), 1, option.rect.height() - 1), griglia);
  }
};

// Headings whose size is measured once for a number of columns: the view
// asks for it at every change of its geometry, and each time every heading
// was measured again.
class IntestazioneGriglia : public QHeaderView {
 public:
  explicit IntestazioneGriglia(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    // As the view's own headings: a click selects the column.
    setSectionsClickable(true);
    setHighlightSections(true);
  }
  QSize sizeHint() const override {
    if (!misura_.isValid() || colonne_ != count()) {
      misura_ = QHeaderView::sizeHint();
      colonne_ = count();
    }
    return misura_;
  }

 protected:
  void changeEvent(QEvent* e) override {
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) misura_ = QSize();
    QHeaderView::changeEvent(e);
  }

 private:
  mutable QSize misura_;
  mutable int colonne_ = -1;
};

}  // namespace

SchermoEsportazione::SchermoEsportazione(QWidget* owner, DescrizioneEsportazione d)
    : Form(owner), d_(std::move(d)) {
  setCaption(d_.caption);
  setDimensioneFissa(862, 560);
  setSenzaChiusura(true);
  setCentratura(Centratura::Schermo);
  modello_ = new ModelloGriglia(d_.colonne, this);
  grdRecords = new QTableView(this);
  grdRecords->setObjectName(QStringLiteral("grdRecords"));
  grdRecords->setHorizontalHeader(new IntestazioneGriglia(grdRecords));
  grdRecords->setModel(modello_);
  grdRecords->setItemDelegate(new DisegnoCella(grdRecords));
  grdRecords->setShowGrid(false);  // the cells draw it
  grdRecords->setAlternatingRowColors(true);
  // Only the columns a member marks as such can be retyped.
  grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
  grdRecords->verticalHeader()->hide();
  grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grdRecords->verticalHeader()->setDefaultSectionSize(21);
  grdRecords->horizontalHeader()->setDefaultSectionSize(150);
  grdRecords->setColumnWidth(0, 60);
  for (size_t i = 0; i < d_.colonne.size(); ++i)
    if (d_.colonne[i].schermo > 0) grdRecords->setColumnWidth(int(i) + 1, d_.colonne[i].schermo);
  // A column never narrower than its heading.
  QHeaderView* intestazione = grdRecords->horizontalHeader();
  const int margine = 2 * intestazione->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, intestazione) + 8;
  for (int c = 0; c < modello_->columnCount(); ++c) {
    const int serve =
        intestazione->fontMetrics().horizontalAdvance(modello_->headerData(c, Qt::Horizontal).toString()) + margine;
    if (grdRecords->columnWidth(c) < serve) grdRecords->setColumnWidth(c, serve);
  }

  cmdEsporta = new Comando(this, QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"), QStringLiteral("excel"));
  cmdGuida = new Comando(this, QStringLiteral("cmdGuida"), QStringLiteral("Guida"), QStringLiteral("guida"));
  cmdEsci = new Comando(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"), QStringLiteral("esci"));
  panInfo = new QLabel(QStringLiteral("Esportazione archivio in Microsoft Excel."), this);
  panInfo->setObjectName(QStringLiteral("panInfo"));
  panInfo->setFrameShape(QFrame::Panel);
  panInfo->setFrameShadow(QFrame::Sunken);

  auto* v = new QVBoxLayout(this);
  auto* h = new QHBoxLayout;
  h->addWidget(grdRecords, 1);
  auto* comandi = new QVBoxLayout;
  comandi->addWidget(cmdEsporta);
  comandi->addWidget(cmdGuida);
  comandi->addStretch(1);
  comandi->addWidget(cmdEsci);
  h->addLayout(comandi);
  v->addLayout(h, 1);
  v->addWidget(panInfo);

  collegaSuggerimento(cmdEsporta, panInfo, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
  collegaSuggerimento(cmdGuida, panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
  collegaSuggerimento(cmdEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
  svuotaSuggerimentoSuSfondo(this, panInfo);
  svuotaSuggerimentoSuSfondo(grdRecords->viewport(), panInfo);

  collega(cmdEsporta, this, &SchermoEsportazione::cmdEsportaClick);
  collega(cmdGuida, this, &SchermoEsportazione::cmdGuidaClick);
  collega(cmdEsci, this, &SchermoEsportazione::cmdEsciClick);
}

QString SchermoEsportazione::leggi() {
  if (modello_->righe() > 0) modello_->svuota();
  QString nota;
  try {
    const QString path = d_.archivio();
    modello_->riserva(QFileInfo(path).size() / d_.tracciato->dimensione());
    core::ScorriBlocchi(path, *d_.tracciato, [this](const char* dati, qint64 n, qint64) {
      modello_->aggiungiBlocco(*d_.tracciato, dati, n);
    });
  } catch (const std::exception& e) {
    nota = core::AvvisoErrore(e, core::kMessaggioArchivio);
  } catch (...) {
    nota = core::kMessaggioArchivio;
  }
  letturaFallita_ = !nota.isEmpty();
  if (modello_->righe() == 0) modello_->vuote(10);
  modello_->fine();
  return nota;
}

void SchermoEsportazione::FormShow() {
  // Told at once: an empty grid alone would pass for an empty archive.
  if (const QString a = leggi(); !a.isEmpty()) avviso(a);
}

void SchermoEsportazione::cmdEsportaClick() {
  if (!domanda(kDomandaEsporta)) return;
  // A grid the open could not fill is read again, the file perhaps mended
  // since; one still unreadable is told as it is now, as an empty or partial
  // grid would replace the last good file.
  if (letturaFallita_) {
    if (const QString a = leggi(); !a.isEmpty()) {
      avviso(a);
      return;
    }
  }
  try {
    std::vector<core::ColonnaExcel> colonne;
    for (const ColonnaEsportazione& c : d_.colonne) colonne.push_back({c.titolo, c.larghezza, c.destra});
    const QString path = core::FileProgramma(d_.file);
    core::EsportaTabellaExcel(path, d_.foglio, colonne, *modello_);
    if (domanda(kDomandaApri)) apriFileScritto(path);
  } catch (const std::exception& e) {
    messaggio(core::AvvisoErrore(e, kErroreEsporta));
  } catch (...) {
    messaggio(kErroreEsporta);
  }
}

void SchermoEsportazione::cmdGuidaClick() {
  if (d_.apriGuida) d_.apriGuida(this, d_.titoloGuida, d_.testoGuida);
}

void SchermoEsportazione::cmdEsciClick() { close(); }

}  // namespace ui
