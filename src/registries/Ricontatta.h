#pragma once
// The clients flagged to be called back, opened by the client card's cmdRicontatta.
#include "ui/Elenco.h"

class TfrmRicontatta : public ui::ElencoSubito {
  Q_OBJECT
 public:
  explicit TfrmRicontatta(QWidget* owner = nullptr);
};

extern TfrmRicontatta* frmRicontatta;
