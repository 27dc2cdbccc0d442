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
#include "support/Support.h"
#include "ui/RigheDocumento.h"

namespace zt {

using F = core::TSchedaFattura;

class FattureTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    avvio = new ui::Form;
    ui::registraIstanza(QStringLiteral("TfrmAvvio"), avvio);
    fat = new TfrmFatture;
    frmFatture = fat;
    ui::registraIstanza(QStringLiteral("TfrmFatture"), fat);
    menu = new TfrmMenuFatture;
    ui::registraIstanza(QStringLiteral("TfrmMenuFatture"), menu);
  }
  void TearDown() override {
    ui::registraIstanza(QStringLiteral("TfrmMenuFatture"), nullptr);
    ui::registraIstanza(QStringLiteral("TfrmFatture"), nullptr);
    ui::registraIstanza(QStringLiteral("TfrmAvvio"), nullptr);
    delete menu;
    delete fat;
    delete avvio;
    ScreenTest::TearDown();
  }

  // The year menu, a year typed, "Apri".
  void apri(const QString& anno = QStringLiteral("2024")) {
    menu->show();
    QApplication::processEvents();
    menu->txtAnnoFatture->selectAll();
    digita(menu->txtAnnoFatture, anno);
    clic(menu->btnApriFatture);
    QApplication::processEvents();
  }
  QString anno() const { return QStringLiteral("2024.fat"); }

  // Replaces a field's text as a user would: select all, type.
  static void riscrivi(QLineEdit* e, const QString& t) {
    fuoco(e);
    e->selectAll();
    premi(e, Qt::Key_Backspace);
    if (!t.isEmpty()) digita(e, t);
  }

  static QByteArray record(std::initializer_list<std::pair<int, QString>> campi) {
    core::Scheda s(F::tracciato());
    for (const auto& [c, t] : campi) s.scrivi(c, t);
    return s.bytes();
  }
  QByteArray file() const { return leggiFile(anno()); }
  qint64 conta() const { return file().size() / F::Dimensione; }
  // Field c of record n (1-based) as stored.
  QString campo(qint64 n, int c) const {
    const QByteArray r = file().mid((n - 1) * F::Dimensione, F::Dimensione);
    if (r.size() != F::Dimensione) return QStringLiteral("<manca>");
    return core::Scheda(F::tracciato(), r).leggi(c);
  }
  // Length byte and capacity of field c of record n, at the offset read from the layout.
  QByteArray byte(qint64 n, int c) const {
    const int o = int((n - 1) * F::Dimensione) + F::tracciato().offset(c);
    return file().mid(o, 1 + F::tracciato().capacita(c));
  }
  static QString oggi() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

  ui::Form* avvio = nullptr;
  TfrmFatture* fat = nullptr;
  TfrmMenuFatture* menu = nullptr;
};

inline const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
inline const QString kAggiornata =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
inline const QString kAccesso = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

}  // namespace zt
