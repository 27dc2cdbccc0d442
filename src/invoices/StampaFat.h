#pragma once
// The proforma invoice on screen on paper, in the preview or in "Fattura.pdf".
#include "ui/Documento.h"

class TfrmStampaFat : public ui::SchermoDocumento {
  Q_OBJECT
 public:
  explicit TfrmStampaFat(QWidget* owner = nullptr);
};

class TfrmAnteprimaFat : public ui::SchermoDocumento {
  Q_OBJECT
 public:
  explicit TfrmAnteprimaFat(QWidget* owner = nullptr);
};

class TfrmCrea_PDF_Fat : public ui::SchermoDocumento {
  Q_OBJECT
 public:
  explicit TfrmCrea_PDF_Fat(QWidget* owner = nullptr);
};

extern TfrmStampaFat* frmStampaFat;
extern TfrmAnteprimaFat* frmAnteprimaFat;
extern TfrmCrea_PDF_Fat* frmCrea_PDF_Fat;
