// The report engine: the list report over pages, the card template, the three
// outputs and their failures.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "support/SenzaRoot.h"
#include "support/Support.h"
#include "ui/Guard.h"
#include "ui/Report.h"
#include "ui/ReportElenco.h"
#include "ui/ReportScheda.h"

namespace zt {
namespace {

QString PdfInTesto(const QString& path) {
  QProcess p;
  p.start("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList Righe(int n) {
  QStringList l;
  for (int i = 1; i <= n; ++i) l << QString("Riga %1 ").arg(i, 3, 10, QChar('0')) + QString(60, QChar('x'));
  return l;
}

// The texts of one template object on a prepared page.
std::vector<const ui::ElementoPagina*> Di(const ui::PaginaReport& p, const QString& nome) {
  std::vector<const ui::ElementoPagina*> v;
  for (const ui::ElementoPagina& e : p.elementi)
    if (e.nome == nome && e.tipo == ui::ElementoPagina::Tipo::Testo) v.push_back(&e);
  return v;
}

TEST(ReportElenco, HeightsFollowTheNumberOfLines) {
  ui::Report r = ui::ReportElenco("Titolo", Righe(100), QDate(2024, 3, 5));
  EXPECT_NEAR(r.oggetto("txtRiepilogo").h, ui::UnitaInMm(1282.2), 1e-9);
  EXPECT_NEAR(r.banda("MasterData").altezza, ui::UnitaInMm(1292.2), 1e-9);
  EXPECT_TRUE(r.orizzontale);
  EXPECT_EQ(r.oggetto("txtPagina").text(), "Stampa eseguita in data 05/03/2024");
  EXPECT_EQ(r.trova("nessuno"), nullptr);
  EXPECT_THROW(r.oggetto("nessuno"), std::exception);
}

TEST(ReportElenco, ALongListContinuesOverLandscapePagesWithTheFooterOnEach) {
  for (int n : {100, 260}) {
    const QStringList righe = Righe(n);
    ui::Report r = ui::ReportElenco("Riepilogo articoli in magazzino", righe, QDate(2024, 3, 5));
    r.prepara();
    const auto& pagine = r.pagine();
    ASSERT_GE(pagine.size(), 2u) << n;
    QStringList stampate;
    for (size_t i = 0; i < pagine.size(); ++i) {
      const ui::PaginaReport& p = pagine[i];
      EXPECT_TRUE(p.orizzontale);
      EXPECT_DOUBLE_EQ(p.larghezza, 297);
      EXPECT_DOUBLE_EQ(p.altezza, 210);
      auto piede = Di(p, "txtPagina");
      ASSERT_EQ(piede.size(), 1u) << "page " << i;
      EXPECT_EQ(piede[0]->testo, "Stampa eseguita in data 05/03/2024");
      EXPECT_NEAR(piede[0]->box.bottom(), 200 - ui::UnitaInMm(30.24 - 7.56 - 18.9), 1e-6);
      EXPECT_EQ(Di(p, "txtTitolo").size(), i == 0 ? 1u : 0u);
      for (const ui::ElementoPagina* e : Di(p, "txtRiepilogo")) {
        // Inside the page area, above the footer band.
        EXPECT_GE(e->box.top(), 10 - 1e-6);
        EXPECT_LE(e->box.bottom(), 200 - ui::UnitaInMm(30.24) + 1e-6);
        stampate << e->testo;
      }
      // The page is used: a following page starts only when this one is full.
      if (i + 1 < pagine.size()) {
        EXPECT_GT(Di(p, "txtRiepilogo").back()->box.bottom(), 200 - ui::UnitaInMm(30.24) - ui::UnitaInMm(12.822));
      }
    }
    EXPECT_EQ(stampate, righe) << n;  // every line once, in order
    // One page holds about 53 lines of 12.822 units.
    EXPECT_EQ(pagine.size(), size_t(n <= 51 ? 1 : 1 + (n - 51 + 52) / 53)) << n;
  }
}

TEST(ReportElenco, AnEmptyListPrintsOnePageWithTitleAndFooter) {
  ui::Report r = ui::ReportElenco("Vuoto", {}, QDate(2024, 3, 5));
  r.prepara();
  ASSERT_EQ(r.pagine().size(), 1u);
  QStringList testi = r.pagine()[0].testi();
  testi.removeAll(QString());
  EXPECT_EQ(testi, QStringList({"Vuoto", "Stampa eseguita in data 05/03/2024"}));
}

TEST(ReportElenco, ALineIsCutAtTheBoxAndNeverWrapped) {
  const QString lunga = QString(400, QChar('A'));
  ui::Report r = ui::ReportElenco("T", {lunga, "breve"}, QDate(2024, 3, 5));
  r.prepara();
  auto righe = Di(r.pagine()[0], "txtRiepilogo");
  ASSERT_EQ(righe.size(), 2u);
  // Courier 8 pt: 4.8 pt a character, 1031.81 units less the inner margins.
  const int entrano = int((ui::UnitaInMm(1031.81 - 4) * 72 / 25.4) / 4.8);
  EXPECT_EQ(righe[0]->testo, lunga.left(entrano));
  EXPECT_EQ(righe[1]->testo, "breve");
  EXPECT_NEAR(righe[1]->box.top() - righe[0]->box.top(), ui::UnitaInMm(12.822), 1e-9);
}

TEST(ReportTaglio, WholeCharactersUpToTheEdge) {
  // Helvetica 10 pt: "W" is 9.44 pt wide, "i" 2.22 pt; characters outside the code page count as "?".
  const double mmPt = 25.4 / 72;
  struct Caso {
    QString riga;
    double punti;
    QString atteso;
  };
  const Caso casi[] = {
      {"WWWW", 28.32, "WWW"},
      {"WWWW", 28.31, "WW"},
      {"iiiW", 6.66 + 9.44, "iiiW"},
      {"", 10, ""},
      {"ab", 0, ""},
      {QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80x"), 5.56 * 2, QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80")},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(ui::TagliaRiga(c.riga, "Arial", false, false, 10, c.punti * mmPt), c.atteso) << c.riga.toStdString();
}

TEST(ReportScheda, RowsTitleAndFooterFillTheTemplate) {
  ui::RigheScheda righe;
  for (int k = 1; k <= 24; ++k) righe.push_back({QString("Campo %1:").arg(k), QString("valore %1").arg(k)});
  righe[4].second = QString("Descrizione molto lunga ").repeated(20);
  ui::Report r = ui::ReportScheda("SCHEDA ARTICOLO", righe, QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
  r.prepara();
  ASSERT_EQ(r.pagine().size(), 1u);
  const ui::PaginaReport& p = r.pagine()[0];
  EXPECT_FALSE(p.orizzontale);
  EXPECT_DOUBLE_EQ(p.larghezza, 210);
  EXPECT_DOUBLE_EQ(p.altezza, 297);
  EXPECT_EQ(Di(p, "txtTitolo")[0]->testo, "SCHEDA ARTICOLO");
  EXPECT_EQ(Di(p, "txtCalce")[0]->testo, "Stampa eseguita in data 05/03/2024 alle ore 09:07:03");
  for (int k = 1; k <= 24; ++k) {
    QString nn = QString("%1").arg(k, 2, 10, QChar('0'));
    auto tit = Di(p, "titCampo" + nn), txt = Di(p, "txtCampo" + nn);
    ASSERT_EQ(tit.size(), 1u);
    ASSERT_EQ(txt.size(), 1u);
    EXPECT_EQ(tit[0]->testo, righe[size_t(k - 1)].first);
    // Every row stays in its place, whatever the length of the row above.
    EXPECT_NEAR(txt[0]->box.top(), 10 + 24 + 10 * (k - 1), 1e-9);
    EXPECT_NEAR(txt[0]->box.height(), 6, 1e-9);
    if (k != 5) {
      EXPECT_EQ(txt[0]->testo, righe[size_t(k - 1)].second);
    }
  }
  const QString descr = Di(p, "txtCampo05")[0]->testo;
  EXPECT_TRUE(righe[4].second.startsWith(descr));
  EXPECT_LT(descr.size(), righe[4].second.size());
  EXPECT_GT(descr.size(), 40);
  // The design texts never reach the page.
  for (const QString& t : p.testi()) EXPECT_FALSE(t.startsWith("Campo ") && !t.endsWith(":")) << t.toStdString();
  EXPECT_FALSE(p.testi().contains("Titolo Scheda"));
  EXPECT_FALSE(p.testi().contains("Termine scheda"));
}

TEST(ReportScheda, ALineBreakInAContentDoesNotAddARow) {
  ui::Report r = ui::ReportScheda("T", {{"Note:", "prima\r\nseconda"}});
  r.prepara();
  EXPECT_EQ(Di(r.pagine()[0], "txtCampo01")[0]->testo, "prima seconda");
  EXPECT_EQ(Di(r.pagine()[0], "txtCampo02")[0]->testo, "");
}

class ReportOutput : public ScreenTest {
 protected:
  // The next print's dialog answers "Stampa" with a PDF file named file.
  void stampaSuFile(const QString& file) {
    dlg.suStampa = [file](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(file);
    };
    dlg.stampe = {true};
  }
};

TEST_F(ReportOutput, PdfWritesTheFileAndOpensItUnlessNo) {
  ui::RigheScheda righe = {{"Codice articolo:", "A1"}};
  QWidget owner;
  dlg.risposte = {true, false};
  ui::PdfScheda(&owner, "SCHEDA ANAGRAFICA CLIENTE", righe, "Cliente.pdf");
  ASSERT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(dlg.boxes[0].tipo, Box::Domanda);
  EXPECT_EQ(dlg.boxes[0].testo, ui::kPdfTerminato);
  EXPECT_EQ(aperti, QStringList({"\"" + dir + "Cliente.pdf\""}));
  EXPECT_TRUE(PdfInTesto(dir + "Cliente.pdf").contains("SCHEDA ANAGRAFICA CLIENTE"));

  // A second export replaces the file without asking; No opens nothing.
  righe[0].second = "B2";
  ui::PdfScheda(&owner, "SCHEDA ANAGRAFICA CLIENTE", righe, "Cliente.pdf");
  EXPECT_EQ(dlg.boxes.size(), 2u);
  EXPECT_EQ(aperti.size(), 1);
  const QString testo = PdfInTesto(dir + "Cliente.pdf");
  EXPECT_TRUE(testo.contains("B2"));
  EXPECT_FALSE(testo.contains("A1"));
}

TEST_F(ReportOutput, APdfThatCannotBeWrittenGivesTheWarningAndNoQuestion) {
  ASSERT_TRUE(QDir(dir).mkdir("Fornitore.pdf"));
  QWidget owner;
  ui::PdfScheda(&owner, "SCHEDA ANAGRAFICA FORNITORE", {{"Codice:", "F1"}}, "Fornitore.pdf");
  ASSERT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(dlg.boxes[0].tipo, Box::Notifica);
  EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
  EXPECT_EQ(dlg.boxes[0].testo, AvvisoCartellaAlPosto(ui::kPdfNonCreato, dir + "Fornitore.pdf"));
  EXPECT_TRUE(aperti.isEmpty());
  EXPECT_TRUE(QFileInfo(dir + "Fornitore.pdf").isDir());
  EXPECT_TRUE(QDir(dir).entryList(QDir::Files | QDir::Hidden).isEmpty());  // no half-written file left behind
}

TEST_F(ReportOutput, PrintGoesThroughThePrintDialogAndCancelPrintsNothing) {
  QWidget owner;
  ui::StampaScheda(&owner, "SCHEDA", {{"Codice:", "X"}});
  ui::StampaElenco(&owner, "Elenco", Righe(3));
  ASSERT_EQ(dlg.boxes.size(), 2u);
  EXPECT_EQ(dlg.boxes[0].tipo, Box::Stampa);
  EXPECT_EQ(dlg.boxes[1].tipo, Box::Stampa);
}

TEST_F(ReportOutput, AFailureInsideTheReportIsAnErrorNoticeAndTheProgramGoesOn) {
  ui::Report::setHookAnteprima([](ui::Report&) { throw std::runtime_error("guasto"); });
  QWidget owner;
  ui::AnteprimaScheda(&owner, "SCHEDA", {});
  ui::Report::setHookAnteprima(nullptr);
  ASSERT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Errore);
  EXPECT_TRUE(dlg.boxes[0].testo.contains("guasto"));
}

TEST_F(ReportOutput, PreviewHandsThePreparedCardToThePreviewWindow) {
  int pagine = 0;
  QStringList testi;
  ui::Report::setHookAnteprima([&](ui::Report& r) {
    pagine = int(r.pagine().size());
    testi = r.pagine()[0].testi();
  });
  ui::AnteprimaScheda(nullptr, "SCHEDA ANAGRAFICA CLIENTE", {{"Cognome:", "Rossi"}});
  ui::Report::setHookAnteprima(nullptr);
  EXPECT_EQ(pagine, 1);
  EXPECT_TRUE(testi.contains("Rossi"));
  EXPECT_TRUE(dlg.boxes.empty());
}

TEST_F(ReportOutput, ThePreviewWindowOpensAndCloses) {
  ui::Report r = ui::ReportElenco("Anteprima", Righe(120), QDate(2024, 3, 5));
  r.prepara();
  bool visto = false;
  QTimer chiudi;
  QObject::connect(&chiudi, &QTimer::timeout, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      visto = true;
      w->close();
    }
  });
  chiudi.start(100);
  r.anteprima(nullptr);
  EXPECT_TRUE(visto);
  EXPECT_TRUE(dlg.boxes.empty());
}

TEST_F(ReportOutput, TheRealPrintDialogOpensAndCancelPrintsNothing) {
  ui::setDialogs(nullptr);  // Qt's own print dialog
  bool visto = false;
  QTimer chiudi;  // closes the dialog whenever it shows up
  QObject::connect(&chiudi, &QTimer::timeout, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      visto = true;
      w->close();
    }
  });
  chiudi.start(100);
  ui::StampaElenco(nullptr, "Elenco", Righe(5));
  ui::setDialogs(&dlg);
  EXPECT_TRUE(visto);
  EXPECT_TRUE(dlg.boxes.empty());
}

