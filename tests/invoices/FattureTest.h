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

inline const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
inline const QString kAggiornata =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString kAccesso = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

}  // namespace zt
