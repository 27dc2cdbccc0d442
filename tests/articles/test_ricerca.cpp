// The article search: criteria, line, order, count, load, find-in-list.
#include <QApplication>
#include <QDir>
#include <QTest>

#include "ArticoliTest.h"
#include "articles/Sottoscorta.h"
#include "articles/TrovaMagazzino.h"
#include "core/Testo.h"

namespace zt {
namespace {

// Drives the real search screen against an archive built on disk. A test writes records to
// Magazzino.pro, clicks the search button, then reads the list lines, the labels and, after a
// double-click, the card behind the screen. The fixture owns the form, so a test that deletes it
// must assign a new one before teardown. Message boxes are recorded in dlg, where tests check
// their kind and text. The sort test at the end needs no form and compares the line sort with a
// reference sort.
class Ricerca : public CardTest {
 protected:
  void SetUp() override {
    // The form is built on the card, so the base must prepare that first; TearDown goes the other
    // way round and deletes the form before the base cleans up.
    CardTest::SetUp();
    trova = new TfrmTrovaMagazzino(card);
    trova->lblMemory->setText(QStringLiteral("magazzino"));
    trova->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    delete trova;
    CardTest::TearDown();
  }
  // Joins the pieces with nothing between them, as the archive is a plain run of fixed-size
  // records. A shorter piece at the end becomes a trailing fragment.
  void scrivi(std::initializer_list<QByteArray> record) {
    QByteArray b;
    for (const QByteArray& r : record) b += r;
    scriviFile(QStringLiteral("Magazzino.pro"), b);
  }
  void cerca() { clic(trova->btnCerca); }
  QStringList righe() const { return trova->lstRecords->righe(); }
  QStringList codici() const {
    QStringList c;
    // The code fills the first 30 characters of a line, padded with blanks, so cutting there and
    // trimming gives back the bare code.
    for (const QString& r : righe()) c << core::Trim(r.left(30));
    return c;
  }

