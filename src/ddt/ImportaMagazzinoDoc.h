#pragma once
// The article lookup of a DDT row: fills the row's code, description and
// price, lowering the article's stock on request.
#include "ui/ImportaArticolo.h"

class TfrmImportaMagazzinoDoc : public ui::SchermoImportaArticolo {
  Q_OBJECT
 public:
  explicit TfrmImportaMagazzinoDoc(QWidget* owner = nullptr);
};

extern TfrmImportaMagazzinoDoc* frmImportaMagazzinoDoc;
