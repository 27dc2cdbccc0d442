#pragma once
// The low-stock list ("Materiali in esaurimento"), opened by the article card's cmdSottoscorta.
#include "ui/Elenco.h"

class TfrmSottoscorta : public ui::ElencoSubito {
  Q_OBJECT
 public:
  explicit TfrmSottoscorta(QWidget* owner = nullptr);
};

extern TfrmSottoscorta* frmSottoscorta;
