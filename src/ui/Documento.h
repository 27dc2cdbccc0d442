#pragma once
// One-page documents (the transport document, the proforma invoice): a
// template given as a table of objects, built into a Report, and the base of
// the three screens that put the document on paper, on screen or into a PDF.
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/Pdf.h"
#include "ui/Form.h"
#include "ui/Report.h"

namespace ui {

// The units a template's positions and sizes are given in.
enum class Unita { Report, Millimetri };

// One object of a template. A rectangle has a black outline; a line is black
// and thin and runs from (x, y) to (x + w, y + h); a picture keeps its
// proportions from the frame's top left corner; a text (memo) prints on one
// line cut at its box. punti 0 on a text takes the template's size.
struct OggettoModello {
  OggettoReport::Tipo tipo = OggettoReport::Tipo::Testo;
  QString nome;
  double x = 0, y = 0, w = 0, h = 0;
  double punti = 0;
  bool grassetto = false;
  AllineaO allineaO = AllineaO::Sinistra;
  AllineaV allineaV = AllineaV::Alto;
  QColor sfondo;  // invalid: no fill
  QString testo;  // fixed text; empty for a text the fill gives
};

struct ModelloDocumento {
  QString nome;  // report name
  Unita unita = Unita::Report;
  double margine = 10;  // mm on every side of an A4 portrait page
  QString famiglia = QStringLiteral("Arial");
  std::vector<OggettoModello> oggetti;
};

// A template from its text, one statement a line ("#" at the start of a line
// makes it a comment):
//   nome <report name> | unita mm|report | margine <mm>
//   <kind> <name> <x> <y> <w> <h> [<points>] [options] ["fixed text"]
// kind: testo, cornice, linea, immagine; options: grassetto, centro, destra
// (across), vcentro (down), sfondo=#RRGGBB, and righe=N passo=P, which repeats
// the object N times P lower each time, its name's "##" standing for the row
// 01, 02 ...; N is a whole number from 1 to 99 and the last row ends on the
// page. A malformed line throws std::invalid_argument naming it.
ModelloDocumento LeggiModello(const QString& testo);
// The template in a file (a resource of the program); a missing file throws.
ModelloDocumento ModelloDaFile(const QString& path);

// The report of a template: fills first, then outlines, lines, pictures and
// texts in the table's order, so no fill covers a line or a text.
Report CostruisciDocumento(const ModelloDocumento& m);
// Gives memo nome of r its text on one line, taken literally: a line break
// becomes a blank. Throws when the template has no such memo.
void ImpostaMemo(Report& r, const QString& nome, const QString& testo);

// The three outputs of a document screen.
enum class Uscita { Stampa, Anteprima, Pdf };

struct DescrizioneDocumento {
  Uscita uscita = Uscita::Stampa;
  QString caption;
  QSize dimensione;      // client area
  QString azione;        // the action button's text
  QRect sfondo;          // shpSfondo
  QRect illustrazione;   // imgLogo02
  QRect annulla, stampa;  // the two buttons
  // The instruction picture: its title, its two sentences and the command
  // picture it shows (stampa, anteprima, pdf).
  QString titolo;
  QStringList frasi;
  QString figura;
  // The built-in logo, and the logo to print as read at showing.
  std::function<QImage()> logoPredefinito;
  std::function<QImage()> logo;
  // The template filled from the editor as it stands, with the logo, not yet prepared.
  std::function<Report(const QImage& logo)> riempi;
  QString filePdf;  // name in the program folder (PDF screen)
  core::InfoPdf info;
  // Whether the print and preview screens still close after a failed fill,
  // preparation or output (the error notice is shown either way).
  bool chiudeDopoErrore = true;
};

class SchermoDocumento : public Form {
  Q_OBJECT
 public:
  SchermoDocumento(QWidget* owner, DescrizioneDocumento d);

  QLabel* shpSfondo;
  QLabel* imgLogo02;
  QLabel* imgLogo;  // hidden: the logo the fill prints
  QLabel* imgTemp;  // hidden: the built-in logo
  QPushButton* btnAnnulla;
  QPushButton* btnStampa;

  void btnAnnullaClick();
  void btnStampaClick();
  // The logo loaded at showing.
  const QImage& logo() const { return logo_; }

 protected:
  void FormShow() override;

 private:
  DescrizioneDocumento d_;
  QImage logo_;
};

// The instruction picture of a document screen, drawn at the given size.
QImage IllustrazioneDocumento(QSize dimensione, const QString& titolo, const QStringList& frasi, const QString& figura);

}  // namespace ui
