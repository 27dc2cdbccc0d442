// The goods-in and goods-out editors: new card, save with its total, the
// save's refusals, field exits, date fields, highlight, loading and goods-out.
#include <QCalendarWidget>
#include <QDate>
#include <QDir>

#include "MovimentiTest.h"
#include "core/Testo.h"
#include "core/SchedaAnagrafica.h"
#include "registries/TrovaClienti.h"
#include "shell/AllegaCartella.h"
#include "support/Allegati.h"
#include "shell/Calendario.h"

namespace zt {
namespace {

using movements::EditoreMovimenti;

class Editore : public MovimentiTest {
 protected:
  // Only goods-in is shown; tests on goods-out show that screen themselves when they need it.
  // Events are processed so that the new card and its focus are in place before the test body
  // starts.
  void SetUp() override {
    MovimentiTest::SetUp();
    carichi->show();
    QApplication::processEvents();
  }
  // Fills a card that can be saved, leaving both dates, the flag and the total alone. Cost 2,5 and
  // quantity 3 give the 7,50 that the tests expect once a save has worked out the total.
  void compila(EditoreMovimenti* e) {
    digita(e->txtNumDoc, "DDT 7");
    digita(e->txtFornitore, "Rossi srl");
    digita(e->txtRecapiti, "051 123");
    digita(e->txtCodice, "A12");
    digita(e->txtTipologia, "Viteria");
    digita(e->txtMarca, "Acme M6");
    digita(e->txtDescrizione, "Vite M6");
    // Typing adds to the text already there, and a new card starts with "0,00" here and "0" in the
    // quantity, so both are emptied first.
    e->txtCostoUni->clear();
    digita(e->txtCostoUni, "2,5");
    e->txtQuant->clear();
    digita(e->txtQuant, "3");
    digita(e->txtNote, "nota");
  }
};

TEST_F(Editore, NuovaSchedaESalvataggio) {
  const QString oggi = core::ScriviData(QDate::currentDate());
  EXPECT_EQ(carichi->txtData->text(), oggi);
  EXPECT_EQ(carichi->txtCostoUni->text(), "0,00");
  EXPECT_EQ(carichi->txtQuant->text(), "0");
  EXPECT_EQ(carichi->focusWidget(), carichi->txtNumDoc);
  compila(carichi);
  // The date of the document comes from the calendar.
  modali.push_back([](ui::Form* f) {
    // The cast is unchecked: this handler must be queued just before the calendar is the next
    // modal form. The key in lblMemory tells the calendar which field receives the date.
    auto* c = static_cast<TfrmCalendario*>(f);
    EXPECT_EQ(c->lblMemory->text(), "carichi_datadoc");
    c->calAppuntamenti->setSelectedDate(QDate(2024, 3, 5));
    clic(c->btnImportaData);
  });
  registra("TfrmCalendario", nullptr);
  fuoco(carichi->txtDataDoc);
  premi(carichi->txtDataDoc, Qt::Key_Return);
  EXPECT_EQ(carichi->txtDataDoc->text(), "05/03/2024");
  clic(carichi->chkDaSaldare);
  carichi->lblFile02->setText("foto.jpg");  // as the attachments dialog leaves it
  clic(carichi->cmdSalva);
  EXPECT_EQ(dlg.testi(), QStringList{"La scheda corrente è stata inserita in archivio."});
  EXPECT_EQ(carichi->lblPosizione->text(), "1");
  // The total was never typed: the save multiplied 2,5 by 3. Cost and total are stored with two
  // decimals, the quantity without any.
  EXPECT_EQ(carichi->txtCostoTot->text(), "7,50");
  // The bytes: every field trimmed at its place, the flag as "Sì".
  QByteArray atteso = movimento({{M::Fornitore, "Rossi srl"}, {M::Recapiti, "051 123"}, {M::NumDoc, "DDT 7"},
                                 {M::DataDoc, "05/03/2024"}, {M::Data, oggi}, {M::Codice, "A12"},
                                 {M::Tipologia, "Viteria"}, {M::Marca, "Acme M6"}, {M::Descrizione, "Vite M6"},
                                 {M::CostoUni, "2,50"}, {M::Quant, "3"}, {M::CostoTot, "7,50"}, {M::Note, "nota"},
                                 {M::DaSaldare, "Sì"}, {M::File02, "foto.jpg"}});
  EXPECT_EQ(leggiFile("2024.odc"), atteso);
  // The expected record above is built with the same Scheda class the program uses, so an encoding
  // error could cancel out. These literal bytes pin the format: a length of 2, then "S" and "ì" in
  // one byte each, where UTF-8 would need two for the accented letter.
  EXPECT_EQ(leggiFile("2024.odc").mid(1428, 3), QByteArray("\x02S\xEC", 3));
  // A second save overwrites the same record.
  digita(carichi->txtNote, " bis");
  // The first save left "1" in lblPosizione, so this one updates that record; the count stays 1
  // and the message speaks of changes, not of an insertion.
  clic(carichi->cmdSalva);
  EXPECT_EQ(conta("2024.odc"), 1);
  EXPECT_EQ(campo("2024.odc", 1, M::Note), "nota bis");
  EXPECT_EQ(dlg.boxes.back().testo, "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
}

// Leaves out one required field at a time and checks that the save names it, moves the focus there
// and writes nothing, although the total has already been worked out by then.
TEST_F(Editore, ObbligatoriDopoIlTotale) {
  struct Caso {
    // A pointer to member lets the same row both empty the field and name the one where the focus
    // must land.
    ui::Edit* EditoreMovimenti::*vuoto;
    const char* messaggio;
  };
  const Caso casi[] = {
      {&EditoreMovimenti::txtFornitore, "Attenzione: per salvare la scheda è necessario indicare il nome del fornitore."},
      {&EditoreMovimenti::txtData, "Attenzione: per salvare la scheda è necessario indicare la data di carico."},
      {&EditoreMovimenti::txtCodice, "Attenzione: per salvare la scheda è necessario indicare il codice articolo."},
      {&EditoreMovimenti::txtTipologia, "Attenzione: per salvare la scheda è necessario indicare la tipologia di merce."},
      {&EditoreMovimenti::txtDescrizione,
       "Attenzione: per salvare la scheda è necessario indicare la descrizione dell'articolo."},
  };
  for (const Caso& c : casi) {
    dlg.boxes.clear();
    // Each round starts from a new card and fills it again, so the field emptied below is the only
    // one missing and exactly one notice is due.
    clic(carichi->cmdNuovo);
    compila(carichi);
    if (c.vuoto == &EditoreMovimenti::txtData) premi(carichi->txtData, Qt::Key_Backspace);
    else (carichi->*c.vuoto)->clear();
    clic(carichi->cmdSalva);
    ASSERT_EQ(dlg.boxes.size(), 1u);
    EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
    EXPECT_EQ(dlg.boxes[0].testo, QString::fromUtf8(c.messaggio));
    EXPECT_EQ(carichi->focusWidget(), carichi->*c.vuoto);
    // The total ran all the same.
    EXPECT_EQ(carichi->txtCostoTot->text(), "7,50");
    // The year file must not even be created, so a refusal has to come before the archive is
    // opened for writing.
    EXPECT_FALSE(esisteFile("2024.odc"));
  }
  // Goods-out has its own first two texts.
  scarichi->show();
  // Nothing has been typed on this card, so the client's name is the first thing the save finds
  // missing.
  clic(scarichi->cmdSalva);
  EXPECT_EQ(dlg.boxes.back().testo, "Attenzione: per salvare la scheda è necessario indicare il nome del cliente.");
}

TEST_F(Editore, ValoriNonValidiOTroppoLunghiNonSiSalvano) {
  struct Caso {
    const char *costo, *quant, *totale;
    // Used as a flag: null expects the notice on invalid values, non-null the one on length.
    const char* messaggio;
    ui::Edit* EditoreMovimenti::*fuoco;
  };
  const QString nonValidi = "Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo unitario e la "
                            "quantità prima di premere il pulsante Salva.";
  const QString lungo = "Attenzione: l'importo o la quantità supera i 15 caratteri che l'archivio può contenere."
                        "\r\n\r\nIndicare valori più piccoli prima di premere il pulsante Salva.";
  // The archive holds 15 characters per amount, so the 16 digits fail on their own. In the last
  // row both operands fit, but 9999999 x 999999 = 9999989000001, which with ",00" takes 16
  // characters; the focus then goes to the quantity.
  const Caso casi[] = {
      {"1,,5", "2", "", nullptr, &EditoreMovimenti::txtCostoUni},
      {"2", "1,,5", "", nullptr, &EditoreMovimenti::txtQuant},
      {"1234567890123456", "1", "", "lungo", &EditoreMovimenti::txtCostoUni},
      {"1", "1234567890123456", "", "lungo", &EditoreMovimenti::txtQuant},
      {"9999999", "999999", "", "lungo", &EditoreMovimenti::txtQuant},  // the total is too long
  };
  for (const Caso& c : casi) {
    dlg.boxes.clear();
    clic(carichi->cmdNuovo);
    compila(carichi);
    // As the picker or an unfinished edit leaves them: set without leaving the field.
    carichi->txtCostoUni->setText(c.costo);
    carichi->txtQuant->setText(c.quant);
    // The total is empty in every row, so an excessive one can only come from the calculation made
    // by the save.
    carichi->txtCostoTot->setText(c.totale);
    clic(carichi->cmdSalva);
    ASSERT_EQ(dlg.boxes.size(), 1u) << c.costo;
    EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
    EXPECT_EQ(dlg.boxes[0].testo, c.messaggio ? lungo : nonValidi) << c.costo;
    EXPECT_EQ(carichi->focusWidget(), carichi->*c.fuoco) << c.costo;
    EXPECT_EQ(carichi->txtCostoUni->text(), c.costo);  // nothing reset
    EXPECT_FALSE(esisteFile("2024.odc"));
  }
  // Calcola keeps its own silent reset.
  dlg.boxes.clear();
  // The quantity still holds 999999 from the last round, a valid number, yet it is reset too: one
  // bad operand brings cost, quantity and total back to their initial values.
  carichi->txtCostoUni->setText("1,,5");
  clic(carichi->btnCalcola);
  EXPECT_TRUE(dlg.boxes.empty());
  EXPECT_EQ(carichi->txtCostoUni->text(), "0,00");
  EXPECT_EQ(carichi->txtQuant->text(), "0");
  EXPECT_EQ(carichi->txtCostoTot->text(), "0,00");
}

TEST_F(Editore, UscitaDaiCampiNumerici) {
  // The unit cost keeps two to four decimals: 12 becomes 12,00, 0,125 stays and 3,14159 rounds to
  // 3,1416. The total always rounds to two, so 10,126 becomes 10,13. The quantity keeps digits
  // only and loses leading zeros. Empty or unreadable text becomes zero in the field's own format.
  const struct {
    ui::Edit* EditoreMovimenti::*campo;
    const char *digitato, *atteso;
  } casi[] = {
      {&EditoreMovimenti::txtCostoUni, "12", "12,00"},     {&EditoreMovimenti::txtCostoUni, "12,3", "12,30"},
      {&EditoreMovimenti::txtCostoUni, "3,14159", "3,1416"}, {&EditoreMovimenti::txtCostoUni, "0,125", "0,125"},
      {&EditoreMovimenti::txtCostoUni, "1,,2", "0,00"},    {&EditoreMovimenti::txtCostoUni, "", "0,00"},
      {&EditoreMovimenti::txtCostoTot, "10,126", "10,13"}, {&EditoreMovimenti::txtQuant, "007", "7"},
      {&EditoreMovimenti::txtQuant, "", "0"},              {&EditoreMovimenti::txtQuant, "a1b2", "12"},
  };
  for (const auto& c : casi) {
    ui::Edit* e = carichi->*c.campo;
    e->clear();
    digita(e, c.digitato);
    // Moving the focus away is what triggers the normaliser; until then the field holds the raw
    // text.
    fuoco(carichi->txtNote);
    EXPECT_EQ(e->text(), c.atteso) << e->objectName().toStdString() << " " << c.digitato;
  }
}

TEST_F(Editore, CampiDataEEvidenziazione) {
  fuoco(carichi->txtData);
  EXPECT_TRUE(carichi->txtData->styleSheet().contains("#FFFF00"));
  premi(carichi->txtData, Qt::Key_Delete);
  EXPECT_TRUE(carichi->txtData->text().isEmpty());
  // A letter opens the picker with the field's key; the field takes nothing typed.
  modali.push_back([](ui::Form* f) { EXPECT_EQ(static_cast<TfrmCalendario*>(f)->lblMemory->text(), "carichi_data"); });
  // The handler picks no date, so a field still empty afterwards shows both that the letter was
  // not inserted and that closing the picker writes nothing.
  premi(carichi->txtData, Qt::Key_A);
  EXPECT_EQ(modaliMostrati, std::vector<QString>{"TfrmCalendario"});
  EXPECT_TRUE(carichi->txtData->text().isEmpty());
  fuoco(carichi->txtNote);
  EXPECT_TRUE(carichi->txtData->styleSheet().contains("#FFFFFF"));
  EXPECT_TRUE(carichi->txtData->styleSheet().contains("#87CEEB"));
  // Enter from the supplier's contact leads to the date, then opens the picker there.
  fuoco(carichi->txtRecapiti);
  premi(carichi->txtRecapiti, Qt::Key_Return);
  EXPECT_EQ(carichi->focusWidget(), carichi->txtData);
  premi(carichi->txtData, Qt::Key_Return);
  // The list grows through the whole test: one picker from the letter, one from this Enter. The
  // Enter in the contact field only moved the focus, or there would be three.
  EXPECT_EQ(modaliMostrati.size(), 2u);
  // Enter in the note goes back to the supplier.
  fuoco(carichi->txtNote);
  premi(carichi->txtNote, Qt::Key_Return);
  EXPECT_EQ(carichi->focusWidget(), carichi->txtFornitore);
}

TEST_F(Editore, SfogliaDuplicaEFlagSconosciuto) {
  anno("2024.odc", {movimento({{M::Fornitore, "A"}, {M::DaSaldare, "Si"}, {M::File01, "f.pdf"}}),
                    movimento({{M::Fornitore, "B"}, {M::DaSaldare, "Sì"}})});
  // The last record is loaded first because its "Sì" ticks the box. Only then can the first
  // record, whose flag lacks the accent, show that an unknown value leaves the tick alone.
  clic(carichi->cmdUltimo);
  EXPECT_EQ(carichi->txtFornitore->text(), "B");
  EXPECT_TRUE(carichi->chkDaSaldare->isChecked());
  clic(carichi->cmdPrimo);
  EXPECT_EQ(carichi->txtFornitore->text(), "A");
  EXPECT_TRUE(carichi->chkDaSaldare->isChecked());  // "Si" leaves the box as it was
  EXPECT_EQ(carichi->lblFile01->text(), "f.pdf");
  EXPECT_EQ(carichi->txtCostoUni->text(), "");  // loaded as stored, no normaliser
  clic(carichi->cmdDuplica);
  EXPECT_TRUE(carichi->lblFile01->text().isEmpty());
  // With no position the copy counts as a new card, so saving it would add a record instead of
  // overwriting the one it came from.
  EXPECT_TRUE(carichi->lblPosizione->text().isEmpty());
  EXPECT_EQ(carichi->focusWidget(), carichi->txtNumDoc);
  // A year file that cannot be used: the error icon when browsing, a warning when duplicating.
  QDir().mkdir(dir + "2022.odc");
  carichi->lblFile->setText(dir + "2022.odc");
  dlg.boxes.clear();
  clic(carichi->cmdUltimo);
  // The duplicate above emptied the position, so one is set by hand to give the command a card to
  // start from.
  carichi->lblPosizione->setText("1");
  clic(carichi->cmdDuplica);
  ASSERT_EQ(dlg.boxes.size(), 2u);
  EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Errore);
  EXPECT_EQ(dlg.boxes[1].icona, ui::Icona::Avviso);
  EXPECT_TRUE(dlg.boxes[0].testo.startsWith("Attenzione: il sistema non permette di accedere all'archivio."));
  // A year without a file: browsing creates it empty.
  carichi->lblFile->setText(dir + "2023.odc");
  dlg.boxes.clear();
  clic(carichi->cmdAvanti);
  EXPECT_TRUE(esisteFile("2023.odc"));
  EXPECT_EQ(dlg.testi(), QStringList{"L'archivio non contiene nessuna scheda."});
}

// The date picker and the attachments dialog hand their result back under each side's own keys.
TEST_F(Editore, CalendarioEAllegatiSulleChiaviDelLato) {
  // Each key is paired with the field that must receive the date and with the other date field on
  // the same side, which must stay empty; swapped keys would fail both checks.
  const struct {
    const char* chiave;
    EditoreMovimenti* editore;
    ui::Edit* campo;
    ui::Edit* altro;
  } casi[] = {{"carichi_datadoc", carichi, carichi->txtDataDoc, carichi->txtData},
              {"carichi_data", carichi, carichi->txtData, carichi->txtDataDoc},
              {"scarichi_datadoc", scarichi, scarichi->txtDataDoc, scarichi->txtData},
              {"scarichi_data", scarichi, scarichi->txtData, scarichi->txtDataDoc}};
  for (const auto& c : casi) {
    c.campo->clear();
    c.altro->clear();
    TfrmCalendario f(c.editore);
    f.lblMemory->setText(c.chiave);
    f.calAppuntamenti->setSelectedDate(QDate(2024, 2, 9));
    f.show();
    clic(f.btnImportaData);
    EXPECT_FALSE(f.isVisible()) << c.chiave;
    EXPECT_EQ(c.campo->text(), "09/02/2024") << c.chiave;
    EXPECT_EQ(c.altro->text(), "") << c.chiave;
  }
  // The two editors have different classes, so both are cast to the common base to share one list.
  for (EditoreMovimenti* e : {static_cast<EditoreMovimenti*>(carichi), static_cast<EditoreMovimenti*>(scarichi)}) {
    modali.push_back(AllegaSecondo);
    clic(e->cmdFile);
    EXPECT_EQ(e->lblFile02->text(), "b.pdf") << e->lato().chiave.toStdString();
    EXPECT_EQ(e->lblDesc02->text(), "seconda");
  }
}

TEST_F(Editore, ClienteEScaricoSuFileProprio) {
  scarichi->show();
  ASSERT_NE(scarichi->impCliente, nullptr);
  // The client button belongs to goods-out only; on goods-in the pointer stays null, so shared
  // code must test it before use.
  EXPECT_EQ(carichi->impCliente, nullptr);
  compila(scarichi);
  clic(scarichi->cmdSalva);
  EXPECT_EQ(conta("2024.ods"), 1);
  EXPECT_FALSE(esisteFile("2024.odc"));
  // A box left unticked is stored as "No", not as an empty field.
  EXPECT_EQ(campo("2024.ods", 1, M::DaSaldare), "No");
  EXPECT_EQ(scarichi->findChild<QLabel*>("lblCampo03")->text(), "Cliente:");

  // The client button fills the client and the telephone, nothing else.
  core::Scheda cliente(core::TSchedaCliente::tracciato());
  cliente.scrivi(core::TSchedaCliente::Ditta, "Bianchi spa");
  cliente.scrivi(core::TSchedaCliente::Cognome, "Verdi");
  cliente.scrivi(core::TSchedaCliente::Recapito, "333 1");
  // The client has a note of its own so that copying it over the card's "nota" would be noticed.
  cliente.scrivi(core::TSchedaCliente::Note, "n");
  scriviFile("Clienti.pro", cliente.bytes());
  // Code and position are kept from before the choice. Were the position lost, the next save would
  // insert a second card instead of updating this one.
  const QString codice = scarichi->txtCodice->text(), posizione = scarichi->lblPosizione->text();
  modali.push_back([](ui::Form* f) {
    auto* t = static_cast<TfrmTrovaClienti*>(f);
    EXPECT_EQ(t->lblMemory->text(), "scarichi");
    // The search comes first because it fills the list from which row 0 is then taken.
    clic(t->btnCerca);
    clicRiga(t->lstRecords, 0, true);
  });
  clic(scarichi->impCliente);
  // The single name field receives company and surname joined by a space: "Bianchi spa" and
  // "Verdi".
  EXPECT_EQ(scarichi->txtFornitore->text(), "Bianchi spa Verdi");
  EXPECT_EQ(scarichi->txtRecapiti->text(), "333 1");
  EXPECT_EQ(scarichi->txtNote->text(), "nota");
  EXPECT_EQ(scarichi->txtCodice->text(), codice);
  EXPECT_EQ(scarichi->lblPosizione->text(), posizione);
}

}  // namespace
}  // namespace zt
