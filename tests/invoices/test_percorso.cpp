// A new user's way through the proforma area, from the launcher and back; also
// run under a real X display (QT_QPA_PLATFORM=xcb).
#include "core/Numerazione.h"
#include "core/SchedaAnagrafica.h"
#include "core/SchedaArticolo.h"
#include "invoices/FattureTest.h"
#include "invoices/ImportaMagazzinoFat.h"
#include "invoices/NumerazioneFat.h"
#include "registries/TrovaClienti.h"
#include "shell/Avvio.h"

namespace zt {
namespace {

// Walks one session through the real screens: launcher, menu, invoice form, two saved invoices,
// then back out and in again. A client and an article are written to disk first, because the
// import dialogs opened from the invoice form pick their first match from those files. Each dialog
// is driven by a handler queued in modali before the click that opens it. The checks then read the
// saved records, the stock file and the form, so they cover what was stored as well as what is
// shown.
TEST_F(FattureTest, DalLanciatoreADueFattureEIndietro) {
  using C = core::TSchedaCliente;
  using A = core::TSchedaArticolo;
  core::Scheda cliente(C::tracciato());
  cliente.scrivi(C::Ditta, "Alfa Srl");
  cliente.scrivi(C::ComuneRes, "Napoli");
  scriviFile("Clienti.pro", cliente.bytes());
  core::Scheda articolo(A::tracciato());
  articolo.scrivi(A::Codice, "A1");
  articolo.scrivi(A::Descrizione, "Vite");
  articolo.scrivi(A::Prezzo, "2,50");
  articolo.scrivi(A::Giacenza, "10");
  scriviFile("Magazzino.pro", articolo.bytes());

  // The real launcher in place of the fixture's stand-in.
  auto* lanciatore = new TfrmAvvio;
  ImpostaLanciatore(lanciatore);
  lanciatore->show();
  clic(lanciatore->btnProforma);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_FALSE(lanciatore->isVisible());
  menu->txtAnnoFatture->setText("2024");
  clic(menu->btnApriFatture);
  ASSERT_TRUE(fat->isVisible());

  // Queued before the click on cmdNumerazione, since a modal screen holds that click until it is
  // dealt with. The start of 10 is what makes the two invoices 10 and 11.
  modali.push_back([](ui::Form* f) {
    auto* n = qobject_cast<TfrmNumerazioneFat*>(f);
    n->txtInizio->setText("10");
    clic(n->chkTipo);
    clic(n->btnApplica);
  });
  clic(fat->cmdNumerazione);
  digita(fat->txtDitta, "Mia Ditta");
  // The suffix follows today's year, not the 2024 typed to choose the archive.
  const QString suffisso = "/" + QString::number(QDate::currentDate().year());
  for (const char* quant : {"2", "3"}) {
    clic(fat->cmdNuovo);
    modali.push_back([](ui::Form* f) {
      cercaEScegliPrimo(qobject_cast<TfrmTrovaClienti*>(f));
    });
    clic(fat->impCliente);
    // The quantity goes in before the article is imported and must survive the import: 2 at 2,50
    // gives 5,00.
    digita(fat->txtQuant[0], quant);
    modali.push_back([](ui::Form* f) {
      auto* p = qobject_cast<TfrmImportaMagazzinoFat*>(f);
      clic(p->btnCerca);
      p->lstRecords->seleziona(0);
      clic(p->btnAggiorna);
    });
    clic(fat->impMag[0]);
    clic(fat->cmdSalva);
  }
  EXPECT_EQ(dlg.testi(), QStringList(2, kInserita));
  EXPECT_EQ(conta(), 2);
  EXPECT_EQ(campo(1, F::NumFatt), "10" + suffisso);
  EXPECT_EQ(campo(2, F::NumFatt), "11" + suffisso);
  EXPECT_EQ(campo(2, F::Cliente), "Alfa Srl");
  EXPECT_EQ(campo(2, F::CittaCliente), "Napoli");
  EXPECT_EQ(campo(2, F::Codice), "A1");
  EXPECT_EQ(campo(2, F::TotFattura), "7,50");
  // Both saves draw on the stock: 10 - 2 - 3 = 5.
  EXPECT_EQ(core::Scheda(A::tracciato(), leggiFile("Magazzino.pro")).leggi(A::Giacenza), "5");
  clic(fat->cmdPrimo);
  EXPECT_EQ(fat->txtImporto[0]->text(), "5,00");
  clic(fat->cmdAvanti);
  EXPECT_EQ(fat->lblPosizione->text(), "2");
  clic(fat->cmdEsci);
  EXPECT_TRUE(lanciatore->isVisible());
  EXPECT_FALSE(fat->isVisible());
  EXPECT_EQ(core::LeggiDitta()[0], "Mia Ditta");
  // Back in: the issuer is kept, the document empty.
  clic(lanciatore->btnProforma);
  clic(menu->btnApriFatture);
  EXPECT_EQ(fat->txtDitta->text(), "Mia Ditta");
  EXPECT_EQ(fat->txtCliente->text(), "");
  // The fixture's launcher goes back in place before the delete, so the registered pointer never
  // refers to a destroyed form.
  ImpostaLanciatore(avvio);
  delete lanciatore;
}

}  // namespace
}  // namespace zt
