#include "core/Cartella.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/Apertura.h"
#include "core/Blocco.h"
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

namespace {
// CartellaDi on the file system's bytes.
QByteArray CartellaDi(const QByteArray& path) {
  const qsizetype barra = path.lastIndexOf('/');
  return barra <= 0 ? QByteArray("/") : path.left(barra);
}
}  // namespace

QString CartellaDi(const QString& path) { return QFile::decodeName(CartellaDi(QFile::encodeName(path))); }

Ostacolo OstacoloScrittura(const EsameNome& e) {
  if (e.rifiuto && DiCollegamento(e.rifiuto->motivo)) return Ostacolo::CollegamentoNonSeguibile;
  const QByteArray destinazione = QFile::encodeName(e.destinazione);
  const QByteArray cartella = QFile::encodeName(e.cartella);
  struct stat st;
  // The look already told what the file and its folder are, except for a
  // name it could not look at.
  switch (e.rifiuto ? Trovato::File : e.trovato) {
    case Trovato::Cartella: return Ostacolo::Cartella;
    case Trovato::CartellaMancante: return Ostacolo::CartellaMancante;
    case Trovato::File:
      if (::access(destinazione.constData(), W_OK) != 0) return Ostacolo::FileProtetto;
      break;
    case Trovato::Mancante: break;
    case Trovato::Ignoto:
      if (::stat(destinazione.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return Ostacolo::Cartella;
        if (::access(destinazione.constData(), W_OK) != 0) return Ostacolo::FileProtetto;
      }
      if (::stat(cartella.constData(), &st) != 0 || !S_ISDIR(st.st_mode)) return Ostacolo::CartellaMancante;
      break;
  }
  if (::access(cartella.constData(), W_OK | X_OK) != 0) return Ostacolo::CartellaProtetta;
  return Ostacolo::Nessuno;
}

// Plain POSIX calls: QSaveFile (Qt 6.4) commits a short file when a write
// fails part way (for instance on a full disk), replacing the old one.
FileAtomico::FileAtomico(const QString& path) : path_(path) {
  // A pipe, a device and a link that leads nowhere are refused: the rename
  // would put the file in their place, or where no one looks.
  QString destinazione;
  EsaminaNome(path, &destinazione);
  destinazione_ = QFile::encodeName(destinazione);
  cartella_ = CartellaDi(destinazione_);

  struct stat st;
  mode_t modo;
  if (::stat(destinazione_.constData(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) throw ErroreFileImpedito({Impedimento::Cartella, path, true, {}});
    if (::access(destinazione_.constData(), W_OK) != 0) fallisci();
    modo = st.st_mode & 07777;
  } else {
    const mode_t maschera = ::umask(0);
    ::umask(maschera);
    modo = 0666 & ~maschera;
  }
  // The temporary is locked until the rename: the start-up sweep removes only
  // the temporaries whose lock it can take, those of a writer that died.
  for (int giro = 0;; ++giro) {
    temporaneo_ = cartella_ + "/" + kPrefissoTemporaneo + "XXXXXX";
    fd_ = CreaTemporaneo(temporaneo_);
    if (fd_ < 0) fallisci(true);
    creato_ = true;
    if (const int err = BloccaFile(fd_)) {
      errno = err;
      fallisci();
    }
    struct stat nostro;
    if (::fstat(fd_, &nostro) != 0) fallisci();
    if (nostro.st_nlink > 0) break;
    // A sweep took it between its creation and our lock: another name.
    creato_ = false;
    ::close(fd_);
    fd_ = -1;
    if (giro == 10) {
      errno = EAGAIN;
      fallisci();
    }
  }
  if (::fchmod(fd_, modo) != 0) fallisci();
}

FileAtomico::~FileAtomico() {
  if (creato_) ::unlink(temporaneo_.constData());
  if (fd_ >= 0) ::close(fd_);
  if (blocco_ >= 0) ::close(blocco_);
}

// Called only before the rename: the temporary file, if any, goes, removed
// while still locked.
void FileAtomico::fallisci(bool nellaCartella) {
  const int err = errno;
  if (creato_) ::unlink(temporaneo_.constData());
  creato_ = false;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (blocco_ >= 0) ::close(blocco_);
  blocco_ = -1;
  // A refusal met creating the temporary is the folder's, not the file's.
  throw ErroreFileImpedito(nellaCartella ? ImpedimentoNellaCartella(path_, err, QFile::decodeName(cartella_))
                                         : ImpedimentoPer(path_, err, true));
}

void FileAtomico::scrivi(QByteArrayView dati) {
  if (fd_ < 0) throw ErroreFile("file gia' chiuso: " + path_.toStdString());
  const char* p = dati.data();
  qsizetype resto = dati.size();
  while (resto > 0) {
    const ssize_t n = ::write(fd_, p, size_t(resto));
    if (n < 0) {
      if (errno == EINTR) continue;
      fallisci();
    }
    p += n;
    resto -= n;
    scritti_ += n;
  }
}

void FileAtomico::anticipa() {
  if (fd_ < 0) return;
  // What was written since goes to the disk first, so the disk has it queued
  // while this waits for what the call before sent.
  const qint64 prima = inviati_;
  if (scritti_ > inviati_) ::sync_file_range(fd_, inviati_, scritti_ - inviati_, SYNC_FILE_RANGE_WRITE);
  inviati_ = scritti_;
  if (prima > attesi_)
    ::sync_file_range(fd_, attesi_, prima - attesi_,
                      SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER);
  attesi_ = prima;
}

void FileAtomico::conferma() {
  if (fd_ < 0) throw ErroreFile("file gia' chiuso: " + path_.toStdString());
  if (::fsync(fd_) != 0) fallisci();
  // A second descriptor keeps the lock from the close to the rename.
  blocco_ = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
  if (blocco_ < 0) fallisci();
  const int chiusura = ::close(fd_);
  fd_ = -1;
  if (chiusura != 0) fallisci();
  if (::rename(temporaneo_.constData(), destinazione_.constData()) != 0) fallisci();
  creato_ = false;
  ::close(blocco_);
  blocco_ = -1;
  // Makes the rename itself last; the new file is already complete either way.
  const int cartella = ApriCartella(cartella_);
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

bool NomeTemporaneo(QByteArrayView nome) {
  const QByteArrayView prefisso(kPrefissoTemporaneo);
  if (nome.size() != prefisso.size() + 6 || !nome.startsWith(prefisso)) return false;
  for (char c : nome.sliced(prefisso.size()))
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

bool NomeTemporaneo(const QString& nome) { return NomeTemporaneo(QByteArrayView(QFile::encodeName(nome))); }

bool FileSpeciale(const QString& path) {
  if (path.isEmpty()) return false;
  const std::optional<NomeNonAdatto> n = NomeDaRifiutare(path);
  return n && !DiCollegamento(n->motivo);
}

void RimuoviTemporaneiOrfani(const QString& cartella, const QString& sottocartella) {
  const int base = ApriCartella(QFile::encodeName(cartella));
  if (base < 0) return;
  int dfd = base;
  if (!sottocartella.isEmpty()) {
    // Opened from the folder itself and never through a link: a subfolder
    // that leads elsewhere is not ours to clean.
    dfd = sottocartella.contains(QLatin1Char('/'))
              ? -1
              : ApriSottocartella(base, QFile::encodeName(sottocartella).constData());
    ::close(base);
    if (dfd < 0) return;
  }
  DIR* d = ::fdopendir(dfd);
  if (!d) {
    ::close(dfd);
    return;
  }
  while (const dirent* e = ::readdir(d)) {
    const char* nome = e->d_name;
    if (!NomeTemporaneo(QByteArrayView(nome))) continue;
    // Plain files only: opening a pipe or a device of that name could block or act.
    struct stat attuale, aperto;
    if (::fstatat(dfd, nome, &attuale, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(attuale.st_mode)) continue;
    const int fd = ApriFileInCartella(dfd, nome);
    if (fd < 0) continue;
    // Removed under its lock, and only while the name is still that file.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &aperto) == 0 &&
        ::fstatat(dfd, nome, &attuale, AT_SYMLINK_NOFOLLOW) == 0 && aperto.st_dev == attuale.st_dev &&
        aperto.st_ino == attuale.st_ino)
      ::unlinkat(dfd, nome, 0);
    ::close(fd);
  }
  ::closedir(d);
}

}  // namespace core
