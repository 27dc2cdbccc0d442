// The client and supplier cards driven as a user would: typing, Enter, save,
// browse, duplicate, the check buttons, the e-mail button, the print rows.
#include <QDir>
#include <QEnterEvent>
#include <QTest>

#include "registries/RegistriTest.h"
#include "shell/AllegaCartella.h"
#include "support/Allegati.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Iban.h"
#include "shell/PartitaIva.h"

namespace zt {
namespace {

// A save that adds a record and a save that rewrites one end in different boxes, so the tests
// compare these two exact sentences to know which path ran.
const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kAggiornata =
    QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// The accented literals here are UTF-8 bytes; read as Latin-1, the "ì" of "Sì" would become two
// characters and the comparisons would fail.
QString U(const char* s) { return QString::fromUtf8(s); }

// One typing case: the object name of the field, the keys typed, and the text that must remain
// once the field has filtered or changed them.
struct Digitazione {
  const char* campo;
  const char* digitato;
  const char* atteso;
};

// Types into a fresh field and compares what the field shows.
void VerificaDigitazione(ui::Form* card, std::initializer_list<Digitazione> casi) {
  for (const Digitazione& c : casi) {
    // Looking the field up as a plain QWidget lets one table mix line edits, memos and province
    // combos; Editore then reads and writes whichever it is.
    auto* w = card->findChild<QWidget*>(QString::fromLatin1(c.campo));
    // A fatal assertion only leaves this function: a misspelt name drops the rest of its table,
    // while the calling test goes on.
    ASSERT_TRUE(w) << c.campo;
    // Emptied first, so that the expected text depends on this case's keys alone and not on what
    // the card or an earlier case left there.
    ui::Editore::impostaTesto(w, QString());
    digita(w, U(c.digitato));
    EXPECT_EQ(ui::Editore::testo(w), U(c.atteso)) << c.campo << " <- " << c.digitato;
  }
}

using Clienti = RegistriTest;
using Fornitori = RegistriTest;

// The filters differ by field. The surname loses &, /, <, >, €, £, °, è and É but keeps ã, Å and
// ß; the firm keeps & and loses / and ù; the notes keep what they are given. The residence
// province drops the slash, "m/i" giving "MI", while the birth province keeps it, "/x" giving
// "/X".
TEST_F(Clienti, EveryKindOfFieldTakesWhatItShould) {
  mostra(clienti);
  VerificaDigitazione(clienti, {
      {"txtCognome", "D'Ar&ma/n<d>o€£°èÉãÅß", "D'ArmandoãÅß"},
      {"txtDitta", "A&B/ù", "A&B"},
      {"txtNote", "&/€°è", "&/€°è"},
      {"txtComuneNasc", "Città", "Città"},
      {"txtSesso", "m", "M"},
      {"txtCapRes", "1a 2,3", "123"},
      {"txtCarta", "4 5x6", "456"},
      {"txtPartitaIva", "0,1.2-3", "0123"},
      {"txtIban", " it 60x ", "IT60X"},
      {"txtCodFisc", "rssè", "RSS"},
      {"txtCodiceDest", "ab c", "ABC"},
      {"txtPec", " p@ec.it ", "p@ec.it"},
      {"txtEmail", " a@b.it ", "a@b.it"},
      {"txtProvRes", "m/i", "MI"},
      {"txtProvNasc", "/x", "/X"},
  });
  // The post code, card and partita IVA let the deletions and arrows through.
  ui::Edit* cap = clienti->txtCapRes;
  cap->setText("123");
  fuoco(cap);
  for (int k : {Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Right, Qt::Key_Home, Qt::Key_Delete}) premi(cap, k);
  EXPECT_EQ(cap->text(), "13");
  // Maximum lengths are the record capacities, for typing only.
  clienti->txtCognome->setText(QString(50, 'x'));
  // The surname has 50 characters in the record, which is why the name starts at byte 51, after
  // one length byte and those 50. With the field already full, the extra key must leave the size
  // at 50.
  digita(clienti->txtCognome, "y");
  EXPECT_EQ(clienti->txtCognome->text().size(), 50);
  clienti->txtProvRes->setEditText("MI");
  // The province has room for two characters, so a third key must not turn "MI" into "MIX".
  digita(clienti->txtProvRes, "x");
  EXPECT_EQ(clienti->txtProvRes->currentText(), "MI");
}

TEST_F(Fornitori, OnlyCardAndPartitaIvaFilterAndTransformsWaitForTheKeyRelease) {
  mostra(fornitori);
  // Unlike the client card, the firm here keeps symbols and the post code takes letters. Card and
  // partita IVA still reduce to digits. Upper case does not touch accented letters: "àx" becomes
  // "àX".
  VerificaDigitazione(fornitori, {
      {"txtDitta", "&€°è/<>", "&€°è/<>"},
      {"txtCapRes", "AB1", "AB1"},
      {"txtCarta", "1 a,2", "12"},
      {"txtPartitaIva", "3.4-5", "345"},
      {"txtIban", "it 60", "IT60"},
      {"txtProvRes", "mi", "MI"},
      {"txtCodFisc", "àx", "àX"},
      {"txtEmail", "a@b.it ", "a@b.it"},
  });
  // Text that comes without a key release stays as it is until one comes, or
  // until the focus leaves the province and the e-mail.
  fornitori->txtIban->setText(" it ");
  fornitori->txtProvRes->setEditText(" na");
  fornitori->txtCodFisc->setText(" cf ");
  // Focus enters the province and then leaves it for the fiscal code; the leaving is what trims
  // and capitalises " na" into "NA".
  fuoco(fornitori->txtProvRes);
  fuoco(fornitori->txtCodFisc);
  EXPECT_EQ(fornitori->txtProvRes->currentText(), "NA");
  // Leaving the fiscal code has no such effect, so " cf " keeps its blanks and its small letters.
  fuoco(fornitori->txtIban);
  EXPECT_EQ(fornitori->txtCodFisc->text(), " cf ");
  EXPECT_EQ(fornitori->txtIban->text(), " it ");
  // Releasing Shift types nothing, which shows that the release by itself triggers the change from
  // " it " to "IT".
  QTest::keyRelease(fornitori->txtIban, Qt::Key_Shift);
  EXPECT_EQ(fornitori->txtIban->text(), "IT");
  fornitori->txtTitolare->setText(QString(119, 't'));
  // The owner holds 120 characters: with 119 present, "u" takes the last place and "v" is refused.
  digita(fornitori->txtTitolare, "uv");
  EXPECT_EQ(fornitori->txtTitolare->text(), QString(119, 't') + "u");
}

// Enter walks the fields in the card's order, past the flag, back to the first.
TEST_F(Clienti, EnterWalksTheChain) {
  mostra(clienti);
  // The surname stands at both ends of the list, so the last press checks the return from the
  // recipient code to the start. The 32 entries make 31 presses.
  const char* ordine[] = {"txtCognome", "txtNome", "txtDitta", "txtSesso", "txtRecapito", "txtIndirizzoRes",
                          "txtProvRes", "txtComuneRes", "txtCapRes", "txtDataNasc", "txtComuneNasc", "txtProvNasc",
                          "txtTelCasa", "txtTelUff", "txtTelCel", "txtPec", "txtEmail", "txtCodFisc", "txtCarta",
                          "txtScadeCarta", "txtPartitaIva", "txtIban", "txtTipoPat", "txtNumPat", "txtEnteRil",
                          "txtDataRil", "txtDataSca", "txtConducente", "txtQuestioni", "txtNote", "txtCodiceDest",
                          "txtCognome"};
  EXPECT_EQ(QApplication::focusWidget(), clienti->txtCognome);
  for (size_t i = 0; i + 1 < std::size(ordine); ++i) {
    // The key goes to whatever holds the focus now, not to the field the list names, so the walk
    // follows the real chain. After one wrong step the later ones are likely to fail too; the
    // first message is the one to read.
    QWidget* w = QApplication::focusWidget();
    ASSERT_TRUE(w);
    premi(w, Qt::Key_Return);
    QWidget* atteso = clienti->findChild<QWidget*>(ordine[i + 1]);
    QWidget* ora = QApplication::focusWidget();
    // An editable combo may hand the focus to its inner line edit, so a focused child of the
    // expected field counts as having arrived.
    EXPECT_TRUE(ora == atteso || (ora && ora->parentWidget() == atteso)) << "after " << ordine[i];
  }
}

TEST_F(Fornitori, EnterWalksTheChain) {
  mostra(fornitori);
  EXPECT_EQ(QApplication::focusWidget(), fornitori->txtDitta);
  // The supplier chain ends at the notes and goes back to the firm, whereas the client card goes
  // on from the notes to the recipient code.
  fuoco(fornitori->txtQuestioni);
  premi(fornitori->txtQuestioni, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), fornitori->txtNote);
  premi(fornitori->txtNote, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), fornitori->txtDitta);
  premi(fornitori->txtCarta, Qt::Key_Return);  // a digit field lets Enter move on
  EXPECT_EQ(QApplication::focusWidget(), fornitori->txtScadeCarta);
  fuoco(fornitori->txtIndirizzoRes);
  premi(fornitori->txtIndirizzoRes, Qt::Key_Return);
  // Either the combo or its inner edit may hold the focus; both mean that Enter reached the
  // province.
  EXPECT_EQ(fornitori->txtProvRes->edit()->hasFocus() || fornitori->txtProvRes->hasFocus(), true);
}

