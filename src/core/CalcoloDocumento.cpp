#include "core/CalcoloDocumento.h"

#include <cmath>

#include "core/Testo.h"

namespace core {
namespace {

// A stored working value: the extended result narrowed to a double. A value
// a double cannot hold is a failure, as the narrowing would overflow.
struct Overflow {};
double Memorizza(long double x) {
  const double d = static_cast<double>(x);
  if (!std::isfinite(d)) throw Overflow{};
  return d;
}

// The text of a value rounded straight from the double.
QString Centesimi(double x) { return CompletaImporto(NumeroInTesto(Arrotonda(x, 2))); }

// The general text of x, then read back and rounded to d decimals.
QString DalTesto(double x, int d) { return NormalizzaImporto(NumeroInTesto(x), d, QString(), QString()); }

}  // namespace

Calcolo CalcolaDocumento(const std::array<RigaCalcolo, kRigheDocumento>& righe, const QString& percIva) {
  Calcolo c;
  c.righe = righe;
  c.percIva = percIva;
  auto ferma = [&c](PuntoErrore p, int riga) {
    c.errore = p;
    c.rigaErrore = riga;
    c.totImponibile = c.totImposta = c.totIva = c.totEsente = c.totFattura = QStringLiteral("0,00");
    return c;
  };

  // Row pass.
  for (int k = 0; k < kRigheDocumento; ++k) {
    RigaCalcolo& r = c.righe[size_t(k)];
    if (Trim(r.quant).isEmpty() && Trim(r.prezzo).isEmpty()) continue;
    if (Trim(r.quant).isEmpty()) r.quant = QStringLiteral("1");
    if (Trim(r.prezzo).isEmpty()) r.prezzo = QStringLiteral("0,00");
    double sc = 0;
    if (!Trim(r.sconto).isEmpty()) {
      long double x;
      if (!TestoInNumeroEsteso(r.sconto, x)) return ferma(PuntoErrore::Sconto, k);
      try {
        sc = Memorizza(x);
      } catch (Overflow) {
        return ferma(PuntoErrore::Sconto, k);
      }
    }
    long double p, q;
    if (!TestoInNumeroEsteso(r.prezzo, p)) return ferma(PuntoErrore::Prezzo, k);
    if (!TestoInNumeroEsteso(r.quant, q)) return ferma(PuntoErrore::Quantita, k);
    QString importo;
    try {
      double m = Memorizza(p * q);
      const double s = Memorizza(static_cast<long double>(m) * sc / 100);
      m = Memorizza(static_cast<long double>(m) - s);
      importo = DalTesto(m, 4);
    } catch (Overflow) {
      return ferma(PuntoErrore::Quantita, k);
    }
    r.importo = importo;
  }

  // Row values: every row, those passed over included, counts by its amount text.
  std::array<double, kRigheDocumento> valori{};
  for (int k = 0; k < kRigheDocumento; ++k) {
    const QString& t = c.righe[size_t(k)].importo;
    if (Trim(t).isEmpty()) continue;
    if (!TestoInNumero(t, valori[size_t(k)]) || !std::isfinite(valori[size_t(k)]))
      return ferma(PuntoErrore::Importo, k);
  }

  try {
    double imp = 0;
    for (int k = 0; k < kRigheDocumento; ++k)
      if (!c.righe[size_t(k)].esente) imp = Memorizza(static_cast<long double>(imp) + valori[size_t(k)]);
    const QString totImponibile = DalTesto(imp, 2);

    if (Trim(c.percIva).isEmpty()) c.percIva = QStringLiteral("0");
    long double aliquota;
    if (!TestoInNumeroEsteso(c.percIva, aliquota)) return ferma(PuntoErrore::Aliquota, -1);
    double t, ti;
    try {
      t = Memorizza(aliquota * imp / 100);
      ti = Memorizza(static_cast<long double>(imp) + t);
    } catch (Overflow) {
      return ferma(PuntoErrore::Aliquota, -1);
    }

    double es = 0;
    for (int k = 0; k < kRigheDocumento; ++k)
      if (c.righe[size_t(k)].esente) es = Memorizza(static_cast<long double>(es) + valori[size_t(k)]);
    const double g = Memorizza(static_cast<long double>(ti) + es);

    c.totImponibile = totImponibile;
    c.totImposta = Centesimi(t);
    c.totIva = Centesimi(ti);
    c.totEsente = DalTesto(es, 2);
    c.totFattura = Centesimi(g);
  } catch (Overflow) {
    // Sums beyond a double: reported at the rate, beside the totals.
    return ferma(PuntoErrore::Aliquota, -1);
  }
  return c;
}

bool TaglioPerdeValore(const QString& testo, int capacita) {
  const QString t = Trim(testo);
  if (t.size() <= capacita) return false;
  if (t.contains(QLatin1Char('E')) || t.contains(QLatin1Char('e'))) return true;
  qsizetype virgola = t.indexOf(QLatin1Char(','));
  if (virgola < 0) virgola = t.size();
  return virgola > capacita;
}

}  // namespace core
