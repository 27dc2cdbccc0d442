// The stock and measures dialogs of the article card.
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

#include "articles/ArticoliTest.h"
#include "articles/DatiPneumatici.h"
#include "articles/Giacenza.h"

namespace zt {
namespace {

// Replaces a field's text through real key events, so the field's own key filter runs, which
// setText would bypass. Selecting everything first makes the first key overwrite the old text.
// With an empty string no key is sent and the old text stays, so tests that need an empty field
// clear it themselves.
void riscrivi(ui::Edit* e, const QString& t) {
  fuoco(e);
  e->selectAll();
  QTest::keyClicks(e, t);
}

using StockDialog = CardTest;

TEST_F(StockDialog, AddShowsTheStockAndAppliesTheTotalToTheCardOnly) {
  riscrivi(card->txtCodice, "G");
  riscrivi(card->txtGiacenza, "10");
  clic(card->cmdSalva);
  // Taken after the save, so comparing it again at the end shows whether applying the total
  // touched the archive.
  const QByteArray salvato = leggiFile("Magazzino.pro");
  QStringList visti;
  // The handler must be queued before the click, because the click opens the dialog modally and
  // the handler does its work while it is open.
  modali.push_back([&](ui::Form* f) {
    auto* g = qobject_cast<TfrmGiacenza*>(f);
    ASSERT_TRUE(g);
    visti << g->lblAggiunta->text() << g->txtGiacenza->text() << g->txtAggiunta->text() << g->txtTotale->text();
    riscrivi(g->txtAggiunta, "5");
    clic(g->btnTotale);
    visti << g->txtTotale->text();
    clic(g->btnAggiorna);
  });
  clic(card->btnAggiungi);
  // The first four entries are the dialog as it opened, with the total equal to the stock of 10.
  // The last is the total after typing 5: 10 + 5 = 15.
  EXPECT_EQ(visti, (QStringList{"Quantità da aggiungere:", "10", "0", "10", "15"}));
  EXPECT_EQ(card->txtGiacenza->text(), "15");
  EXPECT_EQ(leggiFile("Magazzino.pro"), salvato);
  EXPECT_EQ(modaliMostrati, std::vector<QString>{"TfrmGiacenza"});
}

TEST_F(StockDialog, SubtractMayGoNegativeAndTheSaveStoresIt) {
  riscrivi(card->txtCodice, "G");
  riscrivi(card->txtGiacenza, "3");
  modali.push_back([&](ui::Form* f) {
    auto* g = static_cast<TfrmGiacenza*>(f);
    EXPECT_EQ(g->lblAggiunta->text(), "Quantità da sottrarre:");
    riscrivi(g->txtAggiunta, "5");
    clic(g->btnAggiorna);  // without Calcola totale: the total is computed afresh
  });
  clic(card->btnSottrai);
  // 3 - 5 = -2: the result is neither stopped at 0 nor refused.
  EXPECT_EQ(card->txtGiacenza->text(), "-2");
  clic(card->cmdSalva);
  EXPECT_EQ(campo(1, A::Giacenza), "-2");
}

TEST_F(StockDialog, CancelAndAnEmptyStock) {
  riscrivi(card->txtGiacenza, "");
  // The helper above types nothing for an empty string, so this call is what empties the field.
  card->txtGiacenza->setText("");
  QString vista;
  modali.push_back([&](ui::Form* f) {
    auto* g = static_cast<TfrmGiacenza*>(f);
    vista = g->txtGiacenza->text();
    riscrivi(g->txtAggiunta, "9");
    clic(g->btnTotale);
    clic(g->btnChiudi);
  });
  clic(card->btnAggiungi);
  EXPECT_EQ(vista, "0");
  // Closing discards the typed 9, yet the card ends with 0 rather than with the empty text it was
  // given.
  EXPECT_EQ(card->txtGiacenza->text(), "0");
}

TEST_F(StockDialog, KeysPasteAndTheOverlongNumber) {
  riscrivi(card->txtGiacenza, "4");
  modali.push_back([&](ui::Form* f) {
    auto* g = static_cast<TfrmGiacenza*>(f);
    // Of these six keys just the digits 1 and 2 get through: letters, both separators and the
    // minus sign are dropped.
    riscrivi(g->txtGiacenza, "1a.2,-");
    EXPECT_EQ(g->txtGiacenza->text(), "12");
    QGuiApplication::clipboard()->setText("abc");
    fuoco(g->txtAggiunta);
    // With the 0 selected, an accepted paste would replace it, so finding 0 afterwards proves the
    // paste was refused.
    g->txtAggiunta->selectAll();
    premi(g->txtAggiunta, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g->txtAggiunta->text(), "0");
    // Sixteen digits stay; the seventeenth starts the field afresh.
    riscrivi(g->txtGiacenza, "1234567890123456");
    EXPECT_EQ(g->txtGiacenza->text(), "1234567890123456");
    QTest::keyClicks(g->txtGiacenza, "7");
    EXPECT_EQ(g->txtGiacenza->text(), "7");
    EXPECT_EQ(g->txtAggiunta->text(), "0");
    // Enter moves on without pressing the total.
    fuoco(g->txtGiacenza);
    premi(g->txtGiacenza, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), g->txtAggiunta);
    premi(g->txtAggiunta, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), g->btnTotale);
    // The total still has its opening value although the stock field now reads 7; had Enter
    // pressed the button, it would be 7 + 0 = 7.
    EXPECT_EQ(g->txtTotale->text(), "4");
    // Esc does not close it and there is no close box.
    premi(g, Qt::Key_Escape);
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(g->windowFlags() & Qt::WindowCloseButtonHint);
    // Esc having no effect, the handler has to leave through a button.
    clic(g->btnChiudi);
  });
  clic(card->btnAggiungi);
  EXPECT_EQ(card->txtGiacenza->text(), "4");
}

