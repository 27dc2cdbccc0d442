/*
 * Compares the typed password with the stored one and opens the launcher when they match.
 * PasswordMemorizzata() reads and decodes the stored value, cmdOKClick() compares it, and the
 * show, change and key handlers keep the OK button in step with the field. Moving on to another
 * screen hides this window, while closing it ends the program.
 */
#include "shell/Password.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <exception>

#include "core/Cartella.h"
#include "core/Crypt.h"
#include "core/Errori.h"
#include "core/Ini.h"
#include "core/Testo.h"
#include "shell/Avvio.h"
#include "shell/CambiaPassword.h"
#include "shell/Comuni.h"
#include "shell/Illustrazioni.h"
#include "ui/Caratteri.h"
#include "ui/Controlli.h"
#include "ui/Dialogs.h"

TfrmPassword* frmPassword = nullptr;

namespace shell {

QString PasswordMemorizzata(QLabel* memoria) {
  core::FileIni ini(core::FileProgramma(QStringLiteral("unins000.dll")));
  const QString memorizzata = ini.leggi(QStringLiteral("Accesso"), QStringLiteral("Valore"), QString());
  memoria->setText(memorizzata);
  // If decoding throws, memoria still holds the stored value as it was read, and the exception
  // goes on to the caller.
  const QString chiara = core::CryptDecode(memorizzata);
  memoria->setText(chiara);
  return core::Trim(chiara);
}

}  // namespace shell

TfrmPassword::TfrmPassword(QWidget* owner) : ui::Form(owner) {
  setObjectName(QStringLiteral("frmPassword"));
  setCaption(QStringLiteral(" Zozuzoz - Parolainiziale"));
  setSenzaChiusura(true);

  imgLogo = new QLabel(this);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setPixmap(shell::LogoProdotto(360));
  imgLogo->setAlignment(Qt::AlignCenter);

  lblRigo05 = new QLabel(QStringLiteral("Immetti la password e premi OK."), this);
  lblRigo05->setObjectName(QStringLiteral("lblRigo05"));

  ui::Campo campo = ui::creaCampo(this, QStringLiteral("txtPassword"), QStringLiteral("effPassword"));
  txtPassword = campo.edit;
  effPassword = campo.eff;
  txtPassword->setEchoMode(QLineEdit::Password);
  txtPassword->setFont(ui::FontSchermo(ui::Famiglia::Verdana, 14, true));

  cmdOK = shell::CreaPulsante(this, QStringLiteral("cmdOK"), QStringLiteral("OK"));
  // The field starts empty; AggiornaOK() enables the button once there is something to check.
  cmdOK->setEnabled(false);
  cmdEsci = shell::CreaPulsante(this, QStringLiteral("cmdEsci"), QStringLiteral("Esci"));
  btnCambiaPassword = shell::CreaPulsante(this, QStringLiteral("btnCambiaPassword"), QStringLiteral("Cambia password"));
  for (QPushButton* b : {cmdOK, cmdEsci}) b->setMinimumWidth(90);

  // Passed to PasswordMemorizzata(), which leaves the decoded password in it.
  lblMemory = ui::creaEtichettaNascosta(this, QStringLiteral("lblMemory"));

  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(btnCambiaPassword);
  pulsanti->addStretch(1);
  pulsanti->addWidget(cmdOK);
  pulsanti->addWidget(cmdEsci);

  auto* tutto = new QVBoxLayout(this);
  tutto->setContentsMargins(18, 18, 18, 16);
  tutto->setSpacing(10);
  tutto->addWidget(imgLogo);
  tutto->addStretch(1);
  tutto->addWidget(lblRigo05);
  // The negative spacer brings the field closer to its label than the layout's spacing of 10.
  tutto->addSpacing(-4);
  tutto->addWidget(campo.holder);
  tutto->addStretch(1);
  tutto->addLayout(pulsanti);
  setDimensioneFissa(400, 290);

  ui::collega(txtPassword, &ui::Edit::modificato, this, &TfrmPassword::txtPasswordChange);
  ui::collega(txtPassword, &ui::Edit::tastoSu, this, &TfrmPassword::txtPasswordKeyUp);
  ui::collega(txtPassword, &ui::Edit::tastoGiu, this, &TfrmPassword::txtPasswordKeyDown);
  ui::collega(cmdOK, this, &TfrmPassword::cmdOKClick);
  ui::collega(cmdEsci, this, &TfrmPassword::cmdEsciClick);
  ui::collega(btnCambiaPassword, this, &TfrmPassword::btnCambiaPasswordClick);
}

// The text is trimmed first, so a field holding only spaces leaves OK disabled.
void TfrmPassword::AggiornaOK() { cmdOK->setEnabled(!core::Trim(txtPassword->text()).isEmpty()); }

void TfrmPassword::FormShow() {
  shell::CentraSulloSchermo(this);
  AggiornaOK();
  txtPassword->setFocus();
}

// Because closing ends the program, the handlers that open another screen call hide() and not
// close().
void TfrmPassword::FormClose() { shell::TerminaProgramma(); }

void TfrmPassword::txtPasswordChange() { AggiornaOK(); }

void TfrmPassword::txtPasswordKeyUp(QKeyEvent*) { AggiornaOK(); }

void TfrmPassword::txtPasswordKeyDown(QKeyEvent* e, bool* gestito) {
  // Key_Return is the main key and Key_Enter the one on the keypad; other keys keep their normal
  // handling.
  if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return;
  // Enter checks the password and never moves the focus.
  *gestito = true;
  // The same condition that enables OK, so Enter does nothing while the button is disabled.
  if (!core::Trim(txtPassword->text()).isEmpty()) cmdOKClick();
}

void TfrmPassword::cmdOKClick() {
  // Only the typed text goes through MaiuscoleAZ(). The stored password is compared as it was
  // saved, so it must have been saved in that same form.
  const QString digitata = core::Trim(core::MaiuscoleAZ(txtPassword->text()));
  // A blank entry is never checked: it would match a missing password file.
  if (digitata.isEmpty()) return;
  QString attesa;
  // After a failed read attesa is still empty; letta keeps that case out of both the match and the
  // wrong password notice.
  bool letta = true;
  try {
    attesa = shell::PasswordMemorizzata(lblMemory);
  } catch (const std::exception& e) {
    // A file that cannot be read is told for what it is: taken for a wrong
    // password, it would send the user to reset a password that is right.
    ui::messaggio(core::AvvisoErrore(e, QStringLiteral("Attenzione: si è verificato un errore durante la procedura "
                                                       "di lettura della password. Si consiglia di reinstallare il "
                                                       "software.")));
    letta = false;
  }
  if (letta && attesa == digitata) {
    ui::completaIstanze();  // the launcher reaches every screen
    // Shown before this window hides, so the user is not left without a window in between.
    frmAvvio->show();
    hide();
    return;
  }
  if (letta) ui::messaggio(QStringLiteral("Attenzione: password errata."));
  // After any notice the field starts empty: the next try is typed whole.
  txtPassword->clear();
  AggiornaOK();
  txtPassword->setFocus();
}

void TfrmPassword::cmdEsciClick() { close(); }

void TfrmPassword::btnCambiaPasswordClick() {
  // As at login, this runs before the global pointer of the next screen is used.
  ui::completaIstanze();
  frmCambiaPassword->show();
  hide();
}
