#pragma once
// The proforma invoice editor over a fresh program folder, reached from its year menu.
#include <QApplication>
#include <QByteArray>
#include <QDate>
#include <QTest>

#include "core/Archivio.h"
#include "core/SchedaFattura.h"
#include "invoices/Fatture.h"
#include "invoices/MenuFatture.h"
#include "support/DocumentoTest.h"
#include "support/Support.h"
#include "ui/RigheDocumento.h"

namespace zt {

using F = core::TSchedaFattura;

class FattureTest : public DocumentoTest<F, TfrmFatture, TfrmMenuFatture> {
 protected:
  FattureTest()
      : DocumentoTest(QStringLiteral("TfrmFatture"), QStringLiteral("TfrmMenuFatture"), QStringLiteral("2024.fat")) {}
  void SetUp() override {
    DocumentoTest::SetUp();
    fat = editore;
    frmFatture = fat;
  }
  void apri(const QString& anno = QStringLiteral("2024")) {
    apriDa(menu->txtAnnoFatture, menu->btnApriFatture, anno);
  }

  TfrmFatture* fat = nullptr;
};

}  // namespace zt
