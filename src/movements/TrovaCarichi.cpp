/*
 * Describes the movement search and builds it for either side, load or unload: the side supplies
 * the wording and the key, the opening editor supplies the file. The description goes to the base
 * screen, and the constructor then copies the base's criterion edits into the named members.
 */
#include "movements/TrovaCarichi.h"

#include "core/SchedaMovimento.h"
#include "movements/Carichi.h"

TfrmTrovaCarichi* frmTrovaCarichi = nullptr;
TfrmTrovaScarichi* frmTrovaScarichi = nullptr;

namespace movements {

namespace {
using M = core::TSchedaMovimento;

ui::DescrizioneRicerca Descrizione(const LatoMovimento& lato, const QPointer<EditoreMovimenti>& editore) {
  ui::DescrizioneRicerca d;
  d.caption = QStringLiteral(" Trova operazioni di ") + lato.parola + QStringLiteral(" in archivio");
  d.archivio = [editore] { return FileEditore(editore); };
  d.tracciato = &M::tracciato();
  // One short name yields both widget names: "NumDoc" gives txtNumDoc and effNumDoc, tied to the
  // record column passed last.
  auto c = [](const QString& did, const char* nome, int campo) {
    return ui::CriterioRicerca{did, QStringLiteral("txt") + QLatin1String(nome),
                               QStringLiteral("eff") + QLatin1String(nome), campo};
  };
  d.criteri = {c(QStringLiteral("Documento n."), "NumDoc", M::NumDoc),
               c(QStringLiteral("Data emissione (gg/mm/aaaa):"), "DataDoc", M::DataDoc),
               c(QStringLiteral("Data ") + lato.parola + QStringLiteral(" (gg/mm/aaaa):"), "Data", M::Data),
               c(QStringLiteral("Codice articolo:"), "Codice", M::Codice),
               c(QStringLiteral("Tipologia:"), "Tipologia", M::Tipologia),
               c(QStringLiteral("Marca e modello:"), "Marca", M::Marca),
               c(QStringLiteral("Descrizione:"), "Descrizione", M::Descrizione),
               c(lato.costoUniRicerca, "CostoUni", M::CostoUni),
               c(lato.fornitore, "Fornitore", M::Fornitore),
               c(QStringLiteral("Note:"), "Note", M::Note)};
  d.riga = RigaMovimento;
  d.conteggio = [](int n) { return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(n); };
  d.titoloStampa = QStringLiteral("Riepilogo operazioni di ") + lato.parola;
  d.ordinata = false;
  // The side is captured by reference, so it must outlive the screen. A key other than the side's
  // returns false before the editor is touched.
  d.carica = [&lato, editore](const QString& chiave, const core::RecordGrezzo& r, qint64 numero) {
    if (chiave != lato.chiave) return false;
    CaricaMovimento(editore, r, numero);
    return true;
  };
  return d;
}
}  // namespace

TrovaMovimenti::TrovaMovimenti(const LatoMovimento& lato, EditoreMovimenti* editore)
    : ui::SchermoRicerca(editore, Descrizione(lato, editore)) {
  ui::Edit** campi[] = {&txtNumDoc, &txtDataDoc,     &txtData,     &txtCodice,    &txtTipologia,
                        &txtMarca,  &txtDescrizione, &txtCostoUni, &txtFornitore, &txtNote};
  // Pairs by position: campi has to follow the order of d.criteri and be at least as long, so a
  // new criterion needs its entry in both lists.
  for (size_t i = 0; i < criteri.size(); ++i) *campi[i] = criteri[i];
}

}  // namespace movements
