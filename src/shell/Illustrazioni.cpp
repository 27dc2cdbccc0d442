/*
 * Draws the program's pictures with QPainter instead of loading image files. Each picture starts
 * from a transparent pixmap and takes its proportions mainly from the requested size. The product
 * logo goes through ui::Artwork::inCache, while the credits badge, the captions and the warnings
 * are drawn again on every call.
 */
#include "shell/Illustrazioni.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "ui/Artwork.h"

namespace shell {
namespace {

// A crate seen from the front and above, in a unit square.
void Cassa(QPainter& p, const QRectF& r, const QColor& fronte, const QColor& linea) {
  const qreal w = r.width(), h = r.height();
  // d is the depth of the crate, taken from both width and height so that the three faces together
  // fill r. With r 100 by 100, d is 22 and the front is a 78 by 78 square in the lower left
  // corner.
  const qreal d = w * 0.22;
  QPolygonF sopra({QPointF(r.left(), r.top() + d), QPointF(r.left() + d, r.top()),
                   QPointF(r.right(), r.top()), QPointF(r.right() - d, r.top() + d)});
  QPolygonF lato({QPointF(r.right() - d, r.top() + d), QPointF(r.right(), r.top()),
                  QPointF(r.right(), r.bottom() - d), QPointF(r.right() - d, r.bottom())});
  QRectF davanti(r.left(), r.top() + d, w - d, h - d);
  // The outline grows with the crate but never gets thinner than one pixel.
  p.setPen(QPen(linea, qMax<qreal>(1, w / 40)));
  p.setBrush(fronte.lighter(125));
  p.drawPolygon(sopra);
  p.setBrush(fronte.darker(115));
  p.drawPolygon(lato);
  p.setBrush(fronte);
  p.drawRect(davanti);
  // The tape across the lid and the front.
  p.setPen(QPen(linea, qMax<qreal>(1, w / 30)));
  p.drawLine(QPointF(davanti.center().x(), davanti.top()), QPointF(davanti.center().x(), davanti.top() + h * 0.28));
}

}  // namespace

QPixmap Crediti(int lato) {
  QPixmap pm(lato, lato);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal s = lato;
  QLinearGradient g(0, 0, 0, s);
  g.setColorAt(0, QColor(0x1f, 0x5f, 0xa8).lighter(135));
  g.setColorAt(1, QColor(0x1f, 0x5f, 0xa8));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(s * 0.03, s * 0.03, s * 0.94, s * 0.94), s * 0.18, s * 0.18);
  // A five-pointed star.
  QPolygonF stella;
  // Ten corners, 36 degrees apart, alternate between the outer radius for even i and the inner one
  // for odd i. The angle starts at -90 because y grows downwards, so the first point is the top
  // one, at 0.17 of the side. The lowest points lie near 0.82, which is why a centre at 0.53 makes
  // the star look centred.
  for (int i = 0; i < 10; ++i) {
    const qreal r = (i % 2 ? 0.16 : 0.36) * s;
    const qreal a = (-90 + i * 36) * 3.14159265358979 / 180;
    stella << QPointF(s * 0.5 + r * std::cos(a), s * 0.53 + r * std::sin(a));
  }
  p.setBrush(Qt::white);
  p.drawPolygon(stella);
  return pm;
}

