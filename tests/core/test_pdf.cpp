// Our PDF writer and the manual, checked with the qpdf and poppler tools.
#include <gtest/gtest.h>

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/Errori.h"
#include "core/Pdf.h"
#include "core/PdfManuale.h"

namespace {

using core::FontPdf;

// Exit code and output of an external tool; rc is -1 when it did not start or did not finish in
// time.
struct Esito {
  int rc;
  QString out;
};
Esito Esegui(const QString& prog, const QStringList& args) {
  QProcess p;
  p.start(prog, args);
  if (!p.waitForFinished(60000)) return {-1, QString()};
  // Standard error is joined to the output, so a tool's warnings can be searched for in the same
  // string.
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
}

class PdfTest : public ::testing::Test {
 protected:
  QTemporaryDir tmp;
  QString file(const QString& nome) const { return tmp.path() + "/" + nome; }
  // qpdf accepts the file; returns pdftotext's text in layout mode.
  QString controlla(const QString& path) {
    // qpdf reads the file's structure independently of the writer, so wrong offsets or lengths
    // show up here. The checks are EXPECT because ASSERT cannot be used in a function that returns
    // a value.
    Esito q = Esegui("qpdf", {"--check", path});
    EXPECT_EQ(q.rc, 0) << q.out.toStdString();
    EXPECT_FALSE(q.out.contains("WARNING")) << q.out.toStdString();
    // Layout mode keeps words drawn on one line together, which lets callers look for whole
    // phrases; the final "-" sends the text to standard output.
    return Esegui("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"}).out;
  }
};

TEST(PdfMetriche, StandardWidthsAndFontMapping) {
  struct Caso {
    FontPdf f;
    const char* testo;
    // Sum of the glyph widths in thousandths of the font size. At size 10 that is a hundredth of
    // the sum in points: "Hello" is 2278, so 22.78. Courier gives 600 to each character, so the
    // four in "iW@ " make 2400.
    int millesimi;
  };
  const Caso casi[] = {
      {FontPdf::Helvetica, "A", 667},          {FontPdf::Helvetica, "i", 222},
      {FontPdf::Helvetica, "W", 944},          {FontPdf::Helvetica, " ", 278},
      {FontPdf::Helvetica, "@", 1015},         {FontPdf::HelveticaOblique, "m", 833},
      {FontPdf::HelveticaBold, "i", 278},      {FontPdf::HelveticaBold, "@", 975},
      {FontPdf::HelveticaBoldOblique, "?", 611}, {FontPdf::Helvetica, "Hello", 722 + 556 + 222 + 222 + 556},
      {FontPdf::Courier, "iW@ ", 2400},        {FontPdf::CourierBold, "è", 600},
      {FontPdf::Helvetica, "à€", 556 + 556},
  };
  for (const Caso& c : casi)
    EXPECT_DOUBLE_EQ(core::LarghezzaTesto(c.f, 10, QString::fromUtf8(c.testo)), c.millesimi / 100.0) << c.testo;

  // Font names from the screen are mapped to the PDF's own families: the sans-serif ones tried
  // here go to Helvetica, Courier New to Courier, with bold and italic choosing the variant.
  EXPECT_EQ(core::FontPerNome("Arial", false, false), FontPdf::Helvetica);
  EXPECT_EQ(core::FontPerNome("Verdana", true, false), FontPdf::HelveticaBold);
  EXPECT_EQ(core::FontPerNome("Tahoma", false, true), FontPdf::HelveticaOblique);
  EXPECT_EQ(core::FontPerNome("Arial", true, true), FontPdf::HelveticaBoldOblique);
  EXPECT_EQ(core::FontPerNome("Courier New", false, false), FontPdf::Courier);
  EXPECT_EQ(core::FontPerNome("Courier New", true, false), FontPdf::CourierBold);
  EXPECT_STREQ(core::NomeFontPdf(FontPdf::HelveticaBoldOblique), "Helvetica-BoldOblique");
}

