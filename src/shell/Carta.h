#pragma once
// The credit-card check dialog: the number's checksum and, when it is valid,
// the card's kind.
#include "shell/ControlloCodice.h"

class TfrmCarta : public TfrmControlloCodice {
  Q_OBJECT
 public:
  explicit TfrmCarta(QWidget* owner = nullptr);
  ui::Edit* txtNumero;

 protected:
  bool Verifica() override;
};

extern TfrmCarta* frmCarta;
