/*
 * Builds the one description that drives the unpaid list: its callbacks find the opener's archive,
 * filter the records, format them with the search's RigaFattura and load the chosen invoice.
 */
#include "invoices/SospeseFat.h"

#include <QPointer>

#include "core/SchedaFattura.h"
#include "invoices/Fatture.h"
#include "invoices/TrovaFatture.h"

TfrmSospeseFat* frmSospeseFat = nullptr;

namespace invoices {
namespace {
using F = core::TSchedaFattura;

// The match is exact, so an empty flag does not count as unpaid.
bool NonSaldata(const core::RecordGrezzo& r) { return r.testo1252(F::Saldata) == QByteArrayView("No"); }

ui::DescrizioneElenco Descrizione(const QPointer<TfrmFatture>& editore) {
  ui::DescrizioneElenco d;
  d.caption = QStringLiteral(" Riepilogo fatture non saldate");
  // Asked at call time; the QPointer reads null once the editor is destroyed.
  d.archivio = [editore] { return documents::FileDocumento(editore); };
  d.tracciato = &F::tracciato();
  d.condizione = NonSaldata;
  d.riga = RigaFattura;
  d.titoloStampa = QStringLiteral("Riepilogo fatture non saldate");
  d.ordinata = false;
  // Only an unpaid invoice is loaded: a paid one with the same line is passed over.
  d.carica = [editore](const core::RecordGrezzo& r, qint64 numero) {
    if (NonSaldata(r)) documents::CaricaDocumento(editore, r, numero);
  };
  return d;
}
}  // namespace
}  // namespace invoices

TfrmSospeseFat::TfrmSospeseFat(TfrmFatture* editore) : ui::ElencoSubito(editore, invoices::Descrizione(editore)) {}
