/*
 * Sets up the client card as data for a shared card base: a description holds titles, file, record
 * layout and help, and a table ties each on-screen field to its column in the record. The
 * constructor passes the description to the base first, then hands the table to costruisci, and
 * only after that uses the widgets. Printing reads the widgets back, joining some of them on one
 * line, while the three command handlers open the search, call-back and export screens. The help
 * text at the end reaches the base through the description.
 */
#include "registries/Clienti.h"

#include "core/SchedaAnagrafica.h"
#include "core/Testo.h"
#include "registries/ExpClienti.h"
#include "registries/Ricontatta.h"
#include "registries/TrovaClienti.h"

TfrmClienti* frmClienti = nullptr;

namespace registries {
namespace {

using C = core::TSchedaCliente;

// Evaluated as an argument of the base constructor, before the members of TfrmClienti are
// initialised, so it is a free function that uses nothing of the card.
DescrizioneAnagrafica Descrizione() {
  DescrizioneAnagrafica d;
  d.oggetto = QStringLiteral("frmClienti");
  d.caption = QStringLiteral(" Zozuzoz - Anagrafica Clienti");
  d.titolo = QStringLiteral("Anagrafica Clienti");
  d.icona = QStringLiteral("clienti");
  // Sections are indexed from 0 here but numbered from 1 in the constructor's field table:
  // titoliSezioni[2], "Codici e pagamenti", heads the fields marked 3, such as CodFisc and Iban.
  // Moving a title means renumbering its fields.
  d.titoliSezioni[0] = QStringLiteral("Dati anagrafici e residenza");
  d.titoliSezioni[1] = QStringLiteral("Recapiti telefonici e posta elettronica");
  d.titoliSezioni[2] = QStringLiteral("Codici e pagamenti");
  d.titoliSezioni[3] = QStringLiteral("Documento di riconoscimento e interessi");
  d.titoliSezioni[4] = QStringLiteral("Questioni in sospeso e note");
  d.tracciato = &C::tracciato();
  // A function rather than a stored path, so the location is worked out when the base asks for it,
  // not when the card is built.
  d.percorso = [] { return core::FileClienti(); };
  d.chiave = QStringLiteral("clienti");
  d.momento = ui::Momento::Digitando;
  // These three are record columns without a row in the field table, so the description is where
  // this class makes them known to the base.
  d.campoRicontatta = C::Ricontatta;
  d.campoFile01 = C::File01;
  d.campoDesc01 = C::Desc01;
  d.suggerimentoRicontatta = QStringLiteral("Visualizza l'elenco dei Clienti da ricontattare.");
  d.suggerimentoFlag = QStringLiteral("Annota che il cliente è da ricontattare per questioni in sospeso.");
  d.titoloStampa = QStringLiteral("SCHEDA ANAGRAFICA CLIENTE");
  // The help text quotes this file name, so a change here needs the same change in
  // TestoGuidaClienti.
  d.filePdf = QStringLiteral("Cliente.pdf");
  d.titoloGuida = TitoloGuidaClienti();
  d.testoGuida = TestoGuidaClienti();
  return d;
}

}  // namespace
}  // namespace registries