TEST_F(PdfTest, PagesTextPicturesAndInformationPassTheTools) {
  core::DocumentoPdf doc;
  // Parentheses and backslashes delimit and escape PDF strings, so an unescaped title would break
  // the file; the accents test the encoding of the information fields.
  doc.setInfo({"Scheda (prova) \\ uno", "Soggetto àè", "Corvinet", "Corvinet"});
  doc.nuovaPagina(595.276, 841.89);
  doc.rettangolo(50, 50, 200, 30, QColor(255, 140, 0), Qt::black);
  doc.testo(60, 70, FontPdf::Helvetica, 12, Qt::white, "Prima (pagina) \\ perché 100€");
  doc.linea(50, 100, 300, 100);
  // Half transparent on purpose: JPEG has no alpha channel, so the writer has to cope with the
  // transparency before encoding.
  QImage img(40, 30, QImage::Format_ARGB32);
  img.fill(QColor(0, 128, 128, 128));
  doc.immagine(400, 50, 40, 30, img);
  // Width and height are swapped, so the second page is landscape and the page size must be kept
  // per page.
  doc.nuovaPagina(841.89, 595.276);
  doc.testo(60, 70, FontPdf::CourierBold, 8, Qt::black, "Seconda pagina");
  // The character is outside WinAnsi, and the text read back below must show "?" in its place with
  // the words around it intact.
  doc.testo(60, 90, FontPdf::Helvetica, 8, Qt::black, "Carattere \u4e2d fuori codice");
  const QString path = file("prova.pdf");
  doc.salva(path);

  const QByteArray b = [&] {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
  }();
  EXPECT_TRUE(b.startsWith("%PDF-1.4\n"));
  EXPECT_TRUE(b.contains("/Filter /DCTDecode"));
  EXPECT_TRUE(b.contains("\xFF\xD8\xFF"));  // a JPEG stream
  // No stream may be deflated: the picture is stored as a JPEG and the rest stays plain.
  EXPECT_FALSE(b.contains("FlateDecode"));
  EXPECT_FALSE(b.contains("/Encrypt"));
  EXPECT_FALSE(b.contains("/Outlines"));
  EXPECT_TRUE(b.contains("/BaseFont /Helvetica /Encoding /WinAnsiEncoding"));

  const QString testo = controlla(path);
  EXPECT_TRUE(testo.contains("Prima (pagina) \\ perché 100€")) << testo.toStdString();
  EXPECT_TRUE(testo.contains("Seconda pagina"));
  EXPECT_TRUE(testo.contains("Carattere ? fuori codice"));

  const QString info = Esegui("pdfinfo", {path}).out;
  // pdfinfo pads its labels, hence \s+, and the closing \n makes sure nothing follows the value.
  // The four backslashes in the source match a single one in the title.
  EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Scheda \\(prova\\) \\\\ uno\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Subject:\\s+Soggetto àè\n")));
  EXPECT_TRUE(info.contains(QRegularExpression("Author:\\s+Corvinet\n")));
  EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+Corvinet\n")));
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\n")));
  EXPECT_TRUE(info.contains(QRegularExpression("Encrypted:\\s+no\n")));

  const QString fonts = Esegui("pdffonts", {path}).out;
  EXPECT_TRUE(fonts.contains("Helvetica")) << fonts.toStdString();
  EXPECT_TRUE(fonts.contains("Courier-Bold"));
  // The first two lines pdffonts prints are the column headings.
  for (const QString& riga : fonts.split('\n').mid(2))
    if (!riga.trimmed().isEmpty()) {
      // The three "no" columns are embedded, subset and Unicode map: the file relies on the
      // viewer's standard fonts, which is why the widths and the encoding must match them exactly.
      EXPECT_TRUE(riga.contains(QRegularExpression("WinAnsi\\s+no\\s+no\\s+no"))) << riga.toStdString();
    }
}

TEST_F(PdfTest, AnEmptyDocumentIsOneBlankPage) {
  const QString path = file("vuoto.pdf");
  // No page was ever opened, yet the file must still be valid and have one page.
  core::DocumentoPdf().salva(path);
  controlla(path);
  EXPECT_TRUE(Esegui("pdfinfo", {path}).out.contains(QRegularExpression("Pages:\\s+1\n")));
}

