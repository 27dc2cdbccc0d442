#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>
#include <QTranslator>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest/qtestspontaneevent.h>
#include <stdexcept>
#include <unistd.h>

#include "support/Support.h"
#include "ui/Artwork.h"
#include "ui/Controlli.h"
#include "ui/Guard.h"
#include "ui/Shell.h"
#include "ui/TraduzioniQt.h"

namespace {

class TfrmProva : public ui::Form {
  Q_OBJECT
 public:
  using ui::Form::Form;
  int mostrato = 0, chiuso = 0;

 protected:
  void FormShow() override { ++mostrato; }
  void FormClose() override { ++chiuso; }
};

class UiTest : public zt::ScreenTest {};

TEST_F(UiTest, ShellTogliVirgoletteEApreFileLocali) {
  struct Caso {
    QString dato, atteso;
  } casi[] = {
      {"\"/tmp/Documenti_Allegati/a b.pdf\"", QUrl::fromLocalFile("/tmp/Documenti_Allegati/a b.pdf").toString()},
      {"/tmp/Guida.pdf", "file:///tmp/Guida.pdf"},
      {"\"https://www.example.com/search?q=Pirelli P Zero\"", "https://www.example.com/search?q=Pirelli P Zero"},
      {"http://www.example.it", "http://www.example.it"},
      {"www.example.it", "http://www.example.it"},
      {"\"mailto:info@example.it?subject=Software Zozuzoz&body=Salve, desidererei\"",
       "mailto:info@example.it?subject=Software Zozuzoz&body=Salve, desidererei"},
  };
  for (const Caso& c : casi) {
    QUrl u = ui::Shell::url(c.dato);
    EXPECT_EQ(u.toString(), c.atteso) << c.dato.toStdString();
    EXPECT_TRUE(u.isValid()) << c.dato.toStdString();
  }
  EXPECT_EQ(ui::Shell::url("Guida.pdf"), QUrl::fromLocalFile(QDir::current().absoluteFilePath("Guida.pdf")));
  EXPECT_TRUE(ui::Shell::url("\"\"").isEmpty());
  EXPECT_TRUE(ui::Shell::url("file.pdf; rm -rf x").isLocalFile());  // never a command

  scriviFile("Guida.pdf", "%PDF");
  ui::TMisc::Open("\"" + dir + "Guida.pdf\"");
  ASSERT_EQ(aperti.size(), 1);
  EXPECT_EQ(aperti[0], "\"" + dir + "Guida.pdf\"");
}

// The openers this process started that are still there, running or
// defunct, as /proc lists them: "pid state".
QStringList Figli() {
  QStringList figli;
  const QByteArray io = QByteArray::number(::getpid());
  for (const QString& pid : QDir("/proc").entryList(QDir::Dirs)) {
    QFile stat("/proc/" + pid + "/stat");
    if (!stat.open(QIODevice::ReadOnly)) continue;
    // "pid (comm) state ppid ...": comm may hold blanks and brackets.
    const QByteArray riga = stat.readAll();
    const qsizetype fine = riga.lastIndexOf(')');
    const QByteArray nome = riga.mid(riga.indexOf('(') + 1, fine - riga.indexOf('(') - 1);
    const QList<QByteArray> campi = riga.mid(fine + 2).split(' ');
    if (nome == "xdg-open" && campi.size() > 1 && campi[1] == io) figli << pid + " " + campi[0];
  }
  return figli;
}

// A written file goes to the desktop's opener found on the PATH; when it
// cannot be started, crashes or fails at once, or says "no method available"
// (status 3) however late, the notice names the file and its folder; another
// failure passed on from a viewer that ran for seconds gives none. The screen
// never waits for it, and no defunct child is left once it has ended.
TEST_F(UiTest, ApriFileScrittoLeggeLEsitoDellApertura) {
  ui::Shell::setHook(nullptr);
  QTemporaryDir bin;
  const QByteArray path = qgetenv("PATH");
  // The one program a script runs, by its path: the PATH then holds the stand-in alone.
  const QByteArray sleep = QFile::encodeName(QStandardPaths::findExecutable("sleep"));
  ASSERT_FALSE(sleep.isEmpty());
  qputenv("PATH", QFile::encodeName(bin.path()));
  const QString file = dir + "Fatture.xls";
  scriviFile("Fatture.xls", "tabella");
  const QString avviso = "Il sistema non ha trovato un programma per aprire il file Fatture.xls.\n\r\n\rIl file si "
                         "trova nella cartella " + dir.chopped(1) + ".";
  const struct {
    QByteArray script;  // null: no opener on the PATH
    bool avviso;
  } casi[] = {
      {"echo \"no method available for opening '$1'\" >&2; exit 3", true},
      {"exit 1", true},
      {"exit 4", true},
      {sleep + " 3; exit 4", false},  // the viewer was shown, then failed
      {sleep + " 5; exit 3", true},   // every browser tried first
      {"kill -SEGV $$", true},
      {"exit 0", false},
      {QByteArray(), true},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.script.isNull() ? "(none)" : c.script.constData());
    const QString opener = bin.filePath("xdg-open");
    QFile::remove(opener);
    QFile::remove(bin.filePath("argomento"));
    if (!c.script.isNull()) {
      QFile f(opener);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("#!/bin/sh\nprintf %s \"$1\" > '" + QFile::encodeName(bin.filePath("argomento")) + "'\n" + c.script +
              "\n");
      f.close();
      ASSERT_TRUE(f.setPermissions(f.permissions() | QFileDevice::ExeOwner));
    }
    dlg.boxes.clear();
    ui::apriFileScritto(file);
    if (!c.script.isNull()) {
      EXPECT_FALSE(Figli().isEmpty());  // started, not waited for
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return Figli().isEmpty(); }, 15000)) << Figli().join(", ").toStdString();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!c.script.isNull()) {
      QFile a(bin.filePath("argomento"));
      ASSERT_TRUE(a.open(QIODevice::ReadOnly));
      EXPECT_EQ(QFile::decodeName(a.readAll()), file);
    }
    ASSERT_EQ(dlg.boxes.size(), c.avviso ? 1u : 0u);
    if (c.avviso) {
      EXPECT_EQ(dlg.boxes[0].tipo, zt::Box::Messaggio);
      EXPECT_EQ(dlg.boxes[0].testo, avviso);
    }
  }
  qputenv("PATH", path);
}

