// The document editor base: its window, the connections both editors make and
// the handlers that work alike on both. The building steps are in
// CostruzioneDocumento.cpp, the save in SalvataggioDocumento.cpp, the shared
// pieces in PezziDocumento.cpp.
#include "documents/Documento.h"

#include <QComboBox>
#include <QDate>
#include <QKeyEvent>

#include "core/Errori.h"
#include "core/Numerazione.h"
#include "core/SchedaAnagrafica.h"
#include "core/Testo.h"
#include "documents/Logo.h"
#include "documents/NumerazioneDocumento.h"
#include "registries/TrovaClienti.h"
#include "shell/CodFisc.h"
#include "shell/PartitaIva.h"
#include "ui/Destinazioni.h"
#include "ui/Dialogs.h"
#include "ui/Editore.h"
#include "ui/ImportaArticolo.h"
#include "ui/RigheDocumento.h"

namespace documents {

namespace {

// The editor window's gradient and its centred container panContainer.
QFrame* CreaContenitore(ui::Form* finestra, QSize massimo) {
  finestra->setSfondoSfumato(QColor(0x43, 0x6C, 0xCA), Qt::white);
  // The panel gets an object name of its own, as the stylesheet helper Riquadro styles by name and
  // the children keep their own look.
  QFrame* pan = Riquadro(finestra, QStringLiteral("panContainer"),
                         QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #D7D1D1, "
                                        "stop:1 white); border-radius: 4px;"));
  pan->setMaximumSize(massimo);
  auto* fuori = new QGridLayout(finestra);
  // With an alignment set, the grid does not stretch the panel over its whole cell: it stays
  // within massimo, and on a larger window the gradient shows around it.
  fuori->addWidget(pan, 0, 0, Qt::AlignCenter);
  return pan;
}

}  // namespace

// The check screen starts from the field's present text, trimmed. Nothing is written back to the
// field here.
void FormDocumento::controllaPartitaIva(ui::Edit* campo) {
  auto* f = new TfrmPartitaIva(this);
  f->txtPartitaIva->setText(core::Trim(campo->text()));
  ui::mostraPerUso(f);
}

void FormDocumento::controllaCodiceFiscale(ui::Edit* campo) {
  const QString s = core::Trim(campo->text());
  // A codice fiscale made of digits only is a partita IVA.
  if (!s.isEmpty() && core::SoloCifre(s)) {
    // The field is handed over, not s, because the other screen reads and trims it itself. So
    // "01234567890" opens the partita IVA screen, while an empty field stays with the codice
    // fiscale one.
    controllaPartitaIva(campo);
    return;
  }
  auto* f = new TfrmCodFisc(this);
  f->txtCodFisc->setText(s);
  ui::mostraPerUso(f);
}

// Only the window and its container exist when this returns. The controls wait for costruisci,
// because a virtual call made from this constructor would not reach the editor's own overrides.
FormDocumento::FormDocumento(QWidget* owner, const QString& chiave, const QString& oggetto, const QString& caption,
                             QSize massimo)
    : ui::Form(owner), chiave_(chiave) {
  setObjectName(oggetto);
  setCaption(caption);
  setWindowState(Qt::WindowMaximized);
  panContainer = CreaContenitore(this, massimo);
  // The key ties this callback to impClienteClick, which hands the same word to the lookup. The
  // callback writes to the client controls, so it must not run before costruisci has made them.
  TfrmTrovaClienti::destinazioni().registra(chiave_, this, [this](const core::RecordGrezzo& r) { scriviCliente(r); });
}

// The order is fixed: both connection steps use controls and righe_, which creaControlli has to
// set first.
void FormDocumento::costruisci() {
  creaControlli();
  collegaDocumento();
  collega();
  configuraEditore();
}

