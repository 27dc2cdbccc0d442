#pragma once
// The proforma invoice editor over the year's ".fat" file: issuer and client
// blocks, thirty item rows on six pages of five, VAT and five totals,
// transport data in hidden labels, paid flag; one start-up instance.
#include <QLabel>
#include <QPushButton>

#include "core/CalcoloDocumento.h"
#include "documents/Documento.h"

class TfrmFatture : public documents::FormDocumento {
  Q_OBJECT
 public:
  explicit TfrmFatture(QWidget* owner = nullptr);
  ~TfrmFatture() override;

  // Command bar: the invoice's own commands.
  ui::Comando* cmdImpDDT;
  ui::Comando *cmdRiepMensile, *cmdRiepTrimestrale, *cmdRiepAnnuale;
  QLabel* lblSolare;

  QPushButton* cmdDatiComputer;
  // Transport data: destination, carrier, appearance, carriage, reason, packages.
  QLabel *memVeicolo, *memMarca, *memColore, *memImmatricolazione, *memAlimentazione, *memTarga;

  // Handlers.
  void cmdNuovoClick() override;
  void impMagClick(int riga) override;
  void cmdDatiComputerClick();
  void cmdNumerazioneClick() override;
  void cmdTrovaClick() override;
  void cmdSospeseClick() override;
  void cmdEsportaClick() override;
  void cmdStampaClick() override;
  void cmdAnteprimaClick() override;
  void cmdPDFClick() override;
  void cmdImpDDTClick();
  void cmdRiepAnnualeClick();
  void cmdRiepMensileClick();
  void cmdRiepTrimestraleClick();
  void cmdGuidaClick() override;

 private:
  void creaControlli() override;
  void collega() override;
  void configuraEditore() override;
};

extern TfrmFatture* frmFatture;

namespace invoices {

// The help of the proforma invoice work area (editor and year menu).
QString TitoloGuidaFatture();
QString TestoGuidaFatture();

}  // namespace invoices
