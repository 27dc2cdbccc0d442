#pragma once
// The article lookup of a document row (DDT, and the invoice through
// TfrmImportaMagazzinoFat): fills the row's code, description and price,
// lowering the article's stock on request.
#include "ui/ImportaArticolo.h"

class TfrmImportaMagazzinoDoc : public ui::SchermoImportaArticolo {
  Q_OBJECT
 public:
  explicit TfrmImportaMagazzinoDoc(QWidget* owner = nullptr);

 protected:
  // prefisso: the row keys (prefisso + the row in two digits); destinazione:
  // the class of the editor whose row the import fills.
  TfrmImportaMagazzinoDoc(QWidget* owner, const QString& prefisso, const QString& destinazione);
};

extern TfrmImportaMagazzinoDoc* frmImportaMagazzinoDoc;
