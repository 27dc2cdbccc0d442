#pragma once
// The proforma invoice year menu: the year whose file the invoice editor
// opens, the revenue chart, the help and the company-logo dialog.
#include "documents/MenuAnnoDocumento.h"

class TfrmMenuFatture : public documents::MenuAnnoDocumento {
  Q_OBJECT
 public:
  explicit TfrmMenuFatture(QWidget* owner = nullptr);
  ~TfrmMenuFatture() override;

  QLabel* lblInformazioni;
  QLabel* intAnnoFatture;
  QLabel* titAnnoFatture;
  ui::Edit* txtAnnoFatture;
  QPushButton* btnApriFatture;
  QLabel* icoStats;
  QLabel* intAnnoRiepStats;
  QPushButton* btnApriRiepStats;

  void btnApriFattureClick() { apriEditor(); }
  void btnApriRiepStatsClick();

 protected:
  void preparaEditor(const QString& anno) override;
};

extern TfrmMenuFatture* frmMenuFatture;
