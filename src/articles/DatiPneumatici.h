#pragma once
// The further article data (height, width, length, expiry date) that the card
// keeps in hidden labels.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "articles/DialogoScheda.h"
#include "ui/Controlli.h"

class TfrmDatiPneumatici : public DialogoScheda {
  Q_OBJECT
 public:
  explicit TfrmDatiPneumatici(QWidget* owner = nullptr);

  QLabel* lblIntestazione;
  ui::Edit* txtConsumo;
  ui::Edit* txtAderenza;
  ui::Edit* txtRumore;
  ui::Edit* txtOnde;
  QFrame* effConsumo;
  QFrame* effAderenza;
  QFrame* effRumore;
  QFrame* effOnde;
  QPushButton* btnApplica;
  QPushButton* btnAnnulla;
  QLabel* imgLogo;

  void btnApplicaClick();
  void btnAnnullaClick();

 protected:
  void FormShow() override;
};

extern TfrmDatiPneumatici* frmDatiPneumatici;
