/*
 * Describes the export of the article archive and leaves the work to the shared export screen.
 * Descrizione() gathers the source file, the record layout, the sheet, the columns and the help,
 * and the constructor passes the result to the base class. The help functions are public because
 * the manual collects the same texts.
 */
#include "articles/ExpMagazzino.h"

#include "core/SchedaArticolo.h"
#include "shell/Guida.h"
#include "ui/Editore.h"

TfrmExpMagazzino* frmExpMagazzino = nullptr;

namespace articles {
namespace {
using A = core::TSchedaArticolo;

ui::DescrizioneEsportazione Descrizione() {
  ui::DescrizioneEsportazione d;
  d.caption = QStringLiteral(" Esporta archivio prodotti e servizi in Microsoft Excel");
  // A function rather than a path, so the archive's location is asked for when the screen needs
  // it.
  d.archivio = [] { return core::FileMagazzino(); };
  d.tracciato = &A::tracciato();
  d.foglio = QStringLiteral("Magazzino");
  d.file = QStringLiteral("Magazzino.xls");
  // The texts are read as UTF-8 because of accents such as the one in "Modalità". Heading and
  // title are separate because they can differ, as in "Estremi documento di acquisto" against
  // "Estremi documento acquisto".
  auto col = [](const char* intestazione, const char* titolo, int larghezza, int campo) {
    return ui::ColonnaEsportazione{QString::fromUtf8(intestazione), QString::fromUtf8(titolo), larghezza, campo};
  };
  // Each column names its record field through the last value, so columns can be moved without
  // touching the layout. Fields left out of the list, such as Sottoscorta and the attachments,
  // have no column.
  d.colonne = {
      col("Codice articolo", "Codice articolo", 250, A::Codice),
      col("Tipologia", "Tipologia", 250, A::Tipologia),
      col("Marca", "Marca", 250, A::Marca),
      col("Modello", "Modello", 250, A::Modello),
      col("Descrizione", "Descrizione", 400, A::Descrizione),
      col("Accessori", "Accessori", 400, A::Accessori),
      col("Fornitore", "Fornitore", 250, A::Fornitore),
      col("Recapito preferenziale", "Recapito preferenziale", 250, A::Recapiti),
      col("Data acquisto", "Data acquisto", 200, A::Data),
      col("Estremi documento di acquisto", "Estremi documento acquisto", 350, A::Documento),
      col("Modalità ordine merce", "Modalità ordine merce", 350, A::Ordine),
      col("Giacenza", "Giacenza", 200, A::Giacenza),
      col("Costo", "Costo", 200, A::Costo),
      col("Valore", "Valore", 200, A::Valore),
      col("Prezzo senza IVA", "Prezzo senza IVA", 200, A::Prezzo),
      col("Perc. IVA", "Perc. IVA", 150, A::PercIva),
      col("Prezzo con IVA", "Prezzo con IVA", 200, A::Prezzo_con_Iva),
      col("Collocazione in magazzino", "Collocazione in magazzino", 350, A::Collocazione),
      col("Altezza", "Altezza", 200, A::Altezza),
      col("Larghezza", "Larghezza", 200, A::Larghezza),
      col("Lunghezza", "Lunghezza", 200, A::Lunghezza),
      col("Scadenza", "Scadenza", 200, A::Scadenza),
      col("Note", "Note", 400, A::Note),
  };
  d.titoloGuida = TitoloGuidaExpMagazzino();
  d.testoGuida = TestoGuidaExpMagazzino();
  d.apriGuida = shell::ApriGuida;
  return d;
}
}  // namespace
}  // namespace articles

// The description is a temporary built before the base constructor runs, so it cannot use members
// of this class.
TfrmExpMagazzino::TfrmExpMagazzino(QWidget* owner) : ui::SchermoEsportazione(owner, articles::Descrizione()) {}

namespace articles {

QString TitoloGuidaExpMagazzino() { return QStringLiteral("Esportazione archivio beni e servizi in Microsoft Excel."); }

QString TestoGuidaExpMagazzino() {
  return QStringLiteral(
      "Questa funzione esporta tutte le schede dei beni e dei servizi presenti in archivio in un foglio di lavoro "
      "che può essere aperto da qualsiasi programma in grado di leggere il formato XLS.\r\n\r\n"
      "Facendo clic sull'icona di Excel il file viene creato immediatamente; la domanda che segue permette di "
      "aprirlo subito con il programma associato.\r\n\r\n"
      "Una volta aperto il file, salvarlo con il nome e nella cartella preferiti.");
}

}  // namespace articles
