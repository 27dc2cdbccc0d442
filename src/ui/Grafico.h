#pragma once
// A chart of one series of labelled, coloured points: three-dimensional bars
// seen straight on (no rotation) or a pie with depth, with a value label at
// each point, a title, a foot and a legend at the bottom. One drawing serves
// the screen and the printer.
#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>
#include <vector>

class QPainter;
class QPrinter;

namespace ui {

struct PuntoGrafico {
  double valore;
  QString etichetta;
  QColor colore;
};

enum class TipoGrafico { Barre, Torta };

class Grafico : public QWidget {
  Q_OBJECT
 public:
  explicit Grafico(QWidget* parent = nullptr, const QString& nome = QString());

  void svuota();
  void aggiungi(double valore, const QString& etichetta, QColor colore);
  const std::vector<PuntoGrafico>& punti() const { return punti_; }

  // Another type keeps the points; the type already shown changes nothing.
  void setTipo(TipoGrafico t);
  TipoGrafico tipo() const { return tipo_; }

  // Fonts are screen fonts (ui::FontSchermo), in pixels of the 96-dpi drawing.
  struct Testo {
    QString testo;
    QFont font;
    QColor colore;
  };
  void setTitolo(Testo t);
  void setPiede(Testo t);
  void setTitoloLegenda(const QString& t);
  const Testo& titolo() const { return titolo_; }
  const Testo& piede() const { return piede_; }
  const QString& titoloLegenda() const { return titoloLegenda_; }

  // Draws the whole chart into area of any paint device (screen, image,
  // printer), in units of 1/96 inch scaled to the device.
  void disegna(QPainter& p, const QRectF& area) const;
  // Prints the chart once per copy, one page each, with the printer's own
  // copy count set to 1; begins and ends the job on printer, or, when printer
  // writes a PDF file, writes that file by the safe write in its page layout
  // and resolution. More than a few copies show their progress and may be
  // stopped there. Throws when the printer cannot be opened; a PDF file that
  // cannot be written gets a notice, and a file already there stays as it was.
  void stampa(QPrinter& printer, int copie) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void disegnaBarre(QPainter& p, const QRectF& area) const;
  void disegnaTorta(QPainter& p, const QRectF& area) const;
  // Returns the height the legend takes at the bottom of area.
  qreal disegnaLegenda(QPainter& p, const QRectF& area) const;

  std::vector<PuntoGrafico> punti_;
  TipoGrafico tipo_ = TipoGrafico::Barre;
  Testo titolo_;
  Testo piede_;
  QString titoloLegenda_;
};

}  // namespace ui
