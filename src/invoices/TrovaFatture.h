#pragma once
// The invoice search: ten criteria over the year file of the editor that
// opened it, lines in file order; a double-click loads the invoice back into
// that editor, whose next save overwrites it. The invoice line serves the
// unpaid list too.
#include <QByteArray>

#include "documents/TrovaDocumenti.h"
#include "ui/Ricerca.h"

class TfrmFatture;

namespace invoices {

// The one-line text of a stored invoice: 140 characters, then the total.
void RigaFattura(const core::RecordGrezzo& r, QByteArray& riga);

}  // namespace invoices

class TfrmTrovaFatture : public documents::TrovaDocumenti {
  Q_OBJECT
 public:
  // editore: the opener, also the owner; the start-up instance has none and
  // reads and loads nothing.
  explicit TfrmTrovaFatture(TfrmFatture* editore = nullptr);
};

extern TfrmTrovaFatture* frmTrovaFatture;
