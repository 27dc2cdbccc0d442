#pragma once
// The article pickers of the goods-in and goods-out cards: the quantity is
// added to (goods-in) or subtracted from (goods-out) the article's stock.
#include "movements/Movimenti.h"
#include "ui/ImportaArticolo.h"

namespace movements {

// editore: the card the import fills; with none, or once it is gone, nothing is filled.
ui::DescrizioneImportaArticolo DescrizioneImportaMovimento(const LatoMovimento& lato, EditoreMovimenti* editore);

}  // namespace movements

// editore: the card the import fills, also the owner; the start-up instances
// have none and fill nothing.
class TfrmImportaMagazzino : public ui::SchermoImportaArticolo {
  Q_OBJECT
 public:
  explicit TfrmImportaMagazzino(movements::EditoreMovimenti* editore = nullptr);
};

class TfrmImportaMagazzinoSca : public ui::SchermoImportaArticolo {
  Q_OBJECT
 public:
  explicit TfrmImportaMagazzinoSca(movements::EditoreMovimenti* editore = nullptr);
};

extern TfrmImportaMagazzino* frmImportaMagazzino;
extern TfrmImportaMagazzinoSca* frmImportaMagazzinoSca;
