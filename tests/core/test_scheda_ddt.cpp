/*
 * Pins the byte layout of the DDT record: its total size and, for chosen fields, the offset, the
 * capacity, the name and the lookup from name back to index. Neighbouring entries show a field
 * taking its capacity plus one byte: NumDDT, with 30, ends at 31, where Data begins. Moving or
 * resizing a field shifts what follows it, and year files already written would be read at the
 * wrong places.
 */
#include <gtest/gtest.h>

#include "core/SchedaDDT.h"

using namespace core;

// Offsets and capacities as the year files hold them.
TEST(SchedaDDT, Tracciato) {
  const Tracciato& t = TSchedaDDT::tracciato();
  // Consegnato, the last field, starts at 4954 and takes 2 + 1 bytes, which gives 4957.
  EXPECT_EQ(t.dimensione(), 4957);
  struct Caso {
    int campo;
    const char* nome;
    int offset, capacita;
  } const casi[] = {
      {TSchedaDDT::NumDDT, "NumDDT", 0, 30},
      {TSchedaDDT::Data, "Data", 31, 20},
      {TSchedaDDT::ProvDitta, "ProvDitta", 218, 2},
      {TSchedaDDT::Libero2, "Libero2", 334, 50},
      {TSchedaDDT::Cliente, "Cliente", 385, 50},
      {TSchedaDDT::CodFiscCliente, "CodFiscCliente", 585, 30},
      {TSchedaDDT::Iban, "Iban", 769, 50},
      {TSchedaDDT::Vettore, "Vettore", 820, 50},
      {TSchedaDDT::Porto, "Porto", 1126, 30},
      {TSchedaDDT::Quant, "Quant01", 1157, 6},
      {TSchedaDDT::Quant + 29, "Quant30", 1360, 6},
      {TSchedaDDT::Codice, "Codice01", 1367, 20},
      {TSchedaDDT::Descrizione, "Descrizione01", 1997, 55},
      {TSchedaDDT::Descrizione + 29, "Descrizione30", 3621, 55},
      {TSchedaDDT::Prezzo, "Prezzo01", 3677, 10},
      {TSchedaDDT::PercSconto, "PercSconto01", 4007, 6},
      {TSchedaDDT::Importo, "Importo01", 4217, 10},
      {TSchedaDDT::Esente, "Esente01", 4547, 2},
      {TSchedaDDT::Esente + 29, "Esente30", 4634, 2},
      {TSchedaDDT::TotImponibile, "TotImponibile", 4637, 10},
      {TSchedaDDT::PercIva, "PercIva", 4648, 10},
      {TSchedaDDT::TotDDT, "TotDDT", 4692, 10},
      {TSchedaDDT::Note, "Note", 4703, 250},
      {TSchedaDDT::Consegnato, "Consegnato", 4954, 2},
  };
  // Row fields sit on consecutive indices: Quant + 29 is Quant30, at 1157 + 29 * 7 = 1360.
  for (const Caso& c : casi) {
    EXPECT_EQ(t.offset(c.campo), c.offset) << c.nome;
    EXPECT_EQ(t.capacita(c.campo), c.capacita) << c.nome;
    EXPECT_STREQ(t.nome(c.campo), c.nome);
    EXPECT_EQ(t.indice(c.nome), c.campo) << c.nome;
  }
  // The row number counts from 1, so 30 lands on index Prezzo + 29.
  EXPECT_EQ(t.indice("Prezzo", 30), TSchedaDDT::Prezzo + 29);
}
