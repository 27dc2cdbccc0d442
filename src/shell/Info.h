#pragma once
// The about box, opened from the launcher.
#include <QLabel>

#include "shell/FinestraLink.h"

class TfrmInfo : public shell::FinestraLink {
  Q_OBJECT
 public:
  explicit TfrmInfo(QWidget* owner = nullptr);

  QLabel* imgLogo;
  QLabel* imgWarning;
  shell::Cliccabile* imgEmail;  // with lnkWeb: writes a message about the software

 protected:
  QString Destinazione() const override;
};

extern TfrmInfo* frmInfo;

namespace shell {

// The mail link: no address, so the mail program opens a new message for the
// user to address.
QString MailInformazioni();

}  // namespace shell
