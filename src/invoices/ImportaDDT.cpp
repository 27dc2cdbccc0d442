/*
 * Searches one year's DDT file and copies the record the user picks into the invoice editor.
 * btnApriClick checks the typed year, stores that year's ".ddt" path in the hidden lblFile and
 * swaps the year panel for the search. The search reads the path back through a pointer cell
 * shared with its description, and a record loaded under the key "fatture" goes to
 * CopiaDDTInFattura, which writes straight into the editor's widgets. The year must therefore be
 * accepted before a search can find its file.
 */
#include "invoices/ImportaDDT.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

#include "core/Cartella.h"
#include "core/SchedaDDT.h"
#include "core/Testo.h"
#include "core/Win1252.h"
#include "ddt/ElencoDDT.h"
#include "documents/Documento.h"
#include "ui/Caratteri.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"

TfrmImportaDDT* frmImportaDDT = nullptr;

namespace invoices {
namespace {
using D = core::TSchedaDDT;

// Decodes the field's Windows-1252 bytes into the QString the widgets take; the view's own size
// sets the length, so no terminating zero is needed.
QString Testo(const core::RecordGrezzo& r, int campo) {
  const QByteArrayView v = r.testo1252(campo);
  return core::FromWin1252(v.data(), int(v.size()));
}

// A negative flag leaves the box as it was; 1 ticks it and 0 or a larger value clears it.
void Spunta(QCheckBox* c, int flag) {
  if (flag >= 0) c->setChecked(flag == 1);
}

// The lambdas run long after this call returns, so they hold the cell and the editor by value
// rather than by reference.
ui::DescrizioneRicerca Descrizione(documents::FormDocumento* editore, const std::shared_ptr<QLabel*>& file) {
  ui::DescrizioneRicerca d;
  d.caption = QStringLiteral(" Importa dati da DDT");
  // Looked up at each call: while the base class is being built the cell is still null and the
  // path comes out empty, later it is the trimmed text of lblFile.
  d.archivio = [file] { return *file ? core::Trim((*file)->text()) : QString(); };
  d.tracciato = &D::tracciato();
  d.criteri = ui::Criteri(ddt::CriteriDDT());
  d.riga = ddt::RigaDDT;
  d.conteggio = [](int n) { return QStringLiteral("Il presente elenco contiene %1 schede.").arg(n); };
  d.titoloStampa = QStringLiteral("Riepilogo Documenti di Trasporto emessi");
  d.ordinata = false;
  // Refuses a record asked for under another key. QPointer turns null when the editor is
  // destroyed, so with no editor left, or none given, the record counts as loaded but nothing is
  // copied.
  d.carica = [e = QPointer<documents::FormDocumento>(editore)](const QString& chiave, const core::RecordGrezzo& r,
                                                               qint64) {
    if (chiave != QLatin1String("fatture")) return false;
    if (e) CopiaDDTInFattura(r, *e);
    return true;
  };
  return d;
}
}  // namespace

// Overwrites the fields named here even when the DDT's are empty, so no client data or row text of
// the earlier content survives. The amounts and totals are taken as stored; nothing is computed
// here.
void CopiaDDTInFattura(const core::RecordGrezzo& r, documents::FormDocumento& fattura) {
  documents::FormDocumento* f = &fattura;
  f->txtCliente->setText(Testo(r, D::Cliente));
  f->txtViaCliente->setText(Testo(r, D::ViaCliente));
  f->txtCapCliente->setText(Testo(r, D::CapCliente));
  f->txtCittaCliente->setText(Testo(r, D::CittaCliente));
  f->txtProvCliente->setEditText(Testo(r, D::ProvCliente));
  f->txtIvaCliente->setText(Testo(r, D::IvaCliente));
  f->txtCodFiscCliente->setText(Testo(r, D::CodFiscCliente));
  // Number 12 and date 05/03/2024 become "DDT n. 12 del 05/03/2024".
  f->txtRiferimenti->setText(QStringLiteral("DDT n. ") + Testo(r, D::NumDDT) + QStringLiteral(" del ") +
                             Testo(r, D::Data));
  f->txtPagamento->setText(Testo(r, D::Pagamento));
  f->txtBanca->setText(Testo(r, D::Banca));
  f->txtIban->setText(Testo(r, D::Iban));
  f->txtNote->setText(Testo(r, D::Note));
  // Row fields are reached by offset from the first of each kind: k = 4 reads D::Quant + 4 into
  // the fifth row. Each kind must keep kRighe consecutive positions in the record layout.
  for (int k = 0; k < documents::FormDocumento::kRighe; ++k) {
    const size_t i = size_t(k);
    f->txtQuant[i]->setText(Testo(r, D::Quant + k));
    f->txtCodice[i]->setText(Testo(r, D::Codice + k));
    f->txtDesc[i]->setText(Testo(r, D::Descrizione + k));
    f->txtPrezzo[i]->setText(Testo(r, D::Prezzo + k));
    f->txtPercSconto[i]->setText(Testo(r, D::PercSconto + k));
    f->txtImporto[i]->setText(Testo(r, D::Importo + k));
    Spunta(f->chkEs[i], r.flag(D::Esente + k));
  }
  f->txtTotImponibile->setText(Testo(r, D::TotImponibile));
  f->txtPercIva->setText(Testo(r, D::PercIva));
  f->txtTotImposta->setText(Testo(r, D::TotImposta));
  f->txtTotIva->setText(Testo(r, D::TotIva));
  f->txtTotEsente->setText(Testo(r, D::TotEsente));
  f->txtTotFattura->setText(Testo(r, D::TotDDT));
}

}  // namespace invoices

