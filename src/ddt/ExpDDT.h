#pragma once
// The year's DDTs in a grid, written to DDT.xls.
#include "ui/Esportazione.h"

class TfrmExpDDT : public ui::SchermoEsportazione {
  Q_OBJECT
 public:
  explicit TfrmExpDDT(QWidget* owner = nullptr);
};

extern TfrmExpDDT* frmExpDDT;

namespace ddt {

QString TitoloGuidaExpDDT();
QString TestoGuidaExpDDT();

}  // namespace ddt
