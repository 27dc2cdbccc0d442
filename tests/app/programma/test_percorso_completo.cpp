// The whole program as a user meets it: the real start-up and message loop,
// the login, each of the launcher's eight work areas in turn (a record stored,
// found, printed or previewed, the archive exported, back to the launcher), and
// the end of the program when the launcher closes. Runs headless and under a
// real X display (QT_QPA_PLATFORM=xcb).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QEnterEvent>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/Programma.h"
#include "articles/Magazzino.h"
#include "articles/MenuRiepilogo.h"
#include "articles/Riepilogo.h"
#include "articles/TrovaMagazzino.h"
#include "core/Cartella.h"
#include "core/Crypt.h"
#include "core/SchedaArticolo.h"
#include "core/Testo.h"
#include "ddt/DDT.h"
#include "ddt/MenuDDT.h"
#include "ddt/StampaDDT.h"
#include "ddt/TrovaDDT.h"
#include "invoices/Fatture.h"
#include "invoices/ImportaDDT.h"
#include "invoices/MenuFatture.h"
#include "invoices/RiepFatture.h"
#include "invoices/SospeseFat.h"
#include "invoices/StampaFat.h"
#include "invoices/Statistiche.h"
#include "invoices/TrovaFatture.h"
#include "movements/Carichi.h"
#include "movements/ImportaMagazzino.h"
#include "movements/MenuCarico.h"
#include "movements/MenuRiepilogoCarico.h"
#include "movements/RiepilogoCarico.h"
#include "movements/StampaCarico.h"
#include "movements/TrovaCarichi.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "registries/TrovaClienti.h"
#include "registries/TrovaFornitori.h"
#include "shell/Avvio.h"
#include "shell/Password.h"
#include "support/Support.h"
#include "ui/Esportazione.h"
#include "ui/ImportaArticolo.h"
#include "ui/Report.h"
#include "ui/Shell.h"

namespace zt {
namespace {

// main's arguments after GoogleTest has taken out its own flags; the test hands them to
// app::Programma.
int gArgc = 0;
char** gArgv = nullptr;

// The print dialog's double: every print goes into a PDF file of the program
// folder, one file a print, so the walk can see that pages came out.
class Dialoghi : public ScriptedDialogs {
 public:
  // Ends in a slash, since file names are appended to it as they are.
  QString cartella;
  // The PDF paths in print order. The size before the append gives the number: the first print is
  // stampa1.pdf, the second stampa2.pdf.
  QStringList stampati;
  bool stampa(QWidget* owner, QPrinter& printer) override {
    // The base double still does its part, but its answer is not used: the print goes ahead
    // whatever it returns.
    ScriptedDialogs::stampa(owner, printer);
    stampati << cartella + QStringLiteral("stampa%1.pdf").arg(stampati.size() + 1);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(stampati.last());
    return true;
  }
};

// Pages of a PDF file (0 when it is missing).
int Pagine(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  // Counts the page objects. The \b keeps out "/Type /Pages", the node above them, which would add
  // to the count. Latin-1 gives one character for each byte, so binary streams in the file do no
  // harm.
  return int(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))));
}

