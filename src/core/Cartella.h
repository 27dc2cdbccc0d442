#pragma once
// The program folder: the executable's own folder, where every data file lives.
#include <QString>

namespace core {

// The folder with a trailing "/".
QString CartellaProgramma();
// Tests point the program at a fresh folder; "" goes back to the executable's.
void ImpostaCartellaProgramma(const QString& cartella);
inline QString FileProgramma(const QString& nome) { return CartellaProgramma() + nome; }

// A yearly file: the program folder, the trimmed year, the extension (".odc",
// ".ods", ".ddt", ".fat").
QString FileAnnuale(const QString& anno, const QString& estensione);
// A year as the year menus take it: exactly four digits 0 to 9, so a year
// never leads a file name out of the program folder.
bool AnnoValido(const QString& anno);

// Writes data to a temporary file beside path and then replaces path with it,
// so a failure leaves the old file whole. Throws ErroreFile on failure.
void ScriviFileAtomico(const QString& path, const QByteArray& data);

}  // namespace core
