#pragma once
// The proforma invoice editor over the year's ".fat" file: issuer and client
// blocks, thirty item rows on six pages of five, VAT and five totals,
// transport data in hidden labels, paid flag; one start-up instance.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>
#include <vector>

#include "core/CalcoloDocumento.h"
#include "ddt/Documento.h"
#include "ui/Controlli.h"
#include "ui/Editore.h"
#include "ui/Form.h"

namespace ui {
class RigheDocumento;
}

class TfrmFatture : public ui::Form {
  Q_OBJECT
 public:
  static constexpr int kRighe = 30;
  static constexpr int kPagine = 6;

  explicit TfrmFatture(QWidget* owner = nullptr);
  ~TfrmFatture() override;

  // Command bar.
  ui::Comando *cmdNuovo, *cmdSalva, *cmdTrova, *cmdSospese;
  ui::Comando *cmdAnteprima, *cmdStampa, *cmdPDF, *cmdImpDDT;
  ui::Comando *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo;
  ui::Comando *cmdNumerazione, *cmdEsporta;
  ui::Comando *cmdRiepMensile, *cmdRiepTrimestrale, *cmdRiepAnnuale;
  ui::Comando *cmdGuida, *cmdEsci;
  QLabel* lblPosizione;
  QLabel *lblFile, *lblAnno, *lblInizio, *lblSolare;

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
  QPushButton* cmdDatiComputer;
  // Transport data: destination, carrier, appearance, carriage, reason, packages.
  QLabel *memVeicolo, *memMarca, *memColore, *memImmatricolazione, *memAlimentazione, *memTarga;

  // Document panel.
  QLabel* imgLente;
  ui::Edit *txtNumFatt, *txtData, *txtPagamento, *txtBanca, *txtIban;
  ui::Comando* impOggi;

  // Rows (object names carry the two-digit row: txtQuant01 ... txtQuant30).
  std::array<QWidget*, kPagine> grpPage{};
  std::array<ui::Edit*, kRighe> txtQuant{}, txtCodice{}, txtDesc{}, txtPrezzo{}, txtPercSconto{};
  std::array<QLabel*, kRighe> txtImporto{};
  std::array<QCheckBox*, kRighe> chkEs{};
  std::array<QAbstractButton*, kRighe> impMag{};

  // Totals and bottom band.
  QLabel *txtTotImponibile, *txtTotImposta, *txtTotIva, *txtTotEsente, *txtTotFattura;
  ui::Edit* txtPercIva;
  QPushButton* cmdCalcola;
  QLabel* panInfo;
  ui::Edit* txtNote;
  QCheckBox* chkSaldata;

  ui::Editore& editore() { return editore_; }
  ui::RigheDocumento& righe() { return *righe_; }

  // Handlers.
  void cmdNuovoClick();
  void cmdSalvaClick() { editore_.salva(); }
  void cmdPrimoClick() { editore_.primo(); }
  void cmdIndietroClick() { editore_.indietro(); }
  void cmdAvantiClick() { editore_.avanti(); }
  void cmdUltimoClick() { editore_.ultimo(); }
  void cmdEsciClick() { close(); }
  void cmdCalcolaClick() { CalcolaDocumento(documento_); }
  void PulisciScheda();
  void btnCancDittaClick();
  void impOggiClick();
  void impClienteClick();
  void impMagClick(int riga);  // 1-based
  void cmdDatiComputerClick();
  void cmdNumerazioneClick();
  void cmdTrovaClick();
  void cmdSospeseClick();
  void cmdEsportaClick();
  void cmdImpDDTClick();
  void cmdRiepAnnualeClick();
  void cmdRiepMensileClick();
  void cmdRiepTrimestraleClick();
  void cmdGuidaClick();
  void btnLogoClick();
  // The visible row page, 1 to 6.
  int paginaVisibile() const;

 protected:
  void FormShow() override;
  void FormClose() override;

 private:
  void creaControlli();
  void collega();
  void configuraEditore();
  bool prepara();
  // Focus on w, showing its row page first.
  void fuocoSu(QWidget* w);
  void svuotaImporti(int riga);  // 1-based; 0: the totals only
  ui::Editore editore_;
  ControlliDocumento documento_;
  ui::RigheDocumento* righe_ = nullptr;
  std::vector<ui::Suggerimento> suggerimenti_;
};

extern TfrmFatture* frmFatture;

// The help of the proforma invoice work area (editor and year menu).
QString TitoloGuidaFatture();
QString TestoGuidaFatture();
