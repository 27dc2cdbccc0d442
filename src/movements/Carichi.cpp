/*
 * Runs the editing screen for stock movements, one class for both loads and unloads. The
 * LatoMovimento given to the constructor supplies captions, messages and the key, and its carico
 * flag chooses which screens the commands open. Controls are built first, then described to the
 * shared editor, which is reached through editore(). Pickers such as the calendar return their
 * result through destinations registered under the side's key, so the key placed in a picker has
 * to match one registered here. Unit cost, quantity and total are tidied on leaving each field,
 * computed on request and computed again at every save.
 */
#include "movements/Carichi.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/SchedaAnagrafica.h"
#include "core/SchedaMovimento.h"
#include "core/Testo.h"
#include "movements/ExpCarichi.h"
#include "movements/ImportaMagazzino.h"
#include "movements/Sospese.h"
#include "movements/StampaCarico.h"
#include "movements/TrovaCarichi.h"
#include "registries/TrovaClienti.h"
#include "shell/AllegaCartella.h"
#include "shell/Calendario.h"
#include "shell/Guida.h"
#include "ui/Caratteri.h"
#include "ui/Controlli.h"
#include "ui/Dialogs.h"
#include "ui/Ricerca.h"

TfrmCarichi* frmCarichi = nullptr;
TfrmScarichi* frmScarichi = nullptr;

