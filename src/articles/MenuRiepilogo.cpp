/*
 * Lets the user type an article category, or leave it blank, and opens the inventory for it.
 * Visualizza works in two stages: the pressed signal puts up the wait label, then the click
 * handler creates a TfrmRiepilogo with the typed text and hides the label again. Closing the form
 * only hides it and calls back the launcher, so one instance can be shown many times, and FormShow
 * clears the field each time.
 */
#include "articles/MenuRiepilogo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "articles/Riepilogo.h"
#include "ui/Controlli.h"
#include "ui/Destinazioni.h"
#include "ui/Guard.h"

TfrmMenuRiepilogo* frmMenuRiepilogo = nullptr;

namespace articles {
namespace {
QLabel* Testo(QWidget* parent, const QString& testo) {
  auto* l = new QLabel(testo, parent);
  l->setWordWrap(true);
  return l;
}
}  // namespace
}  // namespace articles

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget* owner) : ui::Form(owner) {
  setObjectName(QStringLiteral("frmMenuRiepilogo"));
  setCaption(QStringLiteral(" Zozuzoz - Inventario Merce"));
  setWindowState(Qt::WindowMaximized);
  // The first instance built takes the global pointer; a later one leaves it as it is.
  if (!frmMenuRiepilogo) frmMenuRiepilogo = this;

  ui::Campo campo = ui::creaCampo(this, QStringLiteral("txtTipologia"), QStringLiteral("effTipologia"));
  txtTipologia = campo.edit;
  txtTipologia->setEffetto(campo.eff);
  btnVisualizza = new QPushButton(QStringLiteral("Visualizza"), this);
  btnVisualizza->setObjectName(QStringLiteral("btnVisualizza"));
  btnVisualizza->setAutoDefault(false);
  txtTipologia->setInvioVerso(btnVisualizza);
  imgGuida = new ui::Comando(this, QStringLiteral("imgGuida"), QStringLiteral("Guida"), QStringLiteral("guida"));
  imgEsci = new ui::Comando(this, QStringLiteral("imgEsci"), QStringLiteral("Esci"), QStringLiteral("esci"));
  lblAttendere = new QLabel(QStringLiteral("Caricamento inventario in corso. Attendere..."), this);
  lblAttendere->setObjectName(QStringLiteral("lblAttendere"));
  lblAttendere->setStyleSheet(QStringLiteral("color: darkcyan;"));
  lblAttendere->hide();
  // The label keeps its place in the layout while hidden. Without this, showing it on the press
  // would shift the row above, moving the button under the mouse before the release that completes
  // the click.
  QSizePolicy sp = lblAttendere->sizePolicy();
  sp.setRetainSizeWhenHidden(true);
  lblAttendere->setSizePolicy(sp);

  auto* v = new QVBoxLayout(this);
  auto* alto = new QHBoxLayout;
  alto->addStretch(1);
  alto->addWidget(imgGuida);
  alto->addWidget(imgEsci);
  v->addLayout(alto);
  v->addStretch(1);
  v->addWidget(
      articles::Testo(this, QStringLiteral("Indicare una tipologia di articoli e premere il pulsante Visualizza.")));
  v->addWidget(
      articles::Testo(this, QStringLiteral("Per ottenere l'inventario di tutti gli articoli in magazzino, premere il "
                                           "pulsante Visualizza senza indicare alcuna tipologia.")));
  auto* filtro = new QHBoxLayout;
  filtro->addWidget(campo.holder, 1);
  filtro->addWidget(btnVisualizza);
  v->addLayout(filtro);
  v->addWidget(lblAttendere);
  v->addStretch(2);

  // A button emits pressed before clicked, so the wait label is up before the inventory starts to
  // open.
  ui::collega(btnVisualizza, &QPushButton::pressed, this, &TfrmMenuRiepilogo::btnVisualizzaMouseDown);
  ui::collega(btnVisualizza, this, &TfrmMenuRiepilogo::btnVisualizzaClick);
  ui::collega(imgEsci, this, &TfrmMenuRiepilogo::imgEsciClick);
  ui::collega(imgGuida, this, &TfrmMenuRiepilogo::imgGuidaClick);
}

TfrmMenuRiepilogo::~TfrmMenuRiepilogo() {
  // Only the registered instance resets the pointer; destroying another one must not disconnect
  // the one still in use.
  if (frmMenuRiepilogo == this) frmMenuRiepilogo = nullptr;
}

void TfrmMenuRiepilogo::FormShow() {
  txtTipologia->clear();
  txtTipologia->setFocus();
}

void TfrmMenuRiepilogo::FormClose() {
  ui::mostraLanciatore();
  hide();
}

void TfrmMenuRiepilogo::btnVisualizzaMouseDown() {
  lblAttendere->show();
  // Paints at once instead of queueing an update, so the text does not depend on the event loop
  // getting a turn before the loading begins.
  lblAttendere->repaint();
}

void TfrmMenuRiepilogo::btnVisualizzaClick() {
  // The text goes over untrimmed; the inventory form decides for itself whether it counts as
  // blank.
  ui::mostraPerUso(new TfrmRiepilogo(this, txtTipologia->text()));
  lblAttendere->hide();
}

void TfrmMenuRiepilogo::imgEsciClick() { close(); }

void TfrmMenuRiepilogo::imgGuidaClick() { articles::ApriGuidaInventario(this); }
