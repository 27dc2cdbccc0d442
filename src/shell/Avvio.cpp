/*
 * Builds the launcher from a table of eight work areas plus a few fixed pictures, and turns clicks
 * into screens. The constructor walks the table, makes a picture and a caption picture for each
 * area, stores both in the form's members and connects both to one handler. The area handlers go
 * through MostraArea, which finds a screen by class name, shows it and hides the launcher. Help,
 * about and credits windows are instead created at the click and handed to ui::mostraPerUso.
 * FormClose ends the program, so a work area must hide the launcher and not close it.
 */
#include "shell/Avvio.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <memory>

#include "shell/Guida.h"
#include "shell/Illustrazioni.h"
#include "shell/Info.h"
#include "shell/Splash.h"
#include "ui/Artwork.h"
#include "ui/Caratteri.h"
#include "ui/Controlli.h"
#include "ui/Shell.h"

// Starts null, and the constructor does not set it: whoever creates the form has to store the
// pointer here.
TfrmAvvio* frmAvvio = nullptr;

namespace shell {
namespace {

// One work area: the two form members to fill, their object names, the caption, the picture's key
// and the click handler. Pointers to members let a constant table refer to fields of a form that
// does not exist yet.
struct Area {
  shell::Cliccabile* TfrmAvvio::*img;
  shell::Cliccabile* TfrmAvvio::*btn;
  const char* nomeImg;
  const char* nomeBtn;
  // Used twice: drawn into the caption picture and shown as the tooltip of both labels. It is read
  // as UTF-8, while the object names and the picture key are read as Latin-1.
  const char* didascalia;
  const char* disegno;
  void (TfrmAvvio::*click)();
};

// Two rows of four, in reading order.
const Area kAree[] = {
    {&TfrmAvvio::imgClienti, &TfrmAvvio::btnClienti, "imgClienti", "btnClienti", "Clienti", "clienti",
     &TfrmAvvio::imgClientiClick},
    {&TfrmAvvio::imgFornitori, &TfrmAvvio::btnFornitori, "imgFornitori", "btnFornitori", "Fornitori", "fornitori",
     &TfrmAvvio::imgFornitoriClick},
    {&TfrmAvvio::imgMagazzino, &TfrmAvvio::btnMagazzino, "imgMagazzino", "btnMagazzino", "Magazzino", "magazzino",
     &TfrmAvvio::imgMagazzinoClick},
    {&TfrmAvvio::imgInventario, &TfrmAvvio::btnInventario, "imgInventario", "btnInventario", "Inventario",
     "inventario", &TfrmAvvio::imgInventarioClick},
    {&TfrmAvvio::imgCarichi, &TfrmAvvio::btnCarichi, "imgCarichi", "btnCarichi", "Carico merce", "carichi",
     &TfrmAvvio::imgCarichiClick},
    {&TfrmAvvio::imgScarichi, &TfrmAvvio::btnScarichi, "imgScarichi", "btnScarichi", "Scarico merce", "scarichi",
     &TfrmAvvio::imgScarichiClick},
    {&TfrmAvvio::imgDDT, &TfrmAvvio::btnDDT, "imgDDT", "btnDDT", "Documenti di trasporto", "ddt",
     &TfrmAvvio::imgDDTClick},
    {&TfrmAvvio::imgProforma, &TfrmAvvio::btnProforma, "imgProforma", "btnProforma", "Fatture proforma", "proforma",
     &TfrmAvvio::imgProformaClick},
};

// The new label belongs to its Qt parent, so callers keep the pointer but must not delete it.
shell::Cliccabile* Immagine(QWidget* parent, const char* nome, const QPixmap& pm, const QString& suggerimento) {
  auto* c = new shell::Cliccabile(parent, QString::fromLatin1(nome));
  c->setPixmap(pm);
  c->setAlignment(Qt::AlignCenter);
  c->setToolTip(suggerimento);
  return c;
}

QLabel* Decorazione(QWidget* parent, const char* nome) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(nome));
  return l;
}

// The help, about and credits windows are made for one showing.
template <class T>
void MostraPerUso(QWidget* owner, const std::function<void(T*)>& prepara = nullptr) {
  // The unique_ptr owns the window while prepara runs, so an exception there does not leak it.
  // release() then gives up ownership, and f must not be used afterwards.
  std::unique_ptr<T> f(new T(owner));
  // An empty std::function tests as false, so windows with nothing to fill in can leave the
  // argument out.
  if (prepara) prepara(f.get());
  ui::mostraPerUso(f.release());
}

}  // namespace
}  // namespace shell