// The walk's fixture. The steps share one program folder and build on each other: the movements
// and the DDT need the customer and the article stored before, the invoice needs the DDT. Screens
// for one use are driven by actions queued before the click that opens them, while the hooks note
// what was opened, shown and previewed for the steps to check.
class Percorso : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    // The temporary path has no slash at its end, and names are joined to dir without one.
    dir = tmp_.path() + "/";
    dlg.cartella = dir;
    core::ImpostaCartellaProgramma(dir);
    ui::setDialogs(&dlg);
    // Nothing is really opened: the request is noted in aperti and reported as done.
    ui::Shell::setHook([this](const QString& t) {
      aperti << t;
      return true;
    });
    // Each screen for one use comes here. Its class is noted even when no action waits for it, so
    // an unexpected screen shows up in the final comparison of mostrati.
    ui::setModalHook([this](ui::Form* f) {
      mostrati << QString::fromLatin1(f->metaObject()->className());
      if (modali.empty()) return;
      // Taken off the queue before it runs, so a screen opened from within the action gets the
      // next action and not this one again.
      auto azione = std::move(modali.front());
      modali.pop_front();
      azione(f);
    });
    // Takes the place of the preview window: the report lays out its pages and each page becomes
    // one entry of anteprime, so a report of two pages adds two.
    ui::Report::setHookAnteprima([this](ui::Report& r) {
      r.prepara();
      for (const ui::PaginaReport& p : r.pagine()) anteprime << p.testi().join('\n');
    });
    // The password must be on disk before the program starts. It is stored encoded and in
    // capitals, while accesso() types it in small letters.
    QFile pw(dir + "unins000.dll");
    ASSERT_TRUE(pw.open(QIODevice::WriteOnly));
    pw.write("[Accesso]\r\nValore=" + core::CryptEncode("SEGRETA").toLatin1() + "\r\n");
  }
  void TearDown() override {
    // The hooks hold a pointer to this fixture and dlg is its member, so they are withdrawn before
    // it is destroyed.
    ui::Report::setHookAnteprima(nullptr);
    ui::setModalHook(nullptr);
    ui::Shell::setHook(nullptr);
    ui::setDialogs(nullptr);
    core::ImpostaCartellaProgramma(QString());
  }

  QByteArray leggi(const QString& nome) const {
    QFile f(dir + nome);
    // A missing file reads as an empty one; a check for some content then fails in both cases.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // The next per-use screen, as its class, for the action.
  template <class T>
  void poi(std::function<void(T*)> azione) {
    // Must be called before the click that opens the screen. The action is copied into the queue,
    // because it runs long after this call has returned.
    modali.push_back([azione](ui::Form* f) {
      auto* t = qobject_cast<T*>(f);
      // A screen of another class fails the test and leaves the action undone. The assertion ends
      // only this lambda, so the walk learns of it through HasFatalFailure().
      ASSERT_TRUE(t) << f->metaObject()->className();
      azione(t);
    });
  }
  // A work area's screen is on show in the launcher's place, with the focus
  // where its first field is, and it fits a laptop screen of 1366 x 768.
  void inPrimoPiano(ui::Form* f, QWidget* campo) {
    ASSERT_TRUE(f->isVisible()) << f->objectName().toStdString();
    EXPECT_LE(f->minimumSizeHint().width(), 1366) << f->objectName().toStdString();
    EXPECT_LE(f->minimumSizeHint().height(), 768) << f->objectName().toStdString();
    EXPECT_FALSE(frmAvvio->isVisible());
    // Waited for before the focus is looked at: the application has a focus widget only once one
    // of its windows is active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(f)) << f->objectName().toStdString();
    // A null campo leaves the focus unchecked.
    if (campo) {
      EXPECT_EQ(QApplication::focusWidget(), campo) << f->objectName().toStdString();
    }
  }
  // Back from a screen for one use, the keyboard is again with the screen
  // that opened it.
  static void diNuovoAttiva(ui::Form* f) {
    // Under a real display the activation arrives as a later event, so it is waited for and not
    // just read.
    EXPECT_TRUE(QTest::qWaitForWindowActive(f)) << f->objectName().toStdString();
  }
  // The stored record found through the screen's search by one criterion: one
  // line, loaded by a double-click; the keyboard is back with the screen.
  template <class Trova>
  void trova(ui::Form* e, QWidget* cmdTrova, ui::Edit* Trova::*criterio, const QString& testo) {
    // criterio points to a member of the search screen, so the same helper serves every search
    // screen and each of its fields. The action is queued first because the search opens and ends
    // within the click on cmdTrova.
    poi<Trova>([criterio, testo](Trova* t) {
      digita(t->*criterio, testo);
      clic(t->btnCerca);
      ASSERT_EQ(t->lstRecords->conta(), 1);
      clicRiga(t->lstRecords, 0, true);
    });
    clic(cmdTrova);
    diNuovoAttiva(e);
  }
  // The archive exported through the export screen; the file holds the record.
  void esporta(QWidget* cmdEsporta, const QString& file, const QByteArray& contiene) {
    poi<ui::SchermoEsportazione>([](ui::SchermoEsportazione* x) { clic(x->cmdEsporta); });
    clic(cmdEsporta);
    EXPECT_TRUE(leggi(file).contains(contiene)) << file.toStdString();
    // The file is passed on for opening with its path in quotes, and this must be the latest
    // request.
    EXPECT_EQ(aperti.last(), "\"" + dir + file + "\"");
  }
  // The mouse over a command writes its whole hint into the hint bar.
  static void suggerimentoIntero(QWidget* comando, QLabel* panInfo) {
    // No pointer is moved: the enter event goes straight to the command, which works the same
    // headless.
    QEnterEvent sopra(QPointF(5, 5), QPointF(5, 5), comando->mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(comando, &sopra);
    ASSERT_FALSE(panInfo->text().isEmpty());
    // The text is measured in the bar's own font against the room inside the bar; a wider hint
    // would be cut off.
    EXPECT_LE(panInfo->fontMetrics().horizontalAdvance(panInfo->text()), panInfo->contentsRect().width())
        << panInfo->text().toStdString();
  }
  // Closing a work area shows the launcher again, active.
  void ritorno(QWidget* esci, ui::Form* f) {
    clic(esci);
    EXPECT_FALSE(f->isVisible()) << f->objectName().toStdString();
    // Fatal, because the next work area is opened by a click on the launcher.
    ASSERT_TRUE(frmAvvio->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(frmAvvio));
  }
  // One more print came out, with at least one page.
  void stampato() {
    // To be called once after each print. The expected count goes up here, so a print that is
    // missing and one that came out twice both fail: at the third call exactly three files must be
    // there.
    ASSERT_EQ(dlg.stampati.size(), ++stampe_);
    EXPECT_GE(Pagine(dlg.stampati.last()), 1) << dlg.stampati.last().toStdString();
  }

  // The document on screen previewed, printed and written to its PDF file.
  template <class Anteprima, class Stampa, class Pdf, class Editor>
  void documento(Editor* e, const QString& pdf) {
    // The count before the preview, so that the document is shown to take exactly one page.
    const int pagine = anteprime.size();
    poi<Anteprima>([](Anteprima* a) { clic(a->btnStampa); });
    clic(e->cmdAnteprima);
    ASSERT_EQ(anteprime.size(), pagine + 1);
    EXPECT_TRUE(anteprime.last().contains("Rossi Anna"));
    EXPECT_TRUE(anteprime.last().contains("Vite M6"));
    poi<Stampa>([](Stampa* s) { clic(s->btnStampa); });
    clic(e->cmdStampa);
    stampato();
    // The PDF file is not a print: it must not add to dlg.stampati, or the next stampato() would
    // find one too many. That is why only its opening and its pages are checked.
    poi<Pdf>([](Pdf* p) { clic(p->btnStampa); });
    clic(e->cmdPDF);
    EXPECT_EQ(aperti.last(), "\"" + dir + pdf + "\"");
    EXPECT_GE(Pagine(dir + pdf), 1);
  }

  void accesso();
  void clienti();
  void fornitori();
  void magazzino();
  void inventario();
  void movimento(movements::EditoreMovimenti* e, shell::Cliccabile* area, movements::MenuMovimenti* menu, bool carico);
  void riepilogoCarichi();
  void ddt();
  void fatture();
  void cammina();

  // Removes the program folder and all it holds when the fixture goes.
  QTemporaryDir tmp_;
  QString dir;
  Dialoghi dlg;
  QStringList aperti;
  QStringList anteprime;  // the texts of each previewed page
  // The actions for the screens for one use still to come, first in, first out.
  std::deque<std::function<void(ui::Form*)>> modali;
  // The classes of the screens for one use in the order they opened, compared as a whole at the
  // end of cammina().
  QStringList mostrati;
  // Tells the test whether the walk got through without a fatal failure, and so how to end the
  // message loop.
  bool camminato = false;
  // The prints the walk has asked for so far, kept by stampato().
  int stampe_ = 0;
};

void Percorso::accesso() {
  // Fatal, since the lines below use the pointer; it is set by the program's own start-up.
  ASSERT_NE(frmPassword, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frmPassword));
  EXPECT_TRUE(QTest::qWaitForWindowActive(frmPassword));
  EXPECT_EQ(QApplication::focusWidget(), frmPassword->txtPassword);
  digita(frmPassword->txtPassword, "segreta");
  premi(frmPassword->txtPassword, Qt::Key_Return);
  ASSERT_NE(frmAvvio, nullptr);
  ASSERT_TRUE(frmAvvio->isVisible());
  EXPECT_FALSE(frmPassword->isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(frmAvvio));
  // Maximised, with or without a window manager to do it.
  const QSize schermo = frmAvvio->screen()->availableGeometry().size();
  // At least as large, not equal: a maximised window's frame may reach past the screen's edges.
  EXPECT_GE(frmAvvio->frameGeometry().width(), schermo.width());
  EXPECT_GE(frmAvvio->frameGeometry().height(), schermo.height());
}