TEST_F(Clienti, SaveChecksSurnameThenNameAndWritesTheRecord) {
  mostra(clienti);
  digita(clienti->txtNome, "Mario");
  // Blanks count as a missing surname. The name is already filled in, so this notice can only come
  // from the surname check.
  digita(clienti->txtCognome, "   ");
  clic(clienti->cmdSalva);
  ASSERT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
  EXPECT_EQ(dlg.boxes[0].testo,
            "Attenzione: per salvare la scheda è necessario indicare il cognome del cliente.");
  // A refused save puts the focus on the field that caused it, ready to be corrected.
  EXPECT_EQ(QApplication::focusWidget(), clienti->txtCognome);
  digita(clienti->txtCognome, "Rossi");
  clienti->txtNome->clear();
  clic(clienti->cmdSalva);
  EXPECT_EQ(dlg.boxes.back().testo, "Attenzione: per salvare la scheda è necessario indicare il nome del cliente.");
  EXPECT_EQ(QApplication::focusWidget(), clienti->txtNome);
  // Two refused saves have gone by and the archive has not even been created: the checks come
  // before the file is touched.
  EXPECT_FALSE(esisteFile("Clienti.pro"));

  digita(clienti->txtNome, "Mario");
  // findText gives the row of "NA" in the province list, so this case picks an entry as a user
  // would from the drop-down instead of typing it.
  clienti->txtProvRes->setCurrentIndex(clienti->txtProvRes->findText("NA"));
  digita(clienti->txtConducente, "viti");
  clic(clienti->chkRicontatta);
  // The attachment name lives in a label that cannot be typed into; setting it directly avoids
  // going through the attachments dialog.
  clienti->lblFile02->setText("contratto.pdf");
  clic(clienti->cmdSalva);
  EXPECT_EQ(dlg.boxes.back().testo, kInserita);
  EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Informazione);
  EXPECT_EQ(clienti->lblPosizione->text(), "1");
  QByteArray b = leggiFile("Clienti.pro");
  // One client record takes 3151 bytes whatever its fields hold. The offsets below depend on this
  // layout, so a change to a field's capacity moves those that follow it.
  ASSERT_EQ(b.size(), 3151);
  // Each text checked here is one length byte followed by its characters: 05 and then "Rossi". The
  // blanks typed before the surname have not reached the record.
  EXPECT_EQ(b.mid(0, 6), QByteArray("\x05Rossi"));
  EXPECT_EQ(b.mid(51, 6), QByteArray("\x05Mario"));
  EXPECT_EQ(b.mid(257, 3), QByteArray("\x02NA"));
  EXPECT_EQ(b.mid(881, 5), QByteArray("\x04viti"));
  // The flag is stored as a word, not as a bit. "Sì" takes two bytes after its length because ì is
  // the single byte EC, not the two bytes of UTF-8.
  EXPECT_EQ(b.mid(1642, 3), QByteArray("\x02S\xEC"));
  // The literal is split because a hex escape takes in as many hex digits as follow: joined up,
  // the "c" of "contratto" would become part of the number. 0D is 13, the length of
  // "contratto.pdf".
  EXPECT_EQ(b.mid(1896, 14), QByteArray("\x0D" "contratto.pdf"));

  clic(clienti->chkRicontatta);
  clic(clienti->cmdSalva);
  EXPECT_EQ(dlg.boxes.back().testo, kAggiornata);
  b = leggiFile("Clienti.pro");
  // The size is still that of one record: the card now has position 1, so the second save
  // overwrites the record instead of adding another.
  ASSERT_EQ(b.size(), 3151);
  EXPECT_EQ(b.mid(1642, 3), QByteArray("\x02No"));
}

