#pragma once
// The DDT on screen on paper, in the preview or in "DDT.pdf".
#include "ui/Documento.h"

class TfrmStampaDDT : public ui::SchermoDocumento {
  Q_OBJECT
 public:
  explicit TfrmStampaDDT(QWidget* owner = nullptr);
};

class TfrmAnteprimaDDT : public ui::SchermoDocumento {
  Q_OBJECT
 public:
  explicit TfrmAnteprimaDDT(QWidget* owner = nullptr);
};

class TfrmCrea_PDF_DDT : public ui::SchermoDocumento {
  Q_OBJECT
 public:
  explicit TfrmCrea_PDF_DDT(QWidget* owner = nullptr);
};

extern TfrmStampaDDT* frmStampaDDT;
extern TfrmAnteprimaDDT* frmAnteprimaDDT;
extern TfrmCrea_PDF_DDT* frmCrea_PDF_DDT;
