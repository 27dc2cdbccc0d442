/*
 * Pins the byte layout of the Fattura record: total size, then offset, capacity and lookup by name
 * for chosen fields. As in the DDT, a field takes its capacity plus one byte, but here
 * Destinazione opens the transport block at 820, where the DDT has Vettore. Code that handles both
 * records must therefore go through each one's own layout and never share offsets.
 */
#include <gtest/gtest.h>

#include "core/SchedaFattura.h"

using namespace core;

// Offsets and capacities as the year files hold them; the transport block and
// the rows lie elsewhere than in the DDT.
TEST(SchedaFattura, Tracciato) {
  const Tracciato& t = TSchedaFattura::tracciato();
  // Saldata closes the record: 4883 + 2 + 1 = 4886, 71 bytes less than the DDT. Quant01 is already
  // 71 bytes earlier, at 1086 against 1157.
  EXPECT_EQ(t.dimensione(), 4886);
  struct Caso {
    int campo;
    const char* nome;
    int offset, capacita;
  } const casi[] = {
      {TSchedaFattura::NumFatt, "NumFatt", 0, 30},
      {TSchedaFattura::Data, "Data", 31, 20},
      {TSchedaFattura::ProvDitta, "ProvDitta", 218, 2},
      {TSchedaFattura::Cliente, "Cliente", 385, 50},
      {TSchedaFattura::Iban, "Iban", 769, 50},
      {TSchedaFattura::Destinazione, "Destinazione", 820, 50},
      {TSchedaFattura::Vettore, "Vettore", 871, 50},
      {TSchedaFattura::Aspetto, "Aspetto", 922, 50},
      {TSchedaFattura::Porto, "Porto", 973, 30},
      {TSchedaFattura::Causale, "Causale", 1004, 50},
      {TSchedaFattura::Colli, "Colli", 1055, 30},
      {TSchedaFattura::Quant, "Quant01", 1086, 6},
      {TSchedaFattura::Quant + 29, "Quant30", 1289, 6},
      {TSchedaFattura::Codice, "Codice01", 1296, 20},
      {TSchedaFattura::Descrizione + 1, "Descrizione02", 1982, 55},
      {TSchedaFattura::Prezzo, "Prezzo01", 3606, 10},
      {TSchedaFattura::PercSconto, "PercSconto01", 3936, 6},
      {TSchedaFattura::Importo, "Importo01", 4146, 10},
      {TSchedaFattura::Esente + 6, "Esente07", 4494, 2},
      {TSchedaFattura::Esente + 29, "Esente30", 4563, 2},
      {TSchedaFattura::TotImponibile, "TotImponibile", 4566, 10},
      {TSchedaFattura::PercIva, "PercIva", 4577, 10},
      {TSchedaFattura::TotFattura, "TotFattura", 4621, 10},
      {TSchedaFattura::Note, "Note", 4632, 250},
      {TSchedaFattura::Saldata, "Saldata", 4883, 2},
  };
  // Entries from the middle of a row block check the step between rows: Esente07 is at 4494, six
  // steps of 3 bytes after the block's start at 4476.
  for (const Caso& c : casi) {
    EXPECT_EQ(t.offset(c.campo), c.offset) << c.nome;
    EXPECT_EQ(t.capacita(c.campo), c.capacita) << c.nome;
    EXPECT_EQ(t.indice(c.nome), c.campo) << c.nome;
  }
}
