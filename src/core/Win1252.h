#pragma once
// Windows-1252: the code page of every record file, INI file and export.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>

// Accented letters are written as they are: the sources are UTF-8 and so are
// their narrow literals (QString and QStringLiteral read them as such).
static_assert(sizeof("à") == 3 && static_cast<unsigned char>("à"[0]) == 0xC3 && static_cast<unsigned char>("à"[1]) == 0xA0,
              "sources must be compiled as UTF-8");

namespace core {

namespace dettaglio {
// 0x80-0x9F. The five bytes the code page leaves undefined map to the C1
// control with the same value, so every byte survives a round trip.
inline constexpr char16_t kAlti[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The byte of code point c; -1 when the code page has none.
constexpr int Byte1252(char32_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return int(c);
  for (int i = 0; i < 32; ++i)
    if (kAlti[i] == c) return 0x80 + i;
  return -1;
}
}  // namespace dettaglio

// One character's Windows-1252 byte; "?" for one it lacks (a surrogate too).
constexpr unsigned char ByteWin1252(char32_t c) {
  const int b = dettaglio::Byte1252(c);
  return b < 0 ? '?' : static_cast<unsigned char>(b);
}

// A UTF-8 literal as its Windows-1252 bytes, converted by the compiler: the
// fixed texts that go into list lines and records are written as the user
// reads them ("Città", "€") and still come out in the records' code page. A
// character the code page cannot hold does not compile.
template <std::size_t N>
class Letterale1252 {
 public:
  consteval Letterale1252(const char (&utf8)[N]) {
    std::size_t i = 0;
    while (i + 1 < N) {  // up to the closing NUL
      const unsigned char c = static_cast<unsigned char>(utf8[i]);
      const int lunghezza = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : 0;
      if (lunghezza == 0 || i + lunghezza >= N) throw "not a character of Windows-1252";
      char32_t u = lunghezza == 1 ? c : lunghezza == 2 ? (c & 0x1F) : (c & 0x0F);
      for (int k = 1; k < lunghezza; ++k) u = (u << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
      const int b = dettaglio::Byte1252(u);
      if (b < 0) throw "not a character of Windows-1252";
      dati_[n_++] = static_cast<char>(b);
      i += std::size_t(lunghezza);
    }
  }
  constexpr operator QByteArrayView() const { return QByteArrayView(dati_, n_); }

 private:
  char dati_[N] = {};
  qsizetype n_ = 0;
};

// A character that the code page cannot hold becomes "?".
QByteArray ToWin1252(const QString& s);
QString FromWin1252(const QByteArray& b);
QString FromWin1252(const char* data, int len);
// True when every character of s has a Windows-1252 byte.
bool RappresentabileWin1252(const QString& s);

}  // namespace core
