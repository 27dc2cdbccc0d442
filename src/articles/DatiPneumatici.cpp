/*
 * Edits the four further data of an article in a small dialog that knows nothing of the record.
 * The card fills the four edits before showing it; Applica sends their trimmed texts back in one
 * signal, Annulla just closes. The member names differ from the captions: Consumo is the height,
 * Aderenza the width, Rumore the length and Onde the expiry date.
 */
#include "articles/DatiPneumatici.h"

#include <QGridLayout>

#include "core/Testo.h"
#include "ui/Controlli.h"

TfrmDatiPneumatici* frmDatiPneumatici = nullptr;

TfrmDatiPneumatici::TfrmDatiPneumatici(QWidget* owner)
    : DialogoScheda(owner, QStringLiteral("frmDatiPneumatici"), QStringLiteral(" Altre informazioni")) {
  setCentratura(ui::Centratura::Chiamante);  // on the card
  lblIntestazione = new QLabel(
      QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva per salvare le "
                     "modifiche."),
      this);
  lblIntestazione->setObjectName(QStringLiteral("lblIntestazione"));
  lblIntestazione->setWordWrap(true);
  imgLogo = testata(QStringLiteral("imgLogo"), lblIntestazione);

  auto* g = new QGridLayout;
  g->setHorizontalSpacing(10);
  corpo()->addLayout(g);
  // Pointers to members let one loop create the fields and store them in the class, one grid row
  // per entry.
  struct Riga {
    ui::Edit* TfrmDatiPneumatici::*edit;
    QFrame* TfrmDatiPneumatici::*eff;
    const char* nome;
    const char* didascalia;
  };
  const Riga righe[] = {
      {&TfrmDatiPneumatici::txtConsumo, &TfrmDatiPneumatici::effConsumo, "Consumo", "Altezza:"},
      {&TfrmDatiPneumatici::txtAderenza, &TfrmDatiPneumatici::effAderenza, "Aderenza", "Larghezza:"},
      {&TfrmDatiPneumatici::txtRumore, &TfrmDatiPneumatici::effRumore, "Rumore", "Lunghezza:"},
      {&TfrmDatiPneumatici::txtOnde, &TfrmDatiPneumatici::effOnde, "Onde", "Scadenza:"},
  };
  int r = 0;
  for (const auto& d : righe) {
    auto c = ui::creaCampo(this, QStringLiteral("txt") + d.nome, QStringLiteral("eff") + d.nome);
    this->*(d.edit) = c.edit;
    this->*(d.eff) = c.eff;
    // Holds an entry to 30 characters; the expiry date is a free text under the same limit.
    c.edit->setLunghezzaMassima(30);
    auto* l = new QLabel(QString::fromLatin1(d.didascalia), this);
    l->setBuddy(c.edit);
    g->addWidget(l, r, 0);
    g->addWidget(c.holder, r, 1);
    ++r;
  }
  g->setColumnStretch(1, 1);

  // Creates both buttons and sets the two members, so it must come before the lines below that use
  // btnApplica and btnAnnulla.
  pulsanti(btnApplica, QStringLiteral("btnApplica"), btnAnnulla, QStringLiteral("btnAnnulla"));

  txtConsumo->setInvioVerso(txtAderenza);
  txtAderenza->setInvioVerso(txtRumore);
  txtRumore->setInvioVerso(txtOnde);
  txtOnde->setInvioVerso(btnApplica);

  ui::collega(btnApplica, this, &TfrmDatiPneumatici::btnApplicaClick);
  ui::collega(btnAnnulla, this, &TfrmDatiPneumatici::btnAnnullaClick);

  fissa(460);
}

void TfrmDatiPneumatici::FormShow() {
  // Puts the dialog's centre on that of the card's window: with the centre at (800, 450) and a
  // dialog 460 by 300, whose own centre is (229, 149), the corner goes to (571, 301). Without a
  // parent the position is left alone.
  if (QWidget* card = parentWidget()) move(card->window()->frameGeometry().center() - rect().center());
  txtConsumo->setFocus(Qt::OtherFocusReason);
}

void TfrmDatiPneumatici::btnApplicaClick() {
  emit applicati({core::Trim(txtConsumo->text()), core::Trim(txtAderenza->text()), core::Trim(txtRumore->text()),
                  core::Trim(txtOnde->text())});
  close();
}

// No signal is sent, so the card keeps its old values.
void TfrmDatiPneumatici::btnAnnullaClick() { close(); }
