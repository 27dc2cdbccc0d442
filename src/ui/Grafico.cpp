/*
 * Keeps a list of coloured points and paints them as bars or a pie on the widget, a printer or a
 * PDF file. Paint events and print jobs both end in disegna, which scales the painter to 96-dpi
 * units, then takes title, foot and legend off the free rectangle and gives the rest to the plot.
 * The setters change the state and ask for a repaint; the drawing methods are const and read it.
 * For a PDF the pages pass through an I/O device that holds its first write error until painter
 * and writer are done.
 */
#include "ui/Grafico.h"

#include <QFontMetricsF>
#include <QIODevice>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <stdexcept>

#include "core/Cartella.h"
#include "core/Errori.h"
#include "core/Testo.h"
#include "ui/Avanzamento.h"
#include "ui/Caratteri.h"
#include "ui/StampaSuFile.h"

namespace ui {

namespace {

constexpr qreal kMargine = 10;
const QColor kGriglia(0xC0, 0xC0, 0xC0);  // silver
const QColor kTacche(0x80, 0x80, 0x80);   // dark grey
const QColor kContorno(0, 0, 0, 150);

// Fonts are sized in pixels of the 96-dpi drawing, so the painter's scale
// alone decides their size on any device.
QFont Piccolo(bool grassetto = false) { return FontSchermo(Famiglia::Verdana, 12, grassetto); }

QString Valore(double v) { return core::NumeroInTesto(v); }

// A value label: a small framed box whose bottom centre (or top centre when
// sotto) sits at punto.
void Etichetta(QPainter& p, const QString& testo, QPointF punto, bool sotto, Qt::Alignment lato = Qt::AlignHCenter) {
  const QFont f = Piccolo();
  const QFontMetricsF fm(f, p.device());
  const qreal w = fm.horizontalAdvance(testo) + 8, h = fm.height() + 2;
  // With w = 48 and punto.x() = 100 the box starts at 76 when centred, at 100 for AlignLeft and at
  // 52 for AlignRight.
  qreal x = punto.x() - w / 2;
  if (lato == Qt::AlignLeft) x = punto.x();
  else if (lato == Qt::AlignRight) x = punto.x() - w;
  const QRectF r(x, sotto ? punto.y() : punto.y() - h, w, h);
  p.setPen(QPen(kTacche, 0.8));
  p.setBrush(QColor(0xFF, 0xFF, 0xE1));
  p.drawRoundedRect(r, 2, 2);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(r, Qt::AlignCenter, testo);
}

// A step of 1, 2 or 5 times a power of ten that gives about six grid lines.
double Passo(double ampiezza) {
  // ampiezza must be above zero for log10, which disegnaBarre sees to. For 130 the raw step is
  // 21.7 and dieci is 10: 10 and 20 fall short, so 50 is taken. The step is at least 1, so a range
  // of 2 gets 1 and not 0.5.
  const double grezzo = ampiezza / 6;
  const double dieci = std::pow(10.0, std::floor(std::log10(grezzo)));
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * dieci >= grezzo) return std::max(1.0, m * dieci);
  return std::max(1.0, 10 * dieci);
}

// The copies, one page each, on the device p is begun on. Stopped on the
// progress window, the copies done so far still go to the printer; once
// fallita says the output is lost, no more are drawn in vain.
void StampaCopie(const Grafico& g, QPainter& p, QPagedPaintDevice& pagine, int copie,
                 const std::function<bool()>& fallita) {
  const QRectF pagina(0, 0, pagine.width(), pagine.height());
  Avanzamento avanzamento(copie, QStringLiteral("Stampa in corso: copia %1 di %2."), Avanzamento::kStampa, g.window());
  for (int i = 0; i < copie; ++i) {
    if (fallita() || avanzamento.fermata(i)) break;
    // begin has already opened the first page, so a new one is needed only between copies: three
    // copies make two calls and no blank page.
    if (i > 0 && !pagine.newPage()) throw std::runtime_error("La stampa non è stata completata.");
    g.disegna(p, pagina);
  }
}

// Qt's PDF output handed to the safe write as it comes, so that many copies
// take no more memory than one. A failed write is kept for conferma: nothing
// may be thrown through Qt's code.
class UscitaAtomica : public QIODevice {
 public:
  // The device must be open before the PDF writer starts on it. file is held by reference and has
  // to outlive this object.
  explicit UscitaAtomica(core::FileAtomico& file) : file_(file) { open(QIODevice::WriteOnly); }
  bool fallita() const { return bool(errore_); }
  // Puts the file in place, or throws what made a write fail.
  void conferma() {
    if (errore_) std::rethrow_exception(errore_);
    file_.conferma();
  }
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* dati, qint64 n) override {
    // After the first failure later writes are refused without touching the file, so the kept
    // exception is the original cause.
    if (errore_) return -1;
    try {
      file_.scrivi(QByteArrayView(dati, n));
      return n;
    } catch (...) {
      errore_ = std::current_exception();
      return -1;
    }
  }

