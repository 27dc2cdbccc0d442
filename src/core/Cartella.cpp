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
void ScriviFileAtomico(const QString& path, const QByteArray& data) {
  const QFileInfo fi(path);
  const QByteArray destinazione = QFile::encodeName(fi.absoluteFilePath());
  // A short temporary name: the target's own name plus a suffix could pass the
  // file system's 255-byte limit for a name the target itself fits in.
  QByteArray temporaneo = QFile::encodeName(fi.absolutePath() + QStringLiteral("/.zoz.XXXXXX"));
  auto errore = [&](const char* cosa) {
    return ErroreFile(std::string(cosa) + ": " + path.toStdString() + ": " + std::strerror(errno));
  };

  struct stat st;
  mode_t modo;
  if (::stat(destinazione.constData(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) throw ErroreFile("il percorso e' una cartella: " + path.toStdString());
    if (::access(destinazione.constData(), W_OK) != 0) throw errore("file non scrivibile");
    modo = st.st_mode & 07777;
  } else {
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    modo = 0666 & ~maschera;
  }

  int fd = ::mkstemp(temporaneo.data());
  if (fd < 0) throw errore("impossibile creare il file temporaneo");
  auto annulla = [&](const char* cosa) {
    ErroreFile e = errore(cosa);
    if (fd >= 0) ::close(fd);
    ::unlink(temporaneo.constData());
    throw e;
  };
  if (::fchmod(fd, modo) != 0) annulla("impossibile impostare i permessi");
  const char* p = data.constData();
  qsizetype resto = data.size();
  while (resto > 0) {
    const ssize_t n = ::write(fd, p, size_t(resto));
    if (n < 0) {
      if (errno == EINTR) continue;
      annulla("scrittura non riuscita");
    }
    p += n;
    resto -= n;
  }
  if (::fsync(fd) != 0) annulla("scrittura non riuscita");
  const int chiusura = ::close(fd);
  fd = -1;
  if (chiusura != 0) annulla("scrittura non riuscita");
  if (::rename(temporaneo.constData(), destinazione.constData()) != 0) annulla("sostituzione non riuscita");
  // Makes the rename itself last; the new file is already complete either way.
  const int cartella = ::open(QFile::encodeName(fi.absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
  if (cartella >= 0) {
    ::fsync(cartella);
    ::close(cartella);
  }
}

}  // namespace core
