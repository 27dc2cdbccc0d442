/*
 * Supplies the building blocks of a record editor's screen: framed sections, captioned fields, the
 * command column, the navigation arrows and the hint bar. A screen first builds its parts;
 * meanwhile aggiungiCampo notes each field in campi_, and the creators of the bottom strip set
 * members such as lblPosizione and panInfo. configuraEditore comes last: it merges what was
 * gathered with the screen's own settings and passes the result to editore_. A field added after
 * that call would not reach the editor.
 */
#include "ui/SchermoEditore.h"

#include <QFontMetrics>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/Artwork.h"
#include "ui/Destinazioni.h"
#include "ui/Stile.h"

namespace ui {

// The frame's layout holds three items in a fixed order: title, grid, stretch. grigliaDi finds the
// grid by that position, so nothing may be put in front of it. The stretch keeps the fields at the
// top when the frame grows.
QFrame* creaSezione(QWidget* parent, const QString& nome, const QString& titolo) {
  auto* f = new QFrame(parent);
  f->setObjectName(nome);
  f->setStyleSheet(stile::riquadro(nome));
  auto* v = new QVBoxLayout(f);
  v->setContentsMargins(10, 6, 10, 8);
  auto* t = new QLabel(titolo, f);
  t->setStyleSheet(stile::titoloSezione());
  v->addWidget(t);
  auto* g = new QGridLayout;
  g->setHorizontalSpacing(8);
  g->setVerticalSpacing(3);
  v->addLayout(g);
  v->addStretch(1);
  return f;
}

QGridLayout* grigliaDi(QFrame* sezione) {
  // Item 1 is the grid, after the title. The casts check nothing, so only a frame made by
  // creaSezione may be passed.
  return static_cast<QGridLayout*>(static_cast<QVBoxLayout*>(sezione->layout())->itemAt(1)->layout());
}

QHBoxLayout* inFila(std::initializer_list<QWidget*> widget, bool alSinistra) {
  // Made without a parent: the caller has to add the row to a layout, which then takes it over.
  auto* h = new QHBoxLayout;
  h->setSpacing(4);
  for (QWidget* w : widget) h->addWidget(w);
  // The stretch at the end takes the spare width, leaving the widgets together on the left.
  if (alSinistra) h->addStretch(1);
  return h;
}

SchermoEditore::SchermoEditore(QWidget* owner) : Form(owner) {
  setSfondoSfumato(stile::kSfumaturaAlto, stile::kSfumaturaBasso);
}

// Adds a caption and its field as a new line of the section and returns the field for further
// settings. From the name "Nome" come txtNome, effNome and lblNome. campo is the record field that
// configuraEditore later pairs with the edit.
Campo SchermoEditore::aggiungiCampo(QFrame* sezione, const char* nome, const char* didascalia, int campo,
                                    TipoCampo tipo) {
  const QString n = QString::fromLatin1(nome);
  Campo c = creaCampo(sezione, QStringLiteral("txt") + n, QStringLiteral("eff") + n);
  auto* l = new QLabel(QString::fromUtf8(didascalia), sezione);
  l->setObjectName(QStringLiteral("lbl") + n);
  // As the caption's buddy, the edit gets the focus when a shortcut marked with & in the caption
  // is pressed.
  l->setBuddy(c.edit);
  QGridLayout* g = grigliaDi(sezione);
  // An empty QGridLayout already reports one row, so without the test the first field would land
  // on row 1. With it the fields go to rows 0, 1, 2 and so on.
  const int r = g->count() == 0 ? 0 : g->rowCount();
  g->addWidget(l, r, 0);
  g->addWidget(c.holder, r, 1);
  if (tipo == TipoCampo::Testo) {
    // Beside a long caption a text field would otherwise shrink to a sliver
    // in a window at its least size.
    c.edit->setMinimumWidth(QFontMetrics(c.edit->font()).averageCharWidth() * 14 + 8);
  } else {
    // Numbers line up on the right and their holder stops growing at 170. An amount may be typed
    // with a comma, a whole number with digits only.
    c.edit->setAlignment(Qt::AlignRight);
    c.holder->setMaximumWidth(170);
    c.edit->setFiltro(tipo == TipoCampo::Importo ? Filtro::CifreVirgola : Filtro::Cifre);
  }
  // The order of these calls matters: it becomes the Enter chain when the screen gives none of its
  // own.
  campi_.push_back({c.edit, campo, tipo});
  return c;
}

// Lays out the whole screen, so it is called once: a widget takes only one layout. The container
// gets the spare height, the strip below it keeps its own, and the screen adds its columns to the
// row returned.
QHBoxLayout* SchermoEditore::creaCorpo() {
  auto* radice = new QVBoxLayout(this);
  radice->setContentsMargins(8, 8, 8, 6);
  radice->setSpacing(6);
  panContainer = new QWidget(this);
  panContainer->setObjectName(QStringLiteral("panContainer"));
  radice->addWidget(panContainer, 1);
  radice->addLayout(creaFondo());
  auto* corpo = new QHBoxLayout(panContainer);
  corpo->setContentsMargins(0, 0, 0, 0);
  corpo->setSpacing(10);
  return corpo;
}

QLabel* SchermoEditore::creaTestata(QWidget* parent, QBoxLayout* in, const QString& immagine, const QString& titolo) {
  auto* testata = new QHBoxLayout;
  testata->setSpacing(10);
  auto* img = new QLabel(parent);
  img->setPixmap(Artwork::immagine(immagine, QSize(44, 44)));
  auto* t = new QLabel(titolo, parent);
  t->setStyleSheet(stile::titoloFinestra());
  testata->addWidget(img);
  // The title takes the remaining width, which holds the picture at the left edge.
  testata->addWidget(t, 1);
  in->addLayout(testata);
  return img;
}

Comando* SchermoEditore::creaComando(QWidget* parent, const char* nome, const QString& didascalia, const char* icona,
                                     const QString& frase) {
  auto* c = new Comando(parent, QString::fromLatin1(nome), didascalia, QString::fromLatin1(icona));
  if (!frase.isEmpty()) suggerimento(c, frase);
  return c;
}

// Only creates and names the frame. The member panControlli, which disponiColonna works on, is not
// set here and must be assigned by the caller.
QFrame* SchermoEditore::nuovaColonna(QWidget* parent) {
  auto* f = new QFrame(parent);
  f->setObjectName(QStringLiteral("panControlli"));
  f->setStyleSheet(stile::riquadro(f->objectName(), 120));
  auto* colonna = new QVBoxLayout(f);
  colonna->setContentsMargins(6, 6, 6, 6);
  colonna->setSpacing(4);
  return f;
}

// To be called once the buttons exist: they are created as children of the frame, and only here do
// they enter its layout, in order of creation.
void SchermoEditore::disponiColonna() {
  auto* colonna = static_cast<QVBoxLayout*>(panControlli->layout());
  const QList<Comando*> comandi = panControlli->findChildren<Comando*>(Qt::FindDirectChildrenOnly);
  for (Comando* c : comandi) {
    c->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    c->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    c->setMinimumWidth(140);
    // The stretch goes in just before the last button and pushes it to the bottom: of three
    // buttons two stand at the top and the third at the foot. With no buttons the loop does not
    // run, so last() is not asked of an empty list.
    if (c == comandi.last()) colonna->addStretch(1);
    colonna->addWidget(c);
  }
}

QFrame* SchermoEditore::creaFrecce(QWidget* parent, const FrasiFrecce& frasi) {
  shpFrecce = new QFrame(parent);
  shpFrecce->setObjectName(QStringLiteral("shpFrecce"));
  shpFrecce->setStyleSheet(stile::riquadro(shpFrecce->objectName()));
  auto* frecce = new QHBoxLayout(shpFrecce);
  frecce->setContentsMargins(6, 2, 6, 2);
  // Fills the four button members and ties each to its click method; the loop further down reads
  // those members, so this must come first.
  creaComandi<SchermoEditore>(this, shpFrecce,
                              {{&SchermoEditore::cmdPrimo, "cmdPrimo", {}, "primo", frasi.primo,
                                &SchermoEditore::cmdPrimoClick},
                               {&SchermoEditore::cmdIndietro, "cmdIndietro", {}, "indietro", frasi.indietro,
                                &SchermoEditore::cmdIndietroClick},
                               {&SchermoEditore::cmdAvanti, "cmdAvanti", {}, "avanti", frasi.avanti,
                                &SchermoEditore::cmdAvantiClick},
                               {&SchermoEditore::cmdUltimo, "cmdUltimo", {}, "ultimo", frasi.ultimo,
                                &SchermoEditore::cmdUltimoClick}});
  lblPosizione = new QLabel(shpFrecce);
  lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
  lblPosizione->setAlignment(Qt::AlignCenter);
  lblPosizione->setMinimumWidth(60);
  QFont fb = lblPosizione->font();
  fb.setBold(true);
  lblPosizione->setFont(fb);
  // This order is the one on screen, with the position between back and forward. The list type is
  // spelled out because buttons and label are different pointer types.
  for (QWidget* w : std::initializer_list<QWidget*>{cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo})
    frecce->addWidget(w);
  return shpFrecce;
}

QLabel* SchermoEditore::creaPanInfo(QWidget* parent) {
  panInfo = new QLabel(kProntoNuovaScheda, parent);
  panInfo->setObjectName(QStringLiteral("panInfo"));
  panInfo->setFixedHeight(30);
  panInfo->setStyleSheet(stile::barraSuggerimenti());
  return panInfo;
}

QHBoxLayout* SchermoEditore::creaFondo() {
  auto* fondo = new QHBoxLayout;
  fondo->setSpacing(10);
  // The hint bar stretches; the arrows keep their width at the right.
  fondo->addWidget(creaPanInfo(this), 1);
  fondo->addWidget(creaFrecce(this));
  return fondo;
}

void SchermoEditore::creaAllegati() {
  // The two arrays run in parallel: a label added to one needs its name at the same index in the
  // other, and the count in the loop raised.
  QLabel** etichette[] = {&lblFile01, &lblFile02, &lblFile03, &lblDesc01, &lblDesc02, &lblDesc03};
  const char* nomi[] = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};
  for (int i = 0; i < 6; ++i) *etichette[i] = creaEtichettaNascosta(this, QString::fromLatin1(nomi[i]));
}

