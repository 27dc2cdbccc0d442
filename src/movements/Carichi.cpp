#include "movements/Carichi.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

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
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/Ricerca.h"

TfrmCarichi* frmCarichi = nullptr;
TfrmScarichi* frmScarichi = nullptr;

namespace {
using M = core::TSchedaMovimento;

const QString kZero = QStringLiteral("0");
const QString kZeroImporto = QStringLiteral("0,00");
const QString kTroppoLungo = QStringLiteral(
    "Attenzione: l'importo o la quantità supera i 15 caratteri che l'archivio può contenere.\r\n\r\n"
    "Indicare valori più piccoli prima di premere il pulsante Salva.");
const QString kSuggerimentoData =
    QStringLiteral("Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.");

// One of the thirteen edits: its field, where it sits and what it takes.
struct DefCampo {
  ui::Edit* EditoreMovimenti::*edit;
  const char* nome;
  int campo;
  ui::Filtro filtro;
  Qt::Alignment allinea;
};
const DefCampo kCampi[] = {
    {&EditoreMovimenti::txtNumDoc, "txtNumDoc", M::NumDoc, ui::Filtro::Nessuno, Qt::AlignHCenter},
    {&EditoreMovimenti::txtDataDoc, "txtDataDoc", M::DataDoc, ui::Filtro::Nessuno, Qt::AlignHCenter},
    {&EditoreMovimenti::txtFornitore, "txtFornitore", M::Fornitore, ui::Filtro::Nessuno, Qt::AlignLeft},
    {&EditoreMovimenti::txtRecapiti, "txtRecapiti", M::Recapiti, ui::Filtro::Nessuno, Qt::AlignLeft},
    {&EditoreMovimenti::txtData, "txtData", M::Data, ui::Filtro::Nessuno, Qt::AlignLeft},
    {&EditoreMovimenti::txtCodice, "txtCodice", M::Codice, ui::Filtro::Nessuno, Qt::AlignLeft},
    {&EditoreMovimenti::txtTipologia, "txtTipologia", M::Tipologia, ui::Filtro::Nessuno, Qt::AlignLeft},
    {&EditoreMovimenti::txtMarca, "txtMarca", M::Marca, ui::Filtro::Nessuno, Qt::AlignLeft},
    {&EditoreMovimenti::txtDescrizione, "txtDescrizione", M::Descrizione, ui::Filtro::Nessuno, Qt::AlignLeft},
    {&EditoreMovimenti::txtCostoUni, "txtCostoUni", M::CostoUni, ui::Filtro::CifreVirgola, Qt::AlignRight},
    {&EditoreMovimenti::txtQuant, "txtQuant", M::Quant, ui::Filtro::Cifre, Qt::AlignRight},
    {&EditoreMovimenti::txtCostoTot, "txtCostoTot", M::CostoTot, ui::Filtro::CifreVirgola, Qt::AlignRight},
    {&EditoreMovimenti::txtNote, "txtNote", M::Note, ui::Filtro::Nessuno, Qt::AlignLeft},
};

QLabel* Didascalia(QWidget* parent, const QString& nome, const QString& testo) {
  auto* l = new QLabel(testo, parent);
  if (!nome.isEmpty()) l->setObjectName(nome);
  l->setStyleSheet(QStringLiteral("color: #1f3f6b; font-weight: bold;"));
  return l;
}

QFrame* Gruppo(QWidget* parent, const QString& nome) {
  auto* f = new QFrame(parent);
  f->setObjectName(nome);
  f->setStyleSheet(QStringLiteral("QFrame#%1 { background: rgba(255,255,255,170); border: 1px solid #5b84b1;"
                                  " border-radius: 6px; }")
                       .arg(nome));
  return f;
}
}  // namespace

EditoreMovimenti::EditoreMovimenti(const LatoMovimento& lato, QWidget* owner) : ui::Form(owner), lato_(lato) {
  setObjectName(lato.carico ? QStringLiteral("frmCarichi") : QStringLiteral("frmScarichi"));
  setCaption(QStringLiteral(" Zozuzoz - Operazioni di ") + lato.parola);
  setWindowState(Qt::WindowMaximized);
  creaControlli();
  configuraEditore();
}