void Percorso::clienti() {
  clic(frmAvvio->imgClienti);
  TfrmClienti* c = frmClienti;
  inPrimoPiano(c, c->txtCognome);
  clic(c->cmdNuovo);
  digita(c->txtCognome, "Rossi");
  premi(c->txtCognome, Qt::Key_Return);
  // Return must have moved the focus to the first name. The text goes to whichever field has the
  // focus, and txtNome, read after the search, shows that it was the right one.
  digita(QApplication::focusWidget(), "Anna");
  digita(c->txtComuneRes, "Napoli");
  clic(c->cmdSalva);
  EXPECT_EQ(c->lblPosizione->text(), "1");
  // Empties the editor, so what the search brings back can only come from the archive.
  clic(c->cmdNuovo);
  EXPECT_EQ(c->txtCognome->text(), "");
  // Part of the surname in small letters is enough to find "Rossi".
  trova<TfrmTrovaClienti>(c, c->cmdTrova, &TfrmTrovaClienti::txtCognome, "ross");
  EXPECT_EQ(c->txtNome->text(), "Anna");
  EXPECT_EQ(c->lblPosizione->text(), "1");
  clic(c->cmdAnteprima);
  // last() needs a list that is not empty.
  ASSERT_FALSE(anteprime.isEmpty());
  EXPECT_TRUE(anteprime.last().contains("Rossi")) << anteprime.last().toStdString();
  // No action is queued for the preview or the print: here they open no screen for one use, and
  // mostrati would show it if they did.
  clic(c->cmdStampa);
  stampato();
  esporta(c->cmdEsporta, "Clienti.xls", "Napoli");
  ritorno(c->cmdEsci, c);
}

