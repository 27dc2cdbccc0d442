/*
 * Recomputes the check letter, digit or remainder of each code from its own characters, with no
 * state kept between calls; only the office name comes from a table. The digit and letter tests
 * accept plain ASCII alone, and the value helpers count on them having run first. An IBAN is
 * upper-cased, rotated and turned into digits before its remainder is taken.
 */
#include "core/Codici.h"

#include <algorithm>
#include <cstring>

#include "core/Testo.h"

namespace core {

namespace {

bool Cifra(QChar c) { return c >= u'0' && c <= u'9'; }
bool LetteraAZ(QChar c) { return c >= u'A' && c <= u'Z'; }

// Value of a character at an odd position (1, 3, ... 15) of a codice fiscale.
int ValoreDispari(QChar c) {
  // Digits and letters share the table: 0 to 9 read the same ten entries as A to J, so 0 and A
  // both count 1. Another character would index outside it, so the caller filters first.
  static const int tabella[26] = {1,  0,  5,  7,  9,  13, 15, 17, 19, 21, 2,  4,  18,
                                  20, 11, 3,  6,  8,  12, 14, 16, 10, 22, 25, 24, 23};
  if (Cifra(c)) return tabella[c.unicode() - u'0'];
  return tabella[c.unicode() - u'A'];
}

int ValorePari(QChar c) {
  if (Cifra(c)) return c.unicode() - u'0';
  return c.unicode() - u'A';
}

}  // namespace

bool CodiceFiscaleValido(const QString& s) {
  if (s.size() != 16) return false;
  int somma = 0;
  for (int i = 0; i < 15; ++i) {
    const QChar c = s[i];
    // Anything but 0-9 and A-Z makes the code invalid rather than counting 0.
    if (!Cifra(c) && !LetteraAZ(c)) return false;
    somma += (i % 2 == 0) ? ValoreDispari(c) : ValorePari(c);
  }
  // A sum of 28 leaves 2, so the last letter must be C.
  return s[15] == QChar(u'A' + somma % 26);
}

bool PartitaIvaValida(const QString& s) {
  if (s.size() != 11) return false;
  for (QChar c : s)
    if (!Cifra(c)) return false;
  int somma = 0;
  for (int i = 0; i < 10; ++i) {
    const int d = s[i].unicode() - u'0';
    if (i % 2 == 0) {
      somma += d;
    } else {
      const int doppio = 2 * d;
      somma += doppio / 10 + doppio % 10;
    }
  }
  // The outer remainder turns 10 into 0 when the sum ends in 0. For 1234567890 the sum is 47, so
  // the eleventh digit must be 3.
  const int controllo = (10 - somma % 10) % 10;
  return s[10].unicode() - u'0' == controllo;
}

int TipoCarta(const QString& s) {
  QString cifre;
  const int n = std::min<int>(s.size(), 20);
  for (int i = 0; i < n; ++i)
    if (Cifra(s[i])) cifre += s[i];
  if (cifre.isEmpty()) return 0;
  int somma = 0;
  bool raddoppia = true;  // the digit left of the check digit is doubled
  for (int i = int(cifre.size()) - 2; i >= 0; --i) {
    int d = cifre[i].unicode() - u'0';
    if (raddoppia) {
      d *= 2;
      // Same as adding the two digits of the double: 7 gives 14, then 5.
      if (d > 9) d -= 9;
    }
    somma += d;
    raddoppia = !raddoppia;
  }
  const int controllo = (10 - somma % 10) % 10;
  if (cifre.back().unicode() - u'0' != controllo) return 0;
  return (cifre[0].unicode() - u'0') - 2;
}

QString LettereInNumeri(const QString& s) {
  QString r;
  r.reserve(s.size() * 2);
  for (QChar c : s) {
    if (LetteraAZ(c))
      r += QString::number(c.unicode() - u'A' + 10);
    else
      r += c;
  }
  return r;
}

int ResiduoIban(const QString& testo) {
  QString s = MaiuscoleAZ(testo);
  const auto pos = s.indexOf(QStringLiteral("IBAN"));
  if (pos >= 0) s.remove(pos, 4);
  s = s.mid(4) + s.left(4);
  s = LettereInNumeri(s);
  if (s.isEmpty()) return 0;
  QString accumulatore;
  int residuo = 0;
  qsizetype posizione = 0;
  qsizetype lunghezza = 9;
  while (posizione < s.size()) {
    const QString pezzo = s.mid(posizione, lunghezza);
    for (QChar c : pezzo)
      if (!Cifra(c)) return 0;
    accumulatore += pezzo;
    // At most two digits of remainder and seven new ones: fits easily.
    long long valore = 0;
    for (QChar c : accumulatore) valore = valore * 10 + (c.unicode() - u'0');
    residuo = int(valore % 97);
    accumulatore = QString::number(residuo);
    posizione += lunghezza;
    // The remainder leads the next piece, as in long division: 123456789 leaves 39, and seven more
    // digits make nine again.
    lunghezza = 9 - accumulatore.size();
  }
  return residuo;
}

bool IbanValido(const QString& s) {
  QString senzaSpazi = s;
  senzaSpazi.remove(QChar(u' '));
  // A valid IBAN leaves 1, so the 0 given for unreadable text fails too.
  return ResiduoIban(senzaSpazi) == 1;
}

QString NomeUfficioIva(const QString& codice) {
  const QByteArray c = codice.toLatin1();
  if (codice.size() != 3) return QString();
  for (const auto& u : UfficiIva)
    if (std::strcmp(u.codice, c.constData()) == 0) return QString::fromUtf8(u.nome);
  return QString();
}

}  // namespace core
