#include "ui/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QHash>
#include <QKeyEvent>
#include <QLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

#include "ui/Guard.h"

namespace ui {

namespace {

ModalHook& aggancio() {
  static ModalHook h;
  return h;
}

QHash<QString, QPointer<Form>>& registro() {
  static QHash<QString, QPointer<Form>> r;
  return r;
}

// Ends the local loop of showModal when the screen is hidden, closed or destroyed.
class FineModale : public QObject {
 public:
  FineModale(Form* f, QEventLoop* loop) : QObject(nullptr), form_(f), loop_(loop) {
    f->installEventFilter(this);
  }
  ~FineModale() override {
    if (form_) form_->removeEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == form_ && e->type() == QEvent::Hide && !form_->isVisible()) loop_->quit();
    return false;
  }

 private:
  QPointer<Form> form_;
  QEventLoop* loop_;
};

}  // namespace

Form::Form(QWidget* owner) : QWidget(owner, Qt::Window) {}

void Form::setSenzaChiusura(bool on) {
  senzaChiusura_ = on;
  bool visibile = isVisible();
  Qt::WindowFlags f = windowFlags();
  const Qt::WindowFlags bottoni = Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint;
  if (on)
    f = (f & ~bottoni) | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  else
    f &= ~(Qt::CustomizeWindowHint | bottoni | Qt::WindowTitleHint);
  setWindowFlags(f);
  if (visibile) show();
}

void Form::setSfondoSfumato(QColor alto, QColor basso) {
  sfondoAlto_ = alto;
  sfondoBasso_ = basso;
  update();
}

void Form::paintEvent(QPaintEvent* e) {
  if (!sfondoAlto_.isValid()) return QWidget::paintEvent(e);
  QPainter p(this);
  QLinearGradient g(0, 0, 0, rect().bottom());
  g.setColorAt(0, sfondoAlto_);
  g.setColorAt(1, sfondoBasso_);
  p.fillRect(rect(), g);
}

void Form::setDimensioneFissa(int w, int h) {
  dimensione_ = QSize(w, h);
  adattaDimensione();
}

void Form::adattaDimensione() {
  if (!dimensione_.isValid()) return;
  QSize d = dimensione_;
  if (QLayout* l = layout()) {
    ensurePolished();
    l->activate();
    d.setWidth(std::max(d.width(), l->totalMinimumSize().width()));
    const int h = l->hasHeightForWidth() ? l->totalMinimumHeightForWidth(d.width()) : l->totalMinimumSize().height();
    d.setHeight(std::max(d.height(), h));
  }
  setFixedSize(d);
}

void centra(QWidget* finestra, Centratura c) {
  if (c == Centratura::Libera) return;
  QWidget* chiamante = finestra->parentWidget() ? finestra->parentWidget()->window() : nullptr;
  QRect area;
  if (c == Centratura::Chiamante && chiamante && chiamante->isVisible())
    area = chiamante->frameGeometry();
  else if (QScreen* s = chiamante ? chiamante->screen() : finestra->screen())
    area = s->availableGeometry();
  else
    return;
  finestra->setGeometry(finestra->rect().translated(area.center() - finestra->rect().center()));
}

void occupaSchermo(QWidget* finestra) {
  QWidget* chiamante = finestra->parentWidget() ? finestra->parentWidget()->window() : nullptr;
  if (QScreen* s = chiamante ? chiamante->screen() : finestra->screen()) finestra->setGeometry(s->availableGeometry());
}

void Form::showEvent(QShowEvent* e) {
  // Before FormShow, so the window is mapped where it belongs.
  if (!e->spontaneous() && isWindow() && (windowState() & Qt::WindowMaximized)) occupaSchermo(this);
  if (!e->spontaneous()) adattaDimensione();
  if (!e->spontaneous()) centra(this, centratura_);
  QWidget::showEvent(e);
  if (!e->spontaneous()) guard([this] { FormShow(); });
  // A screen shown in place of another takes the keyboard at once, as on a
  // desktop whose window manager activates new windows (and on one without).
  if (!e->spontaneous() && isWindow()) activateWindow();
}

void Form::closeEvent(QCloseEvent* e) {
  // Without a close box the window frame cannot close the screen; close() from code can.
  if (senzaChiusura_ && e->spontaneous()) {
    e->ignore();
    return;
  }
  bool chiudi = true;
  guard([&] { chiudi = FormCloseQuery(); });
  if (!chiudi) {
    e->ignore();
    return;
  }
  guard([this] { FormClose(); });
  e->accept();
}

void Form::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    if (chiudiConEsc_) close();
    e->accept();
    return;
  }
  QWidget::keyPressEvent(e);
}

void setModalHook(ModalHook hook) { aggancio() = std::move(hook); }

namespace {
// Gives the keyboard back to the window that was active before a modal
// screen, should it still be on show: without a window manager nothing else
// would, and typing would go nowhere.
class RitornoFuoco {
 public:
  RitornoFuoco() : prima_(QApplication::activeWindow()) {}
  ~RitornoFuoco() {
    if (!prima_ || !prima_->isVisible()) return;
    QWidget* modale = QApplication::activeModalWidget();
    if (!modale || modale == prima_) prima_->activateWindow();
  }

 private:
  QPointer<QWidget> prima_;
};
}  // namespace

void showModal(Form* form) {
  if (!form) return;
  QPointer<Form> f(form);
  RitornoFuoco ritorno;
  if (aggancio()) {
    ModalHook hook = aggancio();  // a copy: the hook may show further screens
    f->show();
    if (f) hook(f.data());
    if (f && f->isVisible()) f->close();
    if (f && f->isVisible()) f->hide();
    return;
  }
  QEventLoop loop;
  FineModale fine(f.data(), &loop);
  QObject::connect(f.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
  f->setWindowModality(Qt::ApplicationModal);
  f->show();
  f->raise();
  f->activateWindow();
  if (f && f->isVisible()) loop.exec(QEventLoop::DialogExec);
  if (f) {
    f->hide();
    f->setWindowModality(Qt::NonModal);
  }
}

void mostraPerUso(Form* f) {
  QPointer<Form> p(f);
  showModal(f);
  if (!p) return;
  // A field that still has the keyboard (an activation arriving late can give
  // it back to a hidden window) would lose it inside the destructor and run
  // its screen's exit handler on a screen already half destroyed. It loses it
  // now, with its signals held, as a field of a window that closes: no exit
  // handler runs.
  QWidget* fuoco = QApplication::focusWidget();
  for (QWidget* w = fuoco; w; w = w->parentWidget())
    if (w == f) {
      const QSignalBlocker muto(fuoco);
      fuoco->clearFocus();
      break;
    }
  delete f;
}

namespace {
std::function<void()>& completamento() {
  static std::function<void()> c;
  return c;
}
}  // namespace

void impostaCompletaIstanze(std::function<void()> completa) { completamento() = std::move(completa); }

void completaIstanze() {
  // Taken out first: a screen created now may itself look up an instance.
  std::function<void()> c = std::exchange(completamento(), nullptr);
  if (c) c();
}

void registraIstanza(const QString& classe, Form* form) { registro().insert(classe, QPointer<Form>(form)); }

Form* istanza(const QString& classe) {
  completaIstanze();
  auto it = registro().constFind(classe);
  return it == registro().constEnd() ? nullptr : it->data();
}

}  // namespace ui
