/*
 * Checks an Italian codice fiscale: Verifica refuses a wrong length with false, and otherwise
 * reports valid or wrong and returns true.
 */
#include "shell/CodFisc.h"

#include "core/Codici.h"
#include "core/Testo.h"
#include "ui/Dialogs.h"

TfrmCodFisc* frmCodFisc = nullptr;

TfrmCodFisc::TfrmCodFisc(QWidget* owner)
    : TfrmControlloCodice(owner, {" Controllo codice fiscale", "txtCodFisc", 16,
                                  "Immettere il codice fiscale e premere il pulsante di controllo.", false, true}) {
  txtCodFisc = edit_;
}

bool TfrmCodFisc::Verifica() {
  // Upper-cased so that a code typed in small letters is accepted. Nothing is trimmed, so a space
  // counts towards the 16 characters.
  const QString t = core::MaiuscoleAZ(txtCodFisc->text());
  if (t.size() != 16) {
    ui::avviso("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
    return false;
  }
  if (core::CodiceFiscaleValido(t))
    ui::informazione("Il codice fiscale digitato è VALIDO.");
  else
    ui::avviso("Attenzione: il codice fiscale digitato è ERRATO.");
  return true;
}
