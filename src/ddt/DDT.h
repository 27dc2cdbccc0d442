#pragma once
// The transport document editor over the year's ".ddt" file: issuer and
// client blocks, thirty item rows on six pages of five, VAT and five totals,
// transport data in hidden labels, delivered flag; one start-up instance.
#include <QLabel>
#include <QPushButton>
#include <array>

#include "core/CalcoloDocumento.h"
#include "documents/Documento.h"

class TfrmDDT : public documents::FormDocumento {
  Q_OBJECT
 public:
  explicit TfrmDDT(QWidget* owner = nullptr);
  ~TfrmDDT() override;

  QPushButton* cmdDatiTrasporto;
  QLabel *memVettore, *memCausale, *memAspetto, *memOraPartenza, *memDestinazione, *memOraConsegna, *memPorto;
  // The transport labels in the order of the transport dialog's fields.
  std::array<QLabel*, 7> etichetteTrasporto() const {
    return {memVettore, memDestinazione, memCausale, memAspetto, memOraPartenza, memOraConsegna, memPorto};
  }

  QPushButton* btnFocus;

  // Handlers.
  void cmdNuovoClick() override;
  void btnFocusClick();
  void impMagClick(int riga) override;
  void cmdDatiTrasportoClick();
  void cmdNumerazioneClick() override;
  void cmdGuidaClick() override;
  void cmdTrovaClick() override;  // search, lists, export and prints: ServiziDDT.cpp
  void cmdSospeseClick() override;
  void cmdEsportaClick() override;
  void cmdStampaClick() override;
  void cmdAnteprimaClick() override;
  void cmdPDFClick() override;

 private:
  void creaControlli() override;
  void collega() override;
  void configuraEditore() override;
  bool primaDegliObbligatori();
  void dataKeyDown(QKeyEvent* e, bool* gestito);
};

extern TfrmDDT* frmDDT;

namespace ddt {

// The help of the DDT work area (editor and year menu).
QString TitoloGuidaDDT();
QString TestoGuidaDDT();

}  // namespace ddt
