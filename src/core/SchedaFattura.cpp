/*
 * Fixes the stored layout of the proforma invoice in the same way as the transport document: a
 * table checked at compile time against TSchedaFattura, then one shared layout for all callers.
 */
#include "core/SchedaFattura.h"

namespace core {
namespace {
// Destinazione comes before Vettore here, the reverse of the transport document. Both are 50 long,
// so swapping them would pass the assertions and still exchange the two texts.
constexpr VoceTracciato kFattura[] = {
    {"NumFatt", 30},       {"Data", 20},          {"Ditta", 50},           {"ViaDitta", 50},
    {"CapDitta", 12},      {"CittaDitta", 50},    {"ProvDitta", 2},        {"IvaDitta", 30},
    {"CodFiscDitta", 30},  {"Libero1", 50},       {"Libero2", 50},         {"Cliente", 50},
    {"ViaCliente", 50},    {"CapCliente", 12},    {"CittaCliente", 50},    {"ProvCliente", 2},
    {"IvaCliente", 30},    {"CodFiscCliente", 30}, {"Riferimenti", 50},    {"Pagamento", 50},
    {"Banca", 50},         {"Iban", 50},          {"Destinazione", 50},    {"Vettore", 50},
    {"Aspetto", 50},       {"Porto", 30},         {"Causale", 50},         {"Colli", 30},
    Serie("Quant", TSchedaFattura::Righe, 6),
    Serie("Codice", TSchedaFattura::Righe, 20),
    Serie("Descrizione", TSchedaFattura::Righe, 55),
    Serie("Prezzo", TSchedaFattura::Righe, 10),
    Serie("PercSconto", TSchedaFattura::Righe, 6),
    Serie("Importo", TSchedaFattura::Righe, 10),
    Serie("Esente", TSchedaFattura::Righe, 2),
    {"TotImponibile", 10}, {"PercIva", 10},       {"TotImposta", 10},      {"TotIva", 10},
    {"TotEsente", 10},     {"TotFattura", 10},    {"Note", 250},           {"Saldata", 2},
};
static_assert(std::size(kFattura) == 43);
// The lengths total 4640 and the 246 fields add one byte each, giving 4886.
static_assert(DimensioneDi(kFattura) == TSchedaFattura::Dimensione);
static_assert(NumeroCampiDi(kFattura) == TSchedaFattura::NumeroCampi);
}  // namespace

const Tracciato& TSchedaFattura::tracciato() {
  // Built on the first call and kept until the program ends, so the returned reference can be
  // held.
  static const Tracciato t(kFattura);
  return t;
}

}  // namespace core
