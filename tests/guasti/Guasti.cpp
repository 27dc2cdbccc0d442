#include "guasti/Guasti.h"

#include <dlfcn.h>
#include <sys/file.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

namespace {

struct Stato {
  bool attivo = false;
  zt::Chiamata chiamata{};
  std::string path;
  int errore = 0;
  int volta = 1;
  off_t byte = -1;  // -1: no mark, the calls fail from volta on
  off_t passati = 0;
  int chiamate = 0;
  int falliti = 0;
};

std::mutex& Mutex() {
  static std::mutex m;
  return m;
}
Stato& S() {
  static Stato s;
  return s;
}

template <typename F>
F Vero(const char* nome) {
  void* f = ::dlsym(RTLD_NEXT, nome);
  if (!f) {
    std::fprintf(stderr, "guasti: %s not found\n", nome);
    std::abort();
  }
  return reinterpret_cast<F>(f);
}

// The file the descriptor is open on, as the system names it.
std::string FileDi(int fd) {
  char link[64], dove[PATH_MAX];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  const ssize_t n = ::readlink(link, dove, sizeof dove - 1);
  return n > 0 ? std::string(dove, size_t(n)) : std::string();
}

// What a call on fd of kind c asking for n bytes does: -1 to fail (with the
// errno to set in err), else how many bytes it may move.
ssize_t Decidi(zt::Chiamata c, int fd, size_t n, int& err) {
  std::lock_guard<std::mutex> l(Mutex());
  Stato& s = S();
  if (!s.attivo || s.chiamata != c || FileDi(fd) != s.path) return ssize_t(n);
  ++s.chiamate;
  bool fallisce;
  if (s.byte >= 0) {
    fallisce = s.passati >= s.byte && n > 0;
    if (!fallisce) n = std::min<size_t>(n, size_t(s.byte - s.passati));
  } else {
    fallisce = s.chiamate >= s.volta;
  }
  if (!fallisce) return ssize_t(n);
  ++s.falliti;
  err = s.errore;
  return -1;
}

// Counts what a call that went through moved towards the mark.
void Passati(zt::Chiamata c, int fd, ssize_t r) {
  if (r <= 0) return;
  std::lock_guard<std::mutex> l(Mutex());
  Stato& s = S();
  if (s.attivo && s.chiamata == c && s.byte >= 0 && FileDi(fd) == s.path) s.passati += r;
}

// As the system names the file: where its links and its folders' lead.
std::string Reale(const QString& path) {
  const QFileInfo i(path);
  QString c = i.canonicalFilePath();
  if (c.isEmpty()) {
    const QString cartella = QFileInfo(i.absolutePath()).canonicalFilePath();
    c = (cartella.isEmpty() ? i.absolutePath() : cartella) + QLatin1Char('/') + i.fileName();
  }
  return QFile::encodeName(QDir::cleanPath(c)).toStdString();
}

void Arma(zt::Chiamata c, const QString& path, int errore, int volta, off_t byte) {
  std::lock_guard<std::mutex> l(Mutex());
  Stato& s = S();
  if (s.attivo) {
    std::fprintf(stderr, "guasti: one Guasto at a time\n");
    std::abort();
  }
  s = Stato{true, c, Reale(path), errore, volta, byte, 0, 0, 0};
}

template <typename R>
R Esito(R r, int err) {
  if (r < 0) errno = err;
  return r;
}

// A read or a write through the system's own, failed or cut as the Guasto says.
template <typename F, typename Buffer, typename... Resto>
ssize_t Trasferisci(zt::Chiamata c, F vero, int fd, Buffer buf, size_t n, Resto... resto) {
  int err = 0;
  const ssize_t quanti = Decidi(c, fd, n, err);
  if (quanti < 0) return Esito<ssize_t>(-1, err);
  const ssize_t r = vero(fd, buf, size_t(quanti), resto...);
  Passati(c, fd, r);
  return r;
}

}  // namespace

namespace zt {

Guasto::Guasto(Chiamata chiamata, const QString& path, int errore, int volta) : attivo_(true) {
  Arma(chiamata, path, errore, volta, -1);
}

Guasto Guasto::DopoByte(Chiamata chiamata, const QString& path, int errore, off_t byte) {
  Guasto g;
  g.attivo_ = true;
  Arma(chiamata, path, errore, 1, byte);
  return g;
}

Guasto::Guasto(Guasto&& altro) noexcept : attivo_(altro.attivo_) { altro.attivo_ = false; }

Guasto::~Guasto() {
  if (!attivo_) return;
  std::lock_guard<std::mutex> l(Mutex());
  S().attivo = false;
}

int Guasto::chiamate() const {
  std::lock_guard<std::mutex> l(Mutex());
  return S().chiamate;
}

int Guasto::falliti() const {
  std::lock_guard<std::mutex> l(Mutex());
  return S().falliti;
}

}  // namespace zt

// The system's calls, as every caller in the test executable (Qt's included)
// reaches them.
extern "C" {

ssize_t read(int fd, void* buf, size_t n) {
  static const auto vero = Vero<ssize_t (*)(int, void*, size_t)>("read");
  return Trasferisci(zt::Chiamata::Lettura, vero, fd, buf, n);
}

ssize_t pread(int fd, void* buf, size_t n, off_t off) {
  static const auto vero = Vero<ssize_t (*)(int, void*, size_t, off_t)>("pread");
  return Trasferisci(zt::Chiamata::Lettura, vero, fd, buf, n, off);
}

ssize_t pread64(int fd, void* buf, size_t n, off_t off) { return pread(fd, buf, n, off); }

ssize_t write(int fd, const void* buf, size_t n) {
  static const auto vero = Vero<ssize_t (*)(int, const void*, size_t)>("write");
  return Trasferisci(zt::Chiamata::Scrittura, vero, fd, buf, n);
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t off) {
  static const auto vero = Vero<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  return Trasferisci(zt::Chiamata::Scrittura, vero, fd, buf, n, off);
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off_t off) { return pwrite(fd, buf, n, off); }

int fsync(int fd) {
  static const auto vero = Vero<int (*)(int)>("fsync");
  int err = 0;
  if (Decidi(zt::Chiamata::Sincronia, fd, 0, err) < 0) return Esito(-1, err);
  return vero(fd);
}

int fdatasync(int fd) {
  static const auto vero = Vero<int (*)(int)>("fdatasync");
  int err = 0;
  if (Decidi(zt::Chiamata::Sincronia, fd, 0, err) < 0) return Esito(-1, err);
  return vero(fd);
}

int close(int fd) {
  static const auto vero = Vero<int (*)(int)>("close");
  int err = 0;
  const bool fallisce = Decidi(zt::Chiamata::Chiusura, fd, 0, err) < 0;
  const int r = vero(fd);
  return fallisce ? Esito(-1, err) : r;
}

int flock(int fd, int op) noexcept {
  static const auto vero = Vero<int (*)(int, int)>("flock");
  int err = 0;
  if (Decidi(zt::Chiamata::Blocco, fd, 0, err) < 0) return Esito(-1, err);
  return vero(fd, op);
}

}  // extern "C"
