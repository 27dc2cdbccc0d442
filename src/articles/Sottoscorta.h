#pragma once
// The low-stock list ("Materiali in esaurimento"), opened by the article
// card's cmdSottoscorta; a double-click loads the article into that card.
#include "ui/Elenco.h"

class TfrmMagazzino;

class TfrmSottoscorta : public ui::ElencoSubito {
  Q_OBJECT
 public:
  // scheda: the opener; the start-up instance has none and loads nothing.
  explicit TfrmSottoscorta(TfrmMagazzino* scheda = nullptr);
};

extern TfrmSottoscorta* frmSottoscorta;
