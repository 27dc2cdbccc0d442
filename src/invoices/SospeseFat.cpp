#include "invoices/SospeseFat.h"

#include "core/SchedaFattura.h"
#include "invoices/TrovaFatture.h"

TfrmSospeseFat* frmSospeseFat = nullptr;

namespace invoices {
namespace {
using F = core::TSchedaFattura;

bool NonSaldata(const core::RecordGrezzo& r) { return r.testo1252(F::Saldata) == QByteArrayView("No"); }

ui::DescrizioneElenco Descrizione() {
  ui::DescrizioneElenco d;
  d.caption = QStringLiteral(" Riepilogo fatture non saldate");
  d.archivio = FileFatture;
  d.tracciato = &F::tracciato();
  d.condizione = NonSaldata;
  d.riga = RigaFattura;
  d.titoloStampa = QStringLiteral("Riepilogo fatture non saldate");
  d.ordinata = false;
  // Only an unpaid invoice is loaded: a paid one with the same line is passed over.
  d.carica = [](const core::RecordGrezzo& r, qint64 numero) {
    if (NonSaldata(r)) CaricaFattura(r, numero);
  };
  return d;
}
}  // namespace
}  // namespace invoices

TfrmSospeseFat::TfrmSospeseFat(QWidget* owner) : ui::ElencoSubito(owner, invoices::Descrizione()) {}