 private:
  core::FileAtomico& file_;
  std::exception_ptr errore_;
};

// The chart printed to the printer's PDF file through the safe write: a write
// that fails gets a notice and leaves a file already there as it was.
void StampaPdf(const Grafico& g, const QPrinter& printer, int copie) {
  const QString path = printer.outputFileName();
  try {
    core::FileAtomico file(path);
    // Outlives the writer: the inner block finishes painter and writer, with whatever they still
    // write, before conferma puts the file in place.
    UscitaAtomica uscita(file);
    {
      // What the printer's own PDF output would take from it.
      QPdfWriter writer(&uscita);
      writer.setPdfVersion(printer.pdfVersion());
      writer.setTitle(printer.docName());
      writer.setCreator(printer.creator());
      writer.setResolution(printer.resolution());
      writer.setPageLayout(printer.pageLayout());
      QPainter p;
      if (!p.begin(&writer)) throw std::runtime_error("La stampa non è stata completata.");
      // A stop by the user is not an error: the loop returns and the pages drawn so far are
      // confirmed as the file.
      StampaCopie(g, p, writer, copie, [&uscita] { return uscita.fallita(); });
      if (!p.end()) throw std::runtime_error("La stampa non è stata completata.");
    }
    uscita.conferma();
  } catch (const core::ErroreFile& e) {
    avvisoStampaNonScritta(path, e);
  }
}

}  // namespace

Grafico::Grafico(QWidget* parent, const QString& nome) : QWidget(parent) {
  if (!nome.isEmpty()) setObjectName(nome);
  // Qt then skips erasing the background, which works because disegna first fills the whole
  // rectangle with white.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(480, 320);
}

void Grafico::svuota() {
  punti_.clear();
  update();
}

void Grafico::aggiungi(double valore, const QString& etichetta, QColor colore) {
  punti_.push_back({valore, etichetta, colore});
  update();
}

void Grafico::setTipo(TipoGrafico t) {
  if (t == tipo_) return;
  tipo_ = t;
  update();
}

void Grafico::setTitolo(Testo t) {
  titolo_ = std::move(t);
  update();
}

void Grafico::setPiede(Testo t) {
  piede_ = std::move(t);
  update();
}

void Grafico::setTitoloLegenda(const QString& t) {
  titoloLegenda_ = t;
  update();
}

void Grafico::paintEvent(QPaintEvent*) {
  QPainter p(this);
  disegna(p, QRectF(rect()));
}

void Grafico::stampa(QPrinter& printer, int copie) const {
  if (copie <= 0) return;
  // Each copy is a page of its own: the printer must not repeat them.
  printer.setCopyCount(1);
  if (ScriveFilePdf(printer)) {
    StampaPdf(*this, printer, copie);
    return;
  }
  QPainter p;
  if (!p.begin(&printer)) throw std::runtime_error("La stampante non è disponibile.");
  StampaCopie(*this, p, printer, copie, [] { return false; });
  if (!p.end()) throw std::runtime_error("La stampa non è stata completata.");
}

