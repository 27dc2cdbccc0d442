// The article card: browse, save, duplicate, calculations, keys, commands.
#include <QDir>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <QUrlQuery>

#include "articles/ArticoliTest.h"
#include "articles/DatiPneumatici.h"
#include "articles/ExpMagazzino.h"
#include "articles/Sottoscorta.h"
#include "articles/TrovaMagazzino.h"
#include "core/SchedaAnagrafica.h"
#include "registries/TrovaFornitori.h"
#include "shell/AllegaCartella.h"
#include "support/Allegati.h"
#include "shell/Guida.h"
#include "ui/Shell.h"
#include "core/Archivio.h"
#include "ui/Editore.h"

namespace zt {
namespace {

// These texts are compared whole with what the message box shows, so accents, punctuation and the
// \r\n breaks must match the card's wording exactly.
const QString kVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kAggiornata = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
const QString kMancaCodice = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo.");
const QString kErrCalcola = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA prima di premere il "
    "pulsante Calcola.");
const QString kErrScorpora = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e l'aliquota IVA prima di "
    "premere il pulsante Scorpora.");
const QString kErrValoreSalva = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo e la giacenza prima di premere il "
    "pulsante Salva.");
// The name is relative: the tests put dir in front of it when they need the full path.
const QString kPro = QStringLiteral("Magazzino.pro");

// Replaces a field's text as a user would: select all, type.
void riscrivi(ui::Edit* e, const QString& t) {
  fuoco(e);
  e->selectAll();
  // Typing an empty string sends no key and would leave the selected text in place, so clearing a
  // field needs a real Backspace on the selection.
  if (t.isEmpty()) premi(e, Qt::Key_Backspace);
  else QTest::keyClicks(e, t);
}

using CardBrowse = CardTest;

// The position label doubles as the card's state: blank means a new card, a number means that
// record is loaded. The test therefore drives the buttons by writing the label directly, without
// any stored record behind it.
TEST_F(CardBrowse, EmptyArchiveGivesTheNoticeAndNextCreatesTheFile) {
  clic(card->cmdAvanti);
  EXPECT_TRUE(esisteFile(kPro));
  // Next on a missing archive creates it, but with no bytes: zero records, so the notice still
  // appears.
  EXPECT_EQ(leggiFile(kPro).size(), 0);
  EXPECT_EQ(card->lblPosizione->text(), "");
  for (ui::Comando* c : {card->cmdPrimo, card->cmdUltimo, card->cmdIndietro}) {
    // The 5 is a marker. If one of these buttons blanked or renumbered the position on an empty
    // archive, the check after the click would see it.
    card->lblPosizione->setText("5");
    clic(c);
    EXPECT_EQ(card->lblPosizione->text(), "5") << c->objectName().toStdString();
  }
  card->lblPosizione->clear();
  clic(card->cmdIndietro);
  // One notice from Next, three from the loop and one from Previous with a blank position make
  // five. ASSERT is used so that the loop below does not run on a wrong list.
  ASSERT_EQ(dlg.boxes.size(), 5u);
  for (const Box& b : dlg.boxes) {
    EXPECT_EQ(b.testo, kVuoto);
    EXPECT_EQ(b.icona, ui::Icona::Informazione);
  }
  // Previous on record 1 says nothing, even on an empty file.
  card->lblPosizione->setText("1");
  clic(card->cmdIndietro);
  EXPECT_EQ(dlg.boxes.size(), 5u);
}

// Walks 1, 2, 3 and back, checking that both ends stop quietly: no wrap-around, no reload and no
// message box.
TEST_F(CardBrowse, ArrowsWalkThreeRecords) {
  archivio({"A1", "A2", "A3"});
  clic(card->cmdAvanti);  // from a new card: record 1
  EXPECT_EQ(card->txtCodice->text(), "A1");
  EXPECT_EQ(card->lblPosizione->text(), "1");
  clic(card->cmdAvanti);
  clic(card->cmdAvanti);
  EXPECT_EQ(card->txtCodice->text(), "A3");
  // The unsaved brand shows whether Next on the last record reloads it. The stored brand is blank,
  // so a reload would wipe this text even though the position stayed at 3.
  riscrivi(card->txtMarca, "non salvata");
  clic(card->cmdAvanti);  // on the last record: nothing
  EXPECT_EQ(card->txtMarca->text(), "non salvata");
  EXPECT_EQ(card->lblPosizione->text(), "3");
  clic(card->cmdIndietro);
  EXPECT_EQ(card->txtCodice->text(), "A2");
  EXPECT_EQ(card->txtMarca->text(), "");  // unsaved text is replaced without a question
  clic(card->cmdIndietro);
  // The position goes 3, 2, 1 and then stays at 1, because Previous on the first record does
  // nothing.
  clic(card->cmdIndietro);
  EXPECT_EQ(card->txtCodice->text(), "A1");
  EXPECT_EQ(card->lblPosizione->text(), "1");
  clic(card->cmdUltimo);
  EXPECT_EQ(card->txtCodice->text(), "A3");
  EXPECT_EQ(card->lblPosizione->text(), "3");
  clic(card->cmdPrimo);
  EXPECT_EQ(card->lblPosizione->text(), "1");
  clic(card->cmdNuovo);
  clic(card->cmdIndietro);  // from a new card: record 1
  EXPECT_EQ(card->txtCodice->text(), "A1");
  EXPECT_TRUE(dlg.boxes.empty());
}

