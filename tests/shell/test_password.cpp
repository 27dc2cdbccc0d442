// Login and password change against the bytes of unins000.dll.
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <csignal>

#include "core/Cartella.h"
#include "shell/AccessoFixture.h"
#include "support/DiscoSenzaSpazio.h"
#include "support/Illeggibile.h"

namespace {

// Drives the login and change-password screens with simulated typing, keys and clicks, then checks
// the message boxes, the focus, which window is visible and the exact content of the password
// file. Both fixtures build on AccessoTest and share its windows, its folder dir and the list
// dlg.boxes. That list keeps growing until a test clears it, so a check on the number of boxes
// counts everything shown since the last clear. A test puts the password file in the state it
// needs before it presses OK or Enter.
const QString kErrata = QStringLiteral("Attenzione: password errata.");
const QString kErroreLettura = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. Si consiglia di "
    "reinstallare il software.");
const QString kVecchiaErrata = QStringLiteral("Attenzione: vecchia password errata.");
const QString kNonConfermata = QStringLiteral(
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario reinserire entrambi i "
    "valori.");
const QString kErroreModifica = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si consiglia di "
    "reinstallare il software.");
const QString kNonAmmessi = QStringLiteral("Attenzione: la nuova password contiene caratteri non ammessi.");
const QString kCompletata = QStringLiteral("Modifica della password completata con successo.");
// Separates the general error sentence from the detail on the file and the obstacle. The
// startsWith checks include it, so the order LF CR LF CR is part of what is tested.
const QString kParagrafo = QStringLiteral("\n\r\n\r");

// Reads the asset from the source tree and falls back to a fixed text when the file cannot be
// opened. With ZOZ_SOURCE_DIR unset the path becomes /assets/unins000.dll, which normally leads to
// the fallback.
QByteArray Installato() {
  QFile f(QString::fromLocal8Bit(qgetenv("ZOZ_SOURCE_DIR")) + "/assets/unins000.dll");
  if (f.open(QIODevice::ReadOnly)) return f.readAll();
  // The tests that call Installato must pass with this text as well as with the asset, so both
  // have to hold the same password.
  return "[Accesso]\r\nValore=74C85CE4FA2E9AF5123FF0B5C8ED\r\n";
}

}  // namespace

// Starts without choosing a stored password: each test that needs a file writes its own before
// typing.
class LoginTest : public AccessoTest {
 protected:
  // Types the password and confirms it with Enter or with a click on OK.
  void Accedi(const QString& testo, bool conInvio) {
    // An accepted password stays in the field, so the field is emptied after the screen is shown
    // and before typing. Otherwise a loop would start its next round with the old text still
    // there.
    MostraLogin();
    frmPassword->txtPassword->clear();
    zt::digita(frmPassword->txtPassword, testo);
    if (conInvio)
      zt::premi(frmPassword->txtPassword, Qt::Key_Return);
    else
      zt::clic(frmPassword->cmdOK);
  }
  // Both halves matter: the launcher must be open and the login screen must be gone.
  bool Entrato() const { return frmAvvio->isVisible() && !frmPassword->isVisible(); }
};

TEST_F(LoginTest, InstalledFileHoldsTheFirstAccessPassword) {
  // section('=', 1) takes everything after the first equals sign, and trimmed() drops the closing
  // CR LF. This works only while the value is the last thing in the file, since a following line
  // would be taken along with it.
  EXPECT_EQ(core::CryptDecode(QString::fromLatin1(Installato()).section('=', 1).trimmed()),
            QStringLiteral("PAROLAINIZIALE"));
}

