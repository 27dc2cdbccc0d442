#pragma once
// The article lookup of an invoice row: the DDT row's picker with the keys
// "fat_art_01" .. "fat_art_30", filling the invoice editor's rows.
#include "documents/ImportaMagazzinoDoc.h"

class TfrmImportaMagazzinoFat : public TfrmImportaMagazzinoDoc {
  Q_OBJECT
 public:
  explicit TfrmImportaMagazzinoFat(documents::FormDocumento* editore = nullptr)
      : TfrmImportaMagazzinoDoc(editore, QStringLiteral("fat_art_")) {}
};

extern TfrmImportaMagazzinoFat* frmImportaMagazzinoFat;
