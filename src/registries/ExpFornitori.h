#pragma once
// The supplier export to Fornitori.xls, opened by the supplier card's cmdEsporta.
#include "ui/Esportazione.h"

class TfrmExpFornitori : public ui::SchermoEsportazione {
  Q_OBJECT
 public:
  explicit TfrmExpFornitori(QWidget* owner = nullptr);
};

extern TfrmExpFornitori* frmExpFornitori;

namespace registries {

QString TitoloGuidaExpFornitori();
QString TestoGuidaExpFornitori();

}  // namespace registries
