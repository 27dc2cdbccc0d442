#pragma once
// Row amounts and the five totals of a sales document (DDT and proforma
// invoice): one calculation for both editors, over the texts the screen shows.
#include <QString>
#include <array>

namespace core {

inline constexpr int kRigheDocumento = 30;

struct RigaCalcolo {
  QString quant, prezzo, sconto, importo;
  bool esente = false;
};

// Where a calculation stopped on a text that is not a number.
enum class PuntoErrore { Nessuno, Sconto, Prezzo, Quantita, Importo, Aliquota };

struct Calcolo {
  std::array<RigaCalcolo, kRigheDocumento> righe;
  QString percIva;
  QString totImponibile, totImposta, totIva, totEsente, totFattura;
  PuntoErrore errore = PuntoErrore::Nessuno;
  int rigaErrore = -1;  // 0-based row of a row failure
};

// In: the rows' quantity, price, discount and amount texts, the exempt flags
// and the VAT rate text. Out: every text as the calculation leaves it (empty
// quantities and prices filled in, amounts, rate and totals), and where it
// stopped. A row with neither quantity nor price is passed over and counts by
// its amount text as it stands. A failure keeps what was written before it
// and sets the five totals to "0,00".
Calcolo CalcolaDocumento(const std::array<RigaCalcolo, kRigheDocumento>& righe, const QString& percIva);

// True when storing the trimmed text cut to capacita characters would lose
// part of the number's value: a digit before the decimal comma, or any part
// of an exponent form. Dropping only the comma and decimals is allowed.
bool TaglioPerdeValore(const QString& testo, int capacita);

}  // namespace core
