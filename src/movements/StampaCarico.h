#pragma once
// The card prints: the editor's fields as they stand, on one A4 page,
// through the print dialog.
#include <QDateTime>
#include <QPointer>
#include <QPushButton>

#include "movements/Movimenti.h"
#include "ui/Form.h"
#include "ui/Report.h"

namespace movements {

class StampaMovimento : public ui::Form {
  Q_OBJECT
 public:
  // editore: the card editor that prints, also the owner; the start-up
  // instances have none and print the captions only.
  StampaMovimento(const LatoMovimento& lato, EditoreMovimenti* editore);

  QPushButton* btnAnnulla;
  QPushButton* btnStampa;

  void btnAnnullaClick();
  void btnStampaClick();

 protected:
  void FormShow() override;

 private:
  const LatoMovimento& lato_;
  QPointer<EditoreMovimenti> editore_;
};

}  // namespace movements

class TfrmStampaCarico : public movements::StampaMovimento {
  Q_OBJECT
 public:
  explicit TfrmStampaCarico(movements::EditoreMovimenti* editore = nullptr)
      : StampaMovimento(movements::LatoCarico(), editore) {}
};

class TfrmStampaScarico : public movements::StampaMovimento {
  Q_OBJECT
 public:
  explicit TfrmStampaScarico(movements::EditoreMovimenti* editore = nullptr)
      : StampaMovimento(movements::LatoScarico(), editore) {}
};

extern TfrmStampaCarico* frmStampaCarico;
extern TfrmStampaScarico* frmStampaScarico;

namespace movements {

// The card template `repDocumento` filled from editor e at a moment (with no
// editor, the captions only), not yet prepared.
ui::Report ReportMovimento(const LatoMovimento& lato, const EditoreMovimenti* e,
                           const QDateTime& quando = QDateTime::currentDateTime());

}  // namespace movements
