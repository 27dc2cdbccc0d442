/*
 * Sets the number from which an area's automatic numbering starts. FormShow loads it from the
 * area's section, txtInizioExit normalises what was typed, and btnApplicaClick writes it back with
 * whatever ScriviAltro adds. Reading and writing happen only while lblMemory holds the area's key,
 * so the key has to be there before the dialog is shown; otherwise it opens and closes without
 * touching the settings.
 */
#include "documents/NumerazioneDocumento.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "core/Errori.h"
#include "core/Numerazione.h"
#include "core/Testo.h"
#include "shell/Comuni.h"
#include "ui/Artwork.h"
#include "ui/Caratteri.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"

namespace documents {

namespace {

// A pointing hand, drawn as a simple arrow toward the field.
QPixmap Mano() {
  QPixmap pm(93, 75);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0xF2, 0xC0, 0x8A));
  p.setPen(QPen(QColor(0x8A, 0x5A, 0x2B), 2));
  // The shaft runs from x 6 to 58 and is 18 pixels high (28 to 46); the head spans 14 to 60 and
  // ends in the tip at (88, 37). 37 is the middle of both heights, which keeps the arrow
  // symmetrical.
  p.drawPolygon(QPolygon({QPoint(6, 28), QPoint(58, 28), QPoint(58, 14), QPoint(88, 37), QPoint(58, 60),
                          QPoint(58, 46), QPoint(6, 46)}));
  return pm;
}

QLabel* Istruzioni(QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(QStringLiteral("imgBullet01"));
  l->setWordWrap(true);
  l->setTextFormat(Qt::RichText);
  l->setText(QStringLiteral(
      "<ul style='margin-left:-20px'><li>Utilizzare la presente funzione se si vuole far partire la numerazione "
      "automatica dei documenti da un numero superiore a 1.</li>"
      "<li style='color:#c00000'>Attenzione: per sfruttare la numerazione automatica bisogna premere il pulsante "
      "Nuovo prima di compilare il documento.</li></ul>"));
  // The height of a word-wrapped label depends on its width, so fixing the width also settles how
  // many lines the list takes inside the fixed-size dialog.
  l->setFixedWidth(271);
  return l;
}

}  // namespace

