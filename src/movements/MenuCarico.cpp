/*
 * Asks for a year and leads on to either the card editor or the summary menu of the same side. The
 * handover goes through lblMemory: a button handler prepares the target screen, stores its key
 * there and closes the menu, and FormClose reads the key to decide what to show. Targets are
 * looked up as existing instances and never created here. Both directions run the same code, with
 * texts, keys and file extension taken from lato_.
 */
#include "movements/MenuCarico.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Cartella.h"
#include "core/Testo.h"
#include "movements/Carichi.h"
#include "movements/MenuRiepilogoCarico.h"
#include "shell/Guida.h"
#include "ui/Controlli.h"
#include "ui/Dialogs.h"
#include "ui/Destinazioni.h"
#include "ui/Editore.h"
#include "ui/Ricerca.h"

TfrmMenuCarico* frmMenuCarico = nullptr;
TfrmMenuScarico* frmMenuScarico = nullptr;

namespace movements {

namespace {
// The lblMemory value that means no target was chosen; FormClose answers it by going back to the
// launcher.
const QString kAvvio = QStringLiteral("avvio");

QLabel* Etichetta(QWidget* parent, const QString& nome, const QString& testo) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(nome);
  return l;
}
}  // namespace

MenuMovimenti::MenuMovimenti(const LatoMovimento& lato, QWidget* owner) : ui::Form(owner), lato_(lato) {
  setCaption(QStringLiteral(" Zozuzoz - Operazioni di ") + lato.parola);
  // Shown alone, in the launcher's place: in the middle, not in a corner.
  setCentratura(ui::Centratura::Schermo);
  intAnnoLavoro = Etichetta(this, QStringLiteral("intAnnoLavoro"),
                            QStringLiteral("Inserimento schede di ") + lato.parola + QStringLiteral(":"));
  titAnnoLavoro = Etichetta(this, QStringLiteral("titAnnoLavoro"), QStringLiteral("Anno:"));
  txtAnnoLavoro = new ui::Edit(this, QStringLiteral("txtAnnoLavoro"));
  btnApriLavoro = ui::creaPulsante(this, QStringLiteral("btnApriLavoro"), QStringLiteral("Apri"));
  intAnnoRiepLavoro = Etichetta(this, QStringLiteral("intAnnoRiepLavoro"),
                                QStringLiteral("Riepilogo movimenti di ") + lato.parola + QStringLiteral(":"));
  titAnnoRiepLavoro = Etichetta(this, QStringLiteral("titAnnoRiepLavoro"), QStringLiteral("Anno:"));
  txtAnnoRiepLavoro = new ui::Edit(this, QStringLiteral("txtAnnoRiepLavoro"));
  btnApriRiepLavoro = ui::creaPulsante(this, QStringLiteral("btnApriRiepLavoro"), QStringLiteral("Apri"));
  lblInformazioni = Etichetta(this, QStringLiteral("lblInformazioni"),
                              QStringLiteral("In questo ambiente è possibile registrare le schede di ") + lato.parola +
                                  QStringLiteral(" merce e riepilogare le operazioni."));
  lblInformazioni->setWordWrap(true);
  imgGuida = new ui::Comando(this, QStringLiteral("imgGuida"), QStringLiteral("Guida"), QStringLiteral("guida"));
  imgEsci = new ui::Comando(this, QStringLiteral("imgEsci"), QStringLiteral("Esci"), QStringLiteral("esci"));
  lblMemory = ui::creaEtichettaNascosta(this, QStringLiteral("lblMemory"));
  lblMemory->setText(kAvvio);
  // These limits keep out letters and a fifth digit, but an empty or shorter year can still be
  // entered; AnnoDi checks for that when a button is used.
  for (ui::Edit* e : {txtAnnoLavoro, txtAnnoRiepLavoro}) {
    e->setLunghezzaMassima(4);
    e->setFiltro(ui::Filtro::Cifre);
    e->setMaximumWidth(90);
  }
  // Enter in a year field leads to the button beside it, so each row can be used from the keyboard
  // alone.
  txtAnnoLavoro->setInvioVerso(btnApriLavoro);
  txtAnnoRiepLavoro->setInvioVerso(btnApriRiepLavoro);

  auto* v = new QVBoxLayout(this);
  auto* alto = new QHBoxLayout;
  alto->addWidget(lblInformazioni, 1);
  alto->addWidget(imgGuida);
  alto->addWidget(imgEsci);
  v->addLayout(alto);
  auto* g = new QGridLayout;
  g->addWidget(intAnnoLavoro, 0, 0, 1, 3);
  g->addWidget(titAnnoLavoro, 1, 0);
  g->addWidget(txtAnnoLavoro, 1, 1);
  g->addWidget(btnApriLavoro, 1, 2);
  g->addWidget(intAnnoRiepLavoro, 2, 0, 1, 3);
  g->addWidget(titAnnoRiepLavoro, 3, 0);
  g->addWidget(txtAnnoRiepLavoro, 3, 1);
  g->addWidget(btnApriRiepLavoro, 3, 2);
  g->setColumnStretch(3, 1);
  v->addLayout(g);
  v->addStretch(1);
  setTabOrder(txtAnnoLavoro, btnApriLavoro);
  setTabOrder(btnApriLavoro, txtAnnoRiepLavoro);
  setTabOrder(txtAnnoRiepLavoro, btnApriRiepLavoro);

  ui::collega(btnApriLavoro, this, &MenuMovimenti::btnApriLavoroClick);
  ui::collega(btnApriRiepLavoro, this, &MenuMovimenti::btnApriRiepLavoroClick);
  ui::collega(imgEsci, this, &MenuMovimenti::imgEsciClick);
  ui::collega(imgGuida, this, &MenuMovimenti::imgGuidaClick);
}

