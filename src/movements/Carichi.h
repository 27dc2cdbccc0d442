/*
 * Declares the card editor for stock movements, written once for both directions, and two
 * subclasses that do nothing but choose the side through LatoCarico() or LatoScarico(). Its
 * widgets are public because other screens work on them directly: the year menu sets the file
 * label and caption before showing the card, and the article picker writes into the edits.
 */
#pragma once
// The goods-in and goods-out card editors: one design over the year file that
// the year menu writes into lblFile, the side's texts and companions as data.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>

#include "movements/Movimenti.h"
#include "ui/Controlli.h"
#include "ui/SchermoEditore.h"

namespace movements {

class EditoreMovimenti : public ui::SchermoEditore {
  Q_OBJECT
 public:
  EditoreMovimenti(const LatoMovimento& lato, QWidget* owner);

  const LatoMovimento& lato() const { return lato_; }

  // The article picker sets several of these edits from outside the class, so their meaning must
  // stay the same on both sides: on goods-out txtFornitore holds the client.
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
  // The edits paint their own highlight: these rectangles stay hidden.
  QFrame* effNumDoc;
  QFrame* effDataDoc;
  QFrame* effFornitore;
  QFrame* effRecapiti;
  QFrame* effData;
  QFrame* effCodice;
  QFrame* effTipologia;
  QFrame* effMarca;
  QFrame* effDescrizione;
  QFrame* effCostoUni;
  QFrame* effQuant;
  QFrame* effCostoTot;
  QFrame* effNote;

  QLabel* lblFile;  // hidden: the year file
  QFrame* grpDocumento;
  QFrame* grpOperazione;
  QFrame* grpNote;

  ui::Comando* cmdNuovo;
  ui::Comando* cmdDuplica;
  ui::Comando* cmdSalva;
  ui::Comando* cmdTrova;
  ui::Comando* cmdFile;
  ui::Comando* cmdStampa;
  ui::Comando* cmdEsporta;
  ui::Comando* cmdListino;
  ui::Comando* cmdGuida;
  ui::Comando* cmdEsci;
  ui::Comando* btnImpEsame;
  ui::Comando* btnCalcola;
  // Null on the goods-in card, so code shared by both sides must test it before use.
  ui::Comando* impCliente = nullptr;  // goods-out only

  void cmdNuovoClick();
  void cmdTrovaClick();
  void cmdFileClick();
  void cmdStampaClick();
  void cmdEsportaClick();
  void cmdListinoClick();
  void cmdGuidaClick();
  void btnImpEsameClick();
  void btnCalcolaClick();
  void impClienteClick();
  void txtCostoUniExit();
  void txtQuantExit();
  void txtCostoTotExit();

 protected:
  void FormShow() override;

 private:
  void creaControlli();
  void configuraEditore();
  void apriCalendario(const QString& chiave);
  bool primaDegliObbligatori();

  // Held by reference and never copied: the side object must outlive the editor.
  const LatoMovimento& lato_;
};

}  // namespace movements

class TfrmCarichi : public movements::EditoreMovimenti {
  Q_OBJECT
 public:
  explicit TfrmCarichi(QWidget* owner = nullptr) : EditoreMovimenti(movements::LatoCarico(), owner) {}
};

class TfrmScarichi : public movements::EditoreMovimenti {
  Q_OBJECT
 public:
  explicit TfrmScarichi(QWidget* owner = nullptr) : EditoreMovimenti(movements::LatoScarico(), owner) {}
};

extern TfrmCarichi* frmCarichi;
extern TfrmScarichi* frmScarichi;
