#pragma once
#include "shell/ControlloCodice.h"

class TfrmPartitaIva : public TfrmControlloCodice {
  Q_OBJECT
 public:
  explicit TfrmPartitaIva(QWidget* owner = nullptr);
  ui::Edit* txtPartitaIva;

 protected:
  bool Verifica() override;
};

extern TfrmPartitaIva* frmPartitaIva;
