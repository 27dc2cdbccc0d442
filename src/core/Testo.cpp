#include "core/Testo.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "core/Win1252.h"

namespace core {

static_assert(std::numeric_limits<long double>::digits == 64,
              "Arrotonda needs the 80-bit extended long double (64-bit mantissa)");

QString Trim(const QString& s) {
  qsizetype a = 0, b = s.size();
  while (a < b && s.at(a).unicode() <= 32) ++a;
  while (b > a && s.at(b - 1).unicode() <= 32) --b;
  return (a == 0 && b == s.size()) ? s : s.mid(a, b - a);
}

int LeggiFlag(QByteArrayView win1252) {
  static constexpr Letterale1252 kSi("Sì");
  const QByteArrayView v = Rifila(win1252);
  if (v == QByteArrayView(kSi)) return 1;
  if (v == QByteArrayView("No")) return 0;
  return -1;
}

int LeggiFlag(const QString& testo) { return LeggiFlag(QByteArrayView(ToWin1252(testo))); }

QString MaiuscoleAZ(const QString& s) {
  QString out = s;
  for (QChar& c : out)
    if (c.unicode() >= 'a' && c.unicode() <= 'z') c = QChar(char16_t(c.unicode() - 32));
  return out;
}

QString MinuscoleAZ(const QString& s) {
  QString out = s;
  for (QChar& c : out)
    if (c.unicode() >= 'A' && c.unicode() <= 'Z') c = QChar(char16_t(c.unicode() + 32));
  return out;
}

QString Sinistra(const QString& s, int n) {
  if (n <= 0) return QString();
  return n >= s.size() ? s : s.left(n);
}

QString Destra(const QString& s, int n) {
  if (n <= 0) return QString();
  return n >= s.size() ? s : s.right(n);
}

QString Estrai(const QString& s, int from, int count) {
  if (from < 1) from = 1;
  if (count <= 0 || from > s.size()) return QString();
  return s.mid(from - 1, count);
}

double Arrotonda(double x, int n) {
  double f = 1;
  for (int i = 0; i < n; ++i) f *= 10;  // each product as a double, as n grows
  if (std::isinf(f)) return x;
  const long double r = std::floor(static_cast<long double>(x) * f + 0.5L);
  return static_cast<double>(r / f);
}

bool SoloCifre(const QString& s) {
  for (QChar c : s)
    if (c.unicode() < '0' || c.unicode() > '9') return false;
  return true;
}

namespace {
// Reads 1..maxCifre ASCII digits at i; -1 when there are none or too many.
int Cifre(const QString& s, qsizetype& i, int minCifre, int maxCifre) {
  int v = 0, k = 0;
  while (i < s.size() && s.at(i).unicode() >= '0' && s.at(i).unicode() <= '9') {
    if (++k > maxCifre) return -1;
    v = v * 10 + (s.at(i).unicode() - '0');
    ++i;
  }
  return k < minCifre ? -1 : v;
}
}  // namespace

// Day and month take one or two digits; the year must have four. A two-digit
// year is refused rather than guessed into a century: dates are typed in full
// or set by the date picker, and a wrong century would be stored silently.
QDate LeggiData(const QString& testo) {
  const QString s = Trim(testo);
  qsizetype i = 0;
  int g = Cifre(s, i, 1, 2);
  if (g < 0 || i >= s.size() || s.at(i) != QLatin1Char('/')) return QDate();
  ++i;
  int m = Cifre(s, i, 1, 2);
  if (m < 0 || i >= s.size() || s.at(i) != QLatin1Char('/')) return QDate();
  ++i;
  int a = Cifre(s, i, 4, 4);
  if (a < 1 || i != s.size()) return QDate();
  return QDate(a, m, g);  // invalid when the day does not exist
}

bool DataValida(const QString& s) { return LeggiData(s).isValid(); }

QString ScriviData(const QDate& d) {
  if (!d.isValid()) return QString();
  return QStringLiteral("%1/%2/%3")
      .arg(d.day(), 2, 10, QLatin1Char('0'))
      .arg(d.month(), 2, 10, QLatin1Char('0'))
      .arg(d.year(), 4, 10, QLatin1Char('0'));
}

namespace {
// The number text in the form std::from_chars reads ("-12.5e3"), with the
// position of the first significant digit for the out-of-range check.
struct Numero {
  std::string testo;
  std::string mantissa;
  std::string esponente;
  bool negativo = false;
};

bool Analizza(const QString& testo, Numero& n) {
  const QString s = Trim(testo);
  qsizetype i = 0;
  if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-'))) {
    n.negativo = s.at(i) == QLatin1Char('-');
    ++i;
  }
  auto cifra = [&](qsizetype k) { return k < s.size() && s.at(k).unicode() >= '0' && s.at(k).unicode() <= '9'; };
  int intere = 0, decimali = 0;
  std::string& mantissa = n.mantissa;
  while (cifra(i)) mantissa += char(s.at(i++).unicode()), ++intere;
  bool virgola = false;
  if (i < s.size() && s.at(i) == QLatin1Char(',')) {
    virgola = true;
    ++i;
    mantissa += '.';
    while (cifra(i)) mantissa += char(s.at(i++).unicode()), ++decimali;
  }
  if (intere == 0 && decimali == 0 && !virgola) return false;
  if (intere == 0) mantissa.insert(mantissa.begin(), '0');
  if (decimali == 0 && virgola) mantissa += '0';
  std::string& esponente = n.esponente;
  if (i < s.size() && (s.at(i) == QLatin1Char('E') || s.at(i) == QLatin1Char('e'))) {
    ++i;
    esponente = "e";
    if (i < s.size() && (s.at(i) == QLatin1Char('+') || s.at(i) == QLatin1Char('-')))
      esponente += char(s.at(i++).unicode());
    if (!cifra(i)) return false;
    while (cifra(i)) esponente += char(s.at(i++).unicode());
  }
  if (i != s.size()) return false;
  n.testo = mantissa + esponente;
  return true;
}

// After from_chars said out of range: the value is 0,ddd... times ten to the
// power of the magnitude, with the exponent read whole (saturated far beyond any
// floating type, which keeps the sign of the magnitude right however many digits
// it has).
long long Grandezza(const Numero& n, std::string& cifre) {
  long long e = 0;
  if (n.esponente.size() > 1) {
    for (size_t k = n.esponente[1] == '+' || n.esponente[1] == '-' ? 2 : 1; k < n.esponente.size(); ++k)
      e = std::min(e * 10 + (n.esponente[k] - '0'), 1'000'000'000'000LL);
    if (n.esponente[1] == '-') e = -e;
  }
  const size_t primo = std::min(n.mantissa.find_first_not_of("0."), n.mantissa.size());
  const size_t punto = std::min(n.mantissa.find('.'), n.mantissa.size());
  const long long pos = primo < punto ? (long long)(punto - primo) : -(long long)(primo - punto - 1);
  cifre = n.mantissa.substr(primo);
  cifre.erase(std::remove(cifre.begin(), cifre.end(), '.'), cifre.end());
  return pos + e;
}

// Whether significant digits just above the largest double round, at the 15 digits
// of the general number text, to no more than its written form 1,79769313486232E308,
// so that text reads back as the largest double.
bool EntroIlMassimoScritto(const std::string& cifre) {
  std::string quindici = cifre.substr(0, 15);
  quindici.resize(15, '0');
  unsigned long long n = std::stoull(quindici);
  if (cifre.size() > 15 && cifre[15] >= '5') ++n;
  return n <= 179769313486232ULL;
}

template <class T>
bool Leggi(const QString& testo, T& out) {
  Numero n;
  if (!Analizza(testo, n)) return false;
  T v = 0;
  const std::string& c = n.testo;
  auto [p, ec] = std::from_chars(c.data(), c.data() + c.size(), v, std::chars_format::general);
  if (p != c.data() + c.size()) return false;
  if (ec == std::errc::result_out_of_range) {
    std::string cifre;
    const long long grandezza = Grandezza(n, cifre);
    if (cifre.empty() || grandezza <= 0)
      v = 0;  // too small: zero
    else if (std::is_same_v<T, double> && grandezza == 309 && EntroIlMassimoScritto(cifre))
      v = std::numeric_limits<T>::max();
    else
      return false;
  } else if (ec != std::errc()) {
    return false;
  }
  out = n.negativo ? -v : v;
  if (out == 0) out = 0;  // no "-0"
  return true;
}
}  // namespace

