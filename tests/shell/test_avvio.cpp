// The launcher, the help window, the about and credits boxes.
#include <QDir>
#include <QPalette>
#include <QTest>

#include "app/Manuale.h"
#include "core/Cartella.h"
#include "shell/AccessoFixture.h"
#include "shell/Guida.h"
#include "shell/Info.h"
#include "shell/Splash.h"
#include "ui/Shell.h"

namespace {

// A form with nothing in it takes the place of a work area, so the test sees only whether the
// launcher shows it.
class Vuota : public ui::Form {};

// The colour comes back as alpha, red, green and blue, so the opaque values compared below begin
// with FF.
QRgb Colore(QLabel* l) { return l->palette().color(QPalette::WindowText).rgba(); }

}  // namespace

class AvvioTest : public AccessoTest {
 protected:
  // The base class creates the launcher without showing it, and these tests click on it, so it is
  // shown here after that set-up.
  void SetUp() override {
    AccessoTest::SetUp();
    frmAvvio->show();
  }
};

TEST_F(AvvioTest, EachWorkAreaShowsItsScreenFromPictureOrCaption) {
  // Pointers to members name the picture and the caption without an object; they are applied to
  // the launcher of the current test at the click.
  struct Caso {
    shell::Cliccabile* TfrmAvvio::*img;
    shell::Cliccabile* TfrmAvvio::*btn;
    const char* classe;
  };
  const Caso casi[] = {
      {&TfrmAvvio::imgClienti, &TfrmAvvio::btnClienti, "TfrmClienti"},
      {&TfrmAvvio::imgFornitori, &TfrmAvvio::btnFornitori, "TfrmFornitori"},
      {&TfrmAvvio::imgMagazzino, &TfrmAvvio::btnMagazzino, "TfrmMagazzino"},
      {&TfrmAvvio::imgInventario, &TfrmAvvio::btnInventario, "TfrmMenuRiepilogo"},
      {&TfrmAvvio::imgCarichi, &TfrmAvvio::btnCarichi, "TfrmMenuCarico"},
      {&TfrmAvvio::imgScarichi, &TfrmAvvio::btnScarichi, "TfrmMenuScarico"},
      {&TfrmAvvio::imgDDT, &TfrmAvvio::btnDDT, "TfrmMenuDDT"},
      {&TfrmAvvio::imgProforma, &TfrmAvvio::btnProforma, "TfrmMenuFatture"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.classe);
    ui::Form* prima = ui::istanza(c.classe);  // a screen of this build, if any
    Vuota area;
    // The registry now points to a local object, so the earlier entry must be put back before the
    // loop body ends and destroys it.
    ui::registraIstanza(c.classe, &area);
    for (auto parte : {c.img, c.btn}) {
      // The click before has hidden the launcher and shown the area; both are reset so that
      // picture and caption are each tested from the same start.
      frmAvvio->show();
      area.hide();
      zt::clic(frmAvvio->*parte);
      EXPECT_TRUE(area.isVisible());
      EXPECT_FALSE(frmAvvio->isVisible());
    }
    ui::registraIstanza(c.classe, prima);
  }
  EXPECT_TRUE(dlg.boxes.empty());
  EXPECT_EQ(fini, 0);
}

TEST_F(AvvioTest, WorkAreaWithoutItsScreenDoesNothing) {
  ui::Form* prima = ui::istanza("TfrmMenuFatture");
  // With no instance under that name, a click must leave the launcher on screen: hiding it first
  // would leave the user without a window.
  ui::registraIstanza("TfrmMenuFatture", nullptr);
  zt::clic(frmAvvio->imgProforma);
  zt::clic(frmAvvio->btnProforma);
  EXPECT_TRUE(frmAvvio->isVisible());
  EXPECT_TRUE(dlg.boxes.empty());
  EXPECT_TRUE(modaliMostrati.empty());
  // The earlier entry goes back, because the registry outlives this test's own objects.
  ui::registraIstanza("TfrmMenuFatture", prima);
}

TEST_F(AvvioTest, GeneralHelpShowsItsTitleAndSeventySixParagraphs) {
  QString titolo, testo, caption;
  bool solaLettura = false;
  // Queued before the click, since the help window is modal and these steps run while it is open.
  // The texts are copied out to be compared once it has closed.
  modali.push_back([&](ui::Form* f) {
    auto* g = qobject_cast<TfrmGuida*>(f);
    // A fatal assertion in here leaves only this lambda; the test then goes on and fails on the
    // empty strings.
    ASSERT_NE(g, nullptr);
    caption = g->caption();
    titolo = g->lblTitolo->text();
    testo = g->txtGuida->toPlainText();
    solaLettura = g->txtGuida->isReadOnly();
    EXPECT_EQ(g->parentWidget(), frmAvvio);
    zt::clic(g->btnChiudi);
    EXPECT_FALSE(g->isVisible());
  });
  zt::clic(frmAvvio->imgGuida);
  EXPECT_EQ(modaliMostrati, std::vector<QString>{"TfrmGuida"});
  EXPECT_EQ(caption, " Guida all'utilizzo del software");
  EXPECT_EQ(titolo, "Uno sguardo a Zozuzoz");
  EXPECT_TRUE(solaLettura);
  EXPECT_TRUE(frmAvvio->isVisible());

  const QString generale = shell::TestoGuidaAvvio();
  // Paragraphs are separated by two CR LF pairs. The loop below refuses an empty paragraph or a
  // lone line break, either of which would mean a badly placed separator.
  const QStringList paragrafi = generale.split("\r\n\r\n");
  EXPECT_EQ(paragrafi.size(), 76);
  for (const QString& p : paragrafi) {
    EXPECT_FALSE(p.trimmed().isEmpty());
    EXPECT_FALSE(p.contains('\n') || p.contains('\r')) << p.toStdString();
  }
  EXPECT_TRUE(generale.contains("parolainiziale"));
  // The memo shows the paragraphs with a blank line between them.
  EXPECT_EQ(testo, paragrafi.join("\n\n"));
}

