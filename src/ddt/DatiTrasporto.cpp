/*
 * Shows the seven transport values of a document for editing and hands them back only when the
 * user applies them. The constructor builds six text fields and an editable combo box, then sets
 * two movement orders: Enter cycles through the fields, while Tab also reaches the two bottom
 * buttons. The event filter handles the focus and Enter in the combo box. The opener fills the
 * fields and sets the key in lblMemory beforehand; btnApplicaClick checks that key and emits the
 * values in the order of campi().
 */
#include "ddt/DatiTrasporto.h"

#include <QDateTime>
#include <QEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Testo.h"
#include "documents/Documento.h"
#include "shell/Comuni.h"
#include "ui/Artwork.h"
#include "ui/Guard.h"

TfrmDatiTrasporto* frmDatiTrasporto = nullptr;

namespace ddt {
namespace {
// No list entry selected; the text stays (Qt would empty it).
void SvuotaSelezione(QComboBox* c) {
  // The text has to be read before the index changes. Afterwards "Franco" is still on display
  // although the current index is -1.
  const QString t = c->currentText();
  c->setCurrentIndex(-1);
  c->setEditText(t);
}
}  // namespace

QString MarcaOraria(const QDateTime& adesso) {
  // Time and date come from the same QDateTime, so a stamp taken around midnight cannot mix two
  // days. Five past eight in the morning gives "Ore 08:05 del " and then the date.
  return QStringLiteral("Ore ") + adesso.time().toString(QStringLiteral("HH:mm")) + QStringLiteral(" del ") +
         core::ScriviData(adesso.date());
}

}  // namespace ddt

TfrmDatiTrasporto::TfrmDatiTrasporto(QWidget* owner) : ui::Form(owner) {
  const documents::CorniceDati cornice = documents::CreaCorniceDati(this, QStringLiteral(" Dati trasporto"));
  lblIstruzioni = cornice.istruzioni;
  lblMemory = cornice.memory;
  btnAnnulla = cornice.annulla;
  btnApplica = cornice.applica;
  imgSezione = new QLabel(this);
  imgSezione->setObjectName(QStringLiteral("imgSezione"));
  imgSezione->setPixmap(ui::Artwork::immagine(QStringLiteral("ddt"), QSize(170, 148)));

  auto titolo = [this](const char* nome, const char* testo) { return documents::TitoloDati(this, nome, testo); };
  auto campo = [&](const QString& nome) { return documents::CampoDati(this, nome, 50, cornice.font); };
  ui::Campo vettore = campo(QStringLiteral("Vettore"));
  ui::Campo destinazione = campo(QStringLiteral("Destinazione"));
  ui::Campo causale = campo(QStringLiteral("Causale"));
  ui::Campo aspetto = campo(QStringLiteral("Aspetto"));
  ui::Campo partenza = campo(QStringLiteral("OraPartenza"));
  ui::Campo consegna = campo(QStringLiteral("OraConsegna"));
  txtVettore = vettore.edit;
  txtDestinazione = destinazione.edit;
  txtCausale = causale.edit;
  txtAspetto = aspetto.edit;
  txtOraPartenza = partenza.edit;
  txtOraConsegna = consegna.edit;
  impOraPartenza = new ui::Comando(this, QStringLiteral("impOraPartenza"), QString(), QStringLiteral("indietro"));
  impOraConsegna = new ui::Comando(this, QStringLiteral("impOraConsegna"), QString(), QStringLiteral("indietro"));
  for (ui::Comando* c : {impOraPartenza, impOraConsegna}) c->setIconSize(QSize(18, 18));

  auto* effPorto = new QFrame(this);
  txtPorto = new QComboBox(this);
  txtPorto->setObjectName(QStringLiteral("txtPorto"));
  txtPorto->setEditable(true);
  txtPorto->setInsertPolicy(QComboBox::NoInsert);
  // Replacing the box's own line edit gives Porto the length limit, font and effect frame of a
  // ui::Edit.
  auto* portoEdit = new ui::Edit(txtPorto, QStringLiteral("txtPortoEdit"));
  portoEdit->setLunghezzaMassima(30);
  portoEdit->setFont(cornice.font);
  txtPorto->setLineEdit(portoEdit);
  // Has to follow setLineEdit, which gives the new line edit a default completer; with it, typed
  // text would be completed from the list.
  txtPorto->setCompleter(nullptr);
  txtPorto->addItems({QStringLiteral("Franco"), QStringLiteral("Assegnato")});
  // Filling an empty combo box selects its first entry, so without this a new dialog would start
  // with "Franco".
  txtPorto->setCurrentIndex(-1);
  effPorto->setObjectName(QStringLiteral("effPorto"));
  effPorto->hide();
  portoEdit->setEffetto(effPorto);
  txtPorto->installEventFilter(this);
  // Both the box and its line edit are watched, because eventFilter accepts Enter from either of
  // them.
  portoEdit->installEventFilter(this);


  auto* g = new QGridLayout;
  auto accanto = [this](QWidget* a, QWidget* b) {
    auto* w = new QWidget(this);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(a, 1);
    h->addWidget(b);
    return w;
  };
  g->addWidget(titolo("lblCampo01", "Vettore:"), 0, 0);
  g->addWidget(vettore.holder, 1, 0);
  g->addWidget(titolo("lblCampo02", "Destinazione merce:"), 0, 1);
  g->addWidget(destinazione.holder, 1, 1);
  g->addWidget(titolo("lblCampo05", "Causale del trasporto:"), 2, 0);
  g->addWidget(causale.holder, 3, 0);
  g->addWidget(titolo("lblCampo04", "Aspetto esteriore dei beni:"), 2, 1);
  g->addWidget(aspetto.holder, 3, 1);
  g->addWidget(titolo("lblCampo03", "Ora e data inizio trasporto:"), 4, 0);
  g->addWidget(accanto(partenza.holder, impOraPartenza), 5, 0);
  g->addWidget(titolo("lblCampo06", "Ora e data consegna:"), 4, 1);
  g->addWidget(accanto(consegna.holder, impOraConsegna), 5, 1);

  auto* alto = new QHBoxLayout;
  alto->addWidget(imgSezione, 0, Qt::AlignTop);
  alto->addLayout(g, 1);
  auto* basso = new QHBoxLayout;
  basso->addWidget(titolo("lblCampo07", "Porto:"));
  basso->addWidget(txtPorto);
  basso->addStretch(1);
  basso->addWidget(btnAnnulla);
  basso->addWidget(btnApplica);
  auto* v = new QVBoxLayout(this);
  v->addWidget(lblIstruzioni);
  v->addLayout(alto);
  v->addStretch(1);
  v->addLayout(basso);
  setDimensioneFissa(766, 363);

  // Enter runs through the seven fields in a cycle and never reaches a button.
  const std::array<QWidget*, 7> ciclo{txtVettore, txtDestinazione, txtCausale, txtAspetto,
                                      txtOraPartenza, txtOraConsegna, txtPorto};
  // The loop stops one short of the end: the first six entries are ui::Edit, so the cast holds for
  // them, but the seventh is a combo box. Its step back to the first field is in eventFilter.
  for (size_t i = 0; i + 1 < ciclo.size(); ++i) static_cast<ui::Edit*>(ciclo[i])->setInvioVerso(ciclo[i + 1]);
  // Null on the first pass, so nine controls give eight links. The two time buttons are not in
  // this chain.
  QWidget* prima = nullptr;
  for (QWidget* w : {static_cast<QWidget*>(txtVettore), static_cast<QWidget*>(txtDestinazione),
                     static_cast<QWidget*>(txtCausale), static_cast<QWidget*>(txtAspetto),
                     static_cast<QWidget*>(txtOraPartenza), static_cast<QWidget*>(txtOraConsegna),
                     static_cast<QWidget*>(txtPorto), static_cast<QWidget*>(btnApplica),
                     static_cast<QWidget*>(btnAnnulla)}) {
    if (prima) setTabOrder(prima, w);
    prima = w;
  }

  ui::collega(impOraPartenza, this, &TfrmDatiTrasporto::impOraPartenzaClick);
  ui::collega(impOraConsegna, this, &TfrmDatiTrasporto::impOraConsegnaClick);
  ui::collega(btnApplica, this, &TfrmDatiTrasporto::btnApplicaClick);
  ui::collega(btnAnnulla, this, &TfrmDatiTrasporto::btnAnnullaClick);
}

