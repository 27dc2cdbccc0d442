/*
 * Lays out the help texts as an A4 manual in a single forward pass: a cursor moves down the page
 * and a new page starts when the next line would not fit. Titles and paragraphs are first split to
 * the text width, then set line by line through the cursor, while the banner, the centred titles
 * and the rules are drawn straight on the document. Both ways draw on the same current page, so a
 * page has to be started before anything else.
 */
#include "core/PdfManuale.h"

#include <QRegularExpression>

namespace core {
namespace {

constexpr double kLargo = 595.276, kAlto = 841.89;  // A4 in points
constexpr double kMargine = 56.7;                   // 20 mm
const QColor kTitoli(0xDC, 0x14, 0x3C);             // the help window's crimson titles
const QColor kGrigio(0x70, 0x80, 0x90);

// Holds the document by reference and must not outlive it. The cursor y_ is the bottom of the last
// line set, and drawing made directly on the document does not move it.
class Impaginatore {
 public:
  explicit Impaginatore(DocumentoPdf& doc) : doc_(doc) {}

  // The number is drawn in the bottom margin, below the limit that spazio keeps, so text set by
  // riga does not run into it. The title page counts as 1.
  void pagina() {
    doc_.nuovaPagina(kLargo, kAlto);
    ++numero_;
    QString n = QStringLiteral("- %1 -").arg(numero_);
    double w = LarghezzaTesto(FontPdf::Helvetica, 9, n);
    doc_.testo((kLargo - w) / 2, kAlto - kMargine / 2, FontPdf::Helvetica, 9, kGrigio, n);
    y_ = kMargine;
  }
  // Starts a new page unless altezza points still fit.
  void spazio(double altezza) {
    // The limit is 841.89 - 56.7 = 785.19: with y_ at 775 a 15 point line would end at 790, so it
    // goes to the next page.
    if (y_ + altezza > kAlto - kMargine) pagina();
  }
  // The baseline lies a quarter of the line height above the line's bottom: from y_ 100 with
  // interlinea 15 the cursor goes to 115 and the text sits on 111.25. The text is not wrapped
  // here.
  void riga(const QString& t, FontPdf f, double punti, const QColor& c, double interlinea) {
    spazio(interlinea);
    y_ += interlinea;
    doc_.testo(kMargine, y_ - interlinea * 0.25, f, punti, c, t);
  }
  // No page check: a gap that runs past the bottom margin just makes the next riga start a page.
  void avanza(double dy) { y_ += dy; }
  double y() const { return y_; }

 private:
  DocumentoPdf& doc_;
  int numero_ = 0;
  double y_ = kMargine;
};

}  // namespace

// Words are added while the line still fits, and runs of white space count as one blank. Blank
// text gives an empty list.
QStringList AndataACapo(const QString& testo, FontPdf font, double punti, double larghezza) {
  QStringList righe;
  static const QRegularExpression spazi(QStringLiteral("\\s+"));
  QString corrente;
  for (const QString& parola : testo.split(spazi, Qt::SkipEmptyParts)) {
    QString prova = corrente.isEmpty() ? parola : corrente + QLatin1Char(' ') + parola;
    if (LarghezzaTesto(font, punti, prova) <= larghezza) {
      corrente = prova;
      continue;
    }
    if (!corrente.isEmpty()) righe << corrente;
    // A word wider than the line is broken where it reaches the edge.
    corrente = parola;
    // At least one character is taken each time, so the loop ends even when a single character is
    // too wide. If four characters fit, a word of ten gives 4 and 4, and the last 2 stay open for
    // the next word to join.
    while (LarghezzaTesto(font, punti, corrente) > larghezza && corrente.size() > 1) {
      int n = corrente.size() - 1;
      while (n > 1 && LarghezzaTesto(font, punti, corrente.left(n)) > larghezza) --n;
      righe << corrente.left(n);
      corrente = corrente.mid(n);
    }
  }
  if (!corrente.isEmpty()) righe << corrente;
  return righe;
}

DocumentoPdf CreaManuale(const std::vector<VoceManuale>& voci) {
  DocumentoPdf doc;
  InfoPdf info;
  info.titolo = QStringLiteral("Guida all'utilizzo del software");
  info.soggetto = QStringLiteral("Manuale di Zozuzoz");
  info.autore = QStringLiteral("Corvinet");
  info.creatore = QStringLiteral("Corvinet");
  doc.setInfo(info);
  const double largo = kLargo - 2 * kMargine;

  // Title page with the list of the sections.
  Impaginatore imp(doc);
  imp.pagina();
  doc.rettangolo(kMargine, 200, largo, 90, QColor(0xFF, 0x8C, 0x00));
  auto centrato = [&](const QString& t, FontPdf f, double punti, double baseline, const QColor& c) {
    doc.testo((kLargo - LarghezzaTesto(f, punti, t)) / 2, baseline, f, punti, c, t);
  };
  centrato(QStringLiteral("Zozuzoz"), FontPdf::HelveticaBold, 36, 245, Qt::white);
  centrato(QStringLiteral("Guida all'utilizzo del software"), FontPdf::Helvetica, 16, 275, Qt::white);
  // Moves the cursor from 56.7 to 376.7, clear of the banner that ends at 290.
  imp.avanza(320);
  if (!voci.empty()) {
    imp.riga(QStringLiteral("Argomenti"), FontPdf::HelveticaBold, 13, kTitoli, 20);
    int i = 0;
    for (const VoceManuale& v : voci)
      for (const QString& r : AndataACapo(QStringLiteral("%1. ").arg(++i) + v.first, FontPdf::Helvetica, 11, largo))
        imp.riga(r, FontPdf::Helvetica, 11, Qt::black, 15);
  }

  // One section per help title, each from a new page.
  static const QRegularExpression paragrafi(QStringLiteral("(\\r\\n|\\n|\\r)"));
  // Counts again from the start, so the section numbers match the list on the title page.
  int i = 0;
  for (const VoceManuale& v : voci) {
    imp.pagina();
    // The list is built once per section, so a title wrapped over several lines takes one number.
    // The title is joined after arg(), which leaves a "%1" inside it untouched.
    for (const QString& r : AndataACapo(QStringLiteral("%1. ").arg(++i) + v.first, FontPdf::HelveticaBold, 16, largo))
      imp.riga(r, FontPdf::HelveticaBold, 16, kTitoli, 22);
    imp.avanza(4);
    doc.linea(kMargine, imp.y(), kLargo - kMargine, imp.y(), kGrigio, 0.75);
    imp.avanza(10);
    // The pair "\r\n" is tried first and counts as one break, so "a\r\n\r\nb" gives "a", an empty
    // piece and "b"; the empty piece becomes a 7 point gap.
    for (const QString& par : v.second.split(paragrafi)) {
      if (par.trimmed().isEmpty()) {
        imp.avanza(7);
        continue;
      }
      for (const QString& r : AndataACapo(par, FontPdf::Helvetica, 11, largo))
        imp.riga(r, FontPdf::Helvetica, 11, Qt::black, 15);
    }
  }
  return doc;
}

}  // namespace core
