/*
 * Supplies the generic search screen with what it needs to search the client archive, and delivers
 * the picked record. Descrizione bundles the archive, the criteria, the line layout and a load
 * callback; the constructor hands it to ui::SchermoRicerca and then names the criteria edits. A
 * pick comes back through that callback to CaricaCliente, which fills the client card or goes
 * through the writers in destinazioni(), chosen by key.
 */
#include "registries/TrovaClienti.h"

#include <QPointer>

#include "core/SchedaAnagrafica.h"
#include "core/Testo.h"
#include "core/Win1252.h"
#include "registries/Clienti.h"

TfrmTrovaClienti* frmTrovaClienti = nullptr;

namespace registries {
namespace {
using C = core::TSchedaCliente;

// The opener is held in a QPointer, so the load callback sees null, not a dangling pointer, if
// that screen is destroyed while the search is open.
ui::DescrizioneRicerca Descrizione(const QPointer<QWidget>& apritore) {
  ui::DescrizioneRicerca d;
  d.caption = QStringLiteral(" Trova clienti in archivio");
  d.archivio = [] { return core::FileClienti(); };
  d.tracciato = &C::tracciato();
  auto criterio = [](const char* didascalia, const char* nome, int campo) {
    const QString n = QString::fromLatin1(nome);
    return ui::CriterioRicerca{QString::fromUtf8(didascalia), QStringLiteral("txt") + n, QStringLiteral("eff") + n,
                               campo};
  };
  // The order here must match the array in the constructor, which pairs edits and criteria by
  // position. "Conducente" gives txtConducente and effConducente, but the field searched is
  // Interessi.
  d.criteri = {
      criterio("Cognome cliente:", "Cognome", C::Cognome),
      criterio("Denominazione Ditta:", "Ditta", C::Ditta),
      criterio("Partita IVA:", "PartitaIva", C::PartitaIva),
      criterio("Codice fiscale:", "CodFisc", C::CodFisc),
      criterio("Comune di residenza:", "ComuneRes", C::ComuneRes),
      criterio("Tel. cellulare:", "TelCel", C::TelCel),
      criterio("Prodotti e servizi di interesse:", "Conducente", C::Interessi),
      criterio("Codice Destinatario:", "CodiceDest", C::CodiceDest),
      criterio("Questioni in sospeso:", "Questioni", C::Questioni),
      criterio("Note:", "Note", C::Note),
  };
  d.riga = [](const core::RecordGrezzo& r, QByteArray& riga) { RigaCliente(r, riga, C::Note); };
  d.conteggio = [](int n) { return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(n); };
  d.titoloStampa = QStringLiteral("Riepilogo clienti");
  d.ordinata = true;
  d.carica = [apritore](const QString& chiave, const core::RecordGrezzo& r, qint64 numero) {
    return CaricaCliente(apritore, chiave, r, numero);
  };
  return d;
}
}  // namespace
}  // namespace registries

// One table shared by all instances, created on first use, so a screen can register before any
// search exists.
ui::Scrittori<const core::RecordGrezzo&>& TfrmTrovaClienti::destinazioni() {
  static ui::Scrittori<const core::RecordGrezzo&> d;
  return d;
}

TfrmTrovaClienti::TfrmTrovaClienti(QWidget* owner) : ui::SchermoRicerca(owner, registries::Descrizione(owner)) {
  ui::Edit** campi[] = {&txtCognome,  &txtDitta,      &txtPartitaIva, &txtCodFisc,    &txtComuneRes,
                        &txtTelCel,   &txtConducente, &txtCodiceDest, &txtQuestioni,  &txtNote};
  for (size_t i = 0; i < std::size(campi); ++i) *campi[i] = criteri[i];
  lblTrovate->setText(QStringLiteral("Il presente elenco contiene 0 schede."));
}

namespace registries {

// The last text has no column width, so its length shifts nothing before it.
void RigaCliente(const core::RecordGrezzo& r, QByteArray& s, int ultimo) {
  core::ScritturaRiga w(s);
  core::AccodaColonnaDoppia(w, r.testo1252(C::Cognome), r.testo1252(C::Nome), 30);
  core::Accoda(w, "  Tel. ");
  core::AccodaColonna(w, r.testo1252(C::Recapito), 16);
  core::Accoda(w, "  C.F. ");
  core::AccodaColonna(w, r.testo1252(C::CodFisc), 16);
  // The accented letter needs Windows-1252 bytes, like the record texts around it.
  static constexpr core::Letterale1252 kCitta("  Città: ");
  core::Accoda(w, kCitta);
  core::AccodaColonna(w, r.testo1252(C::ComuneRes), 28);
  core::Accoda(w, "  ");
  core::Accoda(w, r.testo1252(ultimo));
}

// The outer trim removes blanks left by an empty Ditta or Nome, but an empty Cognome between two
// filled fields leaves two blanks: "Alfa" and "Anna" give "Alfa  Anna".
QString NomeCliente(const core::RecordGrezzo& r) {
  return core::Trim(r.testo(C::Ditta) + QLatin1Char(' ') + r.testo(C::Cognome) + QLatin1Char(' ') +
                    r.testo(C::Nome));
}

// The "clienti" key counts as handled even when the opener is null or another screen; then nothing
// is loaded. Registered writers get the record without its number.
bool CaricaCliente(QWidget* apritore, const QString& chiave, const core::RecordGrezzo& r, qint64 numero) {
  if (chiave == QLatin1String("clienti")) {
    if (auto* card = qobject_cast<TfrmClienti*>(apritore)) card->carica(r, numero);
    return true;
  }
  return TfrmTrovaClienti::destinazioni().scrivi(chiave, apritore, r);
}

}  // namespace registries
