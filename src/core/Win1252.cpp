#include "core/Win1252.h"

namespace core {
namespace {

using dettaglio::kAlti;
int Byte(char32_t c) { return dettaglio::Byte1252(c); }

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
