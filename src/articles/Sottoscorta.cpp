#include "articles/Sottoscorta.h"

#include <QPointer>

#include "articles/Magazzino.h"
#include "articles/TrovaMagazzino.h"
#include "core/SchedaArticolo.h"
#include "core/Testo.h"

TfrmSottoscorta* frmSottoscorta = nullptr;

namespace articles {
namespace {
using A = core::TSchedaArticolo;

ui::DescrizioneElenco Descrizione(const QPointer<TfrmMagazzino>& scheda) {
  ui::DescrizioneElenco d;
  d.caption = QStringLiteral(" Materiali in esaurimento");
  d.archivio = [] { return core::FileMagazzino(); };
  d.tracciato = &A::tracciato();
  // An article whose stock or warning level is not a number is passed over,
  // so one bad card does not hide the articles after it.
  d.condizione = [](const core::RecordGrezzo& r) {
    double giacenza = 0, sottoscorta = 0;
    if (!r.numero(A::Giacenza, giacenza) || !r.numero(A::Sottoscorta, sottoscorta)) return false;
    return giacenza <= sottoscorta;
  };
  d.riga = core::RigaArticolo;
  d.titoloStampa = QStringLiteral("Materiali in esaurimento");
  d.ordinata = true;
  d.carica = [scheda](const core::RecordGrezzo& r, qint64 numero) { CaricaArticolo(scheda, r, numero); };
  return d;
}
}  // namespace
}  // namespace articles

TfrmSottoscorta::TfrmSottoscorta(TfrmMagazzino* scheda) : ui::ElencoSubito(scheda, articles::Descrizione(scheda)) {}
