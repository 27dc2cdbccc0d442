/*
 * Builds the two call-back lists, clients and suppliers, by describing each to ui::ElencoSubito. A
 * description gives the archive, the Flaggata test that picks the records, a function that writes
 * a row and one that loads a chosen record into the card. The card that opened the list is passed
 * along for that load and may be null.
 */
#include "registries/Ricontatta.h"

#include <QPointer>

#include "core/SchedaAnagrafica.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "registries/RicontattaFor.h"
#include "registries/TrovaClienti.h"
#include "registries/TrovaFornitori.h"

TfrmRicontatta* frmRicontatta = nullptr;
TfrmRicontattaFor* frmRicontattaFor = nullptr;

namespace registries {
namespace {

// Only "Sì" as written counts: "Si" or "SÌ" is not the flag.
template <int Campo>
bool Flaggata(const core::RecordGrezzo& r) {
  // The field is a template argument, so each instance is a plain function that fits condizione
  // without a capture.
  return r.flag(Campo) == 1;
}

// carica captures its own copy of the QPointer, which turns null when the card is destroyed; a raw
// pointer would dangle.
ui::DescrizioneElenco Clienti(const QPointer<TfrmClienti>& scheda) {
  using C = core::TSchedaCliente;
  ui::DescrizioneElenco d;
  d.caption = QStringLiteral(" Riepilogo clienti da ricontattare");
  d.archivio = [] { return core::FileClienti(); };
  d.tracciato = &C::tracciato();
  d.condizione = Flaggata<C::Ricontatta>;
  d.riga = [](const core::RecordGrezzo& r, QByteArray& riga) { RigaCliente(r, riga, C::Questioni); };
  d.titoloStampa = QStringLiteral("Riepilogo clienti da ricontattare");
  d.ordinata = true;
  // The load copies every record with an equal line, flagged or not.
  d.carica = [scheda](const core::RecordGrezzo& r, qint64 numero) {
    CaricaCliente(scheda, QStringLiteral("clienti"), r, numero);
  };
  return d;
}

ui::DescrizioneElenco Fornitori(const QPointer<TfrmFornitori>& scheda) {
  using F = core::TSchedaFornitore;
  ui::DescrizioneElenco d;
  d.caption = QStringLiteral(" Riepilogo fornitori da ricontattare");
  d.archivio = [] { return core::FileFornitori(); };
  d.tracciato = &F::tracciato();
  d.condizione = Flaggata<F::Ricontatta>;
  // F::Questioni is the field handed to the row writer, so the list is tied to the open questions.
  d.riga = [](const core::RecordGrezzo& r, QByteArray& riga) { RigaFornitore(r, riga, F::Questioni); };
  d.titoloStampa = QStringLiteral("Riepilogo fornitori da ricontattare");
  d.ordinata = true;
  d.carica = [scheda](const core::RecordGrezzo& r, qint64 numero) {
    CaricaFornitore(scheda, QStringLiteral("fornitori"), r, numero);
  };
  return d;
}

}  // namespace
}  // namespace registries

TfrmRicontatta::TfrmRicontatta(TfrmClienti* scheda) : ui::ElencoSubito(scheda, registries::Clienti(scheda)) {}
TfrmRicontattaFor::TfrmRicontattaFor(TfrmFornitori* scheda)
    : ui::ElencoSubito(scheda, registries::Fornitori(scheda)) {}