void EditoreMovimenti::creaControlli() {
  const core::Tracciato& t = M::tracciato();
  for (const DefCampo& d : kCampi) {
    auto* e = new ui::Edit(this, QString::fromLatin1(d.nome));
    e->setLunghezzaMassima(t.capacita(d.campo));
    e->setFiltro(d.filtro);
    e->setAlignment(d.allinea | Qt::AlignVCenter);
    e->setSfondoEvidenziato(true);
    QFont f(QStringLiteral("Verdana"), 12);
    f.setBold(true);
    e->setFont(f);
    this->*(d.edit) = e;
  }
  txtDataDoc->setReadOnly(true);
  txtData->setReadOnly(true);
  chkDaSaldare = new QCheckBox(QStringLiteral("Conto da saldare"), this);
  chkDaSaldare->setObjectName(QStringLiteral("chkDaSaldare"));

  auto nascosta = [this](const char* n) { return ui::creaEtichettaNascosta(this, QString::fromLatin1(n)); };
  lblFile = nascosta("lblFile");
  lblFile01 = nascosta("lblFile01");
  lblFile02 = nascosta("lblFile02");
  lblFile03 = nascosta("lblFile03");
  lblDesc01 = nascosta("lblDesc01");
  lblDesc02 = nascosta("lblDesc02");
  lblDesc03 = nascosta("lblDesc03");

  auto* radice = new QVBoxLayout(this);
  radice->setContentsMargins(8, 8, 8, 6);
  panContainer = new QWidget(this);
  panContainer->setObjectName(QStringLiteral("panContainer"));
  radice->addWidget(panContainer, 1);
  auto* corpo = new QVBoxLayout(panContainer);
  corpo->setContentsMargins(0, 0, 0, 0);

  // Command strip.
  auto comando = [](QWidget* p, const char* nome, const QString& did, const char* icona) {
    return new ui::Comando(p, QString::fromLatin1(nome), did, QString::fromLatin1(icona));
  };
  auto* strip = new QHBoxLayout;
  cmdNuovo = comando(panContainer, "cmdNuovo", QStringLiteral("Nuovo"), "nuovo");
  cmdDuplica = comando(panContainer, "cmdDuplica", QStringLiteral("Duplica"), "duplica");
  cmdSalva = comando(panContainer, "cmdSalva", QStringLiteral("Salva"), "salva");
  cmdTrova = comando(panContainer, "cmdTrova", QStringLiteral("Trova"), "trova");
  cmdFile = comando(panContainer, "cmdFile", QStringLiteral("Allega file"), "file");
  cmdStampa = comando(panContainer, "cmdStampa", QStringLiteral("Stampa"), "stampa");
  cmdPrimo = comando(panContainer, "cmdPrimo", QString(), "primo");
  cmdIndietro = comando(panContainer, "cmdIndietro", QString(), "indietro");
  lblPosizione = new QLabel(panContainer);
  lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
  lblPosizione->setAlignment(Qt::AlignCenter);
  lblPosizione->setMinimumWidth(60);
  QFont fb = lblPosizione->font();
  fb.setBold(true);
  lblPosizione->setFont(fb);
  cmdAvanti = comando(panContainer, "cmdAvanti", QString(), "avanti");
  cmdUltimo = comando(panContainer, "cmdUltimo", QString(), "ultimo");
  cmdEsporta = comando(panContainer, "cmdEsporta", QStringLiteral("Esporta"), "excel");
  cmdListino = comando(panContainer, "cmdListino", QStringLiteral("Da saldare"), "elenco");
  cmdGuida = comando(panContainer, "cmdGuida", QStringLiteral("Guida"), "guida");
  cmdEsci = comando(panContainer, "cmdEsci", QStringLiteral("Esci"), "esci");
  for (QWidget* w : std::initializer_list<QWidget*>{cmdNuovo, cmdDuplica, cmdSalva, cmdTrova, cmdFile, cmdStampa,
                                                    cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo,
                                                    cmdEsporta, cmdListino}) {
    // Captions whole, never shortened with dots.
    if (auto* c = qobject_cast<ui::Comando*>(w); c && !c->text().isEmpty())
      c->setMinimumWidth(c->fontMetrics().horizontalAdvance(c->text()) + 12);
    strip->addWidget(w);
  }
  strip->addStretch(1);
  strip->addWidget(cmdGuida);
  strip->addWidget(cmdEsci);
  corpo->addLayout(strip);

  // Document block.
  QFrame* documento = Gruppo(panContainer, QStringLiteral("grpDocumento"));
  auto* gd = new QGridLayout(documento);
  lblCampo01 = Didascalia(documento, QStringLiteral("lblCampo01"), QStringLiteral("Documento n."));
  lblCampo02 = Didascalia(documento, QStringLiteral("lblCampo02"), QStringLiteral("Data emissione:"));
  lblCampo03 = Didascalia(documento, QStringLiteral("lblCampo03"), lato_.fornitore);
  lblCampo04 = Didascalia(documento, QStringLiteral("lblCampo04"), lato_.recapiti);
  gd->addWidget(lblCampo01, 0, 0);
  gd->addWidget(lblCampo02, 0, 1);
  gd->addWidget(lblCampo03, 0, 2);
  gd->addWidget(lblCampo04, 0, 3);
  gd->addWidget(txtNumDoc, 1, 0);
  gd->addWidget(txtDataDoc, 1, 1);
  gd->addWidget(txtFornitore, 1, 2);
  auto* recapiti = new QHBoxLayout;
  recapiti->addWidget(txtRecapiti, 1);
  if (!lato_.carico) {
    impCliente = comando(documento, "impCliente", QString(), "indietro");
    impCliente->setIconSize(QSize(22, 22));
    recapiti->addWidget(impCliente);
  }
  gd->addLayout(recapiti, 1, 3);
  gd->setColumnStretch(2, 2);
  gd->setColumnStretch(3, 1);
  corpo->addWidget(documento);

  // Operation block: eight captions and fields in one column.
  QFrame* operazione = Gruppo(panContainer, QStringLiteral("grpOperazione"));
  auto* go = new QGridLayout(operazione);
  const std::pair<ui::Edit*, QString> righe[] = {
      {txtData, lato_.data},
      {txtCodice, QStringLiteral("Codice articolo:")},
      {txtTipologia, QStringLiteral("Tipologia:")},
      {txtMarca, QStringLiteral("Marca e modello:")},
      {txtDescrizione, QStringLiteral("Descrizione:")},
      {txtCostoUni, lato_.costoUni},
      {txtQuant, lato_.quant},
      {txtCostoTot, lato_.costoTot},
  };
  int r = 0;
  for (const auto& [e, did] : righe) {
    auto* l = Didascalia(operazione, QString(), did);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    go->addWidget(l, r, 0);
    go->addWidget(e, r, 1);
    ++r;
  }
  btnImpEsame = comando(operazione, "btnImpEsame", QStringLiteral("IMPORTA DATI"), "importa");
  btnImpEsame->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  btnCalcola = comando(operazione, "btnCalcola", QStringLiteral("Calcola"), "calcola");
  btnCalcola->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  go->addWidget(btnImpEsame, 1, 2);
  go->addWidget(btnCalcola, 7, 2);
  go->setColumnStretch(1, 1);
  corpo->addWidget(operazione, 1);

  QFrame* note = Gruppo(panContainer, QStringLiteral("grpNote"));
  auto* gn = new QHBoxLayout(note);
  lblCampo05 = Didascalia(note, QStringLiteral("lblCampo05"), QStringLiteral("Note:"));
  gn->addWidget(lblCampo05);
  gn->addWidget(txtNote, 1);
  gn->addWidget(chkDaSaldare);
  corpo->addWidget(note);

  panInfo = new QLabel(ui::kProntoNuovaScheda, this);
  panInfo->setObjectName(QStringLiteral("panInfo"));
  panInfo->setFixedHeight(30);
  panInfo->setStyleSheet(QStringLiteral(
      "QLabel#panInfo { background: white; border: 1px solid #5b84b1; border-radius: 4px; padding: 2px 8px; }"));
  radice->addWidget(panInfo);

  setTabOrder(txtNumDoc, txtDataDoc);
  setTabOrder(txtDataDoc, txtFornitore);
  setTabOrder(txtFornitore, txtRecapiti);
  setTabOrder(txtRecapiti, txtData);
  setTabOrder(txtData, txtCodice);
  setTabOrder(txtCodice, txtTipologia);
  setTabOrder(txtTipologia, txtMarca);
  setTabOrder(txtMarca, txtDescrizione);
  setTabOrder(txtDescrizione, txtCostoUni);
  setTabOrder(txtCostoUni, txtQuant);
  setTabOrder(txtQuant, txtCostoTot);
  setTabOrder(txtCostoTot, txtNote);
  setTabOrder(txtNote, chkDaSaldare);

  // Enter: the date fields open the picker instead of moving on.
  txtNumDoc->setInvioVerso(txtDataDoc);
  txtFornitore->setInvioVerso(txtRecapiti);
  txtRecapiti->setInvioVerso(txtData);
  txtCodice->setInvioVerso(txtTipologia);
  txtTipologia->setInvioVerso(txtMarca);
  txtMarca->setInvioVerso(txtDescrizione);
  txtDescrizione->setInvioVerso(txtCostoUni);
  txtCostoUni->setInvioVerso(txtQuant);
  txtQuant->setInvioVerso(txtCostoTot);
  txtCostoTot->setInvioVerso(txtNote);
  txtNote->setInvioVerso(txtFornitore);
  const std::pair<ui::Edit*, QString> date[] = {{txtData, lato_.chiave + QStringLiteral("_data")},
                                                {txtDataDoc, lato_.chiave + QStringLiteral("_datadoc")}};
  for (const auto& [e, chiave] : date) {
    ui::Edit* campo = e;
    const QString k = chiave;
    connect(campo, &ui::Edit::tastoGiu, this, [this, campo, k](QKeyEvent* ev, bool* gestito) {
      const int tasto = ev->key();
      // A modifier alone is not a key typed into the field.
      if (tasto == Qt::Key_Shift || tasto == Qt::Key_Control || tasto == Qt::Key_Alt || tasto == Qt::Key_Meta ||
          tasto == Qt::Key_AltGr)
        return;
      *gestito = true;
      if (ev->key() == Qt::Key_Backspace || ev->key() == Qt::Key_Delete) {
        campo->clear();
        return;
      }
      ui::guard([&] { apriCalendario(k); });
    });
  }

  auto clic = [this](QAbstractButton* b, void (EditoreMovimenti::*h)()) {
    connect(b, &QAbstractButton::clicked, this, [this, h] { ui::guard([&] { (this->*h)(); }); });
  };
  clic(cmdNuovo, &EditoreMovimenti::cmdNuovoClick);
  clic(cmdDuplica, &EditoreMovimenti::cmdDuplicaClick);
  clic(cmdSalva, &EditoreMovimenti::cmdSalvaClick);
  clic(cmdTrova, &EditoreMovimenti::cmdTrovaClick);
  clic(cmdFile, &EditoreMovimenti::cmdFileClick);
  clic(cmdStampa, &EditoreMovimenti::cmdStampaClick);
  clic(cmdPrimo, &EditoreMovimenti::cmdPrimoClick);
  clic(cmdIndietro, &EditoreMovimenti::cmdIndietroClick);
  clic(cmdAvanti, &EditoreMovimenti::cmdAvantiClick);
  clic(cmdUltimo, &EditoreMovimenti::cmdUltimoClick);
  clic(cmdEsporta, &EditoreMovimenti::cmdEsportaClick);
  clic(cmdListino, &EditoreMovimenti::cmdListinoClick);
  clic(cmdGuida, &EditoreMovimenti::cmdGuidaClick);
  clic(cmdEsci, &EditoreMovimenti::cmdEsciClick);
  clic(btnImpEsame, &EditoreMovimenti::btnImpEsameClick);
  clic(btnCalcola, &EditoreMovimenti::btnCalcolaClick);
  if (impCliente) clic(impCliente, &EditoreMovimenti::impClienteClick);
  auto uscita = [this](ui::Edit* e, void (EditoreMovimenti::*h)()) {
    connect(e, &ui::Edit::uscito, this, [this, h] { ui::guard([&] { (this->*h)(); }); });
  };
  uscita(txtCostoUni, &EditoreMovimenti::txtCostoUniExit);
  uscita(txtQuant, &EditoreMovimenti::txtQuantExit);
  uscita(txtCostoTot, &EditoreMovimenti::txtCostoTotExit);
}

