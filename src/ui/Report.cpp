/*
 * Turns a template of objects and bands into finished pages, then sends those pages to paper, a
 * preview window or a PDF. prepara fills pagine_: it lays the bands out from top to bottom, and
 * Posa turns each object into page elements with absolute positions in millimetres and text
 * already cut to its box. The drawing on a painter and the composing of the PDF both work from
 * pagine_ and share Baseline and Sinistra, so text follows the same placing rules in both. prepara
 * therefore has to run after the last change to the template and before any output, since no
 * output method calls it.
 */
#include "ui/Report.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <stdexcept>

#include "core/Errori.h"
#include "core/Win1252.h"
#include "ui/Avanzamento.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"
#include "ui/StampaSuFile.h"

namespace ui {
namespace {

constexpr double kPtMm = 25.4 / 72.0;
const double kGapX = UnitaInMm(2);  // inner margins of a text box
const double kGapY = UnitaInMm(1);

// Kept in a static local so that it exists from the first call on, whoever makes it. While the
// function is empty, anteprima opens its window.
std::function<void(Report&)>& HookAnteprima() {
  static std::function<void(Report&)> hook;
  return hook;
}

ElementoPagina::Tipo TipoElemento(OggettoReport::Tipo t) {
  switch (t) {
    case OggettoReport::Tipo::Linea: return ElementoPagina::Tipo::Linea;
    case OggettoReport::Tipo::Immagine: return ElementoPagina::Tipo::Immagine;
    case OggettoReport::Tipo::Rettangolo: return ElementoPagina::Tipo::Rettangolo;
    default: return ElementoPagina::Tipo::Testo;
  }
}

// Copies the look of an object but neither its box nor its text: both depend on the page and on
// the slice being placed, so Posa sets them.
ElementoPagina DaOggetto(const OggettoReport& o) {
  ElementoPagina e;
  e.tipo = TipoElemento(o.tipo);
  e.nome = o.nome;
  e.famiglia = o.famiglia;
  e.punti = o.punti;
  e.grassetto = o.grassetto;
  e.corsivo = o.corsivo;
  e.colore = o.colore;
  e.sfondo = o.sfondo;
  e.cornice = o.cornice;
  e.spessore = o.spessore;
  e.allineaO = o.allineaO;
  e.allineaV = o.allineaV;
  if (o.tipo == OggettoReport::Tipo::Immagine) e.immagine = o.immagine;
  return e;
}

// The vertical extent of each piece of an object in its band: one piece for
// most objects, one per line for a text of several lines.
struct Pezzo {
  double top, bottom;
  int riga;  // -1: the whole object
};

// A text of several lines takes its extent from y and passo alone; its h plays no part. With y 0
// and a step of 4 mm, the piece with index 2 covers 8 to 12. The swap serves a line drawn upwards
// (negative h), because the page cutting relies on top being the smaller value.
std::vector<Pezzo> Pezzi(const OggettoReport& o) {
  if (o.tipo == OggettoReport::Tipo::Testo && o.righe.size() > 1) {
    std::vector<Pezzo> v;
    double passo = o.passo();
    for (int i = 0; i < o.righe.size(); ++i) v.push_back({o.y + i * passo, o.y + (i + 1) * passo, i});
    return v;
  }
  double top = o.y, bottom = o.y + o.h;
  if (bottom < top) std::swap(top, bottom);
  return {{top, bottom, -1}};
}

// Places the pieces of the objects whose top lies in [da, a) on the page,
// shifted so that da lands at y (mm from the top of the paper).
void Posa(PaginaReport& pag, const std::vector<OggettoReport>& oggetti, double x0, double y, double da, double a) {
  // Tolerance for rounding in the sums of line steps. Both ends of the slice shift by it in the
  // same direction, so a piece that starts right at a cut belongs to the next slice, not to both
  // or to neither.
  const double eps = 1e-6;
  for (const OggettoReport& o : oggetti) {
    double dy = y - da;
    // A piece is chosen by its top alone and placed whole, so the caller must pick the end of the
    // slice with the bottoms in mind. posati points into pezzi, which must stay unchanged while it
    // is in use.
    std::vector<Pezzo> pezzi = Pezzi(o);
    std::vector<const Pezzo*> posati;
    for (const Pezzo& p : pezzi)
      if (p.top >= da - eps && p.top < a - eps) posati.push_back(&p);
    if (posati.empty()) continue;
    if (o.tipo != OggettoReport::Tipo::Testo || o.righe.size() <= 1) {
      ElementoPagina e = DaOggetto(o);
      // Width and height keep their sign, so a line with a negative h still runs upwards.
      e.box = QRectF(x0 + o.x, o.y + dy, o.w, o.h);
      if (o.tipo == OggettoReport::Tipo::Immagine && o.proporzioni && !o.immagine.isNull()) {
        // The smaller ratio lets the whole picture in: 200 x 100 pixels in a box of 40 x 40 mm
        // give min(0.2, 0.4) = 0.2, hence 40 x 20 mm.
        const double s = std::min(o.w / o.immagine.width(), o.h / o.immagine.height());
        e.box.setSize(QSizeF(o.immagine.width() * s, o.immagine.height() * s));
      }
      if (o.tipo == OggettoReport::Tipo::Testo)
        e.testo = o.righe.isEmpty() ? QString()
                                    : TagliaRiga(o.righe.first(), o.famiglia, o.grassetto, o.corsivo, o.punti,
                                                 o.w - 2 * kGapX);
      pag.elementi.push_back(std::move(e));
      continue;
    }
    // A text of several lines: its fill and frame around the lines on this page, then each line.
    if (o.sfondo.isValid() || o.cornice.isValid()) {
      ElementoPagina r = DaOggetto(o);
      r.tipo = ElementoPagina::Tipo::Rettangolo;
      r.box = QRectF(x0 + o.x, posati.front()->top + dy, o.w, posati.back()->bottom - posati.front()->top);
      pag.elementi.push_back(std::move(r));
    }
    for (const Pezzo* p : posati) {
      ElementoPagina e = DaOggetto(o);
      // The rectangle above already carries fill and frame for the whole block; left here, they
      // would put a frame around every single line.
      e.sfondo = QColor();
      e.cornice = QColor();
      e.box = QRectF(x0 + o.x, p->top + dy, o.w, p->bottom - p->top);
      e.testo = TagliaRiga(o.righe[p->riga], o.famiglia, o.grassetto, o.corsivo, o.punti, o.w - 2 * kGapX);
      pag.elementi.push_back(std::move(e));
    }
  }
}

struct Metriche {
  double asc, desc;  // mm, desc positive
};
// The font figures count in thousandths of the font size. At 10 pt that size is 3.53 mm, so an
// ascent of 900 becomes about 3.18 mm.
Metriche MetricheFont(const ElementoPagina& e) {
  core::FontPdf f = core::FontPerNome(e.famiglia, e.grassetto, e.corsivo);
  double em = e.punti * kPtMm;
  return {core::AscendenteFont(f) / 1000.0 * em, -core::DiscendenteFont(f) / 1000.0 * em};
}

// Baseline of a text element, mm from the top of the paper.
double Baseline(const ElementoPagina& e) {
  Metriche m = MetricheFont(e);
  switch (e.allineaV) {
    case AllineaV::Alto: return e.box.top() + kGapY + m.asc;
    case AllineaV::Basso: return e.box.bottom() - kGapY - m.desc;
    case AllineaV::Centro: break;
  }
  // Centres the strip from ascent to descent, then goes down by the ascent: top 10, height 6, asc
  // 3 and desc 1 give 10 + 1 + 3 = 14.
  return e.box.top() + (e.box.height() - (m.asc + m.desc)) / 2 + m.asc;
}

// Left end of a text element's line, mm, for a line of the given width.
double Sinistra(const ElementoPagina& e, double larghezza) {
  // The side margin counts for left and right alignment only; a centred line uses the full box.
  switch (e.allineaO) {
    case AllineaO::Sinistra: return e.box.left() + kGapX;
    case AllineaO::Destra: return e.box.right() - kGapX - larghezza;
    case AllineaO::Centro: break;
  }
  return e.box.left() + (e.box.width() - larghezza) / 2;
}

QColor OppureNero(const QColor& c) { return c.isValid() ? c : QColor(Qt::black); }

}  // namespace

OggettoReport OggettoReport::Crea(Tipo tipo, const QString& nome, double x, double y, double w, double h) {
  OggettoReport o;
  o.tipo = tipo;
  o.nome = nome;
  o.x = x;
  o.y = y;
  o.w = w;
  o.h = h;
  return o;
}

void OggettoReport::setText(const QString& t) {
  // split would make a list with one empty line out of an empty text; here it becomes a list
  // without lines.
  if (t.isEmpty()) {
    righe.clear();
    return;
  }
  // CR LF comes first in the pattern, or it would count as two breaks. Empty lines are kept, so a
  // break at the end of the text adds an empty last line.
  static const QRegularExpression fine(QStringLiteral("\r\n|\n|\r"));
  righe = t.split(fine);
}

// Without a step of its own a text uses 1.2 times the font size: 10 pt gives 12 pt, about 4.23 mm.
double OggettoReport::passo() const { return passoRiga > 0 ? passoRiga : punti * 1.2 * kPtMm; }

QString SuUnaRiga(const QString& testo) {
  QString t = testo;
  // The pair goes first, otherwise it would leave two blanks.
  t.replace(QLatin1String("\r\n"), QLatin1String(" "));
  t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  return t;
}

QStringList PaginaReport::testi() const {
  QStringList out;
  for (const ElementoPagina& e : elementi)
    if (e.tipo == ElementoPagina::Tipo::Testo) out << e.testo;
  return out;
}

QString TagliaRiga(const QString& riga, const QString& famiglia, bool grassetto, bool corsivo, double punti,
                   double larghezza) {
  core::FontPdf f = core::FontPerNome(famiglia, grassetto, corsivo);
  // A width of 50 mm at 10 pt is 141.7 pt, so the limit is about 14173: characters 600 wide fit 23
  // times (13800). A negative width, from a box narrower than its two margins, leaves an empty
  // text.
  const double limite = larghezza / kPtMm * 1000.0 / punti + 1e-6;  // in thousandths of the font size
  double somma = 0;
  int n = 0;
  while (n < riga.size()) {
    // A character outside Windows-1252 prints as "?", a surrogate pair as one.
    const int lung = riga[n].isHighSurrogate() && n + 1 < riga.size() && riga[n + 1].isLowSurrogate() ? 2 : 1;
    somma += core::LarghezzaCarattere(f, lung == 2 ? '?' : core::ByteWin1252(riga[n].unicode()));
    if (somma > limite) break;
    n += lung;
  }
  return riga.left(n);
}

// The page's own objects are searched before those of the bands, and the first of several equal
// names wins. The pointer leads into a vector, so it must not be kept across adding or removing
// objects or bands.
OggettoReport* Report::trova(const QString& nome) {
  for (OggettoReport& o : oggetti)
    if (o.nome == nome) return &o;
  for (BandaReport& b : bande)
    for (OggettoReport& o : b.oggetti)
      if (o.nome == nome) return &o;
  return nullptr;
}

BandaReport* Report::trovaBanda(const QString& nome) {
  for (BandaReport& b : bande)
    if (b.nome == nome) return &b;
  return nullptr;
}

OggettoReport& Report::oggetto(const QString& nome) {
  if (OggettoReport* o = trova(nome)) return *o;
  throw std::runtime_error("Oggetto del report non trovato: " + nome.toStdString());
}

BandaReport& Report::banda(const QString& nome) {
  if (BandaReport* b = trovaBanda(nome)) return *b;
  throw std::runtime_error("Banda del report non trovata: " + nome.toStdString());
}

void Report::prepara() {
  // Starts from nothing, so it can be called again after the template has changed.
  pagine_.clear();
  const double W = larghezzaPagina(), H = altezzaPagina(), m = margine;
  const double area = H - 2 * m;
  double piede = 0;
  for (const BandaReport& b : bande)
    if (b.tipo == BandaReport::Tipo::Piede) piede += b.altezza;
  // Every page gives up the height of all footer bands. On A4 landscape with margin 10 and 8 mm of
  // footer, the data must end at 210 - 10 - 8 = 192.
  const double limite = H - m - piede;

  double y = m;
  double inizio = m;  // where the data of the current page start
  // The page objects are placed from the margin corner and do not move y, so a title band starts
  // at the same height as they do. inizio lets the code below tell an untouched page from one that
  // already holds data.
  auto nuovaPagina = [&] {
    PaginaReport p;
    p.larghezza = W;
    p.altezza = H;
    p.orizzontale = orizzontale;
    bool prima = pagine_.empty();
    pagine_.push_back(std::move(p));
    y = m;
    if (prima) {
      Posa(pagine_.back(), oggetti, m, m, 0, 1e9);
      for (const BandaReport& b : bande)
        if (b.tipo == BandaReport::Tipo::Titolo) {
          Posa(pagine_.back(), b.oggetti, m, y, 0, 1e9);
          y += b.altezza;
        }
    }
    inizio = y;
  };
  // Called before any data band is looked at, so a report without data still has one page.
  nuovaPagina();

  for (const BandaReport& b : bande) {
    if (b.tipo != BandaReport::Tipo::Dati) continue;
    if (!b.divisibile || b.altezza <= limite - y + 1e-9) {
      // The test against inizio stops a band too tall for any page from leaving an empty page
      // behind: on a fresh page it is placed anyway and runs past limite.
      if (y + b.altezza > limite + 1e-9 && y > inizio + 1e-9) nuovaPagina();
      // Pieces that start at or beyond the band's height are left out, so altezza has to cover the
      // contents.
      Posa(pagine_.back(), b.oggetti, m, y, 0, b.altezza);
      y += b.altezza;
      continue;
    }
    // How much of the band, in mm from its top, is already placed. With lines of 4 mm and 174 mm
    // free, the line from 172 to 176 would cross the end, so the cut moves from 174 up to 172 and
    // the next page begins with that line.
    double fatto = 0;
    while (true) {
      double spazio = limite - y;
      if (b.altezza - fatto <= spazio + 1e-9) {
        Posa(pagine_.back(), b.oggetti, m, y, fatto, b.altezza);
        y += b.altezza - fatto;
        break;
      }
      // Cut above the first piece that would cross the bottom of the page.
      double taglio = fatto + spazio;
      // One pass is enough: a piece found to end above the cut still fits if a later one moves the
      // cut up, since pieces are placed whole. Those taller than the area between the margins are
      // ignored here, as no page could hold them.
      for (const OggettoReport& o : b.oggetti)
        for (const Pezzo& p : Pezzi(o))
          if (p.top >= fatto && p.top < taglio && p.bottom > taglio + 1e-9 && p.bottom - p.top <= area)
            taglio = std::min(taglio, p.top);
      // Nothing more fits. A page that already holds data is left for a new one; on a fresh page
      // that would repeat forever, so the cut advances by at least 1 mm.
      if (taglio <= fatto + 1e-9) {
        if (y > inizio + 1e-9) {
          nuovaPagina();
          continue;
        }
        taglio = fatto + std::max(spazio, 1.0);  // a piece taller than a page: cut it anyway
      }
      Posa(pagine_.back(), b.oggetti, m, y, fatto, taglio);
      fatto = taglio;
      nuovaPagina();
    }
  }

  // Done last, so footer elements are drawn over the rest. Several footer bands stack downwards
  // from limite to the bottom margin.
  for (PaginaReport& p : pagine_) {
    double yp = limite;
    for (const BandaReport& b : bande)
      if (b.tipo == BandaReport::Tipo::Piede) {
        Posa(p, b.oggetti, m, yp, 0, 1e9);
        yp += b.altezza;
      }
  }
}

// Without a progress window nothing can stop the work, so the optional has a value and may be
// dereferenced.
core::DocumentoPdf Report::documentoPdf(const core::InfoPdf& info) const { return *componiPdf(info, nullptr); }

std::optional<core::DocumentoPdf> Report::componiPdf(const core::InfoPdf& info, Avanzamento* avanzamento,
                                                     bool tieniFatte) const {
  const double k = 1.0 / kPtMm;  // points a millimetre
  core::DocumentoPdf doc;
  doc.setInfo(info);
  for (size_t i = 0; i < pagine_.size(); ++i) {
    // i is the number of pages already composed. A stop before the first one returns nothing even
    // with tieniFatte.
    if (avanzamento && avanzamento->fermata(qint64(i))) {
      if (tieniFatte && i > 0) return doc;
      return std::nullopt;
    }
    const PaginaReport& p = pagine_[i];
    // The PDF side counts in points: 210 x 297 mm become about 595.3 x 841.9.
    doc.nuovaPagina(p.larghezza * k, p.altezza * k);
    for (const ElementoPagina& e : p.elementi) {
      const QRectF& r = e.box;
      switch (e.tipo) {
        case ElementoPagina::Tipo::Rettangolo:
          doc.rettangolo(r.x() * k, r.y() * k, r.width() * k, r.height() * k, e.sfondo, e.cornice, e.spessore);
          break;
        case ElementoPagina::Tipo::Linea:
          doc.linea(r.left() * k, r.top() * k, r.right() * k, r.bottom() * k, OppureNero(e.cornice), e.spessore);
          break;
        case ElementoPagina::Tipo::Immagine:
          doc.immagine(r.x() * k, r.y() * k, r.width() * k, r.height() * k, e.immagine);
          break;
        case ElementoPagina::Tipo::Testo: {
          doc.rettangolo(r.x() * k, r.y() * k, r.width() * k, r.height() * k, e.sfondo, e.cornice, e.spessore);
          if (e.testo.isEmpty()) break;
          core::FontPdf f = core::FontPerNome(e.famiglia, e.grassetto, e.corsivo);
          double largo = core::LarghezzaTesto(f, e.punti, e.testo) * kPtMm;
          doc.testo(Sinistra(e, largo) * k, Baseline(e) * k, f, e.punti, OppureNero(e.colore), e.testo);
          break;
        }
      }
    }
  }
  return doc;
}

bool Report::esportaPdf(const QString& path, const core::InfoPdf& info) const {
  Avanzamento avanzamento(qint64(pagine_.size()), QStringLiteral("Creazione del file PDF: pagina %1 di %2."));
  const std::optional<core::DocumentoPdf> doc = componiPdf(info, &avanzamento);
  // A stop returns before salva, so path is not touched.
  if (!doc) return false;
  doc->salva(path);
  return true;
}

void Report::disegna(QPainter& p, const PaginaReport& pagina, double pxMm) {
  auto R = [pxMm](const QRectF& r) {
    return QRectF(r.x() * pxMm, r.y() * pxMm, r.width() * pxMm, r.height() * pxMm);
  };
  auto penna = [&](const QColor& c, double spessore) {
    QPen pen(OppureNero(c));
    pen.setWidthF(std::max(1.0, spessore * kPtMm * pxMm));
    return pen;
  };
  for (const ElementoPagina& e : pagina.elementi) {
    // Clip, pen, brush and font of one element must not reach the next. The breaks below leave
    // only the switch, so restore still runs.
    p.save();
    switch (e.tipo) {
      case ElementoPagina::Tipo::Linea:
        p.setPen(penna(e.cornice, e.spessore));
        p.drawLine(QPointF(e.box.left() * pxMm, e.box.top() * pxMm),
                   QPointF(e.box.right() * pxMm, e.box.bottom() * pxMm));
        break;
      case ElementoPagina::Tipo::Immagine:
        p.drawImage(R(e.box), e.immagine);
        break;
      case ElementoPagina::Tipo::Rettangolo:
      case ElementoPagina::Tipo::Testo: {
        if (e.sfondo.isValid()) p.fillRect(R(e.box), e.sfondo);
        if (e.cornice.isValid()) {
          p.setPen(penna(e.cornice, e.spessore));
          p.setBrush(Qt::NoBrush);
          p.drawRect(R(e.box));
        }
        if (e.tipo == ElementoPagina::Tipo::Rettangolo || e.testo.isEmpty()) break;
        QFont font(e.famiglia);
        // Sized in pixels like all the rest of the drawing: 10 pt at 600 dpi is 83.3, rounded to
        // 83. Qt wants a size above zero.
        font.setPixelSize(std::max(1, int(e.punti * kPtMm * pxMm + 0.5)));
        font.setBold(e.grassetto);
        font.setItalic(e.corsivo);
        p.setFont(font);
        p.setPen(OppureNero(e.colore));
        p.setClipRect(R(e.box));
        // The printer's face for a family (Verdana, Tahoma) may be wider than the
        // standard widths: centre and right-align by what is really drawn, and keep
        // the start of a line that no longer fits in view.
        const double largo = std::min(QFontMetricsF(font, p.device()).horizontalAdvance(e.testo) / pxMm,
                                      std::max(0.0, e.box.width() - 2 * kGapX));
        p.drawText(QPointF(Sinistra(e, largo) * pxMm, Baseline(e) * pxMm), e.testo);
        break;
      }
    }
    p.restore();
  }
}

void Report::disegna(QPrinter& printer) const {
  // Page elements are measured from the corner of the paper, not from the printable area, so the
  // painter's origin has to lie there too. Size and orientation are set before begin so that they
  // hold for the first page.
  printer.setFullPage(true);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait);
  QPainter p;
  if (!p.begin(&printer)) throw std::runtime_error("La stampante non risponde.");
  const double pxMm = printer.resolution() / 25.4;
  Avanzamento avanzamento(qint64(pagine_.size()), QStringLiteral("Stampa in corso: pagina %1 di %2."));
  for (size_t i = 0; i < pagine_.size(); ++i) {
    if (avanzamento.fermata(qint64(i))) break;
    // begin has already opened the first page.
    if (i > 0 && !printer.newPage()) throw std::runtime_error("Stampa interrotta.");
    disegna(p, pagine_[i], pxMm);
  }
  p.end();
}