// A field is put in order when it loses the focus, so each check first moves the focus to the
// other field: empty becomes 0, and 007 becomes 7.
TEST_F(StockDialog, LeavingAFieldMakesItAWholeNumber) {
  modali.push_back([&](ui::Form* f) {
    auto* g = static_cast<TfrmGiacenza*>(f);
    riscrivi(g->txtAggiunta, "");
    g->txtAggiunta->clear();
    fuoco(g->txtGiacenza);
    EXPECT_EQ(g->txtAggiunta->text(), "0");
    riscrivi(g->txtGiacenza, "007");
    fuoco(g->txtAggiunta);
    EXPECT_EQ(g->txtGiacenza->text(), "7");
    clic(g->btnChiudi);
  });
  clic(card->btnAggiungi);
}

// Leaving a field turns a text that is not a number into 0; a text written
// into the dialog meanwhile is reset by the total and never reaches the card.
TEST_F(StockDialog, ApplyNeverWritesAValueItCouldNotCompute) {
  riscrivi(card->txtGiacenza, "8");
  bool apertoDopoApplica = false;
  QStringList campi;
  modali.push_back([&](ui::Form* f) {
    auto* g = static_cast<TfrmGiacenza*>(f);
    fuoco(g->txtAggiunta);
    // The focus is already in the other field, so no leaving event converts this text and 1.5 is
    // still there when the button is pressed.
    g->txtGiacenza->setText("1.5");
    clic(g->btnAggiorna);
    // Read inside the handler, before the closing click: a failed apply must keep the dialog open.
    apertoDopoApplica = g->isVisible();
    campi << g->txtGiacenza->text() << g->txtAggiunta->text() << g->txtTotale->text();
    clic(g->btnChiudi);
  });
  clic(card->btnAggiungi);
  EXPECT_TRUE(apertoDopoApplica);
  EXPECT_EQ(campi, (QStringList{"0", "0", "0"}));
  EXPECT_EQ(card->txtGiacenza->text(), "8");
  EXPECT_TRUE(dlg.boxes.empty());
}

using MeasuresDialog = CardTest;

