// The invoice export to Fatture.xls.
#include <QStandardPaths>

#include "FattureTest.h"
#include "core/Esporta.h"
#include "invoices/ExpFatture.h"
#include "ui/Esportazione.h"

namespace zt {
namespace {

// The header row and body of the export for the given rows of 25 cells.
QByteArray Xls(const std::vector<std::vector<QByteArray>>& righe) {
  // Only the title and three headings are passed here; the invoice's other headings must come from
  // XlsDocumenti. Both sides of the comparison are whole files as bytes, so one differing cell
  // fails the test.
  return XlsDocumenti(QStringLiteral("Riepilogo annuale fatture"), "Fattura n.", "TOTALE FATTURA", "Saldata", righe);
}

// Each test starts with an empty folder state of its own and the invoice form open, writes the
// year file, queues in modali what to do in the export form, and only then clicks the invoice's
// export button.
class EsportaFatture : public FattureTest {
 protected:
  void SetUp() override {
    FattureTest::SetUp();
    apri();
  }
};

// The steps build on each other: Fatture.xls from the second export, kept in atteso, is what the
// later steps must find unchanged.
TEST_F(EsportaFatture, AnnoVuotoPienoERinuncia) {
  // An empty year: ten empty rows.
  modali.push_back([](ui::Form* f) {
    auto* e = static_cast<TfrmExpFatture*>(f);
    EXPECT_EQ(e->caption(), " Esporta archivio fatture proforma in Microsoft Excel");
    clic(e->cmdEsporta);
  });
  clic(fat->cmdEsporta);
  EXPECT_EQ(leggiFile("Fatture.xls"), Xls(std::vector<std::vector<QByteArray>>(10, std::vector<QByteArray>(25))));

  // Accents, an ampersand and angle brackets in one record exercise both the character encoding
  // and the markup characters.
  scriviFile(anno(), record({{F::NumFatt, "7"}, {F::Cliente, "Caffè & <figli>"}, {F::TotFattura, "12,50"},
                             {F::Saldata, "Sì"}, {F::Ditta, "Emittente"}}));
  modali.push_back([](ui::Form* f) {
    auto* e = static_cast<TfrmExpFatture*>(f);
    EXPECT_EQ(e->griglia()->rowCount(), 1);
    // The grid counts this heading at 23, while the total itself is cell 22 of the expected row
    // below.
    EXPECT_EQ(e->griglia()->headerData(23, Qt::Horizontal).toString(), "TOTALE FATTURA");
    clic(e->cmdEsporta);
  });
  clic(fat->cmdEsporta);
  // Cells not set here must come out empty. The accented letters are single bytes, E8 for è and EC
  // for ì, not UTF-8 pairs.
  std::vector<QByteArray> r(25);
  r[0] = "7";
  r[2] = "Emittente";
  r[6] = "Caff\xE8 & <figli>";
  r[22] = "12,50";
  r[24] = "S\xEC";
  const QByteArray atteso = Xls({r});
  EXPECT_EQ(leggiFile("Fatture.xls"), atteso);
  EXPECT_EQ(aperti.back(), "\"" + dir + "Fatture.xls\"");
  // The last box is still a question, so a successful export ends without a further notice.
  EXPECT_EQ(dlg.boxes.back().tipo, Box::Domanda);

  // The desktop cannot open it: a plain notice names the file and its folder.
  apertura = false;
  modali.push_back([](ui::Form* f) { clic(static_cast<TfrmExpFatture*>(f)->cmdEsporta); });
  clic(fat->cmdEsporta);
  EXPECT_EQ(dlg.boxes.back().tipo, Box::Messaggio);
  // dir ends with a separator, which chopped(1) removes for the message. The line breaks are
  // expected as LF then CR, in that order.
  EXPECT_EQ(dlg.boxes.back().testo, "Il sistema non ha trovato un programma per aprire il file Fatture.xls.\n\r\n\r"
                                    "Il file si trova nella cartella " + QDir::toNativeSeparators(dir.chopped(1)) + ".");
  apertura = true;

  // No to the first question: the file stays as it was.
  scriviFile(anno(), QByteArray());
  // The year was emptied just above so that an export going ahead would write ten empty rows and
  // differ from atteso; with the old record in place, an unwanted write would pass unseen.
  dlg.risposte = {false};
  modali.push_back([](ui::Form* f) { clic(static_cast<TfrmExpFatture*>(f)->cmdEsporta); });
  clic(fat->cmdEsporta);
  EXPECT_EQ(leggiFile("Fatture.xls"), atteso);

  // A write that fails: the plain notice, the older file whole, nothing opened.
  aperti.clear();
  modali.push_back([](ui::Form* f) {
    // The block lasts as long as this object, so it must be a named local declared before the
    // click; it ends with the handler.
    ScritturaBloccata no;
    clic(static_cast<TfrmExpFatture*>(f)->cmdEsporta);
  });
  clic(fat->cmdEsporta);
  EXPECT_EQ(dlg.boxes.back().tipo, Box::Messaggio);
  EXPECT_EQ(dlg.boxes.back().testo, AvvisoLimite(ui::kErroreEsporta, dir + "Fatture.xls"));
  EXPECT_EQ(leggiFile("Fatture.xls"), atteso);
  // The earlier exports left paths in aperti, so this proves something only because the list was
  // cleared before the click.
  EXPECT_TRUE(aperti.isEmpty());
}


// The spreadsheet program reads the file back with every row and column as stored.
TEST_F(EsportaFatture, LibreOfficeLeggeOgniRigaEColonna) {
  const QString soffice = QStandardPaths::findExecutable("soffice");
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  scriviFile(anno(), record({{F::NumFatt, "7"}, {F::Data, "05/03/2024"}, {F::Ditta, "Emittente"},
                             {F::Cliente, "Caffè & <figli>"}, {F::CittaCliente, "Forlì"}, {F::Riferimenti, "a>b"},
                             {F::TotImponibile, "10,25"}, {F::TotFattura, "12,50"}, {F::Note, "x < y & z"},
                             {F::Saldata, "Sì"}}) +
                         record({{F::NumFatt, "8"}, {F::Cliente, "Bianchi"}, {F::Saldata, "No"}}));
  modali.push_back([](ui::Form* f) { clic(static_cast<TfrmExpFatture*>(f)->cmdEsporta); });
  // The first answer lets the export go ahead. The second is No, and the file must exist all the
  // same.
  dlg.risposte = {true, false};
  clic(fat->cmdEsporta);
  ASSERT_TRUE(esisteFile("Fatture.xls"));

  QString errore;
  const std::vector<QStringList> righe = LeggiConLibreOffice(soffice, dir + "Fatture.xls", dir, &errore);
  // The heading row plus two invoices. This must stop the test, as the rows are indexed below.
  ASSERT_EQ(righe.size(), 3u) << errore.toStdString();
  for (const QStringList& r : righe) EXPECT_EQ(r.size(), 25) << r.join('|').toStdString();
  EXPECT_EQ(righe[0][0], "Fattura n.");
  EXPECT_EQ(righe[0][3], "Città");
  EXPECT_EQ(righe[0][24], "Saldata");
  // Whole rows are compared, so the cells left empty here are checked too. Date and amounts must
  // come back as typed, "10,25" and not a converted number.
  QStringList prima(25), seconda(25);
  prima[0] = "7";
  prima[1] = "05/03/2024";
  prima[2] = "Emittente";
  prima[6] = "Caffè & <figli>";
  prima[9] = "Forlì";
  prima[13] = "a>b";
  prima[17] = "10,25";
  prima[22] = "12,50";
  prima[23] = "x < y & z";
  prima[24] = "Sì";
  seconda[0] = "8";
  seconda[6] = "Bianchi";
  seconda[24] = "No";
  EXPECT_EQ(righe[1], prima) << errore.toStdString();
  EXPECT_EQ(righe[2], seconda) << errore.toStdString();
}

}  // namespace
}  // namespace zt
