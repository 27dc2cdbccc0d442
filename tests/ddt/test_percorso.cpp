// A new user's way through the DDT services, from the launcher; also run under
// a real X display (QT_QPA_PLATFORM=xcb).
#include "DdtTest.h"
#include "ddt/ExpDDT.h"
#include "ddt/SospesiDDT.h"
#include "ddt/StampaDDT.h"
#include "ddt/TrovaDDT.h"
#include "shell/Avvio.h"
#include "ui/Report.h"

namespace zt {
namespace {

// Drives the launcher, the menu and the editor through one continuous session in which each stage
// needs what the earlier ones left. The two DDTs saved first feed the search, the undelivered list
// and the export, and the record the search loads is the one on screen for the preview and the
// prints. A modal screen is answered by a callback pushed onto modali before the click that opens
// it. The year file's bytes, taken after the saves, must still be the same at the end.
TEST_F(DdtTest, DalLanciatoreATrovaElencoEsportaEStampe) {
  auto* lanciatore = new TfrmAvvio;
  ImpostaLanciatore(lanciatore);
  lanciatore->show();
  clic(lanciatore->btnDDT);
  ASSERT_TRUE(menu->isVisible());
  menu->txtAnnoPreventivi->setText("2024");
  clic(menu->btnApriPreventivi);
  ASSERT_TRUE(ddt->isVisible());

  // Two DDTs saved, the second delivered.
  for (const char* cliente : {"Alfa Srl", "Beta Spa"}) {
    clic(ddt->cmdNuovo);
    digita(ddt->txtCliente, cliente);
    digita(ddt->txtQuant[0], "2");
    digita(ddt->txtPrezzo[0], "10");
    if (QByteArray(cliente) == "Beta Spa") clic(ddt->chkSaldata);
    clic(ddt->cmdSalva);
  }
  ASSERT_EQ(conta(), 2);
  const QByteArray salvato = file();

  modali.push_back([](ui::Form* f) {
    auto* t = qobject_cast<TfrmTrovaDDT*>(f);
    digita(t->txtCliente, "alfa");
    clic(t->btnCerca);
    ASSERT_EQ(t->lstRecords->conta(), 1);
    t->lstRecords->seleziona(0);
    t->lstRecordsDblClick();
  });
  clic(ddt->cmdTrova);
  EXPECT_EQ(ddt->txtCliente->text(), "Alfa Srl");
  EXPECT_EQ(ddt->lblPosizione->text(), "1");

  // Beta Spa was saved with chkSaldata ticked, so of the two records only Alfa Srl is still
  // undelivered.
  modali.push_back([](ui::Form* f) {
    auto* l = qobject_cast<TfrmSospesiDDT*>(f);
    ASSERT_EQ(l->lstRecords->conta(), 1);
    EXPECT_TRUE(l->lstRecords->riga(0).contains("Alfa Srl"));
    clic(l->btnChiudi);
  });
  clic(ddt->cmdSospese);

  modali.push_back([](ui::Form* f) {
    auto* e = qobject_cast<TfrmExpDDT*>(f);
    EXPECT_EQ(e->griglia()->rowCount(), 2);
    clic(e->cmdEsporta);
    clic(e->cmdEsci);
  });
  clic(ddt->cmdEsporta);
  EXPECT_TRUE(leggiFile("DDT.xls").contains("Beta Spa"));

  int anteprime = 0;
  // The hook holds a reference to the local counter, so it is removed right after the preview; the
  // prints that follow are not counted.
  ui::Report::setHookAnteprima([&](ui::Report& r) {
    ++anteprime;
    EXPECT_TRUE(r.anteprimaMassimizzata);
  });
  modali.push_back([](ui::Form* f) { clic(qobject_cast<TfrmAnteprimaDDT*>(f)->btnStampa); });
  clic(ddt->cmdAnteprima);
  ui::Report::setHookAnteprima(nullptr);
  EXPECT_EQ(anteprime, 1);
  modali.push_back([](ui::Form* f) { clic(qobject_cast<TfrmStampaDDT*>(f)->btnStampa); });
  clic(ddt->cmdStampa);
  modali.push_back([](ui::Form* f) { clic(qobject_cast<TfrmCrea_PDF_DDT*>(f)->btnStampa); });
  clic(ddt->cmdPDF);
  EXPECT_EQ(modaliMostrati, (std::vector<QString>{"TfrmTrovaDDT", "TfrmSospesiDDT", "TfrmExpDDT", "TfrmAnteprimaDDT",
                                                  "TfrmStampaDDT", "TfrmCrea_PDF_DDT"}));
  EXPECT_EQ(aperti, (QStringList{"\"" + dir + "DDT.xls\"", "\"" + dir + "DDT.pdf\""}));
  EXPECT_EQ(file(), salvato);

  clic(ddt->cmdEsci);
  EXPECT_TRUE(lanciatore->isVisible());
  // The launcher is unregistered before it is deleted, so the shell is not left with a pointer to
  // a destroyed form.
  ImpostaLanciatore(nullptr);
  delete lanciatore;
}

}  // namespace
}  // namespace zt
