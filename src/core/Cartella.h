#pragma once
// The program folder: the executable's own folder, where every data file lives.
#include <QString>

namespace core {

// The folder with a trailing "/".
QString CartellaProgramma();
// Tests point the program at a fresh folder; "" goes back to the executable's.
void ImpostaCartellaProgramma(const QString& cartella);
inline QString FileProgramma(const QString& nome) { return CartellaProgramma() + nome; }

// Writes data to a temporary file beside path and then replaces path with it,
// so a failure leaves the old file whole. Throws ErroreFile on failure.
void ScriviFileAtomico(const QString& path, const QByteArray& data);

}  // namespace core