TEST_F(LoginTest, AcceptedPasswords) {
  struct Caso {
    QString memorizzata, digitata;
  };
  // The typed text is trimmed and only a..z are upper-cased before the comparison. So " a b "
  // becomes "A B" with its inner space kept, and "caffÈ" becomes "CAFFÈ" because its È was already
  // typed as a capital.
  const Caso casi[] = {
      {"PAROLAINIZIALE", "parolainiziale"},
      {"PAROLAINIZIALE", "PAROLAINIZIALE"},
      {"PAROLAINIZIALE", "  ParolaIniziale  "},
      {"CAFFÈ", "caffÈ"},
      {"A B", " a b "},
  };
  for (const Caso& c : casi) {
    for (bool invio : {true, false}) {
      SCOPED_TRACE((c.digitata + (invio ? " + Enter" : " + OK")).toStdString());
      // The previous round left the launcher open. Without this, Entrato could find it visible
      // from that earlier login.
      frmAvvio->hide();
      scriviFile("unins000.dll", FilePassword(c.memorizzata));
      Accedi(c.digitata, invio);
      EXPECT_TRUE(Entrato());
      // The list is not cleared between rounds, so a box shown in one round also fails the rounds
      // after it.
      EXPECT_TRUE(dlg.boxes.empty());
      EXPECT_EQ(frmPassword->txtPassword->text(), c.digitata);  // the field keeps its text
    }
  }
}

// Goes through the whole login with the installed bytes, where the test above only decodes the
// value.
TEST_F(LoginTest, TheInstalledFileOpensTheLauncher) {
  scriviFile("unins000.dll", Installato());
  Accedi("parolainiziale", true);
  EXPECT_TRUE(Entrato());
}

