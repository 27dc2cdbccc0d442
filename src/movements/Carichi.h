#pragma once
// The goods-in and goods-out card editors: one design over the year file that
// the year menu writes into lblFile, the side's texts and companions as data.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>

#include "movements/Movimenti.h"
#include "ui/Controlli.h"
#include "ui/Editore.h"
#include "ui/Form.h"

class EditoreMovimenti : public ui::Form {
  Q_OBJECT
 public:
  EditoreMovimenti(const LatoMovimento& lato, QWidget* owner);

  const LatoMovimento& lato() const { return lato_; }
  ui::Editore& editore() { return editore_; }

  ui::Edit* txtNumDoc;
  ui::Edit* txtDataDoc;
  ui::Edit* txtFornitore;
  ui::Edit* txtRecapiti;
  ui::Edit* txtData;
  ui::Edit* txtCodice;
  ui::Edit* txtTipologia;
  ui::Edit* txtMarca;
  ui::Edit* txtDescrizione;
  ui::Edit* txtCostoUni;
  ui::Edit* txtQuant;
  ui::Edit* txtCostoTot;
  ui::Edit* txtNote;
  QCheckBox* chkDaSaldare;

  QLabel* lblCampo01;
  QLabel* lblCampo02;
  QLabel* lblCampo03;
  QLabel* lblCampo04;
  QLabel* lblCampo05;
  QLabel* lblFile;  // hidden: the year file
  QLabel* lblFile01;
  QLabel* lblFile02;
  QLabel* lblFile03;
  QLabel* lblDesc01;
  QLabel* lblDesc02;
  QLabel* lblDesc03;
  QLabel* lblPosizione;
  QLabel* panInfo;

  ui::Comando* cmdNuovo;
  ui::Comando* cmdDuplica;
  ui::Comando* cmdSalva;
  ui::Comando* cmdTrova;
  ui::Comando* cmdFile;
  ui::Comando* cmdStampa;
  ui::Comando* cmdPrimo;
  ui::Comando* cmdIndietro;
  ui::Comando* cmdAvanti;
  ui::Comando* cmdUltimo;
  ui::Comando* cmdEsporta;
  ui::Comando* cmdListino;
  ui::Comando* cmdGuida;
  ui::Comando* cmdEsci;
  ui::Comando* btnImpEsame;
  ui::Comando* btnCalcola;
  ui::Comando* impCliente = nullptr;  // goods-out only

  QWidget* panContainer;

  void cmdNuovoClick();
  void cmdSalvaClick();
  void cmdDuplicaClick();
  void cmdTrovaClick();
  void cmdFileClick();
  void cmdStampaClick();
  void cmdPrimoClick();
  void cmdIndietroClick();
  void cmdAvantiClick();
  void cmdUltimoClick();
  void cmdEsportaClick();
  void cmdListinoClick();
  void cmdGuidaClick();
  void cmdEsciClick();
  void btnImpEsameClick();
  void btnCalcolaClick();
  void impClienteClick();
  void txtCostoUniExit();
  void txtQuantExit();
  void txtCostoTotExit();

 protected:
  void FormShow() override;
  void FormClose() override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void creaControlli();
  void configuraEditore();
  void apriCalendario(const QString& chiave);
  bool primaDegliObbligatori();

  const LatoMovimento& lato_;
  ui::Editore editore_;
};

class TfrmCarichi : public EditoreMovimenti {
  Q_OBJECT
 public:
  explicit TfrmCarichi(QWidget* owner = nullptr) : EditoreMovimenti(LatoCarico(), owner) {}
};

class TfrmScarichi : public EditoreMovimenti {
  Q_OBJECT
 public:
  explicit TfrmScarichi(QWidget* owner = nullptr) : EditoreMovimenti(LatoScarico(), owner) {}
};

extern TfrmCarichi* frmCarichi;
extern TfrmScarichi* frmScarichi;
