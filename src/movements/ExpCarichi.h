#pragma once
// The movement exports: the year file of the editor that opened them in a
// grid, then Operazioni_Carico.xls or Operazioni_Scarico.xls.
#include "movements/Movimenti.h"
#include "ui/Esportazione.h"

namespace movements {

// editore: the opener; with none the grid stays empty.
ui::DescrizioneEsportazione DescrizioneEsportaMovimenti(const LatoMovimento& lato, EditoreMovimenti* editore);

}  // namespace movements

class TfrmExpCarichi : public ui::SchermoEsportazione {
  Q_OBJECT
 public:
  explicit TfrmExpCarichi(movements::EditoreMovimenti* editore = nullptr);
};

class TfrmExpScarichi : public ui::SchermoEsportazione {
  Q_OBJECT
 public:
  explicit TfrmExpScarichi(movements::EditoreMovimenti* editore = nullptr);
};

extern TfrmExpCarichi* frmExpCarichi;
extern TfrmExpScarichi* frmExpScarichi;
