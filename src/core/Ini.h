#pragma once
// INI files in Windows-1252. Sections and keys match without regard to case;
// lines that are not touched are kept as they were; a missing section or key
// is appended; saving writes a temporary file that replaces the old one.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace core {

class FileIni {
 public:
  // A missing file reads as empty. A name the program does not open
  // (core::ApriFile: a pipe, a link to nothing...) throws, and so does a file
  // that is there but cannot be read (ErroreFileImpedito for a missing
  // permission, a folder in its place, a read error).
  explicit FileIni(const QString& path);
  QString leggi(const QString& sezione, const QString& chiave, const QString& predefinito = QString()) const;
  bool esiste(const QString& sezione, const QString& chiave) const;
  // The key's value, nullopt when the file lacks it: one search for both.
  std::optional<QString> valore(const QString& sezione, const QString& chiave) const;
  // A missing key goes after the section's last key, or right after the key
  // dopo when given (first in the section when dopo is empty).
  void scrivi(const QString& sezione, const QString& chiave, const QString& valore,
              const std::optional<QString>& dopo = std::nullopt);
  // Throws ErroreFile when the file cannot be written; the old file stays whole.
  void salva() const;
  const QString& path() const { return path_; }

 private:
  QString path_;
  QStringList righe_;
  QString fineRiga_ = QStringLiteral("\r\n");
};

// Reads the file, lets cambia change it and saves it, all under the file's
// lock, so that an update another copy of the program makes meanwhile is not
// undone. Throws ErroreFile (ErroreFileInUso when the lock is not had in
// time); the old file then stays whole.
void AggiornaIni(const QString& path, const std::function<void(FileIni&)>& cambia);

}  // namespace core
