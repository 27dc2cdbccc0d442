#pragma once
// The suppliers flagged to be called back, opened by the supplier card's
// cmdRicontatta; a double-click loads the supplier into that card.
#include "ui/Elenco.h"

class TfrmFornitori;

class TfrmRicontattaFor : public ui::ElencoSubito {
  Q_OBJECT
 public:
  // scheda: the opener; the start-up instance has none and loads nothing.
  explicit TfrmRicontattaFor(TfrmFornitori* scheda = nullptr);
};

extern TfrmRicontattaFor* frmRicontattaFor;
