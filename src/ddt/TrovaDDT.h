#pragma once
// The DDT search: ten criteria over the year file open in the editor that
// opened it, the DDTs found in sorted lines; a double-click loads one back
// into that editor under the key "ddt".
#include "documents/TrovaDocumenti.h"

class TfrmDDT;

class TfrmTrovaDDT : public documents::TrovaDocumenti {
  Q_OBJECT
 public:
  // editore: the opener, also the owner; the start-up instance has none and
  // reads and loads nothing.
  explicit TfrmTrovaDDT(TfrmDDT* editore = nullptr);
};

extern TfrmTrovaDDT* frmTrovaDDT;