// Field names and control names do not always agree: Altezza is shown in memConsumo and Scadenza
// in memOnde. These pairs are the storage mapping, so changing one side alone would move data
// between fields of existing archives.
TEST_F(CardBrowse, LoadFillsEveryControlTrimmed) {
  scriviFile(kPro, record({{A::Codice, "C"},
                           {A::Accessori, "acc"},
                           {A::Descrizione, "desc"},
                           {A::Altezza, "10"},
                           {A::Scadenza, "12/2030"},
                           {A::File02, "foto.jpg"},
                           {A::Desc03, "d3"},
                           {A::Note, "àèìòù €"}}));
  clic(card->cmdUltimo);
  EXPECT_EQ(card->txtAccessori->text(), "acc");
  EXPECT_EQ(card->txtDescrizione->text(), "desc");
  EXPECT_EQ(card->memConsumo->text(), "10");
  EXPECT_EQ(card->memOnde->text(), "12/2030");
  EXPECT_EQ(card->lblFile02->text(), "foto.jpg");
  EXPECT_EQ(card->lblDesc03->text(), "d3");
  // Accented letters and the euro sign check that the text encoding survives the trip through the
  // record's bytes.
  EXPECT_EQ(card->txtNote->text(), "àèìòù €");
  // The control carries the value on the card without being shown; the measures dialog opened by
  // btnPneumatici is where it is edited.
  EXPECT_FALSE(card->memConsumo->isVisible());
}

TEST_F(CardBrowse, AnUnreadableArchiveGivesTheArchiveWarning) {
  QDir().mkpath(dir + kPro);  // a folder where the file should be
  // Each command must get past its own early exits to reach the archive: position 2 because
  // Previous is silent on record 1 and Duplicate refuses a card with no position, and the code
  // typed below because Save refuses a blank one.
  card->lblPosizione->setText("2");
  riscrivi(card->txtCodice, "X");
  for (ui::Comando* c : {card->cmdPrimo, card->cmdIndietro, card->cmdAvanti, card->cmdUltimo, card->cmdSalva,
                         card->cmdDuplica}) {
    // Emptying the list for each command lets the test demand exactly one warning per click, so a
    // command that warned twice would fail too.
    dlg.boxes.clear();
    clic(c);
    ASSERT_EQ(dlg.boxes.size(), 1u) << c->objectName().toStdString();
    EXPECT_EQ(dlg.boxes[0].testo, AvvisoCartellaAlPosto(core::kMessaggioArchivio, dir + kPro));
    EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
  }
  // A load that fails must leave the typed text alone; clearing the controls before opening the
  // archive would lose it.
  EXPECT_EQ(card->txtCodice->text(), "X");
}

using CardSave = CardTest;

// A record takes 4874 bytes. Three records plus 100 stray bytes make 14722, which still counts as
// three, so the new card becomes record 4 and starts at 3 x 4874 = 14622, on top of the fragment.
TEST_F(CardSave, AppendsOverTheTrailingFragmentThenOverwrites) {
  archivio({"A1", "A2", "A3"}, QByteArray(100, 'x'));
  riscrivi(card->txtCodice, "  AB-12  ");
  clic(card->cmdSalva);
  EXPECT_EQ(dlg.testi(), QStringList{kInserita});
  EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Informazione);
  EXPECT_EQ(card->lblPosizione->text(), "4");
  QByteArray b = leggiFile(kPro);
  // 4 x 4874 = 19496: the fragment has been covered and nothing is left after the last record.
  ASSERT_EQ(b.size(), 19496);
  // A stored text begins with a byte holding its length, here 5 because the typed spaces were
  // trimmed. The literal is split in two since A and B are hex digits and would otherwise be read
  // as part of the \x05 escape.
  EXPECT_EQ(b.mid(14622, 6), QByteArray("\x05" "AB-12"));
  // New-card defaults as stored.
  EXPECT_EQ(campo(4, A::Giacenza), "0");
  EXPECT_EQ(campo(4, A::Sottoscorta), "0");
  EXPECT_EQ(campo(4, A::Costo), "0,00");
  EXPECT_EQ(campo(4, A::Valore), "0,00");
  EXPECT_EQ(campo(4, A::PercIva), "0");
  EXPECT_EQ(campo(4, A::Prezzo_con_Iva), "0,00");

  // The first save left the position at 4, so this one overwrites that record and the size must
  // not grow.
  riscrivi(card->txtMarca, "ACME");
  clic(card->cmdSalva);
  EXPECT_EQ(dlg.testi().last(), kAggiornata);
  EXPECT_EQ(leggiFile(kPro).size(), 19496);
  EXPECT_EQ(campo(4, A::Marca), "ACME");
}

// Record 2 occupies bytes 4874 to 9747. The bytes before and after that range are compared raw,
// which also catches damage that reading single fields would miss.
TEST_F(CardSave, OverwritingRecordTwoTouchesOnlyItsBytes) {
  archivio({"A1", "A2", "A3"});
  const QByteArray prima = leggiFile(kPro);
  clic(card->cmdPrimo);
  clic(card->cmdAvanti);
  riscrivi(card->txtModello, "M2");
  clic(card->cmdSalva);
  const QByteArray dopo = leggiFile(kPro);
  ASSERT_EQ(dopo.size(), prima.size());
  EXPECT_EQ(dopo.left(4874), prima.left(4874));
  EXPECT_EQ(dopo.mid(9748), prima.mid(9748));
  EXPECT_EQ(campo(2, A::Modello), "M2");
  EXPECT_EQ(campo(2, A::Codice), "A2");
}