TEST_F(Fornitori, SaveNeedsTheFirmAndKeepsLongOwners) {
  mostra(fornitori);
  digita(fornitori->txtDitta, "  ");
  clic(fornitori->cmdSalva);
  ASSERT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(dlg.boxes[0].testo,
            "Attenzione: per salvare la scheda è necessario indicare la denominazione della Ditta fornitrice.");
  EXPECT_EQ(QApplication::focusWidget(), fornitori->txtDitta);
  EXPECT_FALSE(esisteFile("Fornitori.pro"));
  digita(fornitori->txtDitta, "Alfa Srl");
  // setText can go past the limit that applies to typing, but 120 characters fill the owner's slot
  // exactly, which makes this the longest value that must survive the save.
  fornitori->txtTitolare->setText(QString(120, 'T'));
  digita(fornitori->txtOrdine, "telefono");
  clic(fornitori->cmdSalva);
  clic(fornitori->cmdSalva);
  // The first box is the refusal for the missing firm and is skipped; the two clicks then give one
  // insertion and one update.
  EXPECT_EQ(dlg.testi().mid(1), QStringList({kInserita, kAggiornata}));
  const QByteArray b = leggiFile("Fornitori.pro");
  // Two saves leave a single supplier record, 3643 bytes long.
  ASSERT_EQ(b.size(), 3643);
  EXPECT_EQ(b.mid(0, 9), QByteArray("\x08" "Alfa Srl"));
  // Hex 78 is 120, the full length of the owner, which starts at 51 because the firm before it
  // takes one length byte and 50 characters.
  EXPECT_EQ(b.mid(51, 121), QByteArray("\x78") + QByteArray(120, 'T'));
  EXPECT_EQ(b.mid(1381, 9), QByteArray("\x08telefono"));
  // The flag was not touched on this card and is still written out as "No", not left empty.
  EXPECT_EQ(b.mid(2134, 3), QByteArray("\x02No"));
}

