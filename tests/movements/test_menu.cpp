// Year menus, summary menus and summaries.
#include <QComboBox>
#include <QDate>
#include <QLineEdit>

#include "MovimentiTest.h"
#include "movements/RiepilogoCarico.h"
#include "shell/Avvio.h"

namespace zt {
namespace {

// Clicks through the year menus and the goods-in summary on real forms, then checks the windows,
// labels, message boxes and totals left behind. Boxes collect in dlg.boxes and take their answers
// from dlg.risposte, while a callback queued in modali acts on a modal screen when it opens, so
// both must be filled before the click that needs them. The Menu tests cover the path from
// launcher to menu to editor and back. The Riepilogo tests start from a menu already set to 2024
// and check which movements of a year file are listed and summed.
class Menu : public MovimentiTest {};

TEST_F(Menu, DalLanciatoreAllAnno) {
  // The real launcher in place of the fixture's stand-in.
  auto* lanciatore = new TfrmAvvio;
  // The launcher must be set before the menu opens, because closing the editor later shows
  // whichever launcher is current.
  ImpostaLanciatore(lanciatore);
  lanciatore->show();
  clic(lanciatore->imgScarichi);
  EXPECT_TRUE(menuScarico->isVisible());
  EXPECT_FALSE(lanciatore->isVisible());
  menuScarico->txtAnnoLavoro->setText("2025");
  clic(menuScarico->btnApriLavoro);
  EXPECT_TRUE(scarichi->isVisible());
  EXPECT_EQ(scarichi->lblFile->text(), dir + "2025.ods");
  clic(scarichi->cmdEsci);
  EXPECT_TRUE(lanciatore->isVisible());
  // The fixture's launcher goes back in place before the delete, so nothing returns to a destroyed
  // window.
  ImpostaLanciatore(avvio);
  delete lanciatore;
}

TEST_F(Menu, AnnoDelMenuEInstradamento) {
  const QString oggi = QDate::currentDate().toString("yyyy");
  menuCarico->show();
  EXPECT_EQ(menuCarico->txtAnnoLavoro->text(), oggi);
  EXPECT_EQ(menuCarico->txtAnnoRiepLavoro->text(), oggi);
  EXPECT_EQ(menuCarico->lblMemory->text(), "avvio");
  // The year rule: exactly four digits.
  for (const char* anno : {"", "202", " 202", "20 4", "ab12"}) {
    // Emptied on each pass, so the count of one below belongs to this year text alone.
    dlg.boxes.clear();
    // Length is not enough: " 202", "20 4" and "ab12" have four characters and are still refused.
    menuCarico->txtAnnoLavoro->setText(anno);
    clic(menuCarico->btnApriLavoro);
    ASSERT_EQ(dlg.boxes.size(), 1u) << anno;
    EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
    EXPECT_EQ(dlg.boxes[0].testo, "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
    EXPECT_EQ(menuCarico->focusWidget(), menuCarico->txtAnnoLavoro);
    EXPECT_TRUE(menuCarico->isVisible());
  }
  // The rule looks at digits and not at plausibility, so "0000" opens the editor on 0000.odc.
  menuCarico->txtAnnoLavoro->setText("0000");
  clic(menuCarico->btnApriLavoro);
  EXPECT_EQ(carichi->lblFile->text(), dir + "0000.odc");
  EXPECT_EQ(carichi->caption(), " Zozuzoz - Operazioni di carico anno 0000");
  EXPECT_TRUE(carichi->isVisible());
  EXPECT_FALSE(menuCarico->isVisible());
  // Closing the editor shows the launcher.
  clic(carichi->cmdEsci);
  EXPECT_TRUE(avvio->isVisible());

  // The summary year of the goods-out menu.
  menuScarico->show();
  menuScarico->txtAnnoRiepLavoro->setText("1900");
  clic(menuScarico->btnApriRiepLavoro);
  // Goods-out years live in .ods files and goods-in years in .odc files, so the same year gives
  // two separate archives.
  EXPECT_EQ(riepScarico->lblFile->text(), dir + "1900.ods");
  EXPECT_EQ(riepScarico->caption(), " Zozuzoz - Riepilogo operazioni di scarico anno 1900");
  EXPECT_EQ(riepScarico->txtAnno->text(), "1900");
  EXPECT_EQ(riepScarico->lblAnnoInizio->text(), "1900");
  EXPECT_EQ(riepScarico->lblAnnoFine->text(), "1900");
  EXPECT_TRUE(riepScarico->isVisible());
  // Shown again: the current year and "avvio" again; closing goes to the launcher.
  avvio->hide();
  // Showing the menu resets it: the 1900 typed above gives way to the current year.
  menuScarico->show();
  EXPECT_EQ(menuScarico->txtAnnoRiepLavoro->text(), oggi);
  EXPECT_EQ(menuScarico->lblMemory->text(), "avvio");
  clic(menuScarico->imgEsci);
  EXPECT_TRUE(avvio->isVisible());
}

class Riepilogo : public MovimentiTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because it provides riepCarico, which the next lines use.
    MovimentiTest::SetUp();
    riepCarico->txtAnno->setText("2024");
    // The two labels are separate from txtAnno: the labels give the year of the interval's dates,
    // while txtAnno picks the file. A test that changes just txtAnno therefore reads another file
    // with 2024 dates.
    riepCarico->lblAnnoInizio->setText("2024");
    riepCarico->lblAnnoFine->setText("2024");
    riepCarico->show();
  }
  void intervallo(const QString& gi, const QString& mi, const QString& gf, const QString& mf) {
    // setEditText puts the text in without a list choice or a key press, so a case can hold an
    // empty, blank or differently cased entry.
    riepCarico->txtGiornoInizio->setEditText(gi);
    riepCarico->txtMeseInizio->setEditText(mi);
    riepCarico->txtGiornoFine->setEditText(gf);
    riepCarico->txtMeseFine->setEditText(mf);
  }
  // Builds a movement from the three fields the summary filters and sums: date, article code and
  // total cost. The total stays text, so a case can pass something that is not a number.
  static QByteArray mov(const QString& data, const QString& codice, const QString& totale) {
    return movimento({{M::Data, data}, {M::Codice, codice}, {M::CostoTot, totale}});
  }
  // Views the summary; the action sees the summary screen.
  void visualizza(std::function<void(movements::RiepilogoMovimenti*)> azione = nullptr) {
    // Queued before the click, since the modal screen runs inside it. The action is captured by
    // value because the queue may outlive this call. With no action the callback does nothing,
    // which suits the refusals, where no summary opens.
    modali.push_back([azione](ui::Form* f) {
      if (azione) azione(static_cast<movements::RiepilogoMovimenti*>(f));
    });
    clic(riepCarico->btnVisualizza);
  }
};

TEST_F(Riepilogo, RifiutiDelMenu) {
  struct Caso {
    const char *anno, *gi, *mi, *gf, *mf;
    const char* testo;
    // True expects a Notifica box, used for a missing or malformed entry; false expects a
    // Messaggio box, used for dates that do not exist or are in the wrong order.
    bool icona;
  };
  // Each row breaks one rule and keeps the other entries valid, so the text shows which check
  // fired. 2023 is not a leap year, so 29 February fails; April has 30 days, so the 31st fails as
  // an end date. "febbraio" and "APRILE" also show that month names match in either case.
  const Caso casi[] = {
      {"24", "01", "Gennaio", "31", "Gennaio", "Attenzione: indicare l'anno solare utilizzando quattro cifre.", true},
      {"2024", "", "Gennaio", "31", "Gennaio",
       "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata.", true},
      {"2024", "01", "", "31", "Gennaio",
       "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata.", true},
      {"2024", "01", "Gennaio", "", "Gennaio",
       "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata.", true},
      {"2024", "01", "Gennaio", "31", " ",
       "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata.", true},
      {"2023", "29", "febbraio", "31", "Marzo",
       "Attenzione: la data 29/02/2023 di inizio intervallo non esiste.\n\r\n\rPer poter visualizzare il riepilogo "
       "è necessario indicare una data valida.",
       false},
      {"2024", "01", "Aprile", "31", "APRILE",
       "Attenzione: la data 31/04/2024 di fine intervallo non esiste.\n\r\n\rPer poter visualizzare il riepilogo è "
       "necessario indicare una data valida.",
       false},
      {"2024", "02", "Marzo", "01", "Marzo",
       "Attenzione: la data di fine intervallo (01/03/2024) non può essere anteriore a quella di inizio intervallo "
       "(02/03/2024).\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un intervallo di tempo valido.",
       false},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.testo);
    dlg.boxes.clear();
    riepCarico->txtAnno->setText(c.anno);
    riepCarico->lblAnnoInizio->setText(c.anno);
    riepCarico->lblAnnoFine->setText(c.anno);
    intervallo(c.gi, c.mi, c.gf, c.mf);
    visualizza();
    ASSERT_EQ(dlg.boxes.size(), 1u);
    EXPECT_EQ(dlg.boxes[0].testo, QString::fromUtf8(c.testo));
    EXPECT_EQ(dlg.boxes[0].tipo, c.icona ? Box::Notifica : Box::Messaggio);
    // The wait label must be hidden after a refusal too, or the menu would look busy.
    EXPECT_FALSE(riepCarico->lblAttendere->isVisible());
    // The list is not emptied between cases, so this also holds for the earlier rows.
    EXPECT_TRUE(modaliMostrati.empty());
  }
}

