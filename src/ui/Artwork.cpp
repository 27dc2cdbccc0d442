/*
 * Draws the program's icons in code and keeps the finished pixmaps by name and size. immagine()
 * asks inCache() for a picture, and only when it is not there does disegna() paint it: a shaded
 * tile, then the glyph that voci() holds for the key, or a letter when the key is unknown.
 * disegna() scales the painter before it calls a glyph, so glyph coordinates never depend on the
 * pixel size. The helpers leave their last pen and brush set on the painter, and some glyphs rely
 * on that.
 */
#include "ui/Artwork.h"

#include <QCoreApplication>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace ui {

namespace {

// Glyphs are drawn on a 100 x 100 grid, in white over the tile.
using Glifo = std::function<void(QPainter&)>;

// One picture: the base colour that disegna() shades into the tile, and the function that draws
// over it.
struct Voce {
  QColor colore;
  Glifo glifo;
};

// Round caps reach half the pen width past each end of a line. They also turn drawPoint() into a
// round dot, which the info, warning and elenco glyphs use.
QPen tratto(qreal w = 7) { return QPen(Qt::white, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Draws a sheet with its top right corner folded, the fold being 30% of the width. For nuovo, 48
// wide from x 24 to 72 with its top at 16, the fold is 14.4: the cut runs from (57.6, 16) to (72,
// 30.4).
void pagina(QPainter& p, QRectF r, bool piena = false) {
  QPainterPath f;
  const qreal piega = r.width() * 0.3;
  f.moveTo(r.left(), r.top());
  f.lineTo(r.right() - piega, r.top());
  f.lineTo(r.right(), r.top() + piega);
  f.lineTo(r.right(), r.bottom());
  f.lineTo(r.left(), r.bottom());
  f.closeSubpath();
  p.setPen(tratto(6));
  p.setBrush(piena ? QBrush(Qt::white) : Qt::NoBrush);
  p.drawPath(f);
  p.drawLine(QPointF(r.right() - piega, r.top()), QPointF(r.right() - piega, r.top() + piega));
  p.drawLine(QPointF(r.right() - piega, r.top() + piega), QPointF(r.right(), r.top() + piega));
}

// A calendar page: frame, top band and the two rings.
void paginaCalendario(QPainter& p) {
  p.setPen(tratto(6));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(16, 22, 68, 62), 6, 6);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(16, 22, 68, 14));
  p.drawLine(QPointF(32, 14), QPointF(32, 26));
  p.drawLine(QPointF(68, 14), QPointF(68, 26));
}

// px is in grid units, since the painter is already scaled: 56 on a 32 pixel tile comes to about
// 18 real pixels.
void testo(QPainter& p, QRectF r, const QString& t, qreal px, QColor c = Qt::white) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(int(px));
  p.setFont(f);
  p.setPen(c);
  p.drawText(r, Qt::AlignCenter, t);
}

// The handle starts at 0.72 of the radius on both axes, about where the 45 degree diagonal crosses
// the rim (0.707). For trova, with centre 42 and radius 20, it runs from (56.4, 56.4) to (74, 74).
void lente(QPainter& p, QPointF c, qreal r) {
  p.setPen(tratto(7));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, r, r);
  p.setPen(tratto(10));
  p.drawLine(c + QPointF(r * 0.72, r * 0.72), c + QPointF(r * 1.6, r * 1.6));
}

// Draws a shaft from da to a, with the head at a. The line l runs back from the tip, and the two
// barbs are that line turned 40 degrees either way and cut to punta. For esporta the tip is (86,
// 50) and the barbs end near (75, 41) and (75, 59).
void freccia(QPainter& p, QPointF da, QPointF a, qreal punta = 14) {
  p.setPen(tratto(8));
  p.drawLine(da, a);
  QLineF l(a, da);
  QLineF s1 = l, s2 = l;
  s1.setAngle(l.angle() + 40);
  s2.setAngle(l.angle() - 40);
  s1.setLength(punta);
  s2.setLength(punta);
  p.drawLine(s1);
  p.drawLine(s2);
}

