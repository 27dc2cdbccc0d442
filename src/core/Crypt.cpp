/*
 * Scrambles text into upper-case hexadecimal pairs and back by XOR with the high byte of a 16-bit
 * running key, which both directions start at the same value and advance by the scrambled byte, so
 * they stay in step.
 */
#include "core/Crypt.h"

#include "core/Errori.h"

namespace core {
namespace {
constexpr quint16 kChiaveIniziale = 9374;
// Unsigned because the product can reach about 2.4 billion, past a signed int, before the cut to
// 16 bits.
inline quint16 Avanza(quint16 k, unsigned s) { return quint16((unsigned(k) + s) * 37049u + 40853u); }

int Esa(QChar c) {
  char16_t u = c.unicode();
  if (u >= '0' && u <= '9') return u - '0';
  if (u >= 'A' && u <= 'F') return u - 'A' + 10;
  if (u >= 'a' && u <= 'f') return u - 'a' + 10;
  return -1;
}
}  // namespace

QString CryptEncode(const QString& t) {
  static const char kCifre[] = "0123456789ABCDEF";
  QString out;
  out.reserve(t.size() * 2);
  quint16 k = kChiaveIniziale;
  for (QChar c : t) {
    // Equal letters give different pairs: AA becomes 654F, the key's high byte being hexadecimal
    // 24, then 0E.
    unsigned s = (c.unicode() & 0xFFu) ^ (k >> 8);
    out += QLatin1Char(kCifre[s >> 4]);
    out += QLatin1Char(kCifre[s & 15]);
    k = Avanza(k, s);
  }
  return out;
}

QString CryptDecode(const QString& h) {
  QString out;
  const qsizetype coppie = h.size() / 2;  // a last unpaired digit is ignored
  out.reserve(coppie);
  quint16 k = kChiaveIniziale;
  for (qsizetype i = 0; i < coppie; ++i) {
    int a = Esa(h.at(2 * i)), b = Esa(h.at(2 * i + 1));
    if (a < 0 || b < 0) throw ErroreConversione("coppia non esadecimale: " + h.mid(2 * i, 2).toStdString());
    unsigned s = unsigned(a * 16 + b);
    out += QChar(char16_t(s ^ (k >> 8)));
    k = Avanza(k, s);
  }
  return out;
}

}  // namespace core
