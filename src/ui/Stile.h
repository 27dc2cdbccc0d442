#pragma once
// The colours and style sheets the screens share, in one place.
#include <QColor>
#include <QString>

namespace ui::stile {

inline const QString kBordo = QStringLiteral("#5b84b1");        // frames of sections, columns and bars
inline const QString kTitolo = QStringLiteral("#1f3f6b");       // section titles
inline constexpr QColor kSfumaturaAlto{70, 130, 180};           // editor background: steel blue...
inline constexpr QColor kSfumaturaBasso{255, 255, 255};         // ...down to white

// A translucent rounded frame named nome (sections, command column, arrows).
QString riquadro(const QString& nome, int opacita = 170);
// The hint bar panInfo.
QString barraSuggerimenti();
// A window's title on the gradient.
QString titoloFinestra();
// A section's bold title.
QString titoloSezione();

}  // namespace ui::stile