// Each row of the table gives the widget slots, caption, section, a position counted from 0 within
// the section, the record column and then optional input rules; whatever a row leaves out takes
// the defaults of CampoAnagrafica. Widget and column names match except for Conducente, which
// edits C::Interessi, so follow the column given in the row and not the widget's name.
TfrmClienti::TfrmClienti(QWidget* owner) : SchedaAnagrafica(owner, registries::Descrizione()) {
  using C = core::TSchedaCliente;
  using registries::CampoAnagrafica;
  using ui::Filtro;
  using ui::Trasforma;
  // Shared by the rows that pass it; Ditta has a set of its own, and the other rows name none.
  const char* car = registries::kRifiutatiCliente;
// E(Nome) expands to &txtNome, nullptr, &effNome, "Nome", so every field needs a txt and an eff
// member with the same suffix. The addresses are passed, not the values, because the pointers are
// still unset at this point.
#define E(n) &txt##n, nullptr, &eff##n, #n
// The province combos are ui::ComboProvincia and not ui::Edit, so their address goes in the second
// slot and the first stays null; each row fills just one of the two.
#define P(n) nullptr, &txt##n, &eff##n, #n
  // In Enter order; the last leads back to the first.
  const std::vector<CampoAnagrafica> campi = {
      {E(Cognome), "Cognome:", 1, 0, C::Cognome, Filtro::Nessuno, car},
      {E(Nome), "Nome:", 1, 0, C::Nome, Filtro::Nessuno, car},
      {E(Ditta), "Denominazione Ditta:", 1, 0, C::Ditta, Filtro::Nessuno, registries::kRifiutatiDitta},
      {E(Sesso), "Sesso:", 1, 1, C::Sesso, Filtro::Nessuno, nullptr, Trasforma::Maiuscolo, false, nullptr, 3},
      {E(Recapito), "Telefono preferenziale:", 1, 1, C::Recapito, Filtro::Nessuno, car},
      {E(IndirizzoRes), "Residente in Via / Piazza e numero civico:", 1, 1, C::IndirizzoRes, Filtro::Nessuno, car},
      {P(ProvRes), "Prov.", 1, 1, C::ProvRes, Filtro::Nessuno, car, Trasforma::TrimMaiuscolo, true},
      {E(ComuneRes), "Comune di residenza:", 1, 2, C::ComuneRes, Filtro::Nessuno, car},
      {E(CapRes), "CAP:", 1, 2, C::CapRes, Filtro::Cifre, nullptr, Trasforma::TrimMaiuscolo, false, nullptr, 7},
      {E(DataNasc), "Data di nascita:", 1, 2, C::DataNasc, Filtro::Nessuno, nullptr, Trasforma::Nessuna, false,
       nullptr, 11},
      {E(ComuneNasc), "Comune di nascita:", 1, 2, C::ComuneNasc},
      {P(ProvNasc), "Prov.", 1, 2, C::ProvNasc, Filtro::Nessuno, nullptr, Trasforma::TrimMaiuscolo, true},
      {E(TelCasa), "Tel. casa:", 2, 0, C::TelCasa},
      {E(TelUff), "Tel. ufficio:", 2, 0, C::TelUff},
      {E(TelCel), "Tel. cellulare:", 2, 0, C::TelCel},
      {E(Pec), "Indirizzo PEC:", 2, 1, C::Pec, Filtro::Nessuno, car, Trasforma::Trim},
      {E(Email), "E-mail:", 2, 1, C::Email, Filtro::Nessuno, nullptr, Trasforma::Trim, true,
       &SchedaAnagrafica::btnEmail},
      {E(CodFisc), "Codice fiscale:", 3, 0, C::CodFisc, Filtro::Nessuno, car, Trasforma::TrimMaiuscolo, false,
       &SchedaAnagrafica::btnCodFisc},
      {E(Carta), "Carta di credito n.", 3, 0, C::Carta, Filtro::Cifre, nullptr, Trasforma::Nessuna, false,
       &SchedaAnagrafica::btnCarta},
      {E(ScadeCarta), "Scadenza:", 3, 0, C::ScadeCarta, Filtro::Nessuno, nullptr, Trasforma::Nessuna, false, nullptr,
       12},
      {E(PartitaIva), "Partita IVA:", 3, 1, C::PartitaIva, Filtro::Cifre, nullptr, Trasforma::Nessuna, false,
       &SchedaAnagrafica::btnPartitaIva},
      {E(Iban), "IBAN:", 3, 1, C::Iban, Filtro::Nessuno, car, Trasforma::TrimMaiuscolo, false,
       &SchedaAnagrafica::btnIban},
      {E(TipoPat), "Tipo documento:", 4, 0, C::TipoPat},
      {E(NumPat), "Numero:", 4, 0, C::NumPat},
      {E(EnteRil), "Ente di rilascio:", 4, 0, C::EnteRil},
      {E(DataRil), "Data di rilascio:", 4, 1, C::DataRil},
      {E(DataSca), "Data di scadenza:", 4, 1, C::DataSca},
      {E(Conducente), "Prodotti e servizi di interesse:", 4, 1, C::Interessi},
      {E(Questioni), "Questioni in sospeso:", 5, 0, C::Questioni},
      {E(Note), "Note:", 5, 1, C::Note},
      {E(CodiceDest), "Codice Destinatario (7 caratteri):", 5, 1, C::CodiceDest, Filtro::Nessuno, car,
       Trasforma::TrimMaiuscolo, false, nullptr, 9},
  };
#undef E
#undef P
  // The widget members are unset until costruisci has worked through the table, so the combo calls
  // below have to follow it. Both lambdas capture this and read txtCognome and txtNome when they
  // are called; capturing the pointers by value here would freeze them before they are set. The
  // surname comes before the name among the required fields, each with its own message.
  costruisci(campi, [this] { return txtCognome; }, [this]() -> std::vector<ui::Obbligatorio> {
    return {{txtCognome, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il cognome del "
                                          "cliente.")},
            {txtNome, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del "
                                     "cliente.")}};
  });
  // Both combos lose their list selection whenever they are about to take the focus.
  txtProvRes->setSvuotaAlFuoco(true);
  txtProvNasc->setSvuotaAlFuoco(true);
}

