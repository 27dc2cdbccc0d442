#pragma once
// Permissions as a user meets them. Root passes every permission check
// (access() grants it write anywhere), so a test of what a read-only file or
// folder does would prove nothing as root: while a SenzaRoot lives, a process
// run as root acts as the unprivileged user nobody (uid and gid 65534, no
// supplementary groups). The whole process changes, every thread of it (the
// C library passes the change to all of them), not only the test's own. The
// saved ids stay root's, so the destructor takes back the ids, the groups
// and the dumpable flag the process had; a process that cannot be given them
// back is stopped, as the tests after it would run as nobody. A process that
// is not root is left as it is: its own permissions already count.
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
// ComeRoot takes root's rights back for a moment (to mount, say) whatever
// SenzaRoot is alive, so a helper that needs them works in either order.
//
// Header only: the core tests use it without the rest of tests/support.
#include <QFile>
#include <QString>
#include <QStringList>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zt {

namespace dettaglio {
[[noreturn]] inline void Ferma(const char* cosa) {
  std::fprintf(stderr, "impossibile tornare root (%s: %s): i test che seguono non avrebbero senso\n", cosa,
               std::strerror(errno));
  std::abort();
}
}  // namespace dettaglio

class SenzaRoot {
 public:
  static constexpr uid_t kNobody = 65534;

  explicit SenzaRoot(const QStringList& cartelle = {}) {
    if (::geteuid() != 0) return;
    for (const QString& c : cartelle)
      if (!apri(QFile::encodeName(c))) return;
    ::getresuid(&ru_, &eu_, &su_);
    ::getresgid(&rg_, &eg_, &sg_);
    dumpable_ = ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0);
    const int n = ::getgroups(0, nullptr);
    gruppi_.resize(size_t(n > 0 ? n : 0));
    if (n > 0 && ::getgroups(n, gruppi_.data()) != n) {
      fallisci("getgroups", errno);
      return;
    }
    if (::setgroups(0, nullptr) != 0) {
      fallisci("setgroups", errno);
      return;
    }
    if (::setresgid(kNobody, kNobody, 0) != 0) {
      fallisci("setresgid", errno);
      ripristina();
      return;
    }
    if (::setresuid(kNobody, kNobody, 0) != 0) {
      fallisci("setresuid", errno);
      ripristina();
      return;
    }
    attivo_ = true;
  }

  ~SenzaRoot() {
    if (attivo_) ripristina();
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
  // The ids, the groups and the dumpable flag as they were; the uid first:
  // only root may set the gid and the groups back.
  void ripristina() {
    if (::setresuid(ru_, eu_, su_) != 0) dettaglio::Ferma("setresuid");
    if (::setresgid(rg_, eg_, sg_) != 0) dettaglio::Ferma("setresgid");
    if (::setgroups(gruppi_.size(), gruppi_.data()) != 0) dettaglio::Ferma("setgroups");
    if (dumpable_ >= 0 && ::prctl(PR_SET_DUMPABLE, dumpable_, 0, 0, 0) != 0) dettaglio::Ferma("prctl");
  }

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
  uid_t ru_ = 0, eu_ = 0, su_ = 0;
  gid_t rg_ = 0, eg_ = 0, sg_ = 0;
  std::vector<gid_t> gruppi_;
  int dumpable_ = -1;
};

// Root's effective ids for as long as it lives, in a process that is root
// or acts as nobody under a SenzaRoot (whose saved ids are root's); then
// back to what they were. Elsewhere it changes nothing.
class ComeRoot {
 public:
  ComeRoot() {
    uid_t r, e, s;
    gid_t gr, ge, gs;
    if (::getresuid(&r, &e, &s) != 0 || ::getresgid(&gr, &ge, &gs) != 0 || e == 0 || s != 0) return;
    eu_ = e;
    eg_ = ge;
    if (::setresuid(uid_t(-1), 0, uid_t(-1)) != 0) return;
    alzato_ = true;
    if (::setresgid(gid_t(-1), 0, gid_t(-1)) != 0) dettaglio::Ferma("setresgid");
  }
  ~ComeRoot() {
    if (!alzato_) return;
    // The gid first, while still root.
    if (::setresgid(gid_t(-1), eg_, gid_t(-1)) != 0) dettaglio::Ferma("setresgid");
    if (::setresuid(uid_t(-1), eu_, uid_t(-1)) != 0) dettaglio::Ferma("setresuid");
  }
  ComeRoot(const ComeRoot&) = delete;
  ComeRoot& operator=(const ComeRoot&) = delete;

 private:
  bool alzato_ = false;
  uid_t eu_ = 0;
  gid_t eg_ = 0;
};

}  // namespace zt
