#pragma once
// The password change, reached from the login screen and always returning to it.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/Controlli.h"
#include "ui/Form.h"

class QKeyEvent;

class TfrmCambiaPassword : public ui::Form {
  Q_OBJECT
 public:
  explicit TfrmCambiaPassword(QWidget* owner = nullptr);

  ui::Edit* txtPasswordOld;
  ui::Edit* txtPasswordNew;
  ui::Edit* txtConferma;
  QFrame* effPasswordOld;
  QFrame* effPasswordNew;
  QFrame* effConferma;
  QLabel* lblRigo05;  // "Vecchia password:"
  QLabel* lblRigo06;  // "Nuova password:"
  QLabel* lblRigo07;  // "Conferma nuova password:"
  QPushButton* cmdOK;    // "OK"
  QPushButton* cmdEsci;  // "Chiudi"
  QLabel* lblMemory;

  void FormShow() override;
  void FormClose() override;
  void cmdOKClick();
  void cmdEsciClick();
  // Change and KeyUp of the three edits: all apply the rule of OK.
  void txtPasswordOldChange();
  void txtPasswordNewChange();
  void txtConfermaChange();
  void txtPasswordOldKeyUp(QKeyEvent* e);
  void txtPasswordNewKeyUp(QKeyEvent* e);
  void txtConfermaKeyUp(QKeyEvent* e);

 private:
  void AggiornaOK();
};

extern TfrmCambiaPassword* frmCambiaPassword;