// The references field is left out too, so what the user typed there survives a new pick.
void FormDocumento::scriviCliente(const core::RecordGrezzo& r) {
  // The client block only: the document keeps its number, rows and totals.
  using C = core::TSchedaCliente;
  ui::ScriviControllo(txtCliente, registries::NomeCliente(r));
  ui::ScriviControllo(txtViaCliente, r.testo(C::IndirizzoRes));
  ui::ScriviControllo(txtCapCliente, r.testo(C::CapRes));
  ui::ScriviControllo(txtCittaCliente, r.testo(C::ComuneRes));
  ui::ScriviControllo(txtProvCliente, r.testo(C::ProvRes));
  ui::ScriviControllo(txtIvaCliente, r.testo(C::PartitaIva));
  ui::ScriviControllo(txtCodFiscCliente, r.testo(C::CodFisc));
}

void FormDocumento::collegaDocumento() {
  using F = FormDocumento;
  // These handlers are pure virtual in the base. A call through a pointer to a virtual member
  // still picks the override, so one table serves both editors.
  for (auto [b, h] : {std::pair{cmdNuovo, &F::cmdNuovoClick}, std::pair{cmdTrova, &F::cmdTrovaClick},
                      std::pair{cmdSospese, &F::cmdSospeseClick}, std::pair{cmdStampa, &F::cmdStampaClick},
                      std::pair{cmdAnteprima, &F::cmdAnteprimaClick}, std::pair{cmdPDF, &F::cmdPDFClick},
                      std::pair{cmdNumerazione, &F::cmdNumerazioneClick}, std::pair{cmdEsporta, &F::cmdEsportaClick},
                      std::pair{cmdGuida, &F::cmdGuidaClick}})
    ui::collega(b, this, h);
  ui::collega(cmdSalva, this, &FormDocumento::cmdSalvaClick);
  ui::collega(cmdPrimo, this, &FormDocumento::cmdPrimoClick);
  ui::collega(cmdIndietro, this, &FormDocumento::cmdIndietroClick);
  ui::collega(cmdAvanti, this, &FormDocumento::cmdAvantiClick);
  ui::collega(cmdUltimo, this, &FormDocumento::cmdUltimoClick);
  ui::collega(cmdEsci, this, &FormDocumento::cmdEsciClick);
  ui::collega(cmdCalcola, this, &FormDocumento::cmdCalcolaClick);
  ui::collega(btnCancDitta, this, &FormDocumento::btnCancDittaClick);
  ui::collega(impOggi, this, &FormDocumento::impOggiClick);
  ui::collega(impCliente, this, &FormDocumento::impClienteClick);
  ui::collega(btnLogo, this, &FormDocumento::btnLogoClick);
  // The field is copied into c because a structured binding cannot be captured by its plain name
  // before C++20. The copy also outlives the loop.
  for (auto [b, campo] : {std::pair{btnIvaDitta, txtIvaDitta}, std::pair{btnIvaCliente, txtIvaCliente}})
    ui::collega(b, this, [this, c = campo] { controllaPartitaIva(c); });
  for (auto [b, campo] : {std::pair{btnCodFiscDitta, txtCodFiscDitta}, std::pair{btnCodFiscCliente, txtCodFiscCliente}})
    ui::collega(b, this, [this, c = campo] { controllaCodiceFiscale(c); });
  ui::spuntaConInvio(chkSaldata);
  for (QCheckBox* c : chkEs) ui::spuntaConInvio(c);
  // The row number is passed on unchanged, and impMagClick counts rows from 1, unlike the 0-based
  // k of the loop below.
  righe_->suPulsante(7, [this](int k) { impMagClick(k); });

  // Number fields of a row: every key that reaches them empties the amounts
  // first, and leaving rewrites the number.
  for (int k = 0; k < kRighe; ++k) {
    const size_t i = size_t(k);
    // Code and description are not in this list, so typing in them leaves the amounts standing.
    for (ui::Edit* e : {txtQuant[i], txtPrezzo[i], txtPercSconto[i]})
      ui::collega(e, &ui::Edit::tastoGiu, this, [this, k] { svuotaImporti(k); });
    for (ui::Edit* e : {txtQuant[i], txtPercSconto[i]})
      ui::collega(e, &ui::Edit::uscito, this,
              [e] { e->setText(core::NormalizzaQuantita(e->text(), 4, e->text(), QString())); });
    ui::Edit* prezzo = txtPrezzo[i];
    ui::collega(prezzo, &ui::Edit::uscito, this,
            [prezzo] { prezzo->setText(core::NormalizzaImporto(prezzo->text(), 4, QString(), QStringLiteral("0,00"))); });
  }
  txtPercIva->setInvioVerso(txtNote);
  // The rate belongs to no single row: -1 empties the totals and leaves the row amounts.
  ui::collega(txtPercIva, &ui::Edit::tastoGiu, this, [this] { svuotaImporti(-1); });
  ui::collega(txtPercIva, &ui::Edit::uscito, this, [this] {
    scriviAliquota(core::NormalizzaQuantita(txtPercIva->text(), 4, txtPercIva->text(), QString()));
  });
}

