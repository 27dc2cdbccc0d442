#pragma once
// A screen. Start-up instances are created once without owner and shown and
// hidden; per-use screens are created with the caller as owner, shown with
// showModal and destroyed by the caller when it returns.
#include <QColor>
#include <QWidget>
#include <functional>

namespace ui {

// Where a screen opens: where the window manager puts it, centred on the screen
// of its caller, or centred on the calling window.
enum class Centratura { Libera, Schermo, Chiamante };
// Centres a window's client area (its frame is not known before it is shown).
void centra(QWidget* finestra, Centratura c);
// Gives a maximised window the screen's whole area as its own size too, so it
// covers the screen also where no window manager maximises it.
void occupaSchermo(QWidget* finestra);

class Form : public QWidget {
  Q_OBJECT
 public:
  explicit Form(QWidget* owner = nullptr);
  QString caption() const { return windowTitle(); }
  void setCaption(const QString& c) { setWindowTitle(c); }
  // Esc closes the screen only where the screen cancels on Esc.
  void setChiudiConEsc(bool on) { chiudiConEsc_ = on; }
  // Window without close box (the user leaves through the screen's buttons).
  void setSenzaChiusura(bool on);
  // Fixed size of the client area; it grows to what its layout needs where
  // the fonts here are wider than the ones the size was chosen for.
  void setDimensioneFissa(int w, int h);
  // Placed each time it is shown.
  void setCentratura(Centratura c) { centratura_ = c; }
  // A background painted as a vertical gradient from alto to basso. Painted,
  // not set as a style sheet: a window's style sheet reaches every window it
  // opens, and all their widgets are then drawn through it, many times slower.
  void setSfondoSfumato(QColor alto, QColor basso);

 protected:
  // Named after the handlers every screen may have; each runs inside guard().
  virtual void FormShow() {}
  virtual void FormClose() {}
  // Asked before FormClose: false keeps the screen open.
  virtual bool FormCloseQuery() { return true; }
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  bool chiudiConEsc_ = false;
  bool senzaChiusura_ = false;
  Centratura centratura_ = Centratura::Libera;
  QSize dimensione_;
  QColor sfondoAlto_, sfondoBasso_;
  void adattaDimensione();
};

// Shows a per-use screen modally and returns when it is closed or hidden.
void showModal(Form* form);
// A screen for one use: shown modally, then destroyed. The focus leaves it
// first, as it leaves a window that closes, so none of its fields' exit
// handlers runs while it is being destroyed.
void mostraPerUso(Form* f);
// Tests: the hook receives the shown screen, acts on it and closes it.
// showModal closes the screen afterwards if the hook left it open.
using ModalHook = std::function<void(Form*)>;
void setModalHook(ModalHook hook);

// Start-up instances by class name, so the launcher and the year menus can
// show a screen whose folder may not be built in.
void registraIstanza(const QString& classe, Form* form);
// Finishes any start-up creation still pending first, so a screen that
// tolerates a missing instance never meets one merely not created yet.
Form* istanza(const QString& classe);  // nullptr when there is none

// Start-up instances after the first are created in idle turns once the
// login window is on screen. Whatever may reach one of them calls
// completaIstanze() first; it runs the completion installed by the start-up
// (none once everything exists or the creation was cancelled).
void impostaCompletaIstanze(std::function<void()> completa);
void completaIstanze();

}  // namespace ui
