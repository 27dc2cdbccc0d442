/*
 * Gives the shell screens a clickable label, ready-made links and buttons, window centring and one
 * way to end the program. Cliccabile turns a left press and release into signals, and CreaLink
 * builds on it. TerminaProgramma runs the hook set by ImpostaTermina if there is one, and
 * otherwise stops the event loop.
 */
#include "shell/Comuni.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QThread>

#include "core/Cartella.h"
#include "ui/Caratteri.h"
#include "ui/Form.h"

namespace shell {

Cliccabile::Cliccabile(QWidget* parent, const QString& nome) : QLabel(parent) {
  setObjectName(nome);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
}

void Cliccabile::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QLabel::mousePressEvent(e);
  giu_ = true;
  emit premuto();
}

void Cliccabile::mouseReleaseEvent(QMouseEvent* e) {
  // Without a left press on this label first, a release is not ours and goes to QLabel.
  if (e->button() != Qt::LeftButton || !giu_) return QLabel::mouseReleaseEvent(e);
  giu_ = false;
  emit rilasciato();
  // rilasciato has already gone out, even for a release outside, so a link can regain its colour;
  // dragging off the label before letting go cancels the click.
  if (rect().contains(e->position().toPoint())) emit cliccato();
}

void ColoraLink(QLabel* link, QRgb colore) {
  QPalette p = link->palette();
  p.setColor(QPalette::WindowText, QColor::fromRgba(colore));
  link->setPalette(p);
}

Cliccabile* CreaLink(QWidget* parent, const QString& nome, const QString& testo, int pixel) {
  auto* l = new Cliccabile(parent, nome);
  l->setText(testo);
  QFont f = ui::FontSchermo(ui::Famiglia::Tahoma, pixel);
  f.setUnderline(true);
  l->setFont(f);
  ColoraLink(l, kColoreLink);
  return l;
}

QPushButton* CreaPulsante(QWidget* parent, const QString& nome, const QString& testo) {
  auto* b = new QPushButton(testo, parent);
  b->setObjectName(nome);
  // Push buttons inside a QDialog are auto-default unless told otherwise, and Enter could then
  // press them.
  b->setAutoDefault(false);
  b->setDefault(false);
  return b;
}

void CentraSulloSchermo(QWidget* finestra) { ui::centra(finestra, ui::Centratura::Schermo); }

QString PercorsoLeggimi() { return core::FileProgramma(QStringLiteral("LEGGIMI.txt")); }

namespace {
// Built at the first call, so the hook can be set at any point of start-up.
std::function<void()>& Hook() {
  static std::function<void()> h;
  return h;
}
}  // namespace

void ImpostaTermina(std::function<void()> hook) { Hook() = std::move(hook); }

void TerminaProgramma() {
  if (Hook()) {
    Hook()();
    return;
  }
  // exit() rather than quit(): quit() first closes every window, which would
  // run the close handlers of the hubs (they show the launcher again).
  // Outside a running loop exit() would only poison the next one.
  if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

}  // namespace shell
