/*
 * Fixes the stored layout of the goods movement card and computes its total from the texts of unit
 * amount and quantity, handing back texts with an error code instead of throwing.
 */
#include "core/SchedaMovimento.h"

#include <cmath>

#include "core/Testo.h"

namespace core {

namespace {
constexpr VoceTracciato kMovimento[] = {
    {"Fornitore", 250}, {"Recapiti", 50},   {"NumDoc", 20},   {"DataDoc", 10}, {"Data", 10},
    {"Codice", 30},     {"Tipologia", 250}, {"Marca", 250},   {"Descrizione", 250},
    {"CostoUni", 15},   {"Quant", 15},      {"CostoTot", 15}, {"Note", 250},   {"DaSaldare", 2},
    Serie("File", 3, 250), Serie("Desc", 3, 250),
};
static_assert(DimensioneDi(kMovimento) == TSchedaMovimento::Dimensione);
static_assert(NumeroCampiDi(kMovimento) == TSchedaMovimento::NumeroCampi);
}  // namespace

const Tracciato& TSchedaMovimento::tracciato() {
  static const Tracciato t(kMovimento);
  return t;
}

TotaleMovimento CalcolaTotaleMovimento(const QString& costoUni, const QString& quant, const QString& totale) {
  // Only a blank text is replaced; any other comes back untrimmed.
  auto predefinito = [](const QString& s, const char* p) { return Trim(s).isEmpty() ? QString::fromLatin1(p) : s; };
  TotaleMovimento r{predefinito(costoUni, "0,00"), predefinito(quant, "0"), predefinito(totale, "0,00")};
  double c = 0, q = 0;
  // The unit amount is tested first, so two bad inputs report 1.
  if (!TestoInNumero(r.costoUni, c)) r.errato = 1;
  else if (!TestoInNumero(r.quant, q)) r.errato = 2;
  if (r.errato) return r;
  const double prodotto = c * q;
  // An overflow has no text that reads back: it fails like a text that is not a number.
  if (!std::isfinite(prodotto)) {
    // Overflow shares code 1 although both inputs are numbers; totale keeps the caller's text or
    // its default.
    r.errato = 1;
    return r;
  }
  // Going through 15 significant digits drops binary noise before rounding: 1,1 times 3 becomes
  // "3,3", then "3,30".
  r.totale = NormalizzaImporto(NumeroInTesto(prodotto), 2, QStringLiteral("0,00"), QStringLiteral("0,00"));
  return r;
}

}  // namespace core
