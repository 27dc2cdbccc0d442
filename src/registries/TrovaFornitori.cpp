/*
 * Sets up the generic search screen for the supplier archive and routes the picked record to
 * whoever asked for it. The description built here carries the criteria, the line format and the
 * load callback, and the constructor passes it to ui::SchermoRicerca before binding the named
 * edits. On a pick the callback calls CaricaFornitore, where the key decides between the supplier
 * card and a registered writer.
 */
#include "registries/TrovaFornitori.h"

#include <QPointer>

#include "core/SchedaAnagrafica.h"
#include "registries/Fornitori.h"

TfrmTrovaFornitori* frmTrovaFornitori = nullptr;

namespace registries {
namespace {
using F = core::TSchedaFornitore;

// The callbacks outlive this function, so they capture the opener by value; the QPointer copy
// turns null if the opener is deleted first.
ui::DescrizioneRicerca Descrizione(const QPointer<QWidget>& apritore) {
  ui::DescrizioneRicerca d;
  d.caption = QStringLiteral(" Trova fornitori in archivio");
  d.archivio = [] { return core::FileFornitori(); };
  d.tracciato = &F::tracciato();
  // Derives both control names from one stem: "Ditta" gives "txtDitta" and "effDitta".
  auto criterio = [](const char* didascalia, const char* nome, int campo) {
    const QString n = QString::fromLatin1(nome);
    return ui::CriterioRicerca{QString::fromUtf8(didascalia), QStringLiteral("txt") + n, QStringLiteral("eff") + n,
                               campo};
  };
  // Adding or moving a criterion means changing the constructor's array in the same way, or an
  // edit would point at another field's criterion.
  d.criteri = {
      criterio("Denominazione Ditta:", "Ditta", F::Ditta),
      criterio("Titolare o responsabile:", "Titolare", F::Titolare),
      criterio("Partita IVA:", "PartitaIva", F::PartitaIva),
      criterio("Codice fiscale:", "CodFisc", F::CodFisc),
      criterio("Via / Piazza e numero civico:", "IndirizzoRes", F::IndirizzoRes),
      criterio("Città:", "ComuneRes", F::ComuneRes),
      criterio("Articoli forniti:", "Articoli", F::Articoli),
      criterio("Offerte e sconti:", "Offerte", F::Offerte),
      criterio("Questioni in sospeso:", "Questioni", F::Questioni),
      criterio("Note:", "Note", F::Note),
  };
  d.riga = [](const core::RecordGrezzo& r, QByteArray& riga) { RigaFornitore(r, riga, F::Note); };
  d.conteggio = [](int n) { return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(n); };
  d.titoloStampa = QStringLiteral("Riepilogo fornitori");
  d.ordinata = true;
  d.carica = [apritore](const QString& chiave, const core::RecordGrezzo& r, qint64 numero) {
    return CaricaFornitore(apritore, chiave, r, numero);
  };
  return d;
}
}  // namespace
}  // namespace registries

// The function-local static makes the table on the first call, whichever screen makes it, and
// every later call returns the same one.
ui::Scrittori<const core::RecordGrezzo&>& TfrmTrovaFornitori::destinazioni() {
  static ui::Scrittori<const core::RecordGrezzo&> d;
  return d;
}

TfrmTrovaFornitori::TfrmTrovaFornitori(QWidget* owner) : ui::SchermoRicerca(owner, registries::Descrizione(owner)) {
  // The base constructor has already run, so criteri can be read here.
  ui::Edit** campi[] = {&txtDitta,     &txtTitolare, &txtPartitaIva, &txtCodFisc,   &txtIndirizzoRes,
                        &txtComuneRes, &txtArticoli, &txtOfferte,    &txtQuestioni, &txtNote};
  for (size_t i = 0; i < std::size(campi); ++i) *campi[i] = criteri[i];
  lblTrovate->setText(QStringLiteral("Il presente elenco contiene 0 schede."));
}

namespace registries {

// The fixed part takes 30 + 2 + 30 + 7 + 20 + 2 = 91 characters, so the closing text starts at the
// same place on each line.
void RigaFornitore(const core::RecordGrezzo& r, QByteArray& s, int ultimo) {
  core::ScritturaRiga w(s);
  core::AccodaColonna(w, r.testo1252(F::Ditta), 30);
  core::Accoda(w, "  ");
  core::AccodaColonna(w, r.testo1252(F::Titolare), 30);
  core::Accoda(w, "  Tel. ");
  core::AccodaColonna(w, r.testo1252(F::Recapito), 20);
  core::Accoda(w, "  ");
  core::Accoda(w, r.testo1252(ultimo));
}

// A true result for "fornitori" does not prove that a card was filled: the cast gives null for a
// missing opener or a different screen, and the load is skipped. For other keys the result is that
// of the writer table.
bool CaricaFornitore(QWidget* apritore, const QString& chiave, const core::RecordGrezzo& r, qint64 numero) {
  if (chiave == QLatin1String("fornitori")) {
    if (auto* card = qobject_cast<TfrmFornitori*>(apritore)) card->carica(r, numero);
    return true;
  }
  return TfrmTrovaFornitori::destinazioni().scrivi(chiave, apritore, r);
}

}  // namespace registries
