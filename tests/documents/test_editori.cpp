// What the DDT and the invoice editors share, checked on both: the client
// block that the client lookup fills.
#include "core/SchedaAnagrafica.h"
#include "ddt/DDT.h"
#include "invoices/Fatture.h"
#include "registries/TrovaClienti.h"
#include "support/Support.h"
#include "ui/Ricerca.h"

namespace zt {
namespace {

using C = core::TSchedaCliente;

class Editori : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ddt = new TfrmDDT;
    fat = new TfrmFatture;
  }
  void TearDown() override {
    delete fat;
    delete ddt;
    ScreenTest::TearDown();
  }
  TfrmDDT* ddt = nullptr;
  TfrmFatture* fat = nullptr;
};

TEST_F(Editori, IlClienteSceltoRiempieSoloIlBloccoDelCliente) {
  core::Scheda c(C::tracciato());
  for (const auto& [campo, testo] : std::initializer_list<std::pair<int, const char*>>{
           {C::Cognome, "Rossi"}, {C::Nome, "Mario"}, {C::Ditta, "Alfa Srl"}, {C::Recapito, "333 1"},
           {C::IndirizzoRes, "Via Roma 1"}, {C::CapRes, "80100"}, {C::ComuneRes, "Napoli"}, {C::ProvRes, "NA"},
           {C::PartitaIva, "01234567890"}, {C::CodFisc, "RSSMRA80A01H501U"}})
    c.scrivi(campo, QString::fromLatin1(testo));
  scriviFile("Clienti.pro", c.bytes());
  for (auto [e, chiave] : {std::pair<documenti::FormDocumento*, const char*>{ddt, "ddt"}, {fat, "fatture"}}) {
    for (ui::Edit* w : {e->txtCliente, e->txtViaCliente, e->txtCapCliente, e->txtCittaCliente, e->txtIvaCliente,
                        e->txtCodFiscCliente, e->txtRiferimenti, e->txtNumFatt})
      w->setText("prima");
    e->txtProvCliente->setEditText("prima");
    e->lblPosizione->setText("7");
    TfrmTrovaClienti t(e);
    t.lblMemory->setText(chiave);
    t.show();
    clic(t.btnCerca);
    t.lstRecords->seleziona(0);
    t.lstRecordsDblClick();
    EXPECT_EQ(e->txtCliente->text(), "Alfa Srl Rossi Mario") << chiave;
    EXPECT_EQ(e->txtViaCliente->text(), "Via Roma 1");
    EXPECT_EQ(e->txtCapCliente->text(), "80100");
    EXPECT_EQ(e->txtCittaCliente->text(), "Napoli");
    EXPECT_EQ(e->txtProvCliente->currentText(), "NA");
    EXPECT_EQ(e->txtIvaCliente->text(), "01234567890");
    EXPECT_EQ(e->txtCodFiscCliente->text(), "RSSMRA80A01H501U");
    // The document keeps its references, number and place in the file.
    EXPECT_EQ(e->txtRiferimenti->text(), "prima");
    EXPECT_EQ(e->txtNumFatt->text(), "prima");
    EXPECT_EQ(e->lblPosizione->text(), "7");
  }
}

}  // namespace
}  // namespace zt