// Qt's own buttons and dialogs speak Italian once its translation is loaded; a
// missing translation leaves them in English.
TEST_F(UiTest, TestiDiQtInItaliano) {
  auto annulla = [] {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return box.button(QDialogButtonBox::Cancel)->text();
  };
  EXPECT_EQ(ui::caricaTraduzioniQt(dir + "nessuna"), nullptr);
  EXPECT_EQ(annulla(), "Cancel");
  QTranslator* t = ui::caricaTraduzioniQt();
  ASSERT_NE(t, nullptr) << "qtbase_it.qm is not installed (qt6-translations-l10n)";
  EXPECT_EQ(annulla(), "Annulla");
  EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Cerca in:");
  QCoreApplication::removeTranslator(t);
  delete t;
}

TEST_F(UiTest, GuardMostraUnErroreEProsegue) {
  ui::guard([] { throw std::runtime_error("disco pieno"); });
  ui::guard([] { throw 42; });
  bool eseguito = false;
  ui::guard([&] { eseguito = true; });
  EXPECT_TRUE(eseguito);
  ASSERT_EQ(dlg.boxes.size(), 2u);
  for (const zt::Box& b : dlg.boxes) {
    EXPECT_EQ(b.tipo, zt::Box::Notifica);
    EXPECT_EQ(b.icona, ui::Icona::Errore);
    EXPECT_TRUE(b.testo.startsWith("Attenzione: si è verificato un errore imprevisto")) << b.testo.toStdString();
  }
  EXPECT_TRUE(dlg.boxes[0].testo.contains("disco pieno"));
}

