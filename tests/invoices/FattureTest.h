#pragma once
// The proforma invoice editor over a fresh program folder, reached from its year menu.
#include <QApplication>
#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QPrinter>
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

  // Presses a list screen's print button with the print dialog accepted into a
  // PDF file; the text of each printed page, blanks run together.
  QStringList pagineStampate(QWidget* btnStampa) {
    const QString pdf = dir + "elenco.pdf";
    QFile::remove(pdf);
    dlg.suStampa = [pdf](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf);
    };
    dlg.stampe.push_back(true);
    clic(btnStampa);
    dlg.suStampa = nullptr;
    QStringList pagine = EseguiProgramma("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"}).split('\f');
    if (!pagine.isEmpty() && pagine.back().trimmed().isEmpty()) pagine.removeLast();
    for (QString& p : pagine) p = p.simplified();
    return pagine;
  }
  static QString piede() {
    return "Stampa eseguita in data " + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
  }

  TfrmFatture* fat = nullptr;
};

}  // namespace zt
