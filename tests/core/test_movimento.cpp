// The movement record, its total and the yearly file names.
#include <gtest/gtest.h>

#include "core/Cartella.h"
#include "core/SchedaMovimento.h"

using namespace core;
using M = TSchedaMovimento;

// Pins the record's total size, its field count and eight offsets spread from 251 to 2686.
// Widening, inserting or removing a field moves the start of the fields after it, so a slip shows
// up at the next sampled offset.
TEST(Movimento, Tracciato) {
  const Tracciato& t = M::tracciato();
  EXPECT_EQ(t.dimensione(), M::Dimensione);
  EXPECT_EQ(t.numeroCampi(), int(M::NumeroCampi));
  const std::pair<int, int> offset[] = {{M::Recapiti, 251}, {M::Data, 334},     {M::Codice, 345},
                                        {M::CostoUni, 1129}, {M::CostoTot, 1161}, {M::DaSaldare, 1428},
                                        {M::File01, 1431},  {M::Desc03, 2686}};
  for (auto [c, o] : offset) EXPECT_EQ(t.offset(c), o) << t.nome(c);
}

TEST(Movimento, Totale) {
  // The total passed in is recomputed when both factors parse: 2,50 x 3 gives 7,50 whatever the
  // old "99" said, and 0,3333 x 3 = 0,9999 rounds to 1,00. A blank cost comes back as "0,00" and a
  // blank quantity as "0".
  const struct {
    const char *costo, *quant, *totale;
    const char *eCosto, *eQuant, *eTotale;
    // 0 when the total could be computed, 1 when the cost is refused or the product overflows
    // (1E300 x 1E300), 2 when the quantity is refused. After an error the old total stays, and an
    // empty one becomes "0,00".
    int errato;
  } casi[] = {
      {"2,50", "3", "99", "2,50", "3", "7,50", 0},
      {"0,3333", "3", "", "0,3333", "3", "1,00", 0},
      {"1,5", "", "", "1,5", "0", "0,00", 0},
      {" ", "2", "x", "0,00", "2", "0,00", 0},
      {"12", "1", "0,00", "12", "1", "12,00", 0},
      {"1,005", "1", "", "1,005", "1", "1,00", 0},
      {"2,5", "2,5", "", "2,5", "2,5", "6,25", 0},
      {"1,,5", "2", "5,00", "1,,5", "2", "5,00", 1},
      {"1", "1,,5", "", "1", "1,,5", "0,00", 2},
      {"1E300", "1E300", "", "1E300", "1E300", "0,00", 1},
  };
  for (const auto& c : casi) {
    const TotaleMovimento r = CalcolaTotaleMovimento(c.costo, c.quant, c.totale);
    EXPECT_EQ(r.costoUni, c.eCosto) << c.costo << " x " << c.quant;
    EXPECT_EQ(r.quant, c.eQuant) << c.costo << " x " << c.quant;
    EXPECT_EQ(r.totale, c.eTotale) << c.costo << " x " << c.quant;
    EXPECT_EQ(r.errato, c.errato) << c.costo << " x " << c.quant;
  }
}

TEST(Movimento, AnnoEFileAnnuale) {
  const struct {
    const char* anno;
    bool valido;
  } anni[] = {{"2024", true}, {"0000", true}, {"1900", true}, {"202", false}, {"20245", false},
              {" 202", false}, {"20a4", false}, {"../x", false}, {"", false}, {"２０２４", false}};
  // Four ASCII digits are required, with no range check, so "0000" passes. The last row holds
  // full-width digits, which a Unicode digit test would accept; "../x" has the right length but
  // would lead a file name out of the folder.
  for (const auto& a : anni) EXPECT_EQ(AnnoValido(QString::fromUtf8(a.anno)), a.valido) << a.anno;
  ImpostaCartellaProgramma(QStringLiteral("/tmp/prog/"));
  // Here the spaces around the year are trimmed before the name is built, while AnnoValido refuses
  // " 202" as it stands.
  EXPECT_EQ(FileAnnuale(QStringLiteral(" 2024 "), QStringLiteral(".odc")), QStringLiteral("/tmp/prog/2024.odc"));
  ImpostaCartellaProgramma(QString());
}
