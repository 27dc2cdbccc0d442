#pragma once
// Our report engine: a template of named objects placed in millimetres on a
// page, or in bands (title on the first page, master data that may continue
// over the pages, footer on every page). The caller looks objects up by name,
// fills them, prepares the report into pages and prints, previews or exports
// them through our PDF writer.
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

#include "core/Pdf.h"

class QPainter;
class QPrinter;
class QWidget;

namespace ui {

class Avanzamento;

// Report units (1/96 inch) to millimetres.
constexpr double UnitaInMm(double u) { return u * 25.4 / 96.0; }

enum class AllineaO { Sinistra, Centro, Destra };
enum class AllineaV { Alto, Centro, Basso };

struct OggettoReport {
  enum class Tipo { Testo, Linea, Immagine, Rettangolo };
  Tipo tipo = Tipo::Testo;
  QString nome;
  double x = 0, y = 0, w = 0, h = 0;  // mm from the page area or the band; a line runs to (x+w, y+h)

  // Text: each line is printed on one line, cut at the box, never wrapped.
  QStringList righe;
  QString famiglia = QStringLiteral("Arial");
  double punti = 10;
  bool grassetto = false;
  bool corsivo = false;
  QColor colore = Qt::black;
  QColor sfondo;  // invalid: no fill
  QColor cornice;  // invalid: no frame (also the colour of lines and rectangles)
  double spessore = 0.75;  // points
  AllineaO allineaO = AllineaO::Sinistra;
  AllineaV allineaV = AllineaV::Alto;
  double passoRiga = 0;  // mm between the lines of a text of several lines; 0: from the font

  QImage immagine;
  // A picture keeps its proportions, as large as the box allows, from the
  // box's top left corner; otherwise it is stretched to the box.
  bool proporzioni = false;

  // An object of the given kind, placed at x, y (mm) with size w x h.
  static OggettoReport Crea(Tipo tipo, const QString& nome, double x, double y, double w, double h);

  void setText(const QString& t);  // splits at line ends
  QString text() const { return righe.join(QStringLiteral("\r\n")); }
  double passo() const;
};

struct BandaReport {
  enum class Tipo { Titolo, Dati, Piede };
  Tipo tipo = Tipo::Dati;
  QString nome;
  double altezza = 0;  // mm
  bool divisibile = false;  // may continue on the following pages
  std::vector<OggettoReport> oggetti;
};

// A prepared page: everything in mm from the top left corner of the paper,
// texts already cut to one line each.
struct ElementoPagina {
  enum class Tipo { Testo, Linea, Immagine, Rettangolo };
  Tipo tipo = Tipo::Testo;
  QString nome;     // the template object it comes from
  QRectF box;       // text box, rectangle, picture; a line from topLeft to bottomRight
  QString testo;
  QString famiglia;
  double punti = 10;
  bool grassetto = false, corsivo = false;
  QColor colore, sfondo, cornice;
  double spessore = 0.75;
  AllineaO allineaO = AllineaO::Sinistra;
  AllineaV allineaV = AllineaV::Alto;
  QImage immagine;
};

struct PaginaReport {
  double larghezza = 210, altezza = 297;  // mm
  bool orizzontale = false;
  std::vector<ElementoPagina> elementi;
  QStringList testi() const;  // the texts in drawing order
};

class Report {
 public:
  QString nome;
  double larghezzaCarta = 210, altezzaCarta = 297;  // A4, portrait measures
  double margine = 10;
  bool orizzontale = false;
  // The preview window opens maximised at 100 %.
  bool anteprimaMassimizzata = false;
  std::vector<OggettoReport> oggetti;  // placed on the page, printed once
  std::vector<BandaReport> bande;

  // Look-up by name, on the page and in the bands; nullptr when absent.
  OggettoReport* trova(const QString& nome);
  BandaReport* trovaBanda(const QString& nome);
  // As trova, but a missing object is a failure of the report (throws).
  OggettoReport& oggetto(const QString& nome);
  BandaReport& banda(const QString& nome);

  double larghezzaPagina() const { return orizzontale ? altezzaCarta : larghezzaCarta; }
  double altezzaPagina() const { return orizzontale ? larghezzaCarta : altezzaCarta; }

  void prepara();
  const std::vector<PaginaReport>& pagine() const { return pagine_; }

  // Print dialog, then the printer; cancelling prints nothing. Throws on a
  // printer's failure. A job of more than a few pages shows its progress and
  // may be stopped. A printer that writes a PDF file is given the program's
  // own PDF, with the document information info (its title the report's name
  // when empty). False, after a notice that says why, when the file named
  // for the print was refused or could not be written.
  bool stampa(QWidget* owner, const core::InfoPdf& info = {});
  // The preview window: print, zoom, page navigation; its print to a PDF
  // file is the same as stampa's.
  void anteprima(QWidget* owner, const core::InfoPdf& info = {});
  // False when the user stopped a long one on its progress window: nothing is
  // written. Throws core::ErroreFile when the file cannot be written; the old
  // file stays whole either way.
  bool esportaPdf(const QString& path, const core::InfoPdf& info) const;
  core::DocumentoPdf documentoPdf(const core::InfoPdf& info) const;

  // Draws a prepared page on a painter in device pixels, pxMm pixels a millimetre.
  static void disegna(QPainter& p, const PaginaReport& pagina, double pxMm);
  // Every page, with the progress window of a long job; stopped there, the
  // pages done so far still go to the printer.
  void disegna(QPrinter& printer) const;

  // Tests: receives the report instead of showing the preview window.
  static void setHookAnteprima(std::function<void(Report&)> hook);

 private:
  std::vector<PaginaReport> pagine_;
  // Nothing when stopped, or the pages done so far with tieniFatte.
  std::optional<core::DocumentoPdf> componiPdf(const core::InfoPdf& info, Avanzamento* avanzamento,
                                               bool tieniFatte = false) const;
  // The program's PDF to path; false after a notice when it cannot be written.
  bool stampaPdf(const QString& path, const core::InfoPdf& info) const;
  // The print on a printer whose dialog was accepted: a PDF file by our
  // writer, paper by the printer; false after a notice.
  bool stampaSu(QPrinter& printer, const core::InfoPdf& info) const;
};

// A text on one line: each line break (CR LF, CR or LF) becomes a blank.
QString SuUnaRiga(const QString& testo);

// The visible part of one line of text in a box of the given width (mm):
// whole characters up to the edge, the rest cut.
QString TagliaRiga(const QString& riga, const QString& famiglia, bool grassetto, bool corsivo, double punti,
                   double larghezza);

}  // namespace ui
