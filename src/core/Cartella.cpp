#include "core/Cartella.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Errori.h"
#include "core/Testo.h"

namespace core {
namespace {
QString& Impostata() {
  static QString c;
  return c;
}
}  // namespace

QString CartellaProgramma() {
  QString c = Impostata();
  if (c.isEmpty()) c = QCoreApplication::applicationDirPath();
  if (!c.endsWith(QLatin1Char('/'))) c += QLatin1Char('/');
  return c;
}

void ImpostaCartellaProgramma(const QString& cartella) { Impostata() = cartella; }

QString FileAnnuale(const QString& anno, const QString& estensione) {
  return CartellaProgramma() + Trim(anno) + estensione;
}

bool AnnoValido(const QString& anno) {
  if (anno.size() != 4) return false;
  for (QChar c : anno)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

// Plain POSIX calls: QSaveFile (Qt 6.4) commits a short file when a write
// fails part way (for instance on a full disk), replacing the old one.
FileAtomico::FileAtomico(const QString& path) : path_(path) {
  const QFileInfo fi(path);
  destinazione_ = QFile::encodeName(fi.absoluteFilePath());
  cartella_ = QFile::encodeName(fi.absolutePath());
  // A short temporary name: the target's own name plus a suffix could pass the
  // file system's 255-byte limit for a name the target itself fits in.
  temporaneo_ = cartella_ + "/.zoz.XXXXXX";

  struct stat st;
  mode_t modo;
  if (::stat(destinazione_.constData(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) throw ErroreFile("il percorso e' una cartella: " + path.toStdString());
    if (::access(destinazione_.constData(), W_OK) != 0) fallisci("file non scrivibile");
    modo = st.st_mode & 07777;
  } else {
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    modo = 0666 & ~maschera;
  }
  fd_ = ::mkstemp(temporaneo_.data());
  if (fd_ < 0) fallisci("impossibile creare il file temporaneo");
  creato_ = true;
  if (::fchmod(fd_, modo) != 0) fallisci("impossibile impostare i permessi");
}

FileAtomico::~FileAtomico() {
  if (fd_ >= 0) ::close(fd_);
  if (creato_) ::unlink(temporaneo_.constData());
}

// Called only before the rename: the temporary file, if any, goes.
void FileAtomico::fallisci(const char* cosa) {
  ErroreFile e(std::string(cosa) + ": " + path_.toStdString() + ": " + std::strerror(errno));
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (creato_) ::unlink(temporaneo_.constData());
  creato_ = false;
  throw e;
}

void FileAtomico::scrivi(QByteArrayView dati) {
  if (fd_ < 0) throw ErroreFile("file gia' chiuso: " + path_.toStdString());
  const char* p = dati.data();
  qsizetype resto = dati.size();
  while (resto > 0) {
    const ssize_t n = ::write(fd_, p, size_t(resto));
    if (n < 0) {
      if (errno == EINTR) continue;
      fallisci("scrittura non riuscita");
    }
    p += n;
    resto -= n;
  }
}

void FileAtomico::conferma() {
  if (fd_ < 0) throw ErroreFile("file gia' chiuso: " + path_.toStdString());
  if (::fsync(fd_) != 0) fallisci("scrittura non riuscita");
  const int chiusura = ::close(fd_);
  fd_ = -1;
  if (chiusura != 0) fallisci("scrittura non riuscita");
  if (::rename(temporaneo_.constData(), destinazione_.constData()) != 0) fallisci("sostituzione non riuscita");
  creato_ = false;
  // Makes the rename itself last; the new file is already complete either way.
  const int cartella = ::open(cartella_.constData(), O_RDONLY | O_DIRECTORY);
  if (cartella >= 0) {
    ::fsync(cartella);
    ::close(cartella);
  }
}

void ScriviFileAtomico(const QString& path, const QByteArray& data) {
  FileAtomico f(path);
  f.scrivi(data);
  f.conferma();
}

}  // namespace core