// A code made of spaces counts as missing, and the refusal comes before the archive is touched, so
// not even an empty file appears.
TEST_F(CardSave, CodeIsRequiredAndDuplicatesOfACodeAreAllowed) {
  riscrivi(card->txtMarca, "senza codice");
  riscrivi(card->txtCodice, "   ");
  // Focus is moved away first; otherwise finding it on the code field afterwards would prove
  // nothing.
  fuoco(card->txtNote);
  clic(card->cmdSalva);
  EXPECT_EQ(dlg.testi(), QStringList{kMancaCodice});
  EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
  EXPECT_EQ(QApplication::focusWidget(), card->txtCodice);
  EXPECT_FALSE(esisteFile(kPro));

  for (int i = 0; i < 2; ++i) {
    // New blanks the position, which makes the second save append. Without it the same record
    // would be overwritten and the count would stay at 1.
    clic(card->cmdNuovo);
    riscrivi(card->txtCodice, "STESSO");
    clic(card->cmdSalva);
  }
  EXPECT_EQ(conta(), 2);
  EXPECT_EQ(campo(2, A::Codice), "STESSO");
}

// The limit of 30 characters acts in two places: on the keys while typing, and again when the
// record is written. Text put in by code escapes the first, so the second is what protects the
// record layout.
TEST_F(CardSave, TextsAreCutToTheirCapacityOnlyWhenStored) {
  const QString lungo(40, QChar('K'));
  riscrivi(card->txtCodice, lungo);
  EXPECT_EQ(card->txtCodice->text().size(), 30);  // typing stops at the capacity
  card->txtCodice->setText(lungo);                // a text set by another screen stays whole
  EXPECT_EQ(card->txtCodice->text(), lungo);
  clic(card->cmdSalva);
  EXPECT_EQ(campo(1, A::Codice), QString(30, QChar('K')));
}

// Save recomputes the derived fields instead of trusting what was typed. The blank rate becomes 0,
// so the typed 99 is replaced by 10 plus 0%, that is 10,00, and the value becomes 1,5 x 4 = 6,00.
TEST_F(CardSave, DefaultsAndRecalculationBeforeStoring) {
  riscrivi(card->txtCodice, "P1");
  riscrivi(card->txtPrezzo, "10");
  riscrivi(card->txtPercIva, "");
  riscrivi(card->txtPrezzo_con_Iva, "99");
  riscrivi(card->txtCosto, "1,5");
  riscrivi(card->txtGiacenza, "4");
  riscrivi(card->txtSottoscorta, "");  // still in the field when Salva is clicked
  clic(card->cmdSalva);
  EXPECT_EQ(campo(1, A::PercIva), "0");
  EXPECT_EQ(campo(1, A::Prezzo_con_Iva), "10,00");
  EXPECT_EQ(campo(1, A::Valore), "6,00");
  EXPECT_EQ(campo(1, A::Sottoscorta), "0");
  EXPECT_EQ(campo(1, A::Prezzo), "10,00");  // normalised when the user left it
  EXPECT_EQ(card->txtPrezzo_con_Iva->text(), "10,00");
  EXPECT_EQ(dlg.testi(), QStringList{kInserita});
}

TEST_F(CardSave, StockIsStoredAsAWholeNumber) {
  // A stock rewrite of another screen can leave decimals; the card's save rounds half up.
  scriviFile(kPro, record({{A::Codice, "S"}, {A::Giacenza, "2,5"}, {A::Sottoscorta, "-1,5"}, {A::Costo, "2"}}));
  clic(card->cmdPrimo);
  clic(card->cmdSalva);
  EXPECT_EQ(campo(1, A::Giacenza), "3");
  // Half up means towards the larger number, also below zero: -1,5 becomes -1, not -2.
  EXPECT_EQ(campo(1, A::Sottoscorta), "-1");
  // The value uses the rounded stock: 2 x 3 = 6,00. With the stock as loaded it would be 2 x 2,5 =
  // 5,00 and would disagree with the stock stored beside it.
  EXPECT_EQ(campo(1, A::Valore), "6,00");
}

