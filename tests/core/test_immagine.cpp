// Pictures the user picks are read only up to a size: a file of a few bytes
// may declare a picture of hundreds of megabytes.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include "core/Immagine.h"

using namespace core;

namespace {

// A 118-byte bitmap: the headers of a 1-bit picture of w x h and no pixels,
// which the decoder takes for a whole picture.
QByteArray SoloIntestazione(int w, int h) {
  QByteArray b(118, '\0');
  auto u16 = [&](int at, quint16 v) { qToLittleEndian(v, b.data() + at); };
  auto u32 = [&](int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
  b[0] = 'B';
  b[1] = 'M';
  u32(2, 118);   // file size
  u32(10, 118);  // pixels' offset
  u32(14, 40);   // info header size
  u32(18, quint32(w));
  u32(22, quint32(h));
  u16(26, 1);  // planes
  u16(28, 1);  // bits per pixel
  return b;
}

QByteArray Codificata(QSize s, const char* formato) {
  QImage i(s, QImage::Format_RGB32);
  i.fill(Qt::blue);
  QByteArray b;
  QBuffer buf(&b);
  buf.open(QIODevice::WriteOnly);
  EXPECT_TRUE(i.save(&buf, formato));
  return b;
}

}  // namespace

TEST(Immagine, LatoOltreIlMassimoRifiutato) {
  const struct {
    QByteArray dati;
    const char* formato;
    QSize attesa;  // invalid: refused
  } casi[] = {
      {SoloIntestazione(5000, 5000), "bmp", QSize()},
      {Codificata({4001, 1}, "BMP"), "bmp", QSize()},
      {Codificata({1, 4001}, "JPG"), "jpg", QSize()},
      {Codificata({4000, 2}, "BMP"), "bmp", QSize(4000, 2)},
      {Codificata({3, 4000}, "JPG"), "jpg", QSize(3, 4000)},
      {QByteArray("non sono una foto"), "bmp", QSize()},
  };
  for (const auto& c : casi) {
    QByteArray dati = c.dati;
    QBuffer b(&dati);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    const QImage i = LeggiImmagine(&b, c.formato, kLatoMassimoLogo);
    if (c.attesa.isValid())
      EXPECT_EQ(i.size(), c.attesa) << c.formato << " " << dati.size();
    else
      EXPECT_TRUE(i.isNull()) << c.formato << " " << dati.size();
  }
  EXPECT_EQ(kLatoMassimoLogo, 4000);
}
