#include "ui/Controlli.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScopedValueRollback>

#include "core/Testo.h"
#include "ui/Artwork.h"

namespace ui {

namespace {

// The one focus rectangle on show and the edit it belongs to.
QPointer<QWidget> effAttivo;
QPointer<Edit> editAttivo;

bool carattereAmmesso(Filtro f, QChar c) {
  switch (f) {
    case Filtro::Nessuno: return true;
    case Filtro::Cifre: return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    case Filtro::CifreVirgola: return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',');
  }
  return true;
}

}  // namespace

QString Trasformato(const QString& s, Trasforma t) {
  int a = 0, b = int(s.size());
  if (t == Trasforma::Trim || t == Trasforma::TrimMaiuscolo) {
    while (a < b && s.at(a).unicode() <= 32) ++a;
    while (b > a && s.at(b - 1).unicode() <= 32) --b;
  }
  QString r = s.mid(a, b - a);
  // Accented letters stay as they are.
  if (t == Trasforma::Maiuscolo || t == Trasforma::TrimMaiuscolo)
    for (QChar& c : r)
      if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
  return r;
}

Edit::Edit(QWidget* parent, const QString& nome) : QLineEdit(parent) {
  if (!nome.isEmpty()) setObjectName(nome);
  // Drops would bypass the limits of the input path; the original fields took none either.
  setAcceptDrops(false);
  // Connected first, so every later slot sees the text as the limits leave it.
  connect(this, &QLineEdit::textEdited, this, [this] { dopoModifica(); });
  // A text written by the program (a load, a lookup, an import) shows from its
  // start, as the user reads it, rather than its tail where Qt leaves the
  // cursor. Writing the text the field already holds sends no textChanged: Qt
  // then moves the cursor to the end, or only drops a selection that ends
  // there. What the user does reaches the field as events.
  auto scritto = [this] {
    if (!dallUtente_ && cursorPosition() == text().size() && !hasSelectedText()) mostraDallInizio();
  };
  connect(this, &QLineEdit::textChanged, this, scritto);
  connect(this, &QLineEdit::cursorPositionChanged, this, scritto);
  connect(this, &QLineEdit::selectionChanged, this, scritto);
}

void Edit::scrivi(const QString& t) {
  // Qt's setText of the same text would only move the cursor to the end, for
  // the handlers above to bring it back.
  if (!dallUtente_ && t == text() && !isUndoAvailable() && !isModified() && !hasSelectedText()) {
    mostraDallInizio();
    return;
  }
  setText(t);
}

void Edit::mostraDallInizio() {
  if (text().isEmpty()) return;
  // The cursor goes back to the end, where Qt puts it, before the user types.
  daInizio_ = true;
  if (cursorPosition() != 0 || hasSelectedText()) setCursorPosition(0);
}

void Edit::rimettiCursore() {
  if (!daInizio_) return;
  daInizio_ = false;
  // Unless something has placed it since.
  if (cursorPosition() == 0 && !hasSelectedText()) setCursorPosition(int(text().size()));
}

QString Edit::ammesso(const QString& s) const {
  QString r;
  r.reserve(s.size());
  for (QChar c : s)
    if (carattereAmmesso(filtro_, c)) r += c;
  if (max_ > 0) {
    qsizetype spazio = max_ - (text().size() - selectedText().size());
    r = r.left(qMax<qsizetype>(0, spazio));
  }
  return r;
}

bool Edit::event(QEvent* e) {
  const QScopedValueRollback<bool> utente(dallUtente_, true);
  if (e->type() == QEvent::MouseButtonPress) daInizio_ = false;  // the click places the cursor
  if (e->type() == QEvent::KeyPress || e->type() == QEvent::InputMethod) rimettiCursore();
  // Qt moves the focus on Tab before keyPressEvent; a field that keeps Tab clears it instead.
  if (e->type() == QEvent::KeyPress && tabNelCampo()) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) {
      keyPressEvent(k);
      // Accepted whatever the field did with it, or the screen would move the focus.
      k->accept();
      return true;
    }
  }
  return QLineEdit::event(e);
}