// A save that cannot compute keeps the card as typed and the file as it was.
TEST_F(CardSave, FailedCalculationsStoreNothing) {
  // Bad values are loaded from a record because the key filters would stop some of them from being
  // typed. Price, cost and an overlong value get their own message and a focus target, while a bad
  // stock or minimum gives the general archive warning.
  struct Caso {
    const char* nome;
    std::pair<int, QString> campo;  // loaded from the file
    QString messaggio;
    ui::Icona icona;
    // Null when the case sets no rule for the focus. Inside the struct the name hides the helper
    // fuoco(), which the loop below still calls.
    std::function<QWidget*(TfrmMagazzino*)> fuoco;
  } casi[] = {
      {"price", {A::Prezzo, "1,2,3"}, kErrCalcola, ui::Icona::Avviso, [](TfrmMagazzino* c) { return c->txtPrezzo_con_Iva; }},
      {"cost", {A::Costo, "1,2,3"}, kErrValoreSalva, ui::Icona::Avviso, [](TfrmMagazzino* c) { return c->txtCosto; }},
      {"stock", {A::Giacenza, "abc"}, core::kMessaggioArchivio, ui::Icona::Avviso, nullptr},
      {"minimum", {A::Sottoscorta, "1.5"}, core::kMessaggioArchivio, ui::Icona::Avviso, nullptr},
      // 5 x 99999999999999 is 499999999999995,00: longer than the 15 characters of the field.
      {"value too long", {A::Costo, "99999999999999"}, kErrValoreSalva, ui::Icona::Avviso,
       [](TfrmMagazzino* c) { return c->txtCosto; }},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    dlg.boxes.clear();
    // The case's field comes last so that it replaces the good value given for the same field
    // earlier in the list.
    scriviFile(kPro, record({{A::Codice, "F"}, {A::Prezzo, "5"}, {A::Costo, "2"}, {A::Giacenza, "5"}, c.campo}));
    const QByteArray prima = leggiFile(kPro);
    // This takes the focus off the field where the previous case left it, so the focus check below
    // cannot pass by accident.
    fuoco(card->txtNote);
    clic(card->cmdPrimo);
    clic(card->cmdSalva);
    ASSERT_EQ(dlg.boxes.size(), 1u);
    EXPECT_EQ(dlg.boxes[0].testo, c.messaggio);
    EXPECT_EQ(dlg.boxes[0].icona, c.icona);
    if (c.fuoco) {
      EXPECT_EQ(QApplication::focusWidget(), c.fuoco(card));
    }
    // The whole file is compared, so a partial write or a recomputed field that slipped through
    // before the failure would show.
    EXPECT_EQ(leggiFile(kPro), prima);
    EXPECT_EQ(card->txtPrezzo->text(), c.campo.first == A::Prezzo ? c.campo.second : "5");
    EXPECT_EQ(card->txtGiacenza->text(), c.campo.first == A::Giacenza ? c.campo.second : "5");
    EXPECT_EQ(card->txtCosto->text(), c.campo.first == A::Costo ? c.campo.second : "2");
    EXPECT_EQ(card->lblPosizione->text(), "1");
  }
}

// Leaving a price field turns 1,2,3 into 0,00. Clicking Save moves no focus, so that clean-up has
// not run and the save itself must refuse the text, or a mistyped cost would be stored.
TEST_F(CardSave, ACostTypedWithTwoCommasStopsTheSaveBeforeItsExitHandler) {
  riscrivi(card->txtCodice, "C");
  riscrivi(card->txtGiacenza, "3");
  riscrivi(card->txtCosto, "1,2,3");
  clic(card->cmdSalva);  // the command takes no focus: the cost is read as typed
  EXPECT_EQ(dlg.testi(), QStringList{kErrValoreSalva});
  EXPECT_EQ(QApplication::focusWidget(), card->txtCosto);
  EXPECT_EQ(card->txtCosto->text(), "1,2,3");
  EXPECT_EQ(card->txtGiacenza->text(), "3");
  EXPECT_FALSE(esisteFile(kPro));
}

using CardDuplicate = CardTest;

// Duplicating writes nothing by itself: it keeps the loaded values, drops the attachments and
// blanks the position. The copy exists in the archive only after Save.
TEST_F(CardDuplicate, OnlyAStoredCardAndWithoutItsAttachments) {
  clic(card->cmdDuplica);
  EXPECT_EQ(dlg.testi(), QStringList{QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto "
                                                    "dopo che questa è stata inserita in archivio.")});
  EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
  EXPECT_FALSE(esisteFile(kPro));

  QByteArray b = record({{A::Codice, "A1"}});
  b += record({{A::Codice, "A2"}, {A::Marca, "M"}, {A::Altezza, "7"}, {A::File01, "f.pdf"}, {A::Desc01, "d"},
               {A::File03, "g.pdf"}, {A::Giacenza, "1"}});
  b += record({{A::Codice, "A3"}});
  scriviFile(kPro, b);
  clic(card->cmdPrimo);
  clic(card->cmdAvanti);
  fuoco(card->txtNote);
  dlg.boxes.clear();
  clic(card->cmdDuplica);
  ASSERT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Informazione);
  EXPECT_EQ(dlg.boxes[0].testo, QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente."
                                               "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio."));
  EXPECT_EQ(QApplication::focusWidget(), card->txtCodice);
  // The blank position is what makes the later save append record 4 rather than overwrite record
  // 2, the source.
  EXPECT_EQ(card->lblPosizione->text(), "");
  EXPECT_EQ(card->lblFile01->text(), "");
  EXPECT_EQ(card->lblDesc01->text(), "");
  EXPECT_EQ(card->lblFile03->text(), "");
  EXPECT_EQ(card->txtMarca->text(), "M");
  // The measures held in hidden controls must be copied too, unlike the attachments.
  EXPECT_EQ(card->memConsumo->text(), "7");
  clic(card->cmdSalva);
  EXPECT_EQ(card->lblPosizione->text(), "4");
  EXPECT_EQ(campo(4, A::Codice), "A2");
  EXPECT_EQ(campo(4, A::Altezza), "7");
  EXPECT_EQ(campo(4, A::File01), "");
  // The source record keeps its attachment: only the card's labels were cleared.
  EXPECT_EQ(campo(2, A::File01), "f.pdf");
}