TEST_F(Riepilogo, IntervalloFiltroConteggioTotale) {
  // Six movements, each with its own purpose: "abc" is a total that is no number, "1/4/2024" a
  // date without leading zeros, "xx" no date at all, and the last has no article code. The first
  // and third sit on the two ends of March, which count as inside the interval.
  anno("2024.odc", {mov("01/03/2024", "A12", "4,50"), mov("15/03/2024", "b12", "abc"), mov("31/03/2024", "A12", "1,005"),
                    mov("1/4/2024", "A12", "100"), mov("xx", "A12", "7"), mov("02/03/2024", "", "2")});
  struct Caso {
    const char* filtro;
    const char *gi, *mi, *gf, *mf;
    int righe;
    const char* totale;
    const char* mostrato;
  };
  // First row: 4,50 + 0 + 1,005 + 2 = 7,505 over four movements, the one without a code included.
  // Blanks alone mean no filter. "a12" ignores case and gives 4,50 + 1,005 + 100 = 105,505, while
  // "12" matches inside both codes. In " A12" the leading blank takes part in the match, so
  // nothing is found, although the title shows it trimmed. Totals show at least two decimals and
  // keep a third when there is one.
  const Caso casi[] = {
      {"", "01", "Marzo", "31", "Marzo", 4, "€ 7,505", "Tutti gli articoli"},
      {"   ", "01", "Marzo", "01", "Marzo", 1, "€ 4,50", "Tutti gli articoli"},
      {"a12", "01", "Marzo", "31", "Dicembre", 3, "€ 105,505", "a12"},
      {"12", "02", "Marzo", "31", "Marzo", 2, "€ 1,005", "12"},  // a total that is not a number counts as 0
      {" A12", "01", "Gennaio", "31", "Dicembre", 0, "€ 0,00", "A12"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.filtro);
    riepCarico->txtTipologia->setText(c.filtro);
    intervallo(c.gi, c.mi, c.gf, c.mf);
    // Capturing c by reference works because the callback runs during the click, within the same
    // pass of the loop.
    visualizza([&c](movements::RiepilogoMovimenti* s) {
      EXPECT_EQ(s->lstRecords->conta(), c.righe);
      EXPECT_EQ(s->txtTotMov->text(), QString::number(c.righe));
      EXPECT_EQ(s->lblTotCosti->text(), QString::fromUtf8(c.totale));
      EXPECT_EQ(s->titTipologia->text(), c.mostrato);
    });
  }
  EXPECT_EQ(riepCarico->lblFile->text(), dir + "2024.odc");
}

