// Searches and pickers, call-back lists and exports of the two registries.
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "articles/Magazzino.h"
#include "core/SchedaArticolo.h"
#include "registries/ExpClienti.h"
#include "registries/ExpFornitori.h"
#include "registries/RegistriTest.h"
#include "registries/Ricontatta.h"
#include "registries/RicontattaFor.h"
#include "registries/TrovaClienti.h"
#include "registries/TrovaFornitori.h"

namespace zt {
namespace {

// Writes small client and supplier archives, opens the search, call-back and export screens over
// them, and checks list lines, loaded cards and file bytes exactly. A search is opened with a key
// in lblMemory that decides who receives the chosen record: a card loads it whole, while other
// screens get it through a writer registered under their key. Lists are sorted but positions
// follow the file, so an index in a list and a record number often differ.
QString U(const char* s) { return QString::fromUtf8(s); }
// The flag is this exact text: "Si" without the accent and "SÌ" in capitals do not count as
// flagged.
const QString kSi = QStringLiteral("Sì");

// A screen of a later folder as far as the client picker sees it: the writer
// it registers for its key, which notes the client block of each record handed over.
class StandIn : public QWidget {
 public:
  // Registers a writer under the key together with this widget. The writer captures this, so it
  // must not be called after the widget is gone. It stores eight texts in a fixed order, name
  // first and preferred contact last, which the tests read by index.
  explicit StandIn(const QString& chiave) {
    TfrmTrovaClienti::destinazioni().registra(chiave, this, [this](const core::RecordGrezzo& r) {
      ricevuti.push_back({registries::NomeCliente(r), r.testo(C::IndirizzoRes), r.testo(C::CapRes),
                          r.testo(C::ComuneRes), r.testo(C::ProvRes), r.testo(C::PartitaIva), r.testo(C::CodFisc),
                          r.testo(C::Recapito)});
    });
  }
  // One entry per record handed over, so its size shows whether a pick wrote once, twice or not at
  // all.
  std::vector<QStringList> ricevuti;
};

class Ricerche : public RegistriTest {
 protected:
  // Opens a search as the caller would, with the key, and runs it with no criteria.
  template <class T>
  std::unique_ptr<T> cerca(const QString& chiave, QWidget* apritore) {
    // The opener goes to the constructor and the key is set before the screen shows and searches.
    // With no criteria every card is listed. The caller owns the screen, so it can still be
    // inspected after a pick has closed it.
    auto t = std::make_unique<T>(apritore);
    t->lblMemory->setText(chiave);
    t->show();
    clic(t->btnCerca);
    return t;
  }
  // Double-clicks the line i.
  template <class T>
  void carica(T& t, int i) {
    // The handler works on the selected line, so the selection has to come first; it is called
    // directly instead of through a mouse event.
    t.lstRecords->seleziona(i);
    t.lstRecordsDblClick();
  }
  void dueClienti() {
    archivio("Clienti.pro",
             {cliente({{C::Cognome, "Rossi"}, {C::Nome, "Mario"}, {C::Ditta, "Alfa Srl"}, {C::Recapito, "333 1"},
                       {C::CodFisc, "RSSMRA80A01H501U"}, {C::ComuneRes, "Napoli"}, {C::ProvRes, "NA"},
                       {C::IndirizzoRes, "Via Roma 1"}, {C::CapRes, "80100"}, {C::PartitaIva, "01234567890"},
                       {C::Note, "buon cliente"}, {C::Questioni, "preventivo"}, {C::Ricontatta, kSi}}),
              cliente({{C::Nome, "Luca"}, {C::Recapito, "02 123"}, {C::Note, "senza cognome"},
                       {C::Ricontatta, "Si"}}),
              cliente({{C::Cognome, "ROSSINI"}, {C::Nome, "Gioacchino"}, {C::Ricontatta, U("SÌ")}})});
  }
};

TEST_F(Ricerche, ClientLinesOrderCountAndMatching) {
  dueClienti();
  auto t = cerca<TfrmTrovaClienti>("clienti", clienti);
  EXPECT_EQ(t->caption(), " Trova clienti in archivio");
  const QStringList righe = t->lstRecords->righe();
  ASSERT_EQ(righe.size(), 3);
  // An empty surname leaves a leading blank; the columns are cut or padded.
  EXPECT_EQ(righe[0], " Luca" + QString(25, ' ') + "  Tel. 02 123          " + "  C.F. " + QString(16, ' ') +
                          U("  Città: ") + QString(28, ' ') + "  senza cognome");
  EXPECT_EQ(righe[1], "Rossi Mario" + QString(19, ' ') + "  Tel. 333 1           " + "  C.F. RSSMRA80A01H501U" +
                          U("  Città: Napoli") + QString(22, ' ') + "  buon cliente");
  EXPECT_TRUE(righe[2].startsWith("ROSSINI Gioacchino"));
  EXPECT_EQ(t->lblTrovate->text(), "Il presente riepilogo contiene 3 schede.");
  EXPECT_EQ(t->titoloStampa(), "Riepilogo clienti");

  // "ross" finds Rossi and ROSSINI.
  t = std::make_unique<TfrmTrovaClienti>(clienti);
  t->show();
  t->txtCognome->setText("ross");
  clic(t->btnCerca);
  EXPECT_EQ(t->lstRecords->conta(), 2);
  // The second box searches within the lines already listed and selects the match, here ROSSINI
  // Gioacchino at index 1, without changing the list.
  t->txtTrova->setText("gioa");
  clic(t->btnTrova);
  EXPECT_EQ(t->lstRecords->selezionata(), 1);
}

TEST_F(Ricerche, SupplierLineAndEqualLinesLoadTheLaterCard) {
  // The two Beta cards agree in every field the list shows and differ in payment, province, flag
  // and attachment, so the loaded card reveals which of them was taken.
  archivio("Fornitori.pro",
           {fornitore({{F::Ditta, "Beta"}, {F::Titolare, "Neri"}, {F::Recapito, "011"}, {F::Note, "n"},
                       {F::Pagamento, "prima"}, {F::Ricontatta, "No"}}),
            fornitore({{F::Ditta, "Beta"}, {F::Titolare, "Neri"}, {F::Recapito, "011"}, {F::Note, "n"},
                       {F::Pagamento, "seconda"}, {F::ProvRes, "TO"}, {F::Ricontatta, kSi}, {F::File02, "f.pdf"}}),
            fornitore({{F::Ditta, "Alfa"}})});
  fornitori->show();
  auto t = cerca<TfrmTrovaFornitori>("fornitori", fornitori);
  ASSERT_EQ(t->lstRecords->conta(), 3);
  EXPECT_EQ(t->lstRecords->riga(0), "Alfa" + QString(26, ' ') + "  " + QString(30, ' ') + "  Tel. " +
                                        QString(20, ' ') + "  ");
  EXPECT_EQ(t->lstRecords->riga(1), "Beta" + QString(26, ' ') + "  Neri" + QString(26, ' ') + "  Tel. 011" +
                                        QString(17, ' ') + "  n");
  carica(*t, 1);
  EXPECT_FALSE(t->isVisible());
  EXPECT_EQ(fornitori->txtPagamento->text(), "seconda");
  EXPECT_EQ(fornitori->txtProvRes->currentText(), "TO");
  EXPECT_TRUE(fornitori->chkRicontatta->isChecked());
  EXPECT_EQ(fornitori->lblFile02->text(), "f.pdf");
  // Position 2 is the place in the file; in the sorted list Alfa, the third record, comes first.
  EXPECT_EQ(fornitori->lblPosizione->text(), "2");
}

TEST_F(Ricerche, FullClientLoadAndItsFlagRule) {
  dueClienti();
  clienti->show();
  // Ticked beforehand, so that a record without a valid flag can be seen to leave the box alone
  // instead of clearing it.
  clienti->chkRicontatta->setChecked(true);
  auto t = cerca<TfrmTrovaClienti>("clienti", clienti);
  carica(*t, 0);  // Luca: "Si" is not the flag, the box stays as it was
  EXPECT_EQ(clienti->txtNome->text(), "Luca");
  EXPECT_TRUE(clienti->chkRicontatta->isChecked());
  EXPECT_EQ(clienti->lblPosizione->text(), "2");
  t = cerca<TfrmTrovaClienti>("clienti", clienti);
  carica(*t, 1);
  EXPECT_EQ(clienti->txtDitta->text(), "Alfa Srl");
  EXPECT_EQ(clienti->txtProvRes->currentText(), "NA");
  // A field the record leaves empty is loaded as empty text.
  EXPECT_EQ(clienti->txtConducente->text(), "");
  EXPECT_EQ(clienti->lblPosizione->text(), "1");
  // The next save overwrites that record.
  clienti->txtNote->setText("aggiornato");
  clic(clienti->cmdSalva);
  EXPECT_EQ(leggiFile("Clienti.pro").size(), 3 * 3151);
  // The note starts with a length byte, 0x0A for the ten letters of "aggiornato", hence 11 bytes.
  // Offset 1383 lies inside the first 3151-byte record, which shows where the save went. The
  // literal is split because the "a" would otherwise be read as another hex digit of the escape.
  EXPECT_EQ(leggiFile("Clienti.pro").mid(1383, 11), QByteArray("\x0A" "aggiornato"));
}

TEST_F(Ricerche, PickersHandTheRecordToTheirTargetsWriter) {
  dueClienti();
  for (const char* chiave : {"ddt", "fatture"}) {
    StandIn f(chiave);
    auto t = cerca<TfrmTrovaClienti>(chiave, &f);
    carica(*t, 1);
    EXPECT_FALSE(t->isVisible());
    ASSERT_EQ(f.ricevuti.size(), 1u) << chiave;
    // The name puts the company before surname and name, and the address, tax codes and contact
    // follow in the order the writer stores them.
    EXPECT_EQ(f.ricevuti[0], (QStringList{"Alfa Srl Rossi Mario", "Via Roma 1", "80100", "Napoli", "NA",
                                          "01234567890", "RSSMRA80A01H501U", "333 1"}))
        << chiave;
  }
  StandIn s("scarichi");
  auto t = cerca<TfrmTrovaClienti>("scarichi", &s);
  carica(*t, 0);  // no company: surname (empty) and name
  ASSERT_EQ(s.ricevuti.size(), 1u);
  // The empty surname leaves no leading blank here, unlike in the list line.
  EXPECT_EQ(s.ricevuti[0][0], "Luca");
  EXPECT_EQ(s.ricevuti[0][7], "02 123");

  // An unknown key, a key no screen registered, or no key, writes nothing and closes.
  clienti->show();
  for (const char* chiave : {"magazzino", "carichi", ""}) {
    // The client card is the opener, yet it stays empty: the key decides the target, not the
    // window the search was opened from.
    t = cerca<TfrmTrovaClienti>(chiave, clienti);
    carica(*t, 1);
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(clienti->lblPosizione->text(), "");
    EXPECT_EQ(clienti->txtCognome->text(), "");
  }
}

TEST_F(Ricerche, ArticleCardTakesASupplierAndSavesTheSameArticle) {
  core::Scheda art(core::TSchedaArticolo::tracciato());
  art.scrivi(core::TSchedaArticolo::Codice, "A1");
  art.scrivi(core::TSchedaArticolo::Giacenza, "1");
  // Two identical articles, so that only the position can tell which one the save must change.
  scriviFile("Magazzino.pro", art.bytes() + art.bytes());
  archivio("Fornitori.pro", {fornitore({{F::Ditta, "Gamma Spa"}, {F::Recapito, "06 555"}, {F::Ordine, "e-mail"}})});
  TfrmMagazzino card;
  // The local card stands in as the start-up instance so that the supplier search can find it.
  // Both registrations are undone at the end of the test, before the card goes out of scope.
  frmMagazzino = &card;
  ui::registraIstanza("TfrmMagazzino", &card);
  card.show();
  clic(card.cmdUltimo);
  ASSERT_EQ(card.lblPosizione->text(), "2");
  modali.push_back([](ui::Form* f) {
    auto* t = qobject_cast<TfrmTrovaFornitori*>(f);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->lblMemory->text(), "magazzino");
    // Runs inside the modal search that the click below opens, so it has to be queued first.
    cercaEScegliPrimo(t);
  });
  clic(card.impFornitore);
  EXPECT_EQ(modaliMostrati, std::vector<QString>{"TfrmTrovaFornitori"});
  EXPECT_EQ(card.txtFornitore->text(), "Gamma Spa");
  EXPECT_EQ(card.txtRecapiti->text(), "06 555");
  EXPECT_EQ(card.txtOrdine->text(), "e-mail");
  // Taking a supplier fills three fields but keeps the article's position; losing it would make
  // the save miss the second record.
  EXPECT_EQ(card.lblPosizione->text(), "2");
  clic(card.cmdSalva);
  const QByteArray b = leggiFile("Magazzino.pro");
  // The size must be right before the second record is cut out below, and it also shows that
  // nothing was appended.
  ASSERT_EQ(b.size(), 2 * core::TSchedaArticolo::Dimensione);
  const core::Scheda salvata(core::TSchedaArticolo::tracciato(), b.mid(core::TSchedaArticolo::Dimensione));
  EXPECT_EQ(salvata.leggi(core::TSchedaArticolo::Fornitore), "Gamma Spa");
  ui::registraIstanza("TfrmMagazzino", nullptr);
  frmMagazzino = nullptr;
}

TEST_F(Ricerche, CallBackListsShowOnlySiAndLoadEveryEqualLine) {
  dueClienti();
  // A second Rossi Mario with the same line, not flagged, after the first.
  QByteArray b = leggiFile("Clienti.pro");
  // Repeats every field the call-back line shows but has another company and the flag "No". It
  // adds no line to the list, yet it is a candidate when the line is matched back to a record.
  b += cliente({{C::Cognome, "Rossi"}, {C::Nome, "Mario"}, {C::Recapito, "333 1"}, {C::CodFisc, "RSSMRA80A01H501U"},
                {C::ComuneRes, "Napoli"}, {C::Questioni, "preventivo"}, {C::Ditta, "Altra"}, {C::Ricontatta, "No"}});
  scriviFile("Clienti.pro", b);
  clienti->show();
  TfrmRicontatta l(clienti);
  // Showing the list fills it; there is no search button to press.
  l.show();
  EXPECT_EQ(l.caption(), " Riepilogo clienti da ricontattare");
  // One line from four records: "Si", "SÌ" and "No" are all left out. The last column holds the
  // open questions, where the search shows the notes.
  ASSERT_EQ(l.lstRecords->righe(), QStringList{"Rossi Mario" + QString(19, ' ') + "  Tel. 333 1           " +
                                               "  C.F. RSSMRA80A01H501U" + U("  Città: Napoli") +
                                               QString(22, ' ') + "  preventivo"});
  EXPECT_EQ(l.titoloStampa(), "Riepilogo clienti da ricontattare");
  l.lstRecords->seleziona(0);
  l.lstRecordsDblClick();
  EXPECT_EQ(clienti->txtDitta->text(), "Altra");  // the later record, flagged or not
  EXPECT_EQ(clienti->lblPosizione->text(), "4");
  // "No" clears the box, whereas the unaccented "Si" in the load test left it untouched.
  EXPECT_FALSE(clienti->chkRicontatta->isChecked());

  archivio("Fornitori.pro", {fornitore({{F::Ditta, "Beta"}, {F::Ricontatta, kSi}}),
                             fornitore({{F::Ditta, "Alfa"}, {F::Questioni, "q"}, {F::Ricontatta, kSi}}),
                             fornitore({{F::Ditta, "Gamma"}, {F::Ricontatta, "No"}})});
  TfrmRicontattaFor lf(fornitori);
  lf.show();
  ASSERT_EQ(lf.lstRecords->conta(), 2);
  EXPECT_EQ(lf.lstRecords->riga(0), "Alfa" + QString(26, ' ') + "  " + QString(30, ' ') + "  Tel. " +
                                        QString(20, ' ') + "  q");
  EXPECT_TRUE(lf.lstRecords->riga(1).startsWith("Beta"));
  // The find box ignores case here too, so "beta" selects Beta at index 1.
  lf.txtTrova->setText("beta");
  clic(lf.btnTrova);
  EXPECT_EQ(lf.lstRecords->selezionata(), 1);
}

// The searches and call-back lists opened from a second card load into that
// card; the start-up cards, which hold other values, stay as they were.
TEST_F(Ricerche, LeSchermateAperteDaUnaSecondaSchedaUsanoQuella) {
  // The fixture's cards must be the global ones, or the checks on the start-up fields would prove
  // nothing.
  ASSERT_EQ(frmClienti, clienti);
  ASSERT_EQ(frmFornitori, fornitori);
  archivio("Clienti.pro", {cliente({{C::Cognome, "Rossi"}, {C::Ditta, "Alfa Srl"}, {C::Ricontatta, kSi}})});
  archivio("Fornitori.pro", {fornitore({{F::Ditta, "Beta"}, {F::Ricontatta, kSi}})});
  TfrmClienti altroCliente;
  TfrmFornitori altroFornitore;
  for (ui::Form* f : std::initializer_list<ui::Form*>{clienti, fornitori, &altroCliente, &altroFornitore}) mostra(f);

  // Each row pairs a button of a second card with the field it must fill and the same field of the
  // start-up card, which must stay as it is.
  const struct {
    ui::Comando* comando;
    ui::Edit* campo;        // of the second card
    ui::Edit* campoAvvio;   // the same of the start-up card
    const char* atteso;
  } righe[] = {{altroCliente.cmdTrova, altroCliente.txtDitta, clienti->txtDitta, "Alfa Srl"},
               {altroCliente.cmdRicontatta, altroCliente.txtDitta, clienti->txtDitta, "Alfa Srl"},
               {altroFornitore.cmdTrova, altroFornitore.txtDitta, fornitori->txtDitta, "Beta"},
               {altroFornitore.cmdRicontatta, altroFornitore.txtDitta, fornitori->txtDitta, "Beta"}};
  for (const auto& r : righe) {
    SCOPED_TRACE(r.comando->objectName().toStdString() + " " + r.comando->window()->metaObject()->className());
    // Two rows share each field, so it is emptied first; otherwise the value loaded by the
    // previous row would let this one pass.
    r.campo->clear();
    r.campoAvvio->setText("di avvio");
    QStringList elenco;
    modali.push_back([&elenco](ui::Form* f) {
      auto* l = qobject_cast<ui::SchermoElenco*>(f);
      ASSERT_TRUE(l) << f->metaObject()->className();
      // Search screens list nothing until the button is pressed, while call-back lists are already
      // filled, so one callback serves both kinds.
      if (auto* t = qobject_cast<ui::SchermoRicerca*>(f)) clic(t->btnCerca);
      elenco = l->lstRecords->righe();
      // With an empty list no line is clicked, and the size check after the click reports the
      // failure.
      if (!elenco.isEmpty()) clicRiga(l->lstRecords, 0, true);
    });
    clic(r.comando);
    EXPECT_EQ(elenco.size(), 1);
    EXPECT_EQ(r.campo->text().toStdString(), r.atteso);
    EXPECT_EQ(r.campoAvvio->text().toStdString(), "di avvio");
  }
  // The order of the screens shows that each button opened its own kind of list, once.
  EXPECT_EQ(modaliMostrati, (std::vector<QString>{"TfrmTrovaClienti", "TfrmRicontatta", "TfrmTrovaFornitori",
                                                  "TfrmRicontattaFor"}));
}

// Twenty-five titles with their widths. The order fixes the cell indexes used below: 0 is the
// name, 5 the town with its province, 23 the notes and 24 the recipient code.
const QByteArray kIntestazioneClienti = XlsTitoli(
    {{"Cliente", 250}, {"Denominazione Ditta", 250}, {"Sesso", 150}, {"Telefono preferenziale", 250},
     {"Indirizzo di residenza", 300}, {"Comune di residenza", 250}, {"CAP", 180}, {"Tel. casa", 250},
     {"Tel. ufficio", 250}, {"Tel. cellulare", 250}, {"Indirizzo PEC", 250}, {"E-mail", 250},
     {"Codice fiscale", 250}, {"Partita IVA", 250}, {"Carta di credito n.", 300}, {"IBAN", 300},
     {"Tipo documento", 250}, {"Numero documento", 200}, {"Ente rilascio", 250}, {"Data rilascio", 200},
     {"Data scadenza", 200}, {"Prodotti e servizi di interesse", 350}, {"Questioni in sospeso", 350},
     {"Note", 350}, {"Codice Destinatario", 200}});

TEST_F(Ricerche, ClientExportBytes) {
  archivio("Clienti.pro",
           {cliente({{C::Cognome, "Rossi"}, {C::ComuneRes, "Napoli"}, {C::ProvRes, "NA"}, {C::Note, "a<b & c"},
                     {C::DataNasc, "1/1/1980"}, {C::CodiceDest, "ABC1234"}}),
            cliente({{C::Nome, U("Nicolò")}})});
  TfrmExpClienti e(clienti);
  e.show();
  EXPECT_EQ(e.caption(), " Esporta archivio clienti in Microsoft Excel");
  ASSERT_EQ(e.grdRecords->model()->rowCount(), 2);
  // The grid holds "Rossi " with the blank before an empty first name, while the exported cell is
  // trimmed. Grid columns run one ahead of the exported ones: 1 and 6 here are cells 0 and 5
  // below.
  EXPECT_EQ(e.grdRecords->model()->index(0, 1).data().toString(), "Rossi ");
  EXPECT_EQ(e.grdRecords->model()->index(0, 6).data().toString(), "Napoli NA");
  // Yes to the export and no to opening the result; the file is written all the same.
  dlg.risposte = {true, false};
  clic(e.cmdEsporta);
  std::vector<QByteArray> prima(25), seconda(25);
  prima[0] = "Rossi";
  prima[5] = "Napoli NA";
  // Markup characters are escaped, since the .xls file is really an HTML table.
  prima[23] = "a&lt;b &amp; c";
  prima[24] = "ABC1234";
  // Text goes out with one byte per character, so ò is F2 and not a UTF-8 pair. This row comes
  // second because the export keeps the file's order and does not sort.
  seconda[0] = "Nicol\xF2";
  EXPECT_EQ(leggiFile("Clienti.xls"),
            XlsTesta("Riepilogo Clienti") + kIntestazioneClienti + XlsRiga(prima) + XlsRiga(seconda) +
                "</table></body></html>");
}

TEST_F(Ricerche, EmptySupplierExportHasTenEmptyRows) {
  TfrmExpFornitori e(fornitori);
  e.show();
  // With no supplier on file the grid still has ten blank rows, and the export writes them out as
  // ten rows of 22 empty cells.
  EXPECT_EQ(e.grdRecords->model()->rowCount(), 10);
  dlg.risposte = {true, false};
  clic(e.cmdEsporta);
  QByteArray atteso = XlsTesta("Riepilogo Fornitori");
  atteso += XlsTitoli({{"Denominazione Ditta", 250}, {"Titolare o responsabile", 250},
                       {"Recapito preferenziale", 250}, {"Indirizzo", 300}, {"Citt\xE0", 250},
                       {"CAP", 150}, {"Modalit\xE0 di pagamento", 250}, {"Tel. casa", 250},
                       {"Tel. ufficio", 250}, {"Tel. cellulare", 250}, {"Fax", 250},
                       {"E-mail", 250}, {"Codice fiscale", 250}, {"Partita IVA", 250},
                       {"Carta di credito n.", 300}, {"Scadenza", 150}, {"IBAN", 300},
                       {"Articoli forniti", 300}, {"Offerte e sconti", 300},
                       {"Modalit\xE0 di ordine merce", 300}, {"Questioni in sospeso", 300},
                       {"Note", 300}});
  for (int r = 0; r < 10; ++r) atteso += XlsRiga(std::vector<QByteArray>(22));
  EXPECT_EQ(leggiFile("Fornitori.xls"), atteso + "</table></body></html>");
}

// Runs a command-line tool and returns its standard output followed by its error output, so a
// failed check can print the tool's own message. It waits up to 30 seconds before reading the exit
// code, which is passed back when rc is given.
QString Esegui(const QString& programma, const QStringList& argomenti, int* rc = nullptr) {
  QProcess p;
  p.start(programma, argomenti);
  p.waitForFinished(30000);
  if (rc) *rc = p.exitCode();
  return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

TEST_F(Ricerche, CardPdfsPassTheToolsWithTitleRowsAndFooter) {
  clienti->show();
  clienti->txtCognome->setText("Rossi");
  clienti->txtNome->setText("Mario");
  // A card number without an expiry date checks that the line still prints its "Scadenza:" label.
  clienti->txtCarta->setText("4111");
  // No declines opening the PDF, not writing it: the file is examined below, and aperti must end
  // up empty.
  dlg.risposte = {false};
  clic(clienti->cmdPDF);
  fornitori->show();
  fornitori->txtDitta->setText("Alfa Srl");
  dlg.risposte = {false};
  clic(fornitori->cmdPDF);
  // The patterns use \s+ between label and value because the layout mode of pdftotext pads columns
  // with a varying number of blanks. "Da ricontattare" reads No because the box was never ticked.
  const std::pair<QString, QStringList> attesi[] = {
      {"Cliente.pdf", {"SCHEDA ANAGRAFICA CLIENTE", "Cognome e nome:\\s+Rossi Mario",
                       "Carta di credito:\\s+N\\. 4111\\s+-\\s+Scadenza:", "Prodotti e servizi:"}},
      {"Fornitore.pdf", {"SCHEDA ANAGRAFICA FORNITORE", "Denominazione Ditta:\\s+Alfa Srl",
                         "Da ricontattare:\\s+No", "Scadenza carta di credito:"}},
  };
  for (const auto& [file, righe] : attesi) {
    // Starts at -1, so the zero expected below has to come from the tool.
    int rc = -1;
    const QString check = Esegui("qpdf", {"--check", dir + file}, &rc);
    EXPECT_EQ(rc, 0) << check.toStdString();
    const QString testo = Esegui("pdftotext", {"-layout", "-enc", "UTF-8", dir + file, "-"});
    for (const QString& r : righe) EXPECT_TRUE(testo.contains(QRegularExpression(r))) << r.toStdString();
    EXPECT_TRUE(testo.contains(QRegularExpression("\\d\\d/\\d\\d/\\d\\d\\d\\d"))) << "footer date";
  }
  EXPECT_TRUE(aperti.isEmpty());
}

}  // namespace
}  // namespace zt
