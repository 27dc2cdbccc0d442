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

// The obstacle an errno of a failed open, read, write, sync or lock on path
// stands for: where the number alone does not tell (a refusal, a file in a
// folder's place), a walk of the name finds the folder on the way that
// stops it. Any other number is a Sistema obstacle.
FileImpedito ImpedimentoPer(const QString& path, int err, bool scrittura);
// The same for a write that could not create its file in cartella: a refusal
// is the folder's, and an error told only by its number names the folder.
FileImpedito ImpedimentoNellaCartella(const QString& path, int err, const QString& cartella);
// Throw it, as ErroreFileImpedito or, for a record file, ErroreArchivioImpedito.
[[noreturn]] void LanciaErroreFile(const QString& path, int err, bool scrittura);
[[noreturn]] void LanciaErroreArchivio(const QString& path, int err, bool scrittura);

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
// A refused f has no name either.
bool ApriFile(QFile& f, const QString& path, Apertura modo, QIODevice::OpenMode extra = {},
              bool* creato = nullptr);

// The one way a file is read from its start to its end, a block at a time:
// a read the system fails throws the obstacle naming the file, and is never
// taken for the end of the file (Qt's readAll() gives back what it got).
class LetturaFile {
 public:
  // A name the gate refuses throws, and so does a file that is there but
  // cannot be opened; a name that does not exist leaves it closed.
  explicit LetturaFile(const QString& path);
  ~LetturaFile();
  LetturaFile(const LetturaFile&) = delete;
  LetturaFile& operator=(const LetturaFile&) = delete;
  bool aperto() const { return fd_ >= 0; }
  qint64 dimensione() const { return dimensione_; }  // when it was opened
  // Up to n bytes into dove; 0 only at the end.
  qint64 leggi(char* dove, qint64 n);

 private:
  QString path_;
  int fd_ = -1;
  qint64 dimensione_ = 0;
};

// The largest file read whole unless a caller says otherwise.
inline constexpr qint64 kLetturaMassima = qint64(64) << 20;
// The whole file through LetturaFile (Qt's resources, ":/...", too);
// nullopt only when no file has the name. A file larger than massimo throws
// ErroreFileTroppoGrande without being read.
std::optional<QByteArray> LeggiFile(const QString& path, qint64 massimo = kLetturaMassima);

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