// Closing only hides the menu, so the same object comes back with its old contents. Without the
// reset of lblMemory, leaving by Esci after an earlier choice would open that earlier target again
// instead of the launcher.
void MenuMovimenti::FormShow() {
  const QString anno = QDate::currentDate().toString(QStringLiteral("yyyy"));
  txtAnnoLavoro->setText(anno);
  txtAnnoRiepLavoro->setText(anno);
  lblMemory->setText(kAvvio);
  txtAnnoLavoro->setFocus();
}

namespace {
// The year of an edit, or "" after the refusal (the notice, the focus back on the edit).
QString AnnoDi(ui::Edit* e) {
  if (core::AnnoValido(e->text())) return core::Trim(e->text());
  ui::avviso(core::kAnnoQuattroCifre);
  e->setFocus();
  return QString();
}
}  // namespace

// The year is checked before anything changes, so a refusal leaves the menu open, lblMemory as it
// was and the editor on its former file.
void MenuMovimenti::btnApriLavoroClick() {
  const QString anno = AnnoDi(txtAnnoLavoro);
  if (anno.isEmpty()) return;
  // The editor gets its file and caption while still hidden, so both are in place when FormClose
  // shows it. If there is no instance, the menu still closes.
  if (EditoreMovimenti* e = EditoreDi(lato_)) {
    e->lblFile->setText(core::FileAnnuale(anno, lato_.estensione));
    e->setCaption(QStringLiteral(" Zozuzoz - Operazioni di ") + lato_.parola + QStringLiteral(" anno ") + anno);
  }
  // Must come before close(), because FormClose chooses the target from this label.
  lblMemory->setText(lato_.chiave);
  close();
}

void MenuMovimenti::btnApriRiepLavoroClick() {
  const QString anno = AnnoDi(txtAnnoRiepLavoro);
  if (anno.isEmpty()) return;
  if (MenuRiepilogoMovimenti* m = MenuRiepilogoDi(lato_)) {
    m->lblFile->setText(core::FileAnnuale(anno, lato_.estensione));
    m->setCaption(QStringLiteral(" Zozuzoz - Riepilogo operazioni di ") + lato_.parola + QStringLiteral(" anno ") +
                  anno);
    // The two labels are set by hand because the summary menu copies its year field into them only
    // on a key release or on leaving the field, not on setText.
    m->txtAnno->setText(anno);
    m->lblAnnoInizio->setText(anno);
    m->lblAnnoFine->setText(anno);
  }
  lblMemory->setText(lato_.chiaveRiepilogo);
  close();
}

// The single way out for the buttons, Esci and the window's own close. A key that matches none of
// the three cases shows no other screen and just hides the menu.
void MenuMovimenti::FormClose() {
  const QString chiave = core::Trim(lblMemory->text());
  ui::Form* destinazione = nullptr;
  if (chiave == kAvvio) {
    destinazione = ui::lanciatore();
  } else if (chiave == lato_.chiave) {
    destinazione = EditoreDi(lato_);
  } else if (chiave == lato_.chiaveRiepilogo) {
    MenuRiepilogoMovimenti* m = MenuRiepilogoDi(lato_);
    if (m) m->txtAnno->setText(core::Trim(txtAnnoRiepLavoro->text()));
    destinazione = m;
  }
  // The target is shown before this menu hides, so there is no moment without a visible window.
  if (destinazione) destinazione->show();
  hide();
}

void MenuMovimenti::imgEsciClick() { close(); }

// The help window is created anew on each request, with this menu as its parent.
void MenuMovimenti::imgGuidaClick() {
  ui::mostraGuida(new TfrmGuida(this), lato_.titoloGuida, TestoGuidaMovimenti(lato_));
}

}  // namespace movements
