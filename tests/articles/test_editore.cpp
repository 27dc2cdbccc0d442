// The shared command set on a small editor of its own: flags, required fields
// in order, the icon table, defaults.
#include <QCheckBox>
#include <QComboBox>
#include <QTest>
#include <QVBoxLayout>

#include "core/Cartella.h"
#include "support/Support.h"
#include "ui/Controlli.h"
#include "ui/Editore.h"

namespace zt {
namespace {

// Each field is stored as one length byte plus its capacity, so a record is 29 characters and 5
// length bytes, 34 in all. The fields start at bytes 0, 11, 14, 25 and 31, the offsets the tests
// below read. It is static because the editor's configuration keeps a pointer to it.
const core::Tracciato& tracciato() {
  static const core::Tracciato t{{"Nome", 10}, {"Flag", 2}, {"Citta", 10}, {"Nascosto", 5}, {"Prov", 2}};
  return t;
}

// An editor over Prova.pro: two required fields, a flag, a hidden label, a combo box.
class Prova : public ui::Form {
 public:
  Prova() {
    auto* v = new QVBoxLayout(this);
    for (auto** e : {&txtNome, &txtCitta}) {
      *e = new ui::Edit(this);
      v->addWidget(*e);
    }
    chkFlag = new QCheckBox(this);
    v->addWidget(chkFlag);
    cmbProv = new QComboBox(this);
    // Editable, so that a code outside the list, such as PZ, can be typed.
    cmbProv->setEditable(true);
    cmbProv->addItems({"AG", "RM"});
    v->addWidget(cmbProv);
    lblNascosto = ui::creaEtichettaNascosta(this, "lblNascosto");
    lblPosizione = new QLabel(this);
    panInfo = new QLabel(ui::kProntoNuovaScheda, this);
    ui::ConfigEditore c;
    c.tracciato = &tracciato();
    // A function, not a string: the fixture constructs this form before its SetUp runs, so the
    // path is worked out when it is asked for, not here.
    c.percorso = [] { return core::FileProgramma("Prova.pro"); };
    // The numbers are positions in the record layout above and must follow its order.
    c.campi = {{0, txtNome}, {1, chkFlag}, {2, txtCitta}, {3, lblNascosto}, {4, cmbProv}};
    c.predefiniti = {{txtCitta, "Roma"}};
    c.primoCampo = txtNome;
    // The optional third value is the control that gets the focus when the field is empty. For the
    // city it is the name field, so a test can tell the two apart.
    c.obbligatori = {{txtNome, "manca il nome"}, {txtCitta, "manca la citta", txtNome}};
    c.altriAllegati = {lblNascosto};
    c.icone = ui::kIconeAnagrafiche;
    c.lblPosizione = lblPosizione;
    c.panInfo = panInfo;
    // Deliberately not the order of the record, so following the chain can't be confused with
    // following the fields.
    c.catenaInvio = {txtNome, cmbProv, txtCitta};
    // Comes last, since the configuration holds pointers to the controls created above.
    editore.configura(std::move(c));
  }
  ui::Edit* txtNome;
  ui::Edit* txtCitta;
  QCheckBox* chkFlag;
  QComboBox* cmbProv;
  QLabel* lblNascosto;
  QLabel* lblPosizione;
  QLabel* panInfo;
  ui::Editore editore;
};

// A field as stored: length byte, text, zeros up to the capacity. "h" with capacity 5 gives 01,
// the letter and four zeros. The text must not be longer than the capacity, or the following
// fields would shift.
QByteArray campo(const QByteArray& testo, int capacita) {
  QByteArray b(1, char(testo.size()));
  return b + testo + QByteArray(capacita - testo.size(), '\0');
}

class Editore : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The form is shown and made active because the application's focus widget, which several
    // tests check, belongs to the active window.
    f.show();
    QApplication::setActiveWindow(&f);
  }
  Prova f;
};

