/*
 * Sets up the supplier card on top of the shared SchedaAnagrafica and holds its guide text. The
 * constructor first passes Descrizione() to the base, which builds the window frame, the five
 * sections and the buttons, and then gives costruisci a table of fields, from which the controls
 * are made and the txt and eff pointers filled. After that the commands open the search, call-back
 * and export windows with this card as owner, and righeStampa turns the controls into rows for
 * print, preview and PDF. The order matters: the pointers are unusable until costruisci has run.
 */
#include "registries/Fornitori.h"

#include "core/SchedaAnagrafica.h"
#include "core/Testo.h"
#include "registries/ExpFornitori.h"
#include "registries/RicontattaFor.h"
#include "registries/TrovaFornitori.h"

// Null until some code outside this constructor sets it; the destructor below resets it.
TfrmFornitori* frmFornitori = nullptr;

namespace registries {
namespace {

using F = core::TSchedaFornitore;

// Runs before the base constructor, when no part of the card exists yet, so it can rely only on
// constants and free functions.
DescrizioneAnagrafica Descrizione() {
  DescrizioneAnagrafica d;
  d.oggetto = QStringLiteral("frmFornitori");
  d.caption = QStringLiteral(" Zozuzoz - Archivio Fornitori");
  d.titolo = QStringLiteral("Archivio Fornitori");
  d.icona = QStringLiteral("fornitori");
  // Index 0 to 4 here is section 1 to 5 in the field table: titoliSezioni[2] heads the rows whose
  // section is 3, such as "Codice fiscale:".
  d.titoliSezioni[0] = QStringLiteral("Ditta e indirizzo");
  d.titoliSezioni[1] = QStringLiteral("Recapiti telefonici e posta elettronica");
  d.titoliSezioni[2] = QStringLiteral("Codici e pagamenti");
  d.titoliSezioni[3] = QStringLiteral("Forniture");
  d.titoliSezioni[4] = QStringLiteral("Questioni in sospeso e note");
  d.tracciato = &F::tracciato();
  // Kept as a function so that the archive is asked for when it is needed and not fixed while the
  // card is being built.
  d.percorso = [] { return core::FileFornitori(); };
  // The call-back list passes the same text to CaricaFornitore when it loads a record into this
  // card; keep the two alike.
  d.chiave = QStringLiteral("fornitori");
  // The supplier card tidies its fields when a key is released, not as the text changes.
  d.momento = ui::Momento::RilascioTasto;
  d.campoRicontatta = F::Ricontatta;
  // Only the first file and the first description are named. costruisci adds 0, 1 and 2 to each
  // number, so the three file fields must be consecutive in the layout, and the three description
  // fields too.
  d.campoFile01 = F::File01;
  d.campoDesc01 = F::Desc01;
  d.suggerimentoRicontatta = QStringLiteral("Visualizza l'elenco dei fornitori da ricontattare.");
  d.suggerimentoFlag = QStringLiteral(
      "Spunta questa casella per annotare che il fornitore è da ricontattare per questioni in sospeso.");
  d.titoloStampa = QStringLiteral("SCHEDA ANAGRAFICA FORNITORE");
  d.filePdf = QStringLiteral("Fornitore.pdf");
  d.titoloGuida = TitoloGuidaFornitori();
  d.testoGuida = TestoGuidaFornitori();
  return d;
}

}  // namespace
}  // namespace registries

