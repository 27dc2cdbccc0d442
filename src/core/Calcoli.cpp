/*
 * Turns the texts of an article card into numbers, computes prices and stock value in doubles, and
 * gives the results back as text. Each calculation parses its inputs first and passes its result
 * through one shared formatter, so bad text and non-finite results both end as nullopt. The
 * whole-card recalculation chains these functions and maps their failures to error codes.
 */
#include "core/Calcoli.h"

#include <cmath>

#include "core/Testo.h"

namespace core {

namespace {
const QString kZeroImporto = QStringLiteral("0,00");

// A computed amount: general number text, then two decimals.
std::optional<QString> Importo(double v) {
  // Finite inputs can still overflow in a product, or meet a zero divisor.
  if (!std::isfinite(v)) return std::nullopt;
  return NormalizzaImporto(NumeroInTesto(v), 2, kZeroImporto, kZeroImporto);
}
}  // namespace

std::optional<QString> PrezzoConIva(const QString& prezzo, const QString& perc, const QString& conIva) {
  double p = 0, r = 0, g = 0;
  if (!TestoInNumero(prezzo, p) || !TestoInNumero(perc, r) || !TestoInNumero(conIva, g)) return std::nullopt;
  return Importo(p + p * r / 100);
}

std::optional<QString> PrezzoScorporato(const QString& conIva, const QString& perc) {
  double g = 0, r = 0;
  if (!TestoInNumero(conIva, g) || !TestoInNumero(perc, r)) return std::nullopt;
  // 122 at 22 % gives 12200 / 122 = 100; at -100 the divisor is 0 and Importo refuses the result.
  return Importo(g * 100 / (r + 100));
}

std::optional<QString> ValoreMerce(const QString& costo, const QString& giacenza) {
  double c = 0, q = 0;
  if (!TestoInNumero(costo, c) || !TestoInNumero(giacenza, q)) return std::nullopt;
  return Importo(c * q);
}

std::optional<QString> GiacenzaIntera(const QString& testo) {
  double v = 0;
  if (!TestoInNumero(testo, v) || !std::isfinite(v)) return std::nullopt;
  return NumeroInTesto(Arrotonda(v, 0) + 0.0);  // + 0.0: no "-0"
}

ErroreArticolo RicalcolaArticolo(NumeriArticolo& n) {
  const QString zero = QStringLiteral("0");
  // Text of blanks only takes the default; other text is kept untrimmed.
  auto o = [](const QString& t, const QString& predefinito) { return Trim(t).isEmpty() ? predefinito : t; };
  NumeriArticolo r;
  const auto giacenza = GiacenzaIntera(o(n.giacenza, zero));
  const auto sottoscorta = GiacenzaIntera(o(n.sottoscorta, zero));
  if (!giacenza || !sottoscorta) return ErroreArticolo::NonNumero;
  r.giacenza = *giacenza;
  r.sottoscorta = *sottoscorta;
  r.percIva = o(n.percIva, zero);
  r.costo = o(n.costo, kZeroImporto);
  r.prezzo = o(n.prezzo, kZeroImporto);
  const auto conIva = PrezzoConIva(r.prezzo, r.percIva, o(n.prezzoConIva, kZeroImporto));
  if (!conIva) return ErroreArticolo::PrezzoConIva;
  // Uses the rounded stock: 2.6 pieces at cost 10 count as 3, worth 30.
  const auto valore = ValoreMerce(r.costo, r.giacenza);
  if (!valore) return ErroreArticolo::Valore;
  r.prezzoConIva = *conIva;
  r.valore = *valore;
  n = r;
  return ErroreArticolo::Nessuno;
}

void Accumula(double& totale, double valore) {
  // Tests the sum, since two finite values can overflow together; NaN is skipped too.
  if (std::isfinite(totale + valore)) totale += valore;
}

}  // namespace core
