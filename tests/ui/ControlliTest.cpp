#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>

#include "support/Support.h"
#include "ui/Controlli.h"

namespace {

// A window with a few fields and a button, as a screen would lay them out.
struct Finestra {
  QWidget w;
  ui::Campo a, b;
  ui::Edit* libero;
  QPushButton* bottone;
  ui::Comando* comando;
  Finestra() {
    auto* l = new QVBoxLayout(&w);
    a = ui::creaCampo(&w, "txtA", "effA");
    b = ui::creaCampo(&w, "txtB", "effB");
    libero = new ui::Edit(&w, "txtLibero");
    bottone = new QPushButton("Controlla", &w);
    comando = new ui::Comando(&w, "cmdSalva", "Salva", "salva");
    l->addWidget(a.holder);
    l->addWidget(b.holder);
    l->addWidget(libero);
    l->addWidget(bottone);
    l->addWidget(comando);
    w.show();
  }
};

class ControlliTest : public zt::ScreenTest {};

TEST_F(ControlliTest, LunghezzaMassimaSoloPerDigitazioneEIncolla) {
  Finestra f;
  ui::Edit* e = f.a.edit;
  e->setLunghezzaMassima(5);
  e->setText("ABCDEFGH");  // from code: stays whole
  EXPECT_EQ(e->text(), "ABCDEFGH");
  zt::digita(e, "x");
  EXPECT_EQ(e->text(), "ABCDEFGH");
  zt::premi(e, Qt::Key_Backspace);
  EXPECT_EQ(e->text(), "ABCDEFG");

  e->setText("AB");
  zt::digita(e, "cdefg");
  EXPECT_EQ(e->text(), "ABcde");
  // A typed character replaces the selection, so it fits.
  e->selectAll();
  zt::digita(e, "z");
  EXPECT_EQ(e->text(), "z");

  QGuiApplication::clipboard()->setText("123456789");
  zt::premi(e, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(e->text(), "z1234");
  e->setText("AB");
  e->setCursorPosition(1);
  zt::premi(e, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(e->text(), "A123B");
}

// A long text written by the program shows its start; typing still goes to
// its end, unless a click or the program placed the cursor elsewhere.
TEST_F(ControlliTest, TestoScrittoSiVedeDallInizio) {
  Finestra f;
  ui::Edit* e = f.b.edit;
  f.libero->setFocus();
  const QString lungo = "IT60X0542811101000000123456 e altro ancora in coda al campo";
  e->setText(lungo);
  EXPECT_EQ(e->cursorPosition(), 0);
  zt::digita(e, "!");
  EXPECT_EQ(e->text(), lungo + "!");

  f.libero->setFocus();
  e->setText(lungo);
  QTest::keyClick(e, 'x');  // keys sent to the field without the focus
  EXPECT_EQ(e->text(), lungo + "x");

  f.libero->setFocus();
  e->setText(lungo);
  e->setCursorPosition(2);
  zt::digita(e, "-");
  EXPECT_EQ(e->text(), "IT-60X0542811101000000123456 e altro ancora in coda al campo");

  f.libero->setFocus();
  e->setText("ABC");
  const QPoint punto(2, e->height() / 2);
  const int cliccata = e->cursorPositionAt(punto);
  ASSERT_LT(cliccata, 3);
  QTest::mouseClick(e, Qt::LeftButton, {}, punto);
  zt::digita(e, "-");
  EXPECT_EQ(e->text(), QString("ABC").insert(cliccata, "-"));

  // What the user types stays where the cursor is.
  zt::digita(e, "12");
  EXPECT_EQ(e->text(), QString("ABC").insert(cliccata, "-12"));

  // The same text written again after the user left the field at its end, and
  // a text written into the field the user is in: from the start too.
  zt::digita(e, lungo.mid(6));
  f.libero->setFocus();
  e->setText(e->text());
  EXPECT_EQ(e->cursorPosition(), 0);
  zt::fuoco(e);
  e->setText(lungo);
  EXPECT_EQ(e->cursorPosition(), 0);
  e->setText(lungo);
  EXPECT_EQ(e->cursorPosition(), 0);
  zt::digita(e, "!");
  EXPECT_EQ(e->text(), lungo + "!");
}

TEST_F(ControlliTest, IncollaDalMenuContestualeRispettaIlimiti) {
  Finestra f;
  ui::Edit* e = f.a.edit;
  e->setFiltro(ui::Filtro::Cifre);
  e->setLunghezzaMassima(4);
  zt::fuoco(e);
  QGuiApplication::clipboard()->setText("a1b2c3d4e5");
  QContextMenuEvent ev(QContextMenuEvent::Mouse, e->rect().center(), e->mapToGlobal(e->rect().center()));
  QApplication::sendEvent(e, &ev);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_NE(menu, nullptr);
  QAction* incolla = nullptr;
  for (QAction* a : menu->actions())
    if (a->objectName() == "edit-paste") incolla = a;
  ASSERT_NE(incolla, nullptr);
  incolla->trigger();
  menu->close();
  EXPECT_EQ(e->text(), "1234");
}

TEST_F(ControlliTest, MetodoDiInputRispettaIlimiti) {
  Finestra f;
  ui::Edit* e = f.a.edit;
  e->setFiltro(ui::Filtro::Cifre);
  e->setLunghezzaMassima(3);
  zt::fuoco(e);
  QInputMethodEvent ev(QString(), {});
  ev.setCommitString("a1b2c3d4");
  QApplication::sendEvent(e, &ev);
  EXPECT_EQ(e->text(), "123");
}

TEST_F(ControlliTest, FiltriDiCifre) {
  struct Caso {
    ui::Filtro filtro;
    QString digitato, atteso;
  } casi[] = {
      {ui::Filtro::Cifre, "a1b2,3.4 -5", "12345"},
      {ui::Filtro::CifreVirgola, "a1b2,3.4 -5", "12,345"},
      {ui::Filtro::CifreVirgola, ",,5", ",,5"},
      {ui::Filtro::Nessuno, "a1,", "a1,"},
  };
  for (const Caso& c : casi) {
    Finestra f;
    f.a.edit->setFiltro(c.filtro);
    zt::digita(f.a.edit, c.digitato);
    EXPECT_EQ(f.a.edit->text(), c.atteso) << c.digitato.toStdString();
  }

  Finestra f;
  ui::Edit* e = f.a.edit;
  e->setFiltro(ui::Filtro::Cifre);
  zt::digita(e, "12");
  // Home, End, Up, Down and Tab are cleared; the arrows left and right and the deletions pass.
  for (int k : {Qt::Key_Home, Qt::Key_Up, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Backtab}) zt::premi(e, k);
  EXPECT_TRUE(e->hasFocus());
  zt::digita(e, "3");
  EXPECT_EQ(e->text(), "123");
  zt::premi(e, Qt::Key_Left);
  zt::premi(e, Qt::Key_Left);
  zt::premi(e, Qt::Key_Delete);
  zt::digita(e, "9");
  EXPECT_EQ(e->text(), "193");
  zt::premi(e, Qt::Key_End);
  zt::premi(e, Qt::Key_Backspace);
  EXPECT_EQ(e->text(), "13");
  zt::premi(e, Qt::Key_A, Qt::ControlModifier);  // no select-all either
  zt::digita(e, "5");
  EXPECT_EQ(e->text(), "153");

  QGuiApplication::clipboard()->setText("1a2,b3");
  e->setText("");
  zt::premi(e, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(e->text(), "");  // a shortcut is a key like any other: cleared
  f.b.edit->setFiltro(ui::Filtro::CifreVirgola);
  zt::fuoco(f.b.edit);
  f.b.edit->insertFromMimeData();
  EXPECT_EQ(f.b.edit->text(), "12,3");

  // A field without filter lets Tab move on, unless it chooses to keep it; a
  // filtered field may choose to let it go.
  zt::digita(f.libero, "x");
  QTest::keyClick(f.libero, Qt::Key_Tab);
  EXPECT_FALSE(f.libero->hasFocus());
  f.libero->setTabNelCampo(true);
  zt::fuoco(f.libero);
  QTest::keyClick(f.libero, Qt::Key_Tab);
  EXPECT_TRUE(f.libero->hasFocus());
  EXPECT_EQ(f.libero->text(), "x");
  e->setTabNelCampo(false);
  zt::fuoco(e);
  QTest::keyClick(e, Qt::Key_Tab);
  EXPECT_FALSE(e->hasFocus());
}

TEST_F(ControlliTest, MaiuscoloMentreSiDigita) {
  Finestra f;
  ui::Edit* e = f.a.edit;
  e->setMaiuscolo(true);
  QStringList visti;
  QObject::connect(e, &ui::Edit::modificato, [&] { visti << e->text(); });
  zt::digita(e, " ab c");
  EXPECT_EQ(e->text(), "ABC");  // blanks at the ends vanish at once
  EXPECT_EQ(visti.last(), "ABC");
  e->setCursorPosition(1);
  zt::digita(e, " è");  // a blank inside stays; accented letters are not changed
  EXPECT_EQ(e->text(), QString::fromUtf8("A èBC"));
  EXPECT_EQ(e->cursorPosition(), 3);
  e->setText("  abc ");  // from code: untouched
  EXPECT_EQ(e->text(), "  abc ");
}

TEST_F(ControlliTest, InvioSpostaIlFuocoSenzaPremereIlBottone) {
  Finestra f;
  int premuto = 0, invii = 0;
  QObject::connect(f.bottone, &QPushButton::clicked, [&] { ++premuto; });
  f.a.edit->setInvioVerso(f.b.edit);
  f.b.edit->setInvioVerso(f.bottone);
  QObject::connect(f.a.edit, &ui::Edit::invio, [&] { ++invii; });
  zt::digita(f.a.edit, "x");
  zt::premi(f.a.edit, Qt::Key_Return);
  EXPECT_TRUE(f.b.edit->hasFocus());
  EXPECT_EQ(invii, 1);
  zt::premi(f.b.edit, Qt::Key_Enter);
  EXPECT_TRUE(f.bottone->hasFocus());
  zt::premi(f.bottone, Qt::Key_Return);
  EXPECT_EQ(premuto, 0);
  EXPECT_EQ(f.a.edit->text(), "x");
}

TEST_F(ControlliTest, TastoGiuPuoInghiottireUnTasto) {
  Finestra f;
  QObject::connect(f.a.edit, &ui::Edit::tastoGiu, [](QKeyEvent* k, bool* gestito) {
    if (k->key() == Qt::Key_Q) *gestito = true;
  });
  zt::digita(f.a.edit, "aqb");
  EXPECT_EQ(f.a.edit->text(), "ab");
}

// A screen's handlers, as members: some take the signal's arguments, some fewer.
struct Gestori : QObject {
  QString tasti;
  int clic = 0;
  void tastoGiu(QKeyEvent* k, bool* gestito) {
    tasti += k->text();
    if (k->key() == Qt::Key_Q) *gestito = true;
  }
  void premuto() { ++clic; }
  void guasto(QKeyEvent* k) {
    if (k->key() == Qt::Key_X) throw std::runtime_error("disco pieno");
  }
};

TEST_F(ControlliTest, CollegaPassaGliArgomentiEProtegge) {
  Finestra f;
  auto* g = new Gestori;
  QStringList primi;
  ui::collega(f.a.edit, &ui::Edit::tastoGiu, g, &Gestori::tastoGiu);
  ui::collega(f.a.edit, &ui::Edit::tastoGiu, g, &Gestori::guasto);  // the first argument only
  ui::collega(f.a.edit, &ui::Edit::tastoGiu, g, [&](QKeyEvent* k) { primi << k->text(); });
  ui::collega(f.bottone, g, &Gestori::premuto);  // clicked(bool): none taken
  int lambda = 0;
  ui::collega(f.bottone, g, [&] { ++lambda; });

  // A failing handler shows the error notice; the others and the next keys go on.
  zt::digita(f.a.edit, "aqxb");
  EXPECT_EQ(g->tasti, "aqxb");
  EXPECT_EQ(primi, (QStringList{"a", "q", "x", "b"}));
  EXPECT_EQ(f.a.edit->text(), "axb");
  ASSERT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Errore);
  EXPECT_TRUE(dlg.boxes[0].testo.contains("disco pieno"));
  zt::clic(f.bottone);
  EXPECT_EQ(g->clic, 1);
  EXPECT_EQ(lambda, 1);

  // The connection type is kept: a queued handler runs once the loop turns.
  int accodato = 0;
  ui::collega(f.bottone, &QPushButton::clicked, g, [&](bool) { ++accodato; }, Qt::QueuedConnection);
  zt::clic(f.bottone);
  EXPECT_EQ(accodato, 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(accodato, 1);

  // With its screen gone, no handler runs.
  delete g;
  zt::digita(f.a.edit, "q");
  zt::clic(f.bottone);
  EXPECT_EQ(primi.size(), 4);
  EXPECT_EQ(lambda, 2);
  EXPECT_EQ(f.a.edit->text(), "axbq");
}

TEST_F(ControlliTest, RettangoloSoloConIlFuocoEComandoSenzaFuoco) {
  Finestra f;
  int entrato = 0, uscito = 0;
  QObject::connect(f.a.edit, &ui::Edit::entrato, [&] { ++entrato; });
  QObject::connect(f.a.edit, &ui::Edit::uscito, [&] { ++uscito; });
  EXPECT_FALSE(f.a.eff->isVisible());
  EXPECT_EQ(f.a.edit->objectName(), "txtA");
  EXPECT_EQ(f.a.eff->objectName(), "effA");

  zt::fuoco(f.a.edit);
  EXPECT_TRUE(f.a.eff->isVisible());
  EXPECT_FALSE(f.b.eff->isVisible());
  EXPECT_EQ(entrato, 1);

  // A command picture leaves the focus where it is: the field's exit has not run.
  int clic = 0;
  QObject::connect(f.comando, &QToolButton::clicked, [&] { ++clic; });
  EXPECT_EQ(f.comando->focusPolicy(), Qt::NoFocus);
  zt::clic(f.comando);
  EXPECT_EQ(clic, 1);
  EXPECT_TRUE(f.a.edit->hasFocus());
  EXPECT_EQ(uscito, 0);

  zt::fuoco(f.b.edit);
  EXPECT_FALSE(f.a.eff->isVisible());
  EXPECT_TRUE(f.b.eff->isVisible());
  EXPECT_EQ(uscito, 1);

  // Another window's field takes the only rectangle.
  Finestra g;
  zt::fuoco(g.a.edit);
  EXPECT_TRUE(g.a.eff->isVisible());
  EXPECT_FALSE(f.b.eff->isVisible());

  zt::fuoco(g.libero);
  EXPECT_FALSE(g.a.eff->isVisible());
}

TEST_F(ControlliTest, BarraDeiSuggerimenti) {
  QWidget sfondo;
  sfondo.resize(300, 200);
  auto* pan = new QLabel(&sfondo);
  pan->setGeometry(0, 180, 300, 20);
  auto* c = new ui::Comando(&sfondo, "cmdNuovo", "Nuovo", "nuovo");
  c->setGeometry(10, 10, 60, 60);
  ui::collegaSuggerimento(c, pan, "Prepara la schermata.");
  ui::svuotaSuggerimentoSuSfondo(&sfondo, pan);
  sfondo.show();
  QEnterEvent dentro(QPointF(5, 5), QPointF(15, 15), c->mapToGlobal(QPointF(5, 5)));
  QApplication::sendEvent(c, &dentro);
  EXPECT_EQ(pan->text(), "Prepara la schermata.");
  QTest::mouseMove(&sfondo, QPoint(30, 30));  // over the command: stays
  EXPECT_EQ(pan->text(), "Prepara la schermata.");
  QMouseEvent mossa(QEvent::MouseMove, QPointF(200, 100), sfondo.mapToGlobal(QPointF(200, 100)), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&sfondo, &mossa);
  EXPECT_EQ(pan->text(), "");
}

TEST_F(ControlliTest, IlCampoSegueLaLarghezzaDellEdit) {
  Finestra f;
  f.a.edit->setFixedWidth(100);
  QApplication::processEvents();
  f.w.layout()->activate();
  EXPECT_EQ(f.a.holder->width(), 106);
  EXPECT_EQ(f.a.edit->geometry(), QRect(3, 3, 100, f.a.holder->height() - 6));
  zt::fuoco(f.a.edit);
  EXPECT_EQ(f.a.eff->geometry(), f.a.holder->rect());
}

TEST_F(ControlliTest, EtichettaNascosta) {
  QWidget w;
  QLabel* l = ui::creaEtichettaNascosta(&w, "lblFile");
  w.show();
  EXPECT_EQ(l->objectName(), "lblFile");
  EXPECT_FALSE(l->isVisible());
  EXPECT_EQ(w.findChild<QLabel*>("lblFile"), l);
}

}  // namespace

TEST_F(ControlliTest, CaratteriRifiutatiSoloDigitando) {
  Finestra f;
  ui::Edit* e = f.a.edit;
  e->setRifiutati(QString::fromUtf8("&/€è"));
  QStringList tasti;
  QObject::connect(e, &ui::Edit::modificato, [&] { tasti << e->text(); });
  zt::digita(e, QString::fromUtf8("a&b/c€èã"));
  EXPECT_EQ(e->text(), QString::fromUtf8("abcã"));  // ã passes
  EXPECT_EQ(tasti.size(), 4);  // a refused character reaches no handler
  zt::premi(e, Qt::Key_Left);
  zt::premi(e, Qt::Key_Backspace);
  EXPECT_EQ(e->text(), QString::fromUtf8("abã"));
  // Pasted text keeps what it holds.
  QGuiApplication::clipboard()->setText("x&y");
  zt::premi(e, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(e->text(), QString::fromUtf8("abx&yã"));
  // Composed text is typed text.
  e->clear();
  QInputMethodEvent ime;
  ime.setCommitString(QStringLiteral("p/q"));
  QApplication::sendEvent(e, &ime);
  EXPECT_EQ(e->text(), "pq");
}

TEST_F(ControlliTest, TrasformazioniDigitandoAlRilascioEUscendo) {
  using T = ui::Trasforma;
  using M = ui::Momento;
  struct Caso {
    T t;
    M m;
    bool uscendo;
    QString digitato, atteso, dopoUscita;
  } casi[] = {
      {T::Trim, M::Digitando, false, " a b ", "ab", "ab"},  // a blank at the end goes at once
      {T::Maiuscolo, M::Digitando, false, " mà ", " Mà ", " Mà "},
      {T::TrimMaiuscolo, M::Digitando, true, "it 60 ", "IT60", "IT60"},
      {T::TrimMaiuscolo, M::RilascioTasto, true, "it 60 ", "IT60", "IT60"},
      {T::Trim, M::RilascioTasto, true, " x@y.it ", "x@y.it", "x@y.it"},
  };
  for (const Caso& c : casi) {
    Finestra f;
    ui::Edit* e = f.a.edit;
    e->setTrasforma(c.t, c.m, c.uscendo);
    zt::digita(e, QString::fromUtf8(c.digitato.toUtf8()));
    EXPECT_EQ(e->text(), QString::fromUtf8(c.atteso.toUtf8())) << c.digitato.toStdString();
    zt::fuoco(f.b.edit);
    EXPECT_EQ(e->text(), QString::fromUtf8(c.dopoUscita.toUtf8())) << c.digitato.toStdString();
  }

  // On key release: text from code or a paste waits for the next release, or for leaving.
  Finestra f;
  ui::Edit* e = f.a.edit;
  e->setTrasforma(T::TrimMaiuscolo, M::RilascioTasto, true);
  e->setText(" mi ");
  zt::fuoco(e);
  QGuiApplication::clipboard()->setText(" na");
  QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() - 3, e->height() / 2));  // after the last character
  ASSERT_EQ(e->cursorPosition(), 4);
  e->insertFromMimeData();
  EXPECT_EQ(e->text(), " mi  na");
  QTest::keyRelease(e, Qt::Key_Shift);
  EXPECT_EQ(e->text(), "MI  NA");
  e->setText("to ");
  zt::fuoco(f.b.edit);
  EXPECT_EQ(e->text(), "TO");
  // Without "on leaving" the text stays as it is.
  f.b.edit->setTrasforma(T::TrimMaiuscolo, M::RilascioTasto, false);
  f.b.edit->setText(" cf ");
  zt::fuoco(f.b.edit);
  zt::fuoco(e);
  EXPECT_EQ(f.b.edit->text(), " cf ");
}

TEST_F(ControlliTest, ComboProvincia) {
  QWidget w;
  auto* l = new QVBoxLayout(&w);
  ui::CampoProvincia p = ui::creaCampoProvincia(&w, "txtProvRes", "effProvRes");
  ui::Campo altro = ui::creaCampo(&w, "txtAltro", "effAltro");
  l->addWidget(p.holder);
  l->addWidget(altro.holder);
  w.show();
  ui::ComboProvincia* c = p.combo;
  ASSERT_EQ(c->count(), 112);
  EXPECT_EQ(c->itemText(0), "AG");
  EXPECT_EQ(c->itemText(38), "FO");
  EXPECT_EQ(c->itemText(111), "VV");
  EXPECT_EQ(c->currentIndex(), -1);
  EXPECT_EQ(c->objectName(), "txtProvRes");

  c->edit()->setTrasforma(ui::Trasforma::TrimMaiuscolo, ui::Momento::Digitando, true);
  EXPECT_EQ(c->currentText(), "");
  zt::digita(c, "xyz");  // any two characters, never a third
  EXPECT_EQ(c->currentText(), "XY");
  EXPECT_TRUE(p.eff->isVisible());
  zt::premi(c, Qt::Key_Return);  // adds nothing to the list
  EXPECT_EQ(c->count(), 112);
  c->setEditText(QStringLiteral("A very long text from code"));
  EXPECT_EQ(c->currentText(), "A very long text from code");

  c->setCurrentIndex(c->findText("MI"));
  c->svuotaSelezione();
  EXPECT_EQ(c->currentIndex(), -1);
  EXPECT_EQ(c->currentText(), "MI");

  zt::fuoco(altro.edit);
  EXPECT_FALSE(p.eff->isVisible());
  c->setCurrentIndex(c->findText("NA"));
  zt::fuoco(c);  // without the choice the selection stays
  EXPECT_EQ(c->currentIndex(), c->findText("NA"));
  zt::fuoco(altro.edit);
  c->setSvuotaAlFuoco(true);
  zt::fuoco(c);
  EXPECT_EQ(c->currentIndex(), -1);
  EXPECT_EQ(c->currentText(), "NA");
}

// The one writer of stored values into controls, as loaders and editors use it.
TEST_F(ControlliTest, ScriviControlloPerOgniTipoDiControllo) {
  QWidget w;
  auto* edit = new ui::Edit(&w);
  auto* memo = new QPlainTextEdit(&w);
  auto* box = new QCheckBox(&w);
  auto* combo = new QComboBox(&w);
  combo->setEditable(true);
  combo->addItems({"AG", "RM"});
  auto* fisso = new QComboBox(&w);
  fisso->addItems({"Uno", "Due"});

  ui::ScriviControllo(edit, "testo lungo oltre ogni limite");
  ui::ScriviControllo(memo, "riga 1\nriga 2");
  EXPECT_EQ(ui::LeggiControllo(edit), "testo lungo oltre ogni limite");
  EXPECT_EQ(ui::LeggiControllo(memo), "riga 1\nriga 2");

  ui::ScriviControllo(combo, "RM");
  EXPECT_EQ(combo->currentIndex(), 1);
  ui::ScriviControllo(combo, "PZ");  // no item: the selection goes, the text stays
  EXPECT_EQ(combo->currentIndex(), -1);
  EXPECT_EQ(ui::LeggiControllo(combo), "PZ");
  ui::ScriviControllo(fisso, "Due");
  EXPECT_EQ(fisso->currentIndex(), 1);

  const struct {
    const char* valore;
    bool prima, dopo;
  } flag[] = {{"Sì", false, true}, {" Sì ", false, true}, {"No", true, false}, {"Si", true, true}, {"", false, false},
              {"X", true, true}};
  for (const auto& f : flag) {
    box->setChecked(f.prima);
    ui::ScriviControllo(box, QString::fromUtf8(f.valore));
    EXPECT_EQ(box->isChecked(), f.dopo) << f.valore;
  }
  EXPECT_EQ(ui::LeggiControllo(box), "Sì");
}