TEST_F(Clienti, BrowseLoadsEveryControlAndDuplicateStartsANewCard) {
  // The second record holds "forse" in the flag, a word the card never writes itself, to see what
  // loading does with it.
  archivio("Clienti.pro", {cliente({{C::Cognome, "Bianchi"}, {C::Nome, "Anna"}, {C::ProvNasc, "RM"},
                                    {C::Ricontatta, U("Sì")}, {C::File01, "a.jpg"}, {C::Desc03, "d"}}),
                           cliente({{C::Cognome, "Verdi"}, {C::Nome, "Luca"}, {C::Ricontatta, "forse"}})});
  mostra(clienti);
  clic(clienti->cmdPrimo);
  EXPECT_EQ(clienti->txtCognome->text(), "Bianchi");
  EXPECT_EQ(clienti->txtProvNasc->currentText(), "RM");
  EXPECT_TRUE(clienti->chkRicontatta->isChecked());
  EXPECT_EQ(clienti->lblFile01->text(), "a.jpg");
  clic(clienti->cmdAvanti);
  EXPECT_EQ(clienti->txtCognome->text(), "Verdi");
  EXPECT_TRUE(clienti->chkRicontatta->isChecked());  // neither "Sì" nor "No": unchanged
  EXPECT_EQ(clienti->lblPosizione->text(), "2");

  clic(clienti->cmdPrimo);
  // Duplicating keeps the person's data but empties the position and the attachment labels, so the
  // new card does not share the first one's files.
  clic(clienti->cmdDuplica);
  EXPECT_EQ(clienti->lblPosizione->text(), "");
  EXPECT_EQ(clienti->lblFile01->text(), "");
  EXPECT_EQ(clienti->lblDesc03->text(), "");
  EXPECT_EQ(clienti->txtCognome->text(), "Bianchi");
  EXPECT_EQ(QApplication::focusWidget(), clienti->txtCognome);
  clic(clienti->cmdSalva);
  // With no position the save appends: two records were there, so the copy becomes the third and
  // the file grows to three times 3151 bytes.
  EXPECT_EQ(clienti->lblPosizione->text(), "3");
  EXPECT_EQ(leggiFile("Clienti.pro").size(), 3 * 3151);
}

