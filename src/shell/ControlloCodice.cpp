/*
 * Builds a fixed-size dialog with one edit and two buttons, and leaves the verdict on the typed
 * code to the derived class. The constructor creates and wires the widgets from an Impostazioni,
 * and FormShow then centres the dialog and puts the cursor in the edit. Enter in the edit moves to
 * the check button, whose click runs Verifica and closes the dialog only when that returns true.
 */
#include "shell/ControlloCodice.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include "shell/Comuni.h"
#include "ui/Caratteri.h"
#include "ui/Controlli.h"

namespace shell {
namespace {

// A small badge: a check mark in a rounded square.
QPixmap Logo() {
  QPixmap pm(48, 48);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(40, 110, 180));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(2, 2, 44, 44, 8, 8);
  QPen pen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  p.drawPolyline(QPolygon({QPoint(13, 25), QPoint(21, 33), QPoint(35, 15)}));
  return pm;
}

}  // namespace
}  // namespace shell

// imp is read only during construction, so a derived class can pass a temporary braced list.
// Verifica is pure virtual and must not be called from here, because the derived part does not
// exist yet; it is reached later, from the click handler.
TfrmControlloCodice::TfrmControlloCodice(QWidget* owner, const Impostazioni& imp) : ui::Form(owner) {
  setCaption(imp.caption);
  setSenzaChiusura(true);

  shpContainer = new QFrame(this);
  shpContainer->setObjectName("shpContainer");
  shpContainer->setFrameShape(QFrame::StyledPanel);
  shpContainer->setStyleSheet("#shpContainer { background: #f4f7fb; border: 1px solid #9db4cf; }");

  imgLogo = new QLabel(shpContainer);
  imgLogo->setObjectName("imgLogo");
  imgLogo->setPixmap(shell::Logo());

  lblTitolo = new QLabel(imp.prompt, shpContainer);
  lblTitolo->setObjectName("lblTitolo");
  lblTitolo->setWordWrap(true);

  shpCodFisc = new QFrame(shpContainer);
  shpCodFisc->setObjectName("shpCodFisc");
  shpCodFisc->setFrameShape(QFrame::Box);
  shpCodFisc->setStyleSheet("#shpCodFisc { border: 1px solid #286eb4; }");

  // The derived class can keep its own name for this edit: TfrmIban copies edit_ into txtIban once
  // this constructor has returned, and both pointers then mean the same widget.
  edit_ = new ui::Edit(shpCodFisc, imp.nomeEdit);
  edit_->setObjectName(imp.nomeEdit);
  edit_->setLunghezzaMassima(imp.lunghezza);
  // The digit filter is set only on request. The IBAN dialog passes false here and true for
  // maiuscolo, since its codes contain letters.
  if (imp.soloCifre) edit_->setFiltro(ui::Filtro::Cifre);
  edit_->setMaiuscolo(imp.maiuscolo);
  edit_->setFont(ui::FontSchermo(ui::Famiglia::Verdana, 14));

  btnControlla = shell::CreaPulsante(this, "btnControlla", "Controlla");
  btnChiudi = shell::CreaPulsante(this, "btnChiudi", "Chiudi");

  auto* bordo = new QHBoxLayout(shpCodFisc);
  bordo->setContentsMargins(3, 3, 3, 3);
  bordo->addWidget(edit_);

  auto* testa = new QHBoxLayout;
  testa->addWidget(imgLogo, 0, Qt::AlignTop);
  testa->addWidget(lblTitolo, 1);
  auto* dentro = new QVBoxLayout(shpContainer);
  dentro->addLayout(testa);
  dentro->addWidget(shpCodFisc);

  auto* pulsanti = new QHBoxLayout;
  pulsanti->addStretch(1);
  pulsanti->addWidget(btnControlla);
  pulsanti->addWidget(btnChiudi);

  // The buttons are children of the form, not of shpContainer, so their row goes under the framed
  // panel in the outer layout.
  auto* tutto = new QVBoxLayout(this);
  tutto->addWidget(shpContainer);
  tutto->addLayout(pulsanti);
  setDimensioneFissa(440, 190);

  ui::collega(edit_, &ui::Edit::tastoGiu, this, &TfrmControlloCodice::EditKeyDown);
  ui::collega(btnControlla, this, &TfrmControlloCodice::btnControllaClick);
  ui::collega(btnChiudi, this, &TfrmControlloCodice::btnChiudiClick);
}

void TfrmControlloCodice::EditKeyDown(QKeyEvent* e, bool* gestito) {
  // Qt reports the main key as Key_Return and the keypad one as Key_Enter, so both are tested.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    btnControlla->setFocus();
    *gestito = true;
  }
}

void TfrmControlloCodice::FormShow() {
  shell::CentraSulloSchermo(this);
  edit_->setFocus();
}

void TfrmControlloCodice::btnControllaClick() {
  // True means that a verdict was shown, not that the code is valid: a wrong IBAN of 27 characters
  // also closes the dialog. After false the focus returns to the edit, so the user can correct the
  // length.
  if (Verifica())
    close();
  else
    edit_->setFocus();
}

void TfrmControlloCodice::btnChiudiClick() { close(); }
