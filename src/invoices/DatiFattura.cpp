/*
 * Lets the user edit the six transport values of an invoice without touching the editor directly.
 * The opener puts the current values in the edits and a key in lblMemory before showing the
 * dialog; Applica sends the values back through a signal, and Annulla just closes.
 */
#include "invoices/DatiFattura.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Testo.h"
#include "documents/Documento.h"
#include "shell/Comuni.h"
#include "ui/Guard.h"

TfrmDatiFattura* frmDatiFattura = nullptr;

TfrmDatiFattura::TfrmDatiFattura(QWidget* owner) : ui::Form(owner) {
  const documents::CorniceDati cornice = documents::CreaCorniceDati(this, QStringLiteral(" Altre informazioni"));
  lblIstruzioni = cornice.istruzioni;
  lblMemory = cornice.memory;
  btnAnnulla = cornice.annulla;
  btnApplica = cornice.applica;

  // Two columns of three, in the order of the table; the edit names are the
  // editor's contract, the captions their meaning.
  struct Voce {
    // Address of the member to fill, since the edits do not exist yet when the table is written.
    ui::Edit** edit;
    const char* nome;
    const char* titolo;
    const char* testo;
    int max;
  };
  // The position on screen follows the row order, not the number in the title's name, which runs
  // 01, 02, 05, 04, 03, 06.
  const Voce voci[] = {
      {&txtVeicolo, "Veicolo", "lblCampo01", "Destinazione merce:", 50},
      {&txtMarca, "Marca", "lblCampo02", "Vettore:", 50},
      {&txtColore, "Colore", "lblCampo05", "Aspetto esteriore dei beni:", 50},
      {&txtImmatricolazione, "Immatricolazione", "lblCampo04", "Porto:", 30},
      {&txtAlimentazione, "Alimentazione", "lblCampo03", "Causale del trasporto:", 50},
      {&txtTarga, "Targa", "lblCampo06", "Numero colli:", 30},
  };
  auto* g = new QGridLayout;
  int i = 0;
  for (const Voce& v : voci) {
    ui::Campo c = documents::CampoDati(this, QString::fromLatin1(v.nome), v.max, cornice.font);
    *v.edit = c.edit;
    // Each pair of entries takes two grid rows, title above edit: entry 3 has its title in row 2
    // and its edit in row 3, both in column 1.
    g->addWidget(documents::TitoloDati(this, v.titolo, v.testo), (i / 2) * 2, i % 2);
    g->addWidget(c.holder, (i / 2) * 2 + 1, i % 2);
    ++i;
  }
  // Enter runs through the six edits in a ring and never reaches a button.
  const auto e = campi();
  // campi() copies the pointers, so it can be read only after the loop above has set them. At k =
  // 5 the remainder is 0, which leads from txtTarga back to txtVeicolo.
  for (size_t k = 0; k < e.size(); ++k) e[k]->setInvioVerso(e[(k + 1) % e.size()]);

  auto* pulsanti = new QHBoxLayout;
  pulsanti->addWidget(btnAnnulla);
  pulsanti->addStretch(1);
  pulsanti->addWidget(btnApplica);

  // Being the dialog's own layout, it takes ownership of the grid and the button row added to it.
  auto* v = new QVBoxLayout(this);
  v->addWidget(lblIstruzioni);
  v->addLayout(g);
  v->addStretch(1);
  v->addLayout(pulsanti);
  setDimensioneFissa(654, 363);
  std::vector<QWidget*> ordine(e.begin(), e.end());
  ordine.push_back(btnAnnulla);
  ordine.push_back(btnApplica);
  // Unlike Enter, Tab does go on to the buttons, Annulla first.
  for (size_t k = 1; k < ordine.size(); ++k) setTabOrder(ordine[k - 1], ordine[k]);
  ui::collega(btnApplica, this, &TfrmDatiFattura::btnApplicaClick);
  ui::collega(btnAnnulla, this, &TfrmDatiFattura::btnAnnullaClick);
}

void TfrmDatiFattura::FormShow() {
  shell::CentraSulloSchermo(this);
  txtVeicolo->setFocus();
}

// With a different key in lblMemory nothing is emitted and the dialog simply closes. The signal
// goes out before close(), while the dialog is still open.
void TfrmDatiFattura::btnApplicaClick() {
  if (core::Trim(lblMemory->text()) == QLatin1String("fatture")) {
    Valori valori;
    const auto e = campi();
    for (size_t k = 0; k < e.size(); ++k) valori[k] = core::Trim(e[k]->text());
    emit applicati(valori);
  }
  close();
}
