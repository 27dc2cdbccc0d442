#pragma once
// The numbering-start dialog of the DDTs; the invoice numbering dialog builds
// on it with its own key, section and year flag.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <utility>
#include <vector>

#include "ui/Controlli.h"
#include "ui/Form.h"

class TfrmNumerazione : public ui::Form {
  Q_OBJECT
 public:
  explicit TfrmNumerazione(QWidget* owner = nullptr);

  QLabel* imgLogo;
  QLabel* imgBullet01;
  QGroupBox* grpNumerazione;
  QLabel* icoMano;
  ui::Edit* txtInizio;
  QFrame* effInizio;
  QLabel* lblMemory;
  QPushButton* btnAnnulla;
  QPushButton* btnApplica;

  void txtInizioExit();
  void btnApplicaClick();
  void btnAnnullaClick();

 protected:
  // The caller's key this dialog serves and the section of its start.
  TfrmNumerazione(QWidget* owner, QString chiave, QString sezione);
  void FormShow() override;
  // The invoice dialog reads and writes its year flag beside the start.
  virtual void LeggiAltro() {}
  virtual void ScriviAltro(std::vector<std::pair<QString, QString>>& voci) {}
  bool ChiaveServita() const;

 private:
  QString chiave_;
  QString sezione_;
};

extern TfrmNumerazione* frmNumerazione;