// Printing to a file proposes one named after the document in the program
// folder, where every other file of the program goes, in the printer handed to
// the dialog and so in Qt's dialog itself; naming a ".pdf" file leaves the
// printer's own output as it was, so a real printer stays the one chosen.
TEST_F(ReportOutput, ThePrintDialogProposesAFileInTheProgramFolder) {
  QString proposto;
  QPrinter::OutputFormat formato{};
  dlg.suStampa = [&](QPrinter& p) {
    proposto = p.outputFileName();
    formato = p.outputFormat();
  };
  ui::StampaElenco(nullptr, "Elenco", Righe(3));
  EXPECT_EQ(proposto, dir + "Riepilogo dati.pdf");
  EXPECT_EQ(formato, QPrinter(QPrinter::HighResolution).outputFormat());

  ui::setDialogs(nullptr);  // Qt's own print dialog
  QString mostrato = "(nessun campo)", scelta;
  QTimer chiudi;
  QObject::connect(&chiudi, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
      if (auto* campo = d->findChild<QLineEdit*>("filename")) mostrato = campo->text();
      if (auto* stampanti = d->findChild<QComboBox*>("printers")) scelta = stampanti->currentText();
      d->reject();
    }
  });
  chiudi.start(100);
  ui::StampaElenco(nullptr, "Elenco", Righe(3));
  ui::setDialogs(&dlg);
  EXPECT_EQ(mostrato, dir + "Riepilogo dati.pdf");
  // Where the system has a printer, the dialog still opens on it.
  if (!QPrinterInfo::defaultPrinterName().isEmpty()) {
    EXPECT_EQ(scelta, QPrinterInfo::defaultPrinterName());
  }
}