TEST_F(Editore, FlagsLoadOnlyFromTheirTwoValues) {
  QByteArray b;
  // The order matters. "Si" follows a record that ticks the box, so reading it as a no would show;
  // the empty flag follows "No", so reading it as a yes would show.
  for (const QByteArray& flag : {QByteArray("S\xec"), QByteArray("Si"), QByteArray("No"), QByteArray()})
    b += campo("n", 10) + campo(flag, 2) + campo("c", 10) + campo("h", 5) + campo("RM", 2);
  scriviFile("Prova.pro", b);
  f.editore.primo();
  EXPECT_TRUE(f.chkFlag->isChecked());
  f.editore.avanti();  // "Si" without the accent leaves the box as it was
  EXPECT_TRUE(f.chkFlag->isChecked());
  f.editore.avanti();
  EXPECT_FALSE(f.chkFlag->isChecked());
  f.editore.avanti();  // empty: unchanged
  EXPECT_FALSE(f.chkFlag->isChecked());
  EXPECT_EQ(f.lblNascosto->text(), "h");
  EXPECT_EQ(f.cmbProv->currentText(), "RM");
  // Positions count from 1, so the fourth record shows 4.
  EXPECT_EQ(f.lblPosizione->text(), "4");
}

TEST_F(Editore, NewSetsDefaultsAndTheSaveStoresFlagsAsSiNo) {
  // The controls are filled first, so that the new record has something to clear.
  f.chkFlag->setChecked(true);
  f.lblNascosto->setText("x");
  f.cmbProv->setCurrentIndex(1);
  f.editore.nuovo();
  EXPECT_FALSE(f.chkFlag->isChecked());
  EXPECT_EQ(f.cmbProv->currentIndex(), -1);  // no list item left selected
  EXPECT_EQ(f.cmbProv->currentText(), "");
  EXPECT_EQ(f.txtCitta->text(), "Roma");
  EXPECT_EQ(f.lblNascosto->text(), "");
  EXPECT_EQ(QApplication::focusWidget(), f.txtNome);
  digita(f.txtNome, "Ugo");
  f.chkFlag->setChecked(true);
  f.editore.salva();
  // The name takes 11 bytes, so the flag starts at byte 11: length 2, S and the accented i as a
  // single Latin-1 byte.
  EXPECT_EQ(leggiFile("Prova.pro").mid(11, 3), QByteArray("\x02S\xec"));
  f.chkFlag->setChecked(false);
  f.editore.salva();
  EXPECT_EQ(leggiFile("Prova.pro").mid(11, 3), QByteArray("\x02No"));
  // Still one record after two saves: the second rewrote the first instead of adding to the file.
  EXPECT_EQ(leggiFile("Prova.pro").size(), 34);
}

TEST_F(Editore, RequiredFieldsInOrderWithTheirFocus) {
  f.editore.nuovo();
  // The new record put the default city here; it is cleared so that both required fields are
  // empty. The first save then reports just the name.
  f.txtCitta->clear();
  fuoco(f.txtCitta);
  f.editore.salva();
  digita(f.txtNome, "Ugo");
  fuoco(f.txtCitta);
  f.editore.salva();
  EXPECT_EQ(dlg.testi(), (QStringList{"manca il nome", "manca la citta"}));
  EXPECT_EQ(dlg.boxes[1].icona, ui::Icona::Avviso);
  EXPECT_EQ(QApplication::focusWidget(), f.txtNome);  // the focus field may differ from the checked one
  EXPECT_FALSE(esisteFile("Prova.pro"));
}

TEST_F(Editore, ArchiveFailuresUseTheEditorsIcons) {
  // A folder with the archive's name makes it impossible to open as a file. The required fields
  // are filled in, so the save gets as far as the archive, and the three commands give one message
  // each.
  QDir().mkpath(dir + "Prova.pro");
  f.txtNome->setText("n");
  f.txtCitta->setText("c");
  f.lblPosizione->setText("1");
  f.editore.primo();
  f.editore.salva();
  f.editore.duplica();
  ASSERT_EQ(dlg.boxes.size(), 3u);
  for (const Box& b : dlg.boxes) {
    EXPECT_EQ(b.testo, AvvisoCartellaAlPosto(core::kMessaggioArchivio, dir + "Prova.pro"));
    EXPECT_EQ(b.icona, ui::Icona::Errore);
  }
}

TEST_F(Editore, AStrayRecordNumberIsAnArchiveErrorNotACrash) {
  scriviFile("Prova.pro", campo("n", 10) + campo("No", 2) + campo("c", 10) + campo("h", 5) + campo("", 2));
  f.txtNome->setText("nuovo");
  f.txtCitta->setText("c");
  // Not a number, below the first record, and past the end of a file that has one record.
  for (const char* pos : {"abc", "0", "9"}) {
    dlg.boxes.clear();
    f.lblPosizione->setText(pos);
    f.editore.salva();
    ASSERT_EQ(dlg.testi(), QStringList{core::kMessaggioArchivio}) << pos;
  }
  EXPECT_EQ(leggiFile("Prova.pro").size(), 34);
}

