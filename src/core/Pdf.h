#pragma once
// Our PDF writer, used by every PDF the program makes: uncompressed, the
// standard fonts (not embedded) in WinAnsiEncoding, pictures as JPEG, plain
// document information, no encryption, no outline.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

namespace core {

enum class FontPdf {
  Helvetica, HelveticaBold, HelveticaOblique, HelveticaBoldOblique,
  Courier, CourierBold, CourierOblique, CourierBoldOblique,
};

// Arial, Verdana, Tahoma and any other family map to Helvetica; Courier New
// (and Courier) to Courier.
FontPdf FontPerNome(const QString& famiglia, bool grassetto, bool corsivo);
const char* NomeFontPdf(FontPdf f);
// Advance of a Windows-1252 byte in thousandths of the font size.
int LarghezzaCarattere(FontPdf f, unsigned char c);
// Width in points of testo at size punti (characters outside Windows-1252 count as "?").
double LarghezzaTesto(FontPdf f, double punti, const QString& testo);
// Ascender and descender (negative) in thousandths of the font size.
int AscendenteFont(FontPdf f);
int DiscendenteFont(FontPdf f);

struct InfoPdf {
  QString titolo;
  QString soggetto;
  QString autore;
  QString creatore;
};

// A document built page by page. Coordinates are points from the top left
// corner of the page; y grows downwards.
class DocumentoPdf {
 public:
  void setInfo(const InfoPdf& info) { info_ = info; }
  void nuovaPagina(double larghezza, double altezza);
  int pagine() const { return int(pagine_.size()); }

  // An invalid colour means no fill or no outline.
  void rettangolo(double x, double y, double w, double h, const QColor& riempimento,
                  const QColor& bordo = QColor(), double spessore = 0.75);
  void linea(double x1, double y1, double x2, double y2, const QColor& colore = Qt::black,
             double spessore = 0.75);
  // One line of text starting at x on the baseline y.
  void testo(double x, double baseline, FontPdf font, double punti, const QColor& colore,
             const QString& testo);
  // The picture stretched into the box, stored as JPEG (quality 95).
  void immagine(double x, double y, double w, double h, const QImage& img);

  QByteArray dati() const;
  // Written to a temporary file that then replaces path; throws ErroreFile.
  void salva(const QString& path) const;

 private:
  struct Pagina {
    double w = 0, h = 0;
    QByteArray contenuto;
    std::vector<int> font;      // FontPdf values used
    std::vector<int> immagini;  // indexes into immagini_
  };
  struct Immagine {
    int w = 0, h = 0;
    bool dct = true;  // JPEG; plain samples when no encoder is available
    QByteArray dati;
  };
  Pagina& corrente();
  InfoPdf info_;
  std::vector<Pagina> pagine_;
  std::vector<Immagine> immagini_;
};

}  // namespace core
