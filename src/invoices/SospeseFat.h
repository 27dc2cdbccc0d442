#pragma once
// The unpaid invoices: the invoices stored with "No" as paid flag in the year
// file of the editor that opened the list, in file order; a double-click loads
// one into that editor.
#include "ui/Elenco.h"

class TfrmFatture;

class TfrmSospeseFat : public ui::ElencoSubito {
  Q_OBJECT
 public:
  // editore: the opener; the start-up instance has none and lists nothing.
  explicit TfrmSospeseFat(TfrmFatture* editore = nullptr);
};

extern TfrmSospeseFat* frmSospeseFat;
