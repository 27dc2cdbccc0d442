#pragma once
// Fills the invoice on screen from a stored DDT of any year: a year panel in
// front of the DDT search; a double-click copies client, references, payment,
// rows and totals into the invoice editor, whose number, date, issuer,
// transport data, paid flag and record position stay as they were.
#include <memory>

#include "ui/Ricerca.h"

namespace documents {
class FormDocumento;
}

class TfrmImportaDDT : public ui::SchermoRicerca {
  Q_OBJECT
 public:
  // editore: the invoice editor the import fills, also the owner; the
  // start-up instance has none and fills nothing.
  explicit TfrmImportaDDT(documents::FormDocumento* editore = nullptr);

  QFrame* panAnno;
  QLabel *lblTitolo, *lblInfo01, *lblInfo02, *lblInfoAnno;
  ui::Edit* txtAnno;
  QPushButton *btnApri, *btnClose, *btnNoCerca;
  QLabel* lblFile;

  void btnApriClick();

 protected:
  void FormShow() override;

 private:
  TfrmImportaDDT(documents::FormDocumento* editore, std::shared_ptr<QLabel*> file);
};

extern TfrmImportaDDT* frmImportaDDT;

namespace invoices {

// Copies a stored DDT into the invoice editor fattura.
void CopiaDDTInFattura(const core::RecordGrezzo& r, documents::FormDocumento& fattura);

}  // namespace invoices