// Only the instance the global points at clears it. If frmClienti holds card A and card B is
// destroyed, the global still points at A; when A goes, it becomes null instead of dangling.
TfrmClienti::~TfrmClienti() {
  if (frmClienti == this) frmClienti = nullptr;
}

// Every click builds a new screen and gives it this card. The search is shown through the editor's
// mostraConChiave, while the two below go through apri.
void TfrmClienti::cmdTrovaClick() { editore().mostraConChiave(new TfrmTrovaClienti(this)); }
void TfrmClienti::cmdRicontattaClick() { apri(new TfrmRicontatta(this)); }
void TfrmClienti::cmdEsportaClick() { apri(new TfrmExpClienti(this)); }

// Reads the fields as they stand on screen, so edits not yet saved are printed too. The rows
// follow the printed card and not the Enter order. Joined values keep their fixed text even when a
// part is empty: Rossi and Anna give "Rossi Anna", while a client without a payment card still
// gets "N. " and the "Scadenza:" wording.
ui::RigheScheda TfrmClienti::righeStampa() const {
  const QString b = QStringLiteral(" ");
  // Shared by the payment card and the identity document, whose expiry dates have no row of their
  // own: each is appended to the number or issue date before it.
  const QString scad = QStringLiteral("  -  Scadenza: ");
  return {
      {QStringLiteral("Cognome e nome:"), t(txtCognome) + b + t(txtNome)},
      {QStringLiteral("Data di nascita:"), t(txtDataNasc)},
      {QStringLiteral("Comune di nascita:"), t(txtComuneNasc) + b + t(txtProvNasc)},
      {QStringLiteral("Codice Destinatario:"), t(txtCodiceDest)},
      {QStringLiteral("Telefono preferenziale:"), t(txtRecapito)},
      {QStringLiteral("Indirizzo di residenza:"), t(txtIndirizzoRes)},
      {QStringLiteral("Comune di residenza:"), t(txtComuneRes) + b + t(txtProvRes)},
      {QStringLiteral("Denominazione Ditta:"), t(txtDitta)},
      {QStringLiteral("Tel. casa:"), t(txtTelCasa)},
      {QStringLiteral("Tel. ufficio:"), t(txtTelUff)},
      {QStringLiteral("Tel. cellulare:"), t(txtTelCel)},
      {QStringLiteral("Indirizzo PEC:"), t(txtPec)},
      {QStringLiteral("E-mail:"), t(txtEmail)},
      {QStringLiteral("Codice fiscale:"), t(txtCodFisc)},
      {QStringLiteral("Partita IVA:"), t(txtPartitaIva)},
      {QStringLiteral("Carta di credito:"), QStringLiteral("N. ") + t(txtCarta) + scad + t(txtScadeCarta)},
      {QStringLiteral("IBAN:"), t(txtIban)},
      {QStringLiteral("Tipo documento:"), t(txtTipoPat)},
      {QStringLiteral("Numero documento:"), t(txtNumPat)},
      {QStringLiteral("Ente di rilascio:"), t(txtEnteRil)},
      {QStringLiteral("Data di rilascio:"), t(txtDataRil) + scad + t(txtDataSca)},
      {QStringLiteral("Prodotti e servizi:"), t(txtConducente)},
      {QStringLiteral("Questioni in sospeso:"), t(txtQuestioni)},
      {QStringLiteral("Note:"), t(txtNote)},
  };
}

