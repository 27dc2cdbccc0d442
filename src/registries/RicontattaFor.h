#pragma once
// The suppliers flagged to be called back, opened by the supplier card's cmdRicontatta.
#include "ui/Elenco.h"

class TfrmRicontattaFor : public ui::ElencoSubito {
  Q_OBJECT
 public:
  explicit TfrmRicontattaFor(QWidget* owner = nullptr);
};

extern TfrmRicontattaFor* frmRicontattaFor;