TEST_F(UiTest, ShowModalConAggancio) {
  QWidget chiamante;
  auto* f = new TfrmProva(&chiamante);
  bool visibile = false;
  modali.push_back([&](ui::Form* form) {
    visibile = form->isVisible();
    EXPECT_EQ(form, f);
  });
  ui::showModal(f);
  EXPECT_TRUE(visibile);
  EXPECT_FALSE(f->isVisible());  // closed after the action
  EXPECT_EQ(f->mostrato, 1);
  EXPECT_EQ(f->chiuso, 1);
  ui::showModal(f);  // no action left: closed at once, shown again
  EXPECT_EQ(f->mostrato, 2);
  EXPECT_EQ(modaliMostrati, (std::vector<QString>{"TfrmProva", "TfrmProva"}));
  EXPECT_TRUE(f->isWindow());
  EXPECT_EQ(f->parentWidget(), &chiamante);
  delete f;
}

TEST_F(UiTest, ShowModalSenzaAgganciAttendeLaChiusura) {
  ui::setModalHook(nullptr);
  TfrmProva f;
  bool eraModale = false;
  QTimer::singleShot(0, [&] {
    eraModale = f.isVisible() && f.isModal();
    f.hide();
  });
  ui::showModal(&f);
  EXPECT_TRUE(eraModale);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.mostrato, 1);
  QTimer::singleShot(0, [&] { f.close(); });
  ui::showModal(&f);
  EXPECT_EQ(f.chiuso, 1);
}

TEST_F(UiTest, EscESenzaChiusura) {
  TfrmProva f;
  f.show();
  zt::premi(&f, Qt::Key_Escape);
  EXPECT_TRUE(f.isVisible());
  f.setChiudiConEsc(true);
  zt::premi(&f, Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());

  f.setSenzaChiusura(true);
  EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
  f.show();
  QCloseEvent dallaCornice;  // as the window frame sends it
  QSpontaneKeyEvent::setSpontaneous(&dallaCornice);
  QApplication::sendEvent(&f, &dallaCornice);
  EXPECT_TRUE(f.isVisible());
  f.close();
  EXPECT_FALSE(f.isVisible());

  f.setDimensioneFissa(862, 560);
  EXPECT_EQ(f.minimumSize(), QSize(862, 560));
  EXPECT_EQ(f.maximumSize(), QSize(862, 560));
}

TEST_F(UiTest, UnaDimensioneFissaCresceFinoAlContenuto) {
  // A caption wider than the size chosen for the window: the window grows so
  // the caption shows whole; a size with room to spare stays as it is.
  TfrmProva f;
  auto* v = new QVBoxLayout(&f);
  auto* c = new QCheckBox(QStringLiteral("Indica l'anno solare dopo il numero progressivo del documento"), &f);
  v->addWidget(c);
  f.setDimensioneFissa(200, 300);
  f.show();
  EXPECT_GE(c->width(), c->sizeHint().width());
  EXPECT_EQ(f.height(), 300);
  EXPECT_EQ(f.minimumSize(), f.maximumSize());
  TfrmProva largo;
  new QVBoxLayout(&largo);
  largo.layout()->addWidget(new QCheckBox(QStringLiteral("Sì"), &largo));
  largo.setDimensioneFissa(420, 308);
  largo.show();
  EXPECT_EQ(largo.size(), QSize(420, 308));
}

TEST_F(UiTest, EscDaUnCampoChiudeSoloDoveVoluto) {
  for (ui::Filtro filtro : {ui::Filtro::Nessuno, ui::Filtro::Cifre}) {
    TfrmProva f;
    auto* e = new ui::Edit(&f, "txtCampo");
    e->setFiltro(filtro);
    f.show();
    zt::digita(e, "1");
    zt::premi(e, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    f.setChiudiConEsc(true);
    zt::premi(e, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.chiuso, 1);
  }
}

TEST_F(UiTest, RegistroIstanze) {
  auto* f = new TfrmProva;
  ui::registraIstanza("TfrmProva", f);
  EXPECT_EQ(ui::istanza("TfrmProva"), f);
  EXPECT_EQ(ui::istanza("TfrmNessuna"), nullptr);
  delete f;
  EXPECT_EQ(ui::istanza("TfrmProva"), nullptr);
}

// The real boxes: Italian buttons, the icon asked for; a plain notice has the
// program's name as its title, not the executable's.
TEST_F(UiTest, FinestreDiMessaggioQt) {
  ui::setDialogs(nullptr);
  struct Visto {
    QStringList bottoni;
    QMessageBox::Icon icona = QMessageBox::NoIcon;
    QString titolo;
  };
  auto rispondi = [](Visto* v, QMessageBox::StandardButton b) {
    QTimer::singleShot(0, [v, b] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      for (QAbstractButton* p : box->buttons()) v->bottoni << p->text();
      v->bottoni.sort();
      v->icona = box->icon();
      v->titolo = box->windowTitle();
      box->button(b)->click();
    });
  };
  Visto n, m, d1, d2;
  rispondi(&n, QMessageBox::Cancel);
  ui::avviso("Attenzione.");
  EXPECT_EQ(n.bottoni, (QStringList{"Annulla", "OK"}));
  EXPECT_EQ(n.icona, QMessageBox::Warning);
  rispondi(&m, QMessageBox::Ok);
  ui::messaggio("Fatto.");
  EXPECT_EQ(m.bottoni, (QStringList{"OK"}));
  EXPECT_EQ(m.icona, QMessageBox::NoIcon);
  EXPECT_EQ(m.titolo, "Zozuzoz");
  rispondi(&d1, QMessageBox::Yes);
  EXPECT_TRUE(ui::domanda("Continuare?"));
  EXPECT_EQ(d1.bottoni, (QStringList{"No", "Sì"}));
  rispondi(&d2, QMessageBox::No);
  EXPECT_FALSE(ui::domanda("Continuare?"));
}