TEST_F(MeasuresDialog, EditsTheFourHiddenLabelsTrimmedAndTheSaveStoresThem) {
  // The card's labels and the record use different names: Consumo is stored in Altezza, Aderenza
  // in Larghezza, Rumore in Lunghezza and Onde in Scadenza. The checks at the end follow this
  // mapping.
  scriviFile("Magazzino.pro", record({{A::Codice, "P"}, {A::Altezza, "10"}, {A::Scadenza, "01/2030"}}));
  clic(card->cmdPrimo);
  // The surrounding spaces show that the dialog trims on opening too: its field reads 5.
  card->memAderenza->setText("  5  ");
  QStringList visti;
  modali.push_back([&](ui::Form* f) {
    auto* d = qobject_cast<TfrmDatiPneumatici*>(f);
    ASSERT_TRUE(d);
    // QApplication reports a focus widget just for the active window, so the dialog is activated
    // before the focus is checked.
    QApplication::setActiveWindow(d);
    EXPECT_EQ(QApplication::focusWidget(), d->txtConsumo);
    EXPECT_TRUE(d->effConsumo->isVisible());
    visti << d->txtConsumo->text() << d->txtAderenza->text() << d->txtRumore->text() << d->txtOnde->text();
    riscrivi(d->txtRumore, "  20 cm  ");
    riscrivi(d->txtAderenza, QString(35, QChar('w')));
    // The field takes 30 of the 35 characters typed, and the same 30 reach the label and the
    // record.
    EXPECT_EQ(d->txtAderenza->text().size(), 30);
    fuoco(d->txtOnde);
    premi(d->txtOnde, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), d->btnApplica);
    EXPECT_TRUE(d->isVisible());
    premi(d, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    clic(d->btnApplica);
  });
  clic(card->btnPneumatici);
  EXPECT_EQ(visti, (QStringList{"10", "5", "", "01/2030"}));
  EXPECT_EQ(card->memRumore->text(), "20 cm");
  EXPECT_EQ(card->memAderenza->text(), QString(30, QChar('w')));
  clic(card->cmdSalva);
  EXPECT_EQ(campo(1, A::Lunghezza), "20 cm");
  EXPECT_EQ(campo(1, A::Larghezza), QString(30, QChar('w')));
  EXPECT_EQ(campo(1, A::Altezza), "10");
  EXPECT_EQ(campo(1, A::Scadenza), "01/2030");
}

TEST_F(MeasuresDialog, CancelLeavesTheCardAsItWas) {
  card->memConsumo->setText("1");
  modali.push_back([&](ui::Form* f) {
    auto* d = static_cast<TfrmDatiPneumatici*>(f);
    riscrivi(d->txtConsumo, "2");
    clic(d->btnAnnulla);
  });
  clic(card->btnPneumatici);
  EXPECT_EQ(card->memConsumo->text(), "1");
}

// Both dialogs answer the card that opened them, not the start-up one.
TEST_F(MeasuresDialog, BothDialogsAnswerTheCardThatOpenedThem) {
  TfrmMagazzino altra;
  altra.show();
  riscrivi(altra.txtGiacenza, "4");
  // Noted before either dialog opens, to prove at the end that the fixture's card kept its values
  // while the second one got 4 + 5 = 9 and 7.
  const QString giacenza = card->txtGiacenza->text(), consumo = card->memConsumo->text();
  modali.push_back([](ui::Form* f) {
    auto* g = qobject_cast<TfrmGiacenza*>(f);
    ASSERT_TRUE(g);
    riscrivi(g->txtAggiunta, "5");
    clic(g->btnAggiorna);
  });
  clic(altra.btnAggiungi);
  modali.push_back([](ui::Form* f) {
    auto* d = qobject_cast<TfrmDatiPneumatici*>(f);
    ASSERT_TRUE(d);
    riscrivi(d->txtConsumo, "7");
    clic(d->btnApplica);
  });
  clic(altra.btnPneumatici);
  EXPECT_EQ(altra.txtGiacenza->text(), "9");
  EXPECT_EQ(altra.memConsumo->text(), "7");
  EXPECT_EQ(card->txtGiacenza->text(), giacenza);
  EXPECT_EQ(card->memConsumo->text(), consumo);
}

}  // namespace
}  // namespace zt