TEST_F(LoginTest, WrongPasswordEmptiesAndFocusesTheField) {
  struct Caso {
    const char* nome;
    // nullopt stands for no file at all, as opposed to a file with the wrong content.
    std::optional<QByteArray> file;
    QString digitata;
  };
  // "caffè" becomes "CAFFè", since è is outside a..z, and so differs from "CAFFÈ". A missing file,
  // section or key gets the same answer as a wrong password, not the reading error.
  const Caso casi[] = {
      {"wrong", FilePassword("PAROLAINIZIALE"), "parola"},
      {"accent case differs", FilePassword("CAFFÈ"), "caffè"},
      {"missing file", std::nullopt, "parolainiziale"},
      {"no section", QByteArray("[Altro]\r\nValore=74C85CE4FA2E9AF5123FF0B5C8ED\r\n"), "parolainiziale"},
      {"no key", QByteArray("[Accesso]\r\nChiave=74C85CE4FA2E9AF5123FF0B5C8ED\r\n"), "parolainiziale"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    dlg.boxes.clear();
    // Clears away the file of the round before, otherwise the "missing file" case would still find
    // the "CAFFÈ" one.
    QFile::remove(dir + "unins000.dll");
    if (c.file) scriviFile("unins000.dll", *c.file);
    Accedi(c.digitata, false);
    EXPECT_FALSE(frmAvvio->isVisible());
    EXPECT_TRUE(frmPassword->isVisible());
    // Fatal on purpose, because the next lines index boxes[0].
    ASSERT_EQ(dlg.boxes.size(), 1u);
    EXPECT_EQ(dlg.boxes[0].tipo, zt::Box::Messaggio);
    EXPECT_EQ(dlg.boxes[0].testo, kErrata);
    EXPECT_EQ(frmPassword->txtPassword->text(), "");
    EXPECT_TRUE(HaFuoco(frmPassword->txtPassword));
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    EXPECT_EQ(esisteFile("unins000.dll"), c.file.has_value());  // nothing creates the file
  }
}

// Three spaces count as no password: OK stays off and Enter gives neither a box nor a login. One
// visible character turns OK on, and deleting it turns OK off again.
TEST_F(LoginTest, BlankPasswordNeverEnablesOkAndEnterDoesNothing) {
  scriviFile("unins000.dll", FilePassword("PAROLAINIZIALE"));
  MostraLogin();
  EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
  zt::digita(frmPassword->txtPassword, "   ");
  EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
  zt::premi(frmPassword->txtPassword, Qt::Key_Return);
  EXPECT_TRUE(dlg.boxes.empty());
  EXPECT_FALSE(frmAvvio->isVisible());
  EXPECT_TRUE(HaFuoco(frmPassword->txtPassword));
  zt::digita(frmPassword->txtPassword, "x");
  EXPECT_TRUE(frmPassword->cmdOK->isEnabled());
  zt::premi(frmPassword->txtPassword, Qt::Key_Backspace);
  EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
}

TEST_F(LoginTest, BlankStoredPasswordIsNeverMatched) {
  // A stored value that unscrambles to blanks only cannot be entered.
  scriviFile("unins000.dll", FilePassword("  "));
  MostraLogin();
  zt::digita(frmPassword->txtPassword, "  ");
  // Calls the handler directly, since OK is disabled for a blank entry and a click would not reach
  // it. Stored and typed text are the same two blanks here, so the handler itself has to refuse
  // them.
  frmPassword->cmdOKClick();
  EXPECT_FALSE(frmAvvio->isVisible());
}

TEST_F(LoginTest, NonHexadecimalStoredValueGivesTheReadingError) {
  // The value starts with valid hexadecimal pairs and breaks only at ZZ, so a good beginning is
  // not enough.
  scriviFile("unins000.dll", "[Accesso]\r\nValore=74C8ZZ\r\n");
  Accedi("parolainiziale", false);
  // Compares the whole list, so there must be exactly one box, with no detail added after the
  // general sentence.
  EXPECT_EQ(dlg.testi(), QStringList{kErroreLettura});
  EXPECT_EQ(dlg.boxes[0].tipo, zt::Box::Messaggio);
  EXPECT_TRUE(frmPassword->isVisible());
  EXPECT_FALSE(frmAvvio->isVisible());
  EXPECT_EQ(frmPassword->txtPassword->text(), "");  // emptied, as after any notice
  EXPECT_TRUE(HaFuoco(frmPassword->txtPassword));
}

// A password file that is there but cannot be read is told, naming it and
// what stands in the way: never "password errata", which would send the user
// to reset a password that is right. Once mended, the password typed anew enters.
TEST_F(LoginTest, FileIlleggibileDettoNonPasswordErrata) {
  const QString path = dir + "unins000.dll";
  for (const zt::FileIlleggibile& k : zt::kFileIlleggibili) {
    SCOPED_TRACE(k.nome);
    // The second half of each round logs in, so the launcher has to be hidden again before the
    // next kind of obstacle.
    frmAvvio->hide();
    dlg.boxes.clear();
    scriviFile("unins000.dll", FilePassword("PAROLAINIZIALE"));
    k.rompi(path);
    // Taken after the file is broken and before the login, so the later comparison shows only what
    // the login itself did to the folder.
    const QStringList prima = zt::Stato(dir);
    std::string perche;
    // Come runs the action under the conditions that k needs and returns false, with the reason in
    // perche, when it cannot. The skip leaves the whole test, so the remaining kinds are not tried
    // either.
    if (!zt::Come(k, dir, perche, [&] { Accedi("parolainiziale", true); })) GTEST_SKIP() << perche;
    ASSERT_EQ(dlg.boxes.size(), 1u);
    const QString& testo = dlg.boxes[0].testo;
    SCOPED_TRACE(testo.toStdString());
    EXPECT_TRUE(testo.startsWith(kErroreLettura + kParagrafo));
    EXPECT_TRUE(testo.contains(path));
    EXPECT_TRUE(testo.contains(QString::fromUtf8(k.lettura)));
    EXPECT_FALSE(testo.contains("password errata"));
    EXPECT_FALSE(frmAvvio->isVisible());
    EXPECT_EQ(frmPassword->txtPassword->text(), "");
    EXPECT_TRUE(HaFuoco(frmPassword->txtPassword));
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    EXPECT_EQ(zt::Stato(dir), prima);  // nothing written, created or removed

    k.ripara(path, FilePassword("PAROLAINIZIALE"));
    dlg.boxes.clear();
    // An assertion this time rather than a skip, because the same conditions were already obtained
    // earlier in this round.
    ASSERT_TRUE(zt::Come(k, dir, perche, [&] { Accedi("parolainiziale", true); }));
    EXPECT_TRUE(dlg.boxes.empty());
    EXPECT_TRUE(Entrato());
  }
}

TEST_F(LoginTest, EsciEndsTheProgram) {
  MostraLogin();
  zt::clic(frmPassword->cmdEsci);
  // fini tells a real exit from a mere change of screen: the cmdEsci of the change screen must
  // leave it at 0.
  EXPECT_EQ(fini, 1);
  EXPECT_FALSE(frmPassword->isVisible());
  EXPECT_FALSE(frmAvvio->isVisible());
}

TEST_F(LoginTest, CambiaPasswordSwapsTheScreens) {
  scriviFile("unins000.dll", FilePassword("PAROLAINIZIALE"));
  MostraLogin();
  zt::clic(frmPassword->btnCambiaPassword);
  EXPECT_TRUE(frmCambiaPassword->isVisible());
  EXPECT_FALSE(frmPassword->isVisible());
  EXPECT_TRUE(HaFuoco(frmCambiaPassword->txtPasswordOld));
  EXPECT_FALSE(frmCambiaPassword->cmdOK->isEnabled());
}

// Each test starts on the change screen, reached through the login as a user would, with
// PAROLAINIZIALE stored.
class CambioTest : public AccessoTest {
 protected:
  void SetUp() override {
    AccessoTest::SetUp();
    scriviFile("unins000.dll", FilePassword("PAROLAINIZIALE"));
    prima = leggiFile("unins000.dll");
    MostraLogin();
    zt::clic(frmPassword->btnCambiaPassword);
  }
  // Only fills the fields, so that a test can alter the file or the folder between typing and
  // pressing OK.
  void Compila(const QString& vecchia, const QString& nuova, const QString& conferma) {
    zt::digita(frmCambiaPassword->txtPasswordOld, vecchia);
    zt::digita(frmCambiaPassword->txtPasswordNew, nuova);
    zt::digita(frmCambiaPassword->txtConferma, conferma);
  }
  void Cambia(const QString& vecchia, const QString& nuova, const QString& conferma) {
    Compila(vecchia, nuova, conferma);
    zt::clic(frmCambiaPassword->cmdOK);
  }
  // Clears the boxes and hides the launcher first, so that the checks that follow see this attempt
  // alone.
  void Login(const QString& testo) {
    dlg.boxes.clear();
    frmAvvio->hide();
    frmPassword->show();
    frmPassword->txtPassword->clear();
    zt::digita(frmPassword->txtPassword, testo);
    zt::premi(frmPassword->txtPassword, Qt::Key_Return);
  }
  // Content of the password file as SetUp wrote it. Tests compare against it to show that a
  // refused or failed change left the file alone.
  QByteArray prima;
};

TEST_F(CambioTest, SuccessfulChangeRewritesTheFileAndReturnsToLogin) {
  // The trimmed new password with a..z upper-cased; other letters as typed.
  Cambia(" ParolaIniziale ", " Nuova è pass ", " Nuova è pass ");
  EXPECT_EQ(dlg.testi(), QStringList{kCompletata});
  EXPECT_EQ(dlg.boxes[0].tipo, zt::Box::Messaggio);
  // " Nuova è pass " loses its outer blanks and becomes "NUOVA è PASS": è keeps its case because
  // only a..z are raised.
  EXPECT_EQ(leggiFile("unins000.dll"), FilePassword("NUOVA è PASS"));
  EXPECT_FALSE(frmCambiaPassword->isVisible());
  EXPECT_TRUE(frmPassword->isVisible());
  EXPECT_EQ(frmPassword->txtPassword->text(), "");
  EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
  EXPECT_TRUE(HaFuoco(frmPassword->txtPassword));
  EXPECT_FALSE(frmAvvio->isVisible());  // a change never logs in

  Login("parolainiziale");
  EXPECT_EQ(dlg.testi(), QStringList{kErrata});
  EXPECT_FALSE(frmAvvio->isVisible());
  // The case of a..z does not matter here, but è must be typed as it was chosen, since it is not
  // converted.
  Login("nuova è PASS");
  EXPECT_TRUE(dlg.boxes.empty());
  EXPECT_TRUE(frmAvvio->isVisible());
}

// Only the value after Valore= is replaced. The comment line, the other section and the CR LF line
// ends must come through unchanged.
TEST_F(CambioTest, ChangeKeepsTheOtherLinesOfTheFile) {
  scriviFile("unins000.dll", "; installazione\r\n[Accesso]\r\nValore=" +
                                 core::CryptEncode("PAROLAINIZIALE").toLatin1() + "\r\n[Altro]\r\nX=1\r\n");
  Cambia("parolainiziale", "abc", "abc");
  EXPECT_EQ(leggiFile("unins000.dll"), "; installazione\r\n[Accesso]\r\nValore=" +
                                           core::CryptEncode("ABC").toLatin1() + "\r\n[Altro]\r\nX=1\r\n");
}

TEST_F(CambioTest, RefusedChangesLeaveTheFileAsItWas) {
  struct Caso {
    const char* nome;
    QString vecchia, nuova, conferma, messaggio;
    // Pointer to the field that must hold the focus after the refusal, applied to the form with
    // ->* below.
    ui::Edit* TfrmCambiaPassword::*fuoco;
    bool svuotaVecchia, svuotaNuove;
  };
  // The confirmation is compared as typed: "Nuova" and "nuova" are refused although both would be
  // stored as NUOVA. The euro sign is U+20AC, beyond the U+00FF limit. A wrong old password
  // empties only its own field, while the other refusals empty the new password and its
  // confirmation.
  const Caso casi[] = {
      {"wrong old", "parola", "nuova", "nuova", kVecchiaErrata, &TfrmCambiaPassword::txtPasswordOld, true, false},
      {"confirmation differs in case", "parolainiziale", "Nuova", "nuova", kNonConfermata,
       &TfrmCambiaPassword::txtPasswordNew, false, true},
      {"confirmation differs", "parolainiziale", "nuova", "nuovo", kNonConfermata, &TfrmCambiaPassword::txtPasswordNew,
       false, true},
      {"character above U+00FF", "parolainiziale", "pass€", "pass€", kNonAmmessi,
       &TfrmCambiaPassword::txtPasswordNew, false, true},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    dlg.boxes.clear();
    // A refusal leaves some fields filled, for instance both new ones after a wrong old password,
    // so all three are emptied before the next case.
    frmCambiaPassword->txtPasswordOld->clear();
    frmCambiaPassword->txtPasswordNew->clear();
    frmCambiaPassword->txtConferma->clear();
    Cambia(c.vecchia, c.nuova, c.conferma);
    EXPECT_EQ(dlg.testi(), QStringList{c.messaggio});
    EXPECT_EQ(dlg.boxes[0].tipo, zt::Box::Messaggio);
    EXPECT_EQ(leggiFile("unins000.dll"), prima);
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_TRUE(HaFuoco(frmCambiaPassword->*c.fuoco));
    EXPECT_EQ(frmCambiaPassword->txtPasswordOld->text().isEmpty(), c.svuotaVecchia);
    EXPECT_EQ(frmCambiaPassword->txtPasswordNew->text().isEmpty(), c.svuotaNuove);
    EXPECT_EQ(frmCambiaPassword->txtConferma->text().isEmpty(), c.svuotaNuove);
    // Each refusal empties at least one field, and OK needs all three.
    EXPECT_FALSE(frmCambiaPassword->cmdOK->isEnabled());
  }
}

// As at login, a missing file counts as a password that does not match, and the attempt must not
// bring a file into being.
TEST_F(CambioTest, MissingFileRefusesTheOldPasswordAndCreatesNothing) {
  QFile::remove(dir + "unins000.dll");
  Cambia("parolainiziale", "nuova", "nuova");
  EXPECT_EQ(dlg.testi(), QStringList{kVecchiaErrata});
  EXPECT_FALSE(esisteFile("unins000.dll"));
}

TEST_F(CambioTest, NonHexadecimalStoredValueGivesTheChangeError) {
  scriviFile("unins000.dll", "[Accesso]\r\nValore=GG\r\n");
  Cambia("parolainiziale", "nuova", "nuova");
  // The same kind of damage that gives the reading error at login gives the change error on this
  // screen.
  EXPECT_EQ(dlg.testi(), QStringList{kErroreModifica});
  EXPECT_EQ(leggiFile("unins000.dll"), "[Accesso]\r\nValore=GG\r\n");
  EXPECT_TRUE(frmCambiaPassword->isVisible());
}

// The same file on the change screen: told, never "vecchia password errata";
// nothing written; once mended the change goes through.
TEST_F(CambioTest, FileIlleggibileDettoNonVecchiaPasswordErrata) {
  const QString path = dir + "unins000.dll";
  for (const zt::FileIlleggibile& k : zt::kFileIlleggibili) {
    SCOPED_TRACE(k.nome);
    dlg.boxes.clear();
    // Needed in each round, because the previous one ended with NUOVA stored.
    scriviFile("unins000.dll", FilePassword("PAROLAINIZIALE"));
    k.rompi(path);
    // This local hides the fixture's member of the same name: here it is a snapshot of the folder,
    // not the content of the file.
    const QStringList prima = zt::Stato(dir);
    std::string perche;
    if (!zt::Come(k, dir, perche, [&] { Cambia("parolainiziale", "nuova", "nuova"); })) GTEST_SKIP() << perche;
    ASSERT_EQ(dlg.boxes.size(), 1u);
    const QString& testo = dlg.boxes[0].testo;
    SCOPED_TRACE(testo.toStdString());
    EXPECT_TRUE(testo.startsWith(kErroreModifica + kParagrafo));
    EXPECT_TRUE(testo.contains(path));
    EXPECT_TRUE(testo.contains(QString::fromUtf8(k.lettura)));
    EXPECT_FALSE(testo.contains("password errata"));
    EXPECT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_EQ(zt::Stato(dir), prima);

    k.ripara(path, FilePassword("PAROLAINIZIALE"));
    dlg.boxes.clear();
    // Nothing is typed again, so this passes only if the failed attempt left the three fields
    // filled and OK enabled.
    zt::clic(frmCambiaPassword->cmdOK);
    EXPECT_EQ(dlg.testi(), QStringList{kCompletata});
    EXPECT_EQ(leggiFile("unins000.dll"), FilePassword("NUOVA"));
    // The completed change went back to the login screen, so the change screen is opened again for
    // the next round.
    zt::clic(frmPassword->btnCambiaPassword);
  }
}

// A write that fails names what stood in the way, and the old password stays.
TEST_F(CambioTest, ScritturaNonRiuscitaNominaLOstacolo) {
  const QString path = dir + "unins000.dll";
  // Shared by both obstacles. The ASSERT inside leaves only the lambda, not the test.
  auto controlla = [&](const char* ostacolo) {
    ASSERT_EQ(dlg.boxes.size(), 1u);
    const QString& testo = dlg.boxes[0].testo;
    SCOPED_TRACE(testo.toStdString());
    EXPECT_TRUE(testo.startsWith(kErroreModifica + kParagrafo));
    EXPECT_TRUE(testo.contains(path));
    EXPECT_TRUE(testo.contains(QString::fromUtf8(ostacolo)));
    EXPECT_EQ(leggiFile("unins000.dll"), prima);
    EXPECT_TRUE(frmCambiaPassword->isVisible());
  };
  {
    SCOPED_TRACE("un file di sola lettura per questo utente");
    // Kept in its own block so that it lasts for this step only. A skip here gives up the
    // full-disk step as well.
    zt::SenzaRoot nobody({dir});
    if (nobody.fallito()) GTEST_SKIP() << nobody.errore();
    Cambia("parolainiziale", "nuova", "nuova");
    controlla("non ha il permesso di scrivere il file");
  }
  // Hidden files are listed too, so a leftover with a leading dot would be noticed.
  EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"unins000.dll"});

  SCOPED_TRACE("disco pieno");
  QFile::remove(path);
  zt::DiscoSenzaSpazio disco(dir);
  if (disco.fallito()) GTEST_SKIP() << disco.errore();
  // The old file must be back before riempi takes the space, as there would be no room to write it
  // afterwards.
  scriviFile("unins000.dll", prima);
  disco.riempi();
  dlg.boxes.clear();
  // Uses the text still in the fields from the attempt above, which is why a click is enough.
  zt::clic(frmCambiaPassword->cmdOK);
  controlla("è pieno");
  EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), (QStringList{".riempimento", "unins000.dll"}));
  // Room made, the same change goes through.
  disco.svuota();
  dlg.boxes.clear();
  zt::clic(frmCambiaPassword->cmdOK);
  EXPECT_EQ(dlg.testi(), QStringList{kCompletata});
  EXPECT_EQ(leggiFile("unins000.dll"), FilePassword("NUOVA"));
}