void EditoreMovimenti::configuraEditore() {
  ui::ConfigEditore c;
  c.tracciato = &M::tracciato();
  c.percorso = [this] { return core::Trim(lblFile->text()); };
  for (const DefCampo& d : kCampi) c.campi.push_back({d.campo, this->*(d.edit)});
  c.campi.insert(c.campi.end(), {{M::DaSaldare, chkDaSaldare},
                                 {M::File01, lblFile01},
                                 {M::File02, lblFile02},
                                 {M::File03, lblFile03},
                                 {M::Desc01, lblDesc01},
                                 {M::Desc02, lblDesc02},
                                 {M::Desc03, lblDesc03}});
  c.predefiniti = {{txtCostoUni, kZeroImporto}, {txtQuant, kZero}, {txtCostoTot, kZeroImporto}};
  c.primoCampo = txtNumDoc;
  c.primaDegliObbligatori = [this] { return primaDegliObbligatori(); };
  c.obbligatori = {
      {txtFornitore, lato_.fornitoreMancante},
      {txtData, lato_.dataMancante},
      {txtCodice, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo.")},
      {txtTipologia, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la tipologia di merce.")},
      {txtDescrizione,
       QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la descrizione dell'articolo.")},
  };
  c.chiave = lato_.chiave;
  c.file = {lblFile01, lblFile02, lblFile03};
  c.desc = {lblDesc01, lblDesc02, lblDesc03};
  c.icone = ui::kIconeMovimenti;
  c.lblPosizione = lblPosizione;
  c.panInfo = panInfo;
  namespace F = ui::FrasiSchede;
  c.suggerimenti = {
      {cmdNuovo, F::Nuovo},
      {cmdDuplica, F::Duplica},
      {cmdSalva, F::Salva},
      {cmdTrova, F::Trova},
      {cmdFile, F::File},
      {cmdStampa, F::Stampa},
      {cmdPrimo, F::Primo},
      {cmdIndietro, F::Indietro},
      {cmdAvanti, F::Avanti},
      {cmdUltimo, F::Ultimo},
      {cmdEsporta, F::Esporta},
      {cmdListino, QStringLiteral("Visualizza il riepilogo dei conti da saldare.")},
      {cmdGuida, F::Guida},
      {cmdEsci, F::Esci},
      {btnImpEsame, QStringLiteral("Importa i dati dal magazzino dei prodotti.")},
      {btnCalcola, lato_.suggerimentoCalcola},
      {txtData, kSuggerimentoData},
      {txtDataDoc, kSuggerimentoData},
      {chkDaSaldare, QStringLiteral("Spunta questa casella per annotare che il conto deve essere ancora saldato.")},
  };
  if (impCliente)
    c.suggerimenti.push_back({impCliente, QStringLiteral("Importa i dati dall'archivio anagrafico dei clienti.")});
  c.sfondo = {this, panContainer};
  for (const char* g : {"grpDocumento", "grpOperazione", "grpNote"})
    if (auto* w = findChild<QWidget*>(QString::fromLatin1(g))) c.sfondo.push_back(w);
  editore_.configura(std::move(c));
}

void EditoreMovimenti::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, QColor(70, 130, 180));
  g.setColorAt(1, Qt::white);
  p.fillRect(rect(), g);
}

void EditoreMovimenti::FormShow() { cmdNuovoClick(); }

void EditoreMovimenti::FormClose() {
  if (ui::Form* avvio = ui::istanza(QStringLiteral("TfrmAvvio"))) avvio->show();
  hide();
}

void EditoreMovimenti::cmdNuovoClick() {
  editore_.nuovo();
  // Today at every new card, not a date fixed when the screen was made.
  txtData->setText(core::ScriviData(QDate::currentDate()));
}

void EditoreMovimenti::cmdSalvaClick() { editore_.salva(); }
void EditoreMovimenti::cmdDuplicaClick() { editore_.duplica(); }
void EditoreMovimenti::cmdPrimoClick() { editore_.primo(); }
void EditoreMovimenti::cmdIndietroClick() { editore_.indietro(); }
void EditoreMovimenti::cmdAvantiClick() { editore_.avanti(); }
void EditoreMovimenti::cmdUltimoClick() { editore_.ultimo(); }
void EditoreMovimenti::cmdEsciClick() { close(); }

void EditoreMovimenti::cmdTrovaClick() {
  if (lato_.carico) editore_.mostraConChiave(new TfrmTrovaCarichi(this));
  else editore_.mostraConChiave(new TfrmTrovaScarichi(this));
}

void EditoreMovimenti::cmdListinoClick() {
  ui::mostraPerUso(lato_.carico ? static_cast<ui::Form*>(new TfrmSospese(this)) : new TfrmSospeseSca(this));
}

void EditoreMovimenti::cmdStampaClick() {
  ui::mostraPerUso(lato_.carico ? static_cast<ui::Form*>(new TfrmStampaCarico(this)) : new TfrmStampaScarico(this));
}

void EditoreMovimenti::cmdEsportaClick() {
  ui::mostraPerUso(lato_.carico ? static_cast<ui::Form*>(new TfrmExpCarichi(this)) : new TfrmExpScarichi(this));
}

void EditoreMovimenti::cmdFileClick() { editore_.mostraAllegati(new TfrmAllegaCartella(this)); }

void EditoreMovimenti::cmdGuidaClick() {
  ui::mostraGuida(new TfrmGuida(this), lato_.titoloGuida, TestoGuidaMovimenti(lato_));
}

void EditoreMovimenti::btnImpEsameClick() {
  ui::SchermoImportaArticolo* p = lato_.carico ? static_cast<ui::SchermoImportaArticolo*>(new TfrmImportaMagazzino(this))
                                               : new TfrmImportaMagazzinoSca(this);
  p->lblMemory->setText(lato_.chiave);
  const QString quant = core::Trim(txtQuant->text());
  if (!quant.isEmpty()) p->txtQuant->setText(quant);
  ui::mostraPerUso(p);
}

void EditoreMovimenti::impClienteClick() {
  auto* t = new TfrmTrovaClienti(this);
  t->lblMemory->setText(lato_.chiave);
  ui::mostraPerUso(t);
}

void EditoreMovimenti::apriCalendario(const QString& chiave) {
  auto* c = new TfrmCalendario(this);
  c->lblMemory->setText(chiave);
  ui::mostraPerUso(c);
}

void EditoreMovimenti::btnCalcolaClick() {
  const core::TotaleMovimento t =
      core::CalcolaTotaleMovimento(txtCostoUni->text(), txtQuant->text(), txtCostoTot->text());
  if (t.errato) {
    txtCostoUni->setText(kZeroImporto);
    txtQuant->setText(kZero);
    txtCostoTot->setText(kZeroImporto);
    return;
  }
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
  txtCostoUni->setText(t.costoUni);
  txtQuant->setText(t.quant);
  txtCostoTot->setText(t.totale);
  if (t.errato) {
    ui::avviso(lato_.valoriNonValidi);
    (t.errato == 1 ? txtCostoUni : txtQuant)->setFocus(Qt::OtherFocusReason);
    return false;
  }
  const int cap = M::tracciato().capacita(M::CostoUni);
  auto lungo = [cap](ui::Edit* e) { return core::Trim(e->text()).size() > cap; };
  if (lungo(txtCostoUni) || lungo(txtQuant) || lungo(txtCostoTot)) {
    ui::avviso(kTroppoLungo);
    (lungo(txtCostoUni) ? txtCostoUni : txtQuant)->setFocus(Qt::OtherFocusReason);
    return false;
  }
  return true;
}

void EditoreMovimenti::txtCostoUniExit() {
  txtCostoUni->setText(core::NormalizzaImporto(txtCostoUni->text(), 4, kZeroImporto, kZeroImporto));
}

void EditoreMovimenti::txtCostoTotExit() {
  txtCostoTot->setText(core::NormalizzaImporto(txtCostoTot->text(), 2, kZeroImporto, kZeroImporto));
}

void EditoreMovimenti::txtQuantExit() {
  txtQuant->setText(core::NormalizzaQuantita(txtQuant->text(), 0, kZero, kZero));
}
