#pragma once
// The DDT search: ten criteria over the year file open in the editor, the
// DDTs found in sorted lines; a double-click loads one back into the editor
// under the key "ddt".
#include "documents/TrovaDocumenti.h"

class TfrmTrovaDDT : public documents::TrovaDocumenti {
  Q_OBJECT
 public:
  explicit TfrmTrovaDDT(QWidget* owner = nullptr);
};

extern TfrmTrovaDDT* frmTrovaDDT;
