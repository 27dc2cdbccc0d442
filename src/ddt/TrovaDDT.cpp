/*
 * Fills in the description that the shared search window runs on and binds it to one editor; the
 * constructor hands it to the base class and adds nothing of its own.
 */
#include "ddt/TrovaDDT.h"

#include <QPointer>

#include "core/SchedaDDT.h"
#include "ddt/DDT.h"
#include "ddt/ElencoDDT.h"

TfrmTrovaDDT* frmTrovaDDT = nullptr;

namespace ddt {
namespace {
ui::DescrizioneRicerca Descrizione(const QPointer<TfrmDDT>& editore) {
  ui::DescrizioneRicerca d;
  d.caption = QStringLiteral(" Trova Documenti di Trasporto in archivio");
  // The callback holds a QPointer, which turns null when the editor is destroyed, where a raw
  // pointer would dangle.
  d.archivio = [editore] { return documents::FileDocumento(editore); };
  d.tracciato = &core::TSchedaDDT::tracciato();
  d.criteri = ui::Criteri(CriteriDDT());
  d.riga = RigaDDT;
  d.conteggio = [](int n) { return QStringLiteral("Il presente elenco contiene %1 schede.").arg(n); };
  d.titoloStampa = QStringLiteral("Riepilogo Documenti di Trasporto emessi");
  d.ordinata = true;
  d.carica = [editore](const QString& chiave, const core::RecordGrezzo& r, qint64 numero) {
    // Any key but "ddt" is refused before the editor is touched.
    if (chiave != QLatin1String("ddt")) return false;
    documents::CaricaDocumento(editore, r, numero);
    return true;
  };
  return d;
}
}  // namespace
}  // namespace ddt

TfrmTrovaDDT::TfrmTrovaDDT(TfrmDDT* editore) : TrovaDocumenti(editore, ddt::Descrizione(editore)) {}