TEST_F(Riepilogo, UnCostoCheTraboccaContaZero) {
  // The one that would make the total infinite counts 0; the later ones still add.
  anno("2024.odc", {mov("01/03/2024", "A", "1E308"), mov("02/03/2024", "A", "1E308"), mov("03/03/2024", "A", "-1E308"),
                    mov("04/03/2024", "A", "5")});
  // The running total goes 1E308, then stays there because 2E308 exceeds the largest double, then
  // 0 after -1E308, then 5. The skipped cost still counts as a listed movement, hence four lines.
  intervallo("01", "Marzo", "31", "Marzo");
  visualizza([](movements::RiepilogoMovimenti* s) {
    EXPECT_EQ(s->lstRecords->conta(), 4);
    EXPECT_EQ(s->lblTotCosti->text(), "€ 5,00");
  });
}

TEST_F(Riepilogo, AnnoSenzaFileStampaEFileIlleggibile) {
  // Just the file year changes; the labels still say 2024, which is why the interval below reads
  // 2024 while the file is 2022.odc.
  riepCarico->txtAnno->setText("2022");
  intervallo("01", "Gennaio", "31", "Dicembre");
  visualizza([this](movements::RiepilogoMovimenti* s) {
    EXPECT_EQ(s->lstRecords->conta(), 0);
    EXPECT_EQ(s->lblTotCosti->text(), "€ 0,00");
    EXPECT_EQ(s->titTipologia->text(), "- - -");
    EXPECT_EQ(s->lblIntervallo->text(), "Dal   01/01/2024   al   31/12/2024");
    clic(s->btnStampa);
    EXPECT_EQ(dlg.testi(),
              QStringList{"Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."});
  });
  // Viewing a year that has no file leaves one behind on disk.
  EXPECT_TRUE(esisteFile("2022.odc"));
  // Printing a list: the question, No stops.
  anno("2024.odc", {mov("05/03/2024", "A12", "4,50")});
  riepCarico->txtAnno->setText("2024");
  dlg.boxes.clear();
  // The answer must be waiting before the summary opens, because the print question is asked
  // inside the callback.
  dlg.risposte = {false};
  visualizza([this](movements::RiepilogoMovimenti* s) {
    EXPECT_EQ(s->titoloStampa(), "Movimenti di carico merce - Codice articolo: Tutti gli articoli");
    const QStringList r = s->righeStampa();
    // The lines are read by index below, so a wrong count has to stop the callback here.
    ASSERT_EQ(r.size(), 5);
    EXPECT_EQ(r[1], "- - - - - - - - - - - - - - - -");
    EXPECT_EQ(r[3], "NUMERO OPERAZIONI:         1");
    EXPECT_EQ(r[4], "IMPORTO TOTALE:            € 4,50");
    clic(s->btnStampa);
    EXPECT_EQ(dlg.testi(), QStringList{"Si vuole stampare il presente riepilogo?"});
  });
  // A year file that cannot be read: the notice, the summary closed, the menu as it was.
  QFile::remove(dir + "2021.odc");
  // A folder with the file's name makes the open fail. Any file there is removed first, since a
  // folder cannot be created over it.
  QDir().mkdir(dir + "2021.odc");
  riepCarico->txtAnno->setText("2021");
  dlg.boxes.clear();
  // Starts true so that a callback that never runs fails the test as well as a summary left open.
  bool aperto = true;
  visualizza([&aperto](movements::RiepilogoMovimenti* s) { aperto = s->isVisible(); });
  EXPECT_FALSE(aperto);
  EXPECT_EQ(dlg.testi(), QStringList{AvvisoCartellaAlPosto(core::kFileNonAccessibile, dir + "2021.odc")});
  EXPECT_FALSE(riepCarico->lblAttendere->isVisible());
}

