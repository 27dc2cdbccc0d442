#pragma once
// The unpaid invoices: the year's invoices stored with "No" as paid flag, in
// file order; a double-click loads the invoice into the editor.
#include "ui/Elenco.h"

class TfrmSospeseFat : public ui::ElencoSubito {
  Q_OBJECT
 public:
  explicit TfrmSospeseFat(QWidget* owner = nullptr);
};

extern TfrmSospeseFat* frmSospeseFat;
