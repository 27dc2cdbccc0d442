/*
 * Runs one check on the code typed in a dialog that the base class builds from the settings passed
 * to it. Verifica() tests the length first, then the validity, and reports the issuing office only
 * for a valid number.
 */
#include "shell/PartitaIva.h"

#include "core/Codici.h"
#include "core/Testo.h"
#include "ui/Dialogs.h"

TfrmPartitaIva* frmPartitaIva = nullptr;

TfrmPartitaIva::TfrmPartitaIva(QWidget* owner)
    : TfrmControlloCodice(owner, {" Controllo partita IVA", "txtPartitaIva", 11,
                                  "Immettere il numero di partita IVA e premere il pulsante di controllo.", true,
                                  false}) {
  txtPartitaIva = edit_;
}

bool TfrmPartitaIva::Verifica() {
  const QString t = core::MaiuscoleAZ(txtPartitaIva->text());
  if (t.size() != 11) {
    ui::avviso("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
    return false;
  }
  if (core::PartitaIvaValida(t)) {
    // The last digit is the check digit and the three before it identify the office.
    const QString ufficio = core::NomeUfficioIva(core::Estrai(t, 8, 3));
    ui::informazione(
        "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato dall'Ufficio IVA del Comune di " +
        ufficio + ".");
  } else {
    ui::avviso(
        "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire "
        "informazioni relative all'Ufficio IVA che lo ha rilasciato.");
  }
  // True also for a number found wrong: only a bad length returns false.
  return true;
}