// The child widgets are made first, then the layouts that place them, then the connections. The
// area labels are the exception: they are created, placed and connected together in the loop over
// the table.
TfrmAvvio::TfrmAvvio(QWidget* owner) : ui::Form(owner) {
  setObjectName(QStringLiteral("frmAvvio"));
  setCaption(QStringLiteral(" Zozuzoz - Gestione di magazzino, clienti, fornitori e documenti di vendita"));
  setWindowState(Qt::WindowMaximized);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xee, 0xf3, 0xf9));
  setPalette(pal);

  icoApp = shell::Decorazione(this, "icoApp");
  icoApp->setPixmap(ui::Artwork::immagine(QStringLiteral("logo"), QSize(64, 64)));
  icoTitolo = shell::Decorazione(this, "icoTitolo");
  icoTitolo->setText(QStringLiteral("Zozuzoz"));
  icoTitolo->setFont(ui::FontSchermo(ui::Famiglia::Verdana, 34, true));
  icoTitolo->setStyleSheet(QStringLiteral("color: #0b3366;"));
  icoSottotitolo = shell::Decorazione(this, "icoSottotitolo");
  icoSottotitolo->setText(QStringLiteral("Magazzino, clienti e fornitori, carichi e scarichi, DDT e fatture proforma"));
  icoSottotitolo->setFont(ui::FontSchermo(ui::Famiglia::Verdana, 15));
  icoSottotitolo->setStyleSheet(QStringLiteral("color: #3d5a80;"));

  imgGuida = shell::Immagine(this, "imgGuida", ui::Artwork::immagine(QStringLiteral("guida"), QSize(48, 48)),
                             QStringLiteral("Guida"));
  imgInfo = shell::Immagine(this, "imgInfo", ui::Artwork::immagine(QStringLiteral("info"), QSize(48, 48)),
                            QStringLiteral("Informazioni"));
  imgEsci = shell::Immagine(this, "imgEsci", ui::Artwork::immagine(QStringLiteral("esci"), QSize(48, 48)),
                            QStringLiteral("Esci dal programma"));
  imgCrediti = shell::Immagine(this, "imgCrediti", shell::Crediti(36),
                        QStringLiteral("Chi ha realizzato Zozuzoz"));
  icoSito = shell::CreaLink(this, QStringLiteral("icoSito"), QStringLiteral("Leggi le istruzioni del programma"));

  auto* testa = new QHBoxLayout;
  testa->setSpacing(14);
  testa->addWidget(icoApp);
  auto* titoli = new QVBoxLayout;
  titoli->setSpacing(2);
  titoli->addWidget(icoTitolo);
  titoli->addWidget(icoSottotitolo);
  testa->addLayout(titoli);
  testa->addStretch(1);
  testa->addWidget(imgGuida);
  testa->addWidget(imgInfo);
  testa->addSpacing(12);
  testa->addWidget(imgEsci);

  auto* griglia = new QGridLayout;
  griglia->setHorizontalSpacing(36);
  griglia->setVerticalSpacing(44);
  // Position in the table, from which the grid cell is worked out; the order of the rows in kAree
  // is therefore the order on screen.
  int i = 0;
  for (const shell::Area& a : shell::kAree) {
    const QString testo = QString::fromUtf8(a.didascalia);
    shell::Cliccabile* img =
        shell::Immagine(this, a.nomeImg, ui::Artwork::immagine(QString::fromLatin1(a.disegno), QSize(150, 150)), testo);
    shell::Cliccabile* btn = shell::Immagine(this, a.nomeBtn, shell::Didascalia(testo, 250, 38), testo);
    // The area members have no initial value in the class, so this is where they get one. A new
    // pair of members needs its own row in the table, or its pointers stay uninitialised.
    this->*a.img = img;
    this->*a.btn = btn;
    auto* colonna = new QVBoxLayout;
    colonna->setSpacing(8);
    colonna->addWidget(img, 0, Qt::AlignHCenter);
    colonna->addWidget(btn, 0, Qt::AlignHCenter);
    // Four areas to a row: index 5, Scarico merce, goes to row 5 / 4 = 1 and column 5 % 4 = 1, the
    // second cell of the second row.
    griglia->addLayout(colonna, i / 4, i % 4);
    // Picture and caption get the same handler, so a click on either opens the area.
    for (shell::Cliccabile* c : {img, btn}) ui::collega(c, &shell::Cliccabile::cliccato, this, a.click);
    ++i;
  }

  auto* piede = new QHBoxLayout;
  piede->addWidget(imgCrediti);
  piede->addStretch(1);
  piede->addWidget(icoSito);

  auto* tutto = new QVBoxLayout(this);
  tutto->setContentsMargins(28, 20, 28, 16);
  tutto->addLayout(testa);
  // This stretch and the equal one below the grid share the spare height, which keeps the areas
  // midway between the header and the footer.
  tutto->addStretch(1);
  tutto->addLayout(griglia);
  tutto->addStretch(1);
  tutto->addLayout(piede);

  ui::collega(imgGuida, &shell::Cliccabile::cliccato, this, &TfrmAvvio::imgGuidaClick);
  ui::collega(imgInfo, &shell::Cliccabile::cliccato, this, &TfrmAvvio::imgInfoClick);
  ui::collega(imgCrediti, &shell::Cliccabile::cliccato, this, &TfrmAvvio::imgCreditiClick);
  ui::collega(icoSito, &shell::Cliccabile::cliccato, this, &TfrmAvvio::icoSitoClick);
  ui::collega(imgEsci, &shell::Cliccabile::cliccato, this, &TfrmAvvio::imgEsciClick);
}