void Edit::keyPressEvent(QKeyEvent* e) {
  bool gestito = false;
  emit tastoGiu(e, &gestito);
  if (gestito) {
    e->accept();
    return;
  }
  const int k = e->key();
  if (k == Qt::Key_Return || k == Qt::Key_Enter) {
    e->accept();
    // A button only receives the focus: Enter never presses it.
    if (next_ && next_->isEnabled()) next_->setFocus(Qt::TabFocusReason);
    emit invio();
    return;
  }
  const bool navigazione = k == Qt::Key_Backspace || k == Qt::Key_Delete || k == Qt::Key_Left || k == Qt::Key_Right;
  const bool comando = e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
  const QString t = e->text();
  const bool stampabile = !t.isEmpty() && t.at(0).isPrint() && !comando;
  if (filtro_ != Filtro::Nessuno) {
    if (k == Qt::Key_Escape) {  // left to the screen, which may cancel on Esc
      e->ignore();
      return;
    }
    if (!navigazione) {
      bool ok = stampabile;
      for (QChar c : t) ok = ok && carattereAmmesso(filtro_, c);
      if (!ok) {
        e->accept();
        return;
      }
    }
  }
  if (!rifiutati_.isEmpty() && !comando) {
    for (QChar c : t)
      if (rifiutati_.contains(c)) {
        e->accept();
        return;
      }
  }
  if (e->matches(QKeySequence::Paste)) {
    e->accept();
    insertFromMimeData();
    return;
  }
  if (stampabile && max_ > 0) {
    const QString a = ammesso(t);
    if (a != t) {
      e->accept();
      if (!a.isEmpty()) insert(a);
      return;
    }
  }
  QLineEdit::keyPressEvent(e);
}

void Edit::keyReleaseEvent(QKeyEvent* e) {
  QLineEdit::keyReleaseEvent(e);
  if (momento_ == Momento::RilascioTasto && !isReadOnly()) applicaTrasforma();
  emit tastoSu(e);
}

void Edit::inputMethodEvent(QInputMethodEvent* e) {
  if (e->commitString().isEmpty() || (max_ <= 0 && filtro_ == Filtro::Nessuno && rifiutati_.isEmpty())) {
    QLineEdit::inputMethodEvent(e);
    return;
  }
  // Composed text is typed text: the refused characters go too.
  QString commit = e->commitString();
  for (QChar c : rifiutati_) commit.remove(c);
  QInputMethodEvent ev(e->preeditString(), e->attributes());
  ev.setCommitString(ammesso(commit), e->replacementStart(), e->replacementLength());
  QLineEdit::inputMethodEvent(&ev);
}

void Edit::insertFromMimeData(bool selezione) {
  if (isReadOnly()) return;
  const QScopedValueRollback<bool> utente(dallUtente_, true);  // a paste is the user's, whoever calls it
  QString s = QGuiApplication::clipboard()->text(selezione ? QClipboard::Selection : QClipboard::Clipboard);
  // A single-line field: line breaks of a pasted block become blanks.
  s.replace(QLatin1String("\r\n"), QLatin1String(" "));
  s.replace(QLatin1Char('\r'), QLatin1Char(' '));
  s.replace(QLatin1Char('\n'), QLatin1Char(' '));
  s = ammesso(s);
  if (s.isEmpty() && !hasSelectedText()) return;
  insert(s);
}

void Edit::contextMenuEvent(QContextMenuEvent* e) {
  // Our own menu: Italian captions, and its paste goes through the input limits.
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const bool scrivibile = !isReadOnly();
  const bool visibile = echoMode() == QLineEdit::Normal;
  auto voce = [&](const char* nome, const QString& testo, bool attiva, auto azione) {
    QAction* a = menu->addAction(testo);
    a->setObjectName(QLatin1String(nome));
    a->setEnabled(attiva);
    connect(a, &QAction::triggered, this, [this, azione] {
      const QScopedValueRollback<bool> utente(dallUtente_, true);
      azione();
    });
  };
  voce("edit-undo", QStringLiteral("Annulla"), scrivibile && isUndoAvailable(), [this] { undo(); });
  voce("edit-redo", QStringLiteral("Ripeti"), scrivibile && isRedoAvailable(), [this] { redo(); });
  menu->addSeparator();
  voce("edit-cut", QStringLiteral("Taglia"), scrivibile && visibile && hasSelectedText(), [this] { cut(); });
  voce("edit-copy", QStringLiteral("Copia"), visibile && hasSelectedText(), [this] { copy(); });
  voce("edit-paste", QStringLiteral("Incolla"), scrivibile && !QGuiApplication::clipboard()->text().isEmpty(),
       [this] { insertFromMimeData(); });
  voce("edit-delete", QStringLiteral("Elimina"), scrivibile && hasSelectedText(), [this] { del(); });
  menu->addSeparator();
  voce("select-all", QStringLiteral("Seleziona tutto"), !text().isEmpty(), [this] { selectAll(); });
  menu->popup(e->globalPos());
}

