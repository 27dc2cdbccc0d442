/*
 * Converts between Qt's UTF-16 strings and Windows-1252 bytes, with the header's table covering
 * 0x80 to 0x9F.
 */
#include "core/Win1252.h"

namespace core {
namespace {

using dettaglio::kAlti;
int Byte(char32_t c) { return dettaglio::Byte1252(c); }

}  // namespace

QByteArray ToWin1252(const QString& s) {
  const qsizetype n = s.size();
  QByteArray out(n, Qt::Uninitialized);  // never more bytes than units
  char* d = out.data();
  const char16_t* u = reinterpret_cast<const char16_t*>(s.constData());
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t c = u[i];
    if (c < 0x80) {
      *d++ = char(c);
      continue;
    }
    if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(u[i + 1])) {
      ++i;  // one character, one "?"
      *d++ = '?';
      continue;
    }
    // A surrogate without its partner has no byte and becomes "?"; U+20AC finds the table's first
    // entry and gives 0x80.
    const int b = QChar::isSurrogate(c) ? -1 : Byte(c);
    *d++ = b < 0 ? '?' : char(b);
  }
  // A pair takes two units but writes one byte, so the unused tail is cut.
  out.truncate(d - out.constData());
  return out;
}

QString FromWin1252(const char* data, int len) {
  QString out;
  if (len <= 0) return out;
  out.resize(len);
  QChar* d = out.data();
  for (int i = 0; i < len; ++i) {
    unsigned char b = static_cast<unsigned char>(data[i]);
    // Outside the table byte and code point are equal: 0xE0 gives U+00E0, while 0x80 gives U+20AC.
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
