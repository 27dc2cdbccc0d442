#pragma once
// The about box, opened from the launcher.
#include <QLabel>
#include <QPushButton>

#include "shell/Comuni.h"
#include "ui/Form.h"

class TfrmInfo : public ui::Form {
  Q_OBJECT
 public:
  explicit TfrmInfo(QWidget* owner = nullptr);

  QLabel* imgLogo;
  QLabel* imgWarning;
  shell::Cliccabile* imgEmail;
  shell::Cliccabile* lnkWeb;  // writes a message about the software
  QPushButton* btnChiudi;

  void btnChiudiClick();
  void lnkWebClick();
  void lnkWebMouseDown();
  void lnkWebMouseUp();
};

extern TfrmInfo* frmInfo;

// The mail link: no address, so the mail program opens a new message for the
// user to address.
QString MailInformazioni();
