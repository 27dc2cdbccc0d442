/*
 * Checks CalcolaDocumento, which takes a fixed array of row texts and a tax rate and returns the
 * rows with defaults and amounts filled in, the five totals, and where the calculation stopped.
 * The rows are worked first, then the rate is read and the totals are made. The small structs here
 * hold plain literals, which the helpers turn into the arguments and compare with the result. The
 * last test covers TaglioPerdeValore, which tells whether cutting a number to a field's length
 * changes it.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/CalcoloDocumento.h"

using namespace core;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// The defaults let a case give just quantity and price: no discount, no amount from before, and
// taxable.
struct R {
  const char* quant;
  const char* prezzo;
  const char* sconto = "";
  const char* importo = "";
  bool esente = false;
};

// Rows beyond the list stay as constructed, which the calculation passes over. The list must not
// exceed kRigheDocumento, since the index is not checked.
std::array<RigaCalcolo, kRigheDocumento> Righe(std::initializer_list<R> righe) {
  std::array<RigaCalcolo, kRigheDocumento> a;
  int k = 0;
  for (const R& r : righe) a[size_t(k++)] = {U(r.quant), U(r.prezzo), U(r.sconto), U(r.importo), r.esente};
  return a;
}

// Filled by position, so the order matters: taxable sum, tax, the two together, exempt sum, grand
// total. For 100 taxable and 50 exempt at 22% that reads 100,00, 22,00, 122,00, 50,00, 172,00.
struct Totali {
  const char *imponibile, *imposta, *iva, *esente, *totale;
};

void Controlla(const Calcolo& c, const Totali& t) {
  EXPECT_EQ(c.totImponibile, U(t.imponibile));
  EXPECT_EQ(c.totImposta, U(t.imposta));
  EXPECT_EQ(c.totIva, U(t.iva));
  EXPECT_EQ(c.totEsente, U(t.esente));
  EXPECT_EQ(c.totFattura, U(t.totale));
}

}  // namespace

// Amounts are rounded to four decimals and padded to at least two: 7 x 1,4286 = 10,0002, less
// 12,5% is 8,750175, written 8,7502. If only one of quantity and price is given, the other is
// filled in, as 1 or 0,00. With neither, the row keeps its texts, amount included.
TEST(CalcoloDocumento, ImportoDiRiga) {
  struct Caso {
    R riga;
    const char *quant, *prezzo, *importo;
  } const casi[] = {
      {{"2", "10,00", "10"}, "2", "10,00", "18,00"},
      {{"3", "0,3333"}, "3", "0,3333", "0,9999"},
      {{"7", "1,4286", "12,5"}, "7", "1,4286", "8,7502"},
      {{"3", "12,5", "10"}, "3", "12,5", "33,75"},
      {{"3", "19,99", "10"}, "3", "19,99", "53,973"},
      {{"2,5", "3,99"}, "2,5", "3,99", "9,975"},
      {{"7", "1,2345", "3"}, "7", "1,2345", "8,3823"},
      {{"", "12,5"}, "1", "12,5", "12,50"},
      {{"", "7"}, "1", "7", "7,00"},
      {{"3", ""}, "3", "0,00", "0,00"},
      {{" ", "  "}, " ", "  ", ""},                       // passed over: nothing written
      {{"", "", "50", "4,20"}, "", "", "4,20"},          // a discount alone does not count
      // Arrotonda floors: negative amounts round toward minus infinity.
      {{"1", "10", "150"}, "1", "10", "-5,00"},
      {{"1", "-1,2345"}, "1", "-1,2345", "-1,2345"},
      // An exponent form gets no padding.
      {{"999999", "9999999999"}, "999999", "9999999999", "9,999989999E15"},
      {{"1", "0,00001"}, "1", "0,00001", "0,00"},
  };
  for (const Caso& c : casi) {
    const Calcolo r = CalcolaDocumento(Righe({c.riga}), U("22"));
    SCOPED_TRACE(std::string(c.riga.quant) + " x " + c.riga.prezzo);
    EXPECT_EQ(r.errore, PuntoErrore::Nessuno);
    EXPECT_EQ(r.righe[0].quant, U(c.quant));
    EXPECT_EQ(r.righe[0].prezzo, U(c.prezzo));
    EXPECT_EQ(r.righe[0].importo, U(c.importo));
    EXPECT_EQ(r.righe[0].sconto, U(c.riga.sconto));  // never written
  }
}

// Each total is rounded on its own from the unrounded sums, so the printed figures need not add
// up: 10,0045 at 22% gives 10,00 and 2,20, but 12,20549 rounds to 12,21. The "mezzo" cases depend
// on doubles: 1,005 and 2,675 are held just below the half and go down, 0,005 just above it and
// goes up.
TEST(CalcoloDocumento, Totali) {
  struct Caso {
    const char* nome;
    std::initializer_list<R> righe;
    const char* iva;
    Totali t;
  } const casi[] = {
      {"vuoto", {}, "", {"0,00", "0,00", "0,00", "0,00", "0,00"}},
      {"solo esenti", {{"1", "12,50", "", "", true}, {"1", "7,25", "", "", true}}, "22",
       {"0,00", "0,00", "0,00", "19,75", "19,75"}},
      {"imponibile ed esente", {{"1", "100"}, {"1", "50", "", "", true}}, "22",
       {"100,00", "22,00", "122,00", "50,00", "172,00"}},
      {"centesimo di differenza", {{"1", "10,0045"}}, "22", {"10,00", "2,20", "12,21", "0,00", "12,21"}},
      {"0,125 al 22", {{"1", "0,125"}}, "22", {"0,13", "0,03", "0,15", "0,00", "0,15"}},
      {"aliquota 4,5", {{"1", "100"}}, "4,5", {"100,00", "4,50", "104,50", "0,00", "104,50"}},
      {"mezzo 0,005", {{"1", "0,005"}}, "0", {"0,01", "0,00", "0,01", "0,00", "0,01"}},
      {"mezzo 1,005", {{"1", "1,005"}}, "0", {"1,00", "0,00", "1,00", "0,00", "1,00"}},
      {"mezzo 2,675", {{"1", "2,675"}}, "0", {"2,67", "0,00", "2,67", "0,00", "2,67"}},
      // Rows passed over count by their amount label as it stands.
      {"importo caricato", {{"", "", "", "40,00"}, {"", "", "", "10", true}}, "10",
       {"40,00", "4,00", "44,00", "10,00", "54,00"}},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    const Calcolo r = CalcolaDocumento(Righe(c.righe), U(c.iva));
    EXPECT_EQ(r.errore, PuntoErrore::Nessuno);
    Controlla(r, c.t);
    // An empty rate counts as zero and comes back written as "0".
    if (!*c.iva) {
      EXPECT_EQ(r.percIva, U("0"));
    }
  }
}

// Feeding the result back in must change nothing, so the defaults and rounded amounts have to be
// stable input. The total is 3,3333 less 7%, rounded to 3,10, plus 0,00 for the row without a
// price, plus 3,00 exempt: 6,10.
TEST(CalcoloDocumento, DueVolteStessiTesti) {
  const Calcolo a = CalcolaDocumento(Righe({{"", "3,3333", "7"}, {"2", ""}, {"1,5", "2", "", "", true}}), U(""));
  const Calcolo b = CalcolaDocumento(a.righe, a.percIva);
  for (int k = 0; k < kRigheDocumento; ++k) {
    EXPECT_EQ(a.righe[size_t(k)].quant, b.righe[size_t(k)].quant);
    EXPECT_EQ(a.righe[size_t(k)].prezzo, b.righe[size_t(k)].prezzo);
    EXPECT_EQ(a.righe[size_t(k)].importo, b.righe[size_t(k)].importo);
  }
  EXPECT_EQ(a.totFattura, b.totFattura);
  EXPECT_EQ(b.totFattura, U("6,10"));
}

TEST(CalcoloDocumento, ErroreFermaIlCalcolo) {
  // Row 4's price has two commas: rows 1-3 get their amounts, row 4 its
  // default quantity, rows 4 onwards keep their amounts, totals read 0,00.
  auto righe = Righe({{"1", "1"}, {"2", "2"}, {"3", "3"}, {"", "1,2,3", "", "9,99"}, {"5", "5", "", "7,77"}});
  Calcolo c = CalcolaDocumento(righe, U("22"));
  EXPECT_EQ(c.errore, PuntoErrore::Prezzo);
  // Rows are counted from 0 here, so 3 is the fourth row.
  EXPECT_EQ(c.rigaErrore, 3);
  EXPECT_EQ(c.righe[2].importo, U("9,00"));
  EXPECT_EQ(c.righe[3].quant, U("1"));
  EXPECT_EQ(c.righe[3].importo, U("9,99"));
  EXPECT_EQ(c.righe[4].importo, U("7,77"));
  Controlla(c, {"0,00", "0,00", "0,00", "0,00", "0,00"});

  struct Caso {
    R riga;
    const char* iva;
    PuntoErrore punto;
    int riga0;
  } const casi[] = {
      {{"1", "1", ","}, "22", PuntoErrore::Nessuno, -1},  // a lone comma reads 0
      {{"1", "1", "1,1,"}, "22", PuntoErrore::Sconto, 0},
      {{"2,,", "1"}, "22", PuntoErrore::Quantita, 0},
      {{"", "", "", "abc"}, "22", PuntoErrore::Importo, 0},
      {{"1", "1"}, "2,2,", PuntoErrore::Aliquota, -1},
      {{"1", "1E308"}, "0", PuntoErrore::Nessuno, -1},
      {{"10", "1E308"}, "0", PuntoErrore::Quantita, 0},  // beyond a double
  };
  for (const Caso& k : casi) {
    // The row under test comes second, after one worth 2,00. This shows that the reported index is
    // the failing row's and that a good row before it leaves nothing in the totals.
    c = CalcolaDocumento(Righe({{"1", "2"}, k.riga}), U(k.iva));
    SCOPED_TRACE(std::string(k.riga.quant) + "/" + k.riga.prezzo + "/" + k.riga.sconto + "/" + k.iva);
    EXPECT_EQ(c.errore, k.punto);
    // A bad rate belongs to no row, so it reports -1 just as success does; only errore tells the
    // two apart.
    EXPECT_EQ(c.rigaErrore, k.punto == PuntoErrore::Nessuno || k.punto == PuntoErrore::Aliquota ? -1 : 1);
    if (k.punto != PuntoErrore::Nessuno) Controlla(c, {"0,00", "0,00", "0,00", "0,00", "0,00"});
  }
  // A failure at the rate comes after the whole row pass.
  c = CalcolaDocumento(Righe({{"1", "2"}, {"3", "4"}}), U(","));
  EXPECT_EQ(c.errore, PuntoErrore::Nessuno);  // "," reads 0
  c = CalcolaDocumento(Righe({{"1", "2"}, {"3", "4"}}), U("x"));
  EXPECT_EQ(c.errore, PuntoErrore::Aliquota);
  // 3 x 4 was already written when the rate failed, so the amounts stay although there are no
  // totals.
  EXPECT_EQ(c.righe[1].importo, U("12,00"));
}

// Losing decimals is allowed, losing whole digits or an exponent is not. At 10 characters
// "123456,7891" only drops its last decimal, but "-1234567890" has 11 with the sign and would lose
// a digit. Blanks around the number do not count toward the length.
TEST(CalcoloDocumento, TaglioPerdeValore) {
  struct Caso {
    const char* testo;
    int capacita;
    bool perde;
  } const casi[] = {
      {"123456,7891", 10, false}, {"12345678,90", 10, false}, {"1234567890,00", 10, false},
      {"12345678901", 10, true},  {"12345678901,5", 10, true}, {"9,999989999E15", 10, true},
      {"1E15", 10, false},        {"  12,5  ", 4, false},      {"-1234567890", 10, true},
      {"", 0, false},
  };
  for (const Caso& c : casi) EXPECT_EQ(TaglioPerdeValore(U(c.testo), c.capacita), c.perde) << c.testo;
}
