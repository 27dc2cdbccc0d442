/*
 * Checks the price and stock arithmetic that takes its numbers as texts with a decimal comma and
 * gives texts back. Each calculation returns an optional that is empty when an input cannot be
 * used, and the tables write that refusal as a null expected text. The last test covers
 * RicalcolaArticolo, which rewrites a whole set of fields in place and reports the first problem
 * through an error code instead.
 */
#include <gtest/gtest.h>

#include "core/Calcoli.h"

using namespace core;

namespace {
const char* const kNo = nullptr;  // the calculation refuses the texts

QString Atteso(const char* s) { return QString::fromUtf8(s); }
// Makes a refusal printable, so a wrong refusal shows up as a text mismatch and an empty optional
// is never dereferenced.
std::string Mostra(const std::optional<QString>& r) { return r ? r->toStdString() : "(rifiutato)"; }
}  // namespace

// The third text must read as a number, though the result does not depend on it. ",5" at 100%
// gives 0,5 x 2 = 1,00, while 1e308 at 200% would be 3e308, more than a double holds, and is
// refused.
TEST(Calcoli, PrezzoConIva) {
  const struct {
    const char *prezzo, *perc, *conIva, *atteso;
  } casi[] = {
      {"10", "22", "0", "12,20"},    {"0,005", "0", "0", "0,01"},  {"100", "4", "", kNo},
      {"1,2,3", "22", "0", kNo},     {"10", "x", "0", kNo},        {"10", "22", "abc", kNo},  // the shown total too
      {"1e308", "200", "0", kNo},    {"-10", "22", "0", "-12,20"}, {",5", "100", "5,", "1,00"},
  };
  for (const auto& c : casi) {
    const auto r = PrezzoConIva(Atteso(c.prezzo), Atteso(c.perc), Atteso(c.conIva));
    if (c.atteso) EXPECT_EQ(Mostra(r), c.atteso) << c.prezzo << " " << c.perc;
    else EXPECT_FALSE(r) << c.prezzo << " " << c.perc << " " << Mostra(r);
  }
}

// The second text serves as a rate for PrezzoScorporato and as a quantity for ValoreMerce: 12,2 /
// 1,22 = 10,00 but 12,2 x 22 = 268,40. A rate of -100 would divide by zero, so only the first
// function refuses it.
TEST(Calcoli, PrezzoScorporatoEValoreMerce) {
  const struct {
    const char *a, *b, *scorporato, *valore;
  } casi[] = {
      {"12,2", "22", "10,00", "268,40"}, {"100", "0", "100,00", "0,00"}, {"100", "-100", kNo, "-10000,00"},
      {"1,5", "3", "1,46", "4,50"},      {"uno", "3", kNo, kNo},         {"5", "", kNo, kNo},
  };
  for (const auto& c : casi) {
    const auto s = PrezzoScorporato(Atteso(c.a), Atteso(c.b));
    const auto v = ValoreMerce(Atteso(c.a), Atteso(c.b));
    if (c.scorporato) EXPECT_EQ(Mostra(s), c.scorporato) << c.a << " " << c.b;
    else EXPECT_FALSE(s) << c.a << " " << c.b << " " << Mostra(s);
    if (c.valore) EXPECT_EQ(Mostra(v), c.valore) << c.a << " " << c.b;
    else EXPECT_FALSE(v) << c.a << " " << c.b << " " << Mostra(v);
  }
}

// Halves go up, toward plus infinity: 2,5 gives 3 and -2,5 gives -2. A result of zero carries no
// minus sign, and a lone comma reads 0 whereas an empty text is refused.
TEST(Calcoli, GiacenzaIntera) {
  const struct {
    const char *testo, *atteso;
  } casi[] = {{"3", "3"},   {"2,5", "3"}, {"-0,4", "0"}, {"-2,5", "-2"}, {"", kNo},
              {",", "0"},   {"7,", "7"},  {"a", kNo},    {"1,2,3", kNo}};
  for (const auto& c : casi) {
    const auto r = GiacenzaIntera(Atteso(c.testo));
    if (c.atteso) EXPECT_EQ(Mostra(r), c.atteso) << c.testo;
    else EXPECT_FALSE(r) << c.testo;
  }
}

TEST(Calcoli, RicalcolaArticoloPerIlSalvataggio) {
  // The stock is rounded before the value is worked out: 2,5 becomes 3, and 3 x 1,5 = 4,50
  // replaces the stale 99. Empty numbers become 0, so the price with tax equals the price.
  NumeriArticolo n{"2,5", "", "", "1,5", "99", "10", ""};
  EXPECT_EQ(RicalcolaArticolo(n), ErroreArticolo::Nessuno);
  const NumeriArticolo atteso{"3", "0", "0", "1,5", "4,50", "10", "10,00"};
  for (auto m : {&NumeriArticolo::giacenza, &NumeriArticolo::sottoscorta, &NumeriArticolo::percIva,
                 &NumeriArticolo::costo, &NumeriArticolo::valore, &NumeriArticolo::prezzo,
                 &NumeriArticolo::prezzoConIva})
    EXPECT_EQ(n.*m, atteso.*m);

  const struct {
    NumeriArticolo n;
    ErroreArticolo errore;
  } casi[] = {
      {{"abc", "0", "0", "1", "", "1", ""}, ErroreArticolo::NonNumero},
      {{"1", "1.5", "0", "1", "", "1", ""}, ErroreArticolo::NonNumero},
      {{"1", "0", "0", "1", "", "1,2,3", ""}, ErroreArticolo::PrezzoConIva},
      {{"1", "0", "0", "1,2,3", "", "1", ""}, ErroreArticolo::Valore},
  };
  for (const auto& c : casi) {
    // RicalcolaArticolo edits its argument, so it gets a copy and the case keeps the texts to
    // compare with.
    NumeriArticolo n = c.n;
    EXPECT_EQ(RicalcolaArticolo(n), c.errore) << c.n.giacenza.toStdString();
    EXPECT_EQ(n.giacenza, c.n.giacenza);  // left as it was
  }
}