// The table below drives creation, placing, binding, and the Enter and Tab order together, so
// moving a row changes all of them. A new field needs a row here, its two pointers in the class,
// and a line in righeStampa if it is to be printed.
TfrmFornitori::TfrmFornitori(QWidget* owner) : SchedaAnagrafica(owner, registries::Descrizione()) {
  using F = core::TSchedaFornitore;
  using registries::CampoAnagrafica;
  using ui::Filtro;
  using ui::Trasforma;
// E is for a plain edit and P for the province combo; they differ in which of the first two
// addresses is null, and costruisci picks the kind of control by that. #n turns the name into
// text: E(Ditta) gives &txtDitta, nullptr, &effDitta, "Ditta". costruisci compares that text with
// names such as "CodFisc" and "Questioni", so renaming a field can detach its button or the flag.
// After the label come section, line and field number; a last value, such as 7 for CapRes, is a
// width in characters.
#define E(n) &txt##n, nullptr, &eff##n, #n
#define P(n) nullptr, &txt##n, &eff##n, #n
  // In Enter order; the last leads back to the first.
  const std::vector<CampoAnagrafica> campi = {
      {E(Ditta), "Denominazione Ditta:", 1, 0, F::Ditta},
      {E(Titolare), "Titolare o responsabile:", 1, 0, F::Titolare, Filtro::Nessuno, nullptr, Trasforma::Nessuna,
       false, nullptr, 40},
      {E(Recapito), "Recapito preferenziale:", 1, 1, F::Recapito},
      {E(IndirizzoRes), "Via / Piazza e numero civico:", 1, 1, F::IndirizzoRes},
      {P(ProvRes), "Prov.", 1, 1, F::ProvRes, Filtro::Nessuno, nullptr, Trasforma::TrimMaiuscolo, true},
      {E(ComuneRes), "Città:", 1, 2, F::ComuneRes},
      {E(CapRes), "CAP:", 1, 2, F::CapRes, Filtro::Nessuno, nullptr, Trasforma::Nessuna, false, nullptr, 7},
      {E(Pagamento), "Modalità di pagamento:", 1, 2, F::Pagamento},
      {E(TelCasa), "Tel. casa:", 2, 0, F::TelCasa},
      {E(TelUff), "Tel. ufficio:", 2, 0, F::TelUff},
      {E(TelCel), "Tel. cellulare:", 2, 0, F::TelCel},
      {E(Fax), "Fax:", 2, 1, F::Fax},
      {E(Email), "E-mail:", 2, 1, F::Email, Filtro::Nessuno, nullptr, Trasforma::Trim, true,
       &SchedaAnagrafica::btnEmail},
      {E(CodFisc), "Codice fiscale:", 3, 0, F::CodFisc, Filtro::Nessuno, nullptr, Trasforma::TrimMaiuscolo, false,
       &SchedaAnagrafica::btnCodFisc},
      {E(Carta), "Carta di credito n.", 3, 0, F::Carta, Filtro::Cifre, nullptr, Trasforma::Nessuna, false,
       &SchedaAnagrafica::btnCarta},
      {E(ScadeCarta), "Scadenza:", 3, 0, F::ScadeCarta, Filtro::Nessuno, nullptr, Trasforma::Nessuna, false, nullptr,
       12},
      {E(PartitaIva), "Partita IVA:", 3, 1, F::PartitaIva, Filtro::Cifre, nullptr, Trasforma::Nessuna, false,
       &SchedaAnagrafica::btnPartitaIva},
      {E(Iban), "IBAN:", 3, 1, F::Iban, Filtro::Nessuno, nullptr, Trasforma::TrimMaiuscolo, false,
       &SchedaAnagrafica::btnIban},
      {E(Articoli), "Articoli forniti:", 4, 0, F::Articoli},
      {E(Offerte), "Offerte e sconti:", 4, 1, F::Offerte},
      {E(Ordine), "Modalità di ordine merce:", 4, 1, F::Ordine},
      {E(Questioni), "Questioni in sospeso:", 5, 0, F::Questioni},
      {E(Note), "Note:", 5, 1, F::Note},
  };
#undef E
#undef P
  // Both arguments are lambdas because txtDitta is still unset at this point. costruisci calls
  // them after its loop has created the controls; passing the pointer itself would hand over an
  // indeterminate value.
  costruisci(campi, [this] { return txtDitta; }, [this]() -> std::vector<ui::Obbligatorio> {
    return {{txtDitta, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la "
                                      "denominazione della Ditta fornitrice.")}};
  });
}

TfrmFornitori::~TfrmFornitori() {
  // Another instance may be the one the global points to, so it is cleared only when it is this
  // card. Without the test, closing a second card would lose the first.
  if (frmFornitori == this) frmFornitori = nullptr;
}

// The search window goes through the editor's mostraConChiave, while the other two are opened with
// apri.
void TfrmFornitori::cmdTrovaClick() { editore().mostraConChiave(new TfrmTrovaFornitori(this)); }
// The card is more than the owner here: the list keeps it as the target for the record that is
// chosen.
void TfrmFornitori::cmdRicontattaClick() { apri(new TfrmRicontattaFor(this)); }
void TfrmFornitori::cmdEsportaClick() { apri(new TfrmExpFornitori(this)); }

// Reads the controls and not the archive, so edits not yet saved are included. The order and some
// labels differ from the field table: the province follows the city, and "Prov." becomes
// "Provincia:". An empty field still gives a row, with empty text, and the flag is written as "Sì"
// or "No".
ui::RigheScheda TfrmFornitori::righeStampa() const {
  return {
      {QStringLiteral("Denominazione Ditta:"), t(txtDitta)},
      {QStringLiteral("Titolare o responsabile:"), t(txtTitolare)},
      {QStringLiteral("Recapito preferenziale:"), t(txtRecapito)},
      {QStringLiteral("Indirizzo:"), t(txtIndirizzoRes)},
      {QStringLiteral("Città:"), t(txtComuneRes)},
      {QStringLiteral("Provincia:"), t(txtProvRes)},
      {QStringLiteral("CAP:"), t(txtCapRes)},
      {QStringLiteral("Modalità pagamento:"), t(txtPagamento)},
      {QStringLiteral("Tel. casa:"), t(txtTelCasa)},
      {QStringLiteral("Tel. ufficio:"), t(txtTelUff)},
      {QStringLiteral("Tel. cellulare:"), t(txtTelCel)},
      {QStringLiteral("Fax:"), t(txtFax)},
      {QStringLiteral("E-mail:"), t(txtEmail)},
      {QStringLiteral("Codice fiscale:"), t(txtCodFisc)},
      {QStringLiteral("Partita IVA:"), t(txtPartitaIva)},
      {QStringLiteral("Carta di credito n."), t(txtCarta)},
      {QStringLiteral("Scadenza carta di credito:"), t(txtScadeCarta)},
      {QStringLiteral("IBAN:"), t(txtIban)},
      {QStringLiteral("Articoli forniti:"), t(txtArticoli)},
      {QStringLiteral("Offerte e sconti:"), t(txtOfferte)},
      {QStringLiteral("Modalità di ordine merce:"), t(txtOrdine)},
      {QStringLiteral("Questioni in sospeso:"), t(txtQuestioni)},
      {QStringLiteral("Da ricontattare:"), registries::SiNo(chkRicontatta)},
      {QStringLiteral("Note:"), t(txtNote)},
  };
}

