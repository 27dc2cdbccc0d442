#pragma once
// The DDTs of the year open in the editor that opened it, in a grid,
// written to DDT.xls.
#include "ui/Esportazione.h"

class TfrmDDT;

class TfrmExpDDT : public ui::SchermoEsportazione {
  Q_OBJECT
 public:
  // editore: the opener; the start-up instance has none and shows nothing.
  explicit TfrmExpDDT(TfrmDDT* editore = nullptr);
};

extern TfrmExpDDT* frmExpDDT;

namespace ddt {

QString TitoloGuidaExpDDT();
QString TestoGuidaExpDDT();

}  // namespace ddt