TEST_F(Riepilogo, CombiNonScrivibiliEValidatiAllUscita) {
  fuoco(riepCarico->txtGiornoInizio);
  // A typed digit leaves the box empty: the combo has an edit line but takes its value from the
  // list.
  QTest::keyClick(riepCarico->txtGiornoInizio->lineEdit(), Qt::Key_5);
  EXPECT_TRUE(riepCarico->txtGiornoInizio->currentText().isEmpty());
  riepCarico->txtGiornoInizio->setCurrentIndex(4);
  QTest::keyClick(riepCarico->txtGiornoInizio->lineEdit(), Qt::Key_Return);
  // An editable combo may pass the focus to its inner line edit, so either widget counts as the
  // month having it.
  EXPECT_TRUE(riepCarico->txtMeseInizio->isAncestorOf(riepCarico->focusWidget()) ||
              riepCarico->focusWidget() == riepCarico->txtMeseInizio);
  // Set from code, the text gets past the key block. Leaving the field then clears it because
  // "marzoo" is not in the list, while the listed "05" survives.
  riepCarico->txtMeseInizio->setEditText("marzoo");
  fuoco(riepCarico->txtTipologia);
  EXPECT_TRUE(riepCarico->txtMeseInizio->currentText().isEmpty());
  EXPECT_EQ(riepCarico->txtGiornoInizio->currentText(), "05");
  // Asked to take the focus, a combo drops its selection and keeps its text.
  fuoco(riepCarico->txtGiornoInizio);
  EXPECT_EQ(riepCarico->txtGiornoInizio->currentIndex(), -1);
  EXPECT_EQ(riepCarico->txtGiornoInizio->currentText(), "05");
}

}  // namespace
}  // namespace zt
