#include "core/Apertura.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <set>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace core {

namespace {

// The kernel's own limit on the links one lookup follows.
constexpr int kSaltiMassimi = 40;

struct Esito {
  Trovato trovato = Trovato::Ignoto;
  std::optional<NomeNonAdatto> rifiuto;
  QByteArray destinazione;  // where a write to the name lands, absolute
  bool collegamento = false;  // the name itself is a link
  // The folder on the way that stops the walk: one this user may not enter
  // (EACCES), or something that is no folder (ENOTDIR).
  QByteArray inciampo = {};
  int errInciampo = 0;
};

// What the name's own file is, by its mode; fine is where its link led, if it is one.
Esito Classifica(const QString& path, mode_t modo, const QByteArray& destinazione, const QByteArray& fine) {
  if (S_ISREG(modo)) return {Trovato::File, std::nullopt, destinazione};
  if (S_ISDIR(modo)) return {Trovato::Cartella, std::nullopt, destinazione};
  const Inadatto motivo = S_ISFIFO(modo) ? Inadatto::Pipe : S_ISSOCK(modo) ? Inadatto::Socket : Inadatto::Dispositivo;
  return {Trovato::Ignoto, NomeNonAdatto{motivo, path, fine.isEmpty() ? QString() : QFile::decodeName(fine)},
          destinazione};
}

// Walks path a name at a time, as the kernel's lookup does, so that what
// stops it can be told apart: a loop is not a file that does not exist. Only
// lstat and readlink: nothing is opened, so nothing can wait. collegamento
// tells whether the name itself is a link.
Esito Cammina(const QString& path, bool& collegamento) {
  QByteArray assoluto = QFile::encodeName(path);
  // Not QFileInfo's absolute path: it cleans "..", which after a link is
  // the real folder's parent.
  if (!assoluto.startsWith('/')) assoluto = QFile::encodeName(QDir::currentPath()) + '/' + assoluto;
  // The common case in one call: a name that is itself no link, whose
  // folders the system walked without a fault.
  struct stat st;
  if (::lstat(assoluto.constData(), &st) == 0 && !S_ISLNK(st.st_mode)) return Classifica(path, st.st_mode, assoluto, {});
  std::vector<QByteArray> resto;  // the names still to walk, the next one last
  auto aggiungi = [&resto](const QByteArray& percorso) {
    const QList<QByteArray> parti = percorso.split('/');
    for (auto it = parti.crbegin(); it != parti.crend(); ++it)
      if (!it->isEmpty() && *it != ".") resto.push_back(*it);
  };
  auto restante = [&resto] {
    QByteArray r;
    for (auto it = resto.crbegin(); it != resto.crend(); ++it) r += '/' + *it;
    return r;
  };
  aggiungi(assoluto);
  QByteArray fatto;  // the folders walked so far, links resolved ("" is the root)
  int salti = 0;
  // Once the name itself is a link, what it leads to is its file.
  std::set<QByteArray> visti;
  auto rifiuta = [&](Inadatto motivo, const QByteArray& fine) {
    return Esito{Trovato::Ignoto, NomeNonAdatto{motivo, path, fine.isEmpty() ? QString() : QFile::decodeName(fine)},
                 fine.isEmpty() ? assoluto : fine};
  };
  while (!resto.empty()) {
    const QByteArray nome = resto.back();
    resto.pop_back();
    if (nome == "..") {
      fatto.truncate(std::max<qsizetype>(0, fatto.lastIndexOf('/')));
      continue;
    }
    const QByteArray qui = fatto + '/' + nome;
    if (::lstat(qui.constData(), &st) != 0) {
      const QByteArray dove = qui + restante();
      // Every folder before it was entered but the last: that one is the bar.
      if (errno == EACCES) return {Trovato::Ignoto, std::nullopt, dove, false, fatto.isEmpty() ? "/" : fatto, EACCES};
      if (errno != ENOENT) return {Trovato::Ignoto, std::nullopt, dove};
      // Where the name's link leads there is nothing: a file made there
      // would land out of sight (a drive not mounted), so none is.
      if (collegamento) return rifiuta(Inadatto::CollegamentoInterrotto, dove);
      if (resto.empty()) return {Trovato::Mancante, std::nullopt, dove};
      return {Trovato::CartellaMancante, std::nullopt, dove, false, qui, ENOENT};
    }
    if (S_ISLNK(st.st_mode)) {
      // The same link met with the same way still to go: a circle.
      if (!visti.insert(qui + '\0' + restante()).second) return rifiuta(Inadatto::Anello, {});
      if (++salti > kSaltiMassimi) return rifiuta(Inadatto::CatenaLunga, {});
      QByteArray bersaglio(qsizetype(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
      const ssize_t n = ::readlink(qui.constData(), bersaglio.data(), size_t(bersaglio.size()));
      if (n < 0 || n >= bersaglio.size()) return {Trovato::Ignoto, std::nullopt, qui + restante()};
      bersaglio.truncate(n);
      if (resto.empty()) collegamento = true;
      if (bersaglio.startsWith('/')) fatto.clear();
      aggiungi(bersaglio);
      continue;
    }
    fatto = qui;
    if (!resto.empty()) {
      if (!S_ISDIR(st.st_mode)) return {Trovato::Ignoto, std::nullopt, qui + restante(), false, qui, ENOTDIR};
      continue;
    }
    return Classifica(path, st.st_mode, qui, collegamento ? qui : QByteArray());
  }
  // The root, or a ".." above the last name.
  return {Trovato::Cartella, std::nullopt, fatto.isEmpty() ? QByteArray("/") : fatto};
}

Esito Esamina(const QString& path) {
  bool collegamento = false;
  Esito e = Cammina(path, collegamento);
  e.collegamento = collegamento;
  return e;
}

[[noreturn]] void Rifiuta(const NomeNonAdatto& n) {
  if (DiCollegamento(n.motivo)) throw ErroreCollegamentoNonSeguibile(n);
  throw ErroreFileNonAdatto(n);
}

}  // namespace

Trovato EsaminaNome(const QString& path, QString* destinazione) {
  const Esito e = Esamina(path);
  if (e.rifiuto) Rifiuta(*e.rifiuto);
  if (destinazione) *destinazione = QFile::decodeName(e.destinazione);
  return e.trovato;
}

std::optional<NomeNonAdatto> NomeDaRifiutare(const QString& path) { return Esamina(path).rifiuto; }

EsameNome EsaminaPerScrittura(const QString& path) {
  Esito e = Esamina(path);
  const qsizetype barra = e.destinazione.lastIndexOf('/');
  const QByteArray cartella = barra <= 0 ? QByteArray("/") : e.destinazione.left(barra);
  return {e.trovato, std::move(e.rifiuto), QFile::decodeName(e.destinazione), QFile::decodeName(cartella),
          e.collegamento};
}

QString DestinazioneScrittura(const QString& path, bool* fine) {
  const Esito e = Esamina(path);
  if (fine) *fine = !e.rifiuto || !DiCollegamento(e.rifiuto->motivo);
  return QFile::decodeName(e.destinazione);
}

FileImpedito ImpedimentoPer(const QString& path, int err, bool scrittura) {
  FileImpedito f{Impedimento::Sistema, path, scrittura, {}, err};
  // A refusal or a file where a folder should be may come from a folder on
  // the way rather than from the file: the walk tells which.
  if (err == EACCES || err == ENOTDIR || err == ENOENT) {
    const Esito e = Esamina(path);
    if (!e.inciampo.isEmpty()) {
      f.motivo = e.errInciampo == ENOTDIR  ? Impedimento::NonCartella
                 : e.errInciampo == EACCES ? Impedimento::PermessoPercorso
                                           : Impedimento::CartellaMancante;
      f.cartella = QFile::decodeName(e.inciampo);
      return f;
    }
  }
  if (const std::optional<Impedimento> m = ImpedimentoDi(err)) f.motivo = *m;
  // Changed since the system looked: the file's own folder, at least.
  if (f.motivo == Impedimento::NonCartella) f.cartella = QFileInfo(path).absolutePath();
  return f;
}

FileImpedito ImpedimentoNellaCartella(const QString& path, int err, const QString& cartella) {
  FileImpedito f = ImpedimentoPer(path, err, true);
  if (f.motivo == Impedimento::Permesso) f.motivo = Impedimento::PermessoCartella;
  if (f.motivo == Impedimento::PermessoCartella || f.motivo == Impedimento::Sistema) f.cartella = cartella;
  return f;
}

void LanciaErroreFile(const QString& path, int err, bool scrittura) {
  throw ErroreFileImpedito(ImpedimentoPer(path, err, scrittura));
}

void LanciaErroreArchivio(const QString& path, int err, bool scrittura) {
  throw ErroreArchivioImpedito(ImpedimentoPer(path, err, scrittura));
}

bool Leggibile(const QString& path) {
  return ::faccessat(AT_FDCWD, QFile::encodeName(path).constData(), R_OK, AT_EACCESS) == 0;
}

int ApriFile(const QString& path, Apertura modo, bool* creato) {
  if (creato) *creato = false;
  const QByteArray nome = QFile::encodeName(path);
  // Not waiting is only a guard: a name that turned into a pipe since it was
  // looked at still opens at once, and is then refused.
  const int flag = (modo == Apertura::Lettura ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
  // Another copy may make or remove the file between the look and the open.
  for (int giro = 0; giro < 8; ++giro) {
    const Trovato t = EsaminaNome(path);
    if (modo == Apertura::CreaNuovo && t == Trovato::File) {
      errno = EEXIST;
      return -1;
    }
    // O_EXCL creates nothing through a link: a link that appeared meanwhile
    // gives EEXIST and is looked at again.
    const bool crea = modo == Apertura::CreaNuovo || (modo == Apertura::CreaSeManca && t == Trovato::Mancante);
    const int fd = ::open(nome.constData(), flag | (crea ? O_CREAT | O_EXCL : 0), 0666);
    if (fd < 0) {
      const int err = errno;
      if (modo == Apertura::CreaSeManca && (err == EEXIST || (err == ENOENT && t == Trovato::File))) continue;
      if (err == ELOOP || err == ENXIO || err == EISDIR) EsaminaNome(path);  // changed meanwhile: its own notice
      errno = err;
      return -1;
    }
    struct stat st;
    const bool visto = ::fstat(fd, &st) == 0;
    if (!visto || !S_ISREG(st.st_mode)) {
      const int err = !visto ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
      ::close(fd);
      EsaminaNome(path);
      errno = err;
      return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (creato) *creato = crea;
    return fd;
  }
  errno = EAGAIN;
  return -1;
}

bool ApriFile(QFile& f, const QString& path, Apertura modo, QIODevice::OpenMode extra, bool* creato) {
  if (creato) *creato = false;
  // A refused f keeps no name: handed on, it would open the name itself.
  f.setFileName(QString());
  if (path.startsWith(QLatin1Char(':'))) {
    f.setFileName(path);
    if (modo == Apertura::Lettura && f.open(QIODevice::ReadOnly | extra)) return true;
    f.setFileName(QString());
    errno = ENOENT;
    return false;
  }
  const int fd = ApriFile(path, modo, creato);
  if (fd < 0) return false;
  const QIODevice::OpenMode modoQt = (modo == Apertura::Lettura ? QIODevice::ReadOnly : QIODevice::ReadWrite) | extra;
  if (!f.open(fd, modoQt, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
}

LetturaFile::LetturaFile(const QString& path) : path_(path) {
  fd_ = ApriFile(path, Apertura::Lettura);
  if (fd_ < 0) {
    // Only a name that is not there is no file: any other failure is told.
    if (errno == ENOENT) return;
    LanciaErroreFile(path, errno, false);
  }
  struct stat st;
  if (::fstat(fd_, &st) != 0) LanciaErroreFile(path, errno, false);
  dimensione_ = st.st_size;
}

LetturaFile::~LetturaFile() {
  if (fd_ >= 0) ::close(fd_);
}

qint64 LetturaFile::leggi(char* dove, qint64 n) {
  if (fd_ < 0) LanciaErroreFile(path_, ENOENT, false);
  for (;;) {
    const ssize_t r = ::read(fd_, dove, size_t(n));
    if (r >= 0) return r;
    if (errno != EINTR) LanciaErroreFile(path_, errno, false);
  }
}

std::optional<QByteArray> LeggiFile(const QString& path, qint64 massimo) {
  auto troppo = [&path] { throw ErroreFileTroppoGrande("file troppo grande: " + path.toStdString()); };
  if (path.startsWith(QLatin1Char(':'))) {
    // Qt's resources are in the program itself: nothing to fail part way.
    QFile f;
    if (!ApriFile(f, path, Apertura::Lettura)) return std::nullopt;
    if (f.size() > massimo) troppo();
    return f.readAll();
  }
  LetturaFile f(path);
  if (!f.aperto()) return std::nullopt;
  if (f.dimensione() > massimo) troppo();
  // To the end, whatever the size said: a file may grow or shrink meanwhile
  // (the byte past the size tells one that grew).
  QByteArray dati(qsizetype(f.dimensione()) + 1, Qt::Uninitialized);
  qsizetype letti = 0;
  while (const qint64 r = f.leggi(dati.data() + letti, dati.size() - letti)) {
    letti += qsizetype(r);
    if (letti > massimo) troppo();
    if (letti == dati.size()) dati.resize(std::min<qsizetype>(2 * letti, qsizetype(massimo) + 1));
  }
  dati.truncate(letti);
  return dati;
}

int CreaTemporaneo(QByteArray& modello) { return ::mkostemp(modello.data(), O_CLOEXEC); }

int ApriCartella(const QByteArray& path) { return ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

int ApriSottocartella(int dfd, const char* nome) {
  return ::openat(dfd, nome, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

int ApriFileInCartella(int dfd, const char* nome) {
  // Never through a link, never waiting on a pipe, and a plain file only.
  const int flag = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
  int fd = ::openat(dfd, nome, O_RDWR | flag);
  if (fd < 0) fd = ::openat(dfd, nome, O_RDONLY | flag);
  struct stat st;
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    ::close(fd);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

}  // namespace core
