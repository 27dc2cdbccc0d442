#pragma once
// The IBAN check dialog: 27 characters and their check digits.
#include "shell/ControlloCodice.h"

class TfrmIban : public TfrmControlloCodice {
  Q_OBJECT
 public:
  explicit TfrmIban(QWidget* owner = nullptr);
  ui::Edit* txtIban;

 protected:
  bool Verifica() override;
};

extern TfrmIban* frmIban;
