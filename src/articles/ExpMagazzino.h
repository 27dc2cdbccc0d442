#pragma once
// The article export to Magazzino.xls, opened by the article card's cmdEsporta.
#include "ui/Esportazione.h"

class TfrmExpMagazzino : public ui::SchermoEsportazione {
  Q_OBJECT
 public:
  explicit TfrmExpMagazzino(QWidget* owner = nullptr);
};

extern TfrmExpMagazzino* frmExpMagazzino;

namespace articles {

QString TitoloGuidaExpMagazzino();
QString TestoGuidaExpMagazzino();

}  // namespace articles