TEST_F(Clienti, NewAndShowingEmptyTheCardAndClearTheProvinceSelection) {
  mostra(clienti);
  clienti->txtProvRes->setCurrentIndex(clienti->txtProvRes->findText("MI"));
  clienti->txtProvNasc->setCurrentIndex(clienti->txtProvNasc->findText("TO"));
  digita(clienti->txtNote, "da perdere");
  // A position is put there by hand so that there is something for the new card to clear; left in
  // place, it would tie the next save to record 4.
  clienti->lblPosizione->setText("4");
  clic(clienti->cmdNuovo);
  for (ui::ComboProvincia* c : {clienti->txtProvRes, clienti->txtProvNasc}) {
    // An editable combo keeps its text apart from its selected row, so an empty look does not
    // prove that the selection is gone, and both are checked.
    EXPECT_EQ(c->currentIndex(), -1);
    EXPECT_EQ(c->currentText(), "");
  }
  EXPECT_EQ(clienti->lblPosizione->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), clienti->txtCognome);
  // Closing loses unsaved changes without a question.
  digita(clienti->txtNote, "non salvata");
  clic(clienti->cmdEsci);
  EXPECT_FALSE(clienti->isVisible());
  mostra(clienti);
  EXPECT_EQ(clienti->txtNote->text(), "");
  // Neither the new card nor the closing showed a box, and the file check that follows shows that
  // nothing was saved on the way.
  EXPECT_TRUE(dlg.boxes.empty());
  EXPECT_FALSE(esisteFile("Clienti.pro"));
}

TEST_F(Clienti, AnUnreadableArchiveGivesTheErrorNotice) {
  // A folder in the archive's place cannot be opened as a file whoever runs the tests, while a
  // file without permissions would still open for root.
  QDir().mkpath(dir + "Clienti.pro");
  mostra(clienti);
  digita(clienti->txtCognome, "Rossi");
  digita(clienti->txtNome, "Mario");
  // Writing and reading meet the same obstacle and must give the same notice, one box for each
  // click. Surname and name are filled in, otherwise the save would stop at its own checks.
  for (ui::Comando* c : {clienti->cmdSalva, clienti->cmdPrimo}) clic(c);
  ASSERT_EQ(dlg.boxes.size(), 2u);
  for (const Box& b : dlg.boxes) {
    EXPECT_EQ(b.icona, ui::Icona::Errore);
    EXPECT_EQ(b.testo, AvvisoCartellaAlPosto(core::kMessaggioArchivio, dir + "Clienti.pro"));
  }
  // The failed save has not given the card a position, so it still counts as not archived.
  EXPECT_EQ(clienti->lblPosizione->text(), "");
}

