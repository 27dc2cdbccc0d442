#pragma once
// A document editor (DDT or invoice) over a fresh program folder, reached from
// its year menu; R is the record layout, E the editor, M its year menu.
#include <QApplication>
#include <QByteArray>
#include <QDate>
#include <QLineEdit>
#include <initializer_list>
#include <utility>

#include "core/Archivio.h"
#include "support/Support.h"
#include "ui/Form.h"

namespace zt {

template <class R, class E, class M>
class DocumentoTest : public ScreenTest {
 protected:
  DocumentoTest(QString classeEditore, QString classeMenu, QString file)
      : classeEditore_(std::move(classeEditore)), classeMenu_(std::move(classeMenu)), file_(std::move(file)) {}

  void SetUp() override {
    ScreenTest::SetUp();
    avvio = new ui::Form;
    ui::registraIstanza(QStringLiteral("TfrmAvvio"), avvio);
    editore = new E;
    ui::registraIstanza(classeEditore_, editore);
    menu = new M;
    ui::registraIstanza(classeMenu_, menu);
  }
  void TearDown() override {
    ui::registraIstanza(classeMenu_, nullptr);
    ui::registraIstanza(classeEditore_, nullptr);
    ui::registraIstanza(QStringLiteral("TfrmAvvio"), nullptr);
    delete menu;
    delete editore;
    delete avvio;
    ScreenTest::TearDown();
  }

  // The year menu, a year typed, "Apri".
  void apriDa(QWidget* campoAnno, QWidget* apri, const QString& anno) {
    menu->show();
    QApplication::processEvents();
    if (auto* e = qobject_cast<QLineEdit*>(campoAnno)) e->selectAll();
    digita(campoAnno, anno);
    clic(apri);
    QApplication::processEvents();
  }
  QString anno() const { return file_; }

  // Replaces a field's text as a user would: select all, type.
  static void riscrivi(QLineEdit* e, const QString& t) {
    fuoco(e);
    e->selectAll();
    premi(e, Qt::Key_Backspace);
    if (!t.isEmpty()) digita(e, t);
  }

  static QByteArray record(std::initializer_list<std::pair<int, QString>> campi) {
    core::Scheda s(R::tracciato());
    for (const auto& [c, t] : campi) s.scrivi(c, t);
    return s.bytes();
  }
  QByteArray file() const { return leggiFile(anno()); }
  qint64 conta() const { return file().size() / R::Dimensione; }
  // Field c of record n (1-based) as stored.
  QString campo(qint64 n, int c) const {
    const QByteArray r = file().mid((n - 1) * R::Dimensione, R::Dimensione);
    if (r.size() != R::Dimensione) return QStringLiteral("<manca>");
    return core::Scheda(R::tracciato(), r).leggi(c);
  }
  // Length byte and capacity of field c of record n, at the offset read from the layout.
  QByteArray byte(qint64 n, int c) const {
    const int o = int((n - 1) * R::Dimensione) + R::tracciato().offset(c);
    return file().mid(o, 1 + R::tracciato().capacita(c));
  }
  static QString oggi() { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); }

  ui::Form* avvio = nullptr;
  E* editore = nullptr;
  M* menu = nullptr;

 private:
  QString classeEditore_, classeMenu_, file_;
};

}  // namespace zt
