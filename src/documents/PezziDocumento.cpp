// The pieces the document editors and their transport data dialogs are built
// from: panels, captions, header fields, the data dialogs' frame and the command bar.
#include "documents/Documento.h"

#include <QFont>

#include "shell/Comuni.h"
#include "ui/Caratteri.h"
#include "ui/Controlli.h"

namespace documents {

// The style is tied to the frame's object name, so child widgets do not pick it up. stile holds
// bare declarations: name "panA" with "background: white;" becomes "#panA { background: white; }".
// Renaming the frame later would lose the style.
QFrame* Riquadro(QWidget* parent, const QString& nome, const QString& stile) {
  auto* f = new QFrame(parent);
  f->setObjectName(nome);
  f->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(nome, stile));
  return f;
}

QLabel* Titolo(QWidget* parent, const QString& nome, const QString& testo, bool nero) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(nome);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);  // the pointer reaches what lies beneath
  l->setStyleSheet(nero ? QStringLiteral("color: black; font-weight: bold;") : QStringLiteral("color: #00008B;"));
  return l;
}

QFont FontCampiDocumento() { return ui::FontSchermo(ui::Famiglia::Verdana, 12, true); }

// One name gives both parts of the field: "Iva" makes "txtIva" for the edit and "effIva" for its
// effect frame.
ui::Campo CampoDocumento(QWidget* parent, const QString& nome, int max, int larghezza) {
  ui::Campo c = ui::creaCampo(parent, QStringLiteral("txt") + nome, QStringLiteral("eff") + nome);
  c.edit->setEffetto(c.eff);
  c.edit->setLunghezzaMassima(max);
  c.edit->setFont(FontCampiDocumento());
  c.edit->setTabNelCampo(false);
  // The holder is 8 pixels wider than the width asked for, so 100 gives 108; zero or less leaves
  // the width to the layout.
  if (larghezza > 0) c.holder->setFixedWidth(larghezza + 8);
  return c;
}

QGridLayout* GrigliaPannello(QFrame* f) {
  auto* g = new QGridLayout(f);
  g->setContentsMargins(8, 4, 8, 4);
  g->setVerticalSpacing(0);
  return g;
}

// Each logical row takes two grid rows, caption above field: r = 2 fills grid rows 4 and 5. With
// the grid's zero vertical spacing the caption sits right on its field.
void RigaPannello(QGridLayout* g, int r, int c, QLabel* titolo, QWidget* holder, int span) {
  g->addWidget(titolo, r * 2, c, 1, span);
  g->addWidget(holder, r * 2 + 1, c, 1, span);
}

// Adding holder and the others to the row's layout moves them under the new widget, so the caller
// must place the returned widget, not holder, in its own layout. Only holder stretches.
QWidget* Accanto(QWidget* holder, std::initializer_list<QWidget*> altri) {
  auto* w = new QWidget(holder->parentWidget());
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(holder, 1);
  for (QWidget* a : altri) h->addWidget(a);
  return w;
}

QLabel* Nascosta(QWidget* parent, const char* nome, const char* testo) {
  QLabel* l = ui::creaEtichettaNascosta(parent, QString::fromLatin1(nome));
  l->setText(QString::fromLatin1(testo));
  return l;
}

// Creates the controls but places none of them; the caller lays them out. The returned font is
// meant to be passed on to CampoDati.
CorniceDati CreaCorniceDati(ui::Form* f, const QString& caption) {
  f->setCaption(caption);
  f->setSenzaChiusura(true);
  f->setSfondoSfumato(QColor(0x46, 0x82, 0xB4), Qt::white);
  CorniceDati c;
  c.font = ui::FontSchermo(ui::Famiglia::Verdana, 12, true);
  c.istruzioni = new QLabel(QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva "
                                           "per salvare le modifiche."),
                            f);
  c.istruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
  c.istruzioni->setWordWrap(true);
  c.memory = Nascosta(f, "lblMemory", "lblMemory");
  c.annulla = shell::CreaPulsante(f, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
  c.applica = shell::CreaPulsante(f, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
  return c;
}

// Unlike CampoDocumento, sets no width and leaves the Tab handling as creaCampo made it.
ui::Campo CampoDati(QWidget* parent, const QString& nome, int max, const QFont& font) {
  ui::Campo c = ui::creaCampo(parent, QStringLiteral("txt") + nome, QStringLiteral("eff") + nome);
  c.edit->setEffetto(c.eff);
  c.edit->setLunghezzaMassima(max);
  c.edit->setFont(font);
  return c;
}

// The text is read as UTF-8, so accented captions work here, while Nascosta reads its text as
// Latin-1.
QLabel* TitoloDati(QWidget* parent, const char* nome, const char* testo) {
  auto* l = new QLabel(QString::fromUtf8(testo), parent);
  l->setObjectName(QString::fromLatin1(nome));
  l->setStyleSheet(QStringLiteral("color: #00008B;"));
  return l;
}

// The layout is created without a parent, so it has to be added to another layout or set on a
// widget.
BarraComandi::BarraComandi(QWidget* parent, int margine) : layout(new QHBoxLayout), parent_(parent), margine_(margine) {}

// Starts a new white block; commands added afterwards go into it until the next call.
void BarraComandi::blocco(const char* nome) {
  blocco_ = Riquadro(parent_, QString::fromLatin1(nome), QStringLiteral("background: white;"));
  h_ = new QHBoxLayout(blocco_);
  h_->setContentsMargins(margine_, 4, margine_, 4);
  layout->addWidget(blocco_);
}

// Needs an earlier call to blocco, which sets both blocco_ and h_.
ui::Comando* BarraComandi::comando(const char* nome, const char* icona, const QString& didascalia) {
  auto* c = new ui::Comando(blocco_, QString::fromLatin1(nome), didascalia, QString::fromLatin1(icona));
  h_->addWidget(c);
  return c;
}

}  // namespace documents