using CardCalc = CardTest;

// Each case names its controls through member pointers: two inputs, the button to press and the
// field that receives the result. For example 10 plus 22% gives 12,20, 12,2 / 1,22 gives back
// 10,00, and 0,005 rounds half up to 0,01.
TEST_F(CardCalc, PriceAndValueButtons) {
  struct Caso {
    ui::Edit* TfrmMagazzino::*a;
    QString ta;
    ui::Edit* TfrmMagazzino::*b;
    QString tb;
    QPushButton* TfrmMagazzino::*bottone;
    ui::Edit* TfrmMagazzino::*risultato;
    QString atteso;
  } casi[] = {
      {&TfrmMagazzino::txtPrezzo, "10", &TfrmMagazzino::txtPercIva, "22", &TfrmMagazzino::btnCalcola,
       &TfrmMagazzino::txtPrezzo_con_Iva, "12,20"},
      {&TfrmMagazzino::txtPrezzo_con_Iva, "12,2", &TfrmMagazzino::txtPercIva, "22", &TfrmMagazzino::btnScorpora,
       &TfrmMagazzino::txtPrezzo, "10,00"},
      {&TfrmMagazzino::txtPrezzo_con_Iva, "100", &TfrmMagazzino::txtPercIva, "0", &TfrmMagazzino::btnScorpora,
       &TfrmMagazzino::txtPrezzo, "100,00"},
      {&TfrmMagazzino::txtCosto, "1,5", &TfrmMagazzino::txtGiacenza, "3", &TfrmMagazzino::btnValore,
       &TfrmMagazzino::txtValore, "4,50"},
      {&TfrmMagazzino::txtPrezzo, "0,005", &TfrmMagazzino::txtPercIva, "0", &TfrmMagazzino::btnCalcola,
       &TfrmMagazzino::txtPrezzo_con_Iva, "0,01"},
  };
  for (const Caso& c : casi) {
    clic(card->cmdNuovo);
    riscrivi(card->*c.a, c.ta);
    riscrivi(card->*c.b, c.tb);
    clic(card->*c.bottone);
    // The parentheses are needed because -> binds tighter than ->*.
    EXPECT_EQ((card->*c.risultato)->text(), c.atteso) << c.ta.toStdString() << " " << c.tb.toStdString();
  }
  EXPECT_TRUE(dlg.boxes.empty());
}

// A failed calculation resets all the fields it involves, including the valid ones: here the stock
// 3 and the rate 22 go to 0 because the cost and the price beside them are not numbers.
TEST_F(CardCalc, FailuresResetTheirFields) {
  // Texts that no key could type arrive with a loaded record.
  scriviFile(kPro, record({{A::Codice, "X"}, {A::Prezzo, "dieci"}, {A::PercIva, "22"}, {A::Prezzo_con_Iva, "12,2"},
                           {A::Costo, "uno"}, {A::Giacenza, "3"}, {A::Valore, "9"}}));
  clic(card->cmdPrimo);
  // The value button fails without a box, whereas Save reports a bad cost. The two paths must stay
  // distinct.
  clic(card->btnValore);
  EXPECT_TRUE(dlg.boxes.empty());  // silently
  EXPECT_EQ(card->txtCosto->text(), "0,00");
  EXPECT_EQ(card->txtGiacenza->text(), "0");
  EXPECT_EQ(card->txtValore->text(), "0,00");

  clic(card->btnCalcola);
  EXPECT_EQ(dlg.testi(), QStringList{kErrCalcola});
  EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
  EXPECT_EQ(card->txtPrezzo->text(), "0,00");
  EXPECT_EQ(card->txtPercIva->text(), "0");
  EXPECT_EQ(card->txtPrezzo_con_Iva->text(), "0,00");
  EXPECT_EQ(QApplication::focusWidget(), card->txtPrezzo_con_Iva);

  fuoco(card->txtNote);
  // The point is not accepted as a thousands separator, so 1.000 is an invalid price and not one
  // thousand. It is set from code because typing goes through the key filter.
  card->txtPrezzo_con_Iva->setText("1.000");
  card->txtPercIva->setText("5");
  clic(card->btnScorpora);
  EXPECT_EQ(dlg.testi().last(), kErrScorpora);
  EXPECT_EQ(card->txtPrezzo->text(), "0,00");
  EXPECT_EQ(card->txtPercIva->text(), "0");
  EXPECT_EQ(card->txtPrezzo_con_Iva->text(), "0,00");
}

// The net price is the gross price divided by 1 + rate / 100: 110 / 1,10 = 100,00. The rate is
// parsed as a number and written back, so 010 becomes 10.
TEST_F(CardCalc, ScorporaRewritesTheRateAndNeverDividesByZero) {
  riscrivi(card->txtPrezzo_con_Iva, "110");
  card->txtPercIva->setText("010");  // as loaded
  clic(card->btnScorpora);
  EXPECT_EQ(card->txtPercIva->text(), "10");
  EXPECT_EQ(card->txtPrezzo->text(), "100,00");
  // With -100 the divisor is 1 - 1 = 0, which must end in the usual error and a reset price.
  card->txtPercIva->setText("-100");  // as loaded from a damaged record
  clic(card->btnScorpora);
  EXPECT_EQ(dlg.testi(), QStringList{kErrScorpora});
  EXPECT_EQ(card->txtPrezzo->text(), "0,00");
}

