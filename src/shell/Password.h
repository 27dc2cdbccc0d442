#pragma once
// The login screen, the program's main window.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/Controlli.h"
#include "ui/Form.h"

class QKeyEvent;

class TfrmPassword : public ui::Form {
  Q_OBJECT
 public:
  explicit TfrmPassword(QWidget* owner = nullptr);

  ui::Edit* txtPassword;
  QFrame* effPassword;
  QPushButton* cmdOK;              // "OK"
  QPushButton* cmdEsci;            // "Esci"
  QPushButton* btnCambiaPassword;  // "Cambia password"
  QLabel* lblRigo05;
  QLabel* lblMemory;
  QLabel* imgLogo;

  void FormShow() override;
  void FormClose() override;
  void cmdOKClick();
  void cmdEsciClick();
  void btnCambiaPasswordClick();
  void txtPasswordChange();
  void txtPasswordKeyUp(QKeyEvent* e);
  void txtPasswordKeyDown(QKeyEvent* e, bool* gestito);

 private:
  void AggiornaOK();
};

extern TfrmPassword* frmPassword;

namespace shell {

// The stored login password unscrambled and trimmed; "" when unins000.dll,
// its section or its key is missing. memoria receives the stored value and
// then its unscrambled form. Throws core::ErroreConversione on a stored value
// that is not hexadecimal.
QString PasswordMemorizzata(QLabel* memoria);

}  // namespace shell
