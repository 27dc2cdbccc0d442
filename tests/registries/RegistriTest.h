#pragma once
// The client and supplier cards over a fresh program folder, registered as
// their start-up instances so the searches and lists can load into them.
#include <QApplication>
#include <QByteArray>
#include <QTest>

#include "core/Archivio.h"
#include "core/SchedaAnagrafica.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "support/Support.h"

namespace zt {

using C = core::TSchedaCliente;
using F = core::TSchedaFornitore;

class RegistriTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    clienti = new TfrmClienti;
    fornitori = new TfrmFornitori;
    frmClienti = clienti;
    frmFornitori = fornitori;
    ui::registraIstanza(QStringLiteral("TfrmClienti"), clienti);
    ui::registraIstanza(QStringLiteral("TfrmFornitori"), fornitori);
  }
  void TearDown() override {
    ui::registraIstanza(QStringLiteral("TfrmClienti"), nullptr);
    ui::registraIstanza(QStringLiteral("TfrmFornitori"), nullptr);
    delete clienti;
    delete fornitori;
    ScreenTest::TearDown();
  }
  // Shown and active, as the launcher leaves it (a real display activates windows later).
  void mostra(ui::Form* f) {
    f->show();
    f->activateWindow();
    (void)QTest::qWaitForWindowActive(f, 2000);
    QApplication::processEvents();
  }

  template <class T>
  static QByteArray record(std::initializer_list<std::pair<int, QString>> campi) {
    core::Scheda s(T::tracciato());
    for (const auto& [c, t] : campi) s.scrivi(c, t);
    return s.bytes();
  }
  static QByteArray cliente(std::initializer_list<std::pair<int, QString>> campi) { return record<C>(campi); }
  static QByteArray fornitore(std::initializer_list<std::pair<int, QString>> campi) { return record<F>(campi); }
  void archivio(const QString& nome, std::initializer_list<QByteArray> record) {
    QByteArray b;
    for (const QByteArray& r : record) b += r;
    scriviFile(nome, b);
  }

  TfrmClienti* clienti = nullptr;
  TfrmFornitori* fornitori = nullptr;
};

}  // namespace zt