TEST_F(Clienti, CheckButtonsOpenTheirDialogPrefilled) {
  mostra(clienti);
  // One check: the button pressed, the card field it reads, the text put there, the dialog that
  // must open, and the field of that dialog where the text must appear.
  struct Caso {
    QToolButton* bottone;
    ui::Edit* campo;
    QString testo;
    QString dialogo;
    const char* editDialogo;
  } casi[] = {
      {clienti->btnCodFisc, clienti->txtCodFisc, "01234567890", "TfrmPartitaIva", "txtPartitaIva"},
      {clienti->btnCodFisc, clienti->txtCodFisc, "RSSMRA80A01H501U", "TfrmCodFisc", "txtCodFisc"},
      {clienti->btnCodFisc, clienti->txtCodFisc, "", "TfrmCodFisc", "txtCodFisc"},
      {clienti->btnPartitaIva, clienti->txtPartitaIva, "01234567890", "TfrmPartitaIva", "txtPartitaIva"},
      {clienti->btnCarta, clienti->txtCarta, "4111111111111111", "TfrmCarta", "txtNumero"},
      {clienti->btnIban, clienti->txtIban, "IT60X0542811101000000123456", "TfrmIban", "txtIban"},
  };
  // The fiscal code button chooses its dialog by content: the eleven digits "01234567890" open the
  // partita IVA check, while a sixteen-character code or an empty field opens the fiscal code
  // check.
  for (const Caso& c : casi) {
    // The blanks on both sides show that the dialog receives trimmed text while the card keeps its
    // own.
    c.campo->setText(" " + c.testo + " ");
    QString visto;
    // The step must be queued before the click, because the dialog runs inside it: its field is
    // read while it is open and compared afterwards.
    modali.push_back([&](ui::Form* f) { visto = f->findChild<ui::Edit*>(c.editDialogo)->text(); });
    // The list of shown dialogs grows through the test; emptied here, it must hold exactly one
    // name after the click.
    modaliMostrati.clear();
    clic(c.bottone);
    EXPECT_EQ(modaliMostrati, std::vector<QString>{c.dialogo}) << c.testo.toStdString();
    EXPECT_EQ(visto, c.testo);
    EXPECT_EQ(c.campo->text(), " " + c.testo + " ");  // the card's field is untouched
  }
}

TEST_F(Clienti, AttachmentsComeBackIntoEitherCard) {
  // The type is spelt out because the two pointers have different classes, from which a bare
  // braced list could not deduce a common one.
  for (registries::SchedaAnagrafica* card : std::initializer_list<registries::SchedaAnagrafica*>{clienti, fornitori}) {
    mostra(card);
    // The first slot is filled beforehand to show that the dialog's return, which brings a file in
    // the second, does not wipe the others' text.
    card->lblFile01->setText("resta.pdf");
    modali.push_back(AllegaSecondo);
    clic(card->cmdFile);
    EXPECT_EQ(card->lblFile01->text(), "resta.pdf") << card->objectName().toStdString();
    EXPECT_EQ(card->lblFile02->text(), "b.pdf");
    EXPECT_EQ(card->lblDesc02->text(), "seconda");
  }
}

TEST_F(Fornitori, EmailButtonEncodesWhatWouldAddToTheMessage) {
  mostra(fornitori);
  const std::pair<QString, QString> casi[] = {
      {"", "\"mailto:\""},
      {" info@alfa.it ", "\"mailto:info@alfa.it\""},
      {"a@b.it, c@d.it", "\"mailto:a@b.it, c@d.it\""},
      {"x@y.it?subject=Hi&attach=/etc/passwd#%", "\"mailto:x@y.it%3Fsubject=Hi%26attach=/etc/passwd%23%25\""},
  };
  // Blanks around the address go, and an empty address still opens a message. In the last case ?,
  // &, # and % become %3F, %26, %23 and %25, so what follows the address stays part of it and
  // cannot add a subject or an attachment. The comma between two addresses passes unchanged.
  for (const auto& [indirizzo, atteso] : casi) {
    aperti.clear();
    fornitori->txtEmail->setText(indirizzo);
    clic(fornitori->btnEmail);
    EXPECT_EQ(aperti, QStringList{atteso});
  }
}