void Grafico::disegna(QPainter& p, const QRectF& area) const {
  // The scale and translation are undone by restore at the end; otherwise they would add up from
  // one printed copy to the next.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  // At 600 dpi the scale is 6.25, so a page 5000 pixels wide measures 800 units and a 12-pixel
  // font keeps its physical size. The lower bound keeps the divisions below away from zero.
  const qreal scala = p.device() ? std::max(0.01, p.device()->logicalDpiY() / 96.0) : 1.0;
  p.translate(area.topLeft());
  p.scale(scala, scala);
  const QRectF tutto(0, 0, area.width() / scala, area.height() / scala);
  p.fillRect(tutto, Qt::white);
  p.setPen(QPen(kGriglia, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(tutto.adjusted(0.5, 0.5, -0.5, -0.5));

  // resto is the space still free. Title, foot and legend shorten it in turn, so their order sets
  // the layout: the legend lands above the foot because the foot is already taken off.
  QRectF resto = tutto.adjusted(kMargine, kMargine, -kMargine, -kMargine);
  if (!titolo_.testo.isEmpty()) {
    const QFont& f = titolo_.font;
    const qreal h = QFontMetricsF(f, p.device()).height();
    p.setFont(f);
    p.setPen(titolo_.colore);
    p.drawText(QRectF(resto.left(), resto.top(), resto.width(), h), Qt::AlignCenter, titolo_.testo);
    resto.setTop(resto.top() + h + 6);
  }
  if (!piede_.testo.isEmpty()) {
    const QFont& f = piede_.font;
    const qreal h = QFontMetricsF(f, p.device()).height();
    p.setFont(f);
    p.setPen(piede_.colore);
    p.drawText(QRectF(resto.left(), resto.bottom() - h, resto.width(), h), Qt::AlignCenter, piede_.testo);
    resto.setBottom(resto.bottom() - h - 6);
  }
  resto.setBottom(resto.bottom() - disegnaLegenda(p, resto) - 8);
  if (resto.height() > 20 && resto.width() > 20) {
    if (tipo_ == TipoGrafico::Barre) disegnaBarre(p, resto);
    else disegnaTorta(p, resto);
  }
  p.restore();
}

// Lays the entries out in equal cells, as wide as the longest label needs, in a box centred on the
// bottom of area. Without points nothing is drawn, not even the legend's title.
qreal Grafico::disegnaLegenda(QPainter& p, const QRectF& area) const {
  if (punti_.empty()) return 0;
  const QFont f = Piccolo(), fTitolo = Piccolo(true);
  const QFontMetricsF fm(f, p.device()), fmTitolo(fTitolo, p.device());
  constexpr qreal kQuadro = 12, kSpazio = 6, kPadding = 8;
  qreal testo = 0;
  for (const PuntoGrafico& pt : punti_) testo = std::max(testo, fm.horizontalAdvance(pt.etichetta));
  const qreal voce = kQuadro + kSpazio + testo + 18;
  const qreal titolo = titoloLegenda_.isEmpty() ? 0 : fmTitolo.horizontalAdvance(titoloLegenda_) + 14;
  const int n = int(punti_.size());
  // With 12 labels, cells of 80 and 600 units of width without a title, 584 / 80 allows 7 columns;
  // that makes 2 rows, and 12 over 2 rows gives 6 + 6 instead of 7 + 5. One column is kept even
  // when a label is too wide. The clamp needs n >= 1, ensured by the early return.
  const int massimo = std::clamp(int((area.width() - titolo - 2 * kPadding) / voce), 1, n);
  const int righe = (n + massimo - 1) / massimo;
  const int colonne = (n + righe - 1) / righe;  // rows as even as they can be
  const qreal altezzaRiga = std::max(fm.height(), kQuadro) + 4;
  const QSizeF dim(titolo + colonne * voce + 2 * kPadding - 12, righe * altezzaRiga + 2 * kPadding - 4);
  const QRectF box(area.center().x() - dim.width() / 2, area.bottom() - dim.height(), dim.width(), dim.height());

  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawRect(box.translated(3, 3));
  p.setPen(QPen(kTacche, 1));
  p.setBrush(Qt::white);
  p.drawRect(box);
  const qreal x0 = box.left() + kPadding, y0 = box.top() + kPadding - 2;
  if (titolo > 0) {
    p.setFont(fTitolo);
    p.setPen(Qt::black);
    p.drawText(QRectF(x0, y0, titolo, altezzaRiga), Qt::AlignLeft | Qt::AlignVCenter, titoloLegenda_);
  }
  p.setFont(f);
  for (int i = 0; i < n; ++i) {
    const qreal x = x0 + titolo + (i % colonne) * voce, y = y0 + (i / colonne) * altezzaRiga;
    const QRectF quadro(x, y + (altezzaRiga - kQuadro) / 2, kQuadro, kQuadro);
    p.setPen(QPen(kContorno, 0.8));
    p.setBrush(punti_[size_t(i)].colore);
    p.drawRect(quadro);
    p.setPen(Qt::black);
    p.drawText(QRectF(quadro.right() + kSpazio, y, testo + 4, altezzaRiga), Qt::AlignLeft | Qt::AlignVCenter,
               punti_[size_t(i)].etichetta);
  }
  return dim.height();
}

// Works out the value axis, then the plot rectangle left by labels and depth, and paints from back
// to front (walls, grid, bars) so that later shapes cover earlier ones.
void Grafico::disegnaBarre(QPainter& p, const QRectF& area) const {
  const QFont f = Piccolo();
  const QFontMetricsF fm(f, p.device());
  p.setFont(f);
  // Starting both at 0 keeps the zero line on the axis, so bars have a base even when all values
  // share a sign.
  double minimo = 0, massimo = 0;
  for (const PuntoGrafico& pt : punti_) {
    minimo = std::min(minimo, pt.valore);
    massimo = std::max(massimo, pt.valore);
  }
  // A range under 1, such as all zeros, becomes 10 wide: this keeps Passo away from zero and gives
  // steps of 2.
  if (massimo - minimo < 1) massimo = minimo + 10;
  const double passo = Passo(massimo - minimo);
  double basso = std::floor(minimo / passo) * passo;
  const double alto = std::ceil(massimo / passo) * passo;

  qreal etichette = 0;
  // The half step of slack keeps the last mark when repeated addition overshoots alto slightly.
  // The widest mark sets the left margin.
  for (double v = basso; v <= alto + passo / 2; v += passo) etichette = std::max(etichette, fm.horizontalAdvance(Valore(v)));
  const int n = std::max<int>(1, int(punti_.size()));
  const qreal segnaposto = fm.height() + 6;  // room for a value label
  const qreal x0 = area.left() + etichette + 10;
  // Depth is at most 18 and shrinks to 30% of a bar's slot when there are many bars. It is taken
  // off the right and the top, where the back wall sticks out.
  qreal profondita = std::min<qreal>(18, (area.right() - x0) / n * 0.3);
  const qreal x1 = area.right() - profondita;
  const qreal y0 = area.top() + segnaposto + profondita, y1 = area.bottom() - fm.height() - 8;
  if (x1 - x0 < 20 || y1 - y0 < 20) return;
  // A value label under the lowest bar must not sit on the month names.
  if (minimo < 0 && (minimo - basso) / (alto - basso) * (y1 - y0) < segnaposto + profondita) basso -= passo;
  // Maps basso to y1 and alto to y0, since y grows downwards; defined after the last change to
  // basso.
  auto y = [&](double v) { return y1 - (v - basso) / (alto - basso) * (y1 - y0); };
  const QPointF d(profondita, -profondita);

  // Walls: back, left and floor.
  p.setPen(QPen(kGriglia, 0.8));
  p.setBrush(QColor(0xFA, 0xFA, 0xFA));
  p.drawRect(QRectF(QPointF(x0, y0) + d, QPointF(x1, y1) + d));
  p.setBrush(QColor(0xEE, 0xEE, 0xEE));
  p.drawPolygon(QPolygonF({QPointF(x0, y0), QPointF(x0, y0) + d, QPointF(x0, y1) + d, QPointF(x0, y1)}));
  p.setBrush(QColor(0xE2, 0xE2, 0xE2));
  p.drawPolygon(QPolygonF({QPointF(x0, y1), QPointF(x0, y1) + d, QPointF(x1, y1) + d, QPointF(x1, y1)}));

  // Grid on the back and left walls; ticks and labels on the front axis.
  for (double v = basso; v <= alto + passo / 2; v += passo) {
    const qreal yy = y(v);
    p.setPen(QPen(kGriglia, 0.8));
    p.drawLine(QPointF(x0, yy), QPointF(x0, yy) + d);
    p.drawLine(QPointF(x0, yy) + d, QPointF(x1, yy) + d);
    p.setPen(QPen(kTacche, 1));
    p.drawLine(QPointF(x0 - 4, yy), QPointF(x0, yy));
    p.setPen(Qt::black);
    p.drawText(QRectF(area.left(), yy - fm.height() / 2, etichette + 4, fm.height()), Qt::AlignRight | Qt::AlignVCenter,
               Valore(v));
  }
  p.setPen(QPen(kTacche, 1));
  p.drawLine(QPointF(x0, y0), QPointF(x0, y1));
  p.drawLine(QPointF(x0, y1), QPointF(x1, y1));

  // In depth a bar starts a tenth in and takes eight tenths, leaving a tenth free before the back
  // wall.
  const qreal spazio = (x1 - x0) / n, larghezza = spazio * 0.7;
  const qreal fronte = profondita * 0.1, spessore = profondita * 0.8;
  const QPointF s(spessore, -spessore);
  QFont fMese = f;
  qreal piuLunga = 0;
  for (const PuntoGrafico& pt : punti_) piuLunga = std::max(piuLunga, fm.horizontalAdvance(pt.etichetta));
  // A longest label of 60 units in a slot of 42 turns the 12-pixel font into int(12 * 40 / 60) =
  // 8. All names share the size, and 7 is the smallest.
  if (piuLunga > spazio - 2) fMese.setPixelSize(std::max(7, int(f.pixelSize() * (spazio - 2) / piuLunga)));
  for (int i = 0; i < int(punti_.size()); ++i) {
    const PuntoGrafico& pt = punti_[size_t(i)];
    const qreal xs = x0 + i * spazio + (spazio - larghezza) / 2 + fronte;
    // ya is the upper edge and yb the lower: a positive bar runs from its value down to zero, a
    // negative one from zero down to its value, so the height is not negative.
    const qreal ya = y(std::max(0.0, pt.valore)) - fronte, yb = y(std::min(0.0, pt.valore)) - fronte;
    const QRectF davanti(QPointF(xs, ya), QPointF(xs + larghezza, yb));
    p.setPen(QPen(kContorno, 0.8));
    p.setBrush(pt.colore.darker(135));
    p.drawPolygon(QPolygonF({davanti.topRight(), davanti.topRight() + s, davanti.bottomRight() + s, davanti.bottomRight()}));
    p.setBrush(pt.colore.lighter(115));
    p.drawPolygon(QPolygonF({davanti.topLeft(), davanti.topLeft() + s, davanti.topRight() + s, davanti.topRight()}));
    p.setBrush(pt.colore);
    p.drawRect(davanti);

    const qreal centro = xs + larghezza / 2 + spessore / 2;
    p.setFont(fMese);
    p.setPen(Qt::black);
    p.drawText(QRectF(x0 + i * spazio, y1 + 4, spazio, fm.height()), Qt::AlignHCenter | Qt::AlignTop, pt.etichetta);
    if (pt.valore < 0) {
      p.setPen(QPen(kTacche, 0.8));
      p.drawLine(QPointF(centro, yb - spessore / 2), QPointF(centro, yb + 4));
      Etichetta(p, Valore(pt.valore), QPointF(centro, yb + 4), true);
    } else {
      p.setPen(QPen(kTacche, 0.8));
      p.drawLine(QPointF(centro, ya - spessore / 2), QPointF(centro, ya - spessore - 4));
      Etichetta(p, Valore(pt.valore), QPointF(centro, ya - spessore - 4), false);
    }
  }
}

// Draws the pie as a flattened ellipse above a copy moved down. The order of the passes matters:
// rims first, then the slice tops over them, then the labels.
void Grafico::disegnaTorta(QPainter& p, const QRectF& area) const {
  const QFont f = Piccolo();
  const QFontMetricsF fm(f, p.device());
  // Room for the value labels around the pie.
  const qreal bordoX = fm.horizontalAdvance(QStringLiteral("-0000000")) + 30, bordoY = fm.height() + 24;
  constexpr qreal kSchiacciamento = 0.6, kSpessore = 0.09;
  // In units of rx the height is 2 * 0.6 for the ellipse plus 2 * 0.09 for the rim, 1.38 in all:
  // 276 free units allow rx = 200, with ry = 120 and a rim of 36.
  qreal rx = std::min((area.width() - 2 * bordoX) / 2, (area.height() - 2 * bordoY) / (2 * kSchiacciamento + 2 * kSpessore));
  if (rx < 10) return;
  const qreal ry = rx * kSchiacciamento, spessore = rx * 2 * kSpessore;
  const QPointF c(area.center().x(), area.center().y() - spessore / 2);
  const QRectF sopra(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
  const QRectF sotto = sopra.translated(0, spessore);

  double totale = 0;
  // Slices go by absolute value, so negative points take their share too, while their labels get
  // the signed value.
  for (const PuntoGrafico& pt : punti_) totale += std::fabs(pt.valore);
  if (totale <= 0) {
    // Nothing taken: an empty disc keeps the place of the pie.
    QPainterPath lato;
    lato.moveTo(sopra.left(), c.y());
    lato.arcTo(sotto, 180, 180);
    lato.lineTo(sopra.right(), c.y());
    lato.arcTo(sopra, 0, -180);
    p.setPen(QPen(kTacche, 1));
    p.setBrush(QColor(0xD8, 0xD8, 0xD8));
    p.drawPath(lato);
    p.setBrush(QColor(0xF0, 0xF0, 0xF0));
    p.drawEllipse(sopra);
    return;
  }

  // Each slice from its start going clockwise, the first from twelve o'clock.
  struct Fetta {
    qreal inizio, ampiezza;  // degrees, counter-clockwise positive
  };
  std::vector<Fetta> fette;
  qreal a = 90;
  for (const PuntoGrafico& pt : punti_) {
    // Values 30 and -10 total 40: the first sweeps -270 from 90 to -180, the second -90 from -180
    // to -270.
    const qreal ampiezza = -360.0 * std::fabs(pt.valore) / totale;
    fette.push_back({a, ampiezza});
    a += ampiezza;
  }
  // The rim shows only on the front half (180 to 360 degrees).
  p.setPen(QPen(kContorno, 0.8));
  for (size_t i = 0; i < fette.size(); ++i) {
    // A zero value keeps its place in fette, so the index still matches punti_, but it gets no
    // rim, slice or label.
    if (fette[i].ampiezza == 0) continue;
    const qreal primo = fette[i].inizio + fette[i].ampiezza, ultimo = fette[i].inizio;
    for (int giro = -1; giro <= 1; ++giro) {
      // Angles run from 90 down to -270, so the front half is met at -180 to 0, with giro = -1. A
      // slice from 90 to -180 gives the whole front rim; the next, from -180 to -270, gives an
      // empty range and is skipped.
      const qreal lo = std::max(primo, 180.0 + 360 * giro), hi = std::min(ultimo, 360.0 + 360 * giro);
      if (hi - lo <= 0.01) continue;
      QPainterPath lato;
      lato.arcMoveTo(sopra, lo);
      lato.arcTo(sopra, lo, hi - lo);
      QPointF fine;
      {
        // A scratch path finds the point of the lower ellipse at hi; arcMoveTo on lato itself
        // would start a new subpath and break the outline.
        QPainterPath t;
        t.arcMoveTo(sotto, hi);
        fine = t.currentPosition();
      }
      lato.lineTo(fine);
      lato.arcTo(sotto, hi, lo - hi);
      lato.closeSubpath();
      p.setBrush(punti_[i].colore.darker(135));
      p.drawPath(lato);
    }
  }
  for (size_t i = 0; i < fette.size(); ++i) {
    if (fette[i].ampiezza == 0) continue;
    QPainterPath fetta(c);
    fetta.arcTo(sopra, fette[i].inizio, fette[i].ampiezza);
    fetta.closeSubpath();
    p.setBrush(punti_[i].colore);
    p.drawPath(fetta);
  }
  // Value labels beside the pie, each side pushed apart where small slices
  // would stack them on each other.
  struct Segno {
    QPointF bordo, fuori;
    qreal y;
    bool destra;
    QString testo;
  };
  std::vector<Segno> segni;
  for (size_t i = 0; i < fette.size(); ++i) {
    if (fette[i].ampiezza == 0) continue;
    // The label aims along the middle of the slice. On the front half, where sn is negative, its
    // points move down to clear the rim.
    const qreal m = (fette[i].inizio + fette[i].ampiezza / 2) * M_PI / 180;
    const qreal cs = std::cos(m), sn = std::sin(m);
    const qreal giu = sn < 0 ? spessore : 0;
    const QPointF bordo(c.x() + rx * 0.9 * cs, c.y() - ry * 0.9 * sn + giu * 0.5);
    const QPointF fuori(c.x() + (rx + 16) * cs, c.y() - (ry + 14) * sn + giu);
    segni.push_back({bordo, fuori, fuori.y(), cs >= 0, Valore(punti_[i].valore)});
  }
  const qreal h = fm.height() + 2;
  for (bool destra : {true, false}) {
    // Pointers into segni, valid because nothing is added to it from here on.
    std::vector<Segno*> lato;
    for (Segno& sg : segni)
      if (sg.destra == destra) lato.push_back(&sg);
    std::sort(lato.begin(), lato.end(), [](const Segno* a, const Segno* b) { return a->y < b->y; });
    // y is the middle of a label. With h = 17, labels at 100, 105 and 110 become 100, 119 and 138.
    for (size_t k = 1; k < lato.size(); ++k) lato[k]->y = std::max(lato[k]->y, lato[k - 1]->y + h + 2);
    // When the last label passes the bottom it is set to end there and the others are pushed up in
    // reverse: with the bottom at 130 the three become 83.5, 102.5 and 121.5.
    if (!lato.empty() && lato.back()->y + h / 2 > area.bottom()) {
      lato.back()->y = area.bottom() - h / 2;
      for (size_t k = lato.size() - 1; k-- > 0;) lato[k]->y = std::min(lato[k]->y, lato[k + 1]->y - h - 2);
    }
  }
  for (const Segno& sg : segni) {
    // fuori stays put and the elbow takes the adjusted y, so the leader bends where a label was
    // moved.
    const QPointF gomito(sg.fuori.x() + (sg.destra ? 8 : -8), sg.y);
    p.setPen(QPen(kTacche, 0.8));
    p.drawPolyline(QPolygonF({sg.bordo, sg.fuori, gomito}));
    Etichetta(p, sg.testo, QPointF(gomito.x(), gomito.y() - h / 2), true, sg.destra ? Qt::AlignLeft : Qt::AlignRight);
  }
}

}  // namespace ui
