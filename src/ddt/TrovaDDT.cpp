#include "ddt/TrovaDDT.h"

#include "core/SchedaDDT.h"
#include "ddt/ElencoDDT.h"

TfrmTrovaDDT* frmTrovaDDT = nullptr;

namespace ddt {
namespace {
ui::DescrizioneRicerca Descrizione() {
  ui::DescrizioneRicerca d;
  d.caption = QStringLiteral(" Trova Documenti di Trasporto in archivio");
  d.archivio = FileDDT;
  d.tracciato = &core::TSchedaDDT::tracciato();
  d.criteri = ui::Criteri(CriteriDDT());
  d.riga = RigaDDT;
  d.conteggio = [](int n) { return QStringLiteral("Il presente elenco contiene %1 schede.").arg(n); };
  d.titoloStampa = QStringLiteral("Riepilogo Documenti di Trasporto emessi");
  d.ordinata = true;
  d.carica = [](const QString& chiave, const core::RecordGrezzo& r, qint64 numero) {
    if (chiave != QLatin1String("ddt")) return false;
    CaricaDDT(r, numero);
    return true;
  };
  return d;
}
}  // namespace
}  // namespace ddt

TfrmTrovaDDT::TfrmTrovaDDT(QWidget* owner) : TrovaDocumenti(owner, ddt::Descrizione()) {}
