/*
 * Fills the shared colours into style sheet texts and returns them to the caller; nothing is kept
 * between calls.
 */
#include "ui/Stile.h"


namespace ui::stile {

QString riquadro(const QString& nome, int opacita) {
  // The selector matches only a QFrame whose object name is nome; opacita is the alpha, 0 to 255.
  return QStringLiteral("QFrame#%1 { background: rgba(255,255,255,%2); border: 1px solid %3; border-radius: 6px; }")
      .arg(nome)
      .arg(opacita)
      .arg(kBordo);
}

QString barraSuggerimenti() {
  return QStringLiteral(
             "QLabel#panInfo { background: white; border: 1px solid %1; border-radius: 4px; padding: 2px 8px; }")
      .arg(kBordo);
}

QString titoloFinestra() { return QStringLiteral("color: white; font-size: 20px; font-weight: bold;"); }

QString titoloSezione() { return QStringLiteral("color: %1; font-weight: bold;").arg(kTitolo); }

}  // namespace ui::stile