// A file named like a save's temporary would be removed at the next start:
// the print is refused with a notice, and nothing is written.
TEST_F(ReportOutput, AFileNamedLikeATemporaryIsRefused) {
  ui::Report r = ui::ReportElenco("Stampa su file", Righe(3), QDate(2024, 3, 5));
  r.prepara();
  stampaSuFile(dir + ".zoz.Stampa");
  r.stampa(nullptr);
  ASSERT_EQ(dlg.boxes.size(), 2u);
  EXPECT_EQ(dlg.boxes[1].icona, ui::Icona::Avviso);
  EXPECT_EQ(dlg.boxes[1].testo,
            "Attenzione: il nome del file .zoz.Stampa è riservato ai file temporanei del programma.\n\r\n\rScegliere "
            "un altro nome per il file.");
  EXPECT_TRUE(QDir(dir).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A pipe or a device named for a print to a file is refused before anything is
// written: opening a pipe to write waits for a reader, and the save's rename
// would put the PDF in place of a device. An existing file is replaced as
// before. The devices are reached through links, so that a build that wrote
// after all would replace the link, never the device.
TEST_F(ReportOutput, APipeOrADeviceIsRefusedForAPrintToAFile) {
  ui::Report r = ui::ReportElenco("Stampa su file", Righe(3), QDate(2024, 3, 5));
  r.prepara();
  TuboSorvegliato tubo(dir + "tubo.pdf");
  ASSERT_TRUE(tubo.creato());
  ASSERT_TRUE(QFile::link("/dev/null", dir + "nulla.pdf"));
  ASSERT_TRUE(QFile::link("/dev/zero", dir + "zero.pdf"));
  scriviFile("vecchio.pdf", "la stampa di prima");
  const QString rifiutati[] = {dir + "tubo.pdf", dir + "nulla.pdf", dir + "zero.pdf"};
  for (const QString& destinazione : rifiutati) {
    SCOPED_TRACE(destinazione.toStdString());
    dlg.boxes.clear();
    stampaSuFile(destinazione);
    r.stampa(nullptr);
    EXPECT_EQ(dlg.testi(), (QStringList{"", "Attenzione: il file " + destinazione +
                                                " non è un file normale e non può ricevere la stampa.\n\r\n\r"
                                                "Scegliere un altro nome per il file."}));
    EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Avviso);
  }
  EXPECT_EQ(QFileInfo(dir + "nulla.pdf").symLinkTarget(), "/dev/null");
  EXPECT_EQ(QFileInfo(dir + "zero.pdf").symLinkTarget(), "/dev/zero");
  EXPECT_FALSE(QFileInfo(dir + "tubo.pdf").isFile());
  EXPECT_EQ(tubo.letture(), 0);
  EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System),
            (QStringList{"nulla.pdf", "tubo.pdf", "vecchio.pdf", "zero.pdf"}));

  dlg.boxes.clear();
  stampaSuFile(dir + "vecchio.pdf");
  r.stampa(nullptr);
  EXPECT_EQ(dlg.boxes.size(), 1u);
  EXPECT_TRUE(PdfInTesto(dir + "vecchio.pdf").contains("Stampa su file"));
}