void Percorso::fornitori() {
  clic(frmAvvio->btnFornitori);  // the caption picture does as the picture
  TfrmFornitori* f = frmFornitori;
  inPrimoPiano(f, f->txtDitta);
  clic(f->cmdNuovo);
  digita(f->txtDitta, "Alfa Srl");
  digita(f->txtArticoli, "viti e bulloni");
  clic(f->cmdSalva);
  clic(f->cmdNuovo);
  // The criterion is a word from the end of "viti e bulloni", so the search must look inside the
  // field.
  trova<TfrmTrovaFornitori>(f, f->cmdTrova, &TfrmTrovaFornitori::txtArticoli, "bulloni");
  EXPECT_EQ(f->txtDitta->text(), "Alfa Srl");
  clic(f->cmdAnteprima);
  EXPECT_TRUE(anteprime.last().contains("Alfa Srl"));
  clic(f->cmdStampa);
  stampato();
  esporta(f->cmdEsporta, "Fornitori.xls", "viti e bulloni");
  ritorno(f->cmdEsci, f);
}

void Percorso::magazzino() {
  clic(frmAvvio->imgMagazzino);
  TfrmMagazzino* m = frmMagazzino;
  inPrimoPiano(m, m->txtCodice);
  clic(m->cmdNuovo);
  digita(m->txtCodice, "A1");
  digita(m->txtTipologia, "Viteria");
  digita(m->txtDescrizione, "Vite M6");
  digita(m->txtFornitore, "Alfa Srl");
  // The number fields are cleared first, so that whatever a new card holds there does not mix with
  // the typed digits.
  m->txtGiacenza->clear();
  // The starting stock that movimento() counts from.
  digita(m->txtGiacenza, "10");
  m->txtCosto->clear();
  // Decimals are typed with a comma.
  digita(m->txtCosto, "1,5");
  m->txtPrezzo->clear();
  digita(m->txtPrezzo, "2,5");
  clic(m->cmdSalva);
  EXPECT_EQ(m->lblPosizione->text(), "1");
  clic(m->cmdNuovo);
  trova<TfrmTrovaMagazzino>(m, m->cmdTrova, &TfrmTrovaMagazzino::txtDescrizione, "vite");
  EXPECT_EQ(m->txtCodice->text(), "A1");
  EXPECT_EQ(m->txtGiacenza->text(), "10");
  clic(m->cmdStampa);
  stampato();
  esporta(m->cmdEsporta, "Magazzino.xls", "Vite M6");
  ritorno(m->cmdEsci, m);
}

