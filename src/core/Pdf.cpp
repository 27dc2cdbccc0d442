/*
 * Builds a PDF 1.4 document in memory from pages, text, lines, rectangles and pictures. Drawing
 * calls append operators to the content of the last page and note the fonts and pictures it uses;
 * dati() later numbers the objects, writes them in order and closes with the cross-reference
 * table. Callers measure in points from the top left corner, while PDF counts from the bottom
 * left, so each drawing method turns y over with the page height. Text is measured and written in
 * the same Windows-1252 bytes, with built-in width tables for the standard fonts.
 */
#include "core/Pdf.h"

#include <QBuffer>
#include <QDateTime>
#include <QPainter>

#include <QMutex>
#include <algorithm>
#include <charconv>
#include <cstdio>

#include "core/Cartella.h"
#include "core/Win1252.h"

namespace core {
namespace {

// Advances of the standard fonts for the bytes 32 to 255 (WinAnsiEncoding),
// from their published font metrics; the oblique faces share the upright ones.
const short kHelvetica[224] = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584, 350,
    556, 350, 222, 556, 333, 1000, 556, 556, 333, 1000, 667, 333, 1000, 350, 611, 350,
    350, 222, 222, 333, 333, 350, 556, 1000, 333, 1000, 500, 333, 944, 350, 500, 667,
    278, 333, 556, 556, 556, 556, 260, 556, 333, 737, 370, 556, 584, 333, 737, 333,
    400, 584, 333, 333, 333, 556, 537, 278, 333, 333, 365, 556, 834, 834, 834, 611,
    667, 667, 667, 667, 667, 667, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,
    722, 722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611,
    556, 556, 556, 556, 556, 556, 889, 500, 556, 556, 556, 556, 278, 278, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 584, 611, 556, 556, 556, 556, 500, 556, 500,
};

const short kHelveticaBold[224] = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584, 350,
    556, 350, 278, 556, 500, 1000, 556, 556, 333, 1000, 667, 333, 1000, 350, 611, 350,
    350, 278, 278, 500, 500, 350, 556, 1000, 333, 1000, 556, 333, 944, 350, 500, 667,
    278, 333, 556, 556, 556, 556, 280, 556, 333, 737, 370, 556, 584, 333, 737, 333,
    400, 584, 333, 333, 333, 611, 556, 278, 333, 333, 365, 556, 834, 834, 834, 611,
    722, 722, 722, 722, 722, 722, 1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,
    722, 722, 778, 778, 778, 778, 778, 584, 778, 722, 722, 722, 722, 667, 667, 611,
    556, 556, 556, 556, 556, 556, 889, 556, 556, 556, 556, 556, 278, 278, 278, 278,
    611, 611, 611, 611, 611, 611, 611, 584, 611, 611, 611, 611, 611, 556, 611, 556,
};

// Relies on the Courier faces coming after all the Helvetica ones in the enumeration.
bool IsCourier(FontPdf f) { return f >= FontPdf::Courier; }
bool IsBold(FontPdf f) {
  return f == FontPdf::HelveticaBold || f == FontPdf::HelveticaBoldOblique || f == FontPdf::CourierBold ||
         f == FontPdf::CourierBoldOblique;
}

// A number with up to three decimals and no trailing zeros, appended.
// Text of a page is thousands of these: written in place, not built apart.
void AggiungiNum(QByteArray& out, double v) {
  // Values that would round to zero are written here as a plain "0", which also avoids "-0".
  if (v > -0.0005 && v < 0.0005) {
    out += '0';
    return;
  }
  char buf[400];  // the longest fixed form of a double with three decimals
  // Always three decimals and a point, whatever the locale. The trimming below stops at the point,
  // so zeros of the whole part survive: 12.500 becomes "12.5" and 100.000 becomes "100".
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 3);
  const char* fine = r.ptr;
  while (fine[-1] == '0') --fine;
  if (fine[-1] == '.') --fine;
  out.append(buf, fine - buf);
}

QByteArray Num(double v) {
  QByteArray s;
  AggiungiNum(s, v);
  return s;
}

void AggiungiColore(QByteArray& out, const QColor& c) {
  AggiungiNum(out, c.redF());
  out += ' ';
  AggiungiNum(out, c.greenF());
  out += ' ';
  AggiungiNum(out, c.blueF());
}