namespace movements {

namespace {
using M = core::TSchedaMovimento;

const QString kZero = QStringLiteral("0");
const QString kZeroImporto = QStringLiteral("0,00");
// Used twice: by the length check in primaDegliObbligatori and in the configuration of the shared
// editor.
const QString kTroppoLungo = QStringLiteral(
    "Attenzione: l'importo o la quantità supera i 15 caratteri che l'archivio può contenere.\r\n\r\n"
    "Indicare valori più piccoli prima di premere il pulsante Salva.");
const QString kSuggerimentoData =
    QStringLiteral("Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.");

}  // namespace

EditoreMovimenti::EditoreMovimenti(const LatoMovimento& lato, QWidget* owner)
    : ui::SchermoEditore(owner), lato_(lato) {
  setObjectName(lato.carico ? QStringLiteral("frmCarichi") : QStringLiteral("frmScarichi"));
  setCaption(QStringLiteral(" Zozuzoz - Operazioni di ") + lato.parola);
  setWindowState(Qt::WindowMaximized);
  // The controls have to exist before configuraEditore, which copies their pointers into the
  // configuration.
  creaControlli();
  configuraEditore();
  // What the pickers below hand back, into this side's own fields.
  TfrmAllegaCartella::registraEditore(this);
  // The two date keys are built again in creaControlli, where a key press opens the calendar. The
  // suffixes must be the same in both places, or a chosen date finds no field to go to.
  TfrmCalendario::destinazioni().registra(lato.chiave + QStringLiteral("_data"), this,
                                          [this](const QString& data) { txtData->setText(data); });
  TfrmCalendario::destinazioni().registra(lato.chiave + QStringLiteral("_datadoc"), this,
                                          [this](const QString& data) { txtDataDoc->setText(data); });
  // Only the unload side has the command that opens the customer search, so only that side
  // registers for its result.
  if (!lato.carico) {
    TfrmTrovaClienti::destinazioni().registra(lato.chiave, this, [this](const core::RecordGrezzo& r) {
      // On the unload side the supplier field holds the customer, so the chosen name goes there.
      ui::ScriviControllo(txtFornitore, registries::NomeCliente(r));
      ui::ScriviControllo(txtRecapiti, r.testo(core::TSchedaCliente::Recapito));
    });
  }
}

void EditoreMovimenti::creaControlli() {
  auto* corpo = creaCorpo();
  auto* campi = new QWidget(panContainer);
  auto* sinistra = new QVBoxLayout(campi);
  sinistra->setContentsMargins(0, 0, 0, 0);
  creaTestata(campi, sinistra, lato_.chiave,
              lato_.carico ? QStringLiteral("Operazioni di carico") : QStringLiteral("Operazioni di scarico"));
  grpDocumento = ui::creaSezione(campi, QStringLiteral("grpDocumento"), QStringLiteral("Documento"));
  grpOperazione = ui::creaSezione(campi, QStringLiteral("grpOperazione"), QStringLiteral("Operazione"));
  grpNote = ui::creaSezione(campi, QStringLiteral("grpNote"), QStringLiteral("Note"));
  sinistra->addWidget(grpDocumento);
  sinistra->addWidget(grpOperazione, 1);
  sinistra->addWidget(grpNote);
  corpo->addWidget(campi, 1);

  // The thirteen edits in tab order; captions from the side.
  using F = EditoreMovimenti;
  using T = ui::TipoCampo;
  // These byte arrays keep the UTF-8 captions alive while creaCampi reads them through
  // constData(). Calling toUtf8() inside the table would serve only until the end of that
  // statement; here the named copies last for the whole method.
  const QByteArray fornitore = lato_.fornitore.toUtf8(), recapiti = lato_.recapiti.toUtf8(),
                   data = lato_.data.toUtf8(), costoUni = lato_.costoUni.toUtf8(), quant = lato_.quant.toUtf8(),
                   costoTot = lato_.costoTot.toUtf8();
  // In each row the number after the caption picks the section from the list above: 0 document, 1
  // operation, 2 note. The M:: value ties the edit to its field in the record, and the three
  // numeric rows add a type and a handler for leaving the field.
  creaCampi<F>(this, {grpDocumento, grpOperazione, grpNote},
               {
                   {&F::txtNumDoc, &F::effNumDoc, "NumDoc", "Documento n.", 0, M::NumDoc},
                   {&F::txtDataDoc, &F::effDataDoc, "DataDoc", "Data emissione:", 0, M::DataDoc},
                   {&F::txtFornitore, &F::effFornitore, "Fornitore", fornitore.constData(), 0, M::Fornitore},
                   {&F::txtRecapiti, &F::effRecapiti, "Recapiti", recapiti.constData(), 0, M::Recapiti},
                   {&F::txtData, &F::effData, "Data", data.constData(), 1, M::Data},
                   {&F::txtCodice, &F::effCodice, "Codice", "Codice articolo:", 1, M::Codice},
                   {&F::txtTipologia, &F::effTipologia, "Tipologia", "Tipologia:", 1, M::Tipologia},
                   {&F::txtMarca, &F::effMarca, "Marca", "Marca e modello:", 1, M::Marca},
                   {&F::txtDescrizione, &F::effDescrizione, "Descrizione", "Descrizione:", 1, M::Descrizione},
                   {&F::txtCostoUni, &F::effCostoUni, "CostoUni", costoUni.constData(), 1, M::CostoUni, T::Importo,
                    &F::txtCostoUniExit},
                   {&F::txtQuant, &F::effQuant, "Quant", quant.constData(), 1, M::Quant, T::Intero, &F::txtQuantExit},
                   {&F::txtCostoTot, &F::effCostoTot, "CostoTot", costoTot.constData(), 1, M::CostoTot, T::Importo,
                    &F::txtCostoTotExit},
                   {&F::txtNote, &F::effNote, "Note", "Note:", 2, M::Note},
               });
  const QFont grassetto = ui::FontSchermo(ui::Famiglia::Verdana, 12, true);
  for (ui::Edit* e : {txtNumDoc, txtDataDoc, txtFornitore, txtRecapiti, txtData, txtCodice, txtTipologia, txtMarca,
                      txtDescrizione, txtCostoUni, txtQuant, txtCostoTot, txtNote}) {
    e->setEffetto(nullptr);
    e->setSfondoEvidenziato(true);
    e->setFont(grassetto);
  }
  txtNumDoc->setAlignment(Qt::AlignHCenter);
  txtDataDoc->setAlignment(Qt::AlignHCenter);
  // Read-only stops typing, not setText: the calendar and cmdNuovoClick still write the dates, and
  // the key handler at the end of this method deals with the keyboard.
  txtDataDoc->setReadOnly(true);
  txtData->setReadOnly(true);
  // The document captions keep the names the screen has always given them.
  const char* didascalie[][2] = {{"lblNumDoc", "lblCampo01"}, {"lblDataDoc", "lblCampo02"},
                                 {"lblFornitore", "lblCampo03"}, {"lblRecapiti", "lblCampo04"},
                                 {"lblNote", "lblCampo05"}};
  // Looks each caption up by the name it has now and renames it; one that is not found is skipped.
  // Code searching for these labels later has to use the lblCampo names.
  for (const auto& d : didascalie)
    if (auto* l = findChild<QLabel*>(QString::fromLatin1(d[0]))) l->setObjectName(QString::fromLatin1(d[1]));
  chkDaSaldare = new QCheckBox(QStringLiteral("Conto da saldare"), grpNote);
  chkDaSaldare->setObjectName(QStringLiteral("chkDaSaldare"));
  ui::grigliaDi(grpNote)->addWidget(chkDaSaldare, 0, 2);
  suggerimento(chkDaSaldare, QStringLiteral("Spunta questa casella per annotare che il conto deve essere ancora saldato."));
  suggerimento(txtData, kSuggerimentoData);
  suggerimento(txtDataDoc, kSuggerimentoData);

  // The buttons beside the fields they act on.
  creaComandi<F>(this, grpOperazione,
                 {{&F::btnImpEsame, "btnImpEsame", QStringLiteral("IMPORTA DATI"), "importa",
                   QStringLiteral("Importa i dati dal magazzino dei prodotti."), &F::btnImpEsameClick},
                  {&F::btnCalcola, "btnCalcola", QStringLiteral("Calcola"), "calcola", lato_.suggerimentoCalcola,
                   &F::btnCalcolaClick}});
  for (ui::Comando* c : {btnImpEsame, btnCalcola}) c->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  // Rows count the section's fields from 0: date 0, article code 1, and so on to the total at 7.
  // The import button therefore stands beside the code and the calculate button beside the total;
  // a field inserted above them means changing these numbers.
  ui::grigliaDi(grpOperazione)->addWidget(btnImpEsame, 1, 2);
  ui::grigliaDi(grpOperazione)->addWidget(btnCalcola, 7, 2);
  // The load side gets no customer import, so impCliente is not created there and shared code must
  // not rely on it.
  if (!lato_.carico) {
    creaComandi<F>(this, grpDocumento,
                   {{&F::impCliente, "impCliente", {}, "indietro",
                     QStringLiteral("Importa i dati dall'archivio anagrafico dei clienti."), &F::impClienteClick}});
    impCliente->setIconSize(QSize(22, 22));
    // Row 3 of the document section is the contact field, after number, date and name.
    ui::grigliaDi(grpDocumento)->addWidget(impCliente, 3, 2);
  }

  namespace S = ui::FrasiSchede;
  // Both sides get the same ten commands; the differences are settled inside the handlers.
  corpo->addWidget(creaColonnaComandi<F>(
      this, panContainer,
      {
          {&F::cmdNuovo, "cmdNuovo", QStringLiteral("Nuovo"), "nuovo", S::Nuovo, &F::cmdNuovoClick},
          {&F::cmdDuplica, "cmdDuplica", QStringLiteral("Duplica"), "duplica", S::Duplica, &F::cmdDuplicaClick},
          {&F::cmdSalva, "cmdSalva", QStringLiteral("Salva"), "salva", S::Salva, &F::cmdSalvaClick},
          {&F::cmdTrova, "cmdTrova", QStringLiteral("Trova"), "trova", S::Trova, &F::cmdTrovaClick},
          {&F::cmdFile, "cmdFile", QStringLiteral("Allega file"), "file", S::File, &F::cmdFileClick},
          {&F::cmdStampa, "cmdStampa", QStringLiteral("Stampa"), "stampa", S::Stampa, &F::cmdStampaClick},
          {&F::cmdEsporta, "cmdEsporta", QStringLiteral("Esporta"), "excel", S::Esporta, &F::cmdEsportaClick},
          {&F::cmdListino, "cmdListino", QStringLiteral("Da saldare"), "elenco",
           QStringLiteral("Visualizza il riepilogo dei conti da saldare."), &F::cmdListinoClick},
          {&F::cmdGuida, "cmdGuida", QStringLiteral("Guida"), "guida", S::Guida, &F::cmdGuidaClick},
          {&F::cmdEsci, "cmdEsci", QStringLiteral("Esci"), "esci", S::Esci, &F::cmdEsciClick},
      }));

  creaAllegati();
  // Holds the archive path as text; the editor's percorso callback reads it from here.
  lblFile = ui::creaEtichettaNascosta(this, QStringLiteral("lblFile"));

  // The date fields: Backspace and Delete empty them, every other key opens the picker.
  const std::pair<ui::Edit*, QString> date[] = {{txtData, lato_.chiave + QStringLiteral("_data")},
                                                {txtDataDoc, lato_.chiave + QStringLiteral("_datadoc")}};
  for (const auto& [e, chiave] : date) {
    // The handler outlives this loop and the local array, so it captures its own copies of the
    // pointer and the key. A reference to chiave would dangle once the method returns.
    ui::Edit* campo = e;
    const QString k = chiave;
    ui::collega(campo, &ui::Edit::tastoGiu, this, [this, campo, k](QKeyEvent* ev, bool* gestito) {
      const int tasto = ev->key();
      // A modifier alone is not a key typed into the field.
      if (tasto == Qt::Key_Shift || tasto == Qt::Key_Control || tasto == Qt::Key_Alt || tasto == Qt::Key_Meta ||
          tasto == Qt::Key_AltGr)
        return;
      *gestito = true;
      // The key is already marked as handled, so the field does not process it as well. Emptying
      // txtData is allowed here, but a save then stops, since that date is required; the document
      // date may stay blank.
      if (tasto == Qt::Key_Backspace || tasto == Qt::Key_Delete) {
        campo->clear();
        return;
      }
      apriCalendario(k);
    });
  }
}

void EditoreMovimenti::configuraEditore() {
  ui::ConfigEditore c;
  c.tracciato = &M::tracciato();
  // Read at each call, so a path written to lblFile later is picked up without configuring again.
  c.percorso = [this] { return core::Trim(lblFile->text()); };
  // Just the fields that creaCampi did not tie to the record: the unpaid box and the three
  // attachments with their descriptions.
  c.campi = {{M::DaSaldare, chkDaSaldare}, {M::File01, lblFile01}, {M::File02, lblFile02}, {M::File03, lblFile03},
             {M::Desc01, lblDesc01},        {M::Desc02, lblDesc02}, {M::Desc03, lblDesc03}};
  c.primoCampo = txtNumDoc;
  c.primaDegliObbligatori = [this] { return primaDegliObbligatori(); };
  // Five fields are required. The first two messages come from the side, because those fields mean
  // something different on a load and on an unload; number, contacts, make, costs and note may
  // stay empty.
  c.obbligatori = {
      {txtFornitore, lato_.fornitoreMancante},
      {txtData, lato_.dataMancante},
      {txtCodice, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo.")},
      {txtTipologia, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la tipologia di merce.")},
      {txtDescrizione,
       QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la descrizione dell'articolo.")},
  };
  c.chiave = lato_.chiave;
  c.icone = ui::kIconeMovimenti;
  c.numeroTroppoLungo = {kTroppoLungo, txtQuant};
  c.sfondo = {grpDocumento, grpOperazione, grpNote};
  // Enter: the note leads back to the supplier; the date fields open the picker instead.
  c.catenaInvio = {txtFornitore, txtRecapiti, txtData,     txtCodice, txtTipologia, txtMarca,
                   txtDescrizione, txtCostoUni, txtQuant, txtCostoTot, txtNote};
  // The configuration is moved into the shared editor, so c must not be used after this line.
  ui::SchermoEditore::configuraEditore(std::move(c));
  // The document number stands outside the chain above and leads to the document date.
  txtNumDoc->setInvioVerso(txtDataDoc);
}

// Each showing opens on a new card, not on the one last edited.
void EditoreMovimenti::FormShow() { cmdNuovoClick(); }

void EditoreMovimenti::cmdNuovoClick() {
  // Comes before the date is written, so today's date stands whatever nuovo() does to the field.
  editore().nuovo();
  // Today at every new card, not a date fixed when the screen was made.
  txtData->setText(core::ScriviData(QDate::currentDate()));
}


void EditoreMovimenti::cmdTrovaClick() {
  if (lato_.carico) editore().mostraConChiave(new TfrmTrovaCarichi(this));
  else editore().mostraConChiave(new TfrmTrovaScarichi(this));
}

void EditoreMovimenti::cmdListinoClick() {
  // The two screens are different classes, and a conditional expression needs one type: the cast
  // makes both branches a ui::Form pointer. The print and export commands do the same.
  ui::mostraPerUso(lato_.carico ? static_cast<ui::Form*>(new TfrmSospese(this)) : new TfrmSospeseSca(this));
}

void EditoreMovimenti::cmdStampaClick() {
  ui::mostraPerUso(lato_.carico ? static_cast<ui::Form*>(new TfrmStampaCarico(this)) : new TfrmStampaScarico(this));
}

void EditoreMovimenti::cmdEsportaClick() {
  ui::mostraPerUso(lato_.carico ? static_cast<ui::Form*>(new TfrmExpCarichi(this)) : new TfrmExpScarichi(this));
}

void EditoreMovimenti::cmdFileClick() { editore().mostraAllegati(new TfrmAllegaCartella(this)); }

void EditoreMovimenti::cmdGuidaClick() {
  ui::mostraGuida(new TfrmGuida(this), lato_.titoloGuida, TestoGuidaMovimenti(lato_));
}

void EditoreMovimenti::btnImpEsameClick() {
  // Cast to the common import class rather than to ui::Form, because its lblMemory and txtQuant
  // are filled below.
  ui::SchermoImportaArticolo* p = lato_.carico ? static_cast<ui::SchermoImportaArticolo*>(new TfrmImportaMagazzino(this))
                                               : new TfrmImportaMagazzinoSca(this);
  // Tells the import screen which side opened it; set before the screen is shown.
  p->lblMemory->setText(lato_.chiave);
  const QString quant = core::Trim(txtQuant->text());
  // A quantity already typed is passed on; an empty one leaves the import screen's own value in
  // place.
  if (!quant.isEmpty()) p->txtQuant->setText(quant);
  ui::mostraPerUso(p);
}

void EditoreMovimenti::impClienteClick() {
  auto* t = new TfrmTrovaClienti(this);
  // The same key the constructor registered for the customer search, so the chosen customer comes
  // back to this screen.
  t->lblMemory->setText(lato_.chiave);
  ui::mostraPerUso(t);
}

void EditoreMovimenti::apriCalendario(const QString& chiave) {
  auto* c = new TfrmCalendario(this);
  // One of the two date keys; it decides which date field receives the day chosen.
  c->lblMemory->setText(chiave);
  ui::mostraPerUso(c);
}

void EditoreMovimenti::btnCalcolaClick() {
  const core::TotaleMovimento t =
      core::CalcolaTotaleMovimento(txtCostoUni->text(), txtQuant->text(), txtCostoTot->text());
  // On request, values that cannot be computed are all set back to zero without a message. A save
  // treats the same error differently: it warns and stops.
  if (t.errato) {
    txtCostoUni->setText(kZeroImporto);
    txtQuant->setText(kZero);
    txtCostoTot->setText(kZeroImporto);
    return;
  }
  // All three texts are written back, not just the total, so the fields show the values as the
  // calculation returned them.
  txtCostoUni->setText(t.costoUni);
  txtQuant->setText(t.quant);
  txtCostoTot->setText(t.totale);
}

// The total runs before the required fields, so it stands even when the save
// stops at a missing one; what it cannot compute, or what would be stored
// cut, stops the save with nothing reset.
bool EditoreMovimenti::primaDegliObbligatori() {
  const core::TotaleMovimento t =
      core::CalcolaTotaleMovimento(txtCostoUni->text(), txtQuant->text(), txtCostoTot->text());
  // Written back before the checks, so the length test below measures the computed texts, which
  // are the ones to be stored, and not what was typed.
  txtCostoUni->setText(t.costoUni);
  txtQuant->setText(t.quant);
  txtCostoTot->setText(t.totale);
  if (t.errato) {
    // An error of 1 sends the focus to the unit cost, any other to the quantity.
    ui::avviso(lato_.valoriNonValidi);
    (t.errato == 1 ? txtCostoUni : txtQuant)->setFocus(Qt::OtherFocusReason);
    return false;
  }
  // The capacity of the unit cost serves as the limit for all three numbers. With the 15
  // characters named in the message, a text of 15 passes and one of 16 stops the save.
  const int cap = M::tracciato().capacita(M::CostoUni);
  // Measured after trimming, so spaces around a number do not count.
  auto lungo = [cap](ui::Edit* e) { return core::Trim(e->text()).size() > cap; };
  if (lungo(txtCostoUni) || lungo(txtQuant) || lungo(txtCostoTot)) {
    // When only the total is too long the focus goes to the quantity, one of the values it is
    // computed from.
    ui::avviso(kTroppoLungo);
    (lungo(txtCostoUni) ? txtCostoUni : txtQuant)->setFocus(Qt::OtherFocusReason);
    return false;
  }
  return true;
}

// Tidies this field alone, with 4 where the total passes 2, so the two handlers are not
// interchangeable. The total is not computed here: it waits for the calculate button or a save.
void EditoreMovimenti::txtCostoUniExit() {
  txtCostoUni->setText(core::NormalizzaImporto(txtCostoUni->text(), 4, kZeroImporto, kZeroImporto));
}

void EditoreMovimenti::txtCostoTotExit() {
  txtCostoTot->setText(core::NormalizzaImporto(txtCostoTot->text(), 2, kZeroImporto, kZeroImporto));
}

// The quantity is a whole number, so it has its own function and falls back to "0", not "0,00".
void EditoreMovimenti::txtQuantExit() {
  txtQuant->setText(core::NormalizzaQuantita(txtQuant->text(), 0, kZero, kZero));
}

}  // namespace movements