bool Report::stampa(QWidget* owner, const core::InfoPdf& info) {
  Stampante printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDocName(nome);
  proponiFileStampa(printer);
  // Cancelling counts as success: false is kept for a print that was refused or could not be
  // written.
  if (!dialogs().stampa(owner, printer)) return true;
  return stampaSu(printer, info);
}

bool Report::stampaSu(QPrinter& printer, const core::InfoPdf& info) const {
  if (rifiutaStampante(printer)) return false;
  if (ScriveFilePdf(printer)) return stampaPdf(printer.outputFileName(), info);
  disegna(printer);
  return true;
}

bool Report::stampaPdf(const QString& path, const core::InfoPdf& info) const {
  // The same pages written by our PDF writer: the printer's own PDF engine
  // takes several times as long, most of it embedding subsets of the fonts,
  // and it writes the file in place, where ours replaces it whole.
  core::InfoPdf i = info;
  if (i.titolo.isEmpty()) i.titolo = nome;
  Avanzamento avanzamento(qint64(pagine_.size()), QStringLiteral("Stampa in corso: pagina %1 di %2."));
  // Stopped, it keeps the pages done, as paper would.
  if (const std::optional<core::DocumentoPdf> doc = componiPdf(i, &avanzamento, true)) {
    // Only a file error becomes a notice; other exceptions go on to the caller. A stop before the
    // first page leaves no document and no file, and still returns true.
    try {
      doc->salva(path);
    } catch (const core::ErroreFile& e) {
      avvisoStampaNonScritta(path, e);
      return false;
    }
  }
  return true;
}

