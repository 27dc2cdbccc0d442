/*
 * Loads the qtbase catalogue for Italian and installs it in the application, which owns the
 * translator and so must exist first.
 */
#include "ui/TraduzioniQt.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace ui {

QTranslator* caricaTraduzioniQt(const QString& cartella) {
  auto* t = new QTranslator(QCoreApplication::instance());
  if (!t->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"), cartella)) {
    delete t;
    return nullptr;
  }
  QCoreApplication::installTranslator(t);
  return t;
}

}  // namespace ui
