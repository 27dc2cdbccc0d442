#pragma once
// The unpaid lists: the year's movements flagged "Sì", in file order; a
// double-click loads the movement into the editor.
#include "movements/Movimenti.h"
#include "ui/Elenco.h"

namespace movements {

ui::DescrizioneElenco DescrizioneSospese(const LatoMovimento& lato);

}  // namespace movements

class TfrmSospese : public ui::ElencoSubito {
  Q_OBJECT
 public:
  explicit TfrmSospese(QWidget* owner = nullptr)
      : ui::ElencoSubito(owner, movements::DescrizioneSospese(movements::LatoCarico())) {}
};

class TfrmSospeseSca : public ui::ElencoSubito {
  Q_OBJECT
 public:
  explicit TfrmSospeseSca(QWidget* owner = nullptr)
      : ui::ElencoSubito(owner, movements::DescrizioneSospese(movements::LatoScarico())) {}
};

extern TfrmSospese* frmSospese;
extern TfrmSospeseSca* frmSospeseSca;
