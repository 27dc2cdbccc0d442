/*
 * Declares the card on which a supplier is viewed and edited, with a control pointer and a frame
 * pointer for each field. The base class builds the window, then the constructor passes a table to
 * costruisci, which creates the controls and stores them through the addresses of these pointers.
 * The overrides supply what the base's buttons and print commands need.
 */
#pragma once
// The supplier card: one record of Fornitori.pro at a time.
#include "registries/SchedaAnagrafica.h"

class TfrmFornitori : public registries::SchedaAnagrafica {
  Q_OBJECT
 public:
  explicit TfrmFornitori(QWidget* owner = nullptr);
  ~TfrmFornitori() override;

  // Neither the txt nor the eff pointers have initialisers, so none may be read before costruisci
  // has run in the constructor.
  ui::Edit* txtDitta;
  ui::Edit* txtTitolare;
  ui::Edit* txtRecapito;
  ui::Edit* txtIndirizzoRes;
  ui::ComboProvincia* txtProvRes;
  ui::Edit* txtComuneRes;
  ui::Edit* txtCapRes;
  ui::Edit* txtPagamento;
  ui::Edit* txtTelCasa;
  ui::Edit* txtTelUff;
  ui::Edit* txtTelCel;
  ui::Edit* txtFax;
  ui::Edit* txtEmail;
  ui::Edit* txtCodFisc;
  ui::Edit* txtCarta;
  ui::Edit* txtScadeCarta;
  ui::Edit* txtPartitaIva;
  ui::Edit* txtIban;
  ui::Edit* txtArticoli;
  ui::Edit* txtOfferte;
  ui::Edit* txtOrdine;
  ui::Edit* txtQuestioni;
  ui::Edit* txtNote;

  QFrame* effDitta;
  QFrame* effTitolare;
  QFrame* effRecapito;
  QFrame* effIndirizzoRes;
  QFrame* effProvRes;
  QFrame* effComuneRes;
  QFrame* effCapRes;
  QFrame* effPagamento;
  QFrame* effTelCasa;
  QFrame* effTelUff;
  QFrame* effTelCel;
  QFrame* effFax;
  QFrame* effEmail;
  QFrame* effCodFisc;
  QFrame* effCarta;
  QFrame* effScadeCarta;
  QFrame* effPartitaIva;
  QFrame* effIban;
  QFrame* effArticoli;
  QFrame* effOfferte;
  QFrame* effOrdine;
  QFrame* effQuestioni;
  QFrame* effNote;

  void cmdTrovaClick() override;
  void cmdRicontattaClick() override;
  void cmdEsportaClick() override;
  ui::RigheScheda righeStampa() const override;
};

extern TfrmFornitori* frmFornitori;

namespace registries {

QString TitoloGuidaFornitori();
QString TestoGuidaFornitori();

}  // namespace registries
