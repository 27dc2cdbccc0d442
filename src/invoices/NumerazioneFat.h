#pragma once
// The invoice numbering dialog: the start of the numbering in its own section,
// and the flag that adds "/" and the current year to the number.
#include <QCheckBox>

#include "documents/NumerazioneDocumento.h"

class TfrmNumerazioneFat : public documents::NumerazioneDocumento {
  Q_OBJECT
 public:
  explicit TfrmNumerazioneFat(QWidget* owner = nullptr);

  QCheckBox* chkTipo;

 protected:
  void LeggiAltro() override;
  void ScriviAltro(std::vector<std::pair<QString, QString>>& voci) override;
};

extern TfrmNumerazioneFat* frmNumerazioneFat;