bool TestoInNumero(const QString& testo, double& out) { return Leggi(testo, out); }
bool TestoInNumeroEsteso(const QString& testo, long double& out) { return Leggi(testo, out); }

QString NumeroInTesto(double v) {
  if (std::isnan(v)) return QStringLiteral("NAN");
  if (std::isinf(v)) return v < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  if (v == 0) return QStringLiteral("0");
  char buf[64];
  // d.dddddddddddddde±x: the value rounded to nearest at 15 significant digits.
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  std::string t(buf, r.ptr);
  const size_t e = t.find('e');
  std::string cifre = t.substr(0, 1) + t.substr(2, e - 2);
  const int esp = std::stoi(t.substr(e + 1));
  while (cifre.size() > 1 && cifre.back() == '0') cifre.pop_back();

  std::string out = v < 0 ? "-" : "";
  if (esp >= 15 || esp < -5) {
    out += cifre[0];
    if (cifre.size() > 1) out += ',' + cifre.substr(1);
    out += 'E' + std::to_string(esp);
  } else if (esp >= 0) {
    const size_t intere = size_t(esp) + 1;
    if (cifre.size() <= intere) {
      out += cifre + std::string(intere - cifre.size(), '0');
    } else {
      out += cifre.substr(0, intere) + ',' + cifre.substr(intere);
    }
  } else {
    out += "0," + std::string(size_t(-esp - 1), '0') + cifre;
  }
  return QString::fromLatin1(out.data(), qsizetype(out.size()));
}