void Percorso::inventario() {
  clic(frmAvvio->imgInventario);
  TfrmMenuRiepilogo* menu = frmMenuRiepilogo;
  inPrimoPiano(menu, menu->txtTipologia);
  digita(menu->txtTipologia, "Viteria");
  poi<TfrmRiepilogo>([this](TfrmRiepilogo* r) {
    ASSERT_EQ(r->lstRecords->conta(), 1);
    EXPECT_TRUE(r->lstRecords->riga(0).startsWith("A1 ")) << r->lstRecords->riga(0).toStdString();
    // Printed from inside the action, while the summary is still open; btnEsci then ends it and
    // the click on btnVisualizza returns.
    clic(r->btnStampa);
    stampato();
    clic(r->btnEsci);
  });
  clic(menu->btnVisualizza);
  // Unlike the editors, the summary leaves its menu on show, so it is the menu that leads back to
  // the launcher.
  EXPECT_TRUE(menu->isVisible());
  ritorno(menu->imgEsci, menu);
}

// Goods-in or goods-out: the year menu, the editor with an article taken from
// the archive (its stock moves), the search, the card print, the export.
void Percorso::movimento(movements::EditoreMovimenti* e, shell::Cliccabile* area, movements::MenuMovimenti* menu,
                         bool carico) {
  clic(area);
  inPrimoPiano(menu, menu->txtAnnoLavoro);
  const QString anno = menu->txtAnnoLavoro->text();
  EXPECT_EQ(anno, QString::number(QDate::currentDate().year()));
  clic(menu->btnApriLavoro);
  EXPECT_FALSE(menu->isVisible());
  inPrimoPiano(e, e->txtNumDoc);
  // The year and the direction choose the archive: for 2024, 2024.odc holds the goods in and
  // 2024.ods the goods out.
  EXPECT_EQ(e->lblFile->text(), dir + anno + (carico ? ".odc" : ".ods"));
  clic(e->cmdNuovo);
  digita(e->txtNumDoc, carico ? "F 12" : "R 7");
  if (carico) {
    digita(e->txtFornitore, "Alfa Srl");
  } else {
    // Goods out go to a customer: a search with no criterion lists the one stored by clienti(),
    // whose surname and first name are joined in the field.
    poi<TfrmTrovaClienti>([](TfrmTrovaClienti* t) {
      clic(t->btnCerca);
      clicRiga(t->lstRecords, 0, true);
    });
    clic(e->impCliente);
    EXPECT_EQ(e->txtFornitore->text(), "Rossi Anna");
  }
  e->txtQuant->clear();
  digita(e->txtQuant, carico ? "3" : "4");
  poi<ui::SchermoImportaArticolo>([](ui::SchermoImportaArticolo* p) {
    clic(p->btnCerca);
    clicRiga(p->lstRecords, 0);
    // This answer lets the stock follow the movement, as the check below expects; ddt() gives the
    // other one.
    clic(p->btnAggiorna);
  });
  clic(e->btnImpEsame);
  EXPECT_EQ(e->txtCodice->text(), "A1");
  clic(e->cmdSalva);
  EXPECT_EQ(e->lblPosizione->text(), "1");
  EXPECT_EQ(dlg.boxes.back().testo, "La scheda corrente è stata inserita in archivio.");
  // 10 in the card, 3 in, 4 out.
  using A = core::TSchedaArticolo;
  // Read from the file and not from the screen. The archive holds a single card, so its bytes are
  // the card. Goods in run first, 10 + 3 = 13, then goods out, 13 - 4 = 9; in the other order the
  // first check would meet 6.
  EXPECT_EQ(core::Scheda(A::tracciato(), leggi("Magazzino.pro")).leggi(A::Giacenza), carico ? "13" : "9");
  clic(e->cmdNuovo);
  // The base class serves both directions: the screen that opens is TfrmTrovaCarichi or
  // TfrmTrovaScarichi. The code is found in small letters too.
  trova<movements::TrovaMovimenti>(e, e->cmdTrova, &movements::TrovaMovimenti::txtCodice, "a1");
  EXPECT_EQ(e->txtNumDoc->text(), carico ? "F 12" : "R 7");
  EXPECT_EQ(e->lblPosizione->text(), "1");
  poi<movements::StampaMovimento>([](movements::StampaMovimento* s) { clic(s->btnStampa); });
  clic(e->cmdStampa);
  stampato();
  esporta(e->cmdEsporta, carico ? "Operazioni_Carico.xls" : "Operazioni_Scarico.xls", carico ? "F 12" : "R 7");
  ritorno(e->cmdEsci, e);
}

