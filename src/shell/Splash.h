#pragma once
// The credits box, opened from the launcher.
#include <QLabel>

#include "shell/FinestraLink.h"

class TfrmSplash : public shell::FinestraLink {
  Q_OBJECT
 public:
  explicit TfrmSplash(QWidget* owner = nullptr);

  QLabel* imgLogo;
  shell::Cliccabile* imgWeb;  // with lnkWeb: opens the program's own guide

 protected:
  QString Destinazione() const override;
};

extern TfrmSplash* frmSplash;
