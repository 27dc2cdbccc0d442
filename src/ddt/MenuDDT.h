#pragma once
// The DDT year menu: the year whose file the DDT editor opens, the help and
// the company-logo dialog.
#include "documents/MenuAnnoDocumento.h"

class TfrmMenuDDT : public documents::MenuAnnoDocumento {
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

  void btnApriPreventiviClick() { apriEditor(); }

 protected:
  void preparaEditor(const QString& anno) override;
};

extern TfrmMenuDDT* frmMenuDDT;
