#pragma once
// The DDT year menu: the year whose file the DDT editor opens; also the help
// and the company-logo dialog. A hub screen (start-up instance).
#include <QLabel>
#include <QPushButton>

#include "shell/Comuni.h"
#include "ui/Controlli.h"
#include "ui/Form.h"

class TfrmMenuDDT : public ui::Form {
  Q_OBJECT
 public:
  explicit TfrmMenuDDT(QWidget* owner = nullptr);
  ~TfrmMenuDDT() override;

  QLabel* imgTitolo;
  QLabel* lblInfo;
  QLabel* intAnnoPreventivi;
  QLabel* titAnnoPreventivi;
  ui::Edit* txtAnnoPreventivi;
  QPushButton* btnApriPreventivi;
  shell::Cliccabile* lnkWeb;
  shell::Cliccabile* imgEmail;
  ui::Comando* imgGuida;
  ui::Comando* imgEsci;
  QLabel* lblMemory;

  void btnApriPreventiviClick();
  void imgEsciClick();
  void imgGuidaClick();
  void lnkWebClick();

 protected:
  void FormShow() override;
  void FormClose() override;
};

extern TfrmMenuDDT* frmMenuDDT;