void Report::anteprima(QWidget* owner, const core::InfoPdf& info) {
  if (HookAnteprima()) {
    HookAnteprima()(*this);
    return;
  }
  Stampante printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(orizzontale ? QPageLayout::Landscape : QPageLayout::Portrait);
  printer.setDocName(nome);
  proponiFileStampa(printer);
  QPrintPreviewDialog dlg(&printer, owner);
  dlg.setWindowTitle(QStringLiteral(" Anteprima di stampa"));
  if (anteprimaMassimizzata) {
    occupaSchermo(&dlg);
    dlg.setWindowState(Qt::WindowMaximized);
    if (auto* w = dlg.findChild<QPrintPreviewWidget*>()) {
      w->setZoomMode(QPrintPreviewWidget::CustomZoom);
      w->setZoomFactor(1.0);
    }
  } else if (QScreen* schermo = owner ? owner->screen() : dlg.screen()) {
    // Its own size shows a page too small to read: most of the screen instead.
    const QRect area = schermo->availableGeometry();
    // An available area of 1920 x 1040 gives a window of 1440 x 936, centred.
    const QSize d(area.width() * 3 / 4, area.height() * 9 / 10);
    dlg.setGeometry(QRect(area.center() - QPoint(d.width() / 2, d.height() / 2), d));
  }
  // The preview's print button has a print dialog of its own.
  sorvegliaAnteprima(&dlg);
  // The handler holds this and a reference to dlg, which works because exec returns only once the
  // window is closed. Exceptions end inside it, since they must not pass through Qt's signal code.
  QObject::connect(&dlg, &QPrintPreviewDialog::paintRequested, &dlg, [this, info, &dlg](QPrinter* pr) {
    try {
      // The preview draws its own pages through here too, on a printer that
      // may well be set to a PDF file: only once its print dialog was
      // accepted is it the print.
      if (AnteprimaInStampa(dlg)) stampaSu(*pr, info);
      else disegna(*pr);
    } catch (const std::exception& e) {
      errore(QString::fromStdString(e.what()));
    } catch (...) {
      errore(QStringLiteral("Errore imprevisto nella stampa."));
    }
  });
  dlg.exec();
}

void Report::setHookAnteprima(std::function<void(Report&)> hook) { HookAnteprima() = std::move(hook); }

}  // namespace ui