void Percorso::riepilogoCarichi() {
  clic(frmAvvio->imgCarichi);
  // The summary is reached from the goods-in menu, not from the launcher.
  clic(frmMenuCarico->btnApriRiepLavoro);
  TfrmMenuRiepilogoCarico* r = frmMenuRiepilogoCarico;
  inPrimoPiano(r, r->txtTipologia);
  // The whole year, so the card falls inside the period on whatever day the test runs.
  r->txtGiornoInizio->setEditText("01");
  r->txtMeseInizio->setEditText("Gennaio");
  r->txtGiornoFine->setEditText("31");
  r->txtMeseFine->setEditText("Dicembre");
  poi<movements::RiepilogoMovimenti>([this](movements::RiepilogoMovimenti* l) {
    // The goods-out movement is stored only after this step, so one line is all there can be.
    ASSERT_EQ(l->lstRecords->conta(), 1);
    EXPECT_TRUE(l->lstRecords->riga(0).contains("A1"));
    clic(l->btnStampa);
    stampato();
    clic(l->btnEsci);
  });
  clic(r->btnVisualizza);
  ritorno(r->btnEsci, r);
}

void Percorso::ddt() {
  clic(frmAvvio->imgDDT);
  TfrmMenuDDT* menu = frmMenuDDT;
  inPrimoPiano(menu, menu->txtAnnoPreventivi);
  clic(menu->btnApriPreventivi);
  TfrmDDT* d = frmDDT;
  inPrimoPiano(d, d->txtCliente);
  clic(d->cmdNuovo);
  poi<TfrmTrovaClienti>([](TfrmTrovaClienti* t) {
    clic(t->btnCerca);
    clicRiga(t->lstRecords, 0, true);
  });
  clic(d->impCliente);
  EXPECT_EQ(d->txtCliente->text(), "Rossi Anna");
  // Index 0 is the document's first line; quantity and article must go to the same one.
  digita(d->txtQuant[0], "2");
  poi<ui::SchermoImportaArticolo>([](ui::SchermoImportaArticolo* p) {
    clic(p->btnCerca);
    clicRiga(p->lstRecords, 0);
    // The article is copied into the line and the stock is left as it is.
    clic(p->btnNonAggiornare);
  });
  clic(d->impMag[0]);
  EXPECT_EQ(d->txtCodice[0]->text(), "A1");
  clic(d->cmdSalva);
  EXPECT_EQ(d->lblPosizione->text(), "1");
  clic(d->cmdNuovo);
  trova<TfrmTrovaDDT>(d, d->cmdTrova, &TfrmTrovaDDT::txtCliente, "rossi");
  EXPECT_EQ(d->txtCliente->text(), "Rossi Anna");
  EXPECT_EQ(d->lblPosizione->text(), "1");
  suggerimentoIntero(d->cmdEsporta, d->panInfo);  // the longest hint
  documento<TfrmAnteprimaDDT, TfrmStampaDDT, TfrmCrea_PDF_DDT>(d, "DDT.pdf");
  esporta(d->cmdEsporta, "DDT.xls", "Rossi Anna");
  ritorno(d->cmdEsci, d);
}

