#pragma once
// The invoice search: ten criteria over the editor's year file, lines in file
// order; a double-click loads the invoice back into the editor, whose next
// save overwrites it. The invoice line and the loader serve the unpaid list too.
#include <QByteArray>

#include "documents/TrovaDocumenti.h"
#include "ui/Ricerca.h"

namespace invoices {

// The one-line text of a stored invoice: 140 characters, then the total.
void RigaFattura(const core::RecordGrezzo& r, QByteArray& riga);
// Copies a stored invoice into the editor's start-up instance and sets its
// lblPosizione to numero; runs none of the editor's handlers.
void CaricaFattura(const core::RecordGrezzo& r, qint64 numero);
// The editor's year file (its lblFile, trimmed).
QString FileFatture();

}  // namespace invoices

class TfrmTrovaFatture : public documents::TrovaDocumenti {
  Q_OBJECT
 public:
  explicit TfrmTrovaFatture(QWidget* owner = nullptr);
};

extern TfrmTrovaFatture* frmTrovaFatture;
