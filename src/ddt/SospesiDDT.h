#pragma once
// The undelivered DDTs of the year open in the editor that opened the list,
// in file order; a double-click loads the chosen one back into that editor.
#include "ui/Elenco.h"

class TfrmDDT;

class TfrmSospesiDDT : public ui::ElencoSubito {
  Q_OBJECT
 public:
  // editore: the opener; the start-up instance has none and lists nothing.
  explicit TfrmSospesiDDT(TfrmDDT* editore = nullptr);
};

extern TfrmSospesiDDT* frmSospesiDDT;
