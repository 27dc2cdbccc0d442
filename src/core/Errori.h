#pragma once
// The failures core code throws. A screen catches them in the handler that
// meets them and shows its own notice, or none.
#include <QString>
#include <exception>
#include <stdexcept>
#include <string>

namespace core {

// Any failure on a record file (open, read beyond the end, write).
struct ErroreArchivio : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Any failure writing a plain file (INI, PDF, export).
struct ErroreFile : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Marks a write refused because another copy of the program kept the file's
// lock beyond the wait: the file and its folder are fine, and the same write
// may go through in a moment.
struct InUsoAltraCopia {};
struct ErroreArchivioInUso : ErroreArchivio, InUsoAltraCopia {
  using ErroreArchivio::ErroreArchivio;
};
struct ErroreFileInUso : ErroreFile, InUsoAltraCopia {
  using ErroreFile::ErroreFile;
};

inline const QString kFileInUso = QStringLiteral(
    "Attenzione: un'altra copia del programma sta salvando lo stesso file.\n\r\n\r"
    "Riprovare tra qualche istante.");

// The notice for a failed write: kFileInUso when another copy held the file,
// otherwise accesso, the screen's own notice about access to its files.
inline QString AvvisoErrore(const std::exception& e, const QString& accesso) {
  return dynamic_cast<const InUsoAltraCopia*>(&e) ? kFileInUso : accesso;
}

// A text that does not convert (hexadecimal pair, number).
struct ErroreConversione : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A number whose text would not fit its record field: storing it cut would
// store another number.
struct ErroreCapacita : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace core
