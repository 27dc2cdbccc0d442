#pragma once
// The article card over a fresh program folder, shown as the launcher would
// and registered as the start-up instance, both ways a screen could find it.
#include <QApplication>
#include <QByteArray>

#include "articles/Magazzino.h"
#include "core/Archivio.h"
#include "core/SchedaArticolo.h"
#include "support/Support.h"

namespace zt {

using A = core::TSchedaArticolo;

class CardTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    card = new TfrmMagazzino;
    frmMagazzino = card;
    ui::registraIstanza(QStringLiteral("TfrmMagazzino"), card);
    card->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    ui::registraIstanza(QStringLiteral("TfrmMagazzino"), nullptr);
    delete card;
    frmMagazzino = nullptr;
    ScreenTest::TearDown();
  }

  // A record with the given fields, every other field empty.
  static QByteArray record(std::initializer_list<std::pair<int, QString>> campi) {
    core::Scheda s(A::tracciato());
    for (const auto& [c, t] : campi) s.scrivi(c, t);
    return s.bytes();
  }
  // Magazzino.pro with one record per code.
  void archivio(std::initializer_list<QString> codici, const QByteArray& coda = QByteArray()) {
    QByteArray b;
    for (const QString& c : codici) b += record({{A::Codice, c}, {A::Giacenza, QStringLiteral("1")}});
    scriviFile(QStringLiteral("Magazzino.pro"), b + coda);
  }
  // Field c of record n (1-based) as stored.
  QString campo(qint64 n, int c) const {
    const QByteArray b = leggiFile(QStringLiteral("Magazzino.pro"));
    const QByteArray r = b.mid((n - 1) * A::Dimensione, A::Dimensione);
    if (r.size() != A::Dimensione) return QStringLiteral("<missing>");
    return core::Scheda(A::tracciato(), r).leggi(c);
  }
  qint64 conta() const { return leggiFile(QStringLiteral("Magazzino.pro")).size() / A::Dimensione; }

  TfrmMagazzino* card = nullptr;
};

}  // namespace zt
