#include "ddt/SospesiDDT.h"

#include <QPointer>

#include "core/SchedaDDT.h"
#include "ddt/DDT.h"
#include "ddt/ElencoDDT.h"

TfrmSospesiDDT* frmSospesiDDT = nullptr;

namespace ddt {
namespace {
ui::DescrizioneElenco Descrizione(const QPointer<TfrmDDT>& editore) {
  ui::DescrizioneElenco d;
  d.caption = QStringLiteral(" Riepilogo carichi non consegnati");
  d.archivio = [editore] { return documents::FileDocumento(editore); };
  d.tracciato = &core::TSchedaDDT::tracciato();
  d.condizione = NonConsegnato;
  d.riga = RigaDDT;
  d.titoloStampa = QStringLiteral("Riepilogo DDT relativi a carichi non consegnati");
  d.ordinata = false;
  // Only undelivered DDTs are candidates, so a save after this load never
  // overwrites a delivered one that happens to have the same line.
  d.carica = [editore](const core::RecordGrezzo& r, qint64 numero) {
    if (NonConsegnato(r)) documents::CaricaDocumento(editore, r, numero);
  };
  return d;
}
}  // namespace
}  // namespace ddt

TfrmSospesiDDT::TfrmSospesiDDT(TfrmDDT* editore) : ui::ElencoSubito(editore, ddt::Descrizione(editore)) {}
