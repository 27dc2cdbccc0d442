// Pictures the user picks are read only up to a size: a file of a few bytes
// may declare a picture of hundreds of megabytes.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include "core/Immagine.h"

using namespace core;

namespace {

// A bitmap of w x h pixels of bit bits (h < 0: rows stored top-down), its
// pixels after 118 bytes of headers; with no pixels, 118 bytes the decoder
// takes for a whole picture all the same.
QByteArray Bitmap(int w, int h, int bit, const QByteArray& pixel = {}) {
  QByteArray b(118, '\0');
  auto u16 = [&](int at, quint16 v) { qToLittleEndian(v, b.data() + at); };
  auto u32 = [&](int at, quint32 v) { qToLittleEndian(v, b.data() + at); };
  b[0] = 'B';
  b[1] = 'M';
  u32(2, quint32(118 + pixel.size()));  // file size
  u32(10, 118);                         // pixels' offset
  u32(14, 40);                          // info header size
  u32(18, quint32(w));
  u32(22, quint32(h));
  u16(26, 1);  // planes
  u16(28, quint16(bit));
  return b + pixel;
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

quint32 Crc32(const QByteArray& d) {
  quint32 c = 0xFFFFFFFF;
  for (char ch : d) {
    c ^= quint8(ch);
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

// A small PNG or JPEG whose header then declares s.
QByteArray Dichiara(QSize s, const char* formato) {
  QByteArray b = Codificata({8, 8}, formato);
  if (qstrcmp(formato, "PNG") == 0) {
    // IHDR's width and height, then its checksum over type and data.
    qToBigEndian(quint32(s.width()), b.data() + 16);
    qToBigEndian(quint32(s.height()), b.data() + 20);
    qToBigEndian(Crc32(b.mid(12, 17)), b.data() + 29);
  } else {
    const qsizetype sof = b.indexOf("\xFF\xC0");  // the baseline frame header
    EXPECT_GT(sof, 0);
    qToBigEndian(quint16(s.height()), b.data() + sof + 5);
    qToBigEndian(quint16(s.width()), b.data() + sof + 7);
  }
  return b;
}

struct Lettura {
  QSize dimensione;   // invalid: refused
  long piccoMb = -1;  // how far the read raised the peak resident memory
};

// LeggiImmagine in a child process: a fresh child's peak resident memory
// starts from what it holds, so what the read made resident shows whatever
// the tests before this one used.
Lettura LeggiInDisparte(const QByteArray& dati, const char* formato) {
  int tubo[2];
  if (::pipe(tubo) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(tubo[0]);
    auto picco = [] {
      rusage u{};
      ::getrusage(RUSAGE_SELF, &u);
      return long(u.ru_maxrss);  // KiB
    };
    const long prima = picco();
    QByteArray copia = dati;
    QBuffer b(&copia);
    b.open(QIODevice::ReadOnly);
    const QImage i = LeggiImmagine(&b, formato, kLatoMassimoLogo);
    const long esito[3] = {i.isNull() ? -1 : i.width(), i.isNull() ? -1 : i.height(), (picco() - prima) / 1024};
    const bool scritto = ::write(tubo[1], esito, sizeof esito) == ssize_t(sizeof esito);
    ::_exit(scritto ? 0 : 1);
  }
  ::close(tubo[1]);
  long esito[3] = {-1, -1, -1};
  const bool letto = pid > 0 && ::read(tubo[0], esito, sizeof esito) == ssize_t(sizeof esito);
  ::close(tubo[0]);
  int stato = 0;
  if (pid > 0) ::waitpid(pid, &stato, 0);
  if (!letto || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0) return {};
  return {QSize(int(esito[0]), int(esito[1])), esito[2]};
}

}  // namespace

// Every picture larger than the limit is refused before it is decoded, a
// top-down bitmap (negative height) too; nothing raises the peak memory by
// what a large picture would take (5000 x 5000 at 32 bits is about 95 MB).
TEST(Immagine, LatoOltreIlMassimoRifiutatoPrimaDiDecodificare) {
  QByteArray righe;  // a 3 x 2 top-down bitmap's pixels: red over blue
  for (QRgb c : {0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFF0000FFu, 0xFF0000FFu, 0xFF0000FFu}) {
    char p[4];
    qToLittleEndian(quint32(c), p);
    righe.append(p, 4);
  }
  const struct {
    QByteArray dati;
    const char* formato;
    QSize attesa;  // invalid: refused
  } casi[] = {
      {Bitmap(5000, -5000, 32), "bmp", QSize()},
      {Bitmap(5000, 5000, 32), "bmp", QSize()},
      {Bitmap(5000, -5000, 1), "bmp", QSize()},
      {Bitmap(5000, 5000, 1), "bmp", QSize()},
      {Bitmap(10, -4001, 32), "bmp", QSize()},
      {Bitmap(3, -2, 32, righe), "bmp", QSize(3, 2)},
      {Bitmap(4000, -1, 32, QByteArray(4000 * 4, '\x7f')), "bmp", QSize(4000, 1)},
      {Dichiara({5000, 5000}, "PNG"), "png", QSize()},
      {Dichiara({5000, 5000}, "JPG"), "jpg", QSize()},
      {Codificata({4001, 1}, "BMP"), "bmp", QSize()},
      {Codificata({1, 4001}, "JPG"), "jpg", QSize()},
      {Codificata({4000, 2}, "BMP"), "bmp", QSize(4000, 2)},
      {Codificata({3, 4000}, "JPG"), "jpg", QSize(3, 4000)},
      {QByteArray("non sono una foto"), "bmp", QSize()},
  };
  for (const auto& c : casi) {
    const Lettura l = LeggiInDisparte(c.dati, c.formato);
    ASSERT_GE(l.piccoMb, 0) << "the child process failed";
    const QSize attesa = c.attesa.isValid() ? c.attesa : QSize(-1, -1);
    EXPECT_EQ(l.dimensione, attesa) << c.formato << " " << c.dati.size();
    EXPECT_LT(l.piccoMb, 24) << c.formato << " " << c.dati.size();
  }

  // A top-down bitmap keeps its first row on top; the decoders' process-wide
  // allocation limit is as it was.
  const int limite = QImageReader::allocationLimit();
  QByteArray dati = casi[5].dati;
  QBuffer b(&dati);
  ASSERT_TRUE(b.open(QIODevice::ReadOnly));
  const QImage i = LeggiImmagine(&b, "bmp", kLatoMassimoLogo);
  ASSERT_EQ(i.size(), QSize(3, 2));
  EXPECT_EQ(i.pixel(0, 0), 0xFFFF0000u);
  EXPECT_EQ(i.pixel(2, 1), 0xFF0000FFu);
  EXPECT_EQ(QImageReader::allocationLimit(), limite);
  EXPECT_EQ(kLatoMassimoLogo, 4000);
}
