#pragma once
// The one way the program opens a file, whatever the file: archives,
// settings, the password file, templates, the logo, attachments, exports,
// PDFs and their temporaries. A name is looked at before anything opens it,
// and only a regular file (its links followed) is opened: a pipe, whose open
// waits for its other end, a device, a socket, a link to no file,
// links that lead round in a circle and a chain longer than the system
// follows are refused at once with ErroreFileNonAdatto (ErroreCollegamentoNonSeguibile
// for the link kinds), and nothing is ever created through a link. Every
// open call of src/ is in Apertura.cpp; a check run with the tests fails on
// one anywhere else.
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

#include "core/Errori.h"

class QFile;

namespace core {

// What a name leads to, looked at without opening it.
enum class Trovato {
  File,              // a regular file, links followed
  Mancante,          // nothing by that name, in a folder that is there: a new file
  CartellaMancante,  // a folder on the way is not there
  Cartella,          // a folder: no open for a file's work goes through
  Ignoto,            // cannot be looked at (no permission): the open will tell
};
// Throws ErroreFileNonAdatto (ErroreCollegamentoNonSeguibile for a link that
// leads nowhere, round or too far) when the name is one the program does
// not open. destinazione, when given, receives DestinazioneScrittura's answer.
Trovato EsaminaNome(const QString& path, QString* destinazione = nullptr);
// The refusal EsaminaNome would throw, if any, without throwing.
std::optional<NomeNonAdatto> NomeDaRifiutare(const QString& path);
// The file a write to path reaches, absolute: path itself, or where its
// links lead, with the links of its folders followed. fine is false for a
// link that leads to no file, round in a circle or too far.
QString DestinazioneScrittura(const QString& path, bool* fine = nullptr);
// All one look at a name tells, for a caller that needs more than one of
// the answers above: nothing thrown, nothing opened.
struct EsameNome {
  Trovato trovato = Trovato::Ignoto;
  std::optional<NomeNonAdatto> rifiuto;  // as NomeDaRifiutare
  QString destinazione;                  // as DestinazioneScrittura
  QString cartella;                      // the folder destinazione goes in
  bool collegamento = false;             // the name itself is a link
};
EsameNome EsaminaPerScrittura(const QString& path);

// Whether this user may read the file at path, its links followed: tells a
// refusal to read apart from one to write. Nothing is opened.
bool Leggibile(const QString& path);

enum class Apertura {
  Lettura,      // read only; a missing file fails (ENOENT)
  Scrittura,    // read and write; a missing file fails
  CreaSeManca,  // read and write; a missing name that is no link is created empty, nothing truncated
  CreaNuovo,    // read and write, created now: fails with EEXIST when the name is there
};

// Opens path as modo says. A plain failure gives -1 with errno set, as open
// does; a name refused throws (see above). creato tells whether this call
// made the file. The descriptor is close-on-exec.
int ApriFile(const QString& path, Apertura modo, bool* creato = nullptr);
// The same into f (given the name), with extra added to the open mode (say,
// QIODevice::Unbuffered); false with errno set on a plain failure.
// Qt's resources (":/...") are Qt's own and open only for reading.
// Opened from its descriptor, f no longer gives its name (fileName() is
// empty): a caller whose later failures name the file keeps path itself.
bool ApriFile(QFile& f, const QString& path, Apertura modo, QIODevice::OpenMode extra = {},
              bool* creato = nullptr);

// The lower opens the safe write and the start-up sweep stand on, kept here
// so that every open of the program is in one place. Each gives -1 with errno
// set on failure, and close-on-exec descriptors.
// A new temporary from modello ("<folder>/<prefix>XXXXXX", as mkostemp).
int CreaTemporaneo(QByteArray& modello);
// A folder, for its fsync or to walk it.
int ApriCartella(const QByteArray& path);
// In the folder dfd: a subfolder never reached through a link, or a regular
// file never through a link and never waiting (read-write, else read-only).
int ApriSottocartella(int dfd, const char* nome);
int ApriFileInCartella(int dfd, const char* nome);

}  // namespace core
