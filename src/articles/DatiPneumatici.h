#pragma once
// The further article data (height, width, length, expiry date) that the card
// keeps in hidden labels and that this dialog shows and hands back to it.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "articles/DialogoScheda.h"
#include "ui/Controlli.h"

class TfrmDatiPneumatici : public articles::DialogoScheda {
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

  using Valori = std::array<QString, 4>;

  void btnApplicaClick();
  void btnAnnullaClick();

 signals:
  // Applica e chiudi: the four fields trimmed, in the order above.
  void applicati(const TfrmDatiPneumatici::Valori& valori);

 protected:
  void FormShow() override;
};

extern TfrmDatiPneumatici* frmDatiPneumatici;
