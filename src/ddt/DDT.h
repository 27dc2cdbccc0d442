#pragma once
// The transport document editor over the year's ".ddt" file: issuer and
// client blocks, thirty item rows on six pages of five, VAT and five totals,
// transport data in hidden labels, delivered flag; one start-up instance.
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <memory>
#include <vector>

#include "core/CalcoloDocumento.h"
#include "ui/Controlli.h"
#include "ui/Editore.h"
#include "ui/Form.h"

namespace ui {
class RigheDocumento;
}

class TfrmDDT : public ui::Form {
  Q_OBJECT
 public:
  static constexpr int kRighe = 30;
  static constexpr int kPagine = 6;

  explicit TfrmDDT(QWidget* owner = nullptr);
  ~TfrmDDT() override;

  // Command bar.
  ui::Comando *cmdNuovo, *cmdSalva, *cmdTrova, *cmdSospese;
  ui::Comando *cmdAnteprima, *cmdStampa, *cmdPDF;
  ui::Comando *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo;
  ui::Comando *cmdNumerazione, *cmdEsporta, *cmdGuida, *cmdEsci;
  QLabel* lblPosizione;
  QLabel* lblFile;
  QLabel* lblAnno;
  QLabel* lblInizio;

  QFrame *panContainer, *panDitta, *panCliente, *panNumFattura;

  // Issuer.
  ui::Edit *txtDitta, *txtViaDitta, *txtCapDitta, *txtCittaDitta;
  ui::ComboProvincia* txtProvDitta;
  ui::Edit *txtIvaDitta, *txtCodFiscDitta, *txtLibero01, *txtLibero02;
  ui::Comando *btnLogo, *btnCancDitta, *btnIvaDitta, *btnCodFiscDitta;

  // Client.
  ui::Edit *txtCliente, *txtViaCliente, *txtCapCliente, *txtCittaCliente;
  ui::ComboProvincia* txtProvCliente;
  ui::Edit *txtIvaCliente, *txtCodFiscCliente, *txtRiferimenti;
  ui::Comando *impCliente, *btnIvaCliente, *btnCodFiscCliente;
  QPushButton* cmdDatiTrasporto;
  QLabel *memVettore, *memCausale, *memAspetto, *memOraPartenza, *memDestinazione, *memOraConsegna, *memPorto;
  // The transport labels in the order of the transport dialog's fields.
  std::array<QLabel*, 7> etichetteTrasporto() const {
    return {memVettore, memDestinazione, memCausale, memAspetto, memOraPartenza, memOraConsegna, memPorto};
  }

  // Number panel.
  QLabel* imgLente;
  ui::Edit *txtNumFatt, *txtData, *txtPagamento, *txtBanca, *txtIban;
  ui::Comando* impOggi;

  // Rows (object names carry the two-digit row: txtQuant01 ... txtQuant30).
  std::array<QWidget*, kPagine> grpPage{};
  std::array<QToolButton*, kPagine> imgIndietro{}, imgAvanti{};
  std::array<QLabel*, kRighe> lblNum{};
  std::array<ui::Edit*, kRighe> txtQuant{}, txtCodice{}, txtDesc{}, txtPrezzo{}, txtPercSconto{};
  std::array<QLabel*, kRighe> txtImporto{};
  std::array<QCheckBox*, kRighe> chkEs{};
  std::array<QToolButton*, kRighe> impMag{};

  // Totals and bottom band.
  QLabel *txtTotImponibile, *txtTotImposta, *txtTotIva, *txtTotEsente, *txtTotFattura;
  ui::Edit* txtPercIva;
  QPushButton* cmdCalcola;
  QLabel* panInfo;
  ui::Edit* txtNote;
  QCheckBox* chkSaldata;
  QPushButton* btnFocus;

  ui::Editore& editore() { return editore_; }

  // Handlers.
  void cmdNuovoClick();
  void cmdSalvaClick();
  void cmdPrimoClick() { editore_.primo(); }
  void cmdIndietroClick() { editore_.indietro(); }
  void cmdAvantiClick() { editore_.avanti(); }
  void cmdUltimoClick() { editore_.ultimo(); }
  void cmdEsciClick() { close(); }
  void cmdCalcolaClick();
  void btnFocusClick();
  void PulisciScheda();
  void btnCancDittaClick();
  void impOggiClick();
  void impClienteClick();
  void impMagClick(int riga);  // 0-based
  void cmdDatiTrasportoClick();
  void cmdNumerazioneClick();
  void cmdGuidaClick();
  void btnLogoClick();
  void cmdTrovaClick();
  void cmdSospeseClick();
  void cmdEsportaClick();
  void cmdStampaClick();
  void cmdAnteprimaClick();
  void cmdPDFClick();
  void controllaPartitaIva(ui::Edit* campo);
  void controllaCodiceFiscale(ui::Edit* campo);
  // Shows page p (0-based) and hides the others.
  void mostraPagina(int p);
  int paginaVisibile() const;

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void creaControlli();
  void collega();
  void collegaServizi();  // search, lists, export and prints
  void configuraEditore();
  // The calculation on the screen's texts; the failure point comes back.
  core::Calcolo calcola();
  bool primaDegliObbligatori();
  bool prepara();
  void fuocoSu(QWidget* w);
  void svuotaImporti(int riga);  // -1: the totals only
  void dataKeyDown(QKeyEvent* e, bool* gestito);
  ui::Editore editore_;
  ui::RigheDocumento* righe_ = nullptr;  // a child of the screen
  std::vector<ui::Suggerimento> suggerimenti_;
};

extern TfrmDDT* frmDDT;

// The help of the DDT work area (editor and year menu).
QString TitoloGuidaDDT();
QString TestoGuidaDDT();
