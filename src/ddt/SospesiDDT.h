#pragma once
// The undelivered DDTs of the year open in the editor, in file order; a
// double-click loads the chosen undelivered DDT back into the editor.
#include "ui/Elenco.h"

class TfrmSospesiDDT : public ui::ElencoSubito {
  Q_OBJECT
 public:
  explicit TfrmSospesiDDT(QWidget* owner = nullptr);
};

extern TfrmSospesiDDT* frmSospesiDDT;
