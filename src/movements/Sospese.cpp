/*
 * Builds the list of movements still to be paid for two list screens that differ only in type. One
 * description supplies the file, the row filter, the row text and the action that loads a chosen
 * movement into the editor.
 */
#include "movements/Sospese.h"

#include <QPointer>

#include "core/SchedaMovimento.h"
#include "movements/Carichi.h"

TfrmSospese* frmSospese = nullptr;
TfrmSospeseSca* frmSospeseSca = nullptr;

namespace movements {

ui::DescrizioneElenco DescrizioneSospese(EditoreMovimenti* apritore) {
  // The lambdas below outlive this call, so they hold a QPointer, which turns null if the editor
  // is destroyed first.
  const QPointer<EditoreMovimenti> editore(apritore);
  using M = core::TSchedaMovimento;
  ui::DescrizioneElenco d;
  d.caption = QStringLiteral(" Riepilogo conti da saldare");
  d.archivio = [editore] { return FileEditore(editore); };
  d.tracciato = &M::tracciato();
  d.condizione = [](const core::RecordGrezzo& r) { return r.flag(M::DaSaldare) == 1; };
  d.riga = RigaMovimento;
  d.titoloStampa = QStringLiteral("Riepilogo conti da saldare");
  d.ordinata = false;
  d.carica = [editore](const core::RecordGrezzo& r, qint64 numero) { CaricaMovimento(editore, r, numero); };
  return d;
}

}  // namespace movements

TfrmSospese::TfrmSospese(movements::EditoreMovimenti* editore)
    : ui::ElencoSubito(editore, movements::DescrizioneSospese(editore)) {}

TfrmSospeseSca::TfrmSospeseSca(movements::EditoreMovimenti* editore)
    : ui::ElencoSubito(editore, movements::DescrizioneSospese(editore)) {}
