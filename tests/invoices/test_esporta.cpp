// The invoice export to Fatture.xls.
#include "FattureTest.h"
#include "core/Esporta.h"
#include "invoices/ExpFatture.h"

namespace zt {
namespace {

QByteArray Xls(const std::vector<std::vector<QByteArray>>& righe) {
  struct T : core::TabellaExcel {
    std::vector<std::vector<QByteArray>> c;
    qint64 righe() const override { return qint64(c.size()); }
    QByteArrayView cella(qint64 r, int k) const override { return c[size_t(r)][size_t(k)]; }
  } t;
  t.c = righe;
  const char* titoli[] = {"Fattura n.", "Data emissione", "Ditta emittente", "Città", "Partita IVA", "Codice fiscale",
                          "Cognome e nome Cliente", "Via e numero civico", "CAP", "Città", "Prov.",
                          "Partita IVA Cliente", "Codice fiscale Cliente", "Riferimenti", "Pagamento",
                          "Banca d'appoggio", "IBAN", "Totale imponibile", "% IVA", "Totale imposta",
                          "Totale IVA inclusa", "Totale esente", "TOTALE FATTURA", "Note", "Saldata"};
  const int larghezze[] = {160, 120, 250, 250, 150, 150, 250, 250, 70, 250, 50, 150, 150,
                           250, 250, 250, 250, 150, 100, 150, 150, 150, 150, 350, 100};
  std::vector<core::ColonnaExcel> colonne;
  for (int i = 0; i < 25; ++i) colonne.push_back({QString::fromUtf8(titoli[i]), larghezze[i], i >= 17 && i <= 22});
  return core::TabellaExcelInByte(QStringLiteral("Riepilogo annuale fatture"), colonne, t);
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
