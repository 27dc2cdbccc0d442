// The article card's help, also collected by the manual.
#include "articles/Magazzino.h"

namespace articles {

// The title stands apart from the text because the guide window and the manual take the two
// separately. Both callers use this function, so a new wording appears in the two places together.
QString TitoloGuidaMagazzino() { return QStringLiteral("Applicazione Magazzino Prodotti."); }

// Joins the paragraphs below into one text. Several of them describe rules that the card's code
// enforces, so a change there must be carried over here: the article code as the one compulsory
// field, the brand needed by the Web button, the price with VAT and the value recomputed at each
// save, the stock dialog whose result is kept after Salva. The captions quoted, such as Altre
// informazioni or Applica e chiudi, must likewise stay equal to those on the buttons.
QString TestoGuidaMagazzino() {
  // One entry is one paragraph. The literals that follow each other without a comma are joined by
  // the language into a single string, so the comma alone ends a paragraph: leaving one out merges
  // two paragraphs with no complaint from the compiler.
  static const char* const paragrafi[] = {
      "L'archivio Magazzino Prodotti raccoglie le schede di tutti gli articoli trattati dall'azienda. Ogni scheda "
      "descrive un articolo e ne conserva la giacenza, il costo e il prezzo di vendita; dalle schede attingono le "
      "operazioni di carico e di scarico, i Documenti di Trasporto e le fatture proforma, che importano gli "
      "articoli senza doverli digitare di nuovo.",
      "Per registrare un nuovo articolo premere Nuovo, compilare i campi e premere Salva: il codice articolo è "
      "l'unico dato obbligatorio. Una scheda già in archivio può essere richiamata con il pulsante Trova oppure "
      "scorrendo l'archivio con le frecce in basso a destra, accanto al numero della scheda visualizzata; dopo le "
      "modifiche basta premere di nuovo Salva per aggiornarla.",
      "Il pulsante Duplica prepara una nuova scheda a partire da quella visualizzata, che deve essere già stata "
      "salvata: tutti i dati vengono mantenuti tranne i file allegati. Dopo aver apportato le modifiche premere "
      "Salva per inserire la copia in archivio come nuova scheda.",
      "Su ogni scheda si possono annotare la tipologia, la marca, il modello, la descrizione, gli accessori, i "
      "dati di acquisto, la collocazione in magazzino e le note. Il pulsante Altre informazioni apre una finestra "
      "in cui registrare l'altezza, la larghezza, la lunghezza e la data di scadenza del prodotto; i dati inseriti "
      "vengono conservati premendo Applica e chiudi e poi Salva.",
      "I dati del fornitore possono essere importati dall'archivio anagrafico dei fornitori con il pulsante posto "
      "accanto al campo Recapito preferenziale: il nome del fornitore, il recapito e la modalità di ordine merce "
      "vengono compilati automaticamente.",
      "Il campo Giacenza indica la quantità di merce presente in magazzino. I pulsanti + e - accanto al campo "
      "aprono una finestra che aggiunge o sottrae una certa quantità dalla giacenza attuale; il nuovo valore viene "
      "salvato premendo Salva. La giacenza viene inoltre aggiornata dalle operazioni di carico e di scarico, dai "
      "Documenti di Trasporto e dalle fatture proforma quando si importa un articolo aggiornandone la giacenza.",
      "Il pulsante Calcola determina il prezzo IVA inclusa a partire dal prezzo e dall'aliquota IVA indicata; il "
      "pulsante Scorpora esegue il calcolo inverso e ricava il prezzo senza IVA dal prezzo IVA inclusa. Il "
      "pulsante Calcola valore moltiplica il costo per la giacenza e riporta il valore totale della merce in "
      "magazzino. Il prezzo IVA inclusa e il valore vengono ricalcolati automaticamente a ogni salvataggio.",
      "Nel campo Avviso sottoscorta si indica il numero di pezzi al di sotto del quale l'articolo deve essere "
      "riordinato. Il pulsante Sottoscorta visualizza l'elenco dei materiali in esaurimento, cioè degli articoli "
      "la cui giacenza è scesa al livello indicato o al di sotto di esso.",
      "La tipologia raggruppa gli articoli in categorie ed è la chiave con cui si possono ottenere inventari "
      "parziali del magazzino: conviene quindi scriverla sempre nello stesso modo per tutti gli articoli della "
      "stessa categoria.",
      "Il campo Note accoglie qualsiasi informazione utile sull'articolo e può essere usato come chiave di "
      "ricerca: annotarvi parole significative facilita il ritrovamento delle schede.",
      "La ricerca, che si apre con il pulsante Trova, accetta chiavi parziali su più campi contemporaneamente, "
      "come il codice, la marca, il modello, la descrizione o il fornitore. L'elenco delle schede trovate può "
      "essere stampato e un doppio clic su una riga carica la scheda corrispondente.",
      "Il pulsante Web avvia una ricerca su Internet, tramite Google, con la marca e il modello dell'articolo "
      "corrente: la marca deve essere compilata perché la ricerca possa partire.",
      "Con il pulsante Allegati si possono collegare alla scheda fino a tre file, per esempio fotografie, schede "
      "tecniche o documenti di acquisto, ciascuno con la propria descrizione; i file vengono copiati nella "
      "cartella Documenti_Allegati del programma e possono essere aperti in qualsiasi momento.",
      "Il pulsante Stampa stampa la scheda corrente, il pulsante PDF la salva in formato PDF e il pulsante "
      "Esporta trasferisce l'intero archivio in un file di Microsoft Excel.",
  };
  // The list of strings is rebuilt at each call, while the array of literals is static and exists
  // once.
  QStringList testo;
  // The accented letters take two bytes in the source, so the bytes must be read as UTF-8; read as
  // Latin-1, each "è" would become two characters.
  for (const char* p : paragrafi) testo << QString::fromUtf8(p);
  // The separator goes between paragraphs and not after the last: the 14 entries get 13 blank
  // lines. Its line ends are the same pair used by the export's help.
  return testo.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace articles
