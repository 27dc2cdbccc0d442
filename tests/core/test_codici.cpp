/*
 * Checks the validation of Italian tax codes and VAT numbers, the table of VAT offices, the card
 * type taken from a card number, and the IBAN check. The functions are independent of each other
 * except around the IBAN, where letters become numbers and a remainder modulo 97 decides. Most
 * cases are pairs of a text and the expected verdict, with near misses that differ in one
 * character or in length.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Codici.h"

using namespace core;

namespace {

struct Caso {
  const char* testo;  // UTF-8
  bool valido;
};

QString U(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST(Codici, CodiceFiscale) {
  const Caso casi[] = {
      {"RSSMRA80A01H501U", true},
      {"BNCLRA85T41F205Y", true},
      {"MRTMTT91D08F205J", true},
      {"RSSMRA80A01H501V", false},   // wrong check letter
      {"RSSMRA80A01H501", false},    // 15 characters
      {"RSSMRA80A01H501UX", false},  // 17 characters
      {"", false},
      {"rssmra80a01h501u", false},   // the caller upper-cases first
      {"RSSMRA80A:1H501U", false},   // ":" where "0" counts nothing: still invalid
      {"RSSMRA80A01H5-1U", false},
      {"RSSMRÀ80A01H501U", false},   // accented letter
      {"RSSMRA80A01H501@", false},
  };
  for (const auto& c : casi) EXPECT_EQ(CodiceFiscaleValido(U(c.testo)), c.valido) << c.testo;
}

// The eleventh digit is a Luhn check digit. For 0123456012 the digits in odd places add up to 13,
// and the doubled ones in even places, less 9 when above 9, to 13 as well; 26 needs 4 to reach 30.
// An office code missing from the table does not matter: 00000001032 carries 103 and is valid.
TEST(Codici, PartitaIva) {
  const Caso casi[] = {
      {"01234560124", true},  {"00000001032", true},  {"00000001206", true}, {"12345679992", true},
      {"01234560125", false}, {"0123456012", false},  {"012345601245", false},
      {"0123456012A", false}, {"01234A60124", false}, {"", false},           {"0123456012 ", false},
  };
  for (const auto& c : casi) EXPECT_EQ(PartitaIvaValida(U(c.testo)), c.valido) << c.testo;
}

// The lookup needs the exact three-character code and gives an empty name for an unknown one.
TEST(Codici, UfficiIva) {
  EXPECT_EQ(NomeUfficioIva("001"), "Torino");
  EXPECT_EQ(NomeUfficioIva("040"), U("Forlì"));
  EXPECT_EQ(NomeUfficioIva("096"), "Monza (Milano 2)");
  EXPECT_EQ(NomeUfficioIva("102"), "Napoli 2");
  EXPECT_EQ(NomeUfficioIva("120"), "Bologna 2");
  EXPECT_EQ(NomeUfficioIva("121"), "Napoli 2");
  EXPECT_EQ(NomeUfficioIva("103"), "");
  EXPECT_EQ(NomeUfficioIva("000"), "");
  EXPECT_EQ(NomeUfficioIva("01"), "");
  EXPECT_EQ(NomeUfficioIva(""), "");
  // Codes 001..102 in order, then 120 and 121; no duplicates.
  std::set<QString> codici;
  for (int i = 0; i < NumeroUfficiIva; ++i) {
    // The codes follow the index up to 101, which is "102"; then 102 is "120" and 103 is "121".
    const QString atteso = i < 102 ? QString::asprintf("%03d", i + 1) : (i == 102 ? "120" : "121");
    EXPECT_EQ(QString::fromLatin1(UfficiIva[i].codice), atteso);
    EXPECT_FALSE(QString::fromUtf8(UfficiIva[i].nome).isEmpty());
    codici.insert(atteso);
  }
  EXPECT_EQ(codici.size(), 104u);
}

// For a number that passes the Luhn check the result is its first digit minus 2, so every card
// starting with 3 gives 1. A failed check or a text without digits gives 0, which a valid number
// starting with 2 gives too.
TEST(Codici, TipoCarta) {
  const struct {
    const char* numero;
    int tipo;
  } casi[] = {
      {"4111111111111111", 2},          // Visa
      {"5555555555554444", 3},          // MasterCard
      {"6011111111111117", 4},          // Discover
      {"378282246310005", 1},           // American Express
      {"30569309025904", 1},            // Diners
      {"3530111333300000", 1},          // JCB
      {"3200000000000002", 1},          // 3, no known issuer
      {"2223000048400011", 0},          // first digit 2: 2 - 2
      {"7000000000000005", 5},
      {"0123456789012347", -2},
      {"1234567890123452", -1},
      {"900000000000001", 7},
      {"4111111111111112", 0},          // Luhn fails
      {"4111 1111 1111 1111", 2},       // blanks skipped
      {"4111-1111-1111-1111", 2},
      {"0", -2},                        // a single 0 passes
      {"5", 0},
      {"", 0},
      {"ABC", 0},
      // Only the first 20 characters count: the trailing "9" is ignored.
      {"4111 1111 1111 11119", 0},
      {"4111 1111 1111 1111 9", 2},
  };
  // In the next to last case the 9 is the twentieth character and still counts, which breaks the
  // check; in the last case it is the twenty-first.
  for (const auto& c : casi) EXPECT_EQ(TipoCarta(U(c.numero)), c.tipo) << c.numero;
}

TEST(Codici, Iban) {
  // A to Z become 10 to 35 and other characters stay: I, T, 60, X, 05 turn into 18, 29, 60, 33,
  // 05.
  EXPECT_EQ(LettereInNumeri("IT60X05"), "1829603305");
  EXPECT_EQ(LettereInNumeri("AZ-9"), "1035-9");
  EXPECT_EQ(LettereInNumeri(""), "");

  // The first four characters move to the end before the division, and a remainder of 1 marks a
  // valid IBAN. An "IBAN" prefix and lower case are accepted; an unusable character gives 0, which
  // can never pass.
  EXPECT_EQ(ResiduoIban("IT60X0542811101000000123456"), 1);
  EXPECT_EQ(ResiduoIban("it60x0542811101000000123456"), 1);
  EXPECT_EQ(ResiduoIban("IBANIT60X0542811101000000123456"), 1);
  EXPECT_EQ(ResiduoIban(""), 0);
  EXPECT_EQ(ResiduoIban("IT60-0542811101000000123456"), 0);
  EXPECT_EQ(ResiduoIban("GB82WEST12345698765432"), 1);
  // Nine digits at a time gives the remainder of the whole number.
  EXPECT_EQ(ResiduoIban("00001234567890123456789"), 90);  // 12345678901234567890000 mod 97

  const Caso casi[] = {
      {"IT60X0542811101000000123456", true},
      {"IT60 X054 2811 1010 0000 0123 456", true},
      {"IT60X0542811101000000123457", false},
      {"IT60X05428111010000-0123456", false},
      {"IT60X054281110100000Ò123456", false},
      {"", false},
  };
  for (const auto& c : casi) EXPECT_EQ(IbanValido(U(c.testo)), c.valido) << c.testo;
}
