#include "core/Blocco.h"

#include <QFile>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "core/Apertura.h"
#include "core/Errori.h"

namespace core {
namespace {
std::atomic<long long> gAttesa{3000};

// Errors that say the file system keeps no locks, rather than that someone holds it.
bool SenzaBlocchi(int err) { return err == ENOLCK || err == EOPNOTSUPP || err == ENOSYS || err == EINVAL; }

int BloccaFileEntro(int fd, std::chrono::steady_clock::time_point fine) {
  using namespace std::chrono;
  // Short pauses: the other copy holds the lock for one write only, and a
  // long pause would let it take the lock again and again before us.
  auto pausa = microseconds(200);
  for (;;) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    const int err = errno;
    if (err == EINTR) continue;
    // Only a lock another holder keeps is worth the wait.
    if (err != EWOULDBLOCK) return SenzaBlocchi(err) ? 0 : err;
    const auto ora = steady_clock::now();
    if (ora >= fine) return EWOULDBLOCK;
    std::this_thread::sleep_for(std::min<steady_clock::duration>(pausa, fine - ora));
    pausa = std::min<microseconds>(pausa * 2, milliseconds(2));
  }
}
}  // namespace

std::chrono::milliseconds AttesaBlocco() { return std::chrono::milliseconds(gAttesa.load()); }
void ImpostaAttesaBlocco(std::chrono::milliseconds attesa) { gAttesa = attesa.count(); }

int BloccaFile(int fd) { return BloccaFileEntro(fd, std::chrono::steady_clock::now() + AttesaBlocco()); }

void SbloccaFile(int fd) { ::flock(fd, LOCK_UN); }

namespace {
bool StessoFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

[[noreturn]] void Fallisci(const QByteArray& path, int err) { LanciaErroreFile(QFile::decodeName(path), err, true); }

[[noreturn]] void InUso(const QByteArray& path) {
  throw ErroreFileInUso("file in uso da un'altra istanza: " + path.toStdString());
}
}  // namespace

BloccoSostituzione::BloccoSostituzione(const QString& path) : path_(QFile::encodeName(path)) {
  // One wait for the whole chase: a copy that replaces the file again and
  // again delays us, but only as long as any other holder of the lock may.
  // A name the gate refuses (a link to nothing among them) throws at once:
  // no retry mends it.
  const auto fine = std::chrono::steady_clock::now() + AttesaBlocco();
  for (;;) {
    fd_ = ApriFile(path, Apertura::Scrittura);
    creato_ = false;
    if (fd_ < 0 && errno == ENOENT) {
      fd_ = ApriFile(path, Apertura::CreaNuovo, &creato_);
      if (fd_ < 0 && errno == EEXIST) {
        // Another copy made the file first.
        if (std::chrono::steady_clock::now() >= fine) InUso(path_);
        continue;
      }
    }
    if (fd_ < 0) Fallisci(path_, errno);
    if (const int err = BloccaFileEntro(fd_, fine)) {
      lascia();
      fd_ = -1;
      if (err == EWOULDBLOCK) InUso(path_);
      Fallisci(path_, err);
    }
    // The copy that held the lock may have put a new file at the path.
    struct stat aperto, attuale;
    if (::fstat(fd_, &aperto) == 0 && ::stat(path_.constData(), &attuale) == 0 && StessoFile(aperto, attuale))
      return;
    ::close(fd_);
    fd_ = -1;
    if (std::chrono::steady_clock::now() >= fine) InUso(path_);
  }
}

BloccoSostituzione::~BloccoSostituzione() { lascia(); }

void BloccoSostituzione::lascia() {
  if (creato_) {
    // Still the empty file made for the lock: the write did not replace it.
    struct stat aperto, attuale;
    if (::fstat(fd_, &aperto) == 0 && ::stat(path_.constData(), &attuale) == 0 && StessoFile(aperto, attuale) &&
        attuale.st_size == 0)
      ::unlink(path_.constData());
  }
  ::close(fd_);
}

}  // namespace core
