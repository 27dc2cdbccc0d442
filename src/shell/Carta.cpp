/*
 * Checks a credit card number and names the kind of card. The base class gets the dialog's texts
 * and settings from the constructor and supplies the input field as edit_, which txtNumero merely
 * points to. Verifica returns false when there was nothing to check and true once a number has
 * been examined, whatever the verdict.
 */
#include "shell/Carta.h"

#include "core/Codici.h"
#include "core/Testo.h"
#include "ui/Dialogs.h"

TfrmCarta* frmCarta = nullptr;

TfrmCarta::TfrmCarta(QWidget* owner)
    : TfrmControlloCodice(owner, {" Controllo carta di credito", "txtNumero", 30,
                                  "Immettere il numero di carta di credito e premere il pulsante di controllo.", true,
                                  true}) {
  txtNumero = edit_;
}

bool TfrmCarta::Verifica() {
  const QString numero = core::Trim(txtNumero->text());
  if (numero.isEmpty()) {
    ui::avviso("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo.");
    return false;
  }
  const QString errato =
      "Attenzione: il numero digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire informazioni relative al "
      "tipo di carta di credito.";
  auto valido = [&](const QString& tipo) {
    ui::informazione("Il numero di carta di credito " + numero + " risulta valido." + "\r\n\r\n" +
                     "La carta di credito è del tipo " + tipo + ".");
  };
  const QString prefisso = numero.left(2);
  switch (core::TipoCarta(txtNumero->text())) {
    // Code 1 is shared by several kinds, so the first two digits decide: 36 gives Diner's Club, 37
    // American Express and 35 JCB.
    case 1:
      if (prefisso == "30" || prefisso == "36" || prefisso == "38")
        valido("Diner's Club / Carte Blanche");
      else if (prefisso == "34" || prefisso == "37")
        valido("American Express");
      else if (prefisso == "31" || prefisso == "33" || prefisso == "35")
        valido("JCB");
      // Any other number starting with 3 gets no verdict.
      break;
    case 2: valido("Visa"); break;
    case 3: valido("MasterCard"); break;
    case 4: valido("Discover"); break;
    default: ui::avviso(errato); break;
  }
  // True also after the ERRATO notice: it means that a check took place, not that the number is
  // valid.
  return true;
}
