/*
 * Works out a new stock from the present one and a quantity to add or subtract. The card sets the
 * fields and the caption lblAggiunta before showing the dialog, and that caption decides the sign.
 * Calcola totale shows the result; Aggiorna computes it again, sends it by signal and closes. The
 * card's field changes through that signal alone.
 */
#include "articles/Giacenza.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QScreen>
#include <cmath>

#include "core/Testo.h"
#include "ui/Controlli.h"
#include "ui/Ricerca.h"

TfrmGiacenza* frmGiacenza = nullptr;

namespace articles {
namespace {
const QString kZero = QStringLiteral("0");
// These two captions also select the operation in calcolaTotale, and the card's code holds its own
// copies: a wording changed in one place alone matches neither branch.
const QString kAggiungi = QStringLiteral("Quantità da aggiungere:");
const QString kSottrai = QStringLiteral("Quantità da sottrarre:");

ui::Edit* campoNumero(QWidget* parent, const char* nome) {
  auto* e = new ui::Edit(parent, QString::fromLatin1(nome));
  e->setText(kZero);
  e->setAlignment(Qt::AlignRight);
  QFont f = e->font();
  f.setBold(true);
  e->setFont(f);
  return e;
}

void vuotoAZero(ui::Edit* e) {
  if (core::Trim(e->text()).isEmpty()) e->setText(kZero);
}
}  // namespace
}  // namespace articles

TfrmGiacenza::TfrmGiacenza(QWidget* owner)
    : DialogoScheda(owner, QStringLiteral("frmGiacenza"), QStringLiteral(" Aggiornamento giacenza")) {
  setCentratura(ui::Centratura::Schermo);
  imgTitolo = new QLabel(QStringLiteral("Aggiornamento giacenza"), this);
  imgTitolo->setObjectName(QStringLiteral("imgTitolo"));
  imgTitolo->setStyleSheet(QStringLiteral("color: #1f3f6b; font-size: 14px; font-weight: bold;"));
  imgMerce = testata(QStringLiteral("imgMerce"), imgTitolo);

  auto* g = new QGridLayout;
  g->setHorizontalSpacing(10);
  corpo()->addLayout(g);
  lblGiacenza = new QLabel(QStringLiteral("Giacenza attuale:"), this);
  lblGiacenza->setObjectName(QStringLiteral("lblGiacenza"));
  txtGiacenza = articles::campoNumero(this, "txtGiacenza");
  lblAggiunta = new QLabel(articles::kAggiungi, this);
  lblAggiunta->setObjectName(QStringLiteral("lblAggiunta"));
  txtAggiunta = articles::campoNumero(this, "txtAggiunta");
  btnTotale = ui::creaPulsante(this, QStringLiteral("btnTotale"), QStringLiteral("Calcola totale"));
  txtTotale = articles::campoNumero(this, "txtTotale");
  // The total comes from calcolaTotale or the card, not from the keyboard.
  txtTotale->setReadOnly(true);
  txtTotale->setStyleSheet(QStringLiteral("color: crimson;"));
  g->addWidget(lblGiacenza, 0, 0);
  g->addWidget(txtGiacenza, 0, 1);
  g->addWidget(lblAggiunta, 1, 0);
  g->addWidget(txtAggiunta, 1, 1);
  g->addWidget(btnTotale, 2, 0);
  g->addWidget(txtTotale, 2, 1);

  pulsanti(btnAggiorna, QStringLiteral("btnAggiorna"), btnChiudi, QStringLiteral("btnChiudi"));

  setTabOrder(txtGiacenza, txtAggiunta);
  setTabOrder(txtAggiunta, btnTotale);
  setTabOrder(btnTotale, txtTotale);
  setTabOrder(txtTotale, btnAggiorna);
  setTabOrder(btnAggiorna, btnChiudi);

  for (ui::Edit* e : {txtGiacenza, txtAggiunta}) {
    e->setFiltro(ui::Filtro::Cifre);
    // e is captured by value because the loop variable ends with each pass.
    ui::collega(e, &ui::Edit::tastoGiu, this, [this, e](QKeyEvent* k, bool* gestito) { tastoNumero(e, k, gestito); });
  }
  txtGiacenza->setInvioVerso(txtAggiunta);
  txtAggiunta->setInvioVerso(btnTotale);

  ui::collega(btnTotale, this, &TfrmGiacenza::btnTotaleClick);
  ui::collega(btnAggiorna, this, &TfrmGiacenza::btnAggiornaClick);
  ui::collega(btnChiudi, this, &TfrmGiacenza::btnChiudiClick);
  ui::collega(txtGiacenza, &ui::Edit::uscito, this, &TfrmGiacenza::txtGiacenzaExit);
  ui::collega(txtAggiunta, &ui::Edit::uscito, this, &TfrmGiacenza::txtAggiuntaExit);

  // Comes last, since the size is taken from the finished layout.
  fissa(380);
}

void TfrmGiacenza::FormShow() {
  if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

// An overlong number is thrown away by the next key, so a typed digit starts afresh.
void TfrmGiacenza::tastoNumero(ui::Edit* e, QKeyEvent* k, bool* gestito) {
  // Editing, arrow and Enter keys leave a long number as it is, so it can still be corrected or
  // confirmed.
  switch (k->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return;
    default:
      break;
  }
  // The limit is tested before the new key counts: with 15 characters the text stays, with 16 it
  // is cleared, and a 7 typed then leaves just "7".
  if (!core::Trim(e->text()).isEmpty() && e->text().length() > 15) e->clear();
}

// Blank fields count as zero, then both texts are converted and joined according to the caption.
// With a stock of 12 and a quantity of 5 the total is 17 when adding and 7 when subtracting;
// nothing here stops a total below zero.
bool TfrmGiacenza::calcolaTotale() {
  articles::vuotoAZero(txtGiacenza);
  articles::vuotoAZero(txtAggiunta);
  articles::vuotoAZero(txtTotale);
  double s = 0, q = 0;
  if (!core::TestoInNumero(txtGiacenza->text(), s) || !core::TestoInNumero(txtAggiunta->text(), q)) {
    txtGiacenza->setText(articles::kZero);
    txtAggiunta->setText(articles::kZero);
    txtTotale->setText(articles::kZero);
    return false;
  }
  const QString op = core::Trim(lblAggiunta->text());
  double totale = 0;
  if (op == articles::kAggiungi) totale = s + q;
  else if (op == articles::kSottrai) totale = s - q;
  else return false;
  // An infinite or undefined result never reaches txtTotale, which keeps its former text.
  if (!std::isfinite(totale)) return false;
  txtTotale->setText(core::NumeroInTesto(totale));
  return true;
}

void TfrmGiacenza::btnTotaleClick() { calcolaTotale(); }

// Only a total computed here reaches the card; otherwise the dialog stays open
// showing the reset fields.
void TfrmGiacenza::btnAggiornaClick() {
  // Computes again rather than using the total on show, which may date from before the last change
  // to the fields.
  if (!calcolaTotale()) return;
  emit aggiornata(core::Trim(txtTotale->text()));
  close();
}

void TfrmGiacenza::btnChiudiClick() { close(); }

// The two exit handlers tidy the text as the user leaves the field; calcolaTotale still does its
// own checks.
void TfrmGiacenza::txtGiacenzaExit() {
  txtGiacenza->setText(core::NormalizzaQuantita(txtGiacenza->text(), 0, articles::kZero, articles::kZero));
}

void TfrmGiacenza::txtAggiuntaExit() {
  txtAggiunta->setText(core::NormalizzaQuantita(txtAggiunta->text(), 0, articles::kZero, articles::kZero));
}
