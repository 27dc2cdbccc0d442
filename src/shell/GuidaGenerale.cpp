// The general help of the launcher, written for the shopkeeper who uses it.
#include <QStringList>
#include <iterator>

#include "shell/Avvio.h"

namespace shell {

namespace {

// Each element is one paragraph, and the order here is the order on screen. Adjacent string
// literals are joined by the compiler, so the line breaks in the source do not reach the text and
// only a comma ends a paragraph. Every piece that continues on the next line must therefore carry
// its own space at the end, or two words run together. A forgotten comma between paragraphs is
// still valid C++ and silently merges them into one. The comments between the groups are for the
// maintainer only and put no headings in the help.
const char* const kParagrafi[] = {
    // What the program is for and how its work areas cooperate.
    "Zozuzoz è il programma con cui una piccola attività tiene il magazzino e prepara i suoi documenti di vendita. "
    "Conserva la scheda di ogni articolo con la sua giacenza, l'anagrafica dei clienti e quella dei fornitori, le "
    "operazioni di carico e di scarico della merce, i documenti di trasporto (DDT) e le fatture proforma.",
    "Dopo la password si apre la schermata principale con otto aree di lavoro: Clienti, Fornitori, Magazzino, "
    "Inventario nella fila in alto; Carico merce, Scarico merce, Documenti di trasporto e Fatture proforma nella "
    "fila in basso. Basta un clic sull'immagine o sulla sua scritta per entrare nell'area; chiudendo l'area si "
    "torna sempre alla schermata principale.",
    "Le aree lavorano insieme. Un articolo caricato in magazzino con un'operazione di carico aumenta la sua "
    "giacenza; lo scarico, il DDT e la fattura proforma la diminuiscono quando prendete l'articolo dall'archivio "
    "scegliendo di aggiornare la giacenza. I dati del cliente passano dall'anagrafica ai documenti con un clic, "
    "senza doverli riscrivere.",
    "Carichi, scarichi, DDT e fatture proforma sono tenuti per anno solare: entrando in una di queste aree "
    "scrivete l'anno con quattro cifre (il programma propone quello in corso) e lavorate sull'archivio di "
    "quell'anno. Ogni anno ha il suo archivio, così gli anni passati restano consultabili.",
    "Tutti i dati stanno nella cartella del programma: gli archivi, le impostazioni, il logo, i file allegati e i "
    "file PDF ed Excel che il programma prepara. Ogni schermata ha il suo pulsante di guida che spiega i comandi di "
    "quella schermata; questa guida è uno sguardo d'insieme.",

    // The article archive.
    "L'area Magazzino tiene la scheda di ogni articolo. Le frecce in basso scorrono le schede dalla prima "
    "all'ultima e il numero in basso a destra indica la scheda che state guardando; una scheda nuova non ha ancora "
    "un numero finché non la salvate.",
    "Con Nuovo la schermata si svuota e propone i valori di partenza (giacenza 0, prezzi 0,00): compilate i campi e "
    "premete Salva. Se la scheda mostrata era già archiviata, Salva la aggiorna; se è nuova, la aggiunge in fondo "
    "all'archivio e ne mostra il numero. Le schede non vengono mai cancellate.",
    "Duplica crea una nuova scheda con gli stessi dati di quella mostrata: è il modo più rapido per inserire un "
    "articolo simile a uno già presente, cambiando solo il codice e quello che lo distingue.",
    "La scheda raccoglie il codice articolo, la tipologia, la marca e il modello, la descrizione e gli accessori; i "
    "dati di acquisto (fornitore, recapito preferenziale, data e documento di acquisto, modalità di ordine); la "
    "giacenza, l'avviso di sottoscorta, il costo, il valore, il prezzo, l'aliquota IVA e il prezzo con IVA; la "
    "collocazione in magazzino e le note.",
    "Il fornitore non va scritto a mano: il pulsante accanto al recapito apre la ricerca nell'anagrafica dei "
    "fornitori e, scelto il fornitore, ne copia nella scheda il nome, il recapito e la modalità di ordine.",
    "La giacenza è il numero di pezzi in magazzino. Potete scriverla direttamente oppure usare i pulsanti + e -: si "
    "apre una piccola finestra in cui indicate la quantità da aggiungere o da togliere e il programma calcola la "
    "nuova giacenza. Ricordate di salvare la scheda.",
    "Indicati il prezzo e l'aliquota IVA, Calcola trova il prezzo con IVA; al contrario, partendo dal prezzo con IVA, "
    "Scorpora ricava il prezzo senza IVA. Gli importi si scrivono con la virgola e tengono fino a quattro decimali.",
    "Calcola valore moltiplica il costo per la giacenza e mostra il valore della merce di quell'articolo presente in "
    "magazzino. È il valore che l'inventario somma.",
    "Nel campo dell'avviso di sottoscorta scrivete il numero di pezzi sotto il quale volete essere avvisati. Il "
    "comando dei materiali in esaurimento elenca tutti gli articoli con la giacenza pari o inferiore al loro "
    "avviso; un doppio clic su una riga apre la scheda dell'articolo.",
    "La tipologia è la categoria dell'articolo. Scrivetela sempre allo stesso modo per gli articoli dello stesso "
    "genere: è il dato che l'inventario usa per mostrare solo una categoria.",
    "Le note accolgono ciò che non trova posto negli altri campi. Con Altre informazioni potete registrare altezza, "
    "larghezza, lunghezza e data di scadenza dell'articolo.",
    "Cerca apre la ricerca degli articoli: non serve scrivere il dato intero, basta una parte del codice, della "
    "descrizione o di un altro campo, senza badare a maiuscole e minuscole. I risultati compaiono in ordine "
    "alfabetico e un doppio clic carica la scheda scelta.",
    "Il comando di ricerca sul Web apre il browser con una ricerca su marca e modello dell'articolo mostrato: è "
    "comodo per trovare schede tecniche, immagini o prezzi.",
    "Ad ogni scheda potete allegare fino a tre file, per esempio una fotografia, un manuale o una fattura di "
    "acquisto. Il programma ne fa una copia nella cartella Documenti_Allegati, dentro la cartella del programma, e "
    "dalla scheda potete riaprirli in ogni momento.",
    "Stampa manda la scheda dell'articolo alla stampante; PDF la scrive nel file Articolo.pdf nella cartella del "
    "programma e vi propone di aprirlo.",
    "Esporta copia tutto l'archivio degli articoli nel file Magazzino.xls, che potete aprire con il foglio di "
    "calcolo per elaborazioni o stampe personalizzate.",

    // The inventory.
    "L'area Inventario mostra gli articoli del magazzino con la loro giacenza e il loro valore, e in fondo il valore "
    "totale della merce. Potete vedere tutti gli articoli oppure solo quelli di una tipologia.",
    "Per un inventario parziale scrivete la tipologia e premete Visualizza: compariranno solo gli articoli di "
    "quella categoria, con il loro valore complessivo. Lasciando vuota la tipologia otterrete l'inventario di tutto "
    "il magazzino.",
    "L'inventario si può stampare e vi si può cercare un testo con Trova. I valori si basano su costo e giacenza di "
    "ogni scheda: tenete aggiornati questi due dati e l'inventario sarà sempre esatto.",

    // Goods-in and goods-out.
    "Le aree Carico merce e Scarico merce registrano le operazioni di entrata e di uscita della merce. Ogni anno "
    "solare ha il suo archivio di carichi e il suo archivio di scarichi: indicate l'anno all'ingresso e lavorate "
    "sulle operazioni di quell'anno.",
    "Con Nuovo si prepara una nuova operazione; la data si sceglie dal calendario. Scrivete la quantità e premete "
    "il pulsante che "
    "importa l'articolo: si apre la ricerca nel magazzino e, scelto l'articolo, potete importarlo così com'è "
    "oppure importarlo aggiornando la giacenza.",
    "Importando con l'aggiornamento della giacenza, il carico aggiunge la quantità ai pezzi in magazzino e lo "
    "scarico la toglie; se uno scarico chiede più pezzi di quelli presenti, il programma avvisa e non cambia nulla. "
    "Il valore della merce dell'articolo viene ricalcolato.",
    "La scheda dell'operazione riporta, oltre all'articolo e alla quantità, il costo (o prezzo) unitario e il "
    "totale, il fornitore per i carichi o il cliente per gli scarichi (che potete prendere dall'anagrafica dei "
    "clienti), il numero e la data del documento che accompagna la merce e le note. Duplica crea una nuova "
    "operazione uguale a quella mostrata.",
    "Un'operazione non ancora pagata si segna con la casella Conto da saldare. L'elenco delle operazioni in "
    "sospeso mostra "
    "tutte quelle dell'anno da pagare; un doppio clic riapre l'operazione, per esempio per segnarla come pagata.",
    "Le ricerche trovano le operazioni per parte del nome, dell'articolo o di un altro dato. Anche alle operazioni "
    "potete allegare fino a tre file, come la bolla o la ricevuta.",
    "Ogni operazione si può stampare; Esporta copia le operazioni dell'anno nel file Operazioni_Carico.xls o "
    "Operazioni_Scarico.xls.",
    "I riepiloghi dei carichi e degli scarichi raccolgono le operazioni tra due date dello stesso anno: indicate "
    "l'inizio e la fine del periodo e ottenete l'elenco delle operazioni, il loro numero e la somma dei loro "
    "totali.",
    "Il riepilogo può riguardare tutti gli articoli oppure uno solo, indicandone il codice: in questo caso vedrete "
    "quanta merce di "
    "quell'articolo è entrata o uscita nel periodo scelto. Anche il riepilogo si può stampare.",

    // The DDT work area.
    "L'area Documenti di trasporto prepara i DDT che accompagnano la merce consegnata. Indicate l'anno con quattro "
    "cifre e aprite l'archivio dei DDT di quell'anno; per cambiare anno si torna alla schermata principale.",
    "La numerazione è automatica: con Nuovo il programma propone come numero il numero iniziale più i DDT già "
    "presenti nell'anno, e la data di oggi. Il numero iniziale si imposta una volta con il comando della "
    "numerazione, per esempio quando iniziate a usare il programma a metà anno.",
    "I dati della vostra ditta (ragione sociale, indirizzo, partita IVA, codice fiscale, condizioni di pagamento, "
    "banca, IBAN e aliquota IVA) compaiono su ogni documento e restano memorizzati da una volta all'altra: li "
    "scrivete una volta sola.",
    "Il cliente si prende dall'anagrafica con il pulsante accanto al suo nome: scelto il cliente, nome, indirizzo, "
    "partita IVA e codice fiscale si riempiono da soli.",
    "Il DDT ha trenta righe divise in sei pagine da cinque. Per ogni riga scrivete la quantità e premete il "
    "pulsante della riga: scegliete l'articolo dal magazzino e il codice, la descrizione e il prezzo entrano nella "
    "riga. Importandolo con l'aggiornamento della giacenza, i pezzi vengono tolti dal magazzino.",
    "Ogni riga può avere uno sconto in percentuale e può essere segnata come esente IVA. Calcola ricava l'importo "
    "di ogni riga e i totali del documento: imponibile, imposta, IVA, importi esenti e totale.",
    "Gli importi sono in euro e si scrivono con la virgola; prezzi e importi delle righe tengono fino a quattro "
    "decimali, mentre i totali del documento sono arrotondati al centesimo.",
    "Con i dati di trasporto indicate vettore, destinazione della merce, causale, aspetto esteriore dei beni, ora e "
    "data di inizio del trasporto e della consegna, porto. "
    "La casella della consegna segna i DDT consegnati; l'elenco dei DDT non ancora consegnati li raccoglie tutti.",
    "Il logo della ditta, scelto una volta con l'apposito comando, viene stampato su DDT e fatture proforma. Il DDT "
    "si può stampare, vedere in anteprima o salvare nel file DDT.pdf; si può cercare e si può esportare nel file "
    "DDT.xls.",

    // The proforma invoice work area.
    "L'area Fatture proforma funziona come quella dei DDT: si sceglie l'anno, si crea la fattura con Nuovo, si "
    "prende il cliente dall'anagrafica e gli articoli dal magazzino, si calcolano i totali e si salva.",
    "Il numero della fattura segue il numero iniziale e le fatture già presenti nell'anno. Nella finestra della "
    "numerazione potete anche scegliere di far seguire al numero la barra e l'anno, per esempio 12/2026.",
    "Come nel DDT, ogni riga può avere uno sconto ed essere esente IVA, gli articoli si prendono dal magazzino con "
    "o senza aggiornamento della giacenza e una finestra apposita raccoglie i dati del trasporto della fattura.",
    "Una fattura si può riempire partendo da un DDT già emesso: il comando di importazione mostra i DDT dell'anno e "
    "copia nella fattura il cliente e le righe del documento scelto, senza riscriverli.",
    "La casella del pagamento segna le fatture già incassate; l'elenco delle fatture non pagate mostra quelle ancora "
    "da incassare, e un doppio clic riapre la fattura.",
    "I dati della vostra ditta che compaiono sulla fattura vengono salvati quando chiudete la schermata e li "
    "ritroverete la volta successiva, gli stessi usati dai DDT.",
    "I riepiloghi mensile, trimestrale e annuale elencano le fatture del periodo scelto e ne sommano imponibile, "
    "imposta, importi esenti e totale: un colpo d'occhio sull'andamento delle vendite.",
    "Come i DDT, la fattura si stampa, si vede in anteprima, si salva nel file Fattura.pdf, si cerca e si esporta "
    "nel file Fatture.xls. Ricordate che la fattura proforma non sostituisce la fattura fiscale.",

    // The revenue chart.
    "Il grafico del fatturato, dal menu delle fatture proforma, mostra gli incassi di un anno mese per mese: "
    "scrivete l'anno e premete Apri. Ogni mese somma i totali, IVA compresa, delle fatture proforma di quel mese.",
    "Il grafico si può vedere come dodici barre tridimensionali, una per mese, oppure come torta, e si può stampare "
    "sulla stampante che preferite.",

    // The client registry.
    "L'area Clienti tiene l'anagrafica dei clienti: cognome e nome o denominazione della ditta, indirizzo di "
    "residenza, dati di nascita, tre numeri di telefono e quello preferito, e-mail ordinaria e PEC, codice fiscale, "
    "partita IVA, codice destinatario, documento di identità, carta di credito e IBAN.",
    "Nella scheda potete annotare i prodotti e i servizi che interessano al cliente, le domande rimaste aperte e le "
    "note. I campi come il codice fiscale, l'IBAN e la provincia vengono scritti in maiuscolo mentre digitate.",
    "La casella del richiamo segna i clienti da ricontattare; il comando dei clienti da ricontattare li elenca "
    "tutti e un doppio clic apre la scheda del cliente.",
    "Come per gli articoli, Nuovo, Salva e Duplica creano, aggiornano e copiano le schede, e la ricerca trova i "
    "clienti anche scrivendo solo una parte del nome o di un altro dato.",
    "Anche alla scheda del cliente si possono allegare fino a tre file, per esempio la copia di un documento o di "
    "un contratto.",
    "Quattro pulsanti controllano i codici: il codice fiscale, la partita IVA (indicando anche l'ufficio che l'ha "
    "rilasciata), il numero della carta di credito e l'IBAN. Il controllo dice se il codice è scritto "
    "correttamente, non se appartiene davvero al cliente.",
    "Il pulsante della posta apre il vostro programma di posta elettronica con un nuovo messaggio indirizzato al "
    "cliente.",
    "La scheda del cliente si stampa, si vede in anteprima e si salva nel file Cliente.pdf; Esporta copia tutta "
    "l'anagrafica nel file Clienti.xls.",
    "Il cliente scelto dall'anagrafica passa con i suoi dati negli scarichi, nei DDT e nelle fatture proforma: "
    "tenere le schede complete fa risparmiare tempo in tutti i documenti.",

    // The supplier registry.
    "L'area Fornitori tiene l'anagrafica dei fornitori con le stesse funzioni dei clienti: schede nuove, "
    "salvataggio, duplicazione, ricerca, allegati, controllo dei codici, posta elettronica, stampa, anteprima, file "
    "Fornitore.pdf ed esportazione nel file Fornitori.xls.",
    "Per ogni fornitore annotate, oltre ai recapiti, il recapito preferito e la modalità di ordine della merce: "
    "sono i dati che la scheda dell'articolo riprende quando scegliete il fornitore.",
    "Anche i fornitori hanno la casella del richiamo e l'elenco dei fornitori da ricontattare, utile per ricordare "
    "ordini e solleciti.",
    "La ricerca dei fornitori serve anche alla scheda dell'articolo: da lì, con il pulsante del fornitore, "
    "scegliete il fornitore senza riscriverne i dati.",

    // The spreadsheet export.
    "Ogni archivio si può esportare: articoli, clienti, fornitori, carichi, scarichi, DDT e fatture proforma. "
    "L'esportazione mostra prima i dati in una tabella e poi li scrive in un file con estensione .xls nella "
    "cartella del programma.",
    "I file esportati si aprono con il foglio di calcolo e hanno un nome fisso: ogni nuova esportazione sostituisce "
    "la precedente senza chiedere conferma. Se volete conservare un'esportazione, copiatela altrove con un altro "
    "nome.",

    // The access password.
    "L'accesso al programma è protetto da una password. Dopo ogni installazione la password è parolainiziale; "
    "potete scriverla in minuscolo o in maiuscolo, perché il programma non distingue le lettere maiuscole dalle "
    "minuscole.",
    "Potete cambiare la password in qualsiasi momento con Cambia password nella finestra di accesso: scrivete la "
    "vecchia password, la nuova e la conferma, poi premete OK. Dopo il cambio si torna alla finestra di accesso, "
    "dove userete la nuova password.",
    "La password è conservata, in forma non leggibile, nel file unins000.dll della cartella del programma. Se la "
    "dimenticate, cancellate quel file e installate di nuovo il programma: il file originale torna al suo posto con "
    "la password parolainiziale, e i vostri archivi restano intatti.",

    // Local network.
    "Zozuzoz può essere usato in una piccola rete locale: mettete la cartella del programma in una cartella "
    "condivisa e avviatelo dai vari computer. Tutti lavoreranno sugli stessi archivi.",
    "Il programma non blocca le schede: se due persone modificano la stessa scheda nello stesso momento, resta "
    "l'ultima salvata. Accordatevi perché ognuno lavori su schede diverse.",

    // USB stick and backup.
    "Tutto ciò che serve al programma sta nella sua cartella. Potete tenerla su una chiavetta USB e avviare il "
    "programma da lì, su un computer dove Zozuzoz è già stato installato.",
    "Per fare una copia di sicurezza basta copiare l'intera cartella del programma su un disco esterno, su una "
    "chiavetta o su un altro computer. Fatelo spesso, per esempio alla fine di ogni settimana.",
    "Per recuperare i dati da una copia, rimettete la cartella copiata al posto di quella originale: archivi, "
    "impostazioni, logo, allegati e password tornano come erano al momento della copia.",

    // Closing.
    "Buon lavoro con Zozuzoz! Quando avete un dubbio, il pulsante della guida di ogni schermata spiega i suoi "
    "comandi, e la guida in formato PDF raccoglie tutte le spiegazioni in un unico documento da consultare o "
    "stampare.",
};

// The compiler deduces the array's length from its initialiser, so this check is what notices a
// lost or stray comma. Dropping the comma after one paragraph gives 75 elements and stops the
// build; an extra comma inside a paragraph gives 77 and stops it too. One mistake of each kind
// would cancel out and pass, so reread the commas after moving text around. When a paragraph is
// added or removed on purpose, change both the number and the message: one more paragraph means 77
// in both places.
static_assert(std::size(kParagrafi) == 76, "the general help has 76 paragraphs");

}  // namespace

// Builds the complete text anew on each call from the constant array and keeps no state, so
// repeated calls give equal strings and the caller owns its copy. The result has the form that
// TfrmGuida describes for txtGuida: plain paragraphs with a blank line between them and no title,
// since the title travels separately through ApriGuida. The wording describes behaviour found
// elsewhere in the program, such as file names, the limit of three attachments and the thirty
// document rows in six pages of five. Nothing ties these statements to the code, so a change to
// such a behaviour needs a matching edit in the array.
QString TestoGuidaAvvio() {
  // The paragraphs are collected in a list rather than appended to one string, because the join
  // can then place separators strictly between them. Appending text and separator in the loop
  // would leave an empty paragraph at the end, or need a special case for the first or last
  // element.
  QStringList p;
  // The literals hold accented Italian letters, so the bytes must be decoded as UTF-8, which also
  // requires the source to be saved and compiled in that encoding. The letter è, for instance, is
  // the two bytes C3 A8; read as Latin-1 they would appear as two wrong characters instead of one.
  // Decoding runs up to the terminating zero of each literal, so a paragraph must not contain a
  // zero character itself. The range loop takes its bounds from the array, so it needs no change
  // when paragraphs are added.
  for (const char* s : kParagrafi) p << QString::fromUtf8(s);
  // One CR LF pair ends the paragraph and the second makes the blank line after it. Three
  // paragraphs A, B and C would become A, blank line, B, blank line, C, with nothing before A or
  // after C. The 76 paragraphs thus get 75 separators of four characters each, 300 characters in
  // all. A paragraph that contained the same sequence itself could not be told apart from two
  // paragraphs in the result.
  return p.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace shell
