#pragma once
// The DDT editor over a fresh program folder, reached from its year menu.
#include <QApplication>
#include <QByteArray>
#include <QDate>
#include <QTest>

#include "core/Archivio.h"
#include "core/SchedaDDT.h"
#include "ddt/DDT.h"
#include "ddt/MenuDDT.h"
#include "ddt/TrovaDDT.h"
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
  // "Trova", then "Cerca" over a year that lists nothing.
  void cercaNellAnno() {
    modali.push_back([](ui::Form* f) {
      auto* t = qobject_cast<TfrmTrovaDDT*>(f);
      ASSERT_TRUE(t);
      clic(t->btnCerca);
      EXPECT_EQ(t->lstRecords->conta(), 0);
    });
    clic(ddt->cmdTrova);
  }

  TfrmDDT* ddt = nullptr;
};

}  // namespace zt
