#include "core/Win1252.h"

namespace core {
namespace {

// 0x80-0x9F. The five bytes the code page leaves undefined map to the C1
// control with the same value, so every byte survives a round trip.
constexpr char16_t kAlti[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// -1 when the code point has no byte.
int Byte(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
  for (int i = 0; i < 32; ++i)
    if (kAlti[i] == c) return 0x80 + i;
  return -1;
}

}  // namespace

QByteArray ToWin1252(const QString& s) {
  QByteArray out;
  out.reserve(s.size());
  const qsizetype n = s.size();
  for (qsizetype i = 0; i < n; ++i) {
    char16_t u = s.at(i).unicode();
    if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(s.at(i + 1).unicode())) {
      ++i;  // one character, one "?"
      out.append('?');
      continue;
    }
    int b = QChar::isSurrogate(u) ? -1 : Byte(u);
    out.append(b < 0 ? '?' : char(b));
  }
  return out;
}

QString FromWin1252(const char* data, int len) {
  QString out;
  if (len <= 0) return out;
  out.resize(len);
  QChar* d = out.data();
  for (int i = 0; i < len; ++i) {
    unsigned char b = static_cast<unsigned char>(data[i]);
    d[i] = (b >= 0x80 && b <= 0x9F) ? QChar(kAlti[b - 0x80]) : QChar(char16_t(b));
  }
  return out;
}

QString FromWin1252(const QByteArray& b) { return FromWin1252(b.constData(), int(b.size())); }

bool RappresentabileWin1252(const QString& s) {
  for (QChar c : s)
    if (c.isSurrogate() || Byte(c.unicode()) < 0) return false;
  return true;
}

}  // namespace core
