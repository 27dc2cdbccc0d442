#pragma once
// The codice fiscale check dialog: 16 characters and their check letter.
#include "shell/ControlloCodice.h"

class TfrmCodFisc : public TfrmControlloCodice {
  Q_OBJECT
 public:
  explicit TfrmCodFisc(QWidget* owner = nullptr);
  ui::Edit* txtCodFisc;

 protected:
  bool Verifica() override;
};

extern TfrmCodFisc* frmCodFisc;