QByteArray Colore(const QColor& c) {
  QByteArray s;
  AggiungiColore(s, c);
  return s;
}

// A literal string: the bytes as they are, delimiters and non-printable bytes
// escaped; appended.
void AggiungiLetterale(QByteArray& out, QByteArrayView b) {
  const qsizetype inizio = out.size();
  out.resize(inizio + 2 + 4 * b.size());  // the most it can take
  char* d = out.data() + inizio;
  *d++ = '(';
  for (char ch : b) {
    const unsigned char c = static_cast<unsigned char>(ch);
    // Unescaped, these three could end the string early or change its meaning. Other bytes outside
    // printable ASCII become three octal digits: 232 gives 3, 5 and 0, written \350.
    if (c == '(' || c == ')' || c == '\\') {
      *d++ = '\\';
      *d++ = char(c);
    } else if (c < 32 || c > 126) {
      *d++ = '\\';
      *d++ = char('0' + (c >> 6));
      *d++ = char('0' + ((c >> 3) & 7));
      *d++ = char('0' + (c & 7));
    } else {
      *d++ = char(c);
    }
  }
  *d++ = ')';
  // Drops the part of the worst-case reservation that was not used.
  out.truncate(d - out.constData());
}

QByteArray Letterale(const QByteArray& b) {
  QByteArray out;
  AggiungiLetterale(out, b);
  return out;
}

// Document information: plain ASCII as it is, anything else as UTF-16BE.
QByteArray TestoInfo(const QString& s) {
  // One character outside printable ASCII sends the whole text to the second form: "è" alone
  // becomes <FEFF00E8>, with FEFF as the byte order mark. Characters beyond 16 bits are already
  // surrogate pairs in a QString, so they come out as UTF-16 needs them.
  bool ascii = true;
  for (QChar ch : s)
    if (ch.unicode() < 32 || ch.unicode() > 126) ascii = false;
  if (ascii) return Letterale(s.toLatin1());
  QByteArray out = "<FEFF";
  for (QChar ch : s) out += QByteArray::number(ch.unicode(), 16).rightJustified(4, '0').toUpper();
  out += '>';
  return out;
}

QByteArray CodificaJpeg(const QImage& img, int& w, int& h, bool& dct) {
  // Transparent parts become white, as on paper.
  QImage rgb(img.size(), QImage::Format_RGB888);
  rgb.fill(Qt::white);
  {
    // The inner block ends the painter before the pixels are read or saved.
    QPainter p(&rgb);
    p.drawImage(0, 0, img);
  }
  w = rgb.width();
  h = rgb.height();
  QByteArray out;
  QBuffer buf(&out);
  buf.open(QIODevice::WriteOnly);
  if (rgb.save(&buf, "JPG", 95)) {
    dct = true;
    return out;
  }
  // Without a JPEG encoder the picture goes in as plain samples.
  dct = false;
  // A failed save may have left some bytes behind.
  out.clear();
  // Rows are copied one at a time because QImage pads each to a multiple of four bytes: a picture
  // 5 pixels wide has 15 bytes of samples in a row of 16, and PDF expects no padding.
  for (int y = 0; y < h; ++y) out.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), w * 3);
  return out;
}

// The same picture (the issuer's logo on every document) is encoded once:
// the last one encoded is kept, known by the key its data carries.
QByteArray Jpeg(const QImage& img, int& w, int& h, bool& dct) {
  struct Codificata {
    qint64 chiave = 0;
    QByteArray dati;
    int w = 0, h = 0;
    bool dct = false;
  };
  static QMutex guardia;
  // Shared by all documents and threads, so it is touched only under guardia. Empty dati means
  // that nothing has been kept yet.
  static Codificata ultima;
  {
    QMutexLocker l(&guardia);
    if (ultima.chiave == img.cacheKey() && !ultima.dati.isEmpty()) {
      w = ultima.w;
      h = ultima.h;
      dct = ultima.dct;
      return ultima.dati;
    }
  }
  // Encoding runs without the lock, so a slow picture does not hold up other threads. Two threads
  // may then encode the same picture at once; the later one simply replaces the entry.
  QByteArray dati = CodificaJpeg(img, w, h, dct);
  QMutexLocker l(&guardia);
  ultima = {img.cacheKey(), dati, w, h, dct};
  return dati;
}

}  // namespace

