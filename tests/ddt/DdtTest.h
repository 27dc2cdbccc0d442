#pragma once
// The DDT editor over a fresh program folder, reached from its year menu.
#include <QApplication>
#include <QByteArray>
#include <QDate>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

#include "core/Archivio.h"
#include "core/SchedaDDT.h"
#include "ddt/DDT.h"
#include "ddt/MenuDDT.h"
#include "support/DocumentoTest.h"
#include "support/Support.h"

namespace zt {

using D = core::TSchedaDDT;

class DdtTest : public DocumentoTest<D, TfrmDDT, TfrmMenuDDT> {
 protected:
  DdtTest() : DocumentoTest(QStringLiteral("TfrmDDT"), QStringLiteral("TfrmMenuDDT"), QStringLiteral("2024.ddt")) {}
  void SetUp() override {
    DocumentoTest::SetUp();
    ddt = editore;
    frmDDT = ddt;
  }
  void apri(const QString& anno = QStringLiteral("2024")) {
    apriDa(menu->txtAnnoPreventivi, menu->btnApriPreventivi, anno);
  }

  TfrmDDT* ddt = nullptr;
};

// Runs f with a disk that takes no more than a few bytes per file.
template <class F>
void DiscoPieno(F f) {
  rlimit vecchio{};
  getrlimit(RLIMIT_FSIZE, &vecchio);
  auto segnale = std::signal(SIGXFSZ, SIG_IGN);
  rlimit stretto = vecchio;
  stretto.rlim_cur = 8;
  setrlimit(RLIMIT_FSIZE, &stretto);
  f();
  setrlimit(RLIMIT_FSIZE, &vecchio);
  std::signal(SIGXFSZ, segnale);
}

inline const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
inline const QString kAggiornata =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

}  // namespace zt