namespace {
bool Esponenziale(const QString& t) { return t.contains(QLatin1Char('E')); }
}  // namespace

QString CompletaImporto(QString t) {
  // An exponent form stays as it is: decimals appended after it would not read back.
  if (Esponenziale(t) || t == QLatin1String("NAN") || t.endsWith(QLatin1String("INF"))) return t;
  const qsizetype k = t.indexOf(QLatin1Char(','));
  if (k < 0)
    t += QLatin1String(",00");
  else if (k == t.size() - 2)
    t += QLatin1Char('0');
  return t;
}

QString NormalizzaImporto(const QString& text, int d, const QString& vuoto, const QString& errore) {
  if (Trim(text).isEmpty()) return vuoto;
  double v;
  if (!TestoInNumero(text, v)) return errore;
  return CompletaImporto(NumeroInTesto(Arrotonda(v, d)));
}

QString NormalizzaImporto(double value, int d) {
  // A computed amount goes through its general number text first.
  return NormalizzaImporto(NumeroInTesto(value), d, QStringLiteral("0,00"), QStringLiteral("0,00"));
}

QString NormalizzaQuantita(const QString& text, int d, const QString& vuoto, const QString& errore) {
  if (Trim(text).isEmpty()) return vuoto;
  double v;
  if (!TestoInNumero(text, v)) return errore;
  return NumeroInTesto(Arrotonda(v, d));
}

QString NormalizzaQuantita(double value, int d) {
  return NormalizzaQuantita(NumeroInTesto(value), d, QStringLiteral("0"), QStringLiteral("0"));
}

QString Incolonna(const QString& s, int n) {
  if (n <= 0) return QString();
  QString t = Trim(s);
  if (t.size() >= n) return t.left(n);
  return t + QString(n - t.size(), QLatin1Char(' '));
}

