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

// A write through a link that leads to no file, or round in a loop: refused,
// so that nothing appears where the user did not name a file. The user mends
// it (the link, or the file it names) without leaving the screen.
struct ErroreCollegamentoInterrotto : ErroreFile {
  explicit ErroreCollegamentoInterrotto(const QString& file)
      : ErroreFile("collegamento senza destinazione: " + file.toStdString()), path(file) {}
  QString path;
};

inline const QString kFileInUso = QStringLiteral(
    "Attenzione: un'altra copia del programma sta salvando lo stesso file.\n\r\n\r"
    "Riprovare tra qualche istante.");

// The notice for a failed write: kFileInUso when another copy held the file,
// the link's own notice for a link to nothing, otherwise accesso, the
// screen's own notice about access to its files.
inline QString AvvisoErrore(const std::exception& e, const QString& accesso) {
  if (dynamic_cast<const InUsoAltraCopia*>(&e)) return kFileInUso;
  if (const auto* c = dynamic_cast<const ErroreCollegamentoInterrotto*>(&e))
    return QStringLiteral("Attenzione: il file ") + c->path +
           QStringLiteral(" è un collegamento a un file che non esiste: il salvataggio non è possibile.\n\r\n\r"
                          "Ripristinare il file a cui rimanda il collegamento, oppure eliminare il collegamento.");
  return accesso;
}

// Whether the same write may go through once the user or the other copy is
// done, so that a screen keeps what was typed rather than let it go.
inline bool ScritturaDaRiprovare(const std::exception& e) {
  return dynamic_cast<const InUsoAltraCopia*>(&e) || dynamic_cast<const ErroreCollegamentoInterrotto*>(&e);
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
