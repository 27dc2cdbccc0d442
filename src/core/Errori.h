#pragma once
// The failures core code throws. A screen catches them in the handler that
// meets them and shows its own notice, or none.
#include <QString>
#include <exception>
#include <optional>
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

// A file read whole that is larger than its reader takes.
struct ErroreFileTroppoGrande : ErroreFile {
  using ErroreFile::ErroreFile;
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
// The kinds a link's chain gives, rather than the file at its end: there is
// no file to open or to write in place, and none is created.
inline bool DiCollegamento(Inadatto motivo) { return motivo >= Inadatto::CollegamentoInterrotto; }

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
// The link kinds (DiCollegamento): nothing is ever created where such a name leads.
struct ErroreCollegamentoNonSeguibile : ErroreFileNonAdatto {
  using ErroreFileNonAdatto::ErroreFileNonAdatto;
};
struct ErroreArchivioNonAdatto : ErroreArchivio, NomeNonAdatto {
  explicit ErroreArchivioNonAdatto(const NomeNonAdatto& n);
};

// Why a file that is there (or the folder it goes in) could not be read or
// written, as far as the user can mend it. Only a name that does not exist
// means "not created yet": every other failed open or read is one of these,
// or a plain ErroreFile, and never taken as an empty file.
enum class Impedimento {
  Permesso,          // this user may not read (or write) the file
  PermessoCartella,  // this user may not create files in the file's folder
  Cartella,          // a folder stands where the file should be
  DiscoPieno,        // the disk, or this user's share of it, is full
  SolaLettura,       // the drive takes no writes
  ErroreDisco,       // the disk failed to give the data back or to take it
  Scomparso,         // the file was there a moment ago (picked by the user) and is gone
  NonCartella,       // something that is no folder stands where a folder on the file's way should be
  PermessoPercorso,  // this user may not enter a folder on the file's way
  PercorsoLungo,     // the name is longer than the system takes
  CartellaMancante,  // a folder on the file's way is not there (a drive not mounted)
  Sistema,           // any other error the system gives: told by its number
};
struct FileImpedito {
  Impedimento motivo;
  QString path;     // the file, as the program names it
  bool scrittura;   // a write was refused (else a read)
  QString cartella;  // for PermessoCartella, NonCartella, PermessoPercorso and CartellaMancante, the
                     // folder; for Sistema, the folder that refused to take the file, if it was that
  int errore = 0;    // for Sistema, the system's error number
};
struct ErroreFileImpedito : ErroreFile, FileImpedito {
  explicit ErroreFileImpedito(const FileImpedito& f);
};
struct ErroreArchivioImpedito : ErroreArchivio, FileImpedito {
  explicit ErroreArchivioImpedito(const FileImpedito& f);
};
// The obstacle an errno of a failed open, read or write stands for, by the
// number alone; nullopt for those told only by their number (Sistema).
// core::ImpedimentoPer (Apertura.h) also finds the folder on the way.
std::optional<Impedimento> ImpedimentoDi(int err);
inline const FileImpedito* Impedito(const std::exception& e) { return dynamic_cast<const FileImpedito*>(&e); }

inline const QString kFileInUso = QStringLiteral(
    "Attenzione: un'altra copia del programma sta salvando lo stesso file.\n\r\n\r"
    "Riprovare tra qualche istante.");

// The notice for a name the program does not open: what the name is, in the
// user's words, and what to do about it.
QString AvvisoNomeNonAdatto(const NomeNonAdatto& n);

// The notice for an obstacle: the first line of avvisoSchermo (a screen's
// own notice, say "Attenzione: il sistema non permette di salvare le
// impostazioni.\n\r\n\rAccertarsi di …", whose advice the obstacle replaces)
// and then the file, what stands in the way and what to do; without a
// screen's notice it opens with "Attenzione: ". Where a link leads the
// program's name elsewhere, the file named is the one the link leads to,
// where the obstacle really is, with the link beside it.
QString AvvisoImpedimento(const FileImpedito& f, const QString& avvisoSchermo = QString());

// The notice for a failed read or write: kFileInUso when another copy held
// the file, the name's own notice for a name the program does not open,
// accesso's first line and the obstacle for an obstacle the user can mend,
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
