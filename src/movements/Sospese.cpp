#include "movements/Sospese.h"

#include "core/SchedaMovimento.h"

TfrmSospese* frmSospese = nullptr;
TfrmSospeseSca* frmSospeseSca = nullptr;

namespace movements {

ui::DescrizioneElenco DescrizioneSospese(const LatoMovimento& lato) {
  using M = core::TSchedaMovimento;
  ui::DescrizioneElenco d;
  d.caption = QStringLiteral(" Riepilogo conti da saldare");
  d.archivio = [&lato] { return FileEditore(lato); };
  d.tracciato = &M::tracciato();
  d.condizione = [](const core::RecordGrezzo& r) { return r.flag(M::DaSaldare) == 1; };
  d.riga = RigaMovimento;
  d.titoloStampa = QStringLiteral("Riepilogo conti da saldare");
  d.ordinata = false;
  d.carica = [&lato](const core::RecordGrezzo& r, qint64 numero) { CaricaMovimento(lato, r, numero); };
  return d;
}

}  // namespace movements