// A family that starts with "courier" in any case, such as "Courier New", gives Courier, and every
// other name gives Helvetica. The offsets need each family's faces in the order plain, bold,
// oblique, bold oblique.
FontPdf FontPerNome(const QString& famiglia, bool grassetto, bool corsivo) {
  const int base = QStringView(famiglia).trimmed().startsWith(u"courier", Qt::CaseInsensitive)
                       ? int(FontPdf::Courier)
                       : int(FontPdf::Helvetica);
  if (grassetto && corsivo) return FontPdf(base + 3);
  if (grassetto) return FontPdf(base + 1);
  if (corsivo) return FontPdf(base + 2);
  return FontPdf(base);
}

const char* NomeFontPdf(FontPdf f) {
  switch (f) {
    case FontPdf::Helvetica: return "Helvetica";
    case FontPdf::HelveticaBold: return "Helvetica-Bold";
    case FontPdf::HelveticaOblique: return "Helvetica-Oblique";
    case FontPdf::HelveticaBoldOblique: return "Helvetica-BoldOblique";
    case FontPdf::Courier: return "Courier";
    case FontPdf::CourierBold: return "Courier-Bold";
    case FontPdf::CourierOblique: return "Courier-Oblique";
    case FontPdf::CourierBoldOblique: return "Courier-BoldOblique";
  }
  return "Helvetica";
}

// Width in thousandths of the font size. The tables start at byte 32, so "A" (65) is entry 33: 667
// in Helvetica, 722 in bold. Control bytes have no entry and count as zero, except in Courier,
// where every byte is 600 wide.
int LarghezzaCarattere(FontPdf f, unsigned char c) {
  if (IsCourier(f)) return 600;
  if (c < 32) return 0;
  return IsBold(f) ? kHelveticaBold[c - 32] : kHelvetica[c - 32];
}

// Summed in whole thousandths and scaled once at the end: "AB" in Helvetica at 10 points is 667 +
// 667 = 1334, so 13.34 points. No kerning is applied, and testo() writes none either, so the two
// agree.
double LarghezzaTesto(FontPdf f, double punti, const QString& testo) {
  long somma = 0;
  for (char c : ToWin1252(testo)) somma += LarghezzaCarattere(f, static_cast<unsigned char>(c));
  return somma * punti / 1000.0;
}

// Both are in thousandths of the font size from the baseline, so the descent is negative.
int AscendenteFont(FontPdf f) { return IsCourier(f) ? 629 : 718; }
int DiscendenteFont(FontPdf f) { return IsCourier(f) ? -157 : -207; }

// Drawing before the first nuovaPagina() starts an A4 page. The reference points into pagine_ and
// can dangle once another page is added, so it must not be kept across calls.
DocumentoPdf::Pagina& DocumentoPdf::corrente() {
  if (pagine_.empty()) nuovaPagina(595.276, 841.89);
  return pagine_.back();
}

void DocumentoPdf::nuovaPagina(double larghezza, double altezza) {
  Pagina p;
  p.w = larghezza;
  p.h = altezza;
  pagine_.push_back(std::move(p));
}

// An invalid or fully transparent colour leaves out the fill or the border, and with neither
// nothing is written. Partial transparency is not carried over: just red, green and blue are used.
void DocumentoPdf::rettangolo(double x, double y, double w, double h, const QColor& riempimento,
                              const QColor& bordo, double spessore) {
  bool fill = riempimento.isValid() && riempimento.alpha() > 0;
  bool stroke = bordo.isValid() && bordo.alpha() > 0;
  if (!fill && !stroke) return;
  Pagina& p = corrente();
  QByteArray& c = p.contenuto;
  // The q and Q pair restores the graphics state, so colours and line widths do not leak into what
  // is drawn next.
  c += "q\n";
  if (fill) c += Colore(riempimento) + " rg\n";
  if (stroke) c += Colore(bordo) + " RG " + Num(spessore) + " w\n";
  // PDF wants the lower left corner: on a page 841.89 high, y 100 and h 50 give 691.89. The
  // closing operator is B for fill and border, f for fill alone, S for border alone.
  c += Num(x) + ' ' + Num(p.h - y - h) + ' ' + Num(w) + ' ' + Num(h) + " re " +
       (fill && stroke ? "B" : fill ? "f" : "S") + "\nQ\n";
}