// Amounts come out with at least two decimals and at most four, rounded half up: 7 becomes 7,00
// and 0,12345 becomes 0,1235. Whole-number fields lose leading zeros, and blank or unreadable text
// turns into zero.
TEST_F(CardCalc, NumberFieldsAreTidiedOnLeaving) {
  struct {
    ui::Edit* TfrmMagazzino::*campo;
    QString digitato, atteso;
  } casi[] = {
      {&TfrmMagazzino::txtCosto, "0,12345", "0,1235"}, {&TfrmMagazzino::txtCosto, "7", "7,00"},
      {&TfrmMagazzino::txtCosto, "2,5", "2,50"},       {&TfrmMagazzino::txtCosto, "", "0,00"},
      {&TfrmMagazzino::txtValore, ",5", "0,50"},       {&TfrmMagazzino::txtPrezzo, "1,2,3", "0,00"},
      {&TfrmMagazzino::txtPrezzo_con_Iva, "5,", "5,00"}, {&TfrmMagazzino::txtGiacenza, "", "0"},
      {&TfrmMagazzino::txtGiacenza, "007", "7"},       {&TfrmMagazzino::txtSottoscorta, "", "0"},
      {&TfrmMagazzino::txtPercIva, "", "0"},
  };
  for (const auto& c : casi) {
    riscrivi(card->*c.campo, c.digitato);
    // Moving the focus is what triggers the clean-up; until then the field holds the text as
    // typed.
    fuoco(card->txtNote);
    EXPECT_EQ((card->*c.campo)->text(), c.atteso) << c.digitato.toStdString();
  }
}

// Stock accepts digits only, so 1a.,-2 leaves 12. Cost also accepts a comma but drops the point,
// so 1a.,5 leaves 1,5. The rate stops at two characters, and brand is free text with no filter.
TEST_F(CardCalc, KeyFiltersAndLengths) {
  riscrivi(card->txtGiacenza, "1a.,-2");
  EXPECT_EQ(card->txtGiacenza->text(), "12");
  riscrivi(card->txtCosto, "1a.,5");
  EXPECT_EQ(card->txtCosto->text(), "1,5");
  riscrivi(card->txtPercIva, "123");
  EXPECT_EQ(card->txtPercIva->text(), "12");
  riscrivi(card->txtRecapiti, QString(60, QChar('r')));
  EXPECT_EQ(card->txtRecapiti->text().size(), 50);
  riscrivi(card->txtMarca, "a.b,c");
  EXPECT_EQ(card->txtMarca->text(), "a.b,c");
}

// The list is the order in which Return visits the fields; a field added to the card's chain must
// be added here at the same place. After the notes it returns to the code.
TEST_F(CardCalc, EnterChainGoesRoundTheFields) {
  const std::vector<ui::Edit*> ordine = {
      card->txtCodice,   card->txtTipologia, card->txtMarca,      card->txtModello,   card->txtDescrizione,
      card->txtAccessori, card->txtFornitore, card->txtRecapiti,   card->txtData,      card->txtDocumento,
      card->txtOrdine,   card->txtGiacenza,  card->txtSottoscorta, card->txtCosto,    card->txtValore,
      card->txtPrezzo,   card->txtPercIva,   card->txtPrezzo_con_Iva, card->txtCollocazione, card->txtNote};
  fuoco(card->txtCodice);
  for (size_t i = 0; i < ordine.size(); ++i) {
    ASSERT_EQ(QApplication::focusWidget(), ordine[i]) << i;
    // Each field has a frame that is visible while it has the focus. Its name is the field's with
    // the txt prefix swapped for eff: txtCodice gives effCodice.
    EXPECT_TRUE(card->findChild<QFrame*>("eff" + ordine[i]->objectName().mid(3))->isVisible());
    premi(ordine[i], Qt::Key_Return);
  }
  EXPECT_EQ(QApplication::focusWidget(), card->txtCodice);
  EXPECT_FALSE(card->effNote->isVisible());
}

using CardCommands = CardTest;

// Brand is required and model is optional. The address is handed over in quotes, with the trimmed
// brand, one space and then the model, so an empty model leaves a trailing space.
TEST_F(CardCommands, WebSearchOnBrandAndModel) {
  clic(card->cmdWeb);
  EXPECT_EQ(dlg.testi(), QStringList{QStringLiteral("Attenzione: per poter effettuare una ricerca sul Web è necessario "
                                                    "compilare il campo relativo alla marca dell'articolo.")});
  EXPECT_EQ(QApplication::focusWidget(), card->txtMarca);
  EXPECT_TRUE(aperti.isEmpty());
  riscrivi(card->txtMarca, " ACME ");
  riscrivi(card->txtModello, "X 200");
  clic(card->cmdWeb);
  riscrivi(card->txtModello, "");
  clic(card->cmdWeb);
  ASSERT_EQ(aperti.size(), 2);
  EXPECT_TRUE(aperti[0].startsWith("\"http"));
  EXPECT_TRUE(aperti[0].endsWith("/search?q=ACME X 200\"")) << aperti[0].toStdString();
  EXPECT_TRUE(aperti[1].endsWith("/search?q=ACME \""));
  // Only the characters that would cut or change the query are escaped.
  riscrivi(card->txtMarca, "A&B#1");
  riscrivi(card->txtModello, "50% + 2");
  clic(card->cmdWeb);
  ASSERT_EQ(aperti.size(), 3);
  // An & would start another parameter, a # would end the query, a % would start an escape and a +
  // can be read as a space; spaces themselves are left as they are.
  EXPECT_TRUE(aperti[2].endsWith("/search?q=A%26B%231 50%25 %2B 2\"")) << aperti[2].toStdString();
  // Decoding the address as it will be opened must give back exactly what was typed, which also
  // rules out escaping twice.
  EXPECT_EQ(QUrlQuery(ui::Shell::url(aperti[2])).queryItemValue("q", QUrl::FullyDecoded), "A&B#1 50% + 2");
}

