#pragma once
// Picture files chosen by the user.
#include <QByteArray>
#include <QImage>

class QIODevice;

namespace core {

// The largest logo side, in pixels.
inline constexpr int kLatoMassimoLogo = 4000;
// The largest picture file read: an uncompressed bitmap of that size, and room for its headers.
inline constexpr qint64 kByteMassimiImmagine = qint64(kLatoMassimoLogo) * kLatoMassimoLogo * 4 + (1 << 20);

// The picture in dispositivo, in the format named (as an extension: "jpg",
// "bmp"; empty: told by the content), decoded only when its declared size is at most latoMassimo pixels
// on each side (a top-down bitmap's negative height too), with the decoder
// allowed no more memory than such a picture takes: a file of a few bytes can
// declare a picture of gigabytes. A null image when it does not decode or is larger.
QImage LeggiImmagine(QIODevice* dispositivo, const QByteArray& formato, int latoMassimo);

}  // namespace core
