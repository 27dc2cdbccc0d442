// A new user's road through the registries, from the launcher and back.
#include "registries/ExpClienti.h"
#include "registries/RegistriTest.h"
#include "registries/Ricontatta.h"
#include "registries/TrovaClienti.h"
#include "shell/Avvio.h"

namespace zt {
namespace {

using Percorso = RegistriTest;

// Runs one session on shared state: the cards saved early on are the ones searched, flagged,
// listed and exported later, so the steps cannot be reordered.
TEST_F(Percorso, FromTheLauncherThreeClientsFoundFlaggedListedExported) {
  auto* lanciatore = new TfrmAvvio;
  ImpostaLanciatore(lanciatore);
  mostra(lanciatore);
  clic(lanciatore->imgClienti);
  EXPECT_TRUE(clienti->isVisible());
  EXPECT_FALSE(lanciatore->isVisible());

  for (const char* cognome : {"Rossi", "Bianchi", "Verdi"}) {
    clic(clienti->cmdNuovo);
    digita(clienti->txtCognome, QString::fromLatin1(cognome));
    premi(clienti->txtCognome, Qt::Key_Return);
    digita(QApplication::focusWidget(), "Anna");  // Enter led to the name
    clic(clienti->cmdSalva);
  }
  // One record of 3151 bytes per save shows that each new card was appended and none overwritten.
  EXPECT_EQ(leggiFile("Clienti.pro").size(), 3 * 3151);
  clic(clienti->cmdPrimo);
  // Records keep the order of saving, so first and then next lands on Bianchi.
  clic(clienti->cmdAvanti);
  EXPECT_EQ(clienti->txtCognome->text(), "Bianchi");

  modali.push_back([](ui::Form* f) {
    auto* t = qobject_cast<TfrmTrovaClienti*>(f);
    ASSERT_TRUE(t);
    digita(t->txtCognome, "verd");
    clic(t->btnCerca);
    t->lstRecords->seleziona(0);
    t->lstRecordsDblClick();
  });
  clic(clienti->cmdTrova);
  EXPECT_EQ(clienti->txtCognome->text(), "Verdi");
  // The search leaves the card at record 3, so the save below writes the flag into Verdi's own
  // record.
  EXPECT_EQ(clienti->lblPosizione->text(), "3");
  clic(clienti->chkRicontatta);
  digita(clienti->txtQuestioni, "richiamare");
  clic(clienti->cmdSalva);

  QStringList elenco;
  // The lines are copied out while the list is open and checked after it has closed.
  modali.push_back([&](ui::Form* f) { elenco = static_cast<TfrmRicontatta*>(f)->lstRecords->righe(); });
  clic(clienti->cmdRicontatta);
  ASSERT_EQ(elenco.size(), 1);
  EXPECT_TRUE(elenco[0].startsWith("Verdi Anna") && elenco[0].endsWith("  richiamare"));

  dlg.risposte = {true};
  clic(clienti->cmdPDF);
  EXPECT_EQ(aperti, QStringList{"\"" + dir + "Cliente.pdf\""});
  modali.push_back([](ui::Form* f) { clic(static_cast<TfrmExpClienti*>(f)->cmdEsporta); });
  // The first yes agrees to the export, the second to opening the file, which is why its path
  // appears in aperti.
  dlg.risposte = {true, true};
  clic(clienti->cmdEsporta);
  EXPECT_TRUE(esisteFile("Clienti.xls"));
  EXPECT_EQ(aperti.last(), "\"" + dir + "Clienti.xls\"");

  clic(clienti->cmdEsci);
  EXPECT_TRUE(lanciatore->isVisible());
  clic(lanciatore->imgFornitori);
  EXPECT_TRUE(fornitori->isVisible());
  for (const char* ditta : {"Alfa Srl", "Beta Spa"}) {
    clic(fornitori->cmdNuovo);
    digita(fornitori->txtDitta, QString::fromLatin1(ditta));
    clic(fornitori->cmdSalva);
  }
  clic(fornitori->cmdPrimo);
  EXPECT_EQ(fornitori->txtDitta->text(), "Alfa Srl");
  EXPECT_EQ(leggiFile("Fornitori.pro").size(), 2 * 3643);
  clic(fornitori->cmdEsci);
  EXPECT_TRUE(lanciatore->isVisible());
  // The launcher is unset before it is deleted, so no screen keeps a pointer to it.
  ImpostaLanciatore(nullptr);
  delete lanciatore;
}

}  // namespace
}  // namespace zt
