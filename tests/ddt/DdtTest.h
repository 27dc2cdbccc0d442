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
#include "support/Support.h"

namespace zt {

using D = core::TSchedaDDT;

class DdtTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    avvio = new ui::Form;
    ui::registraIstanza(QStringLiteral("TfrmAvvio"), avvio);
    ddt = new TfrmDDT;
    frmDDT = ddt;
    ui::registraIstanza(QStringLiteral("TfrmDDT"), ddt);
    menu = new TfrmMenuDDT;
    ui::registraIstanza(QStringLiteral("TfrmMenuDDT"), menu);
  }
  void TearDown() override {
    ui::registraIstanza(QStringLiteral("TfrmMenuDDT"), nullptr);
    ui::registraIstanza(QStringLiteral("TfrmDDT"), nullptr);
    ui::registraIstanza(QStringLiteral("TfrmAvvio"), nullptr);
    delete menu;
    delete ddt;
    delete avvio;
    ScreenTest::TearDown();
  }

  // The year menu, a year typed, "Apri".
  void apri(const QString& anno = QStringLiteral("2024")) {
    menu->show();
    QApplication::processEvents();
    menu->txtAnnoPreventivi->selectAll();
    digita(menu->txtAnnoPreventivi, anno);
    clic(menu->btnApriPreventivi);
    QApplication::processEvents();
  }
  QString anno() const { return QStringLiteral("2024.ddt"); }

  // Replaces a field's text as a user would: select all, type.
  static void riscrivi(QLineEdit* e, const QString& t) {
    fuoco(e);
    e->selectAll();
    premi(e, Qt::Key_Backspace);
    if (!t.isEmpty()) digita(e, t);
  }

  static QByteArray record(std::initializer_list<std::pair<int, QString>> campi) {
    core::Scheda s(D::tracciato());
    for (const auto& [c, t] : campi) s.scrivi(c, t);
    return s.bytes();
  }
  QByteArray file() const { return leggiFile(anno()); }
  qint64 conta() const { return file().size() / D::Dimensione; }
  // Field c of record n (1-based) as stored.
  QString campo(qint64 n, int c) const {
    const QByteArray r = file().mid((n - 1) * D::Dimensione, D::Dimensione);
    if (r.size() != D::Dimensione) return QStringLiteral("<manca>");
    return core::Scheda(D::tracciato(), r).leggi(c);
  }
  QByteArray byte(qint64 n, int c) const {
    const int o = int((n - 1) * D::Dimensione) + D::tracciato().offset(c);
    return file().mid(o, 1 + D::tracciato().capacita(c));
  }
  static QString oggi() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

  ui::Form* avvio = nullptr;
  TfrmDDT* ddt = nullptr;
  TfrmMenuDDT* menu = nullptr;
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
