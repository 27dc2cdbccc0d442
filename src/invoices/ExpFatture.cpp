/*
 * Describes the export of the proforma invoices to the shared export screen: which archive to
 * read, which columns to show, the sheet and file names and the help. The screen class adds no
 * behaviour of its own; it hands this description to its base.
 */
#include "invoices/ExpFatture.h"

#include <QPointer>

#include "core/SchedaFattura.h"
#include "documents/EsportaDocumenti.h"
#include "invoices/Fatture.h"
#include "invoices/TrovaFatture.h"
#include "shell/Guida.h"
#include "ui/Editore.h"

TfrmExpFatture* frmExpFatture = nullptr;

namespace invoices {

QString TitoloGuidaExpFatture() {
  return QStringLiteral("Esportazione archivio fatture proforma in Microsoft Excel.");
}

QString TestoGuidaExpFatture() {
  return documents::TestoGuidaDocumentiEsportati(QStringLiteral("tutte le fatture proforma emesse"),
                                                 QStringLiteral(".XLS"));
}

namespace {
ui::DescrizioneEsportazione Descrizione(const QPointer<TfrmFatture>& editore) {
  using F = core::TSchedaFattura;
  ui::DescrizioneEsportazione d;
  d.caption = QStringLiteral(" Esporta archivio fatture proforma in Microsoft Excel");
  // Evaluated when the screen asks for the archive, not when it is built. The captured QPointer is
  // null if there was no editor or it has since been destroyed.
  d.archivio = [editore] { return documents::FileDocumento(editore); };
  d.tracciato = &F::tracciato();
  d.foglio = QStringLiteral("Riepilogo annuale fatture");
  d.file = QStringLiteral("Fatture.xls");
  // The three field numbers and their captions are what the invoice layout brings of its own;
  // number, total and paid flag must be given in the same order in both groups.
  d.colonne = documents::ColonneDocumentoEsportato<F>(F::NumFatt, F::TotFattura, F::Saldata,
                                                      QStringLiteral("Fattura n."), QStringLiteral("TOTALE FATTURA"),
                                                      QStringLiteral("Saldata"));
  d.titoloGuida = TitoloGuidaExpFatture();
  d.testoGuida = TestoGuidaExpFatture();
  d.apriGuida = shell::ApriGuida;
  return d;
}
}  // namespace
}  // namespace invoices

TfrmExpFatture::TfrmExpFatture(TfrmFatture* editore)
    : ui::SchermoEsportazione(editore, invoices::Descrizione(editore)) {}