// The preview's own print button opens Qt's print dialog: it proposes the
// same file, the same name is refused there, and Qt's PDF output never
// starts the file.
TEST_F(ReportOutput, ThePreviewsPrintRefusesAFileNamedLikeATemporary) {
  ui::Report r = ui::ReportElenco("Anteprima", Righe(3), QDate(2024, 3, 5));
  r.prepara();
  ui::setDialogs(nullptr);  // the preview's print dialog is Qt's own anyway
  QStringList avvisi;
  QString proposto;
  QTimer passo;
  int giri = 0;  // ticks with the preview in front after its print was pressed
  bool stampato = false;
  QObject::connect(&passo, &QTimer::timeout, [&] {
    QWidget* w = QApplication::activeModalWidget();
    if (auto* d = qobject_cast<QPrintDialog*>(w)) {
      auto* stampanti = d->findChild<QComboBox*>("printers");
      auto* campo = d->findChild<QLineEdit*>("filename");
      if (!stampanti || !campo) return d->reject();
      proposto = campo->text();
      stampanti->setCurrentIndex(stampanti->count() - 1);  // the PDF file
      campo->setText(dir + ".zoz.Stampa");
      d->accept();
    } else if (auto* m = qobject_cast<QMessageBox*>(w)) {
      avvisi << m->text();
      m->accept();
    } else if (auto* p = qobject_cast<QPrintPreviewDialog*>(w); p && stampato) {
      if (++giri > 40) p->reject();  // the print dialog never came: the test fails, but ends
    } else if (p) {
      stampato = true;
      for (QAction* a : p->findChildren<QAction*>())
        // Queued: this timer does not fire again inside its own handler.
        if (a->text().remove('&') == "Print" || a->text().remove('&') == "Stampa")
          return QTimer::singleShot(0, a, &QAction::trigger);
      p->reject();
    }
  });
  passo.start(50);
  r.anteprima(nullptr);
  ui::setDialogs(&dlg);
  EXPECT_EQ(proposto, dir + "Riepilogo dati.pdf");
  EXPECT_EQ(avvisi, QStringList{"Attenzione: il nome del file .zoz.Stampa è riservato ai file temporanei del "
                                "programma.\n\r\n\rScegliere un altro nome per il file."});
  EXPECT_TRUE(QDir(dir).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

namespace {

// A named pipe whose reader comes only after a few seconds: a print dialog
// that opens it to write waits that long, which shows as a pause of the event
// loop instead of a suite that hangs. The reader never blocks: it opens
// without waiting for a writer and leaves at once.
class TuboLento {
 public:
  explicit TuboLento(const QString& path) : path_(QFile::encodeName(path)) {
    creato_ = ::mkfifo(path_.constData(), 0600) == 0;
    if (!creato_) return;
    lettore_ = std::thread([this] {
      for (int i = 0; i < 150 && !fine_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (fine_) return;
      const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    });
  }
  ~TuboLento() {
    fine_ = true;
    if (lettore_.joinable()) lettore_.join();
  }
  bool creato() const { return creato_; }

 private:
  QByteArray path_;
  bool creato_ = false;
  std::atomic<bool> fine_{false};
  std::thread lettore_;
};

// Our notices recorded as the double does while it lives; the print dialog
// is Qt's own. Gone, it gives the place back to the test's double.
class DialogoStampaVero : public ScriptedDialogs {
 public:
  explicit DialogoStampaVero(ui::Dialogs& dopo) : dopo_(dopo) {
    ui::setDialogs(nullptr);
    qt_ = &ui::dialogs();
    ui::setDialogs(this);
  }
  ~DialogoStampaVero() override { ui::setDialogs(&dopo_); }
  bool stampa(QWidget* owner, QPrinter& printer) override { return qt_->stampa(owner, printer); }

 private:
  ui::Dialogs& dopo_;
  ui::Dialogs* qt_ = nullptr;
};

// Drives Qt's real print dialog as a user would: the PDF file chosen, file
// typed in its field, "Stampa" pressed; from the preview, its print button
// first. It then watches what follows: any box of Qt's own (answered No
// unless si),
// whether the dialog is still open a moment later (then cancelled, and the
// preview closed), and the longest pause of the event loop.
struct GuidaDialogoStampa {
  QString file;
  QStringList scatoleQt;  // Qt's own boxes: the program's go through the double
  bool si = false;        // how Qt's questions are answered
  bool premuto = false, rimastoAperto = false, anteprimaStampata = false;
  QString campoRimasto;     // the file field of a dialog that stayed open
  int cursoreRimasto = -1;  // and where its cursor was
  qint64 pausaMassima = 0;  // ms

  explicit GuidaDialogoStampa(const QString& f) : file(f) {
    QObject::connect(&passo_, &QTimer::timeout, [this] { giro(); });
    orologio_.start();
    passo_.start(20);
  }

 private:
  QTimer passo_;
  QElapsedTimer orologio_;
  qint64 ultimo_ = 0;
  int giriDopo_ = 0, giri_ = 0;

  void giro() {
    pausaMassima = std::max(pausaMassima, orologio_.elapsed() - ultimo_);
    ultimo_ = orologio_.elapsed();
    QWidget* w = QApplication::activeModalWidget();
    if (++giri_ > 500 && w) return void(w->close());  // a test that fails still ends
    if (auto* m = qobject_cast<QMessageBox*>(w)) {
      scatoleQt << m->text();
      if (QAbstractButton* b = m->button(si ? QMessageBox::Yes : QMessageBox::No)) return b->click();
      return m->accept();
    }
    if (auto* d = qobject_cast<QPrintDialog*>(w)) {
      if (premuto) {
        if (++giriDopo_ < 5) return;
        rimastoAperto = true;
        if (auto* campo = d->findChild<QLineEdit*>("filename")) {
          campoRimasto = campo->text();
          cursoreRimasto = campo->cursorPosition();
        }
        return d->reject();
      }
      auto* stampanti = d->findChild<QComboBox*>("printers");
      auto* campo = d->findChild<QLineEdit*>("filename");
      auto* pulsanti = d->findChild<QDialogButtonBox*>();
      if (!stampanti || !campo || !pulsanti || !pulsanti->button(QDialogButtonBox::Ok)) return d->reject();
      stampanti->setCurrentIndex(stampanti->count() - 1);  // the PDF file
      campo->setText(file);
      premuto = true;
      // Queued, as a click is: a wait inside it is then a pause between two ticks.
      return QTimer::singleShot(0, pulsanti->button(QDialogButtonBox::Ok), &QAbstractButton::click);
    }
    if (auto* p = qobject_cast<QPrintPreviewDialog*>(w)) {
      if (anteprimaStampata) return p->reject();
      anteprimaStampata = true;
      for (QAction* a : p->findChildren<QAction*>())
        if (a->text().remove('&') == "Print" || a->text().remove('&') == "Stampa")
          return QTimer::singleShot(0, a, &QAction::trigger);
      p->reject();
    }
  }
};

void Scrivi(const QString& path, const QByteArray& dati) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  f.write(dati);
}

QByteArray Leggi(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool PdfDelProgramma(const QByteArray& dati) {
  return dati.startsWith("%PDF") && dati.contains("/BaseFont /Helvetica") && !dati.contains("/FontFile");
}

// The home folder (HOME) and the working folder moved to two fresh folders
// for as long as it lives; both back as they were after.
class CasaELavoro {
 public:
  CasaELavoro() : aveva_(qEnvironmentVariableIsSet("HOME")), casaPrima_(qgetenv("HOME")) {
    lavoroPrima_ = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(casa_.path()));
    QDir::setCurrent(lavoro_.path());
  }
  ~CasaELavoro() {
    QDir::setCurrent(lavoroPrima_);
    if (aveva_) qputenv("HOME", casaPrima_);
    else qunsetenv("HOME");
  }
  QString casa() const { return casa_.path() + "/"; }
  QString lavoro() const { return lavoro_.path() + "/"; }
  bool valide() const { return casa_.isValid() && lavoro_.isValid() && QDir::homePath() == casa_.path(); }

 private:
  QTemporaryDir casa_, lavoro_;
  bool aveva_;
  QByteArray casaPrima_;
  QString lavoroPrima_;
};

// r printed, or printed from its preview, through Qt's real dialog with file
// typed: refused with avviso alone, ahead of Qt's own check, the dialog left
// open. The longest pause of the event loop meanwhile, in ms.
qint64 RifiutatoDalDialogoVero(ui::Report& r, DialogoStampaVero& doppio, const QString& file, const QString& avviso,
                               bool anteprima) {
  doppio.boxes.clear();
  GuidaDialogoStampa guida(file);
  if (anteprima) r.anteprima(nullptr);
  else r.stampa(nullptr);
  EXPECT_TRUE(guida.premuto);
  EXPECT_EQ(doppio.testi(), QStringList{avviso});
  EXPECT_EQ(guida.scatoleQt, QStringList{});
  EXPECT_TRUE(guida.rimastoAperto);
  return guida.pausaMassima;
}

}  // namespace

// Qt's own print dialog checks its file field when "Stampa" is pressed by
// opening the file, before the dialog returns: a pipe would hold the program
// until something read it, and a device would get Qt's question whether to
// replace it. The name is refused ahead of that, with the dialog left open to
// correct it, from the print dialog and from the preview's alike; nothing is
// created.
TEST_F(ReportOutput, TheRealPrintDialogRefusesAFileItCannotPrintToBeforeOpeningIt) {
  ui::Report r = ui::ReportElenco("Stampa su file", Righe(3), QDate(2024, 3, 5));
  r.prepara();
  DialogoStampaVero doppio(dlg);
  CasaELavoro cartelle;  // a name that passed by mistake would print there
  ASSERT_TRUE(cartelle.valide());
  ASSERT_TRUE(QDir(dir).mkdir("cartella.pdf"));
  ASSERT_TRUE(QFile::link(dir + "manca.pdf", dir + "rotto.pdf"));
  ASSERT_TRUE(QFile::link("giro.pdf", dir + "giro.pdf"));
  const QString altroNome = "\n\r\n\rScegliere un altro nome per il file.";
  const QString casaCartella =
      "Attenzione: " + cartelle.casa().chopped(1) + " è una cartella e non può ricevere la stampa." + altroNome;
  const struct {
    QString file;
    QString avviso;
  } casi[] = {
      {dir + "tubo.pdf",
       "Attenzione: il file " + dir + "tubo.pdf non è un file normale e non può ricevere la stampa." + altroNome},
      {"/dev/zero", "Attenzione: il file /dev/zero non è un file normale e non può ricevere la stampa." + altroNome},
      {dir + ".zoz.Ab12Cd",
       "Attenzione: il nome del file .zoz.Ab12Cd è riservato ai file temporanei del programma." + altroNome},
      {dir + "cartella.pdf",
       "Attenzione: " + dir + "cartella.pdf è una cartella e non può ricevere la stampa." + altroNome},
      {dir + "manca/stampa.pdf",
       "Attenzione: la cartella " + dir + "manca non esiste: il file " + dir +
           "manca/stampa.pdf non può essere creato.\n\r\n\rScegliere una cartella esistente."},
      {dir + "rotto.pdf", "Attenzione: il file " + dir + "rotto.pdf è un collegamento al file " + dir +
                              "manca.pdf, che non esiste, e non può ricevere la stampa.\n\r\n\rRipristinare il file " +
                              dir +
                              "manca.pdf (ad esempio collegando l'unità su cui si trova), oppure scegliere un altro "
                              "nome per il file."},
      // A link that leads round to itself leads to no missing file.
      {dir + "giro.pdf", "Attenzione: il percorso " + dir +
                             "giro.pdf passa per collegamenti che rimandano l'uno all'altro in cerchio, senza mai "
                             "arrivare a un file: il programma non può né leggerlo né salvarlo.\n\r\n\rCorreggere il "
                             "collegamento perché rimandi al file, oppure eliminarlo."},
      // The name erased, or only spaces left: the program's own words, not
      // a folder's notice for the home folder Qt would put before it.
      {"", "Attenzione: indicare il nome del file PDF su cui stampare."},
      {"   ", "Attenzione: indicare il nome del file PDF su cui stampare."},
      // "~" is the home folder, as in the toolkit's file dialog and a shell.
      {"~", casaCartella},
      {"~/", casaCartella},
  };
  for (bool anteprima : {false, true})
    for (const auto& c : casi) {
      SCOPED_TRACE((c.file + (anteprima ? " (anteprima)" : "")).toStdString());
      QFile::remove(dir + "tubo.pdf");
      TuboLento tubo(dir + "tubo.pdf");
      ASSERT_TRUE(tubo.creato());
      EXPECT_LT(RifiutatoDalDialogoVero(r, doppio, c.file, c.avviso, anteprima), 1000);
      EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                (QStringList{"cartella.pdf", "giro.pdf", "rotto.pdf", "tubo.pdf"}));
      for (const QString& c : {cartelle.casa(), cartelle.lavoro()})
        EXPECT_TRUE(QDir(c).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) << c.toStdString();
    }
  struct stat st;
  ASSERT_EQ(::stat("/dev/zero", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// Past the program's check, Qt's own follows, and a good name prints there:
// the preview's print writes the program's PDF through a link, which stays.
TEST_F(ReportOutput, TheRealPrintDialogPrintsAGoodName) {
  ui::Report r = ui::ReportElenco("Stampa su file", Righe(3), QDate(2024, 3, 5));
  r.prepara();
  DialogoStampaVero doppio(dlg);
  scriviFile("stampa-vera.pdf", "la stampa di prima");
  ASSERT_TRUE(QFile::link("stampa-vera.pdf", dir + "stampa-link.pdf"));
  for (bool anteprima : {false, true}) {
    SCOPED_TRACE(anteprima ? "anteprima" : "stampa");
    scriviFile("stampa-vera.pdf", "la stampa di prima");
    GuidaDialogoStampa guida(dir + "stampa-link.pdf");
    guida.si = true;
    if (anteprima) r.anteprima(nullptr);
    else r.stampa(nullptr);
    EXPECT_TRUE(guida.premuto);
    EXPECT_FALSE(guida.rimastoAperto);
    EXPECT_TRUE(doppio.boxes.empty());
    // Qt's own question before it replaces a file.
    EXPECT_EQ(guida.scatoleQt.size(), 1);
    EXPECT_EQ(QFileInfo(dir + "stampa-link.pdf").symLinkTarget(), dir + "stampa-vera.pdf");
    const QByteArray dati = leggiFile("stampa-vera.pdf");
    EXPECT_TRUE(dati.contains("/BaseFont /Helvetica") && !dati.contains("/FontFile")) << dati.left(200).toStdString();
  }
}


// A bare name typed in Qt's print dialog prints into the home folder (the
// toolkit puts it there), and that same file is the one checked, asked about
// and written: nothing in the working folder is looked at or touched, from
// the print dialog and from the preview's alike. A name that starts with
// "~/" is in the home folder too, as the toolkit's file dialog and a shell
// read it.
TEST_F(ReportOutput, ABareNameTypedInThePrintDialogIsTheFileOfThatNameInTheHomeFolder) {
  ui::Report r = ui::ReportElenco("Stampa su file", Righe(3), QDate(2024, 3, 5));
  r.prepara();
  DialogoStampaVero doppio(dlg);
  CasaELavoro cartelle;
  ASSERT_TRUE(cartelle.valide());
  const QString casa = cartelle.casa(), lavoro = cartelle.lavoro();
  ASSERT_TRUE(QDir(lavoro).mkdir("altrove"));
  const auto elenco = [](const QString& c) {
    return QDir(c).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  };
  const auto stampa = [&](bool anteprima, GuidaDialogoStampa& guida) {
    if (anteprima) r.anteprima(nullptr);
    else r.stampa(nullptr);
    EXPECT_TRUE(guida.premuto);
    EXPECT_EQ(doppio.testi(), QStringList{});
  };
  // Each name from the print dialog and from the preview's.
  const struct {
    QString nome;
    bool anteprima;
  } giri[] = {{"fattura.pdf", false}, {"fattura.pdf", true}, {"~/fattura.pdf", false}, {"~/fattura.pdf", true}};
  for (const auto& [nome, anteprima] : giri) {
    SCOPED_TRACE((nome + (anteprima ? " (anteprima)" : "")).toStdString());
    // A file of that name in the home folder: Qt's question before replacing
    // it, which names it; No keeps it and the dialog open, Yes replaces it.
    for (bool si : {false, true}) {
      SCOPED_TRACE(si ? "Sì" : "No");
      Scrivi(casa + "fattura.pdf", "la fattura di prima");
      doppio.boxes.clear();
      GuidaDialogoStampa guida(nome);
      guida.si = si;
      stampa(anteprima, guida);
      ASSERT_EQ(guida.scatoleQt.size(), 1);
      EXPECT_TRUE(guida.scatoleQt[0].startsWith(casa + "fattura.pdf")) << guida.scatoleQt[0].toStdString();
      EXPECT_EQ(guida.rimastoAperto, !si);
      if (si) {
        EXPECT_TRUE(PdfDelProgramma(Leggi(casa + "fattura.pdf")));
      } else {
        EXPECT_EQ(Leggi(casa + "fattura.pdf"), "la fattura di prima");
        EXPECT_EQ(guida.campoRimasto, casa + "fattura.pdf");
        EXPECT_EQ(guida.cursoreRimasto, 0);  // the path shows from its start
      }
      EXPECT_EQ(elenco(lavoro), QStringList{"altrove"});
    }
    ASSERT_TRUE(QFile::remove(casa + "fattura.pdf"));

    // A file of that name in the working folder stays as it was, unasked
    // about; the PDF goes to the home folder.
    Scrivi(lavoro + "fattura.pdf", "la fattura del lavoro");
    {
      doppio.boxes.clear();
      GuidaDialogoStampa guida(nome);
      stampa(anteprima, guida);
      EXPECT_EQ(guida.scatoleQt, QStringList{});
      EXPECT_FALSE(guida.rimastoAperto);
    }
    EXPECT_EQ(Leggi(lavoro + "fattura.pdf"), "la fattura del lavoro");
    EXPECT_TRUE(PdfDelProgramma(Leggi(casa + "fattura.pdf")));
    ASSERT_TRUE(QFile::remove(casa + "fattura.pdf"));
    ASSERT_TRUE(QFile::remove(lavoro + "fattura.pdf"));

    // A link of that name in the working folder that leads nowhere stays a
    // link to nothing: nothing appears where it points.
    ASSERT_TRUE(QFile::link(lavoro + "altrove/manca.pdf", lavoro + "fattura.pdf"));
    {
      doppio.boxes.clear();
      GuidaDialogoStampa guida(nome);
      stampa(anteprima, guida);
      EXPECT_EQ(guida.scatoleQt, QStringList{});
      EXPECT_FALSE(guida.rimastoAperto);
    }
    EXPECT_EQ(QFileInfo(lavoro + "fattura.pdf").symLinkTarget(), lavoro + "altrove/manca.pdf");
    EXPECT_FALSE(QFileInfo::exists(lavoro + "altrove/manca.pdf"));
    EXPECT_EQ(elenco(lavoro + "altrove"), QStringList{});
    EXPECT_TRUE(PdfDelProgramma(Leggi(casa + "fattura.pdf")));
    ASSERT_TRUE(QFile::remove(casa + "fattura.pdf"));
    ASSERT_TRUE(QFile::remove(lavoro + "fattura.pdf"));
    EXPECT_EQ(elenco(casa), QStringList{});
  }
}

namespace {

// The permission fixtures of a print to a file, in dir: a read-only file and
// a link to it, a read-only folder with a writable file in it and a link to
// that file. dir itself lets anyone write, so that only the real obstacle
// stands in the way.
void PreparaPermessi(const QString& dir) {
  const QFileDevice::Permissions lettura = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
  const QFileDevice::Permissions passaggio = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
  const QFileDevice::Permissions scrittura =
      QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
  Scrivi(dir + "protetto.pdf", "la stampa di prima");
  ASSERT_TRUE(QFile::setPermissions(dir + "protetto.pdf", lettura));
  ASSERT_TRUE(QFile::link("protetto.pdf", dir + "link-protetto.pdf"));
  ASSERT_TRUE(QDir(dir).mkdir("chiusa"));
  Scrivi(dir + "chiusa/dentro.pdf", "la stampa di prima");
  ASSERT_TRUE(QFile::setPermissions(dir + "chiusa/dentro.pdf", lettura | scrittura));
  ASSERT_TRUE(QFile::setPermissions(dir + "chiusa", lettura | passaggio));
  ASSERT_TRUE(QFile::link(dir + "chiusa/dentro.pdf", dir + "link-chiusa.pdf"));
  ASSERT_TRUE(QFile::setPermissions(dir, lettura | passaggio | scrittura));
}

struct CasoPermessi {
  QString file;
  QString avviso;
};

std::vector<CasoPermessi> CasiPermessi(const QString& dir) {
  const QString protetto = " è protetto dalla scrittura e non può ricevere la stampa.\n\r\n\rTogliere la protezione "
                           "dalla scrittura del file";
  const QString altroNome = ", oppure scegliere un altro nome per il file.";
  const QString chiusa = ".\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella " + dir +
                         "chiusa, oppure scegliere un'altra cartella.";
  return {
      {dir + "protetto.pdf", "Attenzione: il file " + dir + "protetto.pdf" + protetto + altroNome},
      {dir + "link-protetto.pdf", "Attenzione: il file " + dir + "link-protetto.pdf (collegamento al file " + dir +
                                      "protetto.pdf)" + protetto + " " + dir + "protetto.pdf" + altroNome},
      {dir + "chiusa/nuovo.pdf", "Attenzione: il sistema non permette di creare il file PDF " + dir +
                                     "chiusa/nuovo.pdf" + chiusa},
      // A file already there, writable itself: the safe write still needs
      // the folder for its temporary, so it is the writing that is refused.
      {dir + "chiusa/dentro.pdf", "Attenzione: il sistema non permette di scrivere il file PDF " + dir +
                                      "chiusa/dentro.pdf" + chiusa},
      {dir + "link-chiusa.pdf", "Attenzione: il sistema non permette di scrivere il file PDF " + dir +
                                    "link-chiusa.pdf (collegamento al file " + dir + "chiusa/dentro.pdf)" + chiusa},
  };
}

}  // namespace

// A file a print cannot go to for want of permission gets a notice that
// names what stands in the way and how to clear it: the file's own
// protection, or the folder the file goes in, the one a link leads to, and
// the file a link leads to; nothing is written. Root acts as nobody
// meanwhile, as permissions do not stop root.
TEST_F(ReportOutput, ANoticeForAPermissionNamesTheFileOrFolderThatRefuses) {
  ui::Report r = ui::ReportElenco("Stampa su file", Righe(3), QDate(2024, 3, 5));
  r.prepara();
  PreparaPermessi(dir);
  const std::vector<CasoPermessi> casi = CasiPermessi(dir);
  {
    zt::SenzaRoot nobody({dir});
    if (nobody.fallito()) GTEST_SKIP() << nobody.errore();
    for (const CasoPermessi& c : casi) {
      SCOPED_TRACE(c.file.toStdString());
      dlg.boxes.clear();
      stampaSuFile(c.file);
      bool stampato = true;
      ui::guard([&] { stampato = r.stampa(nullptr); });
      EXPECT_FALSE(stampato);
      EXPECT_EQ(dlg.testi(), (QStringList{"", c.avviso}));
      EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Avviso);
    }
  }
  EXPECT_EQ(leggiFile("protetto.pdf"), "la stampa di prima");
  EXPECT_EQ(leggiFile("chiusa/dentro.pdf"), "la stampa di prima");
  EXPECT_EQ(QDir(dir + "chiusa").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"dentro.pdf"});
  EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"chiusa", "link-chiusa.pdf", "link-protetto.pdf", "protetto.pdf"}));
}

