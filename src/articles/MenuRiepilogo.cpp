#include "articles/MenuRiepilogo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "articles/Riepilogo.h"
#include "shell/Guida.h"
#include "ui/Controlli.h"
#include "ui/Destinazioni.h"
#include "ui/Editore.h"
#include "ui/Guard.h"

TfrmMenuRiepilogo* frmMenuRiepilogo = nullptr;

namespace {
QLabel* Testo(QWidget* parent, const QString& testo) {
  auto* l = new QLabel(testo, parent);
  l->setWordWrap(true);
  return l;
}
}  // namespace

void ApriGuidaInventario(QWidget* owner) {
  ui::mostraGuida(new TfrmGuida(owner), TitoloGuidaRiepilogo(), TestoGuidaRiepilogo());
}

TfrmMenuRiepilogo::TfrmMenuRiepilogo(QWidget* owner) : ui::Form(owner) {
  setObjectName(QStringLiteral("frmMenuRiepilogo"));
  setCaption(QStringLiteral(" Zozuzoz - Inventario Merce"));
  setWindowState(Qt::WindowMaximized);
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
  v->addWidget(Testo(this, QStringLiteral("Indicare una tipologia di articoli e premere il pulsante Visualizza.")));
  v->addWidget(Testo(this, QStringLiteral("Per ottenere l'inventario di tutti gli articoli in magazzino, premere il "
                                          "pulsante Visualizza senza indicare alcuna tipologia.")));
  auto* filtro = new QHBoxLayout;
  filtro->addWidget(campo.holder, 1);
  filtro->addWidget(btnVisualizza);
  v->addLayout(filtro);
  v->addWidget(lblAttendere);
  v->addStretch(2);

  ui::collega(btnVisualizza, &QPushButton::pressed, this, &TfrmMenuRiepilogo::btnVisualizzaMouseDown);
  ui::collega(btnVisualizza, this, &TfrmMenuRiepilogo::btnVisualizzaClick);
  ui::collega(imgEsci, this, &TfrmMenuRiepilogo::imgEsciClick);
  ui::collega(imgGuida, this, &TfrmMenuRiepilogo::imgGuidaClick);
}

TfrmMenuRiepilogo::~TfrmMenuRiepilogo() {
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
  lblAttendere->repaint();
}

void TfrmMenuRiepilogo::btnVisualizzaClick() { ui::mostraPerUso(new TfrmRiepilogo(this)); }

void TfrmMenuRiepilogo::imgEsciClick() { close(); }

void TfrmMenuRiepilogo::imgGuidaClick() { ApriGuidaInventario(this); }

QString TitoloGuidaRiepilogo() { return QStringLiteral("Applicazione Inventario Merce."); }

QString TestoGuidaRiepilogo() {
  return QStringLiteral(
      "Questa applicazione mostra l'inventario di tutti gli articoli presenti in magazzino oppure di una sola "
      "tipologia: scrivere la tipologia desiderata e premere il pulsante Visualizza; premendo Visualizza senza "
      "scrivere nulla si ottiene l'inventario di tutti gli articoli.\r\n\r\n"
      "Ogni riga dell'elenco riporta il codice dell'articolo, la marca e il modello, il costo unitario, la giacenza "
      "e il valore, cioè il costo moltiplicato per la giacenza; in fondo alla finestra è indicato il valore totale "
      "del capitale immobilizzato in magazzino.\r\n\r\n"
      "Perché l'inventario di una tipologia sia completo, occorre scrivere la stessa tipologia in tutte le schede "
      "degli articoli che vi appartengono.\r\n\r\n"
      "Il pulsante Stampa inventario stampa l'elenco visualizzato con il valore totale della merce.");
}
