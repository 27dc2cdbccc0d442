/*
 * Fixes the stored layout of the transport document: a compile-time table gives field names and
 * lengths, assertions tie it to the sizes TSchedaDDT declares, and tracciato() hands out one
 * shared layout built from it.
 */
#include "core/SchedaDDT.h"

namespace core {
namespace {
// Entries must keep the order of Campo, because fields are addressed by position: Importo starts
// at 179, so its row 3 is field 181.
constexpr VoceTracciato kDDT[] = {
    {"NumDDT", 30},        {"Data", 20},          {"Ditta", 50},          {"ViaDitta", 50},
    {"CapDitta", 12},      {"CittaDitta", 50},    {"ProvDitta", 2},       {"IvaDitta", 30},
    {"CodFiscDitta", 30},  {"Libero1", 50},       {"Libero2", 50},        {"Cliente", 50},
    {"ViaCliente", 50},    {"CapCliente", 12},    {"CittaCliente", 50},   {"ProvCliente", 2},
    {"IvaCliente", 30},    {"CodFiscCliente", 30}, {"Riferimenti", 50},   {"Pagamento", 50},
    {"Banca", 50},         {"Iban", 50},          {"Vettore", 50},        {"Destinazione", 50},
    {"Causale", 50},       {"Aspetto", 50},       {"OraPartenza", 50},    {"OraConsegna", 50},
    {"Porto", 30},
    Serie("Quant", TSchedaDDT::Righe, 6),
    Serie("Codice", TSchedaDDT::Righe, 20),
    Serie("Descrizione", TSchedaDDT::Righe, 55),
    Serie("Prezzo", TSchedaDDT::Righe, 10),
    Serie("PercSconto", TSchedaDDT::Righe, 6),
    Serie("Importo", TSchedaDDT::Righe, 10),
    Serie("Esente", TSchedaDDT::Righe, 2),
    {"TotImponibile", 10}, {"PercIva", 10},       {"TotImposta", 10},     {"TotIva", 10},
    {"TotEsente", 10},     {"TotDDT", 10},        {"Note", 250},          {"Consegnato", 2},
};
// A Serie counts as one entry but thirty fields: 29 + 7 + 8 entries make 247 fields.
static_assert(std::size(kDDT) == 44);
// The lengths total 4710, and one more byte for each of the 247 fields gives 4957.
static_assert(DimensioneDi(kDDT) == TSchedaDDT::Dimensione);
static_assert(NumeroCampiDi(kDDT) == TSchedaDDT::NumeroCampi);
}  // namespace

const Tracciato& TSchedaDDT::tracciato() {
  static const Tracciato t(kDDT);
  return t;
}

}  // namespace core
