#pragma once
// Permissions as a user meets them. Root passes every permission check
// (access() grants it write anywhere), so a test of what a read-only file or
// folder does would prove nothing as root: while a SenzaRoot lives, a process
// run as root acts as the unprivileged user nobody (uid and gid 65534). Only
// the real and effective ids change: the saved ones stay 0, so the destructor
// takes root back. A process that is not root is left as it is: its own
// permissions already count.
//
// Make the fixtures (files, links, chmod) before, and give the folders they
// live in: they are opened to search and reading by every user (a temporary
// folder is its owner's alone), and their modes are put back at the end.
// When nobody cannot be had, or a folder stays out of its reach, fallito()
// says why; the test then skips:
//
//   zt::SenzaRoot nobody({tmp.path()});
//   if (nobody.fallito()) GTEST_SKIP() << nobody.errore();
//
// Header only: the core tests use it without the rest of tests/support.
#include <QFile>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zt {

class SenzaRoot {
 public:
  static constexpr uid_t kNobody = 65534;

  explicit SenzaRoot(const QStringList& cartelle = {}) {
    if (::geteuid() != 0) return;
    for (const QString& c : cartelle)
      if (!apri(QFile::encodeName(c))) return;
    if (::setresgid(kNobody, kNobody, 0) != 0) {
      fallisci("setresgid", errno);
      return;
    }
    if (::setresuid(kNobody, kNobody, 0) != 0) {
      fallisci("setresuid", errno);
      [[maybe_unused]] const int g = ::setresgid(0, 0, 0);
      return;
    }
    attivo_ = true;
  }

  ~SenzaRoot() {
    if (attivo_) {
      // The uid first: only root may set the gid back.
      [[maybe_unused]] const int u = ::setresuid(0, 0, 0);
      [[maybe_unused]] const int g = ::setresgid(0, 0, 0);
    }
    for (const auto& [path, modo] : modi_) ::chmod(path.constData(), modo);
  }

  SenzaRoot(const SenzaRoot&) = delete;
  SenzaRoot& operator=(const SenzaRoot&) = delete;

  // Root could not become nobody: the test cannot run.
  bool fallito() const { return !errore_.empty(); }
  const std::string& errore() const { return errore_; }
  // The process is nobody now (false as well for a process that never was root).
  bool attivo() const { return attivo_; }

 private:
  // Opens the folder path to search and reading by everyone, its old mode
  // kept for the end; false when nobody could still not reach it.
  bool apri(const QByteArray& path) {
    struct stat st;
    if (::stat(path.constData(), &st) != 0) return fallisci("stat", errno, path);
    modi_.emplace_back(path, st.st_mode & 07777);
    if (::chmod(path.constData(), (st.st_mode & 07777) | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH) != 0)
      return fallisci("chmod", errno, path);
    // Every folder above must let nobody through.
    for (QByteArray su = path; su.lastIndexOf('/') > 0;) {
      su.truncate(su.lastIndexOf('/'));
      if (::stat(su.constData(), &st) != 0 || !(st.st_mode & S_IXOTH)) return fallisci("nessun passaggio per", 0, su);
    }
    return true;
  }

  // err is errno as the call left it (0: none), path what it was about.
  // Always false, for apri to return.
  bool fallisci(const char* cosa, int err, const QByteArray& path = {}) {
    errore_ = std::string("impossibile agire come l'utente nobody: ") + cosa;
    if (!path.isEmpty()) errore_ += " " + path.toStdString();
    if (err != 0) errore_ += std::string(" (") + std::strerror(err) + ")";
    return false;
  }

  bool attivo_ = false;
  std::string errore_;
  std::vector<std::pair<QByteArray, mode_t>> modi_;
};

}  // namespace zt
