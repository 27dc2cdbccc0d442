// Unpaid lists, movement searches and the card print.
#include <QDateTime>
#include <QPlainTextEdit>

#include "MovimentiTest.h"
#include "movements/Sospese.h"
#include "movements/StampaCarico.h"
#include "movements/TrovaCarichi.h"
#include "ui/Esportazione.h"

namespace zt {
namespace {

class Liste : public MovimentiTest {
 protected:
  // The base set-up must run first, since it prepares the fixture that carichi comes from.
  void SetUp() override {
    MovimentiTest::SetUp();
    carichi->show();
  }
  // Builds movements that differ in code, flag, note and unit cost. Flag and note do not appear in
  // the list line, so two records with the same code give equal lines even when those two differ.
  static QByteArray mov(const QString& codice, const QString& flag, const QString& note = QString(),
                        const QString& costo = QString()) {
    return movimento({{M::Data, "05/03/2024"}, {M::Codice, codice}, {M::Quant, "3"}, {M::Tipologia, "Viteria"},
                      {M::Descrizione, "Vite M6"}, {M::CostoTot, "4,50"}, {M::DaSaldare, flag}, {M::Note, note},
                      {M::CostoUni, costo}});
  }
};

TEST_F(Liste, RigaMovimento) {
  QByteArray riga;
  // Kept in a named variable because the raw record is built from a pointer into its bytes, which
  // must stay alive during the call.
  const QByteArray r = mov("A12", "No");
  movements::RigaMovimento(core::RecordGrezzo(M::tracciato(), r.constData()), riga);
  // Each padded field has a fixed width: 3 + 15 = 18 for the code, 1 + 9 = 10 for the quantity, 7
  // + 21 = 28 for the type and 7 + 30 = 37 for the description. The euro sign is the single byte
  // 80.
  EXPECT_EQ(riga, QByteArray("Data: 05/03/2024  Cod. A12") + QByteArray(15, ' ') + "  Quant. 3" + QByteArray(9, ' ') +
                      "  Tipo Viteria" + QByteArray(21, ' ') + "  Vite M6" + QByteArray(30, ' ') + "  Tot. \x80 4,50");
  // 143 bytes come before the total, which adds the four of "4,50" without padding.
  EXPECT_EQ(riga.size(), 143 + 4);
}

TEST_F(Liste, SospeseSoloSìInOrdineDiFileECaricaLUltimaUguale) {
  // The flag must be exactly "Sì": the unaccented "Si", an empty flag and "No" are all left out,
  // so two of the five records are listed. The last record repeats the line of the first but is
  // marked "No" and has another note, which shows which of the two gets loaded.
  anno("2024.odc", {mov("Z1", "Sì", "primo"), mov("A1", "Si"), mov("B1", ""), mov("M1", "Sì"), mov("Z1", "No", "ultimo")});
  modali.push_back([this](ui::Form* f) {
    auto* l = static_cast<TfrmSospese*>(f);
    EXPECT_EQ(l->caption(), " Riepilogo conti da saldare");
    ASSERT_EQ(l->lstRecords->conta(), 2);
    EXPECT_TRUE(l->lstRecords->riga(0).contains("Z1"));  // file order, not sorted
    EXPECT_TRUE(l->lstRecords->riga(1).contains("M1"));
    clicRiga(l->lstRecords, 0, true);
  });
  clic(carichi->cmdListino);
  EXPECT_EQ(modaliMostrati, std::vector<QString>{"TfrmSospese"});
  // The flag is not tested again on load: the later equal line wins.
  EXPECT_EQ(carichi->txtNote->text(), "ultimo");
  EXPECT_EQ(carichi->lblPosizione->text(), "5");
  // A year without a file: an empty list, and the file created.
  carichi->lblFile->setText(dir + "2023.odc");
  modali.push_back([](ui::Form* f) { EXPECT_EQ(static_cast<TfrmSospese*>(f)->lstRecords->conta(), 0); });
  clic(carichi->cmdListino);
  EXPECT_TRUE(esisteFile("2023.odc"));
}

TEST_F(Liste, RicercaSuCriteriECaricamentoConChiave) {
  // The costs are chosen for the text search below: "1,5" is found inside "11,50" and in "1,5"
  // itself, but not in "2,00".
  anno("2024.ods", {mov("B2", "No", "", "11,50"), mov("A1", "No", "", "2,00"), mov("C3", "Sì", "", "1,5")});
  scarichi->show();
  modali.push_back([](ui::Form* f) {
    auto* t = static_cast<TfrmTrovaScarichi*>(f);
    EXPECT_EQ(t->caption(), " Trova operazioni di scarico in archivio");
    EXPECT_EQ(t->lblMemory->text(), "scarichi");
    EXPECT_EQ(t->didascalie[8]->text(), "Cliente:");
    clic(t->btnCerca);
    EXPECT_EQ(t->lblTrovate->text(), "Il presente riepilogo contiene 3 schede.");
    EXPECT_TRUE(t->lstRecords->riga(0).contains("B2"));  // file order
  });
  clic(scarichi->cmdTrova);
  // A unit cost criterion matches as text anywhere in the field.
  modali.push_back([](ui::Form* f) {
    auto* t = static_cast<TfrmTrovaScarichi*>(f);
    digita(t->txtCostoUni, "1,5");
    clic(t->btnCerca);
    ASSERT_EQ(t->lstRecords->conta(), 2);
    // Row 1 of the filtered list is C3, the third record of the file, so the position loaded must
    // be 3 and not the row's place in the list.
    clicRiga(t->lstRecords, 1, true);
  });
  clic(scarichi->cmdTrova);
  EXPECT_EQ(scarichi->txtCodice->text(), "C3");
  EXPECT_TRUE(scarichi->chkDaSaldare->isChecked());
  EXPECT_EQ(scarichi->lblPosizione->text(), "3");
  // Another key lists but loads nothing.
  scarichi->editore().nuovo();
  modali.push_back([](ui::Form* f) {
    auto* t = static_cast<TfrmTrovaScarichi*>(f);
    t->lblMemory->setText("carichi");
    clic(t->btnCerca);
    clicRiga(t->lstRecords, 0, true);
    EXPECT_FALSE(t->isVisible());
  });
  clic(scarichi->cmdTrova);
  EXPECT_TRUE(scarichi->txtCodice->text().isEmpty());
}

// A second editor on another year: its search, unpaid list and export read
// its file and load into it; the start-up editor keeps what it shows.
TEST_F(Liste, SchermateDiUnSecondoEditoreSulSuoAnno) {
  anno("2024.odc", {mov("AVVIO", "Sì")});
  anno("2023.odc", {mov("ALTRO", "Sì")});
  TfrmCarichi altro;
  // The file label decides which year an editor works on, so changing it is enough to point this
  // one at 2023.
  altro.lblFile->setText(dir + "2023.odc");
  altro.show();
  carichi->show();
  carichi->txtCodice->setText("di avvio");
  // Serves both screens: the search has to be run with its button before it has lines, while the
  // unpaid list is already filled when it opens. A failed ASSERT leaves this lambda but not the
  // test, so the checks after the click still run.
  auto lista = [](ui::Form* f) {
    auto* l = qobject_cast<ui::SchermoElenco*>(f);
    ASSERT_TRUE(l);
    if (auto* r = qobject_cast<ui::SchermoRicerca*>(f)) clic(r->btnCerca);
    ASSERT_EQ(l->lstRecords->conta(), 1);
    EXPECT_TRUE(l->lstRecords->riga(0).contains("ALTRO"));
    clicRiga(l->lstRecords, 0, true);
  };
  for (ui::Comando* c : {altro.cmdTrova, altro.cmdListino}) {
    // Cleared on each round, otherwise the code loaded by the search would also satisfy the check
    // for the unpaid list.
    altro.txtCodice->clear();
    modali.push_back(lista);
    clic(c);
    EXPECT_EQ(altro.txtCodice->text(), "ALTRO") << c->objectName().toStdString();
  }
  modali.push_back([](ui::Form* f) {
    auto* x = qobject_cast<ui::SchermoEsportazione*>(f);
    ASSERT_TRUE(x);
    ASSERT_EQ(x->griglia()->rowCount(), 1);
    QStringList riga;
    // Collects the whole row, so the check does not depend on which column holds the code.
    for (int k = 0; k < x->griglia()->columnCount(); ++k) riga << x->griglia()->data(x->griglia()->index(0, k)).toString();
    EXPECT_TRUE(riga.contains("ALTRO"));
    f->close();
  });
  clic(altro.cmdEsporta);
  EXPECT_EQ(carichi->txtCodice->text(), "di avvio");
}

TEST_F(Liste, StampaSchedaSullaPagina) {
  carichi->txtNumDoc->clear();
  // The blanks around the name must be gone on the page: the list check below compares whole
  // strings, so "  Rossi  " would not match "Rossi".
  carichi->txtFornitore->setText("  Rossi  ");
  carichi->txtNote->setText("[nota]");
  // The date and time are passed in, which makes the footer predictable, with leading zeros as in
  // 09:07:03.
  const ui::Report r0 =
      movements::ReportMovimento(movements::LatoScarico(), scarichi, QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
  EXPECT_EQ(r0.nome, "Scheda Scarico Merce");
  ui::Report r =
      movements::ReportMovimento(movements::LatoCarico(), carichi, QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)));
  r.prepara();
  ASSERT_EQ(r.pagine().size(), 1u);
  const QStringList t = r.pagine()[0].testi();
  EXPECT_EQ(t.first(), "SCHEDA CARICO MERCE");
  EXPECT_EQ(t.last(), "Stampa eseguita in data 05/03/2024 alle ore 09:07:03");
  EXPECT_TRUE(t.contains("Recapito preferenziale:"));
  EXPECT_TRUE(t.contains("Quantità caricata:"));
  EXPECT_TRUE(t.contains("Rossi"));
  EXPECT_TRUE(t.contains("[nota]"));
  EXPECT_EQ(r.oggetto("txtNumDoc").text(), "");
  EXPECT_DOUBLE_EQ(r.oggetto("txtNote").y, 7 + 5 * 12 + 0.55);
  EXPECT_DOUBLE_EQ(r.oggetto("txtNote").x, 44);
  // The goods-out card: its own title and captions, row by row.
  const QStringList didascalie = {"Documento n.", "Data emissione:", "Cliente:", "Telefono preferenziale:",
                                  "Data scarico:", "Codice articolo:", "Tipologia:", "Marca e modello:",
                                  "Descrizione:", "Prezzo unitario:", "Quantità scaricata:", "Prezzo totale:", "Note:"};
  ui::Report s = movements::ReportMovimento(movements::LatoScarico(), scarichi);
  EXPECT_EQ(s.oggetto("titArcataSup").text(), "SCHEDA SCARICO MERCE");
  // The captions are looked up by name, titRiga01 to titRiga13: the counter starts at 0, so one is
  // added and the number is padded to two digits.
  for (int k = 0; k < 13; ++k)
    EXPECT_EQ(s.oggetto(QStringLiteral("titRiga%1").arg(k + 1, 2, 10, QLatin1Char('0'))).text(), didascalie[k]);
  // The screen prints through the print dialog and closes, printed or cancelled.
  modali.push_back([](ui::Form* f) {
    auto* s = static_cast<TfrmStampaCarico*>(f);
    EXPECT_EQ(s->caption(), " Stampa scheda");
    EXPECT_EQ(s->size(), QSize(364, 287));
    clic(s->btnStampa);
    EXPECT_FALSE(s->isVisible());
  });
  clic(carichi->cmdStampa);
  // Exactly one box, of the print kind: no message may appear beside the print dialog.
  ASSERT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(dlg.boxes[0].tipo, Box::Stampa);
}

TEST_F(Liste, GuideDelleSchermate) {
  QString titolo, testo;
  // Copies the texts out while the guide is open, as the checks run after it has been dealt with.
  // It is a named function because several cases queue it.
  const std::function<void(ui::Form*)> leggi = [&](ui::Form* f) {
    titolo = f->findChild<QLabel*>("lblTitolo")->text();
    testo = f->findChild<QPlainTextEdit*>("txtGuida")->toPlainText();
  };
  struct Caso {
    std::function<void()> apri;
    const char* titolo;
    int paragrafi;
  };
  const Caso casi[] = {
      {[&] {
         modali.push_back(leggi);
         clic(carichi->cmdGuida);
       },
       "Applicazione Operazioni di Carico.", 10},
      {[&] {
         modali.push_back(leggi);
         clic(menuScarico->imgGuida);
       },
       "Applicazione Operazioni di Scarico.", 10},
      {[&] {
         // Two handlers in this order: the first takes the export screen and presses its guide
         // button, and the second then reads the guide that opens on top of it.
         modali.push_back([](ui::Form* f) { clic(f->findChild<QWidget*>("cmdGuida")); });
         modali.push_back(leggi);
         clic(carichi->cmdEsporta);
       },
       "Esportazione archivio operazioni di carico in Microsoft Excel.", 3},
  };
  for (const Caso& c : casi) {
    // Emptied so that a guide that fails to open cannot pass with the title of the previous case.
    titolo.clear();
    c.apri();
    EXPECT_EQ(titolo, c.titolo);
    // Paragraphs are separated by a blank line, so ten of them mean nine breaks. Line ends are
    // unified first, because "\r\n\r\n" would not be split by "\n\n".
    EXPECT_EQ(testo.replace("\r\n", "\n").split("\n\n").size(), c.paragrafi) << c.titolo;
  }
}

}  // namespace
}  // namespace zt