void DocumentoPdf::linea(double x1, double y1, double x2, double y2, const QColor& colore, double spessore) {
  Pagina& p = corrente();
  // "0 J" asks for flat line ends, so the line stops exactly at its two points.
  p.contenuto += "q\n" + Colore(colore) + " RG " + Num(spessore) + " w 0 J\n" + Num(x1) + ' ' + Num(p.h - y1) +
                 " m " + Num(x2) + ' ' + Num(p.h - y2) + " l S\nQ\n";
}

void DocumentoPdf::testo(double x, double baseline, FontPdf font, double punti, const QColor& colore,
                         const QString& testo) {
  if (testo.isEmpty()) return;
  Pagina& p = corrente();
  int n = int(font);
  // Each font is listed once per page; dati() builds the page's font resources from this list, and
  // a font not in it could not be found by the name used below.
  if (std::find(p.font.begin(), p.font.end(), n) == p.font.end()) p.font.push_back(n);
  QByteArray& c = p.contenuto;
  c += "q\nBT\n/F";
  // Gives F1 to F8, the same names that dati() declares as the font's number plus one.
  c += char('1' + n);  // eight fonts: one digit
  c += ' ';
  AggiungiNum(c, punti);
  c += " Tf\n";
  AggiungiColore(c, colore);
  c += " rg\n";
  AggiungiNum(c, x);
  c += ' ';
  AggiungiNum(c, p.h - baseline);
  c += " Td\n";
  AggiungiLetterale(c, ToWin1252(testo));
  c += " Tj\nET\nQ\n";
}

// PDF draws a picture in a square of side 1, which the cm matrix stretches to w by h and moves
// into place. The index runs over the whole document, so Im names never clash between pages.
// Drawing the same picture twice adds two objects, though Jpeg() may save the second encoding.
void DocumentoPdf::immagine(double x, double y, double w, double h, const QImage& img) {
  if (img.isNull() || w <= 0 || h <= 0) return;
  Pagina& p = corrente();
  Immagine im;
  im.dati = Jpeg(img, im.w, im.h, im.dct);
  immagini_.push_back(std::move(im));
  int idx = int(immagini_.size()) - 1;
  p.immagini.push_back(idx);
  p.contenuto += "q\n" + Num(w) + " 0 0 " + Num(h) + ' ' + Num(x) + ' ' + Num(p.h - y - h) + " cm\n/Im" +
                 QByteArray::number(idx + 1) + " Do\nQ\n";
}

