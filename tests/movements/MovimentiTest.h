/*
 * SetUp builds a launcher and the six screens, enters the screens in the instance registry and
 * points both editors at 2024 year files; TearDown clears the registry and then frees the forms.
 * Between the two, a test prepares files with movimento, articolo and anno, drives the widgets,
 * and reads the result from disk with campo and conta. These helpers take bare file names, while
 * the lblFile labels hold full paths, and changing a label moves an editor to another year.
 */
#pragma once
// The goods-in and goods-out screens over a fresh program folder: the
// start-up instances that the screens reach by class name, records built
// field by field, and the year files read back as bytes.
#include <QApplication>
#include <QListView>
#include <QTest>

#include "core/Archivio.h"
#include "core/SchedaArticolo.h"
#include "core/SchedaMovimento.h"
#include "movements/Carichi.h"
#include "movements/MenuCarico.h"
#include "movements/MenuRiepilogoCarico.h"
#include "support/Support.h"
#include "ui/Ricerca.h"

namespace zt {

using M = core::TSchedaMovimento;
using A = core::TSchedaArticolo;

class MovimentiTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    avvio = new ui::Form;
    ImpostaLanciatore(avvio);
    carichi = new TfrmCarichi;
    registra("TfrmCarichi", carichi);
    scarichi = new TfrmScarichi;
    registra("TfrmScarichi", scarichi);
    menuCarico = new TfrmMenuCarico;
    registra("TfrmMenuCarico", menuCarico);
    menuScarico = new TfrmMenuScarico;
    registra("TfrmMenuScarico", menuScarico);
    riepCarico = new TfrmMenuRiepilogoCarico;
    registra("TfrmMenuRiepilogoCarico", riepCarico);
    riepScarico = new TfrmMenuRiepilogoScarico;
    registra("TfrmMenuRiepilogoScarico", riepScarico);
    carichi->lblFile->setText(dir + "2024.odc");
    scarichi->lblFile->setText(dir + "2024.ods");
  }
  // Every name is unregistered before the first delete, so no lookup by class name can reach a
  // form already destroyed.
  void TearDown() override {
    for (const char* c : {"TfrmCarichi", "TfrmScarichi", "TfrmMenuCarico", "TfrmMenuScarico",
                          "TfrmMenuRiepilogoCarico", "TfrmMenuRiepilogoScarico"})
      ui::registraIstanza(QString::fromLatin1(c), nullptr);
    // The list type is spelled out because the pointers have different classes, from which a
    // braced list could not deduce one.
    for (ui::Form* f : std::initializer_list<ui::Form*>{riepScarico, riepCarico, menuScarico, menuCarico, scarichi,
                                                         carichi, avvio})
      delete f;
    ScreenTest::TearDown();
  }
  static void registra(const char* classe, ui::Form* f) { ui::registraIstanza(QString::fromLatin1(classe), f); }

  static QByteArray record(const core::Tracciato& t, std::initializer_list<std::pair<int, QString>> campi) {
    core::Scheda s(t);
    for (const auto& [c, testo] : campi) s.scrivi(c, testo);
    return s.bytes();
  }
  static QByteArray movimento(std::initializer_list<std::pair<int, QString>> campi) {
    return record(M::tracciato(), campi);
  }
  static QByteArray articolo(std::initializer_list<std::pair<int, QString>> campi) {
    return record(A::tracciato(), campi);
  }
  // Records are joined with no header or separator; campo relies on this to find record n at (n -
  // 1) times the record size.
  void anno(const QString& nome, std::initializer_list<QByteArray> record) {
    QByteArray b;
    for (const QByteArray& r : record) b += r;
    scriviFile(nome, b);
  }
  // Field c of record n (1-based) of a year file or the article archive.
  QString campo(const QString& nome, qint64 n, int c) const {
    const core::Tracciato& t = nome.endsWith(".pro") ? A::tracciato() : M::tracciato();
    // mid returns fewer bytes near or past the end, so an absent or cut record fails the size
    // check and is never decoded.
    const QByteArray r = leggiFile(nome).mid((n - 1) * t.dimensione(), t.dimensione());
    if (r.size() != t.dimensione()) return QStringLiteral("<missing>");
    return core::Scheda(t, r).leggi(c);
  }
  // The division drops a partial record at the end. The size is that of a movement, so this does
  // not count articles.
  qint64 conta(const QString& nome) const { return leggiFile(nome).size() / M::Dimensione; }

  ui::Form* avvio = nullptr;
  TfrmCarichi* carichi = nullptr;
  TfrmScarichi* scarichi = nullptr;
  TfrmMenuCarico* menuCarico = nullptr;
  TfrmMenuScarico* menuScarico = nullptr;
  TfrmMenuRiepilogoCarico* riepCarico = nullptr;
  TfrmMenuRiepilogoScarico* riepScarico = nullptr;
};

}  // namespace zt