namespace {

QPixmap DisegnaLogo(int w) {
  // Integer arithmetic rounds down: a width of 260 gives a height of 78, and 265 gives 79.
  const int h = w * 3 / 10;
  QPixmap pm(w, h);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, w, h);
  g.setColorAt(0, QColor(0x1f, 0x5f, 0xa8));
  g.setColorAt(1, QColor(0x0b, 0x33, 0x66));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRoundedRect(QRectF(0, 0, w, h), h * 0.18, h * 0.18);
  Cassa(p, QRectF(h * 0.18, h * 0.2, h * 0.62, h * 0.6), QColor(0xe0, 0xb0, 0x6a), QColor(0x7a, 0x52, 0x1c));
  // The name and the line under it, each shrunk until it fits beside the
  // crate. Fonts the login window loads anyway, drawn scaled where the size
  // differs: each new font costs the first showing more than the drawing.
  const QRectF spazio(h * 0.95, 0, w - h * 1.1, h);
  auto scrivi = [&](const QFont& f, qreal px, const QRectF& r, int allinea, const QString& testo) {
    const QFontMetricsF m(f);
    // k turns the font's real pixel size into the wanted one; qMax avoids a division by zero. The
    // next lines only ever reduce it. A 20 pixel font wanted at 30 gives k = 1.5; if the text is
    // then 300 wide in a space of 150, k drops to 0.75.
    qreal k = px / qMax(1, QFontInfo(f).pixelSize());
    const qreal largo = m.horizontalAdvance(testo) * k;
    if (largo > r.width()) k *= r.width() / largo;
    p.save();
    p.setFont(f);
    // Scaled about the text's anchor corner, so the alignment holds.
    const bool basso = allinea & Qt::AlignBottom;
    const QPointF ancora(r.left(), basso ? r.bottom() : r.top());
    p.translate(ancora);
    p.scale(k, k);
    // The painter is already scaled, so the rectangle is divided by k to cover r exactly once
    // drawn. For bottom alignment the origin is the lower left corner, hence the negative top.
    p.drawText(QRectF(0, basso ? -r.height() / k : 0, r.width() / k, r.height() / k), allinea, testo);
    p.restore();
  };
  QFont nome = QGuiApplication::font();
  nome.setBold(true);
  nome.setPixelSize(int(h * 0.42));
  p.setPen(Qt::white);
  scrivi(nome, h * 0.42, QRectF(spazio.left(), 0, spazio.width(), h * 0.7), Qt::AlignLeft | Qt::AlignBottom,
         QStringLiteral("Zozuzoz"));
  p.setPen(QColor(0xcf, 0xe0, 0xf5));
  // The line under the name is wanted at 8 pixels or more, but fitting it to the width can still
  // make it smaller.
  scrivi(QGuiApplication::font(), qMax<qreal>(8, h * 0.14),
         QRectF(spazio.left() + h * 0.02, h * 0.7, spazio.width(), h * 0.24), Qt::AlignLeft | Qt::AlignTop,
         QStringLiteral("Magazzino, clienti, fornitori e documenti"));
  return pm;
}

}  // namespace

QPixmap LogoProdotto(int w) {
  // The size passed with the name is w by w, although the drawn logo is only three tenths as high.
  // w is captured by value, so the function does not depend on this call's parameter.
  return ui::Artwork::inCache(QStringLiteral("logo prodotto"), QSize(w, w), [w] { return DisegnaLogo(w); });
}

QPixmap Didascalia(const QString& testo, int w, int h) {
  QPixmap pm(w, h);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x1f, 0x5f, 0xa8));
  p.drawRoundedRect(QRectF(0, 0, w, h), h * 0.3, h * 0.3);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(int(h * 0.45));
  p.setFont(f);
  p.setPen(Qt::white);
  // The text is not shrunk to fit, unlike in the logo: the font depends on h alone, so a long
  // caption needs a larger w.
  p.drawText(QRectF(0, 0, w, h), Qt::AlignCenter, testo);
  return pm;
}

QPixmap Avviso(const QString& testo, int w, int h) {
  QPixmap pm(w, h);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0xd9, 0xa4, 0x00), 2));
  p.setBrush(QColor(0xff, 0xf8, 0xe1));
  // The inset of one pixel keeps the outer half of the two-pixel border inside the pixmap.
  p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), 8, 8);
  // The warning triangle takes half the height up to 48 pixels: 30 for a height of 60, 48 for a
  // height of 120.
  const qreal t = qMin<qreal>(h * 0.5, 48);
  QPolygonF tri({QPointF(12 + t / 2, 12), QPointF(12 + t, 12 + t * 0.9), QPointF(12, 12 + t * 0.9)});
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xf0, 0xb4, 0x00));
  p.drawPolygon(tri);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setBold(true);
  f.setPixelSize(int(t * 0.6));
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QRectF(12, 12 + t * 0.2, t, t * 0.7), Qt::AlignCenter, QStringLiteral("!"));
  QFont ft(QStringLiteral("DejaVu Sans"));
  ft.setPixelSize(13);
  p.setFont(ft);
  p.setPen(QColor(0x33, 0x2b, 0x00));
  // The text begins 12 pixels after the triangle and ends 14 before the right edge, since 24 + t
  // plus w - 38 - t is w - 14. w must exceed t + 38 to leave it any room, and lines wrap within
  // that width.
  p.drawText(QRectF(24 + t, 14, w - 38 - t, h - 28), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, testo);
  return pm;
}

}  // namespace shell