TEST_F(CardCommands, HintBar) {
  EXPECT_EQ(TfrmMagazzino().panInfo->text(), "Pronto per archiviare una nuova scheda...");
  // The enter event is sent straight to the widget, so the test does not depend on where the real
  // pointer is.
  auto entra = [](QWidget* w) {
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w, &e);
  };
  const std::pair<QWidget*, QString> frasi[] = {
      {card->cmdSalva, "Salva la scheda corrente in archivio."},
      {card->cmdUltimo, "Visualizza l'ultima scheda in archivio."},
      {card->cmdSottoscorta, "Visualizza l'elenco dei materiali in esaurimento."},
      {card->btnValore, "Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."},
      {card->impFornitore, "Importa i dati dall'archivio anagrafico dei fornitori."},
  };
  for (const auto& [w, frase] : frasi) {
    entra(w);
    EXPECT_EQ(card->panInfo->text(), frase);
  }
  // Moving the mouse over the card's own surface, outside the buttons, clears the hint.
  QMouseEvent m(QEvent::MouseMove, QPointF(2, 2), card->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(card, &m);
  EXPECT_EQ(card->panInfo->text(), "");
  clic(card->cmdNuovo);  // the design text does not come back
  EXPECT_EQ(card->panInfo->text(), "");
}

// Commands without focus let Save read a field before its exit handler runs. A default button
// could take the Return key, which on this card moves to the next field.
TEST_F(CardCommands, CommandsTakeNoFocusAndButtonsAreNeverDefault) {
  for (ui::Comando* c : card->findChildren<ui::Comando*>()) EXPECT_EQ(c->focusPolicy(), Qt::NoFocus);
  for (QPushButton* b : card->findChildren<QPushButton*>()) EXPECT_FALSE(b->autoDefault() || b->isDefault());
  EXPECT_EQ(card->caption(), " Zozuzoz - Magazzino Prodotti");
}

TEST_F(CardCommands, ShowingTheCardAgainStartsANewCard) {
  ui::Form avvio;
  // Exit brings back the form registered here, so it has to be set before the card is closed.
  ImpostaLanciatore(&avvio);
  archivio({"A1"});
  clic(card->cmdPrimo);
  clic(card->cmdEsci);
  EXPECT_FALSE(card->isVisible());
  EXPECT_TRUE(avvio.isVisible());
  card->show();
  EXPECT_EQ(card->txtCodice->text(), "");
  // The card is asked for its own focus child, which does not require its window to be the active
  // one.
  EXPECT_EQ(card->focusWidget(), card->txtCodice);
  EXPECT_EQ(card->lblPosizione->text(), "");
  EXPECT_EQ(card->txtCosto->text(), "0,00");
  EXPECT_EQ(card->txtGiacenza->text(), "0");
  EXPECT_TRUE(dlg.boxes.empty());
  // avvio is a local object, so the registration must be dropped before it is destroyed. The
  // checks above are EXPECT, which never return early, so this line is reached.
  ImpostaLanciatore(nullptr);
}

// The queued callbacks run while a modal screen is open, one per screen in the order of the
// clicks. The last two screens have none; only their class names are checked.
TEST_F(CardCommands, ScreensForOneUseGetTheirKeyAndTheAttachments) {
  card->lblFile01->setText(" a.pdf ");
  card->lblDesc01->setText("prima");
  card->lblFile03->setText("c.jpg");
  QStringList visti;
  modali.push_back([&](ui::Form* f) {
    auto* a = qobject_cast<TfrmAllegaCartella*>(f);
    // An ASSERT inside a lambda leaves only the lambda. The comparison of visti below then fails
    // as well, because the texts are missing.
    ASSERT_TRUE(a);
    visti << a->lblMemory->text() << a->txtFile01->text() << a->txtDesc01->text() << a->txtFile02->text()
          << a->txtFile03->text();
  });
  modali.push_back([&](ui::Form* f) {
    auto* t = qobject_cast<TfrmTrovaMagazzino*>(f);
    ASSERT_TRUE(t);
    visti << t->lblMemory->text();
  });
  clic(card->cmdFile);
  clic(card->cmdTrova);
  clic(card->cmdSottoscorta);
  clic(card->cmdEsporta);
  EXPECT_EQ(visti, (QStringList{"magazzino", "a.pdf", "prima", "", "c.jpg", "magazzino"}));
  EXPECT_EQ(modaliMostrati, (std::vector<QString>{"TfrmAllegaCartella", "TfrmTrovaMagazzino", "TfrmSottoscorta",
                                                  "TfrmExpMagazzino"}));
  EXPECT_EQ(card->findChildren<ui::Form*>().size(), 0);  // each one destroyed after use
}

