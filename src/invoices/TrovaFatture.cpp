/*
 * Describes the invoice search to the shared search screen and supplies RigaFattura, the function
 * that turns a stored invoice into its line of text.
 */
#include "invoices/TrovaFatture.h"

#include <QPointer>

#include "core/SchedaFattura.h"
#include "documents/RigaDocumento.h"
#include "invoices/Fatture.h"

TfrmTrovaFatture* frmTrovaFatture = nullptr;

namespace invoices {

namespace {
using F = core::TSchedaFattura;

ui::DescrizioneRicerca Descrizione(const QPointer<TfrmFatture>& editore) {
  ui::DescrizioneRicerca d;
  d.caption = QStringLiteral(" Trova fatture in archivio");
  // Asked at call time; the QPointer reads null once the editor is destroyed.
  d.archivio = [editore] { return documents::FileDocumento(editore); };
  d.tracciato = &F::tracciato();
  d.criteri = ui::Criteri(documents::CriteriDocumento<F>("Fattura Proforma n.", F::NumFatt));
  d.riga = RigaFattura;
  d.conteggio = [](int n) { return QStringLiteral("Il presente elenco contiene %1 schede.").arg(n); };
  d.titoloStampa = QStringLiteral("Riepilogo fatture emesse");
  d.ordinata = false;
  d.carica = [editore](const QString& chiave, const core::RecordGrezzo& r, qint64 numero) {
    // Only the key "fatture" loads the record into the editor; any other returns false and touches
    // nothing.
    if (chiave != QLatin1String("fatture")) return false;
    documents::CaricaDocumento(editore, r, numero);
    return true;
  };
  return d;
}
}  // namespace

void RigaFattura(const core::RecordGrezzo& r, QByteArray& s) {
  // Tells the shared line builder which invoice fields to use; being constexpr, the table is not
  // rebuilt for each record.
  static constexpr documents::CampiRigaDocumento kCampi{F::NumFatt, F::Data,        F::Cliente,
                                             F::IvaCliente, F::Riferimenti, F::TotFattura};
  documents::RigaDocumento(r, "Fatt. n. ", kCampi, s);
}

}  // namespace invoices

TfrmTrovaFatture::TfrmTrovaFatture(TfrmFatture* editore) : TrovaDocumenti(editore, invoices::Descrizione(editore)) {}
