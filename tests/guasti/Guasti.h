#pragma once
// The system's own file calls made to fail for one file, as a bad disk, a full
// disk or a network folder makes them fail: the test executable defines read,
// write, fsync, close and the others itself, and passes every call through to
// the system's but those on the file a Guasto names.
//
//   zt::Guasto g(zt::Chiamata::Sincronia, archivio, EIO);
//   ... the save ...
//   EXPECT_EQ(g.falliti(), 1);
//
// The file is told by the path the system gives its descriptor, so a file
// reached through a link is named by where it really is, and a file the
// program has not made yet can be named before it exists.
#include <sys/types.h>
#include <QString>

namespace zt {

enum class Chiamata {
  Lettura,    // read, pread
  Scrittura,  // write, pwrite
  Sincronia,  // fsync, fdatasync
  Chiusura,   // close (the descriptor is closed all the same, as Linux does)
  Blocco,     // flock
};

// While it lives, every call of its kind on the file fails with errore, from
// the volta-th one on (1: the first). One at a time.
class Guasto {
 public:
  Guasto(Chiamata chiamata, const QString& path, int errore, int volta = 1);
  // A read or write that stops part way: the calls go through until byte
  // bytes of the file went through them (the call that crosses the mark
  // gives back only what is before it), then fail with errore.
  static Guasto DopoByte(Chiamata chiamata, const QString& path, int errore, off_t byte);
  ~Guasto();
  Guasto(Guasto&& altro) noexcept;
  Guasto(const Guasto&) = delete;
  Guasto& operator=(const Guasto&) = delete;
  Guasto& operator=(Guasto&&) = delete;

  int chiamate() const;  // the calls of its kind seen on the file
  int falliti() const;   // those made to fail

 private:
  Guasto() = default;
  bool attivo_ = false;
};

}  // namespace zt