// The search, the low-stock list, the supplier picker and the measures dialog
// opened from a second card read and fill that card; the start-up card, which
// holds other values, stays as it was.
TEST_F(CardCommands, LeSchermateAperteDaUnaSecondaSchedaUsanoQuella) {
  // These two checks set the scene: both global ways of finding the card lead to the start-up one,
  // so a screen that used either instead of its opener would fill the wrong card.
  ASSERT_EQ(frmMagazzino, card);
  ASSERT_EQ(ui::istanza(QStringLiteral("TfrmMagazzino")), card);
  // Stock 1 is under the minimum of 5, so the record appears in the low-stock list as well as in
  // the search.
  scriviFile(kPro, record({{A::Codice, "A1"}, {A::Giacenza, "1"}, {A::Sottoscorta, "5"}}));
  core::Scheda fornitore(core::TSchedaFornitore::tracciato());
  fornitore.scrivi(core::TSchedaFornitore::Ditta, "Gamma Spa");
  scriviFile("Fornitori.pro", fornitore.bytes());
  TfrmMagazzino altra;
  altra.show();

  auto cerca = [](ui::Form* f) {
    auto* t = qobject_cast<ui::SchermoRicerca*>(f);
    ASSERT_TRUE(t) << f->metaObject()->className();
    cercaEScegliPrimo(t);
  };
  const struct {
    QWidget* comando;
    std::function<void(ui::Form*)> azione;
    // Reads the field that the screen should fill, from whichever card is passed, so one function
    // serves both the changed card and the untouched one.
    QString (*letto)(const TfrmMagazzino&);
    const char* atteso;
  } righe[] = {
      {altra.cmdTrova, cerca, [](const TfrmMagazzino& m) { return m.txtCodice->text(); }, "A1"},
      {altra.cmdSottoscorta,
       [](ui::Form* f) {
         auto* l = qobject_cast<TfrmSottoscorta*>(f);
         ASSERT_TRUE(l) << f->metaObject()->className();
         clicRiga(l->lstRecords, 0, true);
       },
       [](const TfrmMagazzino& m) { return m.txtCodice->text(); }, "A1"},
      {altra.impFornitore, cerca, [](const TfrmMagazzino& m) { return m.txtFornitore->text(); }, "Gamma Spa"},
      {altra.btnPneumatici,
       [](ui::Form* f) {
         auto* d = qobject_cast<TfrmDatiPneumatici*>(f);
         ASSERT_TRUE(d) << f->metaObject()->className();
         // Checks the way in: the dialog must start from the second card's value. The final
         // comparison checks the way back.
         EXPECT_EQ(d->txtConsumo->text().toStdString(), "della seconda");
         d->txtConsumo->setText("nuova");
         clic(d->btnApplica);
       },
       [](const TfrmMagazzino& m) { return m.memConsumo->text(); }, "nuova"},
  };
  for (const auto& r : righe) {
    SCOPED_TRACE(r.comando->objectName().toStdString());
    // The marker goes into each field the rows read, so a value written to the start-up card by
    // mistake replaces it and shows.
    for (ui::Edit* e : {card->txtCodice, card->txtFornitore}) e->setText("di avvio");
    card->memConsumo->setText("di avvio");
    clic(altra.cmdNuovo);
    altra.memConsumo->setText("della seconda");
    modali.push_back(r.azione);
    clic(r.comando);
    // An empty queue proves that the command did open a screen and that the action ran.
    EXPECT_TRUE(modali.empty());
    EXPECT_EQ(r.letto(altra).toStdString(), r.atteso);
    EXPECT_EQ(r.letto(*card).toStdString(), "di avvio");
  }
  EXPECT_EQ(modaliMostrati, (std::vector<QString>{"TfrmTrovaMagazzino", "TfrmSottoscorta", "TfrmTrovaFornitori",
                                                  "TfrmDatiPneumatici"}));
}

// Only the second attachment is changed in the dialog. The first has to go out to the dialog and
// come back unchanged, so returning blanks for untouched entries would fail here.
TEST_F(CardCommands, AttachmentsComeBackIntoTheCard) {
  card->lblFile01->setText("resta.pdf");
  modali.push_back(AllegaSecondo);
  clic(card->cmdFile);
  EXPECT_EQ(card->lblFile01->text(), "resta.pdf");
  EXPECT_EQ(card->lblFile02->text(), "b.pdf");
  EXPECT_EQ(card->lblDesc02->text(), "seconda");
}

TEST_F(CardCommands, HelpShowsFourteenParagraphs) {
  QString titolo, testo;
  modali.push_back([&](ui::Form* f) {
    auto* g = qobject_cast<TfrmGuida*>(f);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->parentWidget(), card);
    // Title and text are copied while the help is open, since the comparisons run after it has
    // closed.
    titolo = g->lblTitolo->text();
    testo = g->txtGuida->toPlainText();
  });
  clic(card->cmdGuida);
  EXPECT_EQ(titolo, "Applicazione Magazzino Prodotti.");
  // Paragraphs are counted in the source text, where an empty line separates them; the widget is
  // only checked for having received some text.
  EXPECT_EQ(articles::TestoGuidaMagazzino().split("\r\n\r\n").size(), 14);
  EXPECT_FALSE(testo.isEmpty());
}

}  // namespace
}  // namespace zt