// Takes the settings by value, since it completes its own copy before handing it on. What the
// screen has set itself has precedence; gaps are filled from the fields and members gathered while
// building.
void SchermoEditore::configuraEditore(ConfigEditore c) {
  std::vector<Legame> legami;
  std::vector<QWidget*> catena;
  for (const CampoEditore& d : campi_) {
    catena.push_back(d.edit);
    // The record layout must be set in c as soon as there are fields: the most a user may type
    // comes from the record field's capacity.
    d.edit->setLunghezzaMassima(c.tracciato->capacita(d.campo));
    if (d.tipo == TipoCampo::Intero) c.predefiniti.push_back({d.edit, QStringLiteral("0")});
    if (d.tipo == TipoCampo::Importo) c.predefiniti.push_back({d.edit, QStringLiteral("0,00")});
    const bool proprio =
        std::any_of(c.campi.begin(), c.campi.end(), [&](const Legame& l) { return l.controllo == d.edit; });
    if (!proprio) legami.push_back({d.campo, d.edit, d.tipo != TipoCampo::Testo});
  }
  c.campi.insert(c.campi.begin(), legami.begin(), legami.end());
  if (c.catenaInvio.empty()) c.catenaInvio = catena;
  if (!c.lblPosizione) c.lblPosizione = lblPosizione;
  if (!c.panInfo) c.panInfo = panInfo;
  // lblFile01 is set only if creaAllegati has run, so it tells whether the screen has attachments.
  // Labels given by the screen are kept.
  if (lblFile01 && !c.file[0]) {
    c.file = {lblFile01, lblFile02, lblFile03};
    c.desc = {lblDesc01, lblDesc02, lblDesc03};
  }
  c.suggerimenti.insert(c.suggerimenti.begin(), suggerimenti_.begin(), suggerimenti_.end());
  // Parts a screen did not build are null and left out of the background.
  for (QWidget* w : std::initializer_list<QWidget*>{this, panContainer, panControlli, shpFrecce, lblPosizione})
    if (w) c.sfondo.push_back(w);
  editore_.configura(std::move(c));
}

void SchermoEditore::FormClose() {
  // The launcher is called for while this screen is still up. The screen is then hidden, not
  // deleted, so its controls and their setup remain.
  mostraLanciatore();
  hide();
}

}  // namespace ui
