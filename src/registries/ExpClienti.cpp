/*
 * Builds the two Excel export windows, for clients and for suppliers, from data instead of code of
 * their own. Each constructor asks registries::Clienti() or registries::Fornitori() for a
 * filled-in description and hands it to ui::SchermoEsportazione, which gets the archive, the
 * record layout, the columns and the guide texts that way. Base fills the parts that have the same
 * shape in both, and TestoGuidaExp supplies the shared guide wording. The two global pointers are
 * the only state kept here.
 */
#include "registries/ExpClienti.h"

#include "core/SchedaAnagrafica.h"
#include "registries/ExpFornitori.h"
#include "shell/Guida.h"
#include "ui/Editore.h"

// Both pointers start null and the constructors below do not set them, so test before use.
TfrmExpClienti* frmExpClienti = nullptr;
TfrmExpFornitori* frmExpFornitori = nullptr;

namespace registries {
namespace {

// Title and grid header are the same text; every cell is left-aligned.
ui::ColonnaEsportazione col(const char* titolo, int larghezza, int campo, int campo2 = -1) {
  // Headings are UTF-8 literals with letters such as the "à" of "Città", which fromLatin1 would
  // turn into two characters. campo2 stays -1 for a column with one field, while "Comune di
  // residenza" passes ComuneRes and ProvRes for a single column.
  const QString t = QString::fromUtf8(titolo);
  return ui::ColonnaEsportazione{t, t, larghezza, campo, campo2};
}

// The archive, layout, columns and guide texts are still unset on return, so the caller must fill
// them before the description is used.
ui::DescrizioneEsportazione Base(const QString& caption, const QString& foglio, const QString& file) {
  ui::DescrizioneEsportazione d;
  d.caption = caption;
  d.foglio = foglio;
  d.file = file;
  d.apriGuida = shell::ApriGuida;
  return d;
}

ui::DescrizioneEsportazione Clienti() {
  using C = core::TSchedaCliente;
  auto d = Base(QStringLiteral(" Esporta archivio clienti in Microsoft Excel"), QStringLiteral("Riepilogo Clienti"),
                QStringLiteral("Clienti.xls"));
  d.archivio = [] { return core::FileClienti(); };
  // The field numbers in the columns come from C, so the layout and the archive must belong to the
  // same type: another layout would look the numbers up among other fields. Only the layout's
  // address is stored, so the layout has to outlive the window.
  d.tracciato = &C::tracciato();
  d.colonne = {
      col("Cliente", 250, C::Cognome, C::Nome),
      col("Denominazione Ditta", 250, C::Ditta),
      col("Sesso", 150, C::Sesso),
      col("Telefono preferenziale", 250, C::Recapito),
      col("Indirizzo di residenza", 300, C::IndirizzoRes),
      col("Comune di residenza", 250, C::ComuneRes, C::ProvRes),
      col("CAP", 180, C::CapRes),
      col("Tel. casa", 250, C::TelCasa),
      col("Tel. ufficio", 250, C::TelUff),
      col("Tel. cellulare", 250, C::TelCel),
      col("Indirizzo PEC", 250, C::Pec),
      col("E-mail", 250, C::Email),
      col("Codice fiscale", 250, C::CodFisc),
      col("Partita IVA", 250, C::PartitaIva),
      col("Carta di credito n.", 300, C::Carta),
      col("IBAN", 300, C::Iban),
      col("Tipo documento", 250, C::TipoPat),
      col("Numero documento", 200, C::NumPat),
      col("Ente rilascio", 250, C::EnteRil),
      col("Data rilascio", 200, C::DataRil),
      col("Data scadenza", 200, C::DataSca),
      col("Prodotti e servizi di interesse", 350, C::Interessi),
      col("Questioni in sospeso", 350, C::Questioni),
      col("Note", 350, C::Note),
      col("Codice Destinatario", 200, C::CodiceDest),
  };
  d.titoloGuida = TitoloGuidaExpClienti();
  d.testoGuida = TestoGuidaExpClienti();
  return d;
}

ui::DescrizioneEsportazione Fornitori() {
  using F = core::TSchedaFornitore;
  auto d = Base(QStringLiteral(" Esporta archivio fornitori in Microsoft Excel"),
                QStringLiteral("Riepilogo Fornitori"), QStringLiteral("Fornitori.xls"));
  // A function, not a stored result: core::FileFornitori() is asked again on each call.
  d.archivio = [] { return core::FileFornitori(); };
  d.tracciato = &F::tracciato();
  d.colonne = {
      col("Denominazione Ditta", 250, F::Ditta),
      col("Titolare o responsabile", 250, F::Titolare),
      col("Recapito preferenziale", 250, F::Recapito),
      col("Indirizzo", 300, F::IndirizzoRes),
      col("Città", 250, F::ComuneRes, F::ProvRes),
      col("CAP", 150, F::CapRes),
      col("Modalità di pagamento", 250, F::Pagamento),
      col("Tel. casa", 250, F::TelCasa),
      col("Tel. ufficio", 250, F::TelUff),
      col("Tel. cellulare", 250, F::TelCel),
      col("Fax", 250, F::Fax),
      col("E-mail", 250, F::Email),
      col("Codice fiscale", 250, F::CodFisc),
      col("Partita IVA", 250, F::PartitaIva),
      col("Carta di credito n.", 300, F::Carta),
      col("Scadenza", 150, F::ScadeCarta),
      col("IBAN", 300, F::Iban),
      col("Articoli forniti", 300, F::Articoli),
      col("Offerte e sconti", 300, F::Offerte),
      col("Modalità di ordine merce", 300, F::Ordine),
      col("Questioni in sospeso", 300, F::Questioni),
      col("Note", 300, F::Note),
  };
  d.titoloGuida = TitoloGuidaExpFornitori();
  d.testoGuida = TestoGuidaExpFornitori();
  return d;
}

// chi carries its own article, because it replaces %1 right after "tutti": "i clienti" gives
// "tutti i clienti presenti". It is read as Latin-1, so keep it to plain ASCII.
QString TestoGuidaExp(const char* chi) {
  return QStringLiteral(
             "Questa funzione esporta i dati anagrafici di tutti %1 presenti in archivio in un foglio di lavoro "
             "che può essere aperto da qualsiasi programma in grado di leggere il formato XLS.\r\n\r\n"
             "Facendo clic sull'icona di Excel il file viene creato immediatamente; la domanda che segue permette "
             "di aprirlo subito con il programma associato.\r\n\r\n"
             "Una volta aperto il file, salvarlo con il nome e nella cartella preferiti.")
      .arg(QString::fromLatin1(chi));
}

}  // namespace
}  // namespace registries

TfrmExpClienti::TfrmExpClienti(QWidget* owner) : ui::SchermoEsportazione(owner, registries::Clienti()) {}
TfrmExpFornitori::TfrmExpFornitori(QWidget* owner) : ui::SchermoEsportazione(owner, registries::Fornitori()) {}

namespace registries {

QString TitoloGuidaExpClienti() { return QStringLiteral("Esportazione archivio clienti in Microsoft Excel."); }
QString TestoGuidaExpClienti() { return TestoGuidaExp("i clienti"); }
QString TitoloGuidaExpFornitori() { return QStringLiteral("Esportazione archivio fornitori in Microsoft Excel."); }
QString TestoGuidaExpFornitori() { return TestoGuidaExp("i fornitori"); }

}  // namespace registries
