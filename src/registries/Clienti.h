/*
 * Declares the client card as named widget pointers plus the overrides for search, call-back list,
 * export and printing. The constructor hands the addresses of the pointers to the base's
 * costruisci, so they can be used only after that call.
 */
#pragma once
// The client card: one record of Clienti.pro at a time.
#include "registries/SchedaAnagrafica.h"

class TfrmClienti : public registries::SchedaAnagrafica {
  Q_OBJECT
 public:
  explicit TfrmClienti(QWidget* owner = nullptr);
  ~TfrmClienti() override;

  ui::Edit* txtCognome;
  ui::Edit* txtNome;
  ui::Edit* txtDitta;
  ui::Edit* txtSesso;
  ui::Edit* txtRecapito;
  ui::Edit* txtIndirizzoRes;
  // A combo and not an Edit, so the constructor lists it, like txtProvNasc, with the P macro
  // instead of E.
  ui::ComboProvincia* txtProvRes;
  ui::Edit* txtComuneRes;
  ui::Edit* txtCapRes;
  ui::Edit* txtDataNasc;
  ui::Edit* txtComuneNasc;
  ui::ComboProvincia* txtProvNasc;
  ui::Edit* txtTelCasa;
  ui::Edit* txtTelUff;
  ui::Edit* txtTelCel;
  ui::Edit* txtPec;
  ui::Edit* txtEmail;
  ui::Edit* txtCodFisc;
  ui::Edit* txtCarta;
  ui::Edit* txtScadeCarta;
  ui::Edit* txtPartitaIva;
  ui::Edit* txtIban;
  ui::Edit* txtTipoPat;
  ui::Edit* txtNumPat;
  ui::Edit* txtEnteRil;
  ui::Edit* txtDataRil;
  ui::Edit* txtDataSca;
  ui::Edit* txtConducente;  // the products and services of interest
  ui::Edit* txtQuestioni;
  ui::Edit* txtNote;
  ui::Edit* txtCodiceDest;

  // One frame for each txt member, with the same suffix. The constructor's macros form both names
  // from one word, so adding or renaming a field means changing the pair together.
  QFrame* effCognome;
  QFrame* effNome;
  QFrame* effDitta;
  QFrame* effSesso;
  QFrame* effRecapito;
  QFrame* effIndirizzoRes;
  QFrame* effProvRes;
  QFrame* effComuneRes;
  QFrame* effCapRes;
  QFrame* effDataNasc;
  QFrame* effComuneNasc;
  QFrame* effProvNasc;
  QFrame* effTelCasa;
  QFrame* effTelUff;
  QFrame* effTelCel;
  QFrame* effPec;
  QFrame* effEmail;
  QFrame* effCodFisc;
  QFrame* effCarta;
  QFrame* effScadeCarta;
  QFrame* effPartitaIva;
  QFrame* effIban;
  QFrame* effTipoPat;
  QFrame* effNumPat;
  QFrame* effEnteRil;
  QFrame* effDataRil;
  QFrame* effDataSca;
  QFrame* effConducente;
  QFrame* effQuestioni;
  QFrame* effNote;
  QFrame* effCodiceDest;

  void cmdTrovaClick() override;
  void cmdRicontattaClick() override;
  void cmdEsportaClick() override;
  ui::RigheScheda righeStampa() const override;
};

// Starts null; the destructor resets it when the instance it points at is destroyed.
extern TfrmClienti* frmClienti;

namespace registries {

QString TitoloGuidaClienti();
QString TestoGuidaClienti();

}  // namespace registries
