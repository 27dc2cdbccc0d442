#pragma once
// The article pickers of the goods-in and goods-out cards: the quantity is
// added to (goods-in) or subtracted from (goods-out) the article's stock.
#include "movements/Movimenti.h"
#include "ui/ImportaArticolo.h"

namespace movements {

ui::DescrizioneImportaArticolo DescrizioneImportaMovimento(const LatoMovimento& lato);

}  // namespace movements

class TfrmImportaMagazzino : public ui::SchermoImportaArticolo {
  Q_OBJECT
 public:
  explicit TfrmImportaMagazzino(QWidget* owner = nullptr)
      : ui::SchermoImportaArticolo(owner, movements::DescrizioneImportaMovimento(movements::LatoCarico())) {}
};

class TfrmImportaMagazzinoSca : public ui::SchermoImportaArticolo {
  Q_OBJECT
 public:
  explicit TfrmImportaMagazzinoSca(QWidget* owner = nullptr)
      : ui::SchermoImportaArticolo(owner, movements::DescrizioneImportaMovimento(movements::LatoScarico())) {}
};

extern TfrmImportaMagazzino* frmImportaMagazzino;
extern TfrmImportaMagazzinoSca* frmImportaMagazzinoSca;