void Percorso::fatture() {
  clic(frmAvvio->imgProforma);
  TfrmMenuFatture* menu = frmMenuFatture;
  inPrimoPiano(menu, menu->txtAnnoFatture);
  const QString anno = menu->txtAnnoFatture->text();
  clic(menu->btnApriFatture);
  TfrmFatture* f = frmFatture;
  inPrimoPiano(f, f->txtCliente);
  clic(f->cmdNuovo);
  // The stored DDT fills the invoice.
  poi<TfrmImportaDDT>([anno](TfrmImportaDDT* i) {
    // The year is already filled in from the invoices' own. It has to be opened before the search
    // can list its documents.
    EXPECT_EQ(i->txtAnno->text(), anno);
    clic(i->btnApri);
    clic(i->btnCerca);
    ASSERT_EQ(i->lstRecords->conta(), 1);
    clicRiga(i->lstRecords, 0, true);
  });
  clic(f->cmdImpDDT);
  EXPECT_EQ(f->txtCliente->text(), "Rossi Anna");
  // The article came with the DDT: nothing was typed into the invoice's lines.
  EXPECT_EQ(f->txtCodice[0]->text(), "A1");
  clic(f->cmdSalva);
  EXPECT_EQ(f->lblPosizione->text(), "1");
  clic(f->cmdNuovo);
  trova<TfrmTrovaFatture>(f, f->cmdTrova, &TfrmTrovaFatture::txtCliente, "rossi");
  EXPECT_EQ(f->txtCliente->text(), "Rossi Anna");
  EXPECT_EQ(f->lblPosizione->text(), "1");
  suggerimentoIntero(f->cmdAnteprima, f->panInfo);
  documento<TfrmAnteprimaFat, TfrmStampaFat, TfrmCrea_PDF_Fat>(f, "Fattura.pdf");
  poi<TfrmSospeseFat>([](TfrmSospeseFat* s) {
    // The one invoice just stored is among those listed here.
    EXPECT_EQ(s->lstRecords->conta(), 1);
    clic(s->btnChiudi);
  });
  clic(f->cmdSospese);
  poi<invoices::RiepilogoFatture>([this](invoices::RiepilogoFatture* r) {
    ASSERT_EQ(r->lstRecords->conta(), 1);
    EXPECT_TRUE(r->lstRecords->riga(0).contains("Rossi Anna"));
    clic(r->btnStampa);
    stampato();
    clic(r->btnEsci);
  });
  clic(f->cmdRiepAnnuale);
  esporta(f->cmdEsporta, "Fatture.xls", "Rossi Anna");
  // Taken while the invoice is still on screen, for the comparison with the chart below.
  const QString totale = f->txtTotFattura->text();
  ritorno(f->cmdEsci, f);

  // The year's takings charted from the invoice menu, printed in two copies.
  clic(frmAvvio->btnProforma);
  clic(menu->btnApriRiepStats);
  TfrmStatistiche* s = frmStatistiche;
  EXPECT_FALSE(menu->isVisible());
  inPrimoPiano(s, s->txtAnno);
  EXPECT_EQ(s->txtAnno->text(), anno);
  clic(s->btnApri);
  ASSERT_TRUE(s->panContainer->isVisible());
  const auto& punti = s->ChartStats->punti();
  // Fatal, because the loop below reads twelve points by index.
  ASSERT_EQ(punti.size(), 12u);
  double atteso = 0;
  ASSERT_TRUE(core::TestoInNumero(totale, atteso)) << totale.toStdString();
  // Points count from 0 and months from 1: in March only m = 2 may hold the invoice's total,
  // rounded to a whole number, and the other eleven must be 0.
  for (int m = 0; m < 12; ++m)
    EXPECT_EQ(punti[size_t(m)].valore, m + 1 == QDate::currentDate().month() ? core::Arrotonda(atteso, 0) : 0) << m;
  clic(s->btnTorta);
  // The answer has to be waiting before the click, which asks for the number of copies.
  dlg.input.push_back(QStringLiteral("2"));
  clic(s->btnStampa);
  stampato();
  // Both copies go into one file: a single print for stampato(), with two pages for the one-page
  // chart.
  EXPECT_EQ(Pagine(dlg.stampati.last()), 2);
  ritorno(s->btnEsci, s);
}