void Edit::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    e->accept();
    setCursorPosition(cursorPositionAt(e->position().toPoint()));
    insertFromMimeData(true);
    return;
  }
  QLineEdit::mouseReleaseEvent(e);
}

void Edit::applicaTrasforma() {
  if (trasforma_ == Trasforma::Nessuna) return;
  const QString attuale = text();
  const QString nuovo = Trasformato(attuale, trasforma_);
  if (nuovo == attuale) return;
  int pos = cursorPosition();
  setText(nuovo);
  setCursorPosition(pos > nuovo.size() ? int(nuovo.size()) : pos);
}

void Edit::dopoModifica() {
  if (momento_ == Momento::Digitando) applicaTrasforma();
  emit modificato();
}

void Edit::setSfondoEvidenziato(bool on) {
  sfondo_ = on;
  if (!on) {
    setStyleSheet(QString());
    return;
  }
  setStyleSheet(QStringLiteral("QLineEdit { background: #FFFFFF; border: 1px solid #87CEEB; }"));
}

void Edit::mostraEffetto(bool on) {
  if (sfondo_)
    setStyleSheet(on ? QStringLiteral("QLineEdit { background: #FFFF00; border: 1px solid #87CEEB; }")
                     : QStringLiteral("QLineEdit { background: #FFFFFF; border: 1px solid #87CEEB; }"));
  if (on) {
    if (editAttivo && editAttivo != this) {
      // Another screen's field still counted as focused: its rectangle goes, silently.
      editAttivo->dentro_ = false;
      if (editAttivo->eff_) editAttivo->eff_->hide();
    }
    if (effAttivo && effAttivo != eff_) effAttivo->hide();
    editAttivo = this;
    effAttivo = eff_;
    if (eff_) eff_->show();
  } else {
    if (eff_) eff_->hide();
    if (editAttivo == this) editAttivo = nullptr;
    if (effAttivo == eff_) effAttivo = nullptr;
  }
}

void Edit::focusInEvent(QFocusEvent* e) {
  // Its window coming back (a box or a lookup closed) is not the user entering
  // the field: a text written meanwhile keeps showing its start.
  const Qt::FocusReason r = e->reason();
  if (r != Qt::MouseFocusReason && r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) rimettiCursore();
  QLineEdit::focusInEvent(e);
  if (dentro_) return;
  dentro_ = true;
  mostraEffetto(true);
  emit entrato();
}

void Edit::focusOutEvent(QFocusEvent* e) {
  QLineEdit::focusOutEvent(e);
  // A box or another window on top, or a context menu, does not leave the field.
  if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason) return;
  if (!dentro_) return;
  dentro_ = false;
  mostraEffetto(false);
  if (ancheUscendo_ && !isReadOnly()) applicaTrasforma();
  emit uscito();
  // Left with the cursor at its end, the field would not see a later write of
  // the same text: it shows its start from now on, as a written text does.
  mostraDallInizio();
}