// The cell is created before delegating because the base class needs a description that refers to
// lblFile before that label exists.
TfrmImportaDDT::TfrmImportaDDT(documents::FormDocumento* editore)
    : TfrmImportaDDT(editore, std::make_shared<QLabel*>(nullptr)) {}

TfrmImportaDDT::TfrmImportaDDT(documents::FormDocumento* editore, std::shared_ptr<QLabel*> file)
    : ui::SchermoRicerca(editore, invoices::Descrizione(editore, file)) {
  panAnno = new QFrame(this);
  panAnno->setObjectName(QStringLiteral("panAnno"));
  auto etichetta = [this](const char* nome, const QString& testo) {
    auto* l = new QLabel(testo, panAnno);
    l->setObjectName(QLatin1String(nome));
    return l;
  };
  lblTitolo = etichetta("lblTitolo", QStringLiteral("Importa dati da archivio annuale DDT."));
  lblTitolo->setFont(ui::FontSchermo(ui::Famiglia::Verdana, 16, true));
  lblInfo01 = etichetta("lblInfo01", QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i "
                                                    "dati da un Documento di Trasporto."));
  lblInfo02 = etichetta("lblInfo02", QStringLiteral("N.B. Ciascun documento può importare i dati da un solo Documento "
                                                    "di Trasporto."));
  lblInfoAnno = etichetta("lblInfoAnno", QStringLiteral("Indicare l'anno solare e premere Apri."));
  txtAnno = new ui::Edit(panAnno);
  txtAnno->setObjectName(QStringLiteral("txtAnno"));
  txtAnno->setLunghezzaMassima(4);
  txtAnno->setFiltro(ui::Filtro::Cifre);
  btnApri = ui::creaPulsante(panAnno, QStringLiteral("btnApri"), QStringLiteral("Apri"));
  btnClose = ui::creaPulsante(panAnno, QStringLiteral("btnClose"), QStringLiteral("Chiudi"));
  btnNoCerca = ui::creaPulsante(panAnno, QStringLiteral("btnNoCerca"), QStringLiteral("Cerca"));
  btnNoCerca->setEnabled(false);
  // Never shown: it only carries the path. Storing it in the cell below is what connects it to the
  // search description.
  lblFile = new QLabel(panAnno);
  lblFile->setObjectName(QStringLiteral("lblFile"));
  lblFile->hide();
  *file = lblFile;
  txtAnno->setInvioVerso(btnApri);

  auto* v = new QVBoxLayout(panAnno);
  v->addWidget(lblTitolo);
  v->addWidget(lblInfo01);
  v->addWidget(lblInfo02);
  v->addSpacing(20);
  auto* anno = new QHBoxLayout;
  anno->addWidget(lblInfoAnno);
  anno->addWidget(txtAnno);
  anno->addWidget(btnApri);
  anno->addStretch(1);
  v->addLayout(anno);
  v->addStretch(1);
  auto* basso = new QHBoxLayout;
  basso->addStretch(1);
  basso->addWidget(btnNoCerca);
  basso->addWidget(btnClose);
  v->addLayout(basso);
  // The cast relies on the base class having a box layout. Index 0 puts the year panel ahead of
  // the search panels, and panAvvio stays hidden until a year is accepted.
  static_cast<QBoxLayout*>(layout())->insertWidget(0, panAnno);
  panAvvio->hide();

  ui::collega(btnApri, this, &TfrmImportaDDT::btnApriClick);
  ui::collega(btnClose, this, [this] { close(); });
}

// The base runs first, so the current year and the focus set here are what the user finds.
void TfrmImportaDDT::FormShow() {
  ui::SchermoRicerca::FormShow();
  txtAnno->setText(QDate::currentDate().toString(QStringLiteral("yyyy")));
  txtAnno->setFocus();
}

void TfrmImportaDDT::btnApriClick() {
  // Only four digits make a year, however they reached the field.
  const QString a = txtAnno->text();
  // "24" fails on length and "20a4" on its letter; either way the year panel stays up for another
  // try.
  if (a.size() != 4 || !core::SoloCifre(a)) {
    ui::avviso(core::kAnnoQuattroCifre);
    txtAnno->setFocus();
    return;
  }
  // The path has to be in place before the search panel appears, since the search takes its file
  // from this label.
  lblFile->setText(core::FileAnnuale(a, QStringLiteral(".ddt")));
  panAnno->hide();
  panContainer->hide();
  panAvvio->show();
  criteri.front()->setFocus();
}
