#pragma once
// The article lookup of a document row (DDT, and the invoice through
// TfrmImportaMagazzinoFat): fills the row's code, description and price,
// lowering the article's stock on request.
#include <QPointer>

#include "ui/ImportaArticolo.h"

namespace documents {
class FormDocumento;
}

class TfrmImportaMagazzinoDoc : public ui::SchermoImportaArticolo {
  Q_OBJECT
 public:
  // editore: the document editor whose rows the import fills, also the
  // owner; the start-up instance has none and fills nothing.
  explicit TfrmImportaMagazzinoDoc(documents::FormDocumento* editore = nullptr);

 protected:
  // prefisso: the row keys (prefisso + the row in two digits).
  TfrmImportaMagazzinoDoc(documents::FormDocumento* editore, const QString& prefisso);
};

extern TfrmImportaMagazzinoDoc* frmImportaMagazzinoDoc;
