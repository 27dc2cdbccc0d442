#pragma once
// The credits box, opened from the launcher.
#include <QLabel>
#include <QPushButton>

#include "shell/Comuni.h"
#include "ui/Form.h"

class TfrmSplash : public ui::Form {
  Q_OBJECT
 public:
  explicit TfrmSplash(QWidget* owner = nullptr);

  QLabel* imgLogo;
  shell::Cliccabile* imgWeb;
  shell::Cliccabile* lnkWeb;  // opens the program's own guide
  QPushButton* btnChiudi;

  void btnChiudiClick();
  void lnkWebClick();
  void lnkWebMouseDown();
  void lnkWebMouseUp();
};

extern TfrmSplash* frmSplash;