// The save in steps: the hook before the required fields, then the
// preparation, whose values are checked against the numeric fields before any
// of them reaches a control, then the write and the hook after it.
TEST_F(Editore, SaveStepsRefuseANumberThatWouldBeCut) {
  QStringList passi;
  QString calcolato;
  // Works on a copy of the current configuration, so the controls and required fields stay as they
  // were and just the steps are added.
  ui::ConfigEditore c = f.editore.config();
  c.campi[2].numerico = true;  // Citta, 10 characters
  c.numeroTroppoLungo = {"numero troppo lungo", f.txtNome};
  // The comma records the step and then returns true, which lets the save go on.
  c.primaDegliObbligatori = [&] { return passi.append("prima"), true; };
  c.prepara = [&](ui::ValoriCalcolati& v) {
    passi.append("prepara");
    // With no computed text the list stays empty, and the check falls on what the controls hold.
    if (!calcolato.isEmpty()) v = {{f.txtCitta, calcolato}, {f.lblNascosto, "x"}};
    return true;
  };
  c.dopoSalvataggio = [&] { passi.append("dopo"); };
  f.editore.configura(std::move(c));
  f.editore.nuovo();

  // The missing name stops the save after the first hook; the preparation isn't reached.
  f.editore.salva();  // no name
  EXPECT_EQ(passi, QStringList{"prima"});
  digita(f.txtNome, "Ugo");
  // Eleven characters for a field of ten.
  calcolato = "12345678901";
  fuoco(f.txtCitta);
  f.editore.salva();
  EXPECT_EQ(dlg.testi(), (QStringList{"manca il nome", "numero troppo lungo"}));
  EXPECT_EQ(QApplication::focusWidget(), f.txtNome);
  EXPECT_EQ(f.txtCitta->text(), "Roma");  // nothing computed was written
  EXPECT_EQ(f.lblNascosto->text(), "");
  EXPECT_FALSE(esisteFile("Prova.pro"));

  calcolato.clear();  // a control's own text is checked as well
  // Eleven letters remain even without the blanks around them, still one more than the field
  // holds.
  f.txtCitta->setText("  abcdefghijk ");
  f.editore.salva();
  EXPECT_EQ(dlg.testi().last(), "numero troppo lungo");
  EXPECT_FALSE(esisteFile("Prova.pro"));

  passi.clear();
  // Exactly ten characters: the longest number that is accepted.
  calcolato = "1234567890";
  f.editore.salva();
  EXPECT_EQ(passi, (QStringList{"prima", "prepara", "dopo"}));
  EXPECT_EQ(f.txtCitta->text(), "1234567890");
  EXPECT_EQ(f.lblNascosto->text(), "x");
  // The city starts at byte 14, after 11 bytes of name and 3 of flag; its length byte is 10. The
  // literal is split because the hex escape would otherwise take in the digits that follow.
  EXPECT_EQ(leggiFile("Prova.pro").mid(14, 11), QByteArray("\x0a" "1234567890"));
  EXPECT_EQ(f.lblPosizione->text(), "1");

  // The step's type also accepts a function without parameters; the list passed to it is simply
  // not used.
  ui::Preparazione senzaValori = [] { return false; };  // a preparation that writes its controls itself
  ui::ValoriCalcolati v;
  EXPECT_FALSE(senzaValori(v));
}

TEST_F(Editore, EnterChainPassesThroughAComboAndWrapsAround) {
  fuoco(f.txtNome);
  premi(f.txtNome, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.cmbProv);
  QTest::keyClicks(QApplication::focusWidget(), "PZ");
  premi(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.txtCitta);
  EXPECT_EQ(f.cmbProv->currentText(), "PZ");
  // By default an editable QComboBox adds typed text to its list on Enter, so an unchanged count
  // shows that the key was used for the chain.
  EXPECT_EQ(f.cmbProv->count(), 2);  // Enter added nothing to the list
  premi(f.txtCitta, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.txtNome);
}

}  // namespace
}  // namespace zt
