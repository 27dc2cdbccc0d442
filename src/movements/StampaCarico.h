#pragma once
// The card prints: the editor's fields as they stand, on one A4 page,
// through the print dialog.
#include <QDateTime>
#include <QPushButton>

#include "movements/Movimenti.h"
#include "ui/Form.h"
#include "ui/Report.h"

namespace movements {

class StampaMovimento : public ui::Form {
  Q_OBJECT
 public:
  StampaMovimento(const LatoMovimento& lato, QWidget* owner);

  QPushButton* btnAnnulla;
  QPushButton* btnStampa;

  void btnAnnullaClick();
  void btnStampaClick();

 protected:
  void FormShow() override;

 private:
  const LatoMovimento& lato_;
};

}  // namespace movements

class TfrmStampaCarico : public movements::StampaMovimento {
  Q_OBJECT
 public:
  explicit TfrmStampaCarico(QWidget* owner = nullptr) : StampaMovimento(movements::LatoCarico(), owner) {}
};

class TfrmStampaScarico : public movements::StampaMovimento {
  Q_OBJECT
 public:
  explicit TfrmStampaScarico(QWidget* owner = nullptr) : StampaMovimento(movements::LatoScarico(), owner) {}
};

extern TfrmStampaCarico* frmStampaCarico;
extern TfrmStampaScarico* frmStampaScarico;

namespace movements {

// The card template `repDocumento` filled from the side's editor at a moment, not yet prepared.
ui::Report ReportMovimento(const LatoMovimento& lato, const QDateTime& quando = QDateTime::currentDateTime());

}  // namespace movements
