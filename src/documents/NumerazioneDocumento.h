#pragma once
// The numbering-start dialog of a document area: the number its "Nuovo"
// starts from, in the area's section of Numerazione.ini; the invoice's dialog
// adds its year flag.
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <exception>
#include <utility>
#include <vector>

#include "ui/Controlli.h"
#include "ui/Form.h"

namespace documents {

class NumerazioneDocumento : public ui::Form {
  Q_OBJECT
 public:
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
  NumerazioneDocumento(QWidget* owner, QString chiave, QString sezione);
  void FormShow() override;
  // The invoice dialog reads and writes its year flag beside the start.
  virtual void LeggiAltro() {}
  virtual void ScriviAltro(std::vector<std::pair<QString, QString>>& voci) {}
  bool ChiaveServita() const;

 private:
  QString chiave_;
  QString sezione_;
};

}  // namespace documents
