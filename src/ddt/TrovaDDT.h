#pragma once
// The DDT search: ten criteria over the year file open in the editor, the
// DDTs found in sorted lines; a double-click loads one back into the editor
// under the key "ddt".
#include "ui/Ricerca.h"

// The search over a DDT or invoice year: its ten criteria edits by name.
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

class TfrmTrovaDDT : public TrovaDocumenti {
  Q_OBJECT
 public:
  explicit TfrmTrovaDDT(QWidget* owner = nullptr);
};

extern TfrmTrovaDDT* frmTrovaDDT;
