/*
 * Asks for the old password once and the new one twice, then stores the new one, encoded, in an
 * ini file of the program folder. AggiornaOK, run at each change and key release, keeps OK
 * disabled while a field is blank. cmdOKClick checks the old password, the confirmation and the
 * characters in that order, and writes last. A failed check clears the fields concerned and leaves
 * the form open, while success closes it. FormClose goes back to the login window, so frmPassword
 * must exist by then.
 */
#include "shell/CambiaPassword.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <exception>

#include "core/Cartella.h"
#include "core/Crypt.h"
#include "core/Errori.h"
#include "core/Ini.h"
#include "core/Testo.h"
#include "shell/Comuni.h"
#include "shell/Password.h"
#include "ui/Controlli.h"
#include "ui/Dialogs.h"

TfrmCambiaPassword* frmCambiaPassword = nullptr;

namespace shell {
namespace {

const QString kErroreModifica = QStringLiteral(
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si consiglia di "
    "reinstallare il software.");

// The stored form keeps only the low byte of each character.
bool Memorizzabile(const QString& s) {
  // For example é (U+00E9) fits in one byte and passes, while € (U+20AC) is refused: cut to its
  // low byte AC it would come back as a different character.
  for (QChar c : s)
    if (c.unicode() > 0xFF) return false;
  return true;
}

}  // namespace
}  // namespace shell

