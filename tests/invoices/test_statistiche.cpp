// The revenue chart: month takings from the year file, the chart's points,
// its type across showings, printing in copies.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <map>
#include <optional>
#include <unistd.h>

#include "FattureTest.h"
#include "app/Manuale.h"
#include "invoices/Statistiche.h"
#include "shell/Guida.h"
#include "support/DiscoSenzaSpazio.h"
#include "support/SenzaRoot.h"
#include "ui/Caratteri.h"

namespace zt {
namespace {

QString Esegui(const QString& prog, const QStringList& args) {
  QProcess p;
  p.start(prog, args);
  p.waitForFinished(60000);
  return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

int Pagine(const QString& pdf) {
  if (!QFileInfo::exists(pdf)) return 0;
  const QString info = Esegui(QStringLiteral("pdfinfo"), {pdf});
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

class Statistiche : public FattureTest {
 protected:
  void SetUp() override {
    FattureTest::SetUp();
    stat = new TfrmStatistiche;
    ui::registraIstanza(QStringLiteral("TfrmStatistiche"), stat);
  }
  void TearDown() override {
    ui::registraIstanza(QStringLiteral("TfrmStatistiche"), nullptr);
    delete stat;
    FattureTest::TearDown();
  }
  static QByteArray fattura(const QString& data, const QString& totale, const QString& saldata = "No") {
    return record({{F::NumFatt, "1"}, {F::Data, data}, {F::TotFattura, totale}, {F::Saldata, saldata}});
  }
  // The chart from the invoice menu, as the user reaches it.
  void dalMenu() {
    menu->show();
    QApplication::processEvents();
    clic(menu->btnApriRiepStats);
    QApplication::processEvents();
  }
  void apri(const QString& anno) {
    riscrivi(stat->txtAnno, anno);
    clic(stat->btnApri);
  }
  // The chart printed to the PDF file pdf, copie copies, as the user asks
  // for it: the question, the copies, the print dialog.
  void stampaInPdf(const QString& pdf, const QString& copie) {
    dlg.boxes.clear();
    dlg.suStampa = [pdf](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf);
    };
    dlg.input.push_back(copie);
    dlg.stampe.push_back(true);
    clic(stat->btnStampa);
  }
  // One copy of the chart printed to the PDF file pdf, which is refused
  // with avviso alone.
  void stampaRifiutata(const QString& pdf, const QString& avviso) {
    stampaInPdf(pdf, QString("1"));
    ASSERT_EQ(dlg.boxes.size(), 4u);  // question, copies, print dialog, notice
    EXPECT_EQ(dlg.boxes[3].testo, avviso);
    EXPECT_EQ(dlg.boxes[3].icona, ui::Icona::Avviso);
  }
  QStringList etichette() const {
    QStringList l;
    for (QLabel* m : stat->mesi()) l << m->text();
    return l;
  }
  std::vector<double> valori() const {
    std::vector<double> v;
    for (const ui::PuntoGrafico& p : stat->ChartStats->punti()) v.push_back(p.valore);
    return v;
  }

  TfrmStatistiche* stat = nullptr;
};

TEST_F(Statistiche, MesiDalFileDellAnno) {
  QByteArray b;
  b += fattura("05/03/2022", "100,50");
  b += fattura("20/03/2022", "99,49", QString::fromUtf8("Sì"));  // paid or not, every invoice counts
  b += fattura("01/04/2022", "2,50");
  b += fattura("01/05/2022", "0,49");
  b += fattura("02/06/2022", "-3");
  b += fattura("03/06/2022", "0,50");               // June: -2,50
  b += fattura("05/07/2022 ore 10", "7");           // only characters 4-5 and 7-10 count
  b += fattura("5/3/2022", "1000");                 // no month at 4-5
  b += fattura("05/03/22", "1000");                 // no year at 7-10
  b += fattura("05/08/2021", "50");                 // another year
  b += fattura("05/09/2021", "non un numero");      // another year: never read as a number
  b += fattura("", "1000");
  // October: a total that would make the month infinite counts 0; later ones still add.
  for (const char* t : {"1E308", "1E308", "-1E308", "5"}) b += fattura("01/10/2022", t);
  scriviFile("2022.fat", b);

  dalMenu();
  EXPECT_FALSE(menu->isVisible());
  ASSERT_TRUE(stat->isVisible());
  EXPECT_EQ(stat->caption(), " Zozuzoz - Statistiche fatturato");
  EXPECT_TRUE(stat->panAvvio->isVisible());
  EXPECT_FALSE(stat->panContainer->isVisible());
  EXPECT_EQ(stat->txtAnno->text(), QString::number(QDate::currentDate().year()));
  EXPECT_TRUE(stat->txtAnno->hasFocus());
  digita(stat->txtAnno, "x");  // digits only, four at most
  EXPECT_EQ(stat->txtAnno->text().size(), 4);
  premi(stat->txtAnno, Qt::Key_Return);
  EXPECT_TRUE(stat->btnApri->hasFocus());
  EXPECT_TRUE(stat->panAvvio->isVisible());  // Enter only moves the focus

  apri("2022");
  EXPECT_TRUE(dlg.boxes.empty());
  EXPECT_FALSE(stat->panAvvio->isVisible());
  EXPECT_TRUE(stat->panContainer->isVisible());
  EXPECT_EQ(stat->lblFile->text(), dir + "2022.fat");
  EXPECT_EQ(stat->lblTitolo->text(), "Rappresentazione grafica delle fatture emesse nell'anno 2022.");
  EXPECT_EQ(etichette(), (QStringList{"0", "0", "200", "3", "0", "-2", "7", "0", "0", "5", "0", "0"}));
  EXPECT_EQ(valori(), (std::vector<double>{0, 0, 200, 3, 0, -2, 7, 0, 0, 5, 0, 0}));
  const auto& punti = stat->ChartStats->punti();
  const char* nomi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                        "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
  const QRgb colori[] = {0xFFFF0000, 0xFF0000FF, 0xFFFFE4C4, 0xFFFF00FF, 0xFFC0DCC0, 0xFFFFFF00,
                         0xFF00FF00, 0xFFC0C0C0, 0xFFF0FBFF, 0xFF87CEEB, 0xFF800000, 0xFF008000};
  for (size_t i = 0; i < 12; ++i) {
    EXPECT_EQ(punti[i].etichetta, nomi[i]);
    EXPECT_EQ(punti[i].colore.rgba(), colori[i]) << i;
  }
  EXPECT_EQ(stat->ChartStats->titolo().testo, "Statistiche incassi mensili");
  EXPECT_EQ(stat->ChartStats->piede().testo, "Tutti gli importi sono arrotondati all'euro");
  EXPECT_EQ(stat->ChartStats->titoloLegenda(), "Incassi:");

  // Closing shows the launcher, not the menu.
  clic(stat->btnEsci);
  EXPECT_FALSE(stat->isVisible());
  EXPECT_TRUE(avvio->isVisible());
  EXPECT_FALSE(menu->isVisible());
}

TEST_F(Statistiche, AnnoNonValidoEFileMancanteOGuasto) {
  dalMenu();
  // However the text reached the field, only four digits name a file.
  for (const char* t : {"", "202", " 2024", "20a4", "../x"}) {
    stat->txtAnno->setText(t);
    clic(stat->btnApri);
    EXPECT_TRUE(stat->panAvvio->isVisible()) << t;
    EXPECT_EQ(stat->focusWidget(), stat->txtAnno) << t;
  }
  ASSERT_EQ(dlg.boxes.size(), 5u);
  EXPECT_EQ(dlg.boxes[0].testo, "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
  EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
  EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{});

  // A missing year file is created empty: twelve zeros.
  apri("0000");
  EXPECT_TRUE(esisteFile("0000.fat"));
  EXPECT_EQ(leggiFile("0000.fat").size(), 0);
  EXPECT_EQ(valori(), std::vector<double>(12, 0.0));
  EXPECT_TRUE(stat->panContainer->isVisible());

  // A total that is not a number ends the fill without a word: the year page
  // stays, the labels keep the sums reached, the chart its points.
  stat->close();
  dalMenu();
  for (const char* cattivo : {"", "12,3,4"}) {
    scriviFile("2023.fat", fattura("01/03/2023", "10,25") + fattura("02/03/2023", "1,5") +
                               fattura("03/03/2023", cattivo) + fattura("01/04/2023", "9"));
    apri("2023");
    EXPECT_TRUE(stat->panAvvio->isVisible()) << cattivo;
    EXPECT_FALSE(stat->panContainer->isVisible());
    EXPECT_EQ(stat->memMarzo->text(), "11,75");
    EXPECT_EQ(stat->memAprile->text(), "0");
    EXPECT_TRUE(stat->ChartStats->punti().empty());
    EXPECT_EQ(stat->lblTitolo->text(), "Rappresentazione grafica delle fatture emesse nell'anno 2023.");
  }
  EXPECT_EQ(dlg.boxes.size(), 5u);
}

TEST_F(Statistiche, IlTipoRestaTraLeVisite) {
  scriviFile("2022.fat", fattura("05/03/2022", "10"));
  dalMenu();
  apri("2022");
  EXPECT_EQ(stat->ChartStats->tipo(), ui::TipoGrafico::Barre);
  clic(stat->btnTorta);
  EXPECT_EQ(stat->ChartStats->tipo(), ui::TipoGrafico::Torta);
  clic(stat->btnTorta);  // the type shown: nothing changes
  EXPECT_EQ(stat->ChartStats->tipo(), ui::TipoGrafico::Torta);
  EXPECT_EQ(valori()[2], 10);
  clic(stat->btnEsci);

  dalMenu();
  EXPECT_TRUE(stat->panAvvio->isVisible());
  EXPECT_TRUE(stat->ChartStats->punti().empty());
  EXPECT_EQ(stat->memMarzo->text(), "10");  // the last fill's labels stay until the next
  apri("2021");
  EXPECT_EQ(stat->ChartStats->tipo(), ui::TipoGrafico::Torta);
  EXPECT_EQ(valori(), std::vector<double>(12, 0.0));
  clic(stat->btnBarre);
  EXPECT_EQ(stat->ChartStats->tipo(), ui::TipoGrafico::Barre);
  EXPECT_EQ(stat->ChartStats->punti().size(), 12u);

  // The hint bar: a sentence over each command, emptied over the chart.
  const std::pair<QWidget*, const char*> frasi[] = {
      {stat->btnBarre, "Visualizza le statistiche degli incassi sotto forma di grafico a barre tridimensionali."},
      {stat->btnTorta, "Visualizza le statistiche degli incassi sotto forma di grafico a torta tridimensionale."},
      {stat->btnStampa, "Stampa il grafico corrente."},
      {stat->btnEsci, "Esci da questo ambiente di lavoro."},
      {stat->cmdGuida, "Visualizza la pagina della guida sensibile al contesto."}};
  for (const auto& [w, frase] : frasi) {
    QEnterEvent entra(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(w, &entra);
    EXPECT_EQ(stat->panInfo->text(), frase);
    QMouseEvent muovi(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(stat->ChartStats, &muovi);
    EXPECT_EQ(stat->panInfo->text(), "");
  }
}

TEST_F(Statistiche, CopieStampate) {
  scriviFile("2022.fat", fattura("05/03/2022", "10"));
  dalMenu();
  apri("2022");
  const QString pdf = dir + "stampa.pdf";
  int copieDialogo = -1;
  dlg.suStampa = [&](QPrinter& p) {
    copieDialogo = p.copyCount();
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
  };
  struct Caso {
    std::optional<QString> risposta;
    int dialogo;  // copies handed to the print dialog (-1: no dialog)
    int stampe;
  };
  const Caso casi[] = {
      {QString(""), 1, 1},   {QString("3"), 3, 3},   {QString(" 3"), 1, 1},           {QString("3a"), 1, 1},
      {QString("-1"), 1, 1}, {QString("0"), 0, 0},   {QString("99999999999"), 1, 1},  {QString("003"), 3, 3},
      {std::nullopt, -1, 0},
  };
  for (const Caso& c : casi) {
    const QString nome = c.risposta ? *c.risposta : QStringLiteral("<annulla>");
    QFile::remove(pdf);
    dlg.boxes.clear();
    copieDialogo = -1;
    dlg.input.push_back(c.risposta);
    dlg.stampe.push_back(true);
    clic(stat->btnStampa);
    EXPECT_EQ(copieDialogo, c.dialogo) << nome.toStdString();
    EXPECT_EQ(Pagine(pdf), c.stampe) << nome.toStdString();
    ASSERT_GE(dlg.boxes.size(), 2u);
    EXPECT_EQ(dlg.boxes[0].testo, "Si vuole stampare il presente grafico statistico?");
    EXPECT_EQ(dlg.boxes[1].testo, "Copie:");
    dlg.stampe.clear();
  }
  // No to the question, or a cancelled print dialog, prints nothing.
  QFile::remove(pdf);
  dlg.boxes.clear();
  dlg.risposte.push_back(false);
  clic(stat->btnStampa);
  EXPECT_EQ(dlg.boxes.size(), 1u);
  dlg.input.push_back(QString("2"));
  dlg.stampe.push_back(false);
  clic(stat->btnStampa);
  EXPECT_EQ(copieDialogo, 2);
  EXPECT_FALSE(QFile::exists(pdf));
}

// Each copy is a page: many of them show their progress, and "Annulla" stops
// the print after the copy being printed; those already printed stay.
TEST_F(Statistiche, MolteCopieSiFermanoConAnnulla) {
  scriviFile("2022.fat", fattura("05/03/2022", "10"));
  dalMenu();
  apri("2022");
  const QString pdf = dir + "stampa.pdf";
  dlg.suStampa = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
  };
  dlg.input.push_back(QString("999999"));
  dlg.stampe.push_back(true);
  FermaStampa ferma(3);
  clic(stat->btnStampa);
  ASSERT_GE(ferma.fatte, 3);
  EXPECT_EQ(ferma.testo, QString("Stampa in corso: copia %1 di 999999.").arg(ferma.fatte + 1));
  EXPECT_EQ(Pagine(pdf), ferma.fatte);
  EXPECT_EQ(dlg.boxes.size(), 3u);  // question, copies, print dialog: no notice after the stop
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(stat->panContainer->isVisible());
}

TEST_F(Statistiche, StampaOrizzontaleInPdf) {
  scriviFile("2022.fat", fattura("05/03/2022", "1234,56") + fattura("05/11/2022", "-20"));
  dalMenu();
  apri("2022");
  const QString pdf = dir + "grafico.pdf";
  dlg.suStampa = [&](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(pdf);
    p.setPageOrientation(QPageLayout::Portrait);  // chosen in the dialog: landscape wins
  };
  dlg.input.push_back(QString("1"));
  dlg.stampe.push_back(true);
  clic(stat->btnStampa);
  const QString info = Esegui("pdfinfo", {pdf});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+842 x 595 pts"))) << info.toStdString();
  const QString testo = Esegui("pdftotext", {pdf, "-"});
  for (const char* t : {"Statistiche incassi mensili", "Tutti gli importi sono arrotondati all", "Incassi:", "Marzo",
                        "1235", "-20", "Dicembre"})
    EXPECT_TRUE(testo.contains(QString::fromUtf8(t))) << t;
}

// A file the chart cannot be printed to gets a notice in the user's words,
// whether the name is refused when the dialog returns or the write cannot
// create it (as root, only a folder such as /proc refuses a new file).
TEST_F(Statistiche, UnFileNonScrivibileHaUnAvviso) {
  scriviFile("2022.fat", fattura("05/03/2022", "10"));
  dalMenu();
  apri("2022");
  ASSERT_TRUE(QDir(dir).mkdir("grafico.pdf"));
  ASSERT_TRUE(QFile::link(dir + "chiavetta/grafico.pdf", dir + "rotto.pdf"));
  std::vector<std::pair<QString, QString>> casi = {
      {dir + "grafico.pdf", "Attenzione: " + dir +
                                "grafico.pdf è una cartella e non può ricevere la stampa.\n\r\n\rScegliere un altro "
                                "nome per il file."},
      // A link to nothing names the file it leads to.
      {dir + "rotto.pdf", "Attenzione: il file " + dir + "rotto.pdf è un collegamento al file " + dir +
                              "chiavetta/grafico.pdf, che non esiste, e non può ricevere la stampa.\n\r\n\r"
                              "Ripristinare il file " +
                              dir +
                              "chiavetta/grafico.pdf (ad esempio collegando l'unità su cui si trova), oppure "
                              "scegliere un altro nome per il file."}};
  if (::geteuid() == 0)
    casi.push_back({"/proc/grafico.pdf",
                    core::AvvisoImpedimento({core::Impedimento::Sistema, "/proc/grafico.pdf", true, "/proc", ENOENT},
                                            "Attenzione: il sistema non permette di scrivere il file PDF "
                                            "/proc/grafico.pdf: la stampa non è stata salvata; un file già presente "
                                            "con questo nome resta com'era.")});
  for (const auto& [pdf, avviso] : casi) {
    SCOPED_TRACE(pdf.toStdString());
    stampaRifiutata(pdf, avviso);
  }
  EXPECT_TRUE(QFileInfo(dir + "grafico.pdf").isDir());
  EXPECT_FALSE(QFileInfo::exists(dir + "chiavetta"));
}

// A file whose own protection refuses the print gets a notice that says so,
// also through a link, naming the file it leads to, and a folder that lets
// no file be created one that names that folder; nothing is written. Root
// acts as nobody meanwhile, as permissions do not stop root.
TEST_F(Statistiche, UnFileProtettoOUnaCartellaChiusaHannoIlLoroAvviso) {
  scriviFile("2022.fat", fattura("05/03/2022", "10"));
  dalMenu();
  apri("2022");
  scriviFile("protetto.pdf", "il grafico di prima");
  ASSERT_TRUE(QFile::setPermissions(dir + "protetto.pdf", QFileDevice::ReadOwner | QFileDevice::ReadOther));
  ASSERT_TRUE(QFile::link("protetto.pdf", dir + "collegamento.pdf"));
  ASSERT_TRUE(QDir(dir).mkdir("chiusa"));
  ASSERT_TRUE(QFile::setPermissions(dir + "chiusa", QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                        QFileDevice::ReadOther | QFileDevice::ExeOther));
  const QString protetto = " è protetto dalla scrittura e non può ricevere la stampa.\n\r\n\rTogliere la protezione "
                           "dalla scrittura del file";
  const QString altroNome = ", oppure scegliere un altro nome per il file.";
  const std::pair<QString, QString> casi[] = {
      {dir + "protetto.pdf", "Attenzione: il file " + dir + "protetto.pdf" + protetto + altroNome},
      {dir + "collegamento.pdf", "Attenzione: il file " + dir + "collegamento.pdf (collegamento al file " + dir +
                                     "protetto.pdf)" + protetto + " " + dir + "protetto.pdf" + altroNome},
      {dir + "chiusa/grafico.pdf", "Attenzione: il sistema non permette di creare il file PDF " + dir +
                                       "chiusa/grafico.pdf.\n\r\n\rAccertarsi di possedere i privilegi di scrittura "
                                       "nella cartella " + dir + "chiusa, oppure scegliere un'altra cartella."},
  };
  {
    SenzaRoot nobody({dir});
    if (nobody.fallito()) GTEST_SKIP() << nobody.errore();
    for (const auto& [pdf, avviso] : casi) {
      SCOPED_TRACE(pdf.toStdString());
      stampaRifiutata(pdf, avviso);
    }
  }
  EXPECT_EQ(leggiFile("protetto.pdf"), "il grafico di prima");
  EXPECT_TRUE(QDir(dir + "chiusa").isEmpty());
}

// A print to a PDF file is written whole by the safe write. On a full disk a
// file already there, or the one a link leads to, stays byte for byte, with
// a notice naming it and no temporary left; with room, the file is a PDF
// the usual readers accept, with its faces embedded, in place of the old one.
TEST_F(Statistiche, StampaInPdfConScritturaSicura) {
  scriviFile("2022.fat", fattura("05/03/2022", "1234,56"));
  dalMenu();
  apri("2022");
  const QByteArray prima = QByteArrayLiteral("%PDF-1.4\n% il grafico di prima\n\xff\x00\x01");
  ASSERT_TRUE(QDir(dir).mkdir("altra"));
  scriviFile("vecchio.pdf", prima);
  scriviFile("altra/vero.pdf", prima);
  ASSERT_TRUE(QFile::link(dir + "altra/vero.pdf", dir + "collegamento.pdf"));
  const QString nonScritta = "Attenzione: il sistema non permette di scrivere il file PDF ";
  const QString resta = ": la stampa non è stata salvata; un file già presente con questo nome resta com'era.";
  const std::pair<QString, QString> pieni[] = {
      {dir + "vecchio.pdf", AvvisoLimite(nonScritta + dir + "vecchio.pdf" + resta, dir + "vecchio.pdf")},
      {dir + "collegamento.pdf",
       AvvisoLimite(nonScritta + dir + "collegamento.pdf (collegamento al file " + dir + "altra/vero.pdf)" + resta,
                    dir + "collegamento.pdf")},
  };
  for (const auto& [pdf, avviso] : pieni) {
    SCOPED_TRACE(pdf.toStdString());
    DiscoPieno([&] { stampaRifiutata(pdf, avviso); });
  }
  {
    // A disk that is really full is named as such, rather than advice.
    ASSERT_TRUE(QDir(dir).mkdir("pieno"));
    zt::DiscoSenzaSpazio disco(dir + "pieno");
    if (!disco.fallito()) {
      const QString pdf = dir + "pieno/vecchio.pdf";
      scriviFile("pieno/vecchio.pdf", prima);
      disco.riempi();
      stampaRifiutata(pdf, core::AvvisoImpedimento({core::Impedimento::DiscoPieno, pdf, true, {}},
                                                   nonScritta + pdf + resta.section('\n', 0, 0)));
      EXPECT_TRUE(dlg.boxes.back().testo.contains(" è pieno"));
      EXPECT_EQ(leggiFile("pieno/vecchio.pdf"), prima);
      EXPECT_EQ(QDir(dir + "pieno").entryList(QDir::Files), QStringList{"vecchio.pdf"});
    }
  }
  EXPECT_EQ(leggiFile("vecchio.pdf"), prima);
  EXPECT_EQ(leggiFile("altra/vero.pdf"), prima);
  EXPECT_TRUE(QFileInfo(dir + "collegamento.pdf").isSymLink());
  const auto nomi = [](const QString& cartella) {
    return QDir(cartella).entryList(QDir::Files | QDir::Hidden | QDir::System);
  };
  EXPECT_EQ(nomi(dir), (QStringList{"2022.fat", "collegamento.pdf", "vecchio.pdf"}));
  EXPECT_EQ(nomi(dir + "altra"), QStringList{"vero.pdf"});

  for (const char* nome : {"nuovo.pdf", "vecchio.pdf"}) {
    SCOPED_TRACE(nome);
    const QString pdf = dir + nome;
    stampaInPdf(pdf, QString("2"));
    EXPECT_EQ(dlg.boxes.size(), 3u);  // question, copies, print dialog
    int rc = -1;
    const QString check = EseguiProgramma("qpdf", {"--check", pdf}, &rc);
    EXPECT_EQ(rc, 0) << check.toStdString();
    const QString info = EseguiProgramma("pdfinfo", {pdf});
    for (const char* riga : {"Title:\\s+Statistiche incassi mensili\\n", "Pages:\\s+2\\n",
                             "Page size:\\s+842 x 595 pts \\(A4\\)"})
      EXPECT_TRUE(info.contains(QRegularExpression(riga))) << riga << "\n" << info.toStdString();
    const QString fonts = EseguiProgramma("pdffonts", {pdf});
    EXPECT_TRUE(fonts.contains(QRegularExpression("DejaVuSans-Bold .* yes "))) << fonts.toStdString();
    EXPECT_TRUE(fonts.contains(QRegularExpression("DejaVuSans .* yes "))) << fonts.toStdString();
    const QString testo = EseguiProgramma("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    // Once a page each.
    for (const char* t : {"Statistiche incassi mensili", "Tutti gli importi sono arrotondati all'euro", "Incassi:",
                          "1235"})
      EXPECT_EQ(testo.count(QString::fromUtf8(t)), 2) << t;
  }
  EXPECT_EQ(nomi(dir), (QStringList{"2022.fat", "collegamento.pdf", "nuovo.pdf", "vecchio.pdf"}));
}

// Every month's colour shows on the drawing, bars or pie; ZOZ_GRAFICO_PNG
// names a folder to keep the pictures in for a look.
TEST_F(Statistiche, DisegnoBarreETorta) {
  ui::Grafico g;
  g.setTitolo({"Statistiche incassi mensili", ui::FontSchermo(ui::Famiglia::Verdana, 20, true), QColor(0xFFD04498)});
  g.setPiede({"Tutti gli importi sono arrotondati all'euro", ui::FontSchermo(ui::Famiglia::Verdana, 11, true), QColor(0xFF7294F9)});
  g.setTitoloLegenda("Incassi:");
  const char* nomi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                        "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
  const QRgb colori[] = {0xFFFF0000, 0xFF0000FF, 0xFFFF00FF, 0xFFFFFF00, 0xFF00FF00, 0xFF87CEEB,
                         0xFF800000, 0xFF008000, 0xFFFF0000, 0xFF0000FF, 0xFFFF00FF, 0xFFFFFF00};
  const double valori[] = {1250, 980, 1430, 760, 2100, 1890, 640, 320, 1500, 1720, 1180, 2450};
  for (int i = 0; i < 12; ++i) g.aggiungi(valori[i], nomi[i], QColor::fromRgba(colori[i]));
  const QByteArray cartella = qgetenv("ZOZ_GRAFICO_PNG");
  for (ui::TipoGrafico t : {ui::TipoGrafico::Barre, ui::TipoGrafico::Torta}) {
    g.setTipo(t);
    QImage img(1123, 794, QImage::Format_ARGB32);
    img.setDotsPerMeterX(3780);  // 96 dpi
    img.setDotsPerMeterY(3780);
    img.fill(Qt::black);
    {
      QPainter p(&img);
      g.disegna(p, QRectF(0, 0, img.width(), img.height()));
    }
    if (!cartella.isEmpty())
      img.save(QString::fromLocal8Bit(cartella) + (t == ui::TipoGrafico::Barre ? "/barre.png" : "/torta.png"));
    // More of each colour than its legend square holds: the bar or slice shows.
    std::map<QRgb, int> visti;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) ++visti[img.pixel(x, y)];
    for (QRgb c : colori) EXPECT_GT(visti[c], 600) << std::hex << c;
    EXPECT_EQ(img.pixel(2, 2), 0xFFFFFFFF);  // the whole area painted
  }
  // One page a copy, and the printer told to make one copy of the job.
  QPrinter pr(QPrinter::HighResolution);
  pr.setOutputFormat(QPrinter::PdfFormat);
  pr.setOutputFileName(dir + "copie.pdf");
  pr.setCopyCount(3);
  g.stampa(pr, 3);
  EXPECT_EQ(pr.copyCount(), 1);
  EXPECT_EQ(Pagine(dir + "copie.pdf"), 3);
}

TEST_F(Statistiche, Guida) {
  dalMenu();
  QString titolo;
  modali.push_back([&](ui::Form* f) { titolo = static_cast<TfrmGuida*>(f)->lblTitolo->text(); });
  clic(stat->imgGuida);
  EXPECT_EQ(titolo, "Grafici statistici incassi mensili.");
  EXPECT_EQ(invoices::TestoGuidaStatistiche().split("\r\n\r\n").size(), 4);
  bool nelManuale = false;
  for (const auto& [t, x] : app::VociManuale())
    nelManuale |= t == invoices::TitoloGuidaStatistiche() && x == invoices::TestoGuidaStatistiche();
  EXPECT_TRUE(nelManuale);
}

}  // namespace
}  // namespace zt