// A window manager draws a dialog's title in its frame and cuts it to the
// dialog's width: the small input query is wide enough for its title in a
// bold face and for the frame's icon and buttons, on both sides of a
// centred title.
TEST_F(UiTest, UnaRichiestaEAbbastanzaLargaPerIlSuoTitolo) {
  ui::setDialogs(nullptr);
  const QString titolo = "Numero copie da stampare";
  int larghezza = 0;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    larghezza = d->width();
    d->findChild<QLineEdit*>()->setText("3");
    d->accept();
  });
  QString valore = "1";
  EXPECT_TRUE(ui::dialogs().inputQuery(titolo, "Copie:", valore));
  EXPECT_EQ(valore, "3");
  QFont grassetto = QApplication::font();
  grassetto.setBold(true);
  EXPECT_GE(larghezza, QFontMetrics(grassetto).horizontalAdvance(titolo) + 2 * 80);
}

TEST_F(UiTest, ArtworkPerOgniChiave) {
  QImage vuota(32, 32, QImage::Format_ARGB32_Premultiplied);
  vuota.fill(Qt::transparent);
  QStringList attese{"nuovo", "salva", "duplica", "file", "trova", "esporta", "stampa", "anteprima", "pdf",
                     "guida", "esci", "web", "calcola", "primo", "indietro", "avanti", "ultimo", "sottoscorta",
                     "clienti", "fornitori", "magazzino", "inventario", "carichi", "scarichi", "ddt",
                     "proforma", "logo", "info", "warning", "email", "mensile", "trimestrale", "annuale"};
  QSet<QByteArray> diverse;
  for (const QString& k : attese) {
    EXPECT_TRUE(ui::Artwork::chiavi().contains(k)) << k.toStdString();
    QImage i = ui::Artwork::immagine(k, QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(i.size(), QSize(32, 32));
    EXPECT_NE(i, vuota) << k.toStdString();
    diverse.insert(QByteArray(reinterpret_cast<const char*>(i.constBits()), i.sizeInBytes()));
  }
  EXPECT_EQ(diverse.size(), attese.size());
  EXPECT_EQ(ui::Artwork::immagine("sconosciuta", QSize(48, 20)).size(), QSize(48, 20));
}

TEST_F(UiTest, ArtworkDisegnataUnaVoltaPerDimensione) {
  const qint64 salva = ui::Artwork::immagine("salva", QSize(32, 32)).cacheKey();
  EXPECT_EQ(ui::Artwork::immagine(" Salva", QSize(32, 32)).cacheKey(), salva);
  EXPECT_NE(ui::Artwork::immagine("salva", QSize(48, 48)).cacheKey(), salva);
  EXPECT_NE(ui::Artwork::immagine("stampa", QSize(32, 32)).cacheKey(), salva);
  EXPECT_EQ(ui::Artwork::immagine("salva", QSize(48, 48)).size(), QSize(48, 48));
}

}  // namespace

#include "UiTest.moc"
