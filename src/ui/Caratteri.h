#pragma once
// Screen fonts. A screen text's size is in pixels at 96 to the inch (a size 12
// text is Qt's 9 points), so a screen font is made here with a pixel size and
// never with setPointSize. Printed pages and PDFs keep points: they do not
// come through here.
#include <QFont>
#include <QString>

class QLineEdit;

namespace ui {

// The families the screens name. None of them is on a Debian desktop: each
// is drawn with an installed face of close width (see FacciaSchermo).
// ArialNarrow is for a code whose widest form must show whole in a field that
// cannot widen.
enum class Famiglia { Verdana, Tahoma, CourierNew, Arial, ArialNarrow };

// The face that stands for a family: DejaVu Sans for Verdana, Liberation Sans
// for Tahoma and Arial, Liberation Mono for Courier New, Liberation Sans
// Narrow for Arial Narrow.
QString FacciaSchermo(Famiglia famiglia);

// A screen font of famiglia, pixel pixels tall, bold or not.
QFont FontSchermo(Famiglia famiglia, int pixel, bool grassetto = false);

// The same font as style sheet declarations (font-family, font-size in px,
// font-weight), for a widget whose look comes from a style sheet.
QString StileFont(Famiglia famiglia, int pixel, bool grassetto = false);

// The default screen font of the program: Verdana 12, set once at start-up
// (and by the tests), so a desktop's own default size does not reach the
// screens.
QFont FontPredefinito();
void ImpostaFontProgramma();

// The widest texts of the fields whose content has a known form, in the faces
// above: their digits share one width, W and M are their widest capitals.
namespace piuLargo {
inline QString Cifre(int n) { return QString(n, QLatin1Char('8')); }
inline const QString kPartitaIva = Cifre(11);
// Surname and name letters, year, month letter, day, place letter (A to M,
// or Z), place number, check letter.
inline const QString kCodiceFiscale = QStringLiteral("WWWWWW88M88M888W");
inline const QString kCap = Cifre(5);
inline const QString kData = QStringLiteral("88/88/8888");
inline const QString kMeseAnno = QStringLiteral("88/8888");
inline const QString kIban = QStringLiteral("IT88M8888888888888888888888");
inline const QString kCarta = Cifre(19);
inline const QString kCodiceDestinatario = QStringLiteral("WWWWWWW");
inline const QString kPercentuale = QStringLiteral("100,00");
}  // namespace piuLargo

// The least width at which edit shows testo whole, without scrolling, at its
// font and style.
int LarghezzaPerTesto(QLineEdit* edit, const QString& testo);
// Widens edit so that testo shows whole; never narrows it, and a fixed width
// stays fixed.
void mostraIntero(QLineEdit* edit, const QString& testo);

}  // namespace ui