// The same notices in Qt's real print dialog, from the dialog and from the
// preview's print, ahead of Qt's own check: the dialog stays open.
TEST_F(ReportOutput, TheRealPrintDialogNamesTheFileOrFolderThatRefuses) {
  ui::Report r = ui::ReportElenco("Stampa su file", Righe(3), QDate(2024, 3, 5));
  r.prepara();
  DialogoStampaVero doppio(dlg);
  PreparaPermessi(dir);
  const std::vector<CasoPermessi> casi = CasiPermessi(dir);
  {
    zt::SenzaRoot nobody({dir});
    if (nobody.fallito()) GTEST_SKIP() << nobody.errore();
    for (bool anteprima : {false, true})
      for (const CasoPermessi& c : casi) {
        SCOPED_TRACE((c.file + (anteprima ? " (anteprima)" : "")).toStdString());
        RifiutatoDalDialogoVero(r, doppio, c.file, c.avviso, anteprima);
      }
  }
  EXPECT_EQ(leggiFile("protetto.pdf"), "la stampa di prima");
  EXPECT_EQ(leggiFile("chiusa/dentro.pdf"), "la stampa di prima");
  EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"chiusa", "link-chiusa.pdf", "link-protetto.pdf", "protetto.pdf"}));
}

TEST_F(ReportOutput, ThePrinterPathDrawsEveryPage) {
  // The printer is Qt's own PDF output here, so what was drawn can be read back.
  ui::Report r = ui::ReportElenco("Stampa su carta", Righe(100), QDate(2024, 3, 5));
  r.prepara();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir + "carta.pdf");
  r.disegna(printer);
  const QString testo = PdfInTesto(dir + "carta.pdf");
  EXPECT_EQ(testo.count("Stampa eseguita in data 05/03/2024"), int(r.pagine().size()));
  EXPECT_TRUE(testo.contains("Riga 100 "));
  EXPECT_TRUE(testo.contains("Stampa su carta"));
}

