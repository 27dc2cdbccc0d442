/*
 * Pins the layouts of the customer and supplier cards field by field, and the stored bytes of a
 * yes/no flag. Both layout tests hand their table to one helper, which compares size, field count,
 * offsets and capacities. The tables list all the fields, so a field added, removed or resized has
 * to be reflected here, and cards already on disk depend on the same numbers.
 */
#include <gtest/gtest.h>

#include "core/SchedaAnagrafica.h"

using namespace core;

namespace {

// The expected place of one field; capacita leaves out the extra byte that precedes the text.
struct Posto {
  int campo;
  int offset;
  int capacita;
};

// The field count catches a field that the table does not list. The field's name goes into the
// failure message, because a failure is reported at these shared lines and not at the table entry.
void Verifica(const Tracciato& t, int dimensione, int campi, std::initializer_list<Posto> posti) {
  EXPECT_EQ(t.dimensione(), dimensione);
  EXPECT_EQ(t.numeroCampi(), campi);
  for (const Posto& p : posti) {
    EXPECT_EQ(t.offset(p.campo), p.offset) << t.nome(p.campo);
    EXPECT_EQ(t.capacita(p.campo), p.capacita) << t.nome(p.campo);
  }
}

}  // namespace

TEST(SchedeAnagrafiche, Cliente) {
  using C = TSchedaCliente;
  // Offsets follow from the capacities: Sesso at 153 holds 1 character, so Recapito starts at 153
  // + 1 + 1 = 155. The last field gives the size: 2900 + 250 + 1 = 3151.
  Verifica(C::tracciato(), 3151, 38,
           {{C::Cognome, 0, 50},        {C::Nome, 51, 50},        {C::Ditta, 102, 50},
            {C::Sesso, 153, 1},         {C::Recapito, 155, 50},   {C::IndirizzoRes, 206, 50},
            {C::ProvRes, 257, 2},       {C::ComuneRes, 260, 50},  {C::CapRes, 311, 5},
            {C::DataNasc, 317, 30},     {C::ComuneNasc, 348, 50}, {C::ProvNasc, 399, 2},
            {C::TelCasa, 402, 30},      {C::TelUff, 433, 30},     {C::TelCel, 464, 30},
            {C::Pec, 495, 60},          {C::Email, 556, 50},      {C::CodFisc, 607, 16},
            {C::Carta, 624, 30},        {C::ScadeCarta, 655, 30}, {C::PartitaIva, 686, 11},
            {C::Iban, 698, 27},         {C::TipoPat, 726, 30},    {C::NumPat, 757, 50},
            {C::EnteRil, 808, 50},      {C::DataRil, 859, 10},    {C::DataSca, 870, 10},
            {C::Interessi, 881, 250},   {C::Questioni, 1132, 250}, {C::Note, 1383, 250},
            {C::CodiceDest, 1634, 7},   {C::Ricontatta, 1642, 2}, {C::File01, 1645, 250},
            {C::File02, 1896, 250},     {C::File03, 2147, 250},   {C::Desc01, 2398, 250},
            {C::Desc02, 2649, 250},     {C::Desc03, 2900, 250}});
}

TEST(SchedeAnagrafiche, Fornitore) {
  using F = TSchedaFornitore;
  // Fields with the same name as in the customer card lie elsewhere: Ricontatta is at 2134 here
  // and at 1642 there. The size is again the end of Desc03, 3392 + 251 = 3643.
  Verifica(F::tracciato(), 3643, 30,
           {{F::Ditta, 0, 50},          {F::Titolare, 51, 120},   {F::Recapito, 172, 50},
            {F::IndirizzoRes, 223, 50}, {F::ProvRes, 274, 2},     {F::ComuneRes, 277, 50},
            {F::CapRes, 328, 5},        {F::Pagamento, 334, 250}, {F::TelCasa, 585, 30},
            {F::TelUff, 616, 30},       {F::TelCel, 647, 30},     {F::Fax, 678, 30},
            {F::Email, 709, 50},        {F::CodFisc, 760, 16},    {F::Carta, 777, 30},
            {F::ScadeCarta, 808, 30},   {F::PartitaIva, 839, 11}, {F::Iban, 851, 27},
            {F::Articoli, 879, 250},    {F::Offerte, 1130, 250},  {F::Ordine, 1381, 250},
            {F::Questioni, 1632, 250},  {F::Note, 1883, 250},     {F::Ricontatta, 2134, 2},
            {F::File01, 2137, 250},     {F::File02, 2388, 250},   {F::File03, 2639, 250},
            {F::Desc01, 2890, 250},     {F::Desc02, 3141, 250},   {F::Desc03, 3392, 250}});
}

// The flag as the cards store it: "Sì" in Windows-1252 behind its length byte.
TEST(SchedeAnagrafiche, FlagRicontatta) {
  using C = TSchedaCliente;
  Scheda s(C::tracciato());
  s.scriviFlag(C::Ricontatta, true);
  // Three bytes from 1642: the length 2, then the text. The accented letter is one byte in
  // Windows-1252, so the word fits the capacity of 2; in UTF-8 it would need three bytes.
  EXPECT_EQ(s.bytes().mid(1642, 3), QByteArray("\x02S\xEC"));
  s.scriviFlag(C::Ricontatta, false);
  // Writing again over a set flag replaces both characters as well as the length.
  EXPECT_EQ(s.bytes().mid(1642, 3), QByteArray("\x02No"));
}