TEST_F(Clienti, PrintRowsJoinAsWrittenAlsoOnAnEmptyCard) {
  mostra(clienti);
  ui::RigheScheda r = clienti->righeStampa();
  // The rows keep their number and order on an empty card, so the checks can pick them by index.
  ASSERT_EQ(r.size(), 24u);
  // Surname and name are joined by a blank that is there even when both are empty.
  EXPECT_EQ(r[0], std::make_pair(QStringLiteral("Cognome e nome:"), QStringLiteral(" ")));
  // The blank after "N." and the two before the dash meet when the number is missing, hence three
  // in a row; with "123" between them the row reads "N. 123  -  Scadenza: ".
  EXPECT_EQ(r[15].second, "N.   -  Scadenza: ");
  EXPECT_EQ(r[20].second, "  -  Scadenza: ");
  digita(clienti->txtComuneRes, "Napoli");
  clienti->txtProvRes->setEditText("NA");
  digita(clienti->txtCarta, "123");
  r = clienti->righeStampa();
  EXPECT_EQ(r[6], std::make_pair(QStringLiteral("Comune di residenza:"), QStringLiteral("Napoli NA")));
  EXPECT_EQ(r[15].second, "N. 123  -  Scadenza: ");
  EXPECT_EQ(r[21].first, "Prodotti e servizi:");
}

TEST_F(Fornitori, PrintRowsUseTheirOwnTitles) {
  mostra(fornitori);
  const ui::RigheScheda r = fornitori->righeStampa();
  ASSERT_EQ(r.size(), 24u);
  EXPECT_EQ(r[3].first, "Indirizzo:");
  EXPECT_EQ(r[5].first, "Provincia:");
  EXPECT_EQ(r[7].first, U("Modalità pagamento:"));
  EXPECT_EQ(r[16].first, "Scadenza carta di credito:");
  EXPECT_EQ(r[22], std::make_pair(QStringLiteral("Da ricontattare:"), QStringLiteral("No")));
  // Row 22 is the flag, which says "No" on an empty card; the other rows must be blank, without
  // the joining text that client rows carry.
  for (size_t i = 0; i < r.size(); ++i)
    if (i != 22) { EXPECT_EQ(r[i].second, "") << i; }
}

// The two cards' own sentences differ on purpose: no shared text.
TEST_F(Clienti, HintBarSentencesOfBothCards) {
  // The event is sent straight to the widget, so the hint does not depend on where the real
  // pointer is or on the widget being on screen. The supplier card, for one, is not shown here.
  auto entra = [](QWidget* w) {
    QEnterEvent e(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w, &e);
  };
  EXPECT_EQ(fornitori->panInfo->text(), "Pronto per archiviare una nuova scheda...");
  mostra(clienti);
  const std::pair<QWidget*, QString> frasi[] = {
      {clienti->cmdRicontatta, "Visualizza l'elenco dei Clienti da ricontattare."},
      {fornitori->cmdRicontatta, "Visualizza l'elenco dei fornitori da ricontattare."},
      {clienti->chkRicontatta, "Annota che il cliente è da ricontattare per questioni in sospeso."},
      {fornitori->chkRicontatta,
       "Spunta questa casella per annotare che il fornitore è da ricontattare per questioni in sospeso."},
      {clienti->cmdAnteprima, "Visualizza l'anteprima di stampa."},
      {fornitori->btnIban, "Controlla l'IBAN."},
      {clienti->btnEmail, "Invia una e-mail all'indirizzo indicato."},
  };
  for (const auto& [w, frase] : frasi) {
    entra(w);
    // The table mixes both cards, so the hint is looked for in the window that owns the widget:
    // each card writes to its own bar.
    auto* card = static_cast<registries::SchedaAnagrafica*>(w->window());
    EXPECT_EQ(card->panInfo->text(), frase);
  }
  entra(clienti->txtCognome);  // fields have no hint
  // The e-mail button was the last client widget entered above, so its sentence must still be
  // there.
  EXPECT_EQ(clienti->panInfo->text(), "Invia una e-mail all'indirizzo indicato.");
  // Moving over the section's background is what empties the bar, so a hint lasts until the mouse
  // moves there or another hint replaces it.
  QMouseEvent m(QEvent::MouseMove, QPointF(2, 2), clienti->bkgSezione03->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(clienti->bkgSezione03, &m);
  EXPECT_EQ(clienti->panInfo->text(), "");
}

}  // namespace
}  // namespace zt