// A printer that writes a PDF file gets the program's own PDF (standard
// fonts, nothing embedded), every page of it.
TEST_F(ReportOutput, APdfPrinterGetsTheProgramsOwnPdf) {
  ui::Report r = ui::ReportElenco("Stampa su file", Righe(100), QDate(2024, 3, 5));
  r.prepara();
  stampaSuFile(dir + "file.pdf");
  r.stampa(nullptr);
  const QByteArray dati = leggiFile("file.pdf");
  EXPECT_TRUE(dati.contains("/BaseFont /Helvetica"));
  EXPECT_FALSE(dati.contains("/FontFile"));
  EXPECT_TRUE(dati.contains("(Stampa su file)"));  // the report's name as its title
  const QString testo = PdfInTesto(dir + "file.pdf");
  EXPECT_EQ(testo.count("Stampa eseguita in data 05/03/2024"), int(r.pagine().size()));
  EXPECT_TRUE(testo.contains("Riga 100 "));
}

// A print to a link writes the file the link names, by the same safe write,
// and the link stays; a link to nothing gets a notice and creates nothing.
TEST_F(ReportOutput, APrintToALinkWritesTheFileItNames) {
  ui::Report r = ui::ReportElenco("Stampa su file", Righe(3), QDate(2024, 3, 5));
  r.prepara();
  scriviFile("stampa-vera.pdf", "la stampa di prima");
  ASSERT_TRUE(QFile::link("stampa-vera.pdf", dir + "stampa-link.pdf"));
  ASSERT_TRUE(QFile::link(dir + "manca.pdf", dir + "rotto.pdf"));
  stampaSuFile(dir + "stampa-link.pdf");
  r.stampa(nullptr);
  EXPECT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(QFileInfo(dir + "stampa-link.pdf").symLinkTarget(), dir + "stampa-vera.pdf");
  EXPECT_TRUE(PdfInTesto(dir + "stampa-vera.pdf").contains("Stampa su file"));

  stampaSuFile(dir + "rotto.pdf");
  dlg.boxes.clear();
  r.stampa(nullptr);
  EXPECT_EQ(dlg.testi(), (QStringList{"", "Attenzione: il file " + dir + "rotto.pdf è un collegamento al file " + dir +
                                              "manca.pdf, che non esiste, e non può ricevere la stampa.\n\r\n\r"
                                              "Ripristinare il file " +
                                              dir +
                                              "manca.pdf (ad esempio collegando l'unità su cui si trova), oppure "
                                              "scegliere un altro nome per il file."}));
  EXPECT_TRUE(QFileInfo(dir + "rotto.pdf").isSymLink());
  EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System),
            (QStringList{"rotto.pdf", "stampa-link.pdf", "stampa-vera.pdf"}));
}