namespace {

// Lays the rectangle under the whole holder and the edit inside it; a size
// given to the edit (setFixedWidth and the like) carries over to the holder.
class Porta : public QWidget {
 public:
  Porta(QWidget* parent) : QWidget(parent) {}
  QFrame* eff = nullptr;
  QWidget* edit = nullptr;  // the field: an edit or a combo
  static constexpr int bordo = 3;
  QSize sizeHint() const override { return misura(edit->sizeHint()); }
  QSize minimumSizeHint() const override { return misura(edit->minimumSizeHint()); }
  void segui() {
    const QSize b(2 * bordo, 2 * bordo);
    setMinimumSize(edit->minimumSize() + b);
    setMaximumSize(edit->maximumSize().boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX) - b) + b);
    updateGeometry();
  }

 protected:
  QSize misura(QSize s) const {
    return s.expandedTo(edit->minimumSize()).boundedTo(edit->maximumSize()) + QSize(2 * bordo, 2 * bordo);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == edit && e->type() == QEvent::Resize && !inResize_) segui();
    return false;
  }
  bool event(QEvent* e) override {
    if (e->type() == QEvent::LayoutRequest) segui();
    return QWidget::event(e);
  }
  void resizeEvent(QResizeEvent*) override {
    inResize_ = true;
    eff->setGeometry(rect());
    edit->setGeometry(rect().adjusted(bordo, bordo, -bordo, -bordo));
    inResize_ = false;
  }

 private:
  bool inResize_ = false;
};

// The holder with its rectangle; the field is put in by metti.
Porta* creaPorta(QWidget* parent, const QString& nomeEff) {
  auto* holder = new Porta(parent);
  holder->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  auto* eff = new QFrame(holder);
  eff->setObjectName(nomeEff);
  eff->setAutoFillBackground(true);
  QPalette p = eff->palette();
  p.setColor(QPalette::Window, QColor(255, 222, 0));
  eff->setPalette(p);
  eff->hide();
  holder->eff = eff;
  return holder;
}

void metti(Porta* holder, QWidget* campo, Edit* edit) {
  edit->setEffetto(holder->eff);
  holder->edit = campo;
  campo->installEventFilter(holder);
  campo->raise();
  holder->setFocusProxy(campo);
}

}  // namespace

Campo creaCampo(QWidget* parent, const QString& nomeEdit, const QString& nomeEff) {
  Porta* holder = creaPorta(parent, nomeEff);
  auto* edit = new Edit(holder, nomeEdit);
  metti(holder, edit, edit);
  return {holder, edit, holder->eff};
}

const QStringList kProvince = {
    "AG", "AL", "AN", "AO", "AP", "AQ", "AR", "AT", "AV", "BA", "BG", "BI", "BL", "BN", "BO", "BR",
    "BS", "BT", "BZ", "CA", "CB", "CE", "CH", "CI", "CL", "CN", "CO", "CR", "CS", "CT", "CZ", "EE",
    "EN", "FC", "FE", "FG", "FI", "FM", "FO", "FR", "GE", "GO", "GR", "IM", "IS", "KR", "LC", "LE",
    "LI", "LO", "LT", "LU", "MB", "MC", "MD", "ME", "MI", "MN", "MO", "MS", "MT", "NA", "NO", "NU",
    "OG", "OR", "OT", "PA", "PC", "PD", "PE", "PG", "PI", "PN", "PO", "PR", "PT", "PU", "PV", "PZ",
    "RA", "RC", "RE", "RG", "RI", "RM", "RN", "RO", "SA", "SI", "SO", "SP", "SR", "SS", "SV", "TA",
    "TE", "TN", "TO", "TP", "TR", "TS", "TV", "UD", "VA", "VB", "VC", "VE", "VI", "VR", "VT", "VV",
};

ComboProvincia::ComboProvincia(QWidget* parent, const QString& nome) : QComboBox(parent) {
  setObjectName(nome);
  setEditable(true);
  edit_ = new Edit(this, nome + QStringLiteral("_edit"));
  edit_->setLunghezzaMassima(2);
  setLineEdit(edit_);
  // Completion would change what the user types; any two characters are a province.
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  setMaxVisibleItems(16);
  addItems(kProvince);
  setCurrentIndex(-1);  // nothing selected and no text at design time
  setEditText(QString());
}

void ComboProvincia::svuotaSelezione() {
  const QString t = currentText();
  setCurrentIndex(-1);  // an editable combo empties its text here: put it back
  setEditText(t);
}

void ComboProvincia::focusInEvent(QFocusEvent* e) {
  if (svuotaAlFuoco_) svuotaSelezione();
  QComboBox::focusInEvent(e);
}