void FormDocumento::btnCancDittaClick() {
  // The nine fields to empty come first in ditta(), which is why the loop stops there. A change to
  // that order changes what this button empties.
  const auto c = ditta();
  for (size_t i = 0; i < 9; ++i) {
    // The array holds plain widgets, so the province combo box has to be told apart: its text is
    // set through setEditText, not through the editor's impostaTesto.
    if (auto* co = qobject_cast<QComboBox*>(c[i])) co->setEditText(QString());
    else ui::Editore::impostaTesto(c[i], QString());
  }
  c[0]->setFocus();
}

// The issuer block is loaded before the document is emptied. PulisciScheda does not clear the
// issuer texts, so the block stays, and its last step leaves the focus on the client's name.
void FormDocumento::FormShow() {
  // What the fields hold from the last time is no block shown now.
  dittaMostrata_.reset();
  mostraDitta();
  PulisciScheda();
}

// The answer is that of salvaDitta alone: false cancels the closing.
bool FormDocumento::FormCloseQuery() { return salvaDitta(); }

// The window is hidden, not destroyed here, so its fields keep their contents until FormShow runs
// again. The launcher comes up first.
void FormDocumento::FormClose() {
  ui::mostraLanciatore();
  hide();
}

// Payment, bank, IBAN and VAT rate are left alone along with the issuer fields, since they belong
// to the block kept in Numerazione.ini. The file, year and starting number labels also keep their
// values.
void FormDocumento::PulisciScheda() {
  for (QLineEdit* e : {txtNumFatt, txtData, txtCliente, txtViaCliente, txtCapCliente, txtCittaCliente}) e->clear();
  txtProvCliente->setEditText(QString());
  for (QLineEdit* e : {txtIvaCliente, txtCodFiscCliente, txtRiferimenti, txtNote}) e->clear();
  for (const Trasporto& t : trasporto_) t.etichetta->clear();
  for (auto* colonna : {&txtQuant, &txtCodice, &txtDesc, &txtPrezzo, &txtPercSconto})
    for (ui::Edit* e : *colonna) e->clear();
  for (QLabel* l : txtImporto) l->clear();
  for (QCheckBox* c : chkEs) c->setChecked(false);
  for (QLabel* l : etichetteTotali()) l->clear();
  righe_->mostraPagina(1);
  chkSaldata->setChecked(false);
  txtProvDitta->svuotaSelezione();
  txtProvCliente->svuotaSelezione();
  lblPosizione->clear();
  txtCliente->setFocus();
}

// A widget outside the row pages, such as the date, matches no page and the shown one stays. For a
// row field the page must come first, because a hidden widget cannot take the focus at once.
void FormDocumento::fuocoSu(QWidget* w) {
  for (int p = 1; p <= kPagine; ++p)
    if (righe_->pagina(p)->isAncestorOf(w)) righe_->mostraPagina(p);
  w->setFocus(Qt::OtherFocusReason);
}

