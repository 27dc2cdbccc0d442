// Zozuzoz: creates every screen once, hidden, and runs the message loop with
// the login screen as the only visible window.
#include <QApplication>

#include "app/Istanze.h"
#include "shell/Password.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The program ends where its screens say so, not when a window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  app::CreaIstanze();
  frmPassword->show();
  return app.exec();
}