TEST_F(PdfTest, AFileThatCannotBeWrittenThrowsAndLeavesWhatWasThere) {
  // A folder in place of the file: it can be replaced by no one, root included.
  ASSERT_TRUE(QDir(tmp.path()).mkdir("Articolo.pdf"));
  core::DocumentoPdf doc;
  doc.testo(10, 10, FontPdf::Helvetica, 10, Qt::black, "x");
  // The document stays usable after a failed save: the same object is saved again below, this time
  // into a folder that does not exist.
  EXPECT_THROW(doc.salva(file("Articolo.pdf")), core::ErroreFile);
  EXPECT_TRUE(QFileInfo(file("Articolo.pdf")).isDir());
  EXPECT_THROW(doc.salva(file("manca/Articolo.pdf")), core::ErroreFile);
}

TEST(PdfManuale, WrapsWordsToTheWidth) {
  const QString testo = "uno due tre quattro cinque sei sette otto nove dieci undici dodici tredici";
  const QStringList righe = core::AndataACapo(testo, FontPdf::Helvetica, 11, 100);
  // Guards the checks below, which a text left on a single line could partly pass.
  ASSERT_GT(righe.size(), 2);
  // Each break takes the place of exactly one space, so joining with spaces gives the text back.
  EXPECT_EQ(righe.join(' '), testo);
  for (const QString& r : righe) EXPECT_LE(core::LarghezzaTesto(FontPdf::Helvetica, 11, r), 100);
  // A word wider than the line is broken, nothing is lost.
  const QString lunga(80, 'W');
  // A W at size 11 is 10.384 points wide, so nine fit in 100 (93.456) and ten do not (103.84). The
  // pieces are joined without a space because the break falls inside the word.
  const QStringList pezzi = core::AndataACapo(lunga, FontPdf::Helvetica, 11, 100);
  EXPECT_GT(pezzi.size(), 1);
  EXPECT_EQ(pezzi.join(""), lunga);
  // Blank text yields no lines at all, not one empty line.
  EXPECT_TRUE(core::AndataACapo("   ", FontPdf::Helvetica, 11, 100).isEmpty());
}

TEST_F(PdfTest, TheManualHasATitlePageAndOneSectionPerTitle) {
  QString lungo;
  // Blank lines separate the paragraphs; 400 of them are far more than one page holds.
  for (int i = 0; i < 400; ++i) lungo += QString("Paragrafo %1 della guida con parole.\r\n\r\n").arg(i);
  std::vector<core::VoceManuale> voci = {
      {"Guida generale", "Primo paragrafo.\r\n\r\nSecondo paragrafo con l'accento: perché."},
      {"Magazzino prodotti", lungo},
  };
  const QString path = file("Guida.pdf");
  core::CreaManuale(voci).salva(path);
  const QString testo = controlla(path);
  EXPECT_TRUE(testo.contains("Guida all'utilizzo del software"));
  // Sections are numbered from 1 in the order of the list.
  EXPECT_TRUE(testo.contains("1. Guida generale"));
  EXPECT_TRUE(testo.contains("2. Magazzino prodotti"));
  EXPECT_TRUE(testo.contains("Secondo paragrafo con l'accento: perché."));
  // The last paragraph being there shows that the text is not cut off at a page end.
  EXPECT_TRUE(testo.contains("Paragrafo 399 della guida con parole."));
  const QString info = Esegui("pdfinfo", {path}).out;
  QRegularExpressionMatch m = QRegularExpression("Pages:\\s+(\\d+)").match(info);
  // Without a match, captured(1) would be empty and count as 0 pages, hiding the real cause.
  ASSERT_TRUE(m.hasMatch());
  EXPECT_GT(m.captured(1).toInt(), 4);  // the long section continues over pages
  EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Guida all'utilizzo del software\n")));
}

}  // namespace
