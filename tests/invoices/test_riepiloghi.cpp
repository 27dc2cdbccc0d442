// The yearly, monthly and quarterly invoice summaries.
#include <QFileDevice>
#include <QDir>

#include "FattureTest.h"
#include "invoices/RiepFatture.h"

namespace zt {
namespace {

using invoices::RiepilogoFatture;

// Checks which invoices the yearly, monthly and quarterly summaries pick and how they add them up.
// SetUp writes a year's file of mixed good and odd records, and a test may replace it or point the
// form at another path. Each summary is opened from the invoice form through apriRiepilogo, which
// runs the test's checks inside the modal screen and then closes it. Totals are compared as the
// text of the four labels, so rounding and currency format are tested together with the sums.
class Riepiloghi : public FattureTest {
 protected:
  void SetUp() override {
    FattureTest::SetUp();
    apri();
    QByteArray b;
    // Tax and exempt amounts are the same in every record, so their totals reveal how many records
    // were counted: three give 3,00 and 0,30.
    auto f = [](const QString& num, const QString& data, const QString& imp, const QString& tot) {
      return record({{F::NumFatt, num}, {F::Data, data}, {F::Cliente, "Cliente " + num}, {F::TotImponibile, imp},
                     {F::TotImposta, "1"}, {F::TotEsente, "0,10"}, {F::TotFattura, tot}});
    };
    b += f("1", "31/03/2024", "100,5", "-1,23456");
    b += f("2", "", "1000", "1000");             // no date: nowhere
    b += f("3", "05-04-2024", "0,25", "x");      // other separators count; a bad total counts 0
    b += f("4", "05/03/2023", "7", "7");         // another year
    b += f("5", "5/3/2024", "7", "7");           // no year at 7-10
    b += f("6", "05.03.2024", "", "0,20");       // empty taxable
    scriviFile(anno(), b);
  }
  // Opens a summary through cmd; in, the checks on the screen shown.
  void apriRiepilogo(ui::Comando* cmd, std::function<void(RiepilogoFatture*)> in) {
    // The handler must be queued before the click, which returns only once the screen is closed. A
    // failed ASSERT inside in leaves just that function, so close() still runs and the test cannot
    // hang on an open screen.
    modali.push_back([in](ui::Form* f) {
      auto* r = static_cast<RiepilogoFatture*>(f);
      in(r);
      r->close();
    });
    clic(cmd);
  }
  // The order is taxable, tax, exempt, total; the expected lists rely on it.
  static QStringList totali(RiepilogoFatture* r) {
    return {r->lblTotImponibile->text(), r->lblTotImposta->text(), r->lblTotEsente->text(), r->lblTotale->text()};
  }
};

TEST_F(Riepiloghi, AnnoMeseTrimestre) {
  apriRiepilogo(fat->cmdRiepAnnuale, [](RiepilogoFatture* r) {
    EXPECT_EQ(r->caption(), " Zozuzoz - Riepilogo annuale fatture proforma emesse");
    EXPECT_EQ(r->titTipologia->text(), "Fatture proforma emesse nell'anno 2024");
    // Records 1, 3 and 6 remain; the others fail on their date or year.
    ASSERT_EQ(r->lstRecords->conta(), 3);
    EXPECT_TRUE(r->lstRecords->riga(0).startsWith("Fatt. n. 1 del 31/03/2024        "));
    EXPECT_TRUE(r->lstRecords->riga(1).startsWith("Fatt. n. 3 del 05-04-2024"));
    // Taxable is 100,5 + 0,25 + 0 for the empty field. The total is -1,23456 + 0 for "x" + 0,20 =
    // -1,03456, rounded to four decimals as -1,0346.
    EXPECT_EQ(totali(r), (QStringList{"€ 100,75", "€ 3,00", "€ 0,30", "€ -1,0346"}));
    EXPECT_EQ(r->panInfo->text(), "Il presente riepilogo contiene 3 fatture proforma.");
    const QStringList p = r->righeStampa();
    EXPECT_EQ(r->titoloStampa(), "Tipologia riepilogo: Fatture proforma emesse nell'anno 2024");
    // The first three printed lines are the three invoices, so mid(3) starts at the dashes.
    EXPECT_EQ(p.mid(3), (QStringList{"--------------------------", "Imponibile:   € 100,75", "Imposta:      € 3,00",
                                     "Esente:       € 0,30", "TOTALE:       € -1,0346"}));
  });
  apriRiepilogo(fat->cmdRiepMensile, [](RiepilogoFatture* r) {
    EXPECT_EQ(r->lblAnno->text(), "2024");
    EXPECT_TRUE(r->panSelezione->isVisible());
    EXPECT_FALSE(r->panContainer->isVisible());
    EXPECT_EQ(r->cboSelezione->currentText(), "GENNAIO");
    // The list counts from zero, so index 2 is March. Until btnVisualizza is pressed only the
    // selection panel is visible.
    r->cboSelezione->setCurrentIndex(2);
    clic(r->btnVisualizza);
    EXPECT_FALSE(r->panSelezione->isVisible());
    EXPECT_EQ(r->titTipologia->text(), "Fatture proforma emesse nel mese di marzo 2024");
    ASSERT_EQ(r->lstRecords->conta(), 2);
    // Records 1 and 6 fall in March: 100,5 plus an empty taxable gives 100,50, and the total is
    // the yearly one because record 3 adds 0 to it.
    EXPECT_EQ(totali(r), (QStringList{"€ 100,50", "€ 2,00", "€ 0,20", "€ -1,0346"}));
  });
  apriRiepilogo(fat->cmdRiepTrimestrale, [](RiepilogoFatture* r) {
    EXPECT_EQ(r->cboSelezione->count(), 4);
    // Index 1 is the second quarter, which holds only record 3. Its unreadable total still leaves
    // the invoice listed, with € 0,00.
    r->cboSelezione->setCurrentIndex(1);
    clic(r->btnVisualizza);
    EXPECT_EQ(r->titTipologia->text(), "Fatture proforma emesse nel trimestre di aprile, maggio, giugno 2024");
    ASSERT_EQ(r->lstRecords->conta(), 1);
    EXPECT_EQ(totali(r), (QStringList{"€ 0,25", "€ 1,00", "€ 0,10", "€ 0,00"}));
  });
}

TEST_F(Riepiloghi, ArchivioVuotoEInaccessibile) {
  // An empty year: the design title, zero totals, the information box on "Trova".
  fat->lblFile->setText(dir + "2022.fat");
  apriRiepilogo(fat->cmdRiepAnnuale, [this](RiepilogoFatture* r) {
    EXPECT_EQ(r->titTipologia->text(), "Fatture proforma emesse nell'anno solare.");
    EXPECT_EQ(totali(r), (QStringList{"€ 0,00", "€ 0,00", "€ 0,00", "€ 0,00"}));
    EXPECT_EQ(r->panInfo->text(), "Il presente riepilogo contiene 0 fatture proforma.");
    clic(r->btnTrova);
    ASSERT_FALSE(dlg.boxes.empty());
    EXPECT_EQ(dlg.boxes.back().tipo, Box::Notifica);
    EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Informazione);
    EXPECT_EQ(dlg.boxes.back().testo, "Ricerca non applicabile: la lista non contiene nessuna voce.");
  });
  // The test never writes this file, yet it exists once the summary has been opened on it.
  EXPECT_TRUE(esisteFile("2022.fat"));
  // A folder that is not there: the notice names it; the month screen stays on its selection.
  fat->lblFile->setText(dir + "manca/2022.fat");
  // The expected notice is built with the missing folder as its cause, so the comparison covers
  // the whole text, path included.
  const QString manca =
      core::AvvisoImpedimento({core::Impedimento::CartellaMancante, dir + "manca/2022.fat", true, dir + "manca"},
                              core::kFileNonAccessibile);
  apriRiepilogo(fat->cmdRiepMensile, [&](RiepilogoFatture* r) {
    clic(r->btnVisualizza);
    EXPECT_EQ(dlg.testi().back(), manca);
    EXPECT_TRUE(r->panSelezione->isVisible());
  });
  apriRiepilogo(fat->cmdRiepTrimestrale, [&](RiepilogoFatture* r) {
    // Clearing the boxes left by the month screen lets the next check prove that exactly one
    // notice appears for this press.
    dlg.boxes.clear();
    clic(r->btnVisualizza);
    EXPECT_EQ(dlg.testi(), QStringList{manca});
    EXPECT_TRUE(r->panSelezione->isVisible());
  });
  // The annual summary has no selection step, so the notice has already been given when this
  // handler runs and the form is not visible. That is why apriRiepilogo, which would close the
  // form, is not used here.
  modali.push_back([&](ui::Form* f) {
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(dlg.testi().back(), manca);
  });
  clic(fat->cmdRiepAnnuale);
}


TEST_F(Riepiloghi, TotaliArrotondatiEStampa) {
  // One month, one case: the total as the month's summary shows it.
  struct Caso {
    QStringList totali;
    QString atteso;
  };
  // The position in the array chooses the month: case 0 is January, case 6 July. In the last case
  // the second 1E308 would pass the largest double and is dropped; -1E308 then brings the sum back
  // to 0, and 5 gives € 5,00.
  const Caso casi[] = {
      {{"1234"}, "€ 1234,00"},         {{"1,23456"}, "€ 1,2346"},  {{"-1,23456"}, "€ -1,2346"},
      {{"0,10", "0,20"}, "€ 0,30"},    {{"100,5", "0,25"}, "€ 100,75"}, {{"", "abc", "2"}, "€ 2,00"},
      // A total that would make the sum infinite counts 0; later ones still add.
      {{"1E308", "1E308", "-1E308", "5"}, "€ 5,00"},
  };
  QByteArray b;
  // Each amount becomes one invoice dated the 2nd of its month, with the same text in all four
  // amount fields, so the four labels must agree.
  for (int m = 0; m < int(std::size(casi)); ++m)
    for (const QString& t : casi[m].totali)
      b += record({{F::NumFatt, QString::number(m)}, {F::Data, QDate(2024, m + 1, 2).toString("dd/MM/yyyy")},
                   {F::TotImponibile, t}, {F::TotImposta, t}, {F::TotEsente, t}, {F::TotFattura, t}});
  scriviFile(anno(), b);
  for (int m = 0; m < int(std::size(casi)); ++m)
    apriRiepilogo(fat->cmdRiepMensile, [&](RiepilogoFatture* r) {
      r->cboSelezione->setCurrentIndex(m);
      clic(r->btnVisualizza);
      // Amounts that count as 0 still keep their line: the case with "", "abc" and "2" lists three
      // invoices.
      EXPECT_EQ(r->lstRecords->conta(), casi[m].totali.size());
      EXPECT_EQ(totali(r), QStringList(4, casi[m].atteso)) << m;
    });
  // A month with nothing: the title still follows the dated records of the file.
  apriRiepilogo(fat->cmdRiepMensile, [&](RiepilogoFatture* r) {
    // December lies beyond the months filled by the cases, so no record matches, but the file
    // itself is not empty.
    r->cboSelezione->setCurrentIndex(11);
    clic(r->btnVisualizza);
    EXPECT_EQ(r->titTipologia->text(), "Fatture proforma emesse nel mese di dicembre 2024");
    EXPECT_EQ(r->lstRecords->conta(), 0);
    EXPECT_EQ(totali(r), QStringList(4, "€ 0,00"));
  });

  // The printed summary: title, lines, the dashes and totals, the footer.
  scriviFile(anno(), record({{F::NumFatt, "9"}, {F::Data, "02/06/2024"}, {F::Cliente, "Verdi"}, {F::TotImponibile, "5"},
                             {F::TotImposta, "1,1"}, {F::TotEsente, "0"}, {F::TotFattura, "6,10"}}));
  apriRiepilogo(fat->cmdRiepAnnuale, [this](RiepilogoFatture* r) {
    // The page text is compared with single spaces between words, hence simplified() on the list
    // line and the captions without their alignment blanks.
    const QStringList pagine = pagineStampate(r->btnStampa);
    ASSERT_EQ(pagine.size(), 1);
    const QString attesa = QStringList{"Tipologia riepilogo: Fatture proforma emesse nell'anno 2024",
                                       r->lstRecords->riga(0).simplified(),
                                       "--------------------------",
                                       "Imponibile: € 5,00",
                                       "Imposta: € 1,10",
                                       "Esente: € 0,00",
                                       "TOTALE: € 6,10",
                                       piede()}
                               .join(' ');
    EXPECT_EQ(pagine[0], attesa);
  });
}

}  // namespace
}  // namespace zt
