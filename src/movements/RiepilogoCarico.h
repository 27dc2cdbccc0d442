#pragma once
// The movement summaries: the operations of an interval of the year, for
// every article or one code, in file order, with count and total; printable.
#include "movements/Movimenti.h"
#include "ui/Ricerca.h"

class RiepilogoMovimenti : public ui::SchermoElenco {
  Q_OBJECT
 public:
  RiepilogoMovimenti(const LatoMovimento& lato, QWidget* owner);

  QLabel* lblTipologia;
  QLabel* titTipologia;
  QLabel* infIntervallo;
  QLabel* lblIntervallo;
  QLabel* titTotMov;
  QLabel* txtTotMov;
  QLabel* infTotKmPercorsi;
  QLabel* lblTotCosti;
  QPushButton* btnEsci;
  ui::Comando* imgGuida;

  // The print asks first.
  void btnStampaClick() override;
  void btnEsciClick();
  void imgGuidaClick();
  QString titoloStampa() const override;
  QStringList righeStampa() const override;

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  const LatoMovimento& lato_;
};

class TfrmRiepilogoCarico : public RiepilogoMovimenti {
  Q_OBJECT
 public:
  explicit TfrmRiepilogoCarico(QWidget* owner = nullptr) : RiepilogoMovimenti(LatoCarico(), owner) {}
};

class TfrmRiepilogoScarico : public RiepilogoMovimenti {
  Q_OBJECT
 public:
  explicit TfrmRiepilogoScarico(QWidget* owner = nullptr) : RiepilogoMovimenti(LatoScarico(), owner) {}
};

extern TfrmRiepilogoCarico* frmRiepilogoCarico;
extern TfrmRiepilogoScarico* frmRiepilogoScarico;