int ConfrontaTesti(const QString& a, const QString& b) {
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    char16_t x = a.at(i).unicode(), y = b.at(i).unicode();
    if (x >= 'a' && x <= 'z') x -= 32;
    if (y >= 'a' && y <= 'z') y -= 32;
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

namespace {
struct Ranghi {
  unsigned char r[256];
  Ranghi() {
    // Each byte as ConfrontaTesti sees it: its UTF-16 unit, a-z folded to A-Z.
    char16_t u[256];
    for (int b = 0; b < 256; ++b) {
      const char c = char(b);
      char16_t x = FromWin1252(&c, 1).at(0).unicode();
      if (x >= 'a' && x <= 'z') x -= 32;
      u[b] = x;
    }
    char16_t ordinati[256];
    std::copy(u, u + 256, ordinati);
    std::sort(ordinati, ordinati + 256);
    const auto fine = std::unique(ordinati, ordinati + 256);
    for (int b = 0; b < 256; ++b) r[b] = static_cast<unsigned char>(std::lower_bound(ordinati, fine, u[b]) - ordinati);
  }
};
}  // namespace

const unsigned char* RangoConfronto() {
  static const Ranghi ranghi;
  return ranghi.r;
}

int ConfrontaTesti(QByteArrayView a, QByteArrayView b) {
  const unsigned char* r = RangoConfronto();
  const qsizetype n = std::min(a.size(), b.size());
  for (qsizetype i = 0; i < n; ++i) {
    const unsigned char x = r[static_cast<unsigned char>(a[i])], y = r[static_cast<unsigned char>(b[i])];
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool ContieneMinuscoleAZ(QByteArrayView testo, QByteArrayView ago) {
  const qsizetype n = ago.size();
  if (n == 0) return true;
  if (n > testo.size()) return false;
  auto minuscolo = [](char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; };
  const char primo = ago[0];
  const char primoMaiuscolo = (primo >= 'a' && primo <= 'z') ? char(primo - 32) : primo;
  const char* p = testo.data();
  const char* fine = p + testo.size() - n + 1;
  for (; p < fine; ++p) {
    if (*p != primo && *p != primoMaiuscolo) continue;
    qsizetype k = 1;
    while (k < n && minuscolo(p[k]) == ago[k]) ++k;
    if (k == n) return true;
  }
  return false;
}

bool TestoInNumero(QByteArrayView testo, double& out) {
  // The plain form, sign, digits and one ",": read here the way the text
  // version reads it. Anything else goes through the text version.
  const QByteArrayView t = Rifila(testo);
  char c[40];
  qsizetype k = 0, i = 0;
  bool semplice = t.size() > 0 && t.size() < 30;
  bool negativo = false;
  if (semplice && (t[0] == '+' || t[0] == '-')) negativo = t[i++] == '-';
  bool virgola = false, cifre = false;
  // The digits as a whole number and how many follow the comma, for the quick path below.
  quint64 intero = 0;
  int quante = 0, decimali = 0;
  c[k++] = '0';  // ",5" reads as "0.5"
  for (; semplice && i < t.size(); ++i) {
    const char x = t[i];
    if (x >= '0' && x <= '9') {
      c[k++] = x;
      cifre = true;
      intero = intero * 10 + quint64(x - '0');
      ++quante;
      decimali += virgola;
    } else if (x == ',' && !virgola) {
      virgola = true;
      c[k++] = '.';
    } else {
      semplice = false;
    }
  }
  if (!semplice || (!cifre && !virgola)) return TestoInNumero(FromWin1252(testo.data(), int(testo.size())), out);
  if (virgola) c[k++] = '0';  // "5," reads as "5.0"
  double v = 0;
  if (quante <= 15) {
    // At most 15 digits are a whole number below 2^53 and a power of ten up
    // to 10^15 is exact: one division rounds as from_chars does, and a
    // summary reads four amounts a record.
    static constexpr double kPotenze[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    v = double(intero) / kPotenze[decimali];
  } else {
    const auto [p, ec] = std::from_chars(c, c + k, v, std::chars_format::fixed);
    if (ec != std::errc() || p != c + k) return TestoInNumero(FromWin1252(testo.data(), int(testo.size())), out);
  }
  out = negativo ? -v : v;
  if (out == 0) out = 0;  // no "-0"
  return true;
}

}  // namespace core