TfrmCambiaPassword::TfrmCambiaPassword(QWidget* owner) : ui::Form(owner) {
  setObjectName(QStringLiteral("frmCambiaPassword"));
  setCaption(QStringLiteral(" Cambia password"));
  setSenzaChiusura(true);

  // Makes one masked field. The edit and its frame come back through the two references, and the
  // returned holder is the widget that goes into the grid.
  auto campo = [this](const char* edit, const char* eff, ui::Edit*& e, QFrame*& r) {
    ui::Campo c = ui::creaCampo(this, QString::fromLatin1(edit), QString::fromLatin1(eff));
    e = c.edit;
    r = c.eff;
    e->setEchoMode(QLineEdit::Password);
    return c.holder;
  };
  QWidget* hOld = campo("txtPasswordOld", "effPasswordOld", txtPasswordOld, effPasswordOld);
  QWidget* hNew = campo("txtPasswordNew", "effPasswordNew", txtPasswordNew, effPasswordNew);
  QWidget* hConf = campo("txtConferma", "effConferma", txtConferma, effConferma);
  // The three fields are linked in a ring, the last one leading back to the first; none of them
  // leads to OK.
  txtPasswordOld->setInvioVerso(txtPasswordNew);
  txtPasswordNew->setInvioVerso(txtConferma);
  txtConferma->setInvioVerso(txtPasswordOld);

  auto etichetta = [this](const char* nome, const char* testo) {
    auto* l = new QLabel(QString::fromUtf8(testo), this);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
  };
  lblRigo05 = etichetta("lblRigo05", "Vecchia password:");
  lblRigo06 = etichetta("lblRigo06", "Nuova password:");
  lblRigo07 = etichetta("lblRigo07", "Conferma nuova password:");

  cmdOK = shell::CreaPulsante(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
  cmdOK->setEnabled(false);
  cmdEsci = shell::CreaPulsante(this, QStringLiteral("cmdEsci"), QStringLiteral("Chiudi"));
  for (QPushButton* b : {cmdOK, cmdEsci}) b->setMinimumWidth(90);
  // Handed to shell::PasswordMemorizzata when OK is pressed, and emptied at each showing.
  lblMemory = ui::creaEtichettaNascosta(this, QStringLiteral("lblMemory"));

  auto* griglia = new QGridLayout;
  griglia->setHorizontalSpacing(12);
  griglia->setVerticalSpacing(8);
  griglia->addWidget(lblRigo05, 0, 0);
  griglia->addWidget(hOld, 0, 1);
  griglia->addWidget(lblRigo06, 1, 0);
  griglia->addWidget(hNew, 1, 1);
  griglia->addWidget(lblRigo07, 2, 0);
  griglia->addWidget(hConf, 2, 1);
  griglia->setColumnStretch(1, 1);

  auto* pulsanti = new QHBoxLayout;
  pulsanti->addStretch(1);
  pulsanti->addWidget(cmdOK);
  pulsanti->addWidget(cmdEsci);

  auto* tutto = new QVBoxLayout(this);
  tutto->setContentsMargins(18, 18, 18, 16);
  tutto->addLayout(griglia);
  tutto->addStretch(1);
  tutto->addLayout(pulsanti);
  setDimensioneFissa(440, 190);

  // The handler is chosen by comparing pointers, so the loop has to come after the three fields
  // are created. The two kinds of handler need separate variables because the key handlers also
  // take the event.
  for (ui::Edit* e : {txtPasswordOld, txtPasswordNew, txtConferma}) {
    void (TfrmCambiaPassword::*change)() = e == txtPasswordOld   ? &TfrmCambiaPassword::txtPasswordOldChange
                                           : e == txtPasswordNew ? &TfrmCambiaPassword::txtPasswordNewChange
                                                                 : &TfrmCambiaPassword::txtConfermaChange;
    void (TfrmCambiaPassword::*keyUp)(QKeyEvent*) = e == txtPasswordOld   ? &TfrmCambiaPassword::txtPasswordOldKeyUp
                                                    : e == txtPasswordNew ? &TfrmCambiaPassword::txtPasswordNewKeyUp
                                                                          : &TfrmCambiaPassword::txtConfermaKeyUp;
    ui::collega(e, &ui::Edit::modificato, this, change);
    ui::collega(e, &ui::Edit::tastoSu, this, keyUp);
  }
  ui::collega(cmdOK, this, &TfrmCambiaPassword::cmdOKClick);
  ui::collega(cmdEsci, this, &TfrmCambiaPassword::cmdEsciClick);
}

// Text is trimmed first, so a field holding just spaces counts as empty. Whether the new password
// and its confirmation agree is not judged here but when OK is pressed.
void TfrmCambiaPassword::AggiornaOK() {
  cmdOK->setEnabled(!core::Trim(txtPasswordOld->text()).isEmpty() && !core::Trim(txtPasswordNew->text()).isEmpty() &&
                    !core::Trim(txtConferma->text()).isEmpty());
}

// These six handlers all apply the same rule, and the key event itself is not looked at.
void TfrmCambiaPassword::txtPasswordOldChange() { AggiornaOK(); }
void TfrmCambiaPassword::txtPasswordNewChange() { AggiornaOK(); }
void TfrmCambiaPassword::txtConfermaChange() { AggiornaOK(); }
void TfrmCambiaPassword::txtPasswordOldKeyUp(QKeyEvent*) { AggiornaOK(); }
void TfrmCambiaPassword::txtPasswordNewKeyUp(QKeyEvent*) { AggiornaOK(); }
void TfrmCambiaPassword::txtConfermaKeyUp(QKeyEvent*) { AggiornaOK(); }

// The same form can be shown again, so what was typed last time is wiped first. AggiornaOK is
// called outright because clearing a field that is already empty gives no change signal.
void TfrmCambiaPassword::FormShow() {
  shell::CentraSulloSchermo(this);
  txtPasswordOld->clear();
  txtPasswordNew->clear();
  txtConferma->clear();
  lblMemory->clear();
  AggiornaOK();
  txtPasswordOld->setFocus();
}

// Runs after a successful change and after a plain Chiudi alike. The login field is emptied, so
// the password has to be typed again there.
void TfrmCambiaPassword::FormClose() {
  frmPassword->txtPassword->clear();
  frmPassword->lblMemory->clear();
  frmPassword->show();
  frmPassword->txtPassword->setFocus();
}

void TfrmCambiaPassword::cmdEsciClick() { close(); }

void TfrmCambiaPassword::cmdOKClick() {
  // The old password is upper-cased because the stored one is written that way: a new password
  // typed as Rosa1 is stored as the encoding of ROSA1, and rosa1 then matches it.
  const QString vecchia = core::Trim(core::MaiuscoleAZ(txtPasswordOld->text()));
  const QString nuova = core::Trim(txtPasswordNew->text());
  const QString conferma = core::Trim(txtConferma->text());
  // Repeats the rule of the button, since this method is public and can be called whatever the
  // button's state.
  if (vecchia.isEmpty() || nuova.isEmpty() || conferma.isEmpty()) return;
  try {
    const QString path = core::FileProgramma(QStringLiteral("unins000.dll"));
    // Reading the stored password is inside the try as well, so an exception there ends in the
    // same notice as a failed write.
    if (shell::PasswordMemorizzata(lblMemory) != vecchia) {
      ui::messaggio(QStringLiteral("Attenzione: vecchia password errata."));
      txtPasswordOld->clear();
      AggiornaOK();
      txtPasswordOld->setFocus();
      return;
    }
    // Compared as typed, before upper-casing: Rosa1 and rosa1 count as different. Both fields are
    // cleared because there is no telling which one holds the slip.
    if (nuova != conferma) {
      ui::messaggio(QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. E' "
                                   "necessario reinserire entrambi i valori."));
      txtPasswordNew->clear();
      txtConferma->clear();
      AggiornaOK();
      txtPasswordNew->setFocus();
      return;
    }
    // Has to come before the encoding, which could not give such characters back.
    if (!shell::Memorizzabile(nuova)) {
      ui::messaggio(QStringLiteral("Attenzione: la nuova password contiene caratteri non ammessi."));
      txtPasswordNew->clear();
      txtConferma->clear();
      AggiornaOK();
      txtPasswordNew->setFocus();
      return;
    }
    // The safe write refuses a file this user may not write, and names what
    // stood in the way (a full disk, a missing permission) for the notice.
    core::FileIni ini(path);
    ini.scrivi(QStringLiteral("Accesso"), QStringLiteral("Valore"), core::CryptEncode(core::MaiuscoleAZ(nuova)));
    ini.salva();
  } catch (const std::exception& e) {
    // The fields keep their text and the form stays open, so the user can press OK again once the
    // cause is removed.
    ui::messaggio(core::AvvisoErrore(e, shell::kErroreModifica));
    return;
  }
  // Reached when salva() has returned without throwing, so success is not announced for a write
  // that failed.
  ui::messaggio(QStringLiteral("Modifica della password completata con successo."));
  close();
}