// A file a print cannot be written to gets a notice that names it and says
// what to do, with no words of the system's; an older file stays whole.
// Refused when the dialog returns, or, for what shows only when writing (a
// full disk; a folder root cannot write either), when the write fails.
TEST_F(ReportOutput, AFileThatCannotTakeThePrintGetsANoticeInTheUsersWords) {
  ui::Report r = ui::ReportElenco("Stampa su file", Righe(3), QDate(2024, 3, 5));
  r.prepara();
  ASSERT_TRUE(QDir(dir).mkdir("cartella.pdf"));
  ASSERT_TRUE(QDir(dir).mkdir("chiusa"));
  ASSERT_TRUE(QDir(dir).mkdir("altra"));
  scriviFile("vecchio.pdf", "la stampa di prima");
  scriviFile("altra/vero.pdf", "la stampa di prima");
  ASSERT_TRUE(QFile::link(dir + "altra/vero.pdf", dir + "vecchio-link.pdf"));
  const bool root = ::geteuid() == 0;
  // Root writes a read-only folder: /proc lets nobody create a file.
  const QString chiusa = root ? QStringLiteral("/proc") : dir + "chiusa";
  if (!root) {
    ASSERT_TRUE(QFile::setPermissions(chiusa, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  }
  const QString nonScritto =
      ": la stampa non è stata salvata; un file già presente con questo nome resta "
      "com'era.";
  const QString nonScrittoPdf = "Attenzione: il sistema non permette di scrivere il file PDF ";
  const struct {
    QString path;
    QString avviso;
    bool discoPieno = false;
  } casi[] = {
      {dir + "cartella.pdf", "Attenzione: " + dir +
                                 "cartella.pdf è una cartella e non può ricevere la stampa.\n\r\n\rScegliere un altro "
                                 "nome per il file."},
      {dir + "manca/stampa.pdf",
       "Attenzione: la cartella " + dir + "manca non esiste: il file " + dir +
           "manca/stampa.pdf non può essere creato.\n\r\n\rScegliere una cartella esistente."},
      {chiusa + "/stampa.pdf",
       // The system's own refusal, in the folder's words.
       root ? core::AvvisoImpedimento({core::Impedimento::Sistema, "/proc/stampa.pdf", true, "/proc", ENOENT},
                                      nonScrittoPdf + "/proc/stampa.pdf" + nonScritto)
            : "Attenzione: il sistema non permette di creare il file PDF " + chiusa +
                  "/stampa.pdf.\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella " + chiusa +
                  ", oppure scegliere un'altra cartella."},
      {dir + "vecchio.pdf", AvvisoLimite(nonScrittoPdf + dir + "vecchio.pdf" + nonScritto, dir + "vecchio.pdf"), true},
      // Through a link, the file it leads to.
      {dir + "vecchio-link.pdf",
       AvvisoLimite(nonScrittoPdf + dir + "vecchio-link.pdf (collegamento al file " + dir + "altra/vero.pdf)" +
                        nonScritto,
                    dir + "vecchio-link.pdf"),
       true},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.path.toStdString());
    dlg.boxes.clear();
    stampaSuFile(c.path);
    // As a screen's handler runs it.
    bool stampato = true;
    if (c.discoPieno) DiscoPieno([&] { ui::guard([&] { stampato = r.stampa(nullptr); }); });
    else ui::guard([&] { stampato = r.stampa(nullptr); });
    EXPECT_FALSE(stampato);
    EXPECT_EQ(dlg.testi(), (QStringList{"", c.avviso}));
    EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Avviso);
  }
  if (!root) QFile::setPermissions(chiusa, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_EQ(leggiFile("vecchio.pdf"), "la stampa di prima");
  EXPECT_EQ(leggiFile("altra/vero.pdf"), "la stampa di prima");
  EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            (QStringList{"altra", "cartella.pdf", "chiusa", "vecchio-link.pdf", "vecchio.pdf"}));
  EXPECT_EQ(QDir(dir + "altra").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"vero.pdf"});
  EXPECT_TRUE(QDir(dir + "chiusa").isEmpty());
}