namespace registries {

// Title and text are declared in the header, so other code can show the same help; Descrizione
// above passes both to the base.
QString TitoloGuidaClienti() { return QStringLiteral("Applicazione Anagrafica Clienti."); }

QString TestoGuidaClienti() {
  // One array element is one paragraph. Adjacent literals join at compile time, so the comma after
  // a closing quote is what ends a paragraph, and dropping one merges two without an error. The
  // space before a closing quote keeps words apart across source lines.
  static const char* const paragrafi[] = {
      "L'Anagrafica Clienti raccoglie le schede di tutti i clienti dell'azienda. Dalle schede attingono le "
      "operazioni di scarico, i Documenti di Trasporto e le fatture proforma, che importano i dati del cliente "
      "senza doverli digitare di nuovo. L'archivio è anche una rubrica completa, con l'invio di e-mail e il "
      "controllo dei codici, e il luogo in cui annotare i prodotti e i servizi che ogni cliente acquista più "
      "spesso.",
      "Ogni scheda conserva il cognome, il nome e l'eventuale denominazione della ditta, il sesso, la residenza, "
      "i dati di nascita, i numeri di telefono con il recapito preferito, l'indirizzo PEC e quello di posta "
      "elettronica, il codice fiscale, la partita IVA, la carta di credito e l'IBAN. Il Codice Destinatario è il "
      "codice di sette caratteri che il Sistema di Interscambio dell'Agenzia delle Entrate assegna per ricevere "
      "le fatture elettroniche.",
      "Nella scheda si possono registrare anche gli estremi del documento di riconoscimento del cliente (tipo, "
      "numero, ente, data di rilascio e di scadenza), i prodotti e i servizi di suo interesse e qualsiasi altra "
      "informazione utile nel campo Note.",
      "Per registrare un nuovo cliente premere Nuovo, compilare i campi e premere Salva: il cognome e il nome sono "
      "i soli dati obbligatori. Per modificare una scheda, visualizzarla con le frecce in basso a destra oppure "
      "con il pulsante Trova, apportare le modifiche e premere di nuovo Salva.",
      "Nel campo Questioni in sospeso si annotano le pratiche ancora aperte con il cliente. Spuntando la casella "
      "Da ricontattare e salvando la scheda, il cliente compare nell'elenco che si apre con il pulsante Da "
      "ricontattare; un doppio clic su una riga dell'elenco carica la scheda corrispondente.",
      "Il pulsante Duplica prepara una nuova scheda a partire da quella visualizzata, che deve essere già stata "
      "salvata: è comodo per registrare clienti con dati simili, come i componenti di una stessa famiglia. Tutti "
      "i dati vengono mantenuti tranne i file allegati; dopo le modifiche premere Salva.",
      "La ricerca, che si apre con il pulsante Trova, accetta una o più chiavi contemporaneamente, come il "
      "cognome, la ditta, la partita IVA, il codice fiscale, il comune o le note, anche scritte in parte. L'elenco "
      "delle schede trovate può essere stampato e un doppio clic su una riga carica la scheda.",
      "Con il pulsante Allega file si possono collegare a ogni cliente fino a tre file, per esempio un contratto "
      "o la copia di un documento, ciascuno con la propria descrizione; i file vengono copiati nella cartella "
      "Documenti_Allegati del programma e si aprono con il pulsante Apri.",
      "I pulsanti accanto al codice fiscale, alla partita IVA, alla carta di credito e all'IBAN ne controllano la "
      "correttezza; per una partita IVA valida viene indicato anche l'ufficio che l'ha rilasciata. Il pulsante "
      "accanto all'indirizzo e-mail apre il programma di posta con il destinatario già compilato.",
      "Il pulsante Stampa stampa la scheda corrente, Anteprima ne mostra l'anteprima di stampa e Crea PDF la "
      "salva nel file Cliente.pdf; il pulsante Esporta archivio trasferisce tutte le schede in un file di "
      "Microsoft Excel.",
  };
  QStringList testo;
  // The paragraphs contain accented letters, such as è, which takes two bytes in UTF-8, so the
  // literals have to be compiled as UTF-8 for this conversion to give the right text.
  for (const char* p : paragrafi) testo << QString::fromUtf8(p);
  // A blank line goes between paragraphs and none after the last: ten paragraphs take nine
  // separators.
  return testo.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace registries