NumerazioneDocumento::NumerazioneDocumento(QWidget* owner, QString chiave, QString sezione)
    : ui::Form(owner), chiave_(std::move(chiave)), sezione_(std::move(sezione)) {
  setCaption(QStringLiteral(" Impostazione inizio numerazione"));
  setSenzaChiusura(true);
  setSfondoSfumato(QColor(0x46, 0x82, 0xB4), Qt::white);

  auto* alto = new QFrame(this);
  alto->setStyleSheet(QStringLiteral("background: white;"));
  imgLogo = new QLabel(alto);
  imgLogo->setObjectName(QStringLiteral("imgLogo"));
  imgLogo->setPixmap(ui::Artwork::immagine(QStringLiteral("ddt"), QSize(65, 68)));
  imgBullet01 = Istruzioni(alto);
  auto* ha = new QHBoxLayout(alto);
  ha->addWidget(imgLogo, 0, Qt::AlignTop);
  ha->addWidget(imgBullet01, 1);

  auto* basso = new QFrame(this);
  basso->setStyleSheet(QStringLiteral("QFrame { background: white; }"));
  icoMano = new QLabel(basso);
  icoMano->setObjectName(QStringLiteral("icoMano"));
  icoMano->setPixmap(Mano());
  grpNumerazione = new QGroupBox(QStringLiteral(" Inizia numerazione da: "), basso);
  grpNumerazione->setObjectName(QStringLiteral("grpNumerazione"));
  ui::Campo campo = ui::creaCampo(grpNumerazione, QStringLiteral("txtInizio"), QStringLiteral("effInizio"));
  txtInizio = campo.edit;
  effInizio = campo.eff;
  txtInizio->setEffetto(effInizio);
  txtInizio->setText(QStringLiteral("1"));
  // Five characters at most, so the highest start that can be typed is 99999.
  txtInizio->setLunghezzaMassima(5);
  txtInizio->setFiltro(ui::Filtro::Cifre);
  txtInizio->setAlignment(Qt::AlignCenter);
  txtInizio->setFont(ui::FontSchermo(ui::Famiglia::Verdana, 12, true));
  auto* hg = new QHBoxLayout(grpNumerazione);
  hg->addWidget(campo.holder);
  auto* hb = new QHBoxLayout(basso);
  hb->addWidget(icoMano);
  hb->addWidget(grpNumerazione, 1);

  lblMemory = ui::creaEtichettaNascosta(this, QStringLiteral("lblMemory"));
  // Until a key is written here, ChiaveServita compares chiave_ with this text.
  lblMemory->setText(QStringLiteral("lblMemory"));
  btnAnnulla = shell::CreaPulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
  btnApplica = shell::CreaPulsante(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
  txtInizio->setInvioVerso(btnApplica);
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(btnAnnulla);
  pulsanti->addStretch(1);
  pulsanti->addWidget(btnApplica);

  auto* v = new QVBoxLayout(this);
  v->addWidget(alto);
  v->addWidget(basso);
  v->addStretch(1);
  v->addLayout(pulsanti);
  setDimensioneFissa(420, 308);
  setTabOrder(txtInizio, btnAnnulla);
  setTabOrder(btnAnnulla, btnApplica);

  ui::collega(txtInizio, &ui::Edit::uscito, this, &NumerazioneDocumento::txtInizioExit);
  ui::collega(btnApplica, this, &NumerazioneDocumento::btnApplicaClick);
  ui::collega(btnAnnulla, this, &NumerazioneDocumento::btnAnnullaClick);
}

// Guards both the reading in FormShow and the writing in btnApplicaClick. Only the label's side is
// trimmed, so a chiave_ with blanks around it would never match.
bool NumerazioneDocumento::ChiaveServita() const { return core::Trim(lblMemory->text()) == chiave_; }

void NumerazioneDocumento::FormShow() {
  shell::CentraSulloSchermo(this);
  // Each showing reads the file afresh: a refusal is not carried over.
  btnApplica->setEnabled(true);
  if (ChiaveServita()) {
    try {
      txtInizio->setText(core::LeggiNumerazione(sezione_, core::kChiaveInizio));
      // Inside the try on purpose: an ErroreFile from a derived dialog's own settings blocks
      // "Applica e chiudi" just as a failed read of the start does.
      LeggiAltro();
    } catch (const core::ErroreFile& e) {
      // No start is shown that the file may not hold, and none is applied over
      // settings that could not be read: the dialog is left to cancel.
      ui::avviso(core::AvvisoLetturaImpostazioni(e));
      // The start may already be in the field when LeggiAltro throws, and text from an earlier
      // showing may be there when the first read throws; both are removed.
      txtInizio->clear();
      btnApplica->setEnabled(false);
      txtInizio->setFocus();
      // Going on would reach the default below and put "1" into the field just cleared.
      return;
    }
  }
  // Covers a start that was read as blank, and a field left blank when the key is not served.
  if (core::Trim(txtInizio->text()).isEmpty()) txtInizio->setText(QStringLiteral("1"));
  txtInizio->setFocus();
}

// Rewrites the field itself, so later readers of txtInizio get the normalised text;
// btnApplicaClick only trims.
void NumerazioneDocumento::txtInizioExit() {
  txtInizio->setText(core::NormalizzaQuantita(txtInizio->text(), 0, QStringLiteral("1"), QStringLiteral("1")));
}

void NumerazioneDocumento::btnApplicaClick() {
  if (ChiaveServita()) {
    std::vector<std::pair<QString, QString>> voci{{core::kChiaveInizio, core::Trim(txtInizio->text())}};
    // Derived dialogs add their entries to the same list, so the start and the extra settings go
    // to the file in one ScriviNumerazione call.
    ScriviAltro(voci);
    try {
      core::ScriviNumerazione(sezione_, voci);
    } catch (const core::ErroreFile& e) {
      // The dialog stays open: the user may try again or cancel.
      ui::avviso(core::AvvisoErrore(e, core::kMessaggioImpostazioni));
      return;
    }
  }
  // Reached after a successful write, or directly when the key is not served, in which case
  // nothing is written.
  close();
}

// What was typed is not saved, and the next showing with a served key reads the stored start over
// it.
void NumerazioneDocumento::btnAnnullaClick() { close(); }

}  // namespace documents
