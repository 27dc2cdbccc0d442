#pragma once
// The unpaid lists: the movements flagged "Sì" of the year open in the editor
// that opened them, in file order; a double-click loads one into that editor.
#include "movements/Movimenti.h"
#include "ui/Elenco.h"

namespace movements {

// editore: the opener; with none the list reads and loads nothing.
ui::DescrizioneElenco DescrizioneSospese(EditoreMovimenti* editore);

}  // namespace movements

class TfrmSospese : public ui::ElencoSubito {
  Q_OBJECT
 public:
  explicit TfrmSospese(movements::EditoreMovimenti* editore = nullptr);
};

class TfrmSospeseSca : public ui::ElencoSubito {
  Q_OBJECT
 public:
  explicit TfrmSospeseSca(movements::EditoreMovimenti* editore = nullptr);
};

extern TfrmSospese* frmSospese;
extern TfrmSospeseSca* frmSospeseSca;
