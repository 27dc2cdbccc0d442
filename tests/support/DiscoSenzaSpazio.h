#pragma once
// A disk that is really full, as a user meets it: a small tmpfs mounted on a
// fresh folder, so a write fails with ENOSPC part way, after the file was
// created (not the size limit of DiscoPieno, which says EFBIG). Mounting
// needs root and the right to mount; where the tests may not, fallito() says
// why and the test skips:
//
//   zt::DiscoSenzaSpazio disco(cartella);
//   if (disco.fallito()) GTEST_SKIP() << disco.errore();
//   ... lay out the files in cartella ...
//   disco.riempi();
//
// It mounts and unmounts with root's rights (ComeRoot), so a SenzaRoot
// declared before it or after it, alive or not, changes nothing of that.
//
// Header only: the core tests use it without the rest of tests/support.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

#include "support/SenzaRoot.h"

namespace zt {

class DiscoSenzaSpazio {
 public:
  // cartella: an empty folder, which the disk covers while this lives.
  explicit DiscoSenzaSpazio(const QString& cartella, int kib = 512) : cartella_(QFile::encodeName(cartella)) {
    const std::string opzioni = "size=" + std::to_string(kib) + "k,mode=0777";
    const ComeRoot root;
    if (::mount("tmpfs", cartella_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, opzioni.c_str()) != 0) {
      errore_ = std::string("un disco di prova (tmpfs) non si può montare qui: ") + std::strerror(errno);
      return;
    }
    montato_ = true;
  }
  ~DiscoSenzaSpazio() {
    if (!montato_) return;
    const ComeRoot root;
    ::umount2(cartella_.constData(), MNT_DETACH);
  }
  DiscoSenzaSpazio(const DiscoSenzaSpazio&) = delete;
  DiscoSenzaSpazio& operator=(const DiscoSenzaSpazio&) = delete;

  bool fallito() const { return !montato_; }
  const std::string& errore() const { return errore_; }

  // Takes what room is left with a file of its own, so that the next write
  // finds none (a new name still goes in: the disk has names to spare).
  void riempi() {
    const ComeRoot root;
    const QByteArray nome = cartella_ + "/.riempimento";
    const int fd = ::open(nome.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) return;
    const std::vector<char> blocco(4096, 'x');
    for (size_t n = blocco.size(); n >= 1; n /= 2)
      while (::write(fd, blocco.data(), n) == ssize_t(n)) {
      }
    ::close(fd);
  }
  // Gives the room back.
  void svuota() {
    const ComeRoot root;
    ::unlink((cartella_ + "/.riempimento").constData());
  }

 private:
  QByteArray cartella_;
  bool montato_ = false;
  std::string errore_;
};

}  // namespace zt
