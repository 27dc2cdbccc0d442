#include "ui/Caratteri.h"

#include <QApplication>

namespace ui {

QString FacciaSchermo(Famiglia famiglia) {
  // Installed by the setup script (fonts-dejavu-core, fonts-liberation).
  // DejaVu Sans keeps Verdana's wide letters and digits; Tahoma is narrower,
  // close to Arial's metrics.
  switch (famiglia) {
    case Famiglia::Verdana: return QStringLiteral("DejaVu Sans");
    case Famiglia::Tahoma: return QStringLiteral("Liberation Sans");
    case Famiglia::CourierNew: return QStringLiteral("Liberation Mono");
    case Famiglia::Arial: return QStringLiteral("Liberation Sans");
  }
  return QStringLiteral("DejaVu Sans");
}

QFont FontSchermo(Famiglia famiglia, int pixel, bool grassetto) {
  QFont f(FacciaSchermo(famiglia));
  f.setPixelSize(pixel);
  f.setBold(grassetto);
  if (famiglia == Famiglia::CourierNew) {
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
  }
  return f;
}

QString StileFont(Famiglia famiglia, int pixel, bool grassetto) {
  return QStringLiteral("font-family: \"%1\"; font-size: %2px; font-weight: %3;")
      .arg(FacciaSchermo(famiglia))
      .arg(pixel)
      .arg(grassetto ? QStringLiteral("bold") : QStringLiteral("normal"));
}

QFont FontPredefinito() { return FontSchermo(Famiglia::Verdana, 12); }

void ImpostaFontProgramma() { QApplication::setFont(FontPredefinito()); }

}  // namespace ui