  TfrmTrovaMagazzino* trova = nullptr;
};

TEST_F(Ricerca, LaRigaHaLeColonneFisse) {
  // Written as COD, B but expected as B, COD, since the list is sorted. Brand, one blank and model
  // share 40 characters: "Marca " takes 6, so 34 of the 50 m remain; " Alfa" takes 5, so 35 blanks
  // follow. Cost and stock are padded to 12, while the note closes the line without padding.
  scrivi({record({{A::Codice, QStringLiteral("COD-1234567890123456789012345678")},  // 32: cut to 30
                  {A::Modello, QStringLiteral("Alfa")},
                  {A::Costo, QStringLiteral("12,50")},
                  {A::Giacenza, QStringLiteral("-2")},
                  {A::Note, QStringLiteral("una nota")}}),
          record({{A::Codice, QStringLiteral("B")},
                  {A::Marca, QStringLiteral("Marca")},
                  {A::Modello, QString(50, QLatin1Char('m'))}})});
  cerca();
  ASSERT_EQ(righe().size(), 2);
  // An empty brand leaves a leading blank before the model.
  EXPECT_EQ(righe()[0], QStringLiteral("B                             ") + "  " + "Marca " + QString(34, 'm') +
                            "  Costo: " + QString(12, ' ') + "  Giacenza: " + QString(12, ' ') + "  Note: ");
  EXPECT_EQ(righe()[1], QStringLiteral("COD-12345678901234567890123456") + "  " + " Alfa" + QString(35, ' ') +
                            "  Costo: 12,50       " + "  Giacenza: -2          " + "  Note: una nota");
}

TEST_F(Ricerca, SenzaCriteriElencaTuttoInOrdineEContaLeSchede) {
  // The order ignores case: a05 precedes A07 by its last digit, where plain character codes would
  // put A07 first. a0 precedes a05 because it is its prefix.
  scrivi({record({{A::Codice, QStringLiteral("b12")}}), record({{A::Codice, QStringLiteral("A07")}}),
          record({{A::Codice, QStringLiteral("a05")}}), record({{A::Codice, QStringLiteral("a0")}})});
  cerca();
  EXPECT_EQ(codici(), (QStringList{"a0", "a05", "A07", "b12"}));
  // This label counts the criteria in use, none here; the records found are told by lblTrovate.
  EXPECT_EQ(trova->lblConta->text(), "0");
  EXPECT_EQ(trova->lblTrovate->text(), "Il presente elenco contiene 4 schede.");
  EXPECT_TRUE(trova->panContainer->isVisible());
  EXPECT_FALSE(trova->panAvvio->isVisible());
  EXPECT_EQ(trova->focusWidget(), trova->txtTrova);
}

// A record is listed when enough of its fields contain their criterion to reach the count in
// lblConta, which leaves out blank-only criteria. With code "xyz" and model " " the count is 1,
// and r2 reaches it through the blank in "due parole" although its code does not match. With "R"
// and "zz" the count is 2, so r3, which matches on the code alone, drops out.
TEST_F(Ricerca, RegolaDiCorrispondenza) {
  struct Caso {
    const char* nome;
    // Pointers to members, not to widgets: the form is replaced for each case, and the table must
    // outlive it.
    std::vector<std::pair<ui::Edit* TfrmTrovaMagazzino::*, QString>> criteri;
    QStringList attesi;
    const char* conta;
  };
  const std::vector<Caso> casi = {
      {"capitals find small letters", {{&TfrmTrovaMagazzino::txtMarca, "ABC"}}, {"r1", "r3"}, "1"},
      {"accented capital is not folded", {{&TfrmTrovaMagazzino::txtDescrizione, "È"}}, {}, "1"},
      {"leading blank counts", {{&TfrmTrovaMagazzino::txtMarca, " abc"}}, {}, "1"},
      {"blank-only criterion matches but is not counted",
       {{&TfrmTrovaMagazzino::txtCodice, "xyz"}, {&TfrmTrovaMagazzino::txtModello, " "}},
       {"r2"},
       "1"},
      {"two criteria: enough that N match", {{&TfrmTrovaMagazzino::txtCodice, "R"}, {&TfrmTrovaMagazzino::txtNote, "zz"}},
       {"r1", "r2"}, "2"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    // A fresh form starts with empty criteria; text left from the case before would change both
    // the count and the matches.
    delete trova;
    scrivi({record({{A::Codice, "r1"}, {A::Marca, "xabcx"}, {A::Descrizione, "caffè"}, {A::Note, "zz"}}),
            record({{A::Codice, "r2"}, {A::Modello, "due parole"}, {A::Note, "zz"}}),
            record({{A::Codice, "r3"}, {A::Marca, "abcdef"}})});
    trova = new TfrmTrovaMagazzino(card);
    trova->show();
    for (const auto& [edit, testo] : c.criteri) digita(trova->*edit, testo);
    cerca();
    EXPECT_EQ(codici(), c.attesi);
    EXPECT_EQ(trova->lblConta->text(), c.conta);
  }
}

TEST_F(Ricerca, ArchivioVuotoOMancante) {
  // The search itself must create the file, so the test first makes sure that the fixture has not
  // done so.
  ASSERT_FALSE(esisteFile("Magazzino.pro"));
  cerca();
  EXPECT_TRUE(esisteFile("Magazzino.pro"));
  EXPECT_EQ(leggiFile("Magazzino.pro").size(), 0);
  EXPECT_TRUE(righe().isEmpty());
  EXPECT_EQ(trova->lblTrovate->text(), "Il presente elenco contiene 0 schede.");
  // Find on the empty list: the plain notice.
  clic(trova->btnTrova);
  ASSERT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(dlg.boxes[0].tipo, Box::Messaggio);
  EXPECT_EQ(dlg.boxes[0].testo, "Ricerca non applicabile: la lista non contiene nessuna voce.");
}

TEST_F(Ricerca, ArchivioIlleggibileRestaSuiCriteri) {
  // A folder under the archive's name makes the opening fail whatever the user's permissions are.
  QDir().mkpath(dir + "Magazzino.pro");
  cerca();
  ASSERT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(dlg.boxes[0].tipo, Box::Messaggio);
  EXPECT_EQ(dlg.boxes[0].testo, AvvisoCartellaAlPosto(core::kMessaggioArchivio, dir + "Magazzino.pro"));
  EXPECT_TRUE(trova->panAvvio->isVisible());
  EXPECT_FALSE(trova->panContainer->isVisible());
  EXPECT_TRUE(trova->lblAttendere->isVisible());  // the wait notice stays after a failed search
}

TEST_F(Ricerca, IlFrammentoFinaleNonEUnaScheda) {
  // The 100 trailing bytes are shorter than a record, so they must give no line.
  scrivi({record({{A::Codice, "uno"}}), QByteArray(100, 'x')});
  cerca();
  EXPECT_EQ(codici(), QStringList{"uno"});
}

TEST_F(Ricerca, IlDoppioClicCaricaLUltimaSchedaUguale) {
  // The two X1 records differ in type, height and file, none of which the line shows, so their
  // lines are identical. Selecting the first of them (index 1) still loads the later record: type
  // "seconda", position 3 counted from 1 in file order, not in list order.
  scrivi({record({{A::Codice, "X1"}, {A::Tipologia, "prima"}, {A::Marca, "M"}}),
          record({{A::Codice, "A0"}, {A::Tipologia, "altra"}}),
          record({{A::Codice, "X1"}, {A::Tipologia, "seconda"}, {A::Marca, "M"}, {A::Altezza, " 12 "},
                  {A::File01, "foto.jpg"}})});
  cerca();
  ASSERT_EQ(codici(), (QStringList{"A0", "X1", "X1"}));
  trova->lstRecords->seleziona(1);
  trova->lstRecordsDblClick();
  EXPECT_FALSE(trova->isVisible());
  EXPECT_EQ(card->txtTipologia->text(), "seconda");
  EXPECT_EQ(card->memConsumo->text(), "12");
  EXPECT_EQ(card->lblFile01->text(), "foto.jpg");
  EXPECT_EQ(card->lblPosizione->text(), "3");
}

TEST_F(Ricerca, SenzaSelezioneOChiaveIgnotaNonCaricaNulla) {
  scrivi({record({{A::Codice, "X1"}, {A::Tipologia, "t"}})});
  // Emptied beforehand, so that an empty label after the double-click proves no position was
  // written.
  card->lblPosizione->setText("");
  cerca();
  trova->lstRecordsDblClick();  // no line selected
  EXPECT_FALSE(trova->isVisible());
  EXPECT_EQ(card->lblPosizione->text(), "");

  // The double-click closed the first form, so the second half needs a new one. Its lblMemory
  // holds a key the load does not know: the form closes even with a line selected, and the card
  // stays untouched.
  delete trova;
  trova = new TfrmTrovaMagazzino(card);
  trova->lblMemory->setText("clienti");
  trova->show();
  cerca();
  trova->lstRecords->seleziona(0);
  trova->lstRecordsDblClick();
  EXPECT_FALSE(trova->isVisible());
  EXPECT_EQ(card->txtTipologia->text(), "");
  EXPECT_EQ(card->lblPosizione->text(), "");
}

TEST_F(Ricerca, TrovaNellElenco) {
  scrivi({record({{A::Codice, "L1"}}), record({{A::Codice, "L2"}, {A::Note, "xABCx"}}), record({{A::Codice, "L3"}}),
          record({{A::Codice, "L4"}, {A::Note, "abc"}}), record({{A::Codice, "L5"}})});
  cerca();
  // Returns the selected line counted from 1, so 0 would mean no selection.
  auto trovaTesto = [&](const QString& t) {
    trova->txtTrova->setText(t);
    clic(trova->btnTrova);
    return trova->lstRecords->selezionata() + 1;
  };
  EXPECT_EQ(trovaTesto("abc"), 2);
  EXPECT_EQ(trovaTesto("abc"), 4);
  EXPECT_EQ(trovaTesto("abc"), 2);
  EXPECT_EQ(trovaTesto("abc"), 4);
  EXPECT_EQ(trovaTesto("L"), 1);  // a new text starts from the first line, tested at once
  EXPECT_EQ(trovaTesto("L"), 2);
  EXPECT_EQ(trovaTesto("L4"), 4);
  EXPECT_EQ(trovaTesto("nessuno"), 4);  // no match: the selection stays
  EXPECT_EQ(trovaTesto(""), 4);
  EXPECT_EQ(trovaTesto("L"), 1);
  EXPECT_TRUE(dlg.boxes.empty());

  // The last text belongs to the class: another search continues from it, until it is shown.
  TfrmTrovaMagazzino altra(card);
  altra.lstRecords->imposta({"L1", "L2"});
  altra.lstRecords->seleziona(0);
  altra.txtTrova->setText("l");
  altra.btnTrovaClick();
  EXPECT_EQ(altra.lstRecords->selezionata(), 1);  // same text as the last: starts after the selection

  // Another screen class keeps a last text of its own: the same text starts from the first line.
  TfrmSottoscorta lista(card);
  lista.show();
  lista.lstRecords->imposta({"L1", "L2"});
  lista.lstRecords->seleziona(0);
  lista.txtTrova->setText("l");
  lista.btnTrovaClick();
  EXPECT_EQ(lista.lstRecords->selezionata(), 0);
}

// A search that loads on a click of its own (the article pickers) stays open on a double-click.
TEST_F(Ricerca, SenzaCaricamentoIlDoppioClicNonChiude) {
  scrivi({record({{A::Codice, "X1"}})});
  // The description gives the archive, layout, line and count text but no load, so the
  // double-click has nothing to run and must leave the screen open.
  ui::DescrizioneRicerca d;
  d.archivio = [] { return core::FileMagazzino(); };
  d.tracciato = &A::tracciato();
  d.riga = core::RigaArticolo;
  d.conteggio = [](int n) { return QString::number(n); };
  ui::SchermoRicerca picker(card, d);
  picker.show();
  clic(picker.btnCerca);
  picker.lstRecords->seleziona(0);
  picker.lstRecordsDblClick();
  EXPECT_TRUE(picker.isVisible());
}

TEST_F(Ricerca, InvioSpostaIlFuocoSenzaCercare) {
  scrivi({record({{A::Codice, "X1"}})});
  // Asks the form for its own focus child; the later checks ask the application, which tells where
  // the keyboard really goes.
  EXPECT_EQ(trova->focusWidget(), trova->txtCodice);  // the first criterion when shown
  // From the last criterion Enter wraps to the first, then moves on to the next. The criteria
  // panel still being visible shows that no search ran.
  fuoco(trova->txtNote);
  premi(trova->txtNote, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), trova->txtCodice);
  premi(trova->txtCodice, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), trova->txtTipologia);
  EXPECT_TRUE(trova->panAvvio->isVisible());
  cerca();
  premi(trova->txtTrova, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), trova->btnTrova);
  // Enter in the find box moves to the button without pressing it, so no line gets selected.
  EXPECT_EQ(trova->lstRecords->selezionata(), -1);
}