QByteArray DocumentoPdf::dati() const {
  // Works on a copy, so that an empty document can get its one blank A4 page without this const
  // method changing it.
  std::vector<Pagina> pagine = pagine_;
  if (pagine.empty()) {
    Pagina vuota;
    vuota.w = 595.276;
    vuota.h = 841.89;
    pagine.push_back(vuota);
  }
  // Objects: 1 catalog, 2 page tree, 3 information, then the fonts in use,
  // the pictures, and a page and its content for each page.
  int oggettoFont[8] = {};
  // Counts up as fonts are given their numbers, and so ends as the number of the first picture.
  // All numbers are settled before writing because objects refer to later ones. With two fonts,
  // one picture and two pages: fonts 4 and 5, picture 6, pages 7 and 9, contents 8 and 10, and
  // totale 11, counting object 0.
  int primaImmagine = 4;
  for (int f = 0; f < 8; ++f)
    for (const Pagina& p : pagine)
      if (std::find(p.font.begin(), p.font.end(), f) != p.font.end()) {
        oggettoFont[f] = primaImmagine++;
        break;
      }
  const int primaPagina = primaImmagine + int(immagini_.size());
  const int totale = primaPagina + 2 * int(pagine.size());

  // The second line marks the file as binary: four bytes above 127, not text.
  QByteArray out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<qint64> offset(size_t(totale), 0);
  auto oggetto = [&](int n, const QByteArray& corpo) {
    // Taken before the object is appended, since the cross-reference table needs the position of
    // its first byte. The objects must therefore go out one after another, with no bytes inserted
    // before them later.
    offset[size_t(n)] = out.size();
    out += QByteArray::number(n) + " 0 obj\n" + corpo + "\nendobj\n";
  };

  oggetto(1, "<< /Type /Catalog /Pages 2 0 R >>");
  QByteArray kids;
  for (size_t i = 0; i < pagine.size(); ++i)
    kids += (i ? " " : "") + QByteArray::number(primaPagina + 2 * int(i)) + " 0 R";
  oggetto(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(qsizetype(pagine.size())) + " >>");
  QByteArray info = "<<";
  if (!info_.titolo.isEmpty()) info += " /Title " + TestoInfo(info_.titolo);
  if (!info_.soggetto.isEmpty()) info += " /Subject " + TestoInfo(info_.soggetto);
  if (!info_.autore.isEmpty()) info += " /Author " + TestoInfo(info_.autore);
  if (!info_.creatore.isEmpty()) info += " /Creator " + TestoInfo(info_.creatore);
  // Local time without a zone; it also makes two calls at different seconds give different bytes.
  info += " /CreationDate " +
          Letterale("D:" + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()) + " >>";
  oggetto(3, info);
  for (int f = 0; f < 8; ++f)
    if (oggettoFont[f])
      oggetto(oggettoFont[f], QByteArray("<< /Type /Font /Subtype /Type1 /BaseFont /") + NomeFontPdf(FontPdf(f)) +
                                  " /Encoding /WinAnsiEncoding >>");
  for (size_t i = 0; i < immagini_.size(); ++i) {
    const Immagine& im = immagini_[i];
    // Without the DCTDecode filter the data is read as raw samples, three bytes a pixel, as
    // CodificaJpeg() leaves them. Length leaves out the line break before endstream.
    QByteArray corpo = "<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(im.w) + " /Height " +
                       QByteArray::number(im.h) + " /ColorSpace /DeviceRGB /BitsPerComponent 8" +
                       (im.dct ? " /Filter /DCTDecode" : "") + " /Length " + QByteArray::number(im.dati.size()) +
                       " >>\nstream\n" + im.dati + "\nendstream";
    oggetto(primaImmagine + int(i), corpo);
  }
  for (size_t i = 0; i < pagine.size(); ++i) {
    const Pagina& p = pagine[i];
    int n = primaPagina + 2 * int(i);
    QByteArray res = "<< /ProcSet [/PDF /Text /ImageC]";
    QByteArray usati;
    // The name on the left is the one used in the page's content, the number on the right is the
    // object assigned above.
    for (int f : p.font) usati += " /F" + QByteArray::number(f + 1) + ' ' + QByteArray::number(oggettoFont[f]) + " 0 R";
    if (!usati.isEmpty()) res += " /Font <<" + usati + " >>";
    if (!p.immagini.empty()) {
      res += " /XObject <<";
      for (int idx : p.immagini)
        res += " /Im" + QByteArray::number(idx + 1) + ' ' + QByteArray::number(primaImmagine + idx) + " 0 R";
      res += " >>";
    }
    res += " >>";
    oggetto(n, "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + Num(p.w) + ' ' + Num(p.h) + "] /Resources " + res +
                   " /Contents " + QByteArray::number(n + 1) + " 0 R >>");
    // Every drawing method ends its operators with a line break, so endstream starts on a line of
    // its own without another one being added.
    oggetto(n + 1, "<< /Length " + QByteArray::number(p.contenuto.size()) + " >>\nstream\n" + p.contenuto +
                       "endstream");
  }
  qint64 xref = out.size();
  out += "xref\n0 " + QByteArray::number(totale) + "\n0000000000 65535 f \n";
  // Each entry must be exactly 20 bytes, the space before the line break included, because readers
  // find entry n by multiplying. Entry 0, written above, heads the list of free objects.
  for (int n = 1; n < totale; ++n) out += QByteArray::number(offset[size_t(n)]).rightJustified(10, '0') + " 00000 n \n";
  // Size is the highest object number plus one, which is what totale holds. startxref gives the
  // position of the table, where a reader begins.
  out += "trailer\n<< /Size " + QByteArray::number(totale) + " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" +
         QByteArray::number(xref) + "\n%%EOF\n";
  return out;
}

// The whole document is built in memory before the file is touched.
void DocumentoPdf::salva(const QString& path) const { ScriviFileAtomico(path, dati()); }

}  // namespace core
