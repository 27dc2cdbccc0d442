// The invoice search, the unpaid list and the loader they share.
#include "FattureTest.h"
#include "invoices/SospeseFat.h"
#include "invoices/TrovaFatture.h"

namespace zt {
namespace {

class ListeFatture : public FattureTest {
 protected:
  void SetUp() override {
    FattureTest::SetUp();
    apri();
  }
  static QByteArray fattura(const QString& num, const QString& cliente, const QString& saldata,
                            const QString& note = QString(), const QString& tot = QStringLiteral("10,00")) {
    return record({{F::NumFatt, num}, {F::Data, "05/03/2024"}, {F::Cliente, cliente}, {F::IvaCliente, "01234567890"},
                   {F::Riferimenti, "Ordine 7"}, {F::TotFattura, tot}, {F::Saldata, saldata}, {F::Note, note},
                   {F::Ditta, "Emittente " + num}, {F::Quant + 29, "3"}, {F::Esente + 1, saldata}});
  }
  void scrivi(std::initializer_list<QByteArray> r) {
    QByteArray b;
    for (const QByteArray& x : r) b += x;
    scriviFile(anno(), b);
  }
};

TEST_F(ListeFatture, RigaFattura) {
  struct Caso {
    QString num, data, cliente, rif, atteso;
  };
  const QString c40 = QString(40, 'C');
  const std::vector<Caso> casi = {
      {"1", "05/03/2024", "Rossi", "Ordine 7",
       "Fatt. n. 1 del 05/03/2024" + QString(9, ' ') + "  Rossi" + QString(30, ' ') + "  P.I. 01234567890  Rif. Ordine 7" +
           QString(27, ' ') + "  Tot. € 12,5"},
      // Number and date cut at 25; a long client cut at 35; an empty reference is 35 blanks.
      {"123456789012345", "05/03/2024", c40, "",
       "Fatt. n. 123456789012345 del 05/03  " + QString(35, 'C') + "  P.I. 01234567890  Rif. " + QString(35, ' ') +
           "  Tot. € 12,5"},
      // No number: " del" is kept as the column starts, not trimmed.
      {"", "01/01/2024", "X", "R", "Fatt. n.  del 01/01/2024" + QString(10, ' ') + "  X" + QString(34, ' ') +
                                        "  P.I. 01234567890  Rif. R" + QString(34, ' ') + "  Tot. € 12,5"},
  };
  for (const Caso& c : casi) {
    const QByteArray r = record({{F::NumFatt, c.num}, {F::Data, c.data}, {F::Cliente, c.cliente},
                                 {F::IvaCliente, "01234567890"}, {F::Riferimenti, c.rif}, {F::TotFattura, " 12,5 "}});
    QByteArray riga;
    RigaFattura(core::RecordGrezzo(F::tracciato(), r.constData()), riga);
    EXPECT_EQ(QString::fromLatin1(riga).replace(QChar(0x80), QStringLiteral("€")).toStdString(), c.atteso.toStdString());
    EXPECT_EQ(riga.indexOf('\x80'), 140 - 2);
  }
}

TEST_F(ListeFatture, RicercaInOrdineDiFileECaricamentoDelGemelloPiuRecente) {
  scrivi({fattura("2", "ROSSI SRL", "No", "primo"), fattura("1", "Bianchi", "Sì"), fattura("2", "ROSSI SRL", "No", "ultimo")});
  fat->chkSaldata->setChecked(true);
  modali.push_back([](ui::Form* f) {
    auto* t = static_cast<TfrmTrovaFatture*>(f);
    EXPECT_EQ(t->caption(), " Trova fatture in archivio");
    EXPECT_EQ(t->lblMemory->text(), "fatture");
    digita(t->txtCliente, "rossi");
    clic(t->btnCerca);
    EXPECT_EQ(t->lblTrovate->text(), "Il presente elenco contiene 2 schede.");
    ASSERT_EQ(t->lstRecords->conta(), 2);
    clicRiga(t->lstRecords, 0, true);
  });
  clic(fat->cmdTrova);
  EXPECT_EQ(fat->txtNote->text(), "ultimo");
  EXPECT_EQ(fat->lblPosizione->text(), "3");
  EXPECT_EQ(fat->txtDitta->text(), "Emittente 2");
  EXPECT_EQ(fat->txtQuant[29]->text(), "3");
  EXPECT_FALSE(fat->chkSaldata->isChecked());
  EXPECT_FALSE(fat->chkEs[1]->isChecked());
  EXPECT_EQ(fat->lblFile->text(), dir + anno());

  // No criterion: every record in file order; a trailing blank is compared as typed.
  modali.push_back([](ui::Form* f) {
    auto* t = static_cast<TfrmTrovaFatture*>(f);
    clic(t->btnCerca);
    ASSERT_EQ(t->lstRecords->conta(), 3);
    EXPECT_TRUE(t->lstRecords->riga(1).contains("Bianchi"));
    t->close();
  });
  clic(fat->cmdTrova);
  modali.push_back([](ui::Form* f) {
    auto* t = static_cast<TfrmTrovaFatture*>(f);
    digita(t->txtCliente, "srl ");
    clic(t->btnCerca);
    EXPECT_EQ(t->lstRecords->conta(), 0);
    t->close();
  });
  clic(fat->cmdTrova);
}

TEST_F(ListeFatture, NonSaldateSoloNoECaricaSoloUnaNonSaldata) {
  // The paid twin after the unpaid one is not loaded; "no", "" and "Sì" are not listed.
  scrivi({fattura("5", "Verdi", "No", "da saldare"), fattura("6", "Neri", "no"), fattura("7", "Gialli", ""),
          fattura("5", "Verdi", "Sì", "saldata"), fattura("8", "Blu", " No ")});
  modali.push_back([](ui::Form* f) {
    auto* l = static_cast<TfrmSospeseFat*>(f);
    EXPECT_EQ(l->caption(), " Riepilogo fatture non saldate");
    EXPECT_EQ(l->titoloStampa(), "Riepilogo fatture non saldate");
    ASSERT_EQ(l->lstRecords->conta(), 2);
    EXPECT_TRUE(l->lstRecords->riga(1).contains("Blu"));
    clicRiga(l->lstRecords, 0, true);
  });
  clic(fat->cmdSospese);
  EXPECT_EQ(modaliMostrati, std::vector<QString>{"TfrmSospeseFat"});
  EXPECT_EQ(fat->txtNote->text(), "da saldare");
  EXPECT_EQ(fat->lblPosizione->text(), "1");
  // No year file: an empty list, the file created.
  fat->lblFile->setText(dir + "2023.fat");
  modali.push_back([](ui::Form* f) { EXPECT_EQ(static_cast<TfrmSospeseFat*>(f)->lstRecords->conta(), 0); });
  clic(fat->cmdSospese);
  EXPECT_TRUE(esisteFile("2023.fat"));
}

}  // namespace
}  // namespace zt
