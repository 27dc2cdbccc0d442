#pragma once
// The movement searches: ten criteria over the editor's year file, lines in
// file order; a double-click loads the movement when the key is the side's.
#include "movements/Movimenti.h"
#include "ui/Ricerca.h"

namespace movements {

class TrovaMovimenti : public ui::SchermoRicerca {
  Q_OBJECT
 public:
  TrovaMovimenti(const LatoMovimento& lato, QWidget* owner);

  ui::Edit* txtNumDoc;
  ui::Edit* txtDataDoc;
  ui::Edit* txtData;
  ui::Edit* txtCodice;
  ui::Edit* txtTipologia;
  ui::Edit* txtMarca;
  ui::Edit* txtDescrizione;
  ui::Edit* txtCostoUni;
  ui::Edit* txtFornitore;
  ui::Edit* txtNote;
};

}  // namespace movements

class TfrmTrovaCarichi : public movements::TrovaMovimenti {
  Q_OBJECT
 public:
  explicit TfrmTrovaCarichi(QWidget* owner = nullptr) : TrovaMovimenti(movements::LatoCarico(), owner) {}
};

class TfrmTrovaScarichi : public movements::TrovaMovimenti {
  Q_OBJECT
 public:
  explicit TfrmTrovaScarichi(QWidget* owner = nullptr) : TrovaMovimenti(movements::LatoScarico(), owner) {}
};

extern TfrmTrovaCarichi* frmTrovaCarichi;
extern TfrmTrovaScarichi* frmTrovaScarichi;
