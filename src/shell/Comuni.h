#pragma once
// What the start-up, login, launcher and help screens share.
#include <QLabel>
#include <QPushButton>
#include <functional>

class QFrame;

namespace shell {

// A picture or a link text that answers a click; it tells when the mouse
// button goes down and up so a link can change colour while held.
class Cliccabile : public QLabel {
  Q_OBJECT
 public:
  explicit Cliccabile(QWidget* parent, const QString& nome);

 signals:
  void premuto();
  void rilasciato();
  void cliccato();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  bool giu_ = false;
};

// Link colours: dark blue at rest, orange while the mouse button is held.
inline constexpr QRgb kColoreLink = 0xFF00008B;
inline constexpr QRgb kColoreLinkPremuto = 0xFFFFA500;
// A link text in Tahoma, underlined, pixel pixels tall.
Cliccabile* CreaLink(QWidget* parent, const QString& nome, const QString& testo, int pixel = 14);
void ColoraLink(QLabel* link, QRgb colore);

// A push button that Enter never presses.
QPushButton* CreaPulsante(QWidget* parent, const QString& nome, const QString& testo);

// Centres a window on the screen of its owner (its own when it has none).
void CentraSulloSchermo(QWidget* finestra);

// The program folder's own user guide, opened by the launcher and the credits box.
QString PercorsoLeggimi();

// Ends the program: the message loop stops, nothing is saved.
void TerminaProgramma();
// Tests see the request instead of the loop stopping; nullptr restores it.
void ImpostaTermina(std::function<void()> hook);

}  // namespace shell
