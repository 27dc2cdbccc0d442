#pragma once
// The article card's calculations, over the texts its fields show. Every
// result is an amount with two decimals; nullopt when a text is not a number
// or the result is not a finite number.
#include <QString>
#include <optional>

namespace core {

// Price plus its VAT at perc %. conIva is the price with VAT as the card
// shows it: the calculation refuses it too when it is not a number.
std::optional<QString> PrezzoConIva(const QString& prezzo, const QString& perc, const QString& conIva);
// The price without VAT from the price with VAT at perc % (a rate of -100 fails).
std::optional<QString> PrezzoScorporato(const QString& conIva, const QString& perc);
// Stock value: cost times stock.
std::optional<QString> ValoreMerce(const QString& costo, const QString& giacenza);
// A stock or a warning level as the save stores it: rounded to a whole number,
// general number text; nullopt when the text is not a number.
std::optional<QString> GiacenzaIntera(const QString& testo);

// The card's numbers as its save stores them.
struct NumeriArticolo {
  QString giacenza, sottoscorta, percIva, costo, valore, prezzo, prezzoConIva;
};
enum class ErroreArticolo { Nessuno, NonNumero, PrezzoConIva, Valore };
// Empty fields take their defaults ("0", "0,00"), stock and warning level
// become whole numbers, the price with VAT and the stock value are computed
// again; cost, price and rate keep their text. On an error (a stock that is
// not a number, a price or a value that cannot be computed) n is left as it was.
ErroreArticolo RicalcolaArticolo(NumeriArticolo& n);

// Adds a value to a running total of a list or a summary. A value that would
// make the total infinite counts 0, since no later value could bring it back;
// the values after it still add.
void Accumula(double& totale, double valore);

}  // namespace core