TEST_F(CambioTest, UnwritableFolderGivesTheChangeErrorAndKeepsTheOldPassword) {
  // Typed before the restrictions, so that only the click on OK runs under them.
  Compila("parolainiziale", "nuova", "nuova");
  // Permissions do not stop root: a file-size limit makes every write fail as well.
  QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
  QFile::setPermissions(dir + "unins000.dll", QFile::ReadOwner);
  rlimit vecchio{};
  getrlimit(RLIMIT_FSIZE, &vecchio);
  // By default SIGXFSZ ends the process when a write passes the size limit. With the signal
  // ignored, the write fails with an error that the program can report.
  auto segnale = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limite = vecchio;
  // Only the soft limit is lowered, to 4 bytes. The hard limit stays as it was, so the old value
  // can be set again without privileges.
  limite.rlim_cur = 4;
  setrlimit(RLIMIT_FSIZE, &limite);
  zt::clic(frmCambiaPassword->cmdOK);
  // The limit and the signal setting hold for the whole process, so they are put back before the
  // checks, along with the permissions.
  setrlimit(RLIMIT_FSIZE, &vecchio);
  std::signal(SIGXFSZ, segnale);
  QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QFile::setPermissions(dir + "unins000.dll", QFile::ReadOwner | QFile::WriteOwner);

  EXPECT_EQ(dlg.testi(), QStringList{zt::AvvisoLimite(kErroreModifica, dir + "unins000.dll")});
  EXPECT_EQ(leggiFile("unins000.dll"), prima);
  EXPECT_TRUE(frmCambiaPassword->isVisible());
  EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{"unins000.dll"});  // no leftovers
  Login("parolainiziale");
  EXPECT_TRUE(frmAvvio->isVisible());
}

