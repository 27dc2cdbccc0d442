// The invoice export to Fatture.xls.
#include "FattureTest.h"
#include "core/Esporta.h"
#include "invoices/ExpFatture.h"

namespace zt {
namespace {

// The header row and body of the export for the given rows of 25 cells.
QByteArray Xls(const std::vector<std::vector<QByteArray>>& righe) {
  return XlsDocumenti(QStringLiteral("Riepilogo annuale fatture"), "Fattura n.", "TOTALE FATTURA", "Saldata", righe);
}

class EsportaFatture : public FattureTest {
 protected:
  void SetUp() override {
    FattureTest::SetUp();
    apri();
  }
};

TEST_F(EsportaFatture, AnnoVuotoPienoERinuncia) {
  // An empty year: ten empty rows.
  modali.push_back([](ui::Form* f) {
    auto* e = static_cast<TfrmExpFatture*>(f);
    EXPECT_EQ(e->caption(), " Esporta archivio fatture proforma in Microsoft Excel");
    clic(e->cmdEsporta);
  });
  clic(fat->cmdEsporta);
  EXPECT_EQ(leggiFile("Fatture.xls"), Xls(std::vector<std::vector<QByteArray>>(10, std::vector<QByteArray>(25))));

  scriviFile(anno(), record({{F::NumFatt, "7"}, {F::Cliente, "Caffè & <figli>"}, {F::TotFattura, "12,50"},
                             {F::Saldata, "Sì"}, {F::Ditta, "Emittente"}}));
  modali.push_back([](ui::Form* f) {
    auto* e = static_cast<TfrmExpFatture*>(f);
    EXPECT_EQ(e->griglia()->rowCount(), 1);
    EXPECT_EQ(e->griglia()->headerData(23, Qt::Horizontal).toString(), "TOTALE FATTURA");
    clic(e->cmdEsporta);
  });
  clic(fat->cmdEsporta);
  std::vector<QByteArray> r(25);
  r[0] = "7";
  r[2] = "Emittente";
  r[6] = "Caff\xE8 & <figli>";
  r[22] = "12,50";
  r[24] = "S\xEC";
  const QByteArray atteso = Xls({r});
  EXPECT_EQ(leggiFile("Fatture.xls"), atteso);
  EXPECT_EQ(aperti.back(), "\"" + dir + "Fatture.xls\"");

  // No to the first question: the file stays as it was.
  scriviFile(anno(), QByteArray());
  dlg.risposte = {false};
  modali.push_back([](ui::Form* f) { clic(static_cast<TfrmExpFatture*>(f)->cmdEsporta); });
  clic(fat->cmdEsporta);
  EXPECT_EQ(leggiFile("Fatture.xls"), atteso);
}

}  // namespace
}  // namespace zt
