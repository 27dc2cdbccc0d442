#pragma once
// The proforma invoices of the year open in the editor that opened it, in a
// grid, written to Fatture.xls.
#include "ui/Esportazione.h"

class TfrmFatture;

class TfrmExpFatture : public ui::SchermoEsportazione {
  Q_OBJECT
 public:
  // editore: the opener; the start-up instance has none and shows nothing.
  explicit TfrmExpFatture(TfrmFatture* editore = nullptr);
};

extern TfrmExpFatture* frmExpFatture;

namespace invoices {

QString TitoloGuidaExpFatture();
QString TestoGuidaExpFatture();

}  // namespace invoices