void Percorso::cammina() {
  accesso();
  // A fatal assertion ends only the function it stands in, so each step first asks whether an
  // earlier one failed; without the earlier records it would fail for the wrong reason. A plain
  // EXPECT does not stop the walk.
  if (!HasFatalFailure()) clienti();
  if (!HasFatalFailure()) fornitori();
  if (!HasFatalFailure()) magazzino();
  if (!HasFatalFailure()) inventario();
  // Goods in before goods out: the stock figures in movimento() and the single line in
  // riepilogoCarichi() depend on this order.
  if (!HasFatalFailure()) movimento(frmCarichi, frmAvvio->imgCarichi, frmMenuCarico, true);
  if (!HasFatalFailure()) riepilogoCarichi();
  if (!HasFatalFailure()) movimento(frmScarichi, frmAvvio->imgScarichi, frmMenuScarico, false);
  if (!HasFatalFailure()) ddt();
  if (!HasFatalFailure()) fatture();
  // Settled before the checks below, which are not fatal: if they fail, the program still ends
  // through the launcher.
  camminato = !HasFatalFailure();
  // No warning or error on the way, and every screen met once where expected.
  for (const Box& b : dlg.boxes)
    EXPECT_TRUE(b.icona != ui::Icona::Avviso && b.icona != ui::Icona::Errore) << b.testo.toStdString();
  // The classes are the real ones, also where an action asked for a base class. TfrmTrovaClienti
  // comes three times: from the customers, the goods out and the DDT.
  EXPECT_EQ(mostrati, (QStringList{"TfrmTrovaClienti", "TfrmExpClienti", "TfrmTrovaFornitori", "TfrmExpFornitori",
                                   "TfrmTrovaMagazzino", "TfrmExpMagazzino", "TfrmRiepilogo",
                                   "TfrmImportaMagazzino", "TfrmTrovaCarichi", "TfrmStampaCarico", "TfrmExpCarichi",
                                   "TfrmRiepilogoCarico", "TfrmTrovaClienti", "TfrmImportaMagazzinoSca",
                                   "TfrmTrovaScarichi", "TfrmStampaScarico", "TfrmExpScarichi", "TfrmTrovaClienti",
                                   "TfrmImportaMagazzinoDoc", "TfrmTrovaDDT", "TfrmAnteprimaDDT", "TfrmStampaDDT",
                                   "TfrmCrea_PDF_DDT", "TfrmExpDDT", "TfrmImportaDDT", "TfrmTrovaFatture",
                                   "TfrmAnteprimaFat", "TfrmStampaFat", "TfrmCrea_PDF_Fat", "TfrmSospeseFat",
                                   "TfrmRiepAnnuale", "TfrmExpFatture"}));
}

// app::Programma runs the message loop and returns its exit code. The function passed to it only
// sets timers, and the walk runs from the first of them, inside the loop. Code 0 means the
// launcher was closed, 3 that the walk broke off, 4 that time ran out.
TEST_F(Percorso, DalLoginPerOttoAreeFinoAllaChiusura) {
  // The temporary of a save that a crash cut short, gone after the start.
  QFile orfano(dir + ".zoz.Ab12Cd");
  // Created before the start, whose clean-up is to remove it.
  ASSERT_TRUE(orfano.open(QIODevice::WriteOnly));
  orfano.close();
  // One in a folder elsewhere that the attachments' folder links to stays.
  QTemporaryDir altrove;
  QFile estraneo(altrove.filePath(".zoz.Ef34Gh"));
  ASSERT_TRUE(estraneo.open(QIODevice::WriteOnly));
  estraneo.close();
  // The start's clean-up may work in the program folder but must not follow this link out of it.
  ASSERT_TRUE(QFile::link(altrove.path(), dir + "Documenti_Allegati"));
  bool chiuso = false;
  const int rc = app::Programma(gArgc, gArgv, [&] {
    // Windows come and go during the walk, so the last one closing must not end the program by
    // itself.
    EXPECT_FALSE(QApplication::quitOnLastWindowClosed());
    // A zero timer fires once the loop runs, so clicks, focus and activation are handled as they
    // are for a user.
    QTimer::singleShot(0, [&] {
      cammina();
      if (camminato) {
        chiuso = true;
        frmAvvio->close();  // the launcher's close box ends the program
      } else {
        // The launcher is left alone after a broken walk; a code of its own tells this from a
        // normal end.
        QCoreApplication::exit(3);
      }
    });
    // Whatever happens, the loop ends.
    QTimer::singleShot(180000, [] { QCoreApplication::exit(4); });
  });
  // The code alone would not do: this shows that the end came from the launcher after a whole
  // walk.
  EXPECT_TRUE(chiuso);
  EXPECT_EQ(rc, 0);
  EXPECT_FALSE(orfano.exists());
  EXPECT_TRUE(estraneo.exists());
}

}  // namespace
}  // namespace zt

int main(int argc, char** argv) {
  // Set only when nothing is chosen, so a run with xcb keeps its display. It must come before the
  // application object is made, which reads it then.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // Taken after InitGoogleTest, which lowers argc as it removes its flags.
  zt::gArgc = argc;
  zt::gArgv = argv;
  return RUN_ALL_TESTS();
}