// x is the left edge whichever way the triangle points, and the width is 26. In primo, 36 and 58
// give 36 to 62 and 58 to 84, so the pair overlaps by 4.
void triangolo(QPainter& p, qreal x, bool destra) {
  QPolygonF t;
  if (destra)
    t << QPointF(x, 28) << QPointF(x + 26, 50) << QPointF(x, 72);
  else
    t << QPointF(x + 26, 28) << QPointF(x, 50) << QPointF(x + 26, 72);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPolygon(t);
}

// The lid line lies 30% down, and the short upright at the centre stops there.
void scatola(QPainter& p, QRectF r) {
  p.setPen(tratto(6));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
  p.drawLine(QPointF(r.left(), r.top() + r.height() * 0.3), QPointF(r.right(), r.top() + r.height() * 0.3));
  p.drawLine(QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.top() + r.height() * 0.3));
}

// s scales the whole figure and c is a reference point inside the body. For clienti, with c (50,
// 56) and s 50, the head is centred at y 28.5 with radius 15, and the body spans y 48.5 to 86,
// leaving a gap of 5 between them.
void persona(QPainter& p, QPointF c, qreal s) {
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(c.x(), c.y() - s * 0.55), s * 0.3, s * 0.3);
  QPainterPath b;
  b.addRoundedRect(QRectF(c.x() - s * 0.55, c.y() - s * 0.15, s * 1.1, s * 0.75), s * 0.3, s * 0.3);
  p.drawPath(b);
}

void camion(QPainter& p) {
  p.setPen(tratto(6));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(14, 32, 44, 32));
  // The cab's outline is left open at x 58, where the right side of the load box, 14 + 44, already
  // closes it.
  QPainterPath c;
  c.moveTo(58, 42);
  c.lineTo(74, 42);
  c.lineTo(86, 54);
  c.lineTo(86, 64);
  c.lineTo(58, 64);
  p.drawPath(c);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(30, 70), 7, 7);
  p.drawEllipse(QPointF(72, 70), 7, 7);
}

