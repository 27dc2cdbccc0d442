#pragma once
// The partita IVA check dialog: 11 digits, their check digit and, when it is
// valid, the VAT office that issued it.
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
