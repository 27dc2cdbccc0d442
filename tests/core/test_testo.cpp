/*
 * Fixes the behaviour of the text helpers with tables of inputs and expected results: trimming and
 * slicing, rounding, dates, numbers with a decimal comma, normalised fields, ordering and flags.
 * The normalised results follow the same reading, rounding and writing rules as the tables for
 * those steps, so a change to one rule shows up in several tests. Number reading, comparison and
 * flag reading also exist for Windows-1252 bytes; those forms are checked against the text forms
 * or the same expected values, and the two must change together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Testo.h"
#include "core/Win1252.h"

using namespace core;

namespace {
// Literals are decoded as UTF-8, so escapes such as \xc2\xa0 spell the two bytes of one character.
QString U(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TEST(Testo, TrimTogliesoloIControlliAiBordi) {
  // Characters up to 32 go from both ends, control codes included, while the blanks inside stay.
  EXPECT_EQ(Trim(U(" \t\r\n a b \x01\x1f ")), U("a b"));
  EXPECT_EQ(Trim(U("\xc2\xa0x\xc2\xa0")), U("\xc2\xa0x\xc2\xa0"));  // no-break space is above 32
  EXPECT_EQ(Trim(U("   ")), U(""));
  // Only a-z change: accented letters and ß keep their form, so the length stays the same.
  EXPECT_EQ(MaiuscoleAZ(U("abz àé ß Zx")), U("ABZ àé ß ZX"));
}

// Asking for more characters than there are gives what exists, and a count of zero gives an empty
// text.
TEST(Testo, SinistraDestraEstrai) {
  const QString abc = U("abc");
  EXPECT_EQ(Sinistra(abc, 5), U("abc"));
  EXPECT_EQ(Sinistra(abc, 0), U(""));
  EXPECT_EQ(Sinistra(abc, 2), U("ab"));
  EXPECT_EQ(Sinistra(U(""), 3), U(""));
  EXPECT_EQ(Destra(abc, 2), U("bc"));
  EXPECT_EQ(Destra(abc, 7), U("abc"));
  EXPECT_EQ(Destra(abc, 0), U(""));
  // Positions count from 1. A start of 0 is taken as 1 without shortening the count, so it still
  // gives two characters.
  EXPECT_EQ(Estrai(abc, 0, 2), U("ab"));
  EXPECT_EQ(Estrai(abc, 1, 2), U("ab"));
  EXPECT_EQ(Estrai(abc, 2, 9), U("bc"));
  // A start past the end gives an empty text; 4 is already past the end of a three-letter text.
  EXPECT_EQ(Estrai(abc, 5, 2), U(""));
  EXPECT_EQ(Estrai(abc, 4, 1), U(""));
  EXPECT_EQ(Estrai(abc, 2, 0), U(""));
  EXPECT_EQ(Estrai(U("01234567890"), 8, 3), U("789"));
}

// Halves go towards plus infinity, not away from zero: 2.5 gives 3 but -2.5 gives -2, and -1.25 to
// one decimal gives -1.2. A negative number of decimals counts as 0, so 2.5 with -3 gives 3.
TEST(Testo, Arrotonda) {
  // The expected values rely on a 64-bit mantissa. The double nearest 2.675 is slightly smaller
  // than 2.675; multiplied by 100 in plain double it becomes exactly 267.5 and would go up to
  // 2.68, while the longer type keeps it below the half and gives 2.67.
  static_assert(std::numeric_limits<long double>::digits == 64);
  struct Caso {
    double x;
    int n;
    double atteso;
  } const casi[] = {
      {1.005, 2, 1},       {0.125, 2, 0.13},   {0.545, 2, 0.55},     {2.675, 2, 2.67},
      {1234.5678, 2, 1234.57}, {-1.005, 2, -1}, {-0.006, 2, -0.01},  {-0.004, 2, 0},
      {0.5, 0, 1},         {2.5, 0, 3},        {-0.5, 0, 0},         {-1.5, 0, -1},
      {-2.5, 0, -2},       {-3, 0, -3},        {0.00004, 4, 0},      {0.00005, 4, 0.0001},
      {-2, 4, -2},         {2.5, -3, 3},       {7.4, -1, 7},         {-1.24, 1, -1.2},
      {-1.25, 1, -1.2},    {-1.26, 1, -1.3},   {12.34, 2, 12.34},    {0.1, 4, 0.1},
      {1e300, 2, 1e300},   {123456789.125, 2, 123456789.13},
  };
  for (const Caso& c : casi) EXPECT_EQ(Arrotonda(c.x, c.n), c.atteso) << c.x << " a " << c.n;
  EXPECT_FALSE(std::signbit(Arrotonda(-0.004, 2)) && Arrotonda(-0.004, 2) != 0);
}

TEST(Testo, SoloCifre) {
  // An empty text passes, so a caller that needs at least one digit must check for that
  // separately.
  EXPECT_TRUE(SoloCifre(U("")));
  EXPECT_TRUE(SoloCifre(U("0123456789")));
  EXPECT_FALSE(SoloCifre(U("12 3")));
  // The literal is split because a 2 right after \xa3 would be read as part of the escape.
  EXPECT_FALSE(SoloCifre(U("1\xd9\xa3" "2")));  // Arabic-Indic three
  EXPECT_FALSE(SoloCifre(U("1,5")));
}

// Day and month take one or two digits, the year exactly four, and only a slash separates them.
// Blanks around the date are dropped, but the day must exist: 29/02 passes in 2024 and fails in
// 2023. Year 0000 is refused.
TEST(Testo, Date) {
  struct Caso {
    const char* s;
    bool valida;
  } const casi[] = {
      {"31/12/2023", true}, {"31/11/2023", false}, {"", false},          {"29/02/2023", false},
      {"29/02/2024", true}, {"1/2/2024", true},    {" 01/02/2024 ", true}, {"01-02-2024", false},
      {"01.02.2024", false}, {"01/02/24", false},  {"01/02", false},     {"32/01/2024", false},
      {"00/01/2024", false}, {"01/13/2024", false}, {"01/02/2024x", false}, {"001/02/2024", false},
      {"01/02/0000", false}, {"a1/02/2024", false},
  };
  for (const Caso& c : casi) EXPECT_EQ(DataValida(U(c.s)), c.valida) << c.s;
  // The day comes first: 1/2/2024 is the first of February, and writing it back pads it to
  // 01/02/2024.
  EXPECT_EQ(LeggiData(U("1/2/2024")), QDate(2024, 2, 1));
  EXPECT_EQ(ScriviData(QDate(2024, 2, 1)), U("01/02/2024"));
  // An invalid date is written as an empty text, which DataValida in turn refuses.
  EXPECT_EQ(ScriviData(QDate()), U(""));
}

// The comma is the only decimal mark, and a point is refused even as a thousands separator. Digits
// may be missing on either side of the comma, and a lone comma reads as 0, yet a lone sign or an
// empty text is refused. Too small a value becomes 0 and is accepted; too large a one is refused.
TEST(Testo, TestoInNumero) {
  struct Caso {
    const char* s;
    bool ok;
    double v;
  } const casi[] = {
      {"12,5", true, 12.5},   {"-3", true, -3},      {"+3", true, 3},       {",", true, 0},
      {",5", true, 0.5},      {"5,", true, 5},       {" 7 ", true, 7},      {"1E3", true, 1000},
      {"1,5e-2", true, 0.015}, {"2E+2", true, 200},  {"0,1", true, 0.1},    {"-,5", true, -0.5},
      {"1e-400", true, 0},    {"", false, 0},        {"  ", false, 0},      {"1.5", false, 0},
      {"1.000,5", false, 0},  {"1,2,3", false, 0},   {"12a", false, 0},     {"abc", false, 0},
      {"-", false, 0},        {"1E", false, 0},      {"E5", false, 0},      {"1 000", false, 0},
      {"1e400", false, 0},    {"--1", false, 0},     {"\xd9\xa3", false, 0},
  };
  for (const Caso& c : casi) {
    // No case expects -99, so an accepted text that left v unwritten would fail the comparison
    // below.
    double v = -99;
    EXPECT_EQ(TestoInNumero(U(c.s), v), c.ok) << c.s;
    if (c.ok) {
      EXPECT_EQ(v, c.v) << c.s;
    }
  }
  double v;
  // ASSERT stops the test on a refusal, since v has no starting value here. Fifteen nines are
  // below 2^53, so a double holds them exactly.
  ASSERT_TRUE(TestoInNumero(U("999999999999999"), v));
  EXPECT_EQ(v, 999999999999999.0);
}

// Out-of-range values: the exponent is read whole, however many digits it has,
// and the written form of the largest double reads back as the largest double.
TEST(Testo, TestoInNumeroFuoriScala) {
  // The largest double is about 1,7976931348623157E308, and its fifteen-digit text
  // 1,79769313486232E308 is slightly above it. The reader must give the maximum for such a text.
  // The limit lies where fifteen digits would round up: a mantissa of 1,7976931348623249 passes,
  // 1,797693134862325 is refused.
  const double max = std::numeric_limits<double>::max();
  // This is 1E310 written out, so only the exponent brings it back in range: E-1 leaves 1E309, too
  // large, and E-2 leaves 1E308. The next text is 1E-331, which E+331 turns into exactly 1.
  // Judging the digits or the exponent alone would get these wrong.
  const std::string uno310 = "1" + std::string(310, '0');
  const std::string decimale330 = "0," + std::string(330, '0') + "1";
  struct Caso {
    std::string s;
    bool ok;
    double v;
  } const casi[] = {
      {uno310 + "E-0000001", false, 0},                 // 1E309
      {uno310 + "E-0000002", true, 1e308},              // 1E308
      {decimale330 + "E+0000001", true, 0},             // 1E-330
      {decimale330 + "E+0000331", true, 1},
      {"1E-99999999999999999999999", true, 0},
      {"1E+99999999999999999999999", false, 0},
      {"-1E+0000000308", true, -1e308},
      {"0E+99999999999999999999999", true, 0},
      {"1,79769313486232E308", true, max},
      {"-1,79769313486232E308", true, -max},
      {"1,797693134862316E308", true, max},
      {"1,7976931348623249E308", true, max},
      {"1,797693134862325E308", false, 0},
      {"1,79769313486233E308", false, 0},
      {"17976931348623,2E295", true, max},
  };
  for (const Caso& c : casi) {
    double v = -99;
    EXPECT_EQ(TestoInNumero(QString::fromStdString(c.s), v), c.ok) << c.s;
    if (c.ok) { EXPECT_EQ(v, c.v) << c.s; }
  }
  EXPECT_EQ(NumeroInTesto(max), U("1,79769313486232E308"));
}

TEST(Testo, NumeroInTesto) {
  struct Caso {
    double v;
    const char* s;
  } const casi[] = {
      {3, "3"},
      {0.1, "0,1"},
      {-1.5, "-1,5"},
      {12.3456, "12,3456"},
      {0, "0"},
      {-0.0, "0"},
      {0.1 + 0.2, "0,3"},
      {1234567.25, "1234567,25"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E15"},
      {1234567890123456.0, "1,23456789012346E15"},
      {-1234567890123456.0, "-1,23456789012346E15"},
      {9999999999999999.0, "1E16"},
      {0.00001, "0,00001"},
      {0.000012345, "0,000012345"},
      {0.000001, "1E-6"},
      {-0.0000015, "-1,5E-6"},
      {100, "100"},
      {1.0 / 3, "0,333333333333333"},
      {2.0 / 3, "0,666666666666667"},
  };
  for (const Caso& c : casi) EXPECT_EQ(NumeroInTesto(c.v), U(c.s)) << c.s;
  // Reads back to the same text.
  for (const Caso& c : casi) {
    double v;
    ASSERT_TRUE(TestoInNumero(U(c.s), v)) << c.s;
    // The text is what survives the round trip, not necessarily the number: 0,333333333333333 is
    // not the same double as 1.0 / 3, but both are written alike.
    EXPECT_EQ(NumeroInTesto(v), U(c.s));
  }
}

// An amount keeps at least two decimals and at most d: with d = 4, 1,5 gives 1,50 and 1,23456
// gives 1,2346.
TEST(Testo, Normalizzatori) {
  const QString z = U("0,00");
  struct Caso {
    const char* in;
    int d;
    const char* out;
  } const importi[] = {
      {"", 4, "0,00"},          {"   ", 4, "0,00"},        {"3", 4, "3,00"},       {"1,5", 4, "1,50"},
      {"1,23456", 4, "1,2346"}, {"0,00004", 4, "0,00"},    {"1.5", 4, "0,00"},     {"1,5a", 4, "0,00"},
      {"-2", 4, "-2,00"},       {"999999999999999", 4, "999999999999999,00"},    {"12,5", 2, "12,50"},
      {"1,005", 2, "1,00"},     {"0,125", 2, "0,13"},      {"-1,005", 2, "-1,00"}, {",", 2, "0,00"},
      {"0,1234", 4, "0,1234"},  {"9999999999999999", 2, "1E16"},
  };
  for (const Caso& c : importi) EXPECT_EQ(NormalizzaImporto(U(c.in), c.d, z, z), U(c.out)) << c.in;
  // The last two arguments are separate results: the first for an empty field, the second for a
  // text that is not a number.
  EXPECT_EQ(NormalizzaImporto(U(""), 4, U(""), z), U(""));
  EXPECT_EQ(NormalizzaImporto(U("x"), 4, U(""), z), z);

  // Quantities drop trailing zeros instead of padding, so 2,50 becomes 2,5. Halves round as in
  // Arrotonda: with no decimals -2,5 gives -2.
  const Caso quantita[] = {
      {"2,5", 0, "3"}, {"-2,5", 0, "-2"}, {"-3", 0, "-3"}, {"7,49", 0, "7"},   {"2,50", 4, "2,5"},
      {"a", 0, "0"},   {"", 0, "0"},      {"1,23456", 4, "1,2346"},           {"10", 4, "10"},
  };
  for (const Caso& c : quantita) EXPECT_EQ(NormalizzaQuantita(U(c.in), c.d, U("0"), U("0")), U(c.out)) << c.in;
  EXPECT_EQ(NormalizzaQuantita(U("x"), 4, U(""), U("")), U(""));
  EXPECT_EQ(NormalizzaQuantita(U(""), 0, U("1"), U("1")), U("1"));

  // Computed amounts go through their general number text first.
  EXPECT_EQ(NormalizzaImporto(2.675, 2), U("2,67"));
  // The product is 0.30000000000000004, whose fifteen-digit text is already 0,3.
  EXPECT_EQ(NormalizzaImporto(0.1 * 3, 2), U("0,30"));
  EXPECT_EQ(NormalizzaImporto(1.25 * 3, 4), U("3,75"));
  EXPECT_EQ(NormalizzaImporto(-7.0, 2), U("-7,00"));
  EXPECT_EQ(NormalizzaQuantita(2.5, 0), U("3"));
}

// The text is trimmed before it is cut or padded on the right, so the result has exactly the
// requested width and leading blanks do not use up the column.
TEST(Testo, Incolonna) {
  EXPECT_EQ(Incolonna(U("  abc  "), 5), U("abc  "));
  EXPECT_EQ(Incolonna(U("abcdefgh"), 5), U("abcde"));
  EXPECT_EQ(Incolonna(U(""), 3), U("   "));
  EXPECT_EQ(Incolonna(U("abc"), 0), U(""));
}

// Only the sign of the result counts. Case is levelled by folding a-z upwards; folding down would
// put z (122) after the underscore (95) and change the order.
TEST(Testo, ConfrontaTesti) {
  EXPECT_EQ(ConfrontaTesti(U("abc"), U("ABC")), 0);
  EXPECT_LT(ConfrontaTesti(U("ab"), U("abc")), 0);   // a prefix comes first
  EXPECT_GT(ConfrontaTesti(U("abc"), U("AB")), 0);
  EXPECT_LT(ConfrontaTesti(U("z"), U("_")), 0);       // "z" folds to 90, "_" is 95
  EXPECT_GT(ConfrontaTesti(U("_"), U("a")), 0);
  EXPECT_LT(ConfrontaTesti(U("zeta"), U("à")), 0);  // "à" (224) is not folded
  EXPECT_LT(ConfrontaTesti(U("À"), U("à")), 0);  // "À" before "à"
}

// Records are read as bytes: the byte readers must agree with the text ones.
TEST(Testo, LettoriDeiByteComeQuelliDelTesto) {
  const char* numeri[] = {"12,5", "-3", "+3", ",", ",5", "5,", " 7 ", "1E3", "-,5", "+,", "-0", "0012,50", "12",
                          "", "  ", "-", "1.5", "1,2,3", "12a", "\x80", "5\xa0", "1e400", "1e-400",
                          "123456789012345678901234567890", "0,000000000000000000000000000001", "\t9,75\r"};
  for (const char* n : numeri) {
    double a = -99, b = -99;
    const bool okTesto = TestoInNumero(FromWin1252(QByteArray(n)), a);
    EXPECT_EQ(TestoInNumero(QByteArrayView(n), b), okTesto) << n;
    // 0 and -0 compare equal, so the sign bit is checked apart; this matters for inputs such as
    // -0.
    EXPECT_EQ(std::signbit(a), std::signbit(b)) << n;
    if (okTesto) {
      EXPECT_EQ(a, b) << n;
    }
  }
  // Amounts of up to sixteen digits with the comma anywhere: the same value to the last bit.
  quint64 x = 88172645463325252ull;
  for (int i = 0; i < 20000; ++i) {
    // The generator starts from a fixed value, so each run tries the same 20000 texts. Its state
    // must not be zero, because these shifts would then leave it at zero.
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    // There are 1 to 16 digits, and between none and all of them follow the comma.
    const int cifre = 1 + int(x % 16), dopo = int((x >> 8) % quint64(cifre + 1));
    QByteArray n = QByteArray::number(x >> 4).right(cifre).rightJustified(cifre, '0');
    // With five digits 12345 and dopo = 2 the comma goes in at 3, giving 123,45. It may also end
    // up first or last, forms the reader accepts.
    n.insert(cifre - dopo, ',');
    if (x & 0x100000) n.prepend('-');
    double a = -99, b = -99;
    ASSERT_TRUE(TestoInNumero(FromWin1252(n), a)) << n.constData();
    ASSERT_TRUE(TestoInNumero(QByteArrayView(n), b)) << n.constData();
    ASSERT_EQ(a, b) << n.constData();
  }

  // Every pair of bytes, the undefined ones and the typographic marks at 0x80-0x9F included.
  auto segno = [](int x) { return (x > 0) - (x < 0); };
  for (int x = 0; x < 256; ++x)
    for (int y = 0; y < 256; ++y) {
      // The extra letter makes the first text longer, so equal first bytes are decided by length.
      // The views are given their sizes because the arrays have no terminator and byte 0 is one of
      // the values.
      const char bx[2] = {char(x), 'a'}, by[1] = {char(y)};
      const QByteArrayView a(bx, 2), b(by, 1);
      // Results are reduced to -1, 0 or 1, since the two forms need to agree on order, not on
      // magnitude. Byte 0x80 is U+20AC as text, so the byte form must place it where the text form
      // places that character.
      ASSERT_EQ(segno(ConfrontaTesti(a, b)), segno(ConfrontaTesti(FromWin1252(a.toByteArray()), FromWin1252(b.toByteArray()))))
          << x << " " << y;
    }
}

// The result is 1 for yes, 0 for no and -1 for anything else, empty included. Blanks at the ends
// are ignored, but case and accent must match exactly, so callers have to handle -1 as a third
// outcome.
TEST(Testo, LeggiFlag) {
  // Bytes as stored (Windows-1252) and the same value as a screen's text.
  const struct {
    const char* utf8;
    int flag;
  } casi[] = {{"Sì", 1}, {" Sì ", 1}, {"Sì\t", 1}, {"No", 0}, {"  No", 0}, {"Si", -1}, {"SÌ", -1}, {"sì", -1},
              {"NO", -1}, {"S", -1}, {"Sìx", -1}, {"", -1}, {"   ", -1}};
  for (const auto& c : casi) {
    const QString testo = U(c.utf8);
    EXPECT_EQ(LeggiFlag(testo), c.flag) << c.utf8;
    // The converted bytes are a temporary that lives until the end of this statement, long enough
    // for the view passed to the call.
    EXPECT_EQ(LeggiFlag(QByteArrayView(ToWin1252(testo))), c.flag) << c.utf8;
  }
  EXPECT_EQ(LeggiFlag(U("Sı")), -1);  // a character outside the code page is not "ì"
}

// The searched text is folded to lower case, and the needles here are already lower case. An empty
// needle is found in any text tried here; a needle longer than the text is not. Looking for ab in
// aab requires trying again from the next position after a partial match.
TEST(Testo, ContieneMinuscoleAZ) {
  struct Caso {
    const char* testo;
    const char* ago;
    bool si;
  } const casi[] = {
      {"Articolo NUMERO 12", "numero 1", true}, {"abc", "", true},       {"", "a", false},
      {"ab", "abc", false},                      {"xxAB", "ab", true},    {"\xc0\xe0", "\xe0\xe0", false},  // only A-Z fold
      {"prezzo \x80 5", "\x80 5", true},         {"aab", "ab", true},     {"ABab", "bab", true},
  };
  for (const Caso& c : casi) EXPECT_EQ(ContieneMinuscoleAZ(QByteArrayView(c.testo), QByteArrayView(c.ago)), c.si) << c.testo;
}
