/*
 * Supplies the wording and the column table for exporting a year of documents. The caller gives
 * the record's field numbers by position and the few titles that vary, and gets back columns that
 * each pair a field with its look on screen and in the file. The template in the header picks the
 * fields from a record layout and then calls the function here, so both routes share one column
 * order.
 */
#include "documents/EsportaDocumenti.h"

namespace documents {

QString TestoGuidaDocumentiEsportati(const QString& quali, const QString& formato) {
  // Each paragraph fills its own %1 before the join, so the first takes quali and the second
  // formato. Joining first would leave two equal markers, and a single arg would put the same text
  // in both. The blank line between paragraphs comes from the doubled line break.
  return QStringList{
      QStringLiteral("Il pulsante Esporta archivio consente di esportare %1 in un anno solare in un foglio di lavoro "
                     "di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in "
                     "formato XLS (ad esempio, con Open Office, Libre Office o Microsoft Office).")
          .arg(quali),
      QStringLiteral("Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di "
                     "Excel. Questa operazione crea in tempo reale un file in formato %1 contenente le schede in "
                     "archivio, che potrà essere aperto immediatamente rispondendo affermativamente al messaggio di "
                     "domanda che appare.")
          .arg(formato),
      QStringLiteral("A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome "
                     "qualsiasi.")}
      .join(QStringLiteral("\r\n\r\n"));
}

// The position in campi is the contract: entry 0 is the number, entry 17 the taxable total, entry
// 24 the flag. Two entries swapped by a caller would put values under the wrong headings with no
// error.
std::vector<ui::ColonnaEsportazione> ColonneDocumentoEsportato(const std::array<int, 25>& campi, const QString& numero,
                                                              const QString& totale, const QString& flag) {
  // Heading and width on screen, title and width in the file; the last six
  // columns may be retyped before exporting.
  auto col = [n = 0](const QString& intestazione, int schermo, int campo, const QString& titolo, int larghezza,
                     bool destra = false) mutable {
    ui::ColonnaEsportazione k{intestazione, titolo, larghezza, campo};
    k.destra = destra;
    // n lives in the lambda and counts its calls, so a column's place in the list decides whether
    // it can be edited. The taxable total and the rate are calls 18 and 19 and stay fixed; the tax
    // total is call 20 and the first that may be changed. A column added or removed above it
    // shifts this limit.
    k.modificabile = ++n >= 20;
    k.schermo = schermo;
    return k;
  };
  // For columns whose heading and width are the same in both places. It holds col by reference so
  // that direct and indirect calls advance one count; a copy would start a count of its own.
  auto uguale = [&col](const QString& titolo, int larghezza, int campo, bool destra = false) {
    return col(titolo, larghezza, campo, titolo, larghezza, destra);
  };
  const QString citta = QStringLiteral("Città");
  const auto c = [&campi](int i) { return campi[size_t(i)]; };
  // The elements of a braced list are evaluated from left to right, which is what lets the call
  // count match the column's position.
  return {
      uguale(numero, 160, c(0)),
      uguale(QStringLiteral("Data emissione"), 120, c(1)),
      uguale(QStringLiteral("Ditta emittente"), 250, c(2)),
      uguale(citta, 250, c(3)),
      uguale(QStringLiteral("Partita IVA"), 150, c(4)),
      uguale(QStringLiteral("Codice fiscale"), 150, c(5)),
      col(QStringLiteral("Cognome e nome o ragione sociale Cliente"), 250, c(6),
          QStringLiteral("Cognome e nome Cliente"), 250),
      uguale(QStringLiteral("Via e numero civico"), 250, c(7)),
      col(QStringLiteral("CAP"), 100, c(8), QStringLiteral("CAP"), 70),
      uguale(citta, 250, c(9)),
      uguale(QStringLiteral("Prov."), 50, c(10)),
      uguale(QStringLiteral("Partita IVA Cliente"), 150, c(11)),
      uguale(QStringLiteral("Codice fiscale Cliente"), 150, c(12)),
      uguale(QStringLiteral("Riferimenti"), 250, c(13)),
      uguale(QStringLiteral("Pagamento"), 250, c(14)),
      uguale(QStringLiteral("Banca d'appoggio"), 250, c(15)),
      uguale(QStringLiteral("IBAN"), 250, c(16)),
      uguale(QStringLiteral("Totale imponibile"), 150, c(17), true),
      uguale(QStringLiteral("% IVA"), 100, c(18), true),
      uguale(QStringLiteral("Totale imposta"), 150, c(19), true),
      uguale(QStringLiteral("Totale IVA inclusa"), 150, c(20), true),
      uguale(QStringLiteral("Totale esente"), 150, c(21), true),
      uguale(totale, 150, c(22), true),
      uguale(QStringLiteral("Note"), 350, c(23)),
      uguale(flag, 100, c(24)),
  };
}

}  // namespace documents
