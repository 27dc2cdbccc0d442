#pragma once
// Checks of the codes a card or a document holds: codice fiscale, partita IVA,
// credit-card number, IBAN.
#include <QString>

namespace core {

// A 16-character code (upper case) whose 16th character is its check letter.
bool CodiceFiscaleValido(const QString& s);
// 11 digits whose last is the check digit.
bool PartitaIvaValida(const QString& s);
// 0 for a number that fails the Luhn check (digits among the first 20
// characters), otherwise the value of its first digit minus 2.
int TipoCarta(const QString& s);
// Every letter A..Z replaced by its number 10..35.
QString LettereInNumeri(const QString& s);
// The ISO 13616 remainder (0..96); 0 for an empty or unreadable text.
int ResiduoIban(const QString& s);
bool IbanValido(const QString& s);

// The partita IVA office codes: three digits and the issuing office.
struct UfficioIva {
  const char* codice;
  const char* nome;  // UTF-8
};
constexpr int NumeroUfficiIva = 104;
extern const UfficioIva UfficiIva[NumeroUfficiIva];
// The office of a three-digit code; "" when the code is not in the table.
QString NomeUfficioIva(const QString& codice);

}  // namespace core
