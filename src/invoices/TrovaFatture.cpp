#include "invoices/TrovaFatture.h"

#include "core/SchedaFattura.h"
#include "core/Testo.h"
#include "documents/RigaDocumento.h"
#include "invoices/Fatture.h"

TfrmTrovaFatture* frmTrovaFatture = nullptr;

namespace invoices {

namespace {
using F = core::TSchedaFattura;

ui::DescrizioneRicerca Descrizione() {
  ui::DescrizioneRicerca d;
  d.caption = QStringLiteral(" Trova fatture in archivio");
  d.archivio = FileFatture;
  d.tracciato = &F::tracciato();
  d.criteri = ui::Criteri(documents::CriteriDocumento<F>("Fattura Proforma n.", F::NumFatt));
  d.riga = RigaFattura;
  d.conteggio = [](int n) { return QStringLiteral("Il presente elenco contiene %1 schede.").arg(n); };
  d.titoloStampa = QStringLiteral("Riepilogo fatture emesse");
  d.ordinata = false;
  d.carica = [](const QString& chiave, const core::RecordGrezzo& r, qint64 numero) {
    if (chiave != QLatin1String("fatture")) return false;
    CaricaFattura(r, numero);
    return true;
  };
  return d;
}
}  // namespace

QString FileFatture() { return frmFatture ? core::Trim(frmFatture->lblFile->text()) : QString(); }

void RigaFattura(const core::RecordGrezzo& r, QByteArray& s) {
  static constexpr documents::CampiRigaDocumento kCampi{F::NumFatt, F::Data,        F::Cliente,
                                             F::IvaCliente, F::Riferimenti, F::TotFattura};
  documents::RigaDocumento(r, "Fatt. n. ", kCampi, s);
}

void CaricaFattura(const core::RecordGrezzo& r, qint64 numero) {
  if (frmFatture) frmFatture->editore().mostra(r, numero);
}

}  // namespace invoices

TfrmTrovaFatture::TfrmTrovaFatture(QWidget* owner) : TrovaDocumenti(owner, invoices::Descrizione()) {}
