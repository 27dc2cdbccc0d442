/*
 * Supplies the two sides of the stock movements, goods in and goods out, as filled-in
 * LatoMovimento values, with the helpers that work on them. A screen is handed the side from
 * LatoCarico or LatoScarico and reads its captions, keys and class names there, so a difference
 * between the two is data and not a second screen. RigaMovimento turns a stored record into a line
 * of text, CaricaMovimento hands a record to an editor, and the help functions build their Italian
 * text from the same side. Both sides are built once and handed out as const.
 */
#include "movements/Movimenti.h"

#include "core/RecordGrezzo.h"
#include "core/SchedaMovimento.h"
#include "core/Testo.h"
#include "core/Win1252.h"
#include "movements/Carichi.h"

namespace movements {

namespace {
using M = core::TSchedaMovimento;

// Fills in one side; the flag picks each differing text, and some fields are then built on earlier
// ones, so the order of the assignments matters. A field added to the struct needs its value here
// as well: a forgotten QString would merely stay empty, but a forgotten bool or int would hold an
// indeterminate value, because l is declared without an initializer.
LatoMovimento Lato(bool carico) {
  LatoMovimento l;
  l.carico = carico;
  l.estensione = carico ? QStringLiteral(".odc") : QStringLiteral(".ods");
  l.parola = carico ? QStringLiteral("carico") : QStringLiteral("scarico");
  l.chiave = carico ? QStringLiteral("carichi") : QStringLiteral("scarichi");
  // Reads chiave, so it has to come after it: "riep" + "carichi" gives "riepcarichi". Placed
  // earlier, it would leave both sides with the same bare "riep".
  l.chiaveRiepilogo = QStringLiteral("riep") + l.chiave;
  // These two are looked up as text at run time. Renaming one of the classes without changing its
  // string here still compiles, but the lookup no longer finds the screen.
  l.classeEditore = carico ? QStringLiteral("TfrmCarichi") : QStringLiteral("TfrmScarichi");
  l.classeMenuRiepilogo = carico ? QStringLiteral("TfrmMenuRiepilogoCarico") : QStringLiteral("TfrmMenuRiepilogoScarico");
  l.fornitore = carico ? QStringLiteral("Fornitore:") : QStringLiteral("Cliente:");
  l.recapiti = carico ? QStringLiteral("Recapito preferenziale:") : QStringLiteral("Telefono preferenziale:");
  l.data = carico ? QStringLiteral("Data carico:") : QStringLiteral("Data scarico:");
  // The unit price has three captions that are not interchangeable: this one carries the euro sign
  // for goods in only, costoUniStampa for neither side and costoUniRicerca for both.
  l.costoUni = carico ? QStringLiteral("Costo unitario: €") : QStringLiteral("Prezzo unitario:");
  l.quant = carico ? QStringLiteral("Quantità caricata:") : QStringLiteral("Quantità scaricata:");
  l.costoTot = carico ? QStringLiteral("Costo totale: €") : QStringLiteral("Prezzo totale:");
  l.costoUniStampa = carico ? QStringLiteral("Costo unitario:") : QStringLiteral("Prezzo unitario:");
  l.costoTotStampa = carico ? QStringLiteral("Costo totale:") : QStringLiteral("Prezzo totale:");
  l.costoUniRicerca = carico ? QStringLiteral("Costo unitario: €") : QStringLiteral("Prezzo unitario: €");
  l.fornitoreMancante = carico
                            ? QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del fornitore.")
                            : QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del cliente.");
  // Needs parola already set: "la data di " + "scarico" + "." closes the sentence. The warning
  // above is written out twice because "fornitore" and "cliente" cannot be derived from that word.
  l.dataMancante = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di ") + l.parola +
                   QStringLiteral(".");
  // The parentheses around the choice are required: + binds tighter than ?:, so without them the
  // text before it would become part of the condition.
  l.valoriNonValidi = QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il ") +
                      (carico ? QStringLiteral("costo unitario") : QStringLiteral("prezzo unitario")) +
                      QStringLiteral(" e la quantità prima di premere il pulsante Salva.");
  l.suggerimentoCalcola =
      carico ? QStringLiteral("Calcola il costo totale moltiplicando il costo unitario per la quantità caricata.")
             : QStringLiteral("Calcola il prezzo totale moltiplicando il prezzo unitario per la quantità scaricata.");
  l.titQuant = carico ? QStringLiteral("Quantità da caricare:") : QStringLiteral("Quantità da scaricare:");
  // Multiplies the quantity when the stock is updated: with 10 in stock and a quantity of 3, goods
  // in gives 10 + 3 = 13 and goods out 10 - 3 = 7.
  l.segno = carico ? 1 : -1;
  l.titoloGuida = carico ? QStringLiteral("Applicazione Operazioni di Carico.")
                         : QStringLiteral("Applicazione Operazioni di Scarico.");
  l.titoloGuidaRiepilogo = QStringLiteral("Applicazione Riepilogo movimenti di ") + l.parola + QStringLiteral(" merce.");
  l.titoloGuidaEsporta =
      QStringLiteral("Esportazione archivio operazioni di ") + l.parola + QStringLiteral(" in Microsoft Excel.");
  return l;
}
}  // namespace

// The function-local static is built on the first call and lives until the program ends, so
// callers may keep the reference, as MenuRiepilogoMovimenti does in its lato_ member. Later calls
// return the same object.
const LatoMovimento& LatoCarico() {
  static const LatoMovimento l = Lato(true);
  return l;
}

// Goods-out counterpart of LatoCarico, with its own static; the two objects share nothing that can
// change.
const LatoMovimento& LatoScarico() {
  static const LatoMovimento l = Lato(false);
  return l;
}

// qobject_cast also gives nullptr when the instance found is of another class, so a wrong class
// name in the side shows up as a missing editor and not as a bad pointer. Callers have to test the
// result.
EditoreMovimenti* EditoreDi(const LatoMovimento& lato) {
  return qobject_cast<EditoreMovimenti*>(ui::istanza(lato.classeEditore));
}

// A null editor gives an empty string, the same answer as a blank label, so callers need just one
// isEmpty() test for both cases.
QString FileEditore(const EditoreMovimenti* e) { return e ? core::Trim(e->lblFile->text()) : QString(); }

// Builds the line from fixed-width columns, so that rows align in a fixed-pitch font. Counting
// from 0, the date starts at 6, the code at 23, the quantity at 50, the type at 67, the
// description at 97 and the total at 143. Changing a width or a label moves everything after it,
// and the 143 given in the header with it.
void RigaMovimento(const core::RecordGrezzo& r, QByteArray& s) {
  core::ScritturaRiga w(s);
  core::Accoda(w, "Data: ");
  core::AccodaColonna(w, r.testo1252(M::Data), 10);
  core::Accoda(w, "  Cod. ");
  core::AccodaColonna(w, r.testo1252(M::Codice), 18);
  core::Accoda(w, "  Quant. ");
  core::AccodaColonna(w, r.testo1252(M::Quant), 10);
  core::Accoda(w, "  Tipo ");
  core::AccodaColonna(w, r.testo1252(M::Tipologia), 28);
  core::Accoda(w, "  ");
  core::AccodaColonna(w, r.testo1252(M::Descrizione), 37);
  // The euro sign is outside ASCII: it takes one byte in Windows-1252 but three in UTF-8. As a
  // Windows-1252 literal this label is 9 bytes long, which brings the fixed part from 134 to 143.
  static constexpr core::Letterale1252 kTotale("  Tot. € ");
  core::Accoda(w, kTotale);
  // The total comes last and has no column width, so a long amount is written whole without
  // shifting another field.
  core::Accoda(w, r.testo1252(M::CostoTot));
}

// The null test lets callers pass the result of a lookup straight in; with no editor the record is
// simply not loaded.
void CaricaMovimento(EditoreMovimenti* e, const core::RecordGrezzo& r, qint64 numero) {
  if (e) e->editore().mostra(r, numero);
}

// Builds the help as a list of paragraphs, one string each, with the side choosing whole
// paragraphs or just the words that differ. The text describes how the screens behave (required
// fields, Calcola, Duplica, up to three attachments), so a change to one of those has to be
// carried over here, in both variants where there are two.
QString TestoGuidaMovimenti(const LatoMovimento& l) {
  const bool c = l.carico;
  // Within a paragraph each choice stands in parentheses, since + would otherwise take the text
  // before it into the condition. An empty QString() is the way to leave a sentence out: the one
  // on importing a customer's name and phone appears for goods out only.
  const QStringList p = {
      c ? QStringLiteral("L'applicazione Operazioni di Carico registra la merce fornita al magazzino: ogni scheda "
                         "descrive un'operazione di carico di un articolo. Dal menu dell'applicazione si può inoltre "
                         "riepilogare, per un intervallo di tempo dell'anno scelto, i movimenti di carico di ogni "
                         "articolo.")
        : QStringLiteral("L'applicazione Operazioni di Scarico registra la merce venduta ai clienti: ogni scheda "
                         "descrive un'operazione di scarico di un articolo. Dal menu dell'applicazione si può inoltre "
                         "riepilogare, per un intervallo di tempo dell'anno scelto, i movimenti di scarico di ogni "
                         "articolo."),
      QStringLiteral("Le schede sono conservate anno per anno: indicare l'anno solare con quattro cifre e premere il "
                     "pulsante Apri accanto all'anno per lavorare sulle schede di quell'anno, oppure il pulsante Apri "
                     "del riepilogo per consultarne i movimenti."),
      QStringLiteral("Per registrare una nuova scheda premere Nuovo, compilare i campi e premere Salva. Sono "
                     "obbligatori ") +
          (c ? QStringLiteral("il nome del fornitore, la data di carico")
             : QStringLiteral("il nome del cliente, la data di scarico")) +
          QStringLiteral(", il codice articolo, la tipologia e la descrizione dell'articolo."),
      QStringLiteral("Il pulsante con la freccia accanto al campo Codice articolo importa i dati dall'archivio "
                     "Magazzino Prodotti: cercato l'articolo e selezionato con un clic, lo si può importare ") +
          (c ? QStringLiteral("aggiungendo la quantità indicata alla giacenza") : QStringLiteral("sottraendo la quantità "
                                                                                                "indicata dalla giacenza")) +
          QStringLiteral(" oppure senza aggiornare la giacenza.") +
          (c ? QString() : QStringLiteral(" Il pulsante accanto al telefono importa il nome e il telefono del cliente "
                                          "dall'archivio anagrafico dei clienti.")),
      QStringLiteral("Una scheda già in archivio si richiama con il pulsante Trova oppure scorrendo l'archivio con le "
                     "frecce accanto al numero della scheda; dopo le modifiche basta premere di nuovo Salva per "
                     "aggiornarla. Il pulsante Duplica prepara una nuova scheda a partire da quella visualizzata, che "
                     "deve essere già in archivio, mantenendone tutti i dati tranne i file allegati."),
      c ? QStringLiteral("Ogni scheda riporta il numero e la data del documento che accompagna la merce, il fornitore "
                         "e il suo recapito preferenziale, la data di carico, il codice, la tipologia, la marca e il "
                         "modello e la descrizione dell'articolo, il costo unitario, la quantità caricata, il costo "
                         "totale e le note. Il pulsante Calcola moltiplica il costo unitario per la quantità; il "
                         "costo totale viene comunque ricalcolato a ogni salvataggio.")
        : QStringLiteral("Ogni scheda riporta il numero e la data del documento che accompagna la merce, il cliente e "
                         "il suo telefono preferenziale, la data di scarico, il codice, la tipologia, la marca e il "
                         "modello e la descrizione dell'articolo, il prezzo unitario, la quantità scaricata, il prezzo "
                         "totale e le note. Il pulsante Calcola moltiplica il prezzo unitario per la quantità; il "
                         "prezzo totale viene comunque ricalcolato a ogni salvataggio."),
      QStringLiteral("Le date si importano dal calendario: fare clic sul campo e premere un tasto qualsiasi; i tasti "
                     "Backspace e Canc svuotano il campo."),
      QStringLiteral("La casella Conto da saldare annota che l'importo deve essere ancora pagato. Il pulsante con la "
                     "mano e la moneta visualizza l'elenco dei conti da saldare dell'anno; un doppio clic su una riga "
                     "richiama la scheda."),
      QStringLiteral("La ricerca accetta parole parziali su uno o più campi contemporaneamente: per esempio, ") +
          (c ? QStringLiteral("indicando il nome di un fornitore si ottengono tutte le merci da lui fornite.")
             : QStringLiteral("indicando il nome di un cliente si ottengono tutte le merci a lui vendute.")) +
          QStringLiteral(" L'elenco delle schede trovate può essere stampato."),
      QStringLiteral("Con il pulsante Allega file si collegano alla scheda fino a tre file. Il pulsante Stampa stampa "
                     "la scheda corrente e il pulsante Esporta trasferisce tutte le schede dell'anno in un file di "
                     "Microsoft Excel."),
  };
  // The blank line goes between paragraphs and not after the last, so a paragraph can be added or
  // dropped without touching any line break.
  return p.join(QStringLiteral("\r\n\r\n"));
}

// Here the paragraph break sits inside the literal, not in a join. Just three spots depend on the
// flag, the participle and the name of the total; the word for the operation comes from parola.
QString TestoGuidaRiepilogoMovimenti(const LatoMovimento& l) {
  const bool c = l.carico;
  return QStringLiteral("Il riepilogo mostra le operazioni di ") + l.parola +
         QStringLiteral(" di ogni prodotto registrate nell'anno scelto, in un intervallo di tempo compreso in "
                        "quell'anno, per tutti gli articoli oppure per un solo codice articolo.\r\n\r\n"
                        "Per ogni operazione l'elenco riporta la data, il codice articolo, la quantità ") +
         (c ? QStringLiteral("caricata") : QStringLiteral("scaricata")) +
         QStringLiteral(", la tipologia, la descrizione e ") +
         (c ? QStringLiteral("il costo totale") : QStringLiteral("il prezzo totale")) +
         QStringLiteral("; in fondo sono indicati l'importo totale in euro e il numero delle operazioni. Il pulsante "
                        "Stampa riepilogo stampa l'elenco.");
}

// The two sides differ by parola alone, so the flag is not consulted; the remaining text, with its
// paragraph breaks, is common to both.
QString TestoGuidaEsportaMovimenti(const LatoMovimento& l) {
  return QStringLiteral("Questa funzione esporta l'archivio delle operazioni di ") + l.parola +
         QStringLiteral(" dell'anno in un foglio di lavoro in formato XLS, che può essere aperto da qualsiasi "
                        "programma in grado di gestire i file XLS.\r\n\r\n"
                        "Nella finestra con la griglia, facendo clic sull'icona del foglio di calcolo il file viene "
                        "creato immediatamente; rispondendo sì alla domanda che segue il file viene aperto.\r\n\r\n"
                        "Una volta aperto il file, salvarlo con il nome e nella cartella preferiti.");
}

}  // namespace movements