// A long job shows its progress; "Annulla" stops a print after the page being
// printed (those printed stay), and a PDF with nothing written.
TEST_F(ReportOutput, ALongJobShowsItsProgressAndStopsOnAnnulla) {
  ui::Report r = ui::ReportElenco("Lungo", Righe(1500), QDate(2024, 3, 5));
  r.prepara();
  const int totale = int(r.pagine().size());
  ASSERT_GT(totale, 10);
  const QString carta = dir + "carta.pdf";
  stampaSuFile(carta);
  {
    FermaStampa ferma(2);
    r.stampa(nullptr);
    ASSERT_GE(ferma.fatte, 2);
    EXPECT_EQ(ferma.testo, QString("Stampa in corso: pagina %1 di %2.").arg(ferma.fatte + 1).arg(totale));
    EXPECT_EQ(PaginePdf(carta), ferma.fatte);
  }
  scriviFile("Lungo.pdf", "il file di prima");
  {
    FermaStampa ferma(2);
    EXPECT_FALSE(r.esportaPdf(dir + "Lungo.pdf", ui::InfoPdfScheda()));
    ASSERT_GE(ferma.fatte, 2);
    EXPECT_EQ(ferma.testo, QString("Creazione del file PDF: pagina %1 di %2.").arg(ferma.fatte + 1).arg(totale));
    EXPECT_EQ(leggiFile("Lungo.pdf"), "il file di prima");
  }
  // Not stopped: every page; a job of a few pages shows no window.
  for (int righe : {1500, 3}) {
    ui::Report q = ui::ReportElenco("Intero", Righe(righe), QDate(2024, 3, 5));
    q.prepara();
    FermaStampa ferma(1000000);
    EXPECT_TRUE(q.esportaPdf(dir + "Intero.pdf", ui::InfoPdfScheda()));
    EXPECT_EQ(PaginePdf(dir + "Intero.pdf"), int(q.pagine().size()));
    EXPECT_EQ(ferma.vista, q.pagine().size() > 3) << righe;
  }
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(dlg.boxes.size() == 1u && dlg.boxes[0].tipo == Box::Stampa);
}

TEST_F(ReportOutput, PrintedTitleAndFooterAreCentredInTheirBoxes) {
  // Verdana is printed with the system's face for it, wider than the standard widths.
  ui::Report r = ui::ReportElenco("Riepilogo articoli in magazzino con un titolo lungo", Righe(3), QDate(2024, 3, 5));
  r.prepara();
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir + "centro.pdf");
  r.disegna(printer);
  QProcess p;
  p.start("pdftotext", {"-bbox", dir + "centro.pdf", "-"});
  p.waitForFinished(60000);
  const QString bbox = QString::fromUtf8(p.readAllStandardOutput());
  auto x = [&](const char* lato, const QString& parola) {
    QRegularExpressionMatch m =
        QRegularExpression(QString(lato) + "=\"([0-9.]+)\"[^>]*>" + QRegularExpression::escape(parola) + "</word>")
            .match(bbox);
    return m.hasMatch() ? m.captured(1).toDouble() : -1000.0;
  };
  auto pt = [](double mm) { return mm * 72 / 25.4; };
  const struct {
    QString primo, ultimo;
    double sinistra, larghezza;  // report units from the page area
  } casi[] = {{"Riepilogo", "lungo", 7.56, 1031.81}, {"Stampa", "05/03/2024", 11.34, 1028.03}};
  for (const auto& c : casi) {
    const double centro = pt(10 + ui::UnitaInMm(c.sinistra + c.larghezza / 2));
    EXPECT_NEAR((x("xMin", c.primo) + x("xMax", c.ultimo)) / 2, centro, 1.0) << c.primo.toStdString();
  }
}

}  // namespace
}  // namespace zt
