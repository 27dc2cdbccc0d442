/*
 * Describes the article search to the generic search screen, which gets its archive, criteria, row
 * format and load action from that description. A chosen record comes back through the load action
 * and ends in the card's editor.
 */
#include "articles/TrovaMagazzino.h"

#include <QPointer>

#include "articles/Magazzino.h"
#include "core/SchedaArticolo.h"
#include "core/Testo.h"

TfrmTrovaMagazzino* frmTrovaMagazzino = nullptr;

namespace articles {
namespace {
using A = core::TSchedaArticolo;

ui::DescrizioneRicerca Descrizione(const QPointer<TfrmMagazzino>& scheda) {
  ui::DescrizioneRicerca d;
  d.caption = QStringLiteral(" Trova articoli in magazzino");
  d.archivio = [] { return core::FileMagazzino(); };
  d.tracciato = &A::tracciato();
  d.criteri = ui::Criteri(core::kCriteriArticolo);
  d.riga = core::RigaArticolo;
  d.conteggio = [](int n) { return QStringLiteral("Il presente elenco contiene %1 schede.").arg(n); };
  d.titoloStampa = QStringLiteral("Riepilogo articoli in magazzino");
  d.ordinata = true;
  // The captured QPointer turns null if the card is destroyed first, so CaricaArticolo then does
  // nothing. Any key but "magazzino" returns false and leaves the card untouched.
  d.carica = [scheda](const QString& chiave, const core::RecordGrezzo& r, qint64 numero) {
    if (chiave != QLatin1String("magazzino")) return false;
    CaricaArticolo(scheda, r, numero);
    return true;
  };
  return d;
}
}  // namespace
}  // namespace articles

TfrmTrovaMagazzino::TfrmTrovaMagazzino(TfrmMagazzino* scheda)
    : ui::SchermoRicerca(scheda, articles::Descrizione(scheda)) {
  // These indexes follow the order of core::kCriteriArticolo: reordering that table means changing
  // them too.
  txtCodice = criteri[0];
  txtTipologia = criteri[1];
  txtMarca = criteri[2];
  txtModello = criteri[3];
  txtDescrizione = criteri[4];
  txtAccessori = criteri[5];
  txtFornitore = criteri[6];
  txtDocumento = criteri[7];
  txtCollocazione = criteri[8];
  txtNote = criteri[9];
}

namespace articles {

void CaricaArticolo(TfrmMagazzino* f, const core::RecordGrezzo& r, qint64 numero) {
  if (f) f->editore().mostra(r, numero);
}

}  // namespace articles
