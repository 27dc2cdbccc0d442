#pragma once
// The movement searches: ten criteria over the year file of the editor that
// opened them, lines in file order; a double-click loads the movement into
// that editor when the key is the side's.
#include "movements/Movimenti.h"
#include "ui/Ricerca.h"

namespace movements {

class TrovaMovimenti : public ui::SchermoRicerca {
  Q_OBJECT
 public:
  // editore: the opener, also the owner; the start-up instance has none and
  // reads and loads nothing.
  TrovaMovimenti(const LatoMovimento& lato, EditoreMovimenti* editore);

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
  explicit TfrmTrovaCarichi(movements::EditoreMovimenti* editore = nullptr)
      : TrovaMovimenti(movements::LatoCarico(), editore) {}
};

class TfrmTrovaScarichi : public movements::TrovaMovimenti {
  Q_OBJECT
 public:
  explicit TfrmTrovaScarichi(movements::EditoreMovimenti* editore = nullptr)
      : TrovaMovimenti(movements::LatoScarico(), editore) {}
};

extern TfrmTrovaCarichi* frmTrovaCarichi;
extern TfrmTrovaScarichi* frmTrovaScarichi;