void griglia(QPainter& p, QRectF r) {
  p.setPen(tratto(5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(r);
  // Two lines each way, at one and two thirds, make three rows and three columns.
  for (int i = 1; i < 3; ++i) {
    p.drawLine(QPointF(r.left(), r.top() + r.height() * i / 3), QPointF(r.right(), r.top() + r.height() * i / 3));
    p.drawLine(QPointF(r.left() + r.width() * i / 3, r.top()), QPointF(r.left() + r.width() * i / 3, r.bottom()));
  }
}

// The table of pictures, built on the first call and then shared by reference. Its keys must be
// lower case, because disegna() lowers the requested name before the lookup.
const QHash<QString, Voce>& voci() {
  static const QHash<QString, Voce> v = [] {
    QHash<QString, Voce> h;
    const QColor blu(33, 110, 196), verde(46, 150, 80), arancio(226, 120, 30), rosso(200, 50, 50),
        viola(120, 80, 170), grigio(100, 110, 120), azzurro(20, 150, 190), giallo(225, 170, 20),
        marrone(150, 100, 60), petrolio(20, 120, 120);
    h[QStringLiteral("nuovo")] = {verde, [](QPainter& p) {
      pagina(p, QRectF(24, 16, 48, 66));
      p.setPen(tratto(7));
      p.drawLine(QPointF(48, 38), QPointF(48, 64));
      p.drawLine(QPointF(35, 51), QPointF(61, 51));
    }};
    h[QStringLiteral("salva")] = {blu, [](QPainter& p) {
      p.setPen(tratto(6));
      p.setBrush(Qt::NoBrush);
      QPainterPath d;
      d.moveTo(20, 20);
      d.lineTo(70, 20);
      d.lineTo(80, 30);
      d.lineTo(80, 80);
      d.lineTo(20, 80);
      d.closeSubpath();
      p.drawPath(d);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(32, 20, 32, 18));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(30, 52, 40, 28));
    }};
    h[QStringLiteral("duplica")] = {viola, [](QPainter& p) {
      pagina(p, QRectF(18, 14, 42, 56));
      pagina(p, QRectF(40, 32, 42, 56));
    }};
    h[QStringLiteral("file")] = {marrone, [](QPainter& p) {
      QPainterPath c;
      c.moveTo(14, 28);
      c.lineTo(38, 28);
      c.lineTo(46, 36);
      c.lineTo(86, 36);
      c.lineTo(86, 76);
      c.lineTo(14, 76);
      c.closeSubpath();
      p.setPen(tratto(6));
      p.setBrush(Qt::NoBrush);
      p.drawPath(c);
      p.drawLine(QPointF(14, 46), QPointF(86, 46));
    }};
    h[QStringLiteral("trova")] = {azzurro, [](QPainter& p) { lente(p, QPointF(42, 42), 20); }};
    h[QStringLiteral("esporta")] = {verde, [](QPainter& p) {
      griglia(p, QRectF(14, 20, 48, 60));
      freccia(p, QPointF(50, 50), QPointF(86, 50));
    }};
    h[QStringLiteral("excel")] = {verde, [](QPainter& p) {
      griglia(p, QRectF(18, 18, 64, 64));
    }};
    h[QStringLiteral("stampa")] = {grigio, [](QPainter& p) {
      p.setPen(tratto(6));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(30, 16, 40, 20));
      p.drawRoundedRect(QRectF(14, 36, 72, 32), 6, 6);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(30, 58, 40, 26));
    }};
    h[QStringLiteral("anteprima")] = {azzurro, [](QPainter& p) {
      pagina(p, QRectF(16, 12, 50, 68));
      lente(p, QPointF(56, 56), 14);
    }};
    h[QStringLiteral("pdf")] = {rosso, [](QPainter& p) {
      pagina(p, QRectF(20, 12, 60, 76));
      testo(p, QRectF(14, 40, 72, 40), QStringLiteral("PDF"), 22);
    }};
    h[QStringLiteral("guida")] = {blu, [](QPainter& p) {
      p.setPen(tratto(6));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(50, 50), 34, 34);
      testo(p, QRectF(0, 0, 100, 100), QStringLiteral("?"), 48);
    }};
    h[QStringLiteral("esci")] = {rosso, [](QPainter& p) {
      p.setPen(tratto(6));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(16, 16, 40, 68));
      freccia(p, QPointF(40, 50), QPointF(86, 50));
    }};
    h[QStringLiteral("web")] = {azzurro, [](QPainter& p) {
      p.setPen(tratto(6));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(50, 50), 34, 34);
      p.drawEllipse(QPointF(50, 50), 14, 34);
      p.drawLine(QPointF(16, 50), QPointF(84, 50));
      // At 17 above and below the centre, the circle of radius 34 is about 29.4 wide on each side,
      // from 20.6 to 79.4; the lines from 22 to 78 stop just inside it.
      p.drawLine(QPointF(22, 33), QPointF(78, 33));
      p.drawLine(QPointF(22, 67), QPointF(78, 67));
    }};
    h[QStringLiteral("calcola")] = {petrolio, [](QPainter& p) {
      p.setPen(tratto(6));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(QRectF(24, 12, 52, 76), 6, 6);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(32, 20, 36, 16));
      p.setPen(Qt::NoPen);
      // Keys of 9 at a pitch of 13: the columns start at 32, 45 and 58 and end at 67, just within
      // the display above, which ends at 68.
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) p.drawRect(QRectF(32 + c * 13, 44 + r * 13, 9, 9));
    }};
    h[QStringLiteral("primo")] = {blu, [](QPainter& p) {
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(24, 28, 8, 44));
      triangolo(p, 36, false);
      triangolo(p, 58, false);
    }};
    h[QStringLiteral("indietro")] = {blu, [](QPainter& p) { triangolo(p, 34, false); }};
    h[QStringLiteral("avanti")] = {blu, [](QPainter& p) { triangolo(p, 40, true); }};
    h[QStringLiteral("ultimo")] = {blu, [](QPainter& p) {
      triangolo(p, 16, true);
      triangolo(p, 38, true);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(68, 28, 8, 44));
    }};
    h[QStringLiteral("sottoscorta")] = {arancio, [](QPainter& p) {
      scatola(p, QRectF(14, 40, 44, 40));
      freccia(p, QPointF(74, 18), QPointF(74, 78));
    }};
    h[QStringLiteral("elenco")] = {petrolio, [](QPainter& p) {
      p.setPen(tratto(7));
      // Rows at y 26, 42, 58 and 74, each a dot followed by a line.
      for (int i = 0; i < 4; ++i) {
        p.drawPoint(QPointF(24, 26 + i * 16));
        p.drawLine(QPointF(36, 26 + i * 16), QPointF(78, 26 + i * 16));
      }
    }};
    h[QStringLiteral("cancella")] = {rosso, [](QPainter& p) {
      p.setPen(tratto(10));
      p.drawLine(QPointF(30, 30), QPointF(70, 70));
      p.drawLine(QPointF(70, 30), QPointF(30, 70));
    }};
    h[QStringLiteral("email")] = {arancio, [](QPainter& p) {
      p.setPen(tratto(6));
      p.setBrush(Qt::NoBrush);
      p.drawRect(QRectF(14, 26, 72, 48));
      QPolygonF v;
      v << QPointF(14, 26) << QPointF(50, 54) << QPointF(86, 26);
      p.drawPolyline(v);
    }};
    h[QStringLiteral("info")] = {blu, [](QPainter& p) {
      p.setPen(tratto(6));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(50, 50), 34, 34);
      p.setPen(tratto(9));
      p.drawPoint(QPointF(50, 32));
      p.drawLine(QPointF(50, 46), QPointF(50, 68));
    }};
    h[QStringLiteral("warning")] = {giallo, [](QPainter& p) {
      QPolygonF t;
      t << QPointF(50, 14) << QPointF(86, 80) << QPointF(14, 80);
      p.setPen(tratto(6));
      p.setBrush(Qt::NoBrush);
      p.drawPolygon(t);
      p.setPen(tratto(8));
      p.drawLine(QPointF(50, 38), QPointF(50, 58));
      p.drawPoint(QPointF(50, 70));
    }};
    h[QStringLiteral("logo")] = {blu, [](QPainter& p) {
      p.setPen(Qt::NoPen);
      // An alpha of 60 out of 255 lets the tile show through the disc, so the solid white stroke
      // stands out on it.
      p.setBrush(QColor(255, 255, 255, 60));
      p.drawEllipse(QPointF(50, 50), 38, 38);
      p.setPen(tratto(10));
      QPolygonF z;
      z << QPointF(30, 30) << QPointF(70, 30) << QPointF(30, 70) << QPointF(70, 70);
      p.drawPolyline(z);
    }};
    h[QStringLiteral("clienti")] = {blu, [](QPainter& p) { persona(p, QPointF(50, 56), 50); }};
    h[QStringLiteral("fornitori")] = {petrolio, [](QPainter& p) { camion(p); }};
    h[QStringLiteral("magazzino")] = {marrone, [](QPainter& p) {
      scatola(p, QRectF(14, 50, 34, 32));
      scatola(p, QRectF(52, 50, 34, 32));
      scatola(p, QRectF(33, 16, 34, 32));
    }};
    h[QStringLiteral("inventario")] = {viola, [](QPainter& p) {
      p.setPen(tratto(6));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(QRectF(22, 18, 56, 68), 5, 5);
      p.setBrush(Qt::white);
      p.drawRect(QRectF(38, 12, 24, 12));
      p.setPen(tratto(6));
      for (int i = 0; i < 3; ++i) p.drawLine(QPointF(34, 40 + i * 14), QPointF(66, 40 + i * 14));
    }};
    h[QStringLiteral("carichi")] = {verde, [](QPainter& p) {
      scatola(p, QRectF(22, 46, 56, 38));
      // The arrow's second point is its tip, so it points down into the box; scarichi swaps the
      // two points to make it leave.
      freccia(p, QPointF(50, 10), QPointF(50, 40));
    }};
    h[QStringLiteral("scarichi")] = {arancio, [](QPainter& p) {
      scatola(p, QRectF(22, 46, 56, 38));
      freccia(p, QPointF(50, 40), QPointF(50, 10));
    }};
    h[QStringLiteral("ddt")] = {azzurro, [](QPainter& p) {
      camion(p);
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      // Two bars inside the load box, which spans 14 to 58 across and 32 to 64 down.
      p.drawRect(QRectF(22, 40, 28, 5));
      p.drawRect(QRectF(22, 50, 20, 5));
    }};
    h[QStringLiteral("proforma")] = {rosso, [](QPainter& p) {
      pagina(p, QRectF(22, 12, 56, 76));
      testo(p, QRectF(22, 30, 56, 50), QStringLiteral("€"), 36);
    }};
    h[QStringLiteral("calendario")] = {rosso, [](QPainter& p) {
      paginaCalendario(p);
      // Only the pen is changed: the squares are filled with the white brush that
      // paginaCalendario() leaves set.
      p.setPen(Qt::NoPen);
      for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c) p.drawRect(QRectF(25 + c * 14, 46 + r * 16, 8, 8));
    }};
    // The invoice summaries: a calendar page with the initial of its period.
    for (const auto& [chiave, iniziale] : {std::pair{"mensile", "M"}, {"trimestrale", "T"}, {"annuale", "A"}})
      h[QString::fromLatin1(chiave)] = {azzurro, [l = QString::fromLatin1(iniziale)](QPainter& p) {
        // The initial is captured by value, because the glyph runs after the loop that made it has
        // ended. The key mensile shows an M.
        paginaCalendario(p);
        testo(p, QRectF(16, 38, 68, 46), l, 38);
      }};
    h[QStringLiteral("aggiorna")] = {verde, [](QPainter& p) {
      p.setPen(tratto(7));
      p.setBrush(Qt::NoBrush);
      // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. The arcs
      // cover 30 to 180 and 210 to 360 degrees, and the arrowheads sit by the two gaps.
      p.drawArc(QRectF(22, 22, 56, 56), 30 * 16, 150 * 16);
      p.drawArc(QRectF(22, 22, 56, 56), 210 * 16, 150 * 16);
      QPolygonF a, b;
      a << QPointF(74, 24) << QPointF(76, 40) << QPointF(60, 38);
      b << QPointF(26, 76) << QPointF(24, 60) << QPointF(40, 62);
      p.setBrush(Qt::white);
      p.drawPolygon(a);
      p.drawPolygon(b);
    }};
    h[QStringLiteral("importa")] = {petrolio, [](QPainter& p) {
      griglia(p, QRectF(46, 20, 40, 60));
      freccia(p, QPointF(12, 50), QPointF(38, 50));
    }};
    h[QStringLiteral("chiave")] = {giallo, [](QPainter& p) {
      p.setPen(tratto(7));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(QPointF(32, 50), 14, 14);
      p.drawLine(QPointF(46, 50), QPointF(84, 50));
      p.drawLine(QPointF(72, 50), QPointF(72, 62));
      p.drawLine(QPointF(82, 50), QPointF(82, 60));
    }};
    h[QStringLiteral("grafico")] = {viola, [](QPainter& p) {
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::white);
      // The bars share a base at y 80: 56 + 24, 36 + 44 and 22 + 58.
      p.drawRect(QRectF(20, 56, 14, 24));
      p.drawRect(QRectF(43, 36, 14, 44));
      p.drawRect(QRectF(66, 22, 14, 58));
    }};
    // Other names the screens use for the same pictures (a copy: inserting may move the entries).
    auto alias = [&h](const char* altro, const char* chiave) {
      // chiave must already be in the table. An unknown one would give a default Voce with an
      // empty function, and calling that throws std::bad_function_call when the icon is drawn.
      const Voce v = h.value(QLatin1String(chiave));
      h.insert(QLatin1String(altro), v);
    };
    alias("allegati", "file");
    alias("allega", "file");
    alias("cerca", "trova");
    alias("mail", "email");
    alias("avviso", "warning");
    alias("informazioni", "info");
    alias("chiudi", "esci");
    alias("elimina", "cancella");
    alias("lista", "elenco");
    alias("password", "chiave");
    alias("statistiche", "grafico");
    alias("data", "calendario");
    alias("apri", "file");
    alias("sito", "web");
    alias("precedente", "indietro");
    alias("successivo", "avanti");
    return h;
  }();
  return v;
}

}  // namespace

