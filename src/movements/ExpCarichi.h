#pragma once
// The movement exports: the editor's year file in a grid, then
// Operazioni_Carico.xls or Operazioni_Scarico.xls.
#include "movements/Movimenti.h"
#include "ui/Esportazione.h"

namespace movements {

ui::DescrizioneEsportazione DescrizioneEsportaMovimenti(const LatoMovimento& lato);

}  // namespace movements

class TfrmExpCarichi : public ui::SchermoEsportazione {
  Q_OBJECT
 public:
  explicit TfrmExpCarichi(QWidget* owner = nullptr)
      : ui::SchermoEsportazione(owner, movements::DescrizioneEsportaMovimenti(movements::LatoCarico())) {}
};

class TfrmExpScarichi : public ui::SchermoEsportazione {
  Q_OBJECT
 public:
  explicit TfrmExpScarichi(QWidget* owner = nullptr)
      : ui::SchermoEsportazione(owner, movements::DescrizioneEsportaMovimenti(movements::LatoScarico())) {}
};

extern TfrmExpCarichi* frmExpCarichi;
extern TfrmExpScarichi* frmExpScarichi;
