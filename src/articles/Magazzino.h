#pragma once
// The article card: one record of Magazzino.pro at a time.
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "ui/Controlli.h"
#include "ui/SchermoEditore.h"

// The frame (browse bar, lblPosizione, panInfo, attachment labels, panContainer)
// comes from ui::SchermoEditore.
class TfrmMagazzino : public ui::SchermoEditore {
  Q_OBJECT
 public:
  explicit TfrmMagazzino(QWidget* owner = nullptr);
  ~TfrmMagazzino() override;

  // Edit fields, in Enter order.
  ui::Edit* txtCodice;
  ui::Edit* txtTipologia;
  ui::Edit* txtMarca;
  ui::Edit* txtModello;
  ui::Edit* txtDescrizione;
  ui::Edit* txtAccessori;
  ui::Edit* txtFornitore;
  ui::Edit* txtRecapiti;
  ui::Edit* txtData;
  ui::Edit* txtDocumento;
  ui::Edit* txtOrdine;
  ui::Edit* txtGiacenza;
  ui::Edit* txtSottoscorta;
  ui::Edit* txtCosto;
  ui::Edit* txtValore;
  ui::Edit* txtPrezzo;
  ui::Edit* txtPercIva;
  ui::Edit* txtPrezzo_con_Iva;
  ui::Edit* txtCollocazione;
  ui::Edit* txtNote;

  // Yellow focus rectangles.
  QFrame* effCodice;
  QFrame* effTipologia;
  QFrame* effMarca;
  QFrame* effModello;
  QFrame* effDescrizione;
  QFrame* effAccessori;
  QFrame* effFornitore;
  QFrame* effRecapiti;
  QFrame* effData;
  QFrame* effDocumento;
  QFrame* effOrdine;
  QFrame* effGiacenza;
  QFrame* effSottoscorta;
  QFrame* effCosto;
  QFrame* effValore;
  QFrame* effPrezzo;
  QFrame* effPercIva;
  QFrame* effPrezzo_con_Iva;
  QFrame* effCollocazione;
  QFrame* effNote;

  // Hidden labels: measures, the (always empty) folder pair.
  QLabel* memConsumo;
  QLabel* memAderenza;
  QLabel* memRumore;
  QLabel* memOnde;
  QLabel* lblCartella;
  QLabel* lblCartellaDesc;

  // Commands.
  ui::Comando* cmdNuovo;
  ui::Comando* cmdSalva;
  ui::Comando* cmdDuplica;
  ui::Comando* cmdFile;
  ui::Comando* cmdTrova;
  ui::Comando* cmdEsporta;
  ui::Comando* cmdSottoscorta;
  ui::Comando* cmdStampa;
  ui::Comando* cmdPDF;
  ui::Comando* cmdWeb;
  ui::Comando* cmdGuida;
  ui::Comando* cmdEsci;

  // Buttons of the card.
  QPushButton* btnAggiungi;
  QPushButton* btnSottrai;
  QPushButton* btnValore;
  QPushButton* btnCalcola;
  QPushButton* btnScorpora;
  QPushButton* btnPneumatici;
  ui::Comando* impFornitore;

  // Background: moving the mouse over these empties the hint bar.
  QFrame* shpContainer;
  QFrame* shpSezione01;
  QFrame* shpSezione02;
  QFrame* shpSezione03;
  QFrame* shpSezione04;
  QLabel* imgDecoro;

  // Command handlers.
  void cmdFileClick();
  void cmdTrovaClick();
  void cmdEsportaClick();
  void cmdSottoscortaClick();
  void cmdStampaClick();
  void cmdPDFClick();
  void cmdGuidaClick();
  void cmdWebClick();
  void btnCalcolaClick();
  void btnScorporaClick();
  void btnValoreClick();
  void btnAggiungiClick();
  void btnSottraiClick();
  void btnPneumaticiClick();
  void impFornitoreClick();

  // Exit handlers of the number fields.
  void txtGiacenzaExit();
  void txtSottoscortaExit();
  void txtPercIvaExit();
  void txtCostoExit();
  void txtValoreExit();
  void txtPrezzoExit();
  void txtPrezzo_con_IvaExit();

 protected:
  void FormShow() override;

 private:
  void creaControlli();
  void configuraEditore();
  void apriGiacenza(const QString& didascalia);
  bool preparaSalvataggio(ui::ValoriCalcolati& v);
  void prezziNonValidi(const QString& messaggio);
};

extern TfrmMagazzino* frmMagazzino;

namespace articles {

// The card's help, also collected by the manual.
QString TitoloGuidaMagazzino();
QString TestoGuidaMagazzino();

}  // namespace articles