TEST_F(AvvioTest, HelpPdfLinkAndIconOpenTheQuotedManual) {
  // A folder with blanks in its path still opens, because the path is quoted.
  QDir(dir).mkdir("con spazi");
  // The program folder is given with its final slash, since file names are appended to it
  // directly.
  core::ImpostaCartellaProgramma(dir + "con spazi/");
  scriviFile("con spazi/Guida.pdf", "%PDF");
  const QString atteso = "\"" + dir + "con spazi/Guida.pdf\"";
  modali.push_back([&](ui::Form* f) {
    auto* g = static_cast<TfrmGuida*>(f);
    zt::clic(g->imgPDF);
    zt::clic(g->lnkWeb);
  });
  zt::clic(frmAvvio->imgGuida);
  // Icon and link each hand over the same path, quotes included.
  EXPECT_EQ(aperti, (QStringList{atteso, atteso}));
}

TEST_F(AvvioTest, LinkTurnsOrangeWhileHeldAndBlueAgainOnRelease) {
  TfrmGuida g(frmAvvio);
  g.show();
  EXPECT_EQ(Colore(g.lnkWeb), 0xFF00008Bu);
  // Pressing the PDF icon colours the link as well, so the link's colour is checked for both
  // widgets.
  for (QWidget* w : {static_cast<QWidget*>(g.lnkWeb), static_cast<QWidget*>(g.imgPDF)}) {
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    EXPECT_EQ(Colore(g.lnkWeb), 0xFFFFA500u);
    // Released outside: no click, the colour comes back all the same.
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(-5, -5));
    EXPECT_EQ(Colore(g.lnkWeb), 0xFF00008Bu);
  }
  // Neither press ended inside its widget, so the manual must not have been opened.
  EXPECT_TRUE(aperti.isEmpty());
}

TEST_F(AvvioTest, AboutBoxWritesAMessageWithoutAnAddress) {
  // Nothing stands between "mailto:" and the question mark: the message opens with subject and
  // text but without a recipient.
  const QString mail =
      "\"mailto:?subject=Software Zozuzoz&body=Salve, desidererei avere le seguenti informazioni sul software in "
      "oggetto:\"";
  QString caption, testo;
  modali.push_back([&](ui::Form* f) {
    auto* i = qobject_cast<TfrmInfo*>(f);
    ASSERT_NE(i, nullptr);
    caption = i->caption();
    testo = i->lnkWeb->text();
    zt::clic(i->lnkWeb);
    zt::clic(i->imgEmail);
    zt::clic(i->btnChiudi);
  });
  zt::clic(frmAvvio->imgInfo);
  EXPECT_EQ(modaliMostrati, std::vector<QString>{"TfrmInfo"});
  EXPECT_EQ(caption, " Informazioni su Zozuzoz");
  EXPECT_EQ(testo, "Scrivi un messaggio sul software");
  EXPECT_EQ(aperti, (QStringList{mail, mail}));
  // The quotes belong to the command as recorded; the conversion to a URL must drop them, or the
  // scheme would not be read as mailto.
  EXPECT_EQ(ui::Shell::url(mail).scheme(), "mailto");
  EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(AvvioTest, CreditsBoxAndStripOpenTheProgramGuide) {
  const QString leggimi = "\"" + dir + "LEGGIMI.txt\"";
  scriviFile("LEGGIMI.txt", "Istruzioni");
  modali.push_back([&](ui::Form* f) {
    auto* s = qobject_cast<TfrmSplash*>(f);
    ASSERT_NE(s, nullptr);
    zt::clic(s->lnkWeb);
    zt::clic(s->imgWeb);
  });
  zt::clic(frmAvvio->imgCrediti);
  zt::clic(frmAvvio->icoSito);
  EXPECT_EQ(modaliMostrati, std::vector<QString>{"TfrmSplash"});
  // Two openings come from the credits box and the third from the strip, which opens the guide
  // directly: that is why only one dialog was recorded.
  EXPECT_EQ(aperti, (QStringList{leggimi, leggimi, leggimi}));
  EXPECT_EQ(ui::Shell::url(leggimi), QUrl::fromLocalFile(dir + "LEGGIMI.txt"));
  EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(AvvioTest, ExitEndsTheProgram) {
  zt::clic(frmAvvio->imgEsci);
  EXPECT_EQ(fini, 1);
  EXPECT_FALSE(frmAvvio->isVisible());
  // The end of the program is only counted here, so the launcher can be shown again to check that
  // closing its window asks for the end just as the exit picture does.
  frmAvvio->show();
  frmAvvio->close();
  EXPECT_EQ(fini, 2);
}

TEST_F(AvvioTest, ManualOpensWithTheGeneralHelp) {
  const auto voci = app::VociManuale();
  // Fatal, because the lines below read the first entry, which an empty manual would not have.
  ASSERT_FALSE(voci.empty());
  EXPECT_EQ(voci[0].first, "Uno sguardo a Zozuzoz");
  // The manual must carry the same text as the launcher's help, so that the two cannot drift
  // apart.
  EXPECT_EQ(voci[0].second, shell::TestoGuidaAvvio());
}
