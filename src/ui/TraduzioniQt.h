#pragma once
// Qt's own texts (print and file dialogs, print preview, the edit fields' menus)
// in Italian, whatever the system's language.
#include <QLibraryInfo>
#include <QString>

class QTranslator;

namespace ui {

// Installs Qt's Italian translation from the folder; nullptr when the file is
// missing (Qt's texts stay English, which is not an error).
QTranslator* caricaTraduzioniQt(const QString& cartella = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace ui