// Keeps an old result from standing beside changed input. A key in row 3 arrives as 2 and empties
// txtImporto[2] and the five totals, until the next calculation.
void FormDocumento::svuotaImporti(int riga) {
  if (riga >= 0) txtImporto[size_t(riga)]->clear();
  for (QLabel* l : etichetteTotali()) l->clear();
}

bool FormDocumento::leggiImpostazione(const QString& sezione, const QString& chiave, QString& valore) {
  // A read that throws never reaches the assignment, so valore keeps what the caller put in it.
  try {
    valore = core::LeggiNumerazione(sezione, chiave);
    return true;
  } catch (const core::ErroreFile& e) {
    ui::avviso(core::AvvisoLetturaImpostazioni(e));
    return false;
  }
}

void FormDocumento::nuovoDocumento(const QString& sezione, const QString& suffisso) {
  // No number from a start that could not be read: the screen stays as it was.
  QString inizio;
  if (!leggiImpostazione(sezione, core::kChiaveInizio, inizio)) return;
  lblInizio->setText(inizio);
  // Only a blank start becomes 1. Any other text goes on as read, for NumeroNuovoDocumento to
  // accept or refuse.
  if (core::Trim(lblInizio->text()).isEmpty()) lblInizio->setText(QStringLiteral("1"));
  qint64 n = 0;
  // n is captured by reference and is used only after conArchivio has returned true. Both reads
  // that can fail come before PulisciScheda, so a failure does not cost the user the document on
  // screen.
  if (!editore_.conArchivio(editore_.config().icone.nuovo, [&n](core::Archivio& a) { n = a.conta(); })) return;
  PulisciScheda();
  // With a blank start and 4 documents in the year file the number is 1 + 4 = 5, and a suffisso of
  // "/A" makes it "5/A".
  const std::optional<qint64> nuovo = core::NumeroNuovoDocumento(lblInizio->text(), n);
  if (!nuovo) {
    ui::errore(core::kMessaggioArchivio);
    return;
  }
  txtNumFatt->setText(QString::number(*nuovo) + suffisso);
  txtData->setText(core::ScriviData(QDate::currentDate()));
  txtCliente->setFocus();
}

void FormDocumento::mostraArticoli(ui::SchermoImportaArticolo* f, const QString& prefisso, int riga) {
  // The row is padded to two digits: prefix "ddt_art_" and row 7 give "ddt_art_07". The warehouse
  // picker's Riga accepts exactly two digits, so the two must change together.
  f->lblMemory->setText(prefisso + QStringLiteral("%1").arg(riga, 2, 10, QLatin1Char('0')));
  // riga counts from 1 and the array from 0. An empty quantity is not copied, which leaves the
  // picker's own first value in place.
  const QString q = core::Trim(txtQuant[size_t(riga - 1)]->text());
  if (!q.isEmpty()) f->txtQuant->setText(q);
  ui::mostraPerUso(f);
}

void FormDocumento::mostraNumerazione(NumerazioneDocumento* f, const QString& caption) {
  f->lblMemory->setText(chiave_);
  f->setCaption(caption);
  ui::mostraPerUso(f);
}

void FormDocumento::impOggiClick() { txtData->setText(core::ScriviData(QDate::currentDate())); }

void FormDocumento::impClienteClick() {
  auto* f = new TfrmTrovaClienti(this);
  // This must be the word registered in the constructor, or the pick would not find its way back
  // to this editor.
  f->lblMemory->setText(chiave_);
  ui::mostraPerUso(f);
}

void FormDocumento::btnLogoClick() { ui::mostraPerUso(new TfrmLogo(this)); }

QString FileDocumento(const FormDocumento* e) { return e ? core::Trim(e->lblFile->text()) : QString(); }

void CaricaDocumento(FormDocumento* e, const core::RecordGrezzo& r, qint64 numero) {
  if (e) e->editore().mostra(r, numero);
}

}  // namespace documents
