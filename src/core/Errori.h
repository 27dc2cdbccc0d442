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

// Why a name is not a file the program opens (core::ApriFile refuses it
// before anything opens it).
enum class Inadatto {
  Pipe,                    // a named pipe: opening it waits for its other end
  Dispositivo,             // a device: /dev/zero never ends, a terminal waits
  Socket,
  CollegamentoInterrotto,  // a link that leads to no file
  Anello,                  // links that lead round to one another
  CatenaLunga,             // more links in a row than the system follows
};

// What a refusal carries, in every family of failures, so that one notice
// serves them all.
struct NomeNonAdatto {
  Inadatto motivo;
  QString path;  // the name as the program used it
  QString fine;  // for a link, the file it leads to ("" otherwise, and for a loop)
};
struct ErroreFileNonAdatto : ErroreFile, NomeNonAdatto {
  explicit ErroreFileNonAdatto(const NomeNonAdatto& n);
};
// The link kinds: nothing is ever created where such a name leads.
struct ErroreCollegamentoInterrotto : ErroreFileNonAdatto {
  using ErroreFileNonAdatto::ErroreFileNonAdatto;
};
struct ErroreArchivioNonAdatto : ErroreArchivio, NomeNonAdatto {
  explicit ErroreArchivioNonAdatto(const NomeNonAdatto& n);
};

inline const QString kFileInUso = QStringLiteral(
    "Attenzione: un'altra copia del programma sta salvando lo stesso file.\n\r\n\r"
    "Riprovare tra qualche istante.");

// The notice for a name the program does not open: what the name is, in the
// user's words, and what to do about it.
QString AvvisoNomeNonAdatto(const NomeNonAdatto& n);

// The notice for a failed read or write: kFileInUso when another copy held
// the file, the name's own notice for a name the program does not open,
// otherwise accesso, the screen's own notice about access to its files.
QString AvvisoErrore(const std::exception& e, const QString& accesso);

// Whether the same write may go through in a moment, once the other copy is
// done, so that a screen keeps what was typed rather than let it go.
inline bool ScritturaDaRiprovare(const std::exception& e) { return dynamic_cast<const InUsoAltraCopia*>(&e); }
// The name refused, when e is such a refusal: only the user can mend it,
// outside the program.
inline const NomeNonAdatto* NomeRifiutato(const std::exception& e) { return dynamic_cast<const NomeNonAdatto*>(&e); }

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
