#pragma once
// The search over a DDT or invoice year: its ten criteria edits by name.
#include "ui/Ricerca.h"

namespace documents {

class TrovaDocumenti : public ui::SchermoRicerca {
  Q_OBJECT
 public:
  ui::Edit* txtNumFatt;
  ui::Edit* txtData;
  ui::Edit* txtCliente;
  ui::Edit* txtViaCliente;
  ui::Edit* txtCittaCliente;
  ui::Edit* txtPagamento;
  ui::Edit* txtIvaCliente;
  ui::Edit* txtCodFiscCliente;
  ui::Edit* txtRiferimenti;
  ui::Edit* txtNote;

 protected:
  TrovaDocumenti(QWidget* owner, ui::DescrizioneRicerca d);
};

}  // namespace documents