namespace registries {

QString TitoloGuidaFornitori() { return QStringLiteral("Applicazione Archivio Fornitori."); }

// A comma ends a paragraph; neighbouring literals without one are joined by the compiler, so a
// lost comma merges two paragraphs. The wording repeats facts set elsewhere, such as the name
// Fornitore.pdf and the ditta as the one required field, and has to change with them.
QString TestoGuidaFornitori() {
  static const char* const paragrafi[] = {
      "L'Archivio Fornitori raccoglie le schede delle ditte da cui l'azienda acquista la merce. Dalle schede "
      "attinge la scheda articolo del Magazzino, che importa il nome del fornitore, il recapito e la modalità di "
      "ordine senza doverli digitare di nuovo. L'archivio è anche una rubrica completa, con l'invio di e-mail e il "
      "controllo del codice fiscale, della partita IVA, della carta di credito e dell'IBAN.",
      "Ogni scheda conserva la denominazione della ditta, il titolare o il responsabile, l'indirizzo, la modalità "
      "di pagamento concordata, i numeri di telefono e di fax, l'indirizzo e-mail, il recapito preferenziale, il "
      "codice fiscale, la partita IVA, la carta di credito con la sua scadenza e l'IBAN.",
      "Nei campi Articoli forniti, Offerte e sconti e Modalità di ordine merce si annotano gli articoli che si "
      "acquistano abitualmente dal fornitore, gli sconti praticati e il modo in cui si ordina la merce; il campo "
      "Note accoglie qualsiasi altra informazione utile.",
      "Per registrare un nuovo fornitore premere Nuovo, compilare i campi e premere Salva: la denominazione della "
      "ditta è l'unico dato obbligatorio. Per modificare una scheda, visualizzarla con le frecce in basso a destra "
      "oppure con il pulsante Trova, apportare le modifiche e premere di nuovo Salva.",
      "Nel campo Questioni in sospeso si annotano le pratiche ancora aperte con il fornitore. Spuntando la "
      "casella Da ricontattare e salvando la scheda, il fornitore compare nell'elenco che si apre con il pulsante "
      "Da ricontattare; un doppio clic su una riga dell'elenco carica la scheda corrispondente.",
      "Il pulsante Duplica prepara una nuova scheda a partire da quella visualizzata, che deve essere già stata "
      "salvata: è utile quando un fornitore tratta diversi tipi di articoli e si desidera una scheda per ogni "
      "categoria di prodotti. Tutti i dati vengono mantenuti tranne i file allegati; dopo le modifiche premere "
      "Salva.",
      "La ricerca, che si apre con il pulsante Trova, accetta una o più chiavi contemporaneamente, come la "
      "ditta, il titolare, la partita IVA, la città, gli articoli forniti o le note, anche scritte in parte. "
      "L'elenco delle schede trovate può essere stampato e un doppio clic su una riga carica la scheda.",
      "Con il pulsante Allega file si possono collegare a ogni fornitore fino a tre file, per esempio il "
      "contratto di fornitura o un listino, ciascuno con la propria descrizione; i file vengono copiati nella "
      "cartella Documenti_Allegati del programma e si aprono con il pulsante Apri.",
      "I pulsanti accanto al codice fiscale, alla partita IVA, alla carta di credito e all'IBAN ne controllano la "
      "correttezza; per una partita IVA valida viene indicato anche l'ufficio che l'ha rilasciata. Il pulsante "
      "accanto all'indirizzo e-mail apre il programma di posta con il destinatario già compilato.",
      "Il pulsante Stampa stampa la scheda corrente, Anteprima ne mostra l'anteprima di stampa e Crea PDF la "
      "salva nel file Fornitore.pdf; il pulsante Esporta archivio trasferisce tutte le schede in un file di "
      "Microsoft Excel.",
  };
  QStringList testo;
  for (const char* p : paragrafi) testo << QString::fromUtf8(p);
  // join puts a blank line between paragraphs and none after the last.
  return testo.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace registries
