#pragma once
// The numbering-start dialog of the DDTs.
#include "documents/NumerazioneDocumento.h"

class TfrmNumerazione : public documents::NumerazioneDocumento {
  Q_OBJECT
 public:
  explicit TfrmNumerazione(QWidget* owner = nullptr);
};

extern TfrmNumerazione* frmNumerazione;
