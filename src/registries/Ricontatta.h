#pragma once
// The clients flagged to be called back, opened by the client card's
// cmdRicontatta; a double-click loads the client into that card.
#include "ui/Elenco.h"

class TfrmClienti;

class TfrmRicontatta : public ui::ElencoSubito {
  Q_OBJECT
 public:
  // scheda: the opener; the start-up instance has none and loads nothing.
  explicit TfrmRicontatta(TfrmClienti* scheda = nullptr);
};

extern TfrmRicontatta* frmRicontatta;