CampoProvincia creaCampoProvincia(QWidget* parent, const QString& nomeCombo, const QString& nomeEff) {
  Porta* holder = creaPorta(parent, nomeEff);
  auto* combo = new ComboProvincia(holder, nomeCombo);
  combo->setFixedWidth(64);
  metti(holder, combo, combo->edit());
  holder->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  return {holder, combo, holder->eff};
}

namespace {
class InvioSpunta : public QObject {
 public:
  explicit InvioSpunta(QAbstractButton* c) : QObject(c), c_(c) { c->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k != Qt::Key_Return && k != Qt::Key_Enter) return false;
    c_->toggle();
    return true;
  }

 private:
  QAbstractButton* c_;
};
}  // namespace

void spuntaConInvio(QAbstractButton* casella) { new InvioSpunta(casella); }

QLabel* creaEtichettaNascosta(QWidget* parent, const QString& nome) {
  auto* l = new QLabel(parent);
  l->setObjectName(nome);
  l->hide();
  return l;
}

QPushButton* creaPulsante(QWidget* parent, const QString& nome, const QString& testo) {
  auto* b = new QPushButton(testo, parent);
  b->setObjectName(nome);
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}

namespace {
const QString kSi = QStringLiteral("Sì");
const QString kNo = QStringLiteral("No");
}  // namespace

void ScriviControllo(QWidget* w, const QString& testo) {
  if (auto* e = qobject_cast<Edit*>(w)) {
    e->scrivi(testo);
  } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(testo);
  } else if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(testo);
  } else if (auto* c = qobject_cast<QCheckBox*>(w)) {
    if (const int flag = core::LeggiFlag(testo); flag >= 0) c->setChecked(flag == 1);
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    // Clearing the selection empties an editable box's text: set it again after.
    const int i = c->findText(testo, Qt::MatchExactly);
    c->setCurrentIndex(i);
    if (i < 0 && c->isEditable()) c->setEditText(testo);
  } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
    p->setPlainText(testo);
  } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
    t->setPlainText(testo);
  }
}

QString LeggiControllo(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* c = qobject_cast<QCheckBox*>(w)) return c->isChecked() ? kSi : kNo;
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
  if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
  return QString();
}

Comando::Comando(QWidget* parent, const QString& nome, const QString& didascalia, const QString& icona)
    : QToolButton(parent) {
  setObjectName(nome);
  setText(didascalia);
  setFocusPolicy(Qt::NoFocus);
  setAutoRaise(true);
  setCursor(Qt::PointingHandCursor);
  if (!icona.isEmpty()) {
    const QSize lato(32, 32);
    setIcon(QIcon(Artwork::immagine(icona, lato)));
    setIconSize(lato);
    setToolButtonStyle(didascalia.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
  } else {
    setToolButtonStyle(Qt::ToolButtonTextOnly);
  }
}

namespace {

class Suggerimento : public QObject {
 public:
  Suggerimento(QObject* parent, QLabel* pan, const QString& frase) : QObject(parent), pan_(pan), frase_(frase) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Enter && pan_) pan_->setText(frase_);
    return false;
  }

 private:
  QPointer<QLabel> pan_;
  QString frase_;
};

class Sfondo : public QObject {
 public:
  Sfondo(QWidget* sfondo, QLabel* pan) : QObject(sfondo), sfondo_(sfondo), pan_(pan) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (!pan_) return false;
    if (e->type() == QEvent::MouseMove) {
      // Moves over children without mouse tracking come up here too: only bare background counts.
      auto* m = static_cast<QMouseEvent*>(e);
      if (!sfondo_->childAt(m->position().toPoint())) pan_->clear();
    } else if (e->type() == QEvent::Enter) {
      auto* en = static_cast<QEnterEvent*>(e);
      if (!sfondo_->childAt(en->position().toPoint())) pan_->clear();
    }
    return false;
  }

 private:
  QWidget* sfondo_;
  QPointer<QLabel> pan_;
};

}  // namespace

void collegaSuggerimento(QWidget* control, QLabel* panInfo, const QString& frase) {
  control->installEventFilter(new Suggerimento(control, panInfo, frase));
}

void svuotaSuggerimentoSuSfondo(QWidget* sfondo, QLabel* panInfo) {
  sfondo->setMouseTracking(true);
  sfondo->installEventFilter(new Sfondo(sfondo, panInfo));
}

}  // namespace ui