// Lists the aliases too. A QHash has no fixed order, so the names are sorted to make the result
// stable.
QStringList Artwork::chiavi() {
  QStringList k = voci().keys();
  k.sort();
  return k;
}

// Returns the pixmap stored under this name and size, calling disegna only when there is none. The
// caller has to put into nome everything but the size that changes the picture, or two pictures
// would share an entry.
QPixmap Artwork::inCache(const QString& nome, QSize dimensione, const std::function<QPixmap()>& disegna) {
  // Never destroyed: pixmaps must go before the application does, so the
  // cache is emptied with it instead.
  static QHash<QString, QPixmap>* cache = [] {
    auto* c = new QHash<QString, QPixmap>;
    // The lambda can use cache without capturing it because it is static. Qt runs it while the
    // application object is being destroyed, when cache has long been set.
    qAddPostRoutine([] { cache->clear(); });
    return c;
  }();
  // Gives keys such as artwork:salva@32x32, so each size has its own entry.
  const QString k = nome + QLatin1Char('@') + QString::number(dimensione.width()) + QLatin1Char('x') +
                    QString::number(dimensione.height());
  auto it = cache->constFind(k);
  if (it != cache->constEnd()) return *it;
  QPixmap pm = disegna();
  // QPixmap shares its data between copies, so storing one and returning another does not
  // duplicate the pixels.
  cache->insert(k, pm);
  return pm;
}