bool TfrmDatiTrasporto::eventFilter(QObject* o, QEvent* e) {
  // The list opens with no entry selected whenever the box takes the focus.
  if (o == txtPorto && e->type() == QEvent::FocusIn) ddt::SvuotaSelezione(txtPorto);
  // Enter in the port box closes the cycle; the box would take it otherwise.
  if ((o == txtPorto || o == txtPorto->lineEdit()) && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      txtVettore->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  // The FocusIn case arrives here too, as only Enter is consumed above; the focus event still goes
  // on to the base filter.
  return ui::Form::eventFilter(o, e);
}

void TfrmDatiTrasporto::FormShow() {
  shell::CentraSulloSchermo(this);
  // The opener has already written the port text, which has to survive while the list selection is
  // dropped.
  ddt::SvuotaSelezione(txtPorto);
  txtVettore->setFocus();
}

void TfrmDatiTrasporto::impOraPartenzaClick() {
  // The stamp replaces whatever the field held, including a time typed by hand.
  txtOraPartenza->setText(ddt::MarcaOraria(QDateTime::currentDateTime()));
}

void TfrmDatiTrasporto::impOraConsegnaClick() {
  txtOraConsegna->setText(ddt::MarcaOraria(QDateTime::currentDateTime()));
}

void TfrmDatiTrasporto::btnApplicaClick() {
  if (core::Trim(lblMemory->text()) == QLatin1String("ddt")) {
    Valori valori;
    // The local array has the same name as the method and hides it, so the call needs this->.
    const auto campi = this->campi();
    for (size_t i = 0; i < campi.size(); ++i) valori[i] = core::Trim(ui::LeggiControllo(campi[i]));
    // Emitted before close(), so a directly connected receiver has copied the values while the
    // dialog is still open.
    emit applicati(valori);
  }
  close();
}

void TfrmDatiTrasporto::btnAnnullaClick() { close(); }