// The screen is asked for by class name at run time, so the launcher needs none of the work areas'
// headers.
void TfrmAvvio::MostraArea(const char* classe) {
  // A work area whose screen is not part of this build does nothing.
  ui::Form* f = ui::istanza(QString::fromLatin1(classe));
  // Leaving before hide() matters: otherwise a missing screen would leave the user with no window
  // at all.
  if (!f) return;
  // The new screen appears before the launcher goes, so there is no moment with neither on show.
  f->show();
  hide();
}

// The class names in these handlers are plain strings the compiler cannot check. A name that
// yields no form makes the click do nothing, so rename the class and the string together.
void TfrmAvvio::imgClientiClick() { MostraArea("TfrmClienti"); }
void TfrmAvvio::imgFornitoriClick() { MostraArea("TfrmFornitori"); }
void TfrmAvvio::imgMagazzinoClick() { MostraArea("TfrmMagazzino"); }
void TfrmAvvio::imgInventarioClick() { MostraArea("TfrmMenuRiepilogo"); }
void TfrmAvvio::imgCarichiClick() { MostraArea("TfrmMenuCarico"); }
void TfrmAvvio::imgScarichiClick() { MostraArea("TfrmMenuScarico"); }
void TfrmAvvio::imgDDTClick() { MostraArea("TfrmMenuDDT"); }
void TfrmAvvio::imgProformaClick() { MostraArea("TfrmMenuFatture"); }

void TfrmAvvio::imgGuidaClick() {
  // The title and text are set on the new window before it is handed over for showing.
  shell::MostraPerUso<TfrmGuida>(this, [](TfrmGuida* g) {
    g->lblTitolo->setText(shell::TitoloGuidaAvvio());
    g->txtGuida->setPlainText(shell::TestoGuidaAvvio());
  });
}

void TfrmAvvio::imgInfoClick() { shell::MostraPerUso<TfrmInfo>(this); }

void TfrmAvvio::imgCreditiClick() { shell::MostraPerUso<TfrmSplash>(this); }

void TfrmAvvio::icoSitoClick() {
  // The path is wrapped in double quotes, the usual way to keep a folder name with spaces in one
  // piece.
  ui::TMisc::Open(QStringLiteral("\"") + shell::PercorsoLeggimi() + QStringLiteral("\""));
}

// Closing the form, and not ending the program here, leaves the ending to FormClose.
void TfrmAvvio::imgEsciClick() { close(); }

// hide() in MostraArea sends no close event, so moving to a work area does not come through here.
void TfrmAvvio::FormClose() { shell::TerminaProgramma(); }

namespace shell {

QString TitoloGuidaAvvio() { return QStringLiteral("Uno sguardo a Zozuzoz"); }

}  // namespace shell
