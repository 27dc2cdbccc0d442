#pragma once
// Exclusive advisory locks (flock) for the writes that read a position or a
// file and write back, so two copies of the program on one folder never write
// over each other's work. Reads take no lock.
#include <QByteArray>
#include <QString>
#include <chrono>

namespace core {

// How long a write waits for another copy's lock before it fails (a few
// seconds); tests shorten it.
std::chrono::milliseconds AttesaBlocco();
void ImpostaAttesaBlocco(std::chrono::milliseconds attesa);

// Takes the exclusive lock of an open file, waiting up to AttesaBlocco():
// 0 once had, EWOULDBLOCK when another holder keeps it longer, the system's
// error when it refuses the lock for another reason. A file system that has
// no locks counts as locked: the write goes ahead as it always did there.
int BloccaFile(int fd);
void SbloccaFile(int fd);

// The lock of a file that is replaced whole (a temporary renamed over it)
// rather than written in place: held from before the read to after the
// replacement. A replacement gives the path a new file, so after the wait the
// lock is taken again until the locked file is the one at the path. A missing
// file is created empty to be locked, and removed again if it is still that
// empty file when the lock ends (a failed write leaves no trace).
// Throws ErroreFile when the file cannot be opened or locked, ErroreFileInUso
// when the lock is not had in time.
class BloccoSostituzione {
 public:
  explicit BloccoSostituzione(const QString& path);
  ~BloccoSostituzione();
  BloccoSostituzione(const BloccoSostituzione&) = delete;
  BloccoSostituzione& operator=(const BloccoSostituzione&) = delete;

 private:
  // Closes the file, and removes it if it is still the empty one made for the lock.
  void lascia();
  QByteArray path_;
  int fd_ = -1;
  bool creato_ = false;
};

}  // namespace core
