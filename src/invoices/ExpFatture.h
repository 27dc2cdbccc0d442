#pragma once
// The year's proforma invoices in a grid, written to Fatture.xls.
#include "ui/Esportazione.h"

class TfrmExpFatture : public ui::SchermoEsportazione {
  Q_OBJECT
 public:
  explicit TfrmExpFatture(QWidget* owner = nullptr);
};

extern TfrmExpFatture* frmExpFatture;

namespace invoices {

QString TitoloGuidaExpFatture();
QString TestoGuidaExpFatture();

}  // namespace invoices