// Enter moves from old to new to confirmation and back to old. At the last step OK is already
// enabled, so the empty box list and the unchanged file show that Enter did not press it.
TEST_F(CambioTest, OkNeedsAllThreeFieldsAndEnterCyclesWithoutPressingIt) {
  auto* f = frmCambiaPassword;
  zt::digita(f->txtPasswordOld, "parolainiziale");
  EXPECT_FALSE(f->cmdOK->isEnabled());
  zt::premi(f->txtPasswordOld, Qt::Key_Return);
  EXPECT_TRUE(HaFuoco(f->txtPasswordNew));
  zt::digita(f->txtPasswordNew, "nuova");
  EXPECT_FALSE(f->cmdOK->isEnabled());
  zt::premi(f->txtPasswordNew, Qt::Key_Return);
  EXPECT_TRUE(HaFuoco(f->txtConferma));
  // Blanks alone do not count as a confirmation, so OK must stay off.
  zt::digita(f->txtConferma, "  ");
  EXPECT_FALSE(f->cmdOK->isEnabled());
  zt::digita(f->txtConferma, "nuova");
  EXPECT_TRUE(f->cmdOK->isEnabled());
  zt::premi(f->txtConferma, Qt::Key_Return);
  EXPECT_TRUE(HaFuoco(f->txtPasswordOld));
  EXPECT_TRUE(dlg.boxes.empty());
  EXPECT_EQ(leggiFile("unins000.dll"), prima);
}

TEST_F(CambioTest, ChiudiReturnsToAnEmptyLogin) {
  // Text left in the login field beforehand, to show that coming back empties it.
  frmPassword->txtPassword->setText("qualcosa");
  Compila("parolainiziale", "nuova", "nuova");
  // Leaves with three valid entries and OK enabled, so the unchanged file shows that closing does
  // not save.
  zt::clic(frmCambiaPassword->cmdEsci);
  EXPECT_FALSE(frmCambiaPassword->isVisible());
  EXPECT_TRUE(frmPassword->isVisible());
  EXPECT_EQ(frmPassword->txtPassword->text(), "");
  EXPECT_EQ(leggiFile("unins000.dll"), prima);
  EXPECT_EQ(fini, 0);
  // Shown again, the change screen starts empty.
  zt::clic(frmPassword->btnCambiaPassword);
  EXPECT_EQ(frmCambiaPassword->txtPasswordOld->text(), "");
  EXPECT_EQ(frmCambiaPassword->txtPasswordNew->text(), "");
  EXPECT_EQ(frmCambiaPassword->txtConferma->text(), "");
  EXPECT_FALSE(frmCambiaPassword->cmdOK->isEnabled());
}
