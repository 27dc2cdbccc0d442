#pragma once
// The DDT on screen on paper, in the preview or in "DDT.pdf".
#include "ui/Documento.h"

namespace documents {
class FormDocumento;
}

// editore: the DDT editor that prints, also the owner; the start-up instances
// have none and print only the logo.
class TfrmStampaDDT : public ui::SchermoDocumento {
  Q_OBJECT
 public:
  explicit TfrmStampaDDT(documents::FormDocumento* editore = nullptr);
};

class TfrmAnteprimaDDT : public ui::SchermoDocumento {
  Q_OBJECT
 public:
  explicit TfrmAnteprimaDDT(documents::FormDocumento* editore = nullptr);
};

class TfrmCrea_PDF_DDT : public ui::SchermoDocumento {
  Q_OBJECT
 public:
  explicit TfrmCrea_PDF_DDT(documents::FormDocumento* editore = nullptr);
};

extern TfrmStampaDDT* frmStampaDDT;
extern TfrmAnteprimaDDT* frmAnteprimaDDT;
extern TfrmCrea_PDF_DDT* frmCrea_PDF_DDT;
