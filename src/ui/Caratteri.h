#pragma once
// Screen fonts. The screens give a text's size as the old toolkit measured it:
// pixels at 96 to the inch (its 12 is Qt's 9 points), so a screen font is made
// here with a pixel size and never with setPointSize. Printed pages and PDFs
// keep points: they do not come through here.
#include <QFont>
#include <QString>

namespace ui {

// The families the screens name. None of them is on a Debian desktop: each
// is drawn with an installed face of close width (see FacciaSchermo).
enum class Famiglia { Verdana, Tahoma, CourierNew, Arial };

// The face that stands for a family: DejaVu Sans for Verdana, Liberation Sans
// for Tahoma and Arial, Liberation Mono for Courier New.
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

}  // namespace ui