TEST_F(Ricerca, LaStampaPassaPerIlDialogoDiStampa) {
  scrivi({record({{A::Codice, "X1"}})});
  cerca();
  EXPECT_EQ(trova->titoloStampa(), "Riepilogo articoli in magazzino");
  // The print takes its rows from the list as shown, so order and column widths are the same on
  // paper.
  EXPECT_EQ(trova->righeStampa(), trova->lstRecords->righe());
  clic(trova->btnStampa);  // cancelled in the print dialog: nothing printed, no message
  ASSERT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(dlg.boxes[0].tipo, Box::Stampa);
}

TEST_F(Ricerca, IlTastoCercaMostraSubitoLAttesa) {
  // Press and release are sent apart because a button's click comes with the release: the notice
  // must already be up before the search starts, and gone once it succeeds.
  QTest::mousePress(trova->btnCerca, Qt::LeftButton);
  EXPECT_TRUE(trova->lblAttendere->isVisible());
  EXPECT_EQ(trova->lblAttendere->text(), "Ricerca schede in corso. Attendere...");
  QTest::mouseRelease(trova->btnCerca, Qt::LeftButton);
  EXPECT_FALSE(trova->lblAttendere->isVisible());
  EXPECT_TRUE(trova->panContainer->isVisible());
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

TEST(OrdinaRighe, ComeConfrontaTesti) {
  // Short lines, shared prefixes, case pairs, accented letters, control characters.
  const QStringList pezzi = {"", "a", "A", "b", "B", "z", "Z", "[", "_", "è", "È", " ", QString(QChar(0)),
                             QString(QChar(1)), "ab", "AB", "ART0001", "art0001", "ART00012", "ART0001 "};
  QStringList righe;
  // A fixed seed gives the same 3000 lines on every run. The unsigned product wraps by definition,
  // and the shift leaves 0 to 65535, so the remainders are valid: 0 to 5 pieces a line.
  quint32 seme = 12345;
  for (int i = 0; i < 3000; ++i) {
    QString r;
    const int parti = int((seme = seme * 1103515245u + 12345u) >> 16) % 6;
    for (int p = 0; p < parti; ++p) r += pezzi[int((seme = seme * 1103515245u + 12345u) >> 16) % pezzi.size()];
    righe << r;
  }
  QStringList atteso = righe;
  // The stable sort keeps lines that PrimaDi does not tell apart in their input order, so
  // OrdinaRighe must keep that order too in order to pass.
  std::stable_sort(atteso.begin(), atteso.end(), [](const QString& a, const QString& b) { return core::PrimaDi(a, b); });
  ui::OrdinaRighe(righe);
  EXPECT_EQ(righe, atteso);
}

}  // namespace
}  // namespace zt
