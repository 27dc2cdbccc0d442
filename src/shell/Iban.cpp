/*
 * Checks an IBAN through the shared code-check dialog: this class supplies the texts and the
 * length, and core::IbanValido decides.
 */
#include "shell/Iban.h"

#include "core/Codici.h"
#include "core/Testo.h"
#include "ui/Dialogs.h"

TfrmIban* frmIban = nullptr;

TfrmIban::TfrmIban(QWidget* owner)
    : TfrmControlloCodice(owner, {" Controllo IBAN", "txtIban", 27,
                                  "Immettere l'IBAN e premere il pulsante di controllo.", false, true}) {
  txtIban = edit_;
}

bool TfrmIban::Verifica() {
  // The length is measured after trimming, so spaces around a pasted code do not count, and the
  // same trimmed text is then validated.
  const QString t = core::Trim(txtIban->text());
  if (t.size() != 27) {
    ui::avviso("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
    return false;
  }
  if (core::IbanValido(t))
    ui::informazione("L'IBAN digitato è VALIDO.");
  else
    ui::avviso("Attenzione: l'IBAN digitato è ERRATO!");
  // Reached for a valid and for a wrong IBAN alike, so either verdict closes the dialog.
  return true;
}
