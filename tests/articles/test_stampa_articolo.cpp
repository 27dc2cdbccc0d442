// The article card's print and PDF: the rows from the controls on screen,
// Articolo.pdf checked with the qpdf and poppler tools.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "articles/ArticoliTest.h"
#include "ui/ReportScheda.h"

namespace zt {
namespace {

// Runs the external tools that judge the PDF from outside the program. Each test fills the card's
// controls, clicks the PDF or print button, and checks the recorded boxes and opened files; the
// PDF tests then read Articolo.pdf back through these tools as text, properties, fonts or word
// positions. Standard output and errors come back joined, so a failed check can show the tool's
// complaint. The tools must be installed, and each gets at most 60 seconds.
QString Esegui(const QString& prog, const QStringList& args, int* rc = nullptr) {
  QProcess p;
  p.start(prog, args);
  p.waitForFinished(60000);
  if (rc) *rc = p.exitCode();
  return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

// Caption and content as pdftotext lays them out on one line.
QRegularExpression Riga(const QString& didascalia, const QString& contenuto) {
  // Both texts are escaped because captions such as "Valore (costo x giacenza):" hold parentheses.
  // The line ends on both sides make the row match whole: "10" does not pass for "100".
  return QRegularExpression("(^|\\n)\\s*" + QRegularExpression::escape(didascalia) + "\\s+" +
                            QRegularExpression::escape(contenuto) + "\\s*(\\n|$)");
}

class StampaArticolo : public CardTest {
 protected:
  // The card as a user filled it, not saved.
  void compila() {
    const std::pair<ui::Edit*, QString> campi[] = {
        {card->txtCodice, "ART-001"},         {card->txtTipologia, "PNEUMATICI"},
        {card->txtMarca, "Marca Uno"},        {card->txtModello, "Modello X"},
        {card->txtDescrizione, "Pneumatico estivo"}, {card->txtAccessori, "Valvola"},
        {card->txtFornitore, "Fornitore Srl"}, {card->txtRecapiti, "0123 456789"},
        {card->txtData, "05/03/2024"},        {card->txtDocumento, "Fattura 12"},
        {card->txtOrdine, "Telefono"},        {card->txtGiacenza, "10"},
        {card->txtCosto, "12,50"},            {card->txtValore, "125,00"},
        {card->txtSottoscorta, "5"},          {card->txtPrezzo, "20,00"},
        {card->txtPercIva, "22"},             {card->txtPrezzo_con_Iva, "24,40"},
        {card->txtCollocazione, "Scaffale B"}, {card->txtNote, "Nota finale àè"},
    };
    // The blanks around each value must not reach the joined row: "  5 " has to print as "5 pezzi
    // rimasti", with a single blank between. Around a whole value Riga accepts any white space.
    for (const auto& [e, t] : campi) e->setText("  " + t + " ");
    // These four controls print under other captions: Altezza, Larghezza, Lunghezza and Scadenza,
    // in this order.
    card->memConsumo->setText("195");
    card->memAderenza->setText("65");
    card->memRumore->setText("15");
    card->memOnde->setText("12/2026");
  }
  QString pdf() const { return dir + "Articolo.pdf"; }
  // Reads the file anew at each call, so call it after the export. The -layout option keeps
  // caption and content on one line, as Riga expects, and the final "-" sends the text to standard
  // output.
  QString testo() const { return Esegui("pdftotext", {"-layout", "-enc", "UTF-8", pdf(), "-"}); }
};

TEST_F(StampaArticolo, PdfOfAFilledCardPassesTheToolsAndShowsEveryRow) {
  compila();
  // The answer to the question must be ready before the click; Yes makes the program open the
  // file.
  dlg.risposte = {true};
  clic(card->cmdPDF);
  ASSERT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(dlg.boxes[0].tipo, Box::Domanda);
  EXPECT_EQ(dlg.boxes[0].testo,
            "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
  // The path is handed over in quotes, so that blanks in the folder name do not split it.
  EXPECT_EQ(aperti, QStringList({"\"" + pdf() + "\""}));

  // Starts at -1 so that a value left unset cannot pass for success. qpdf gives 0 only when it
  // finds neither errors nor warnings.
  int rc = -1;
  const QString check = Esegui("qpdf", {"--check", pdf()}, &rc);
  EXPECT_EQ(rc, 0) << check.toStdString();

  const QString info = Esegui("pdfinfo", {pdf()});
  // A4 is 210 x 297 mm, which is 595.28 x 841.89 points; the pattern leaves the last decimals open
  // to rounding.
  for (const char* riga : {"Title:\\s+Scheda informativa\\n", "Subject:\\s+Scheda informativa\\n",
                           "Author:\\s+Corvinet\\n", "Creator:\\s+Corvinet\\n", "Pages:\\s+1\\n",
                           "Page size:\\s+595.2\\d* x 841.8\\d* pts \\(A4\\)", "Encrypted:\\s+no\\n"})
    EXPECT_TRUE(info.contains(QRegularExpression(riga))) << riga << "\n" << info.toStdString();

  const QString fonts = Esegui("pdffonts", {pdf()});
  // Skips the two heading lines of pdffonts, the column names and the dashes.
  const QStringList righeFont = fonts.split('\n', Qt::SkipEmptyParts).mid(2);
  EXPECT_FALSE(righeFont.isEmpty());
  // The three "no" are the embedded, subset and Unicode-map columns: the PDF relies on the
  // standard Helvetica of the viewer, with an encoding that covers the accented letters.
  for (const QString& r : righeFont)
    EXPECT_TRUE(r.contains(QRegularExpression("^Helvetica\\s+Type 1\\s+WinAnsi\\s+no\\s+no\\s+no"))) << r.toStdString();

  const QString t = testo();
  EXPECT_TRUE(t.contains("SCHEDA ARTICOLO")) << t.toStdString();
  const std::pair<QString, QString> righe[] = {
      {"Codice articolo:", "ART-001"},
      {"Tipologia:", "PNEUMATICI"},
      {"Marca:", "Marca Uno"},
      {"Modello:", "Modello X"},
      {"Descrizione:", "Pneumatico estivo"},
      {"Accessori:", "Valvola"},
      {"Fornitore:", "Fornitore Srl"},
      {"Recapito preferenziale:", "0123 456789"},
      {"Data acquisto:", "05/03/2024"},
      {"Documento acquisto:", "Fattura 12"},
      {"Modalità ordine merce:", "Telefono"},
      {"Giacenza:", "10"},
      {"Costo:", "12,50"},
      {"Valore (costo x giacenza):", "125,00"},
      {"Preavviso sottoscorta:", "5 pezzi rimasti"},
      {"Prezzo:", "20,00"},
      {"Aliquota IVA:", "22"},
      {"Prezzo con IVA:", "24,40"},
      {"Collocazione in magazzino:", "Scaffale B"},
      {"Altezza:", "195"},
      {"Larghezza:", "65"},
      {"Lunghezza:", "15"},
      {"Scadenza:", "12/2026"},
      {"Note:", "Nota finale àè"},
  };
  // Each search resumes one character after the start of the last match, not at its end: a match
  // also takes the line break behind it, which the next row needs as its own beginning. A row out
  // of order is then not found.
  int pos = 0;
  for (const auto& [didascalia, contenuto] : righe) {
    QRegularExpressionMatch m = Riga(didascalia, contenuto).match(t, pos);
    EXPECT_TRUE(m.hasMatch()) << didascalia.toStdString();
    if (m.hasMatch()) pos = int(m.capturedStart()) + 1;  // the rows come in order
  }
  EXPECT_TRUE(t.contains(QRegularExpression(
      "Stampa eseguita in data \\d\\d/\\d\\d/\\d\\d\\d\\d alle ore \\d\\d:\\d\\d:\\d\\d")));
  EXPECT_TRUE(t.contains(QDate::currentDate().toString("dd/MM/yyyy")));
}

TEST_F(StampaArticolo, EmptyMinimumStockLeavesTheBlankAndALongDescriptionIsCut) {
  compila();
  card->txtSottoscorta->clear();
  // Only the 0 is filled in here; the sixty repeated words, 420 characters, are what overruns the
  // row. "FINE" stands last, so its absence shows the cut.
  const QString lunga = QString("Descrizione lunghissima numero %1 ").repeated(1).arg(0) +
                        QString("parola ").repeated(60) + "FINE";
  card->txtDescrizione->setText(lunga);
  dlg.risposte = {false};
  clic(card->cmdPDF);
  EXPECT_TRUE(aperti.isEmpty());  // No: nothing opened, the file stays
  ASSERT_TRUE(QFileInfo::exists(pdf()));

  // Where the text of each row starts on the page.
  const QString bbox = Esegui("pdftotext", {"-bbox", pdf(), "-"});
  // Gives the top of the first word equal to parola, in points from the top of the page, or -1
  // when the word is not there.
  auto alto = [&](const QString& parola) {
    QRegularExpressionMatch m =
        QRegularExpression("yMin=\"([0-9.]+)\"[^>]*>" + QRegularExpression::escape(parola) + "</word>").match(bbox);
    return m.hasMatch() ? m.captured(1).toDouble() : -1.0;
  };
  // Points per millimetre: 10 mm are about 28.35 points. A description that wrapped would push the
  // rows below it further down.
  const double pt = 72 / 25.4;
  // "Accessori:" and "Fornitore:" keep their places 10 mm apart below the description.
  EXPECT_NEAR(alto("Accessori:") - alto("Descrizione:"), 10 * pt, 0.5);
  EXPECT_NEAR(alto("Fornitore:") - alto("Accessori:"), 10 * pt, 0.5);
  EXPECT_NEAR(alto("Valvola"), alto("Accessori:"), 1.5);

  const QString t = testo();
  EXPECT_TRUE(t.contains("Descrizione lunghissima numero 0 parola"));
  EXPECT_FALSE(t.contains("FINE"));  // cut at the row's edge, not wrapped
  // Only white space may stand between caption and unit, so an empty minimum stock must not print
  // as 0.
  EXPECT_TRUE(t.contains(QRegularExpression("\\n\\s*Preavviso sottoscorta:\\s+pezzi rimasti\\s*\\n")));
}

TEST_F(StampaArticolo, ASecondPdfReplacesTheFileWithoutAsking) {
  compila();
  // One answer for each export. Both boxes are the question whether to open the file, so none asks
  // about overwriting.
  dlg.risposte = {false, false};
  clic(card->cmdPDF);
  card->txtCodice->setText("ALTRO-002");
  clic(card->cmdPDF);
  EXPECT_EQ(dlg.boxes.size(), 2u);
  for (const Box& b : dlg.boxes) EXPECT_EQ(b.tipo, Box::Domanda);
  const QString t = testo();
  EXPECT_TRUE(t.contains("ALTRO-002"));
  EXPECT_FALSE(t.contains("ART-001"));
  // The filter also takes hidden files and names that go on after ".pdf", so a temporary or backup
  // file left by the replacement would show up.
  EXPECT_TRUE(QDir(dir).entryList({"*.pdf*", ".*"}, QDir::Files | QDir::Hidden) == QStringList({"Articolo.pdf"}));
}

TEST_F(StampaArticolo, AnUnwritableFileGivesTheWarningAndNoQuestion) {
  compila();
  // A folder in the file's place makes the creation fail even for a user whom permissions would
  // not stop. No answer is prepared, since no question may come.
  ASSERT_TRUE(QDir(dir).mkdir("Articolo.pdf"));
  clic(card->cmdPDF);
  ASSERT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(dlg.boxes[0].tipo, Box::Notifica);
  EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
  EXPECT_EQ(dlg.boxes[0].testo,
            AvvisoCartellaAlPosto("Attenzione: il sistema non permette di creare il file PDF.", dir + "Articolo.pdf"));
  EXPECT_TRUE(aperti.isEmpty());
}

TEST_F(StampaArticolo, PrintOpensThePrintDialogAndCancelPrintsNothing) {
  compila();
  clic(card->cmdStampa);
  // The print dialog is the one box expected: a cancelled print adds no message after it.
  ASSERT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(dlg.boxes[0].tipo, Box::Stampa);
}

}  // namespace
}  // namespace zt
