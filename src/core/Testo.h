#pragma once
// Text and number helpers shared by every screen. Numbers never go through the
// C or Qt locale: "," is the decimal separator, there is no thousands separator.
#include <QByteArrayView>
#include <QDate>
#include <QString>
#include <cstdint>

namespace core {

// Removes leading and trailing characters whose code is 32 or less.
QString Trim(const QString& s);
// The same on bytes (Windows-1252 keeps those codes as they are).
inline QByteArrayView Rifila(QByteArrayView v) {
  qsizetype a = 0, b = v.size();
  while (a < b && static_cast<unsigned char>(v[a]) <= 32) ++a;
  while (b > a && static_cast<unsigned char>(v[b - 1]) <= 32) --b;
  return v.sliced(a, b - a);
}
// The one reader of a yes/no flag, stored as "Sì" or "No": 1 for "Sì", 0 for
// "No", -1 for any other value ("Si", "SÌ", empty), which leaves a check box
// as it is. Trimmed first, as every stored text is read. On the Windows-1252
// bytes of a field, or on the text a screen was given.
int LeggiFlag(QByteArrayView win1252);
int LeggiFlag(const QString& testo);
// Upper-cases only the letters a to z.
QString MaiuscoleAZ(const QString& s);
// Lower-cases only the letters A to Z (search needles and the text they are looked for in).
QString MinuscoleAZ(const QString& s);

QString Sinistra(const QString& s, int n);
QString Destra(const QString& s, int n);
QString Estrai(const QString& s, int from, int count);

// Half-up rounding: floor(x * 10^n + 0.5) / 10^n in extended precision.
double Arrotonda(double x, int n);

bool SoloCifre(const QString& s);

// "dd/mm/yyyy" (one-digit day and month accepted) to a date; invalid QDate on failure.
QDate LeggiData(const QString& s);
bool DataValida(const QString& s);
QString ScriviData(const QDate& d);  // dd/mm/yyyy

// Text to number: optional blanks, sign, digits with at most one ",", optional
// exponent. "," alone is 0, ",5" is 0.5, "5," is 5. Returns false on failure.
bool TestoInNumero(const QString& s, double& out);
// The same text read in extended precision, as the document calculation reads
// prices, quantities and rates before its working values are stored as doubles.
bool TestoInNumeroEsteso(const QString& s, long double& out);
// General number text: 15 significant digits, "," separator, no trailing zeros,
// exponent form at 1e15 and above and below 0,00001.
QString NumeroInTesto(double v);

// A general number text padded to at least two decimals; an exponent form stays as it is.
QString CompletaImporto(QString t);
// Amount text: rounded to d decimals, at least two decimals shown.
QString NormalizzaImporto(const QString& text, int d, const QString& vuoto, const QString& errore);
QString NormalizzaImporto(double value, int d);
// Quantity text: rounded to d decimals, shortest form.
QString NormalizzaQuantita(const QString& text, int d, const QString& vuoto, const QString& errore);
QString NormalizzaQuantita(double value, int d);

// The trimmed text cut or padded with blanks to exactly n characters.
QString Incolonna(const QString& s, int n);

// The sort order of every list: a-z folded to A-Z, then UTF-16 code units;
// a prefix sorts before the longer text.
int ConfrontaTesti(const QString& a, const QString& b);
inline bool PrimaDi(const QString& a, const QString& b) { return ConfrontaTesti(a, b) < 0; }

// The same order on Windows-1252 bytes. RangoConfronto gives each byte its
// place in that order (0 to 229; a and A share one), so that comparing the
// ranks compares the characters the bytes stand for.
const unsigned char* RangoConfronto();
int ConfrontaTesti(QByteArrayView a, QByteArrayView b);

// Whether testo holds ago, with the letters A to Z of testo lower-cased; ago
// is given lower-cased (MinuscoleAZ). An empty ago is in every text.
bool ContieneMinuscoleAZ(QByteArrayView testo, QByteArrayView ago);
// TestoInNumero of Windows-1252 bytes, without making a string for the
// plain numbers a record holds.
bool TestoInNumero(QByteArrayView testo, double& out);

}  // namespace core
