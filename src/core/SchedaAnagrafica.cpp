/*
 * Describes the stored layout of the client and supplier records as tables of field names and
 * capacities, from which each card type builds one shared layout object. A field's place in its
 * table is its index, so the tables must follow the order of the enums in the header. The compiler
 * checks the total size and the field count against the header.
 */
#include "core/SchedaAnagrafica.h"

namespace core {

namespace {
constexpr VoceTracciato kCliente[] = {
    {"Cognome", 50},      {"Nome", 50},       {"Ditta", 50},      {"Sesso", 1},        {"Recapito", 50},
    {"IndirizzoRes", 50}, {"ProvRes", 2},     {"ComuneRes", 50},  {"CapRes", 5},       {"DataNasc", 30},
    {"ComuneNasc", 50},   {"ProvNasc", 2},    {"TelCasa", 30},    {"TelUff", 30},      {"TelCel", 30},
    {"Pec", 60},          {"Email", 50},      {"CodFisc", 16},    {"Carta", 30},       {"ScadeCarta", 30},
    {"PartitaIva", 11},   {"Iban", 27},       {"TipoPat", 30},    {"NumPat", 50},      {"EnteRil", 50},
    {"DataRil", 10},      {"DataSca", 10},    {"Interessi", 250}, {"Questioni", 250},  {"Note", 250},
    {"CodiceDest", 7},    {"Ricontatta", 2},  Serie("File", 3, 250), Serie("Desc", 3, 250),
};
// Each field takes its capacity plus a length byte: 3113 + 38 = 3151. Swapping two fields still
// passes both checks, so the order has to be compared with the enum by hand.
static_assert(DimensioneDi(kCliente) == TSchedaCliente::Dimensione);
static_assert(NumeroCampiDi(kCliente) == TSchedaCliente::NumeroCampi);

constexpr VoceTracciato kFornitore[] = {
    {"Ditta", 50},      {"Titolare", 120},  {"Recapito", 50},   {"IndirizzoRes", 50}, {"ProvRes", 2},
    {"ComuneRes", 50},  {"CapRes", 5},      {"Pagamento", 250}, {"TelCasa", 30},      {"TelUff", 30},
    {"TelCel", 30},     {"Fax", 30},        {"Email", 50},      {"CodFisc", 16},      {"Carta", 30},
    {"ScadeCarta", 30}, {"PartitaIva", 11}, {"Iban", 27},       {"Articoli", 250},    {"Offerte", 250},
    {"Ordine", 250},    {"Questioni", 250}, {"Note", 250},      {"Ricontatta", 2},
    Serie("File", 3, 250), Serie("Desc", 3, 250),
};
// Here 3613 bytes of capacity and 30 length bytes, as each Serie stands for three fields.
static_assert(DimensioneDi(kFornitore) == TSchedaFornitore::Dimensione);
static_assert(NumeroCampiDi(kFornitore) == TSchedaFornitore::NumeroCampi);
}  // namespace

// Built at the first call and kept until the program ends, so a RecordGrezzo can hold a pointer to
// it.
const Tracciato& TSchedaCliente::tracciato() {
  static const Tracciato t(kCliente);
  return t;
}

const Tracciato& TSchedaFornitore::tracciato() {
  static const Tracciato t(kFornitore);
  return t;
}

}  // namespace core
