#pragma once
// The proforma invoice on screen on paper, in the preview or in "Fattura.pdf".
#include "ui/Documento.h"

namespace documents {
class FormDocumento;
}

// editore: the invoice editor that prints, also the owner; the start-up
// instances have none and print only the logo.
class TfrmStampaFat : public ui::SchermoDocumento {
  Q_OBJECT
 public:
  explicit TfrmStampaFat(documents::FormDocumento* editore = nullptr);
};

class TfrmAnteprimaFat : public ui::SchermoDocumento {
  Q_OBJECT
 public:
  explicit TfrmAnteprimaFat(documents::FormDocumento* editore = nullptr);
};

class TfrmCrea_PDF_Fat : public ui::SchermoDocumento {
  Q_OBJECT
 public:
  explicit TfrmCrea_PDF_Fat(documents::FormDocumento* editore = nullptr);
};

extern TfrmStampaFat* frmStampaFat;
extern TfrmAnteprimaFat* frmAnteprimaFat;
extern TfrmCrea_PDF_Fat* frmCrea_PDF_Fat;
