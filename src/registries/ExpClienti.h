#pragma once
// The client export to Clienti.xls, opened by the client card's cmdEsporta.
#include "ui/Esportazione.h"

class TfrmExpClienti : public ui::SchermoEsportazione {
  Q_OBJECT
 public:
  explicit TfrmExpClienti(QWidget* owner = nullptr);
};

extern TfrmExpClienti* frmExpClienti;

namespace registries {

QString TitoloGuidaExpClienti();
QString TestoGuidaExpClienti();

}  // namespace registries
