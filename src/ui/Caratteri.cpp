#include "ui/Caratteri.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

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
    case Famiglia::ArialNarrow: return QStringLiteral("Liberation Sans Narrow");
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

int LarghezzaPerTesto(QLineEdit* edit, const QString& testo) {
  edit->ensurePolished();
  // What the style leaves of a width for the text, measured on a wide edit.
  constexpr int kProva = 1000;
  QStyleOptionFrame opt;
  opt.initFrom(edit);
  opt.rect = QRect(0, 0, kProva, std::max(edit->height(), edit->sizeHint().height()));
  opt.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, edit) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  if (edit->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
  const QRect r =
      edit->style()->subElementRect(QStyle::SE_LineEditContents, &opt, edit).marginsRemoved(edit->textMargins());
  // QLineEdit keeps 2 pixels a side, and scrolls a text whose rounded width
  // and the cursor's pixel do not fit.
  const int cornice = kProva - (r.width() - 2 * 2);
  return qRound(QFontMetricsF(edit->font()).horizontalAdvance(testo)) + 1 + cornice;
}

void mostraIntero(QLineEdit* edit, const QString& testo) {
  const int w = LarghezzaPerTesto(edit, testo);
  if (edit->minimumWidth() == edit->maximumWidth())
    edit->setFixedWidth(std::max(edit->minimumWidth(), w));
  else
    edit->setMinimumWidth(std::max(edit->minimumWidth(), w));
}

}  // namespace ui