QPixmap Artwork::immagine(const QString& chiave, QSize dimensione) {
  // isEmpty() holds when either side is zero or less. The default is set before the cache key is
  // made, so an empty size and 32 x 32 share one entry.
  if (dimensione.isEmpty()) dimensione = QSize(32, 32);
  // The name is trimmed and lowered just as disegna() does, so Salva and salva are drawn once. The
  // prefix keeps these entries apart from other names passed to inCache().
  return inCache(QStringLiteral("artwork:") + chiave.trimmed().toLower(), dimensione,
                 [&] { return disegna(chiave, dimensione); });
}

QPixmap Artwork::disegna(const QString& chiave, QSize dimensione) {
  QPixmap pm(dimensione);
  // A new pixmap has undefined contents; without this the corners and the space around the tile
  // would show them.
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QString k = chiave.trimmed().toLower();
  auto it = voci().constFind(k);
  // A name that is not in the table gets a grey tile.
  const QColor colore = it != voci().constEnd() ? it->colore : QColor(110, 120, 130);
  // A square tile centred in the requested size.
  const qreal lato = qMin(dimensione.width(), dimensione.height());
  // The shift is in pixels, so it has to come before the scale. For 64 x 32 the side is 32 and the
  // shift 16, and the scale of 0.32 then puts the grid on x 16 to 48.
  p.translate((dimensione.width() - lato) / 2.0, (dimensione.height() - lato) / 2.0);
  p.scale(lato / 100.0, lato / 100.0);
  QLinearGradient g(0, 0, 0, 100);
  // lighter(118) raises the brightness by 18% and darker(112) divides it by 1.12, so the tile
  // darkens from top to bottom.
  g.setColorAt(0, colore.lighter(118));
  g.setColorAt(1, colore.darker(112));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(2, 2, 96, 96), 18, 18);
  if (it != voci().constEnd()) {
    it->glifo(p);
  } else {
    // An unknown name shows its first letter as a capital, so zeta gives Z; a blank one shows a
    // question mark.
    testo(p, QRectF(0, 0, 100, 100), k.isEmpty() ? QStringLiteral("?") : k.left(1).toUpper(), 56);
  }
  // Painting must end before pm is handed out, as the painter itself is destroyed only after the
  // return value has been made.
  p.end();
  return pm;
}

}  // namespace ui
