#include "articles/Magazzino.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

#include "articles/DatiPneumatici.h"
#include "articles/ExpMagazzino.h"
#include "articles/Giacenza.h"
#include "articles/Sottoscorta.h"
#include "articles/StampaArticolo.h"
#include "articles/TrovaMagazzino.h"
#include "core/Calcoli.h"
#include "core/Errori.h"
#include "registries/TrovaFornitori.h"
#include "core/SchedaArticolo.h"
#include "core/Testo.h"
#include "shell/AllegaCartella.h"
#include "ui/Artwork.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/Ricerca.h"
#include "ui/Shell.h"
#include "shell/Guida.h"

TfrmMagazzino* frmMagazzino = nullptr;

namespace {

using A = core::TSchedaArticolo;

const QString kChiave = QStringLiteral("magazzino");
const QString kMotoreRicerca = QStringLiteral("https://www.google.com/search?q=");

const QString kErroreCalcola = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA prima di premere il "
    "pulsante Calcola.");
const QString kErroreScorpora = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e l'aliquota IVA prima di "
    "premere il pulsante Scorpora.");
const QString kErroreValoreSalva = QStringLiteral(
    "Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo e la giacenza prima di premere il "
    "pulsante Salva.");
const QString kCodiceMancante =
    QStringLiteral("Attenzione: per salvare la scheda \u00e8 necessario indicare il codice articolo.");
const QString kMarcaMancante = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web \u00e8 necessario compilare il campo relativo alla marca "
    "dell'articolo.");
const QString kErroreWeb = QStringLiteral(
    "Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\rAccertarsi che la "
    "propria connessione a Internet funzioni correttamente.");

const QString kAggiungi = QStringLiteral("Quantit\u00e0 da aggiungere:");
const QString kSottrai = QStringLiteral("Quantit\u00e0 da sottrarre:");

enum class Tipo { Testo, Intero, Importo };

// One edit of the card: where it sits, what it takes and which field it stores.
struct DefCampo {
  ui::Edit* TfrmMagazzino::*edit;
  QFrame* TfrmMagazzino::*eff;
  const char* nome;
  const char* didascalia;
  int sezione;  // 1 article, 2 supplier and purchase, 3 stock and prices, 4 location and notes
  int campo;
  Tipo tipo;
};

#define CAMPO(n, did, sez, tipo) \
  DefCampo { &TfrmMagazzino::txt##n, &TfrmMagazzino::eff##n, #n, did, sez, A::n, Tipo::tipo }
// In Enter order.
const DefCampo kCampi[] = {
    CAMPO(Codice, "Codice articolo:", 1, Testo),
    CAMPO(Tipologia, "Tipologia:", 1, Testo),
    CAMPO(Marca, "Marca:", 1, Testo),
    CAMPO(Modello, "Modello:", 1, Testo),
    CAMPO(Descrizione, "Descrizione:", 1, Testo),
    CAMPO(Accessori, "Accessori:", 1, Testo),
    CAMPO(Fornitore, "Fornitore:", 2, Testo),
    CAMPO(Recapiti, "Recapito preferenziale:", 2, Testo),
    CAMPO(Data, "Data di acquisto:", 2, Testo),
    CAMPO(Documento, "Estremi documento di acquisto:", 2, Testo),
    CAMPO(Ordine, "Modalit\u00e0 di ordine merce:", 2, Testo),
    CAMPO(Giacenza, "Giacenza:", 3, Intero),
    CAMPO(Sottoscorta, "Avviso sottoscorta n.", 3, Intero),
    CAMPO(Costo, "Costo:", 3, Importo),
    CAMPO(Valore, "Valore (costo x giacenza):", 3, Importo),
    CAMPO(Prezzo, "Prezzo:", 3, Importo),
    CAMPO(PercIva, "Perc. IVA:", 3, Intero),
    CAMPO(Prezzo_con_Iva, "Prezzo con IVA:", 3, Importo),
    CAMPO(Collocazione, "Collocazione in magazzino:", 4, Testo),
    CAMPO(Note, "Note:", 4, Testo),
};
#undef CAMPO

const QString kZero = QStringLiteral("0");
const QString kZeroImporto = QStringLiteral("0,00");

QString oPredefinito(const QString& testo, const QString& predefinito) {
  return core::Trim(testo).isEmpty() ? predefinito : testo;
}

QFrame* creaSezione(QWidget* parent, const QString& nome, const QString& titolo) {
  auto* f = new QFrame(parent);
  f->setObjectName(nome);
  f->setStyleSheet(QStringLiteral("QFrame#%1 { background: rgba(255,255,255,170); border: 1px solid #5b84b1;"
                                  " border-radius: 6px; }")
                       .arg(nome));
  auto* v = new QVBoxLayout(f);
  v->setContentsMargins(10, 6, 10, 8);
  auto* t = new QLabel(titolo, f);
  t->setStyleSheet(QStringLiteral("color: #1f3f6b; font-weight: bold;"));
  v->addWidget(t);
  auto* g = new QGridLayout;
  g->setHorizontalSpacing(8);
  g->setVerticalSpacing(3);
  v->addLayout(g);
  v->addStretch(1);
  return f;
}

QGridLayout* grigliaDi(QFrame* sezione) {
  return static_cast<QGridLayout*>(static_cast<QVBoxLayout*>(sezione->layout())->itemAt(1)->layout());
}

}  // namespace

TfrmMagazzino::TfrmMagazzino(QWidget* owner) : ui::Form(owner) {
  setObjectName(QStringLiteral("frmMagazzino"));
  setCaption(QStringLiteral(" Zozuzoz - Magazzino Prodotti"));
  setWindowState(Qt::WindowMaximized);
  creaControlli();
  FormCreate();
  configuraEditore();
}

TfrmMagazzino::~TfrmMagazzino() {
  if (frmMagazzino == this) frmMagazzino = nullptr;
}

void TfrmMagazzino::creaControlli() {
  auto* radice = new QVBoxLayout(this);
  radice->setContentsMargins(8, 8, 8, 6);
  radice->setSpacing(6);

  panContainer = new QWidget(this);
  panContainer->setObjectName(QStringLiteral("panContainer"));
  radice->addWidget(panContainer, 1);
  auto* corpo = new QHBoxLayout(panContainer);
  corpo->setContentsMargins(0, 0, 0, 0);
  corpo->setSpacing(10);

  shpContainer = new QFrame(panContainer);
  shpContainer->setObjectName(QStringLiteral("shpContainer"));
  corpo->addWidget(shpContainer, 1);
  auto* sinistra = new QVBoxLayout(shpContainer);
  sinistra->setContentsMargins(0, 0, 0, 0);
  sinistra->setSpacing(8);

  auto* testata = new QHBoxLayout;
  testata->setSpacing(10);
  imgDecoro = new QLabel(shpContainer);
  imgDecoro->setObjectName(QStringLiteral("imgDecoro"));
  imgDecoro->setPixmap(ui::Artwork::immagine(QStringLiteral("magazzino"), QSize(44, 44)));
  auto* titolo = new QLabel(QStringLiteral("Magazzino Prodotti"), shpContainer);
  titolo->setStyleSheet(QStringLiteral("color: white; font-size: 20pt; font-weight: bold;"));
  testata->addWidget(imgDecoro);
  testata->addWidget(titolo, 1);
  sinistra->addLayout(testata);

  auto* griglia = new QGridLayout;
  griglia->setSpacing(8);
  sinistra->addLayout(griglia, 1);
  shpSezione01 = creaSezione(shpContainer, QStringLiteral("shpSezione01"), QStringLiteral("Articolo"));
  shpSezione02 = creaSezione(shpContainer, QStringLiteral("shpSezione02"), QStringLiteral("Fornitore e acquisto"));
  shpSezione03 = creaSezione(shpContainer, QStringLiteral("shpSezione03"), QStringLiteral("Giacenza e prezzi"));
  shpSezione04 = creaSezione(shpContainer, QStringLiteral("shpSezione04"), QStringLiteral("Collocazione e note"));
  griglia->addWidget(shpSezione01, 0, 0);
  griglia->addWidget(shpSezione02, 0, 1);
  griglia->addWidget(shpSezione03, 1, 0);
  griglia->addWidget(shpSezione04, 1, 1);
  griglia->setColumnStretch(0, 1);
  griglia->setColumnStretch(1, 1);
  QFrame* sezioni[] = {nullptr, shpSezione01, shpSezione02, shpSezione03, shpSezione04};

  // Every edit with its caption and rectangle, row by row in its section.
  int riga[5] = {0, 0, 0, 0, 0};
  for (const auto& d : kCampi) {
    QFrame* sez = sezioni[d.sezione];
    auto c = ui::creaCampo(sez, QStringLiteral("txt") + d.nome, QStringLiteral("eff") + d.nome);
    this->*(d.edit) = c.edit;
    this->*(d.eff) = c.eff;
    auto* g = grigliaDi(sez);
    auto* l = new QLabel(QString::fromUtf8(d.didascalia), sez);
    l->setObjectName(QStringLiteral("lbl") + d.nome);
    l->setBuddy(c.edit);
    const int r = riga[d.sezione]++;
    g->addWidget(l, r, 0);
    g->addWidget(c.holder, r, 1);
    if (d.tipo != Tipo::Testo) {
      c.edit->setAlignment(Qt::AlignRight);
      c.holder->setMaximumWidth(170);
    }
  }
  auto* g2 = grigliaDi(shpSezione02);
  auto* g3 = grigliaDi(shpSezione03);
  for (auto* g : {grigliaDi(shpSezione01), g2, g3, grigliaDi(shpSezione04)}) g->setColumnStretch(1, 1);

  impFornitore = new ui::Comando(shpSezione02, QStringLiteral("impFornitore"), QString(), QStringLiteral("fornitori"));
  impFornitore->setIconSize(QSize(22, 22));
  g2->addWidget(impFornitore, 1, 2);

  auto pulsante = [](QWidget* p, const char* nome, const QString& testo) {
    return ui::creaPulsante(p, QString::fromLatin1(nome), testo);
  };
  // Stock and prices: buttons beside the fields they act on.
  btnAggiungi = pulsante(shpSezione03, "btnAggiungi", QStringLiteral("+"));
  btnSottrai = pulsante(shpSezione03, "btnSottrai", QStringLiteral("-"));
  btnAggiungi->setFixedWidth(32);
  btnSottrai->setFixedWidth(32);
  auto* pm = new QHBoxLayout;
  pm->setSpacing(4);
  pm->addWidget(btnAggiungi);
  pm->addWidget(btnSottrai);
  pm->addStretch(1);
  g3->addLayout(pm, 0, 2);
  auto* pezzi = new QLabel(QStringLiteral("pezzi rimasti."), shpSezione03);
  g3->addWidget(pezzi, 1, 2);
  btnValore = pulsante(shpSezione03, "btnValore", QStringLiteral("Calcola valore"));
  g3->addWidget(btnValore, 3, 2);
  auto* perc = new QLabel(QStringLiteral("%"), shpSezione03);
  g3->addWidget(perc, 5, 2);
  btnCalcola = pulsante(shpSezione03, "btnCalcola", QStringLiteral("Calcola"));
  btnScorpora = pulsante(shpSezione03, "btnScorpora", QStringLiteral("Scorpora"));
  auto* cs = new QHBoxLayout;
  cs->setSpacing(4);
  cs->addWidget(btnCalcola);
  cs->addWidget(btnScorpora);
  g3->addLayout(cs, 6, 2);
  btnPneumatici = pulsante(shpSezione03, "btnPneumatici", QStringLiteral("Altre informazioni"));
  g3->addWidget(btnPneumatici, 7, 1);

  // Commands on the right.
  panControlli = new QFrame(panContainer);
  panControlli->setObjectName(QStringLiteral("panControlli"));
  panControlli->setStyleSheet(QStringLiteral(
      "QFrame#panControlli { background: rgba(255,255,255,120); border: 1px solid #5b84b1; border-radius: 6px; }"));
  corpo->addWidget(panControlli);
  auto* colonna = new QVBoxLayout(panControlli);
  colonna->setContentsMargins(6, 6, 6, 6);
  colonna->setSpacing(4);
  auto comando = [&](QWidget* p, const char* nome, const QString& did, const char* icona) {
    auto* c = new ui::Comando(p, QString::fromLatin1(nome), did, QString::fromLatin1(icona));
    return c;
  };
  cmdNuovo = comando(panControlli, "cmdNuovo", QStringLiteral("Nuovo"), "nuovo");
  cmdSalva = comando(panControlli, "cmdSalva", QStringLiteral("Salva"), "salva");
  cmdDuplica = comando(panControlli, "cmdDuplica", QStringLiteral("Duplica"), "duplica");
  cmdFile = comando(panControlli, "cmdFile", QStringLiteral("Allegati"), "allegati");
  cmdTrova = comando(panControlli, "cmdTrova", QStringLiteral("Trova"), "trova");
  cmdSottoscorta = comando(panControlli, "cmdSottoscorta", QStringLiteral("Sottoscorta"), "sottoscorta");
  cmdEsporta = comando(panControlli, "cmdEsporta", QStringLiteral("Esporta"), "esporta");
  cmdStampa = comando(panControlli, "cmdStampa", QStringLiteral("Stampa"), "stampa");
  cmdPDF = comando(panControlli, "cmdPDF", QStringLiteral("PDF"), "pdf");
  cmdWeb = comando(panControlli, "cmdWeb", QStringLiteral("Web"), "web");
  cmdGuida = comando(panControlli, "cmdGuida", QStringLiteral("Guida"), "guida");
  cmdEsci = comando(panControlli, "cmdEsci", QStringLiteral("Esci"), "esci");
  // Picture and caption side by side, all as wide as the column.
  for (auto* c : {cmdNuovo, cmdSalva, cmdDuplica, cmdFile, cmdTrova, cmdSottoscorta, cmdEsporta, cmdStampa, cmdPDF,
                  cmdWeb, cmdGuida, cmdEsci}) {
    c->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    c->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    c->setMinimumWidth(140);
    if (c == cmdEsci) colonna->addStretch(1);
    colonna->addWidget(c);
  }

  // Bottom: hint bar, then the arrows around the record number.
  auto* fondo = new QHBoxLayout;
  fondo->setSpacing(10);
  radice->addLayout(fondo);
  panInfo = new QLabel(ui::kProntoNuovaScheda, this);
  panInfo->setObjectName(QStringLiteral("panInfo"));
  panInfo->setFixedHeight(30);
  panInfo->setStyleSheet(QStringLiteral(
      "QLabel#panInfo { background: white; border: 1px solid #5b84b1; border-radius: 4px; padding: 2px 8px; }"));
  fondo->addWidget(panInfo, 1);
  shpFrecce = new QFrame(this);
  shpFrecce->setObjectName(QStringLiteral("shpFrecce"));
  shpFrecce->setStyleSheet(QStringLiteral(
      "QFrame#shpFrecce { background: rgba(255,255,255,170); border: 1px solid #5b84b1; border-radius: 6px; }"));
  fondo->addWidget(shpFrecce);
  auto* frecce = new QHBoxLayout(shpFrecce);
  frecce->setContentsMargins(6, 2, 6, 2);
  cmdPrimo = comando(shpFrecce, "cmdPrimo", QString(), "primo");
  cmdIndietro = comando(shpFrecce, "cmdIndietro", QString(), "indietro");
  lblPosizione = new QLabel(shpFrecce);
  lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
  lblPosizione->setAlignment(Qt::AlignCenter);
  lblPosizione->setMinimumWidth(60);
  QFont fb = lblPosizione->font();
  fb.setBold(true);
  lblPosizione->setFont(fb);
  cmdAvanti = comando(shpFrecce, "cmdAvanti", QString(), "avanti");
  cmdUltimo = comando(shpFrecce, "cmdUltimo", QString(), "ultimo");
  frecce->addWidget(cmdPrimo);
  frecce->addWidget(cmdIndietro);
  frecce->addWidget(lblPosizione);
  frecce->addWidget(cmdAvanti);
  frecce->addWidget(cmdUltimo);

  // Hidden labels.
  auto nascosta = [this](const char* nome) { return ui::creaEtichettaNascosta(this, QString::fromLatin1(nome)); };
  memConsumo = nascosta("memConsumo");
  memAderenza = nascosta("memAderenza");
  memRumore = nascosta("memRumore");
  memOnde = nascosta("memOnde");
  lblFile01 = nascosta("lblFile01");
  lblFile02 = nascosta("lblFile02");
  lblFile03 = nascosta("lblFile03");
  lblDesc01 = nascosta("lblDesc01");
  lblDesc02 = nascosta("lblDesc02");
  lblDesc03 = nascosta("lblDesc03");
  lblCartella = nascosta("lblCartella");
  lblCartellaDesc = nascosta("lblCartellaDesc");

  // Handlers.
  auto clic = [this](QAbstractButton* b, void (TfrmMagazzino::*h)()) {
    connect(b, &QAbstractButton::clicked, this, [this, h] { ui::guard([&] { (this->*h)(); }); });
  };
  clic(cmdPrimo, &TfrmMagazzino::cmdPrimoClick);
  clic(cmdIndietro, &TfrmMagazzino::cmdIndietroClick);
  clic(cmdAvanti, &TfrmMagazzino::cmdAvantiClick);
  clic(cmdUltimo, &TfrmMagazzino::cmdUltimoClick);
  clic(cmdNuovo, &TfrmMagazzino::cmdNuovoClick);
  clic(cmdSalva, &TfrmMagazzino::cmdSalvaClick);
  clic(cmdDuplica, &TfrmMagazzino::cmdDuplicaClick);
  clic(cmdFile, &TfrmMagazzino::cmdFileClick);
  clic(cmdTrova, &TfrmMagazzino::cmdTrovaClick);
  clic(cmdEsporta, &TfrmMagazzino::cmdEsportaClick);
  clic(cmdSottoscorta, &TfrmMagazzino::cmdSottoscortaClick);
  clic(cmdStampa, &TfrmMagazzino::cmdStampaClick);
  clic(cmdPDF, &TfrmMagazzino::cmdPDFClick);
  clic(cmdGuida, &TfrmMagazzino::cmdGuidaClick);
  clic(cmdEsci, &TfrmMagazzino::cmdEsciClick);
  clic(cmdWeb, &TfrmMagazzino::cmdWebClick);
  clic(btnCalcola, &TfrmMagazzino::btnCalcolaClick);
  clic(btnScorpora, &TfrmMagazzino::btnScorporaClick);
  clic(btnValore, &TfrmMagazzino::btnValoreClick);
  clic(btnAggiungi, &TfrmMagazzino::btnAggiungiClick);
  clic(btnSottrai, &TfrmMagazzino::btnSottraiClick);
  clic(btnPneumatici, &TfrmMagazzino::btnPneumaticiClick);
  clic(impFornitore, &TfrmMagazzino::impFornitoreClick);

  auto uscita = [this](ui::Edit* e, void (TfrmMagazzino::*h)()) {
    connect(e, &ui::Edit::uscito, this, [this, h] { ui::guard([&] { (this->*h)(); }); });
  };
  uscita(txtGiacenza, &TfrmMagazzino::txtGiacenzaExit);
  uscita(txtSottoscorta, &TfrmMagazzino::txtSottoscortaExit);
  uscita(txtPercIva, &TfrmMagazzino::txtPercIvaExit);
  uscita(txtCosto, &TfrmMagazzino::txtCostoExit);
  uscita(txtValore, &TfrmMagazzino::txtValoreExit);
  uscita(txtPrezzo, &TfrmMagazzino::txtPrezzoExit);
  uscita(txtPrezzo_con_Iva, &TfrmMagazzino::txtPrezzo_con_IvaExit);
}

void TfrmMagazzino::FormCreate() {
  // Dates and numbers never go through the locale, so only the lengths are set here.
  const auto& t = A::tracciato();
  for (const auto& d : kCampi) {
    ui::Edit* e = this->*(d.edit);
    e->setLunghezzaMassima(t.capacita(d.campo));
    e->setFiltro(d.tipo == Tipo::Testo      ? ui::Filtro::Nessuno
                 : d.tipo == Tipo::Importo ? ui::Filtro::CifreVirgola
                                           : ui::Filtro::Cifre);
  }
}

void TfrmMagazzino::configuraEditore() {
  ui::ConfigEditore c;
  c.tracciato = &A::tracciato();
  c.percorso = [] { return core::FileMagazzino(); };
  std::vector<QWidget*> catena;
  for (const auto& d : kCampi) {
    ui::Edit* e = this->*(d.edit);
    if (d.campo == A::Prezzo_con_Iva) c.campi.push_back({d.campo, e, true, kErroreCalcola, txtPrezzo_con_Iva});
    else c.campi.push_back({d.campo, e, d.tipo != Tipo::Testo});
    catena.push_back(e);
    if (d.tipo == Tipo::Intero) c.predefiniti.push_back({e, kZero});
    if (d.tipo == Tipo::Importo) c.predefiniti.push_back({e, kZeroImporto});
  }
  c.campi.insert(c.campi.end(), {{A::Altezza, memConsumo},
                                 {A::Larghezza, memAderenza},
                                 {A::Lunghezza, memRumore},
                                 {A::Scadenza, memOnde},
                                 {A::File01, lblFile01},
                                 {A::File02, lblFile02},
                                 {A::File03, lblFile03},
                                 {A::Desc01, lblDesc01},
                                 {A::Desc02, lblDesc02},
                                 {A::Desc03, lblDesc03},
                                 {A::Cartella, lblCartella},
                                 {A::CartellaDesc, lblCartellaDesc}});
  c.primoCampo = txtCodice;
  c.obbligatori = {{txtCodice, kCodiceMancante}};
  c.chiave = kChiave;
  c.file = {lblFile01, lblFile02, lblFile03};
  c.desc = {lblDesc01, lblDesc02, lblDesc03};
  c.altriAllegati = {lblCartella, lblCartellaDesc};
  c.icone = ui::kIconeArticolo;
  c.lblPosizione = lblPosizione;
  c.panInfo = panInfo;
  c.prepara = [this](ui::ValoriCalcolati& v) { return preparaSalvataggio(v); };
  c.numeroTroppoLungo = {kErroreValoreSalva, txtCosto};
  namespace F = ui::FrasiSchede;
  c.suggerimenti = {
      {cmdNuovo, F::Nuovo},
      {cmdDuplica, F::Duplica},
      {cmdSalva, F::Salva},
      {cmdFile, F::File},
      {cmdTrova, F::Trova},
      {cmdStampa, F::Stampa},
      {cmdPDF, F::PDF},
      {cmdEsporta, F::Esporta},
      {cmdGuida, F::Guida},
      {cmdEsci, F::Esci},
      {cmdPrimo, F::Primo},
      {cmdIndietro, F::Indietro},
      {cmdAvanti, F::Avanti},
      {cmdUltimo, F::Ultimo},
      {cmdSottoscorta, QStringLiteral("Visualizza l'elenco dei materiali in esaurimento.")},
      {cmdWeb, QStringLiteral("Cerca sul Web, tramite Google, informazioni relative all'articolo corrente.")},
      {btnAggiungi, QStringLiteral("Aggiorna la giacenza aggiungendo una certa quantit\u00e0.")},
      {btnSottrai, QStringLiteral("Aggiorna la giacenza sottraendo una certa quantit\u00e0.")},
      {btnValore, QStringLiteral("Calcola il valore totale della merce in magazzino moltiplicando il costo per la "
                                 "giacenza.")},
      {btnCalcola, QStringLiteral("Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota "
                                  "indicata.")},
      {btnScorpora, QStringLiteral("Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base "
                                   "all'aliquota IVA indicata.")},
      {btnPneumatici, QStringLiteral("Registra ulteriori informazioni sul prodotto corrente.")},
      {impFornitore, QStringLiteral("Importa i dati dall'archivio anagrafico dei fornitori.")},
  };
  c.sfondo = {this,         panContainer, shpContainer, shpSezione01, shpSezione02, shpSezione03,
              shpSezione04, panControlli, shpFrecce,    lblPosizione, imgDecoro};
  c.catenaInvio = catena;
  editore_.configura(std::move(c));
}

void TfrmMagazzino::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient g(0, 0, 0, height());
  g.setColorAt(0, QColor(70, 130, 180));
  g.setColorAt(1, Qt::white);
  p.fillRect(rect(), g);
}

// Browse, new, save, duplicate: the shared command set.
void TfrmMagazzino::cmdPrimoClick() { editore_.primo(); }
void TfrmMagazzino::cmdIndietroClick() { editore_.indietro(); }
void TfrmMagazzino::cmdAvantiClick() { editore_.avanti(); }
void TfrmMagazzino::cmdUltimoClick() { editore_.ultimo(); }
void TfrmMagazzino::cmdNuovoClick() { editore_.nuovo(); }
void TfrmMagazzino::cmdSalvaClick() { editore_.salva(); }
void TfrmMagazzino::cmdDuplicaClick() { editore_.duplica(); }

void TfrmMagazzino::FormShow() { cmdNuovoClick(); }

void TfrmMagazzino::FormClose() {
  if (ui::Form* avvio = ui::istanza(QStringLiteral("TfrmAvvio"))) avvio->show();
  hide();
}

void TfrmMagazzino::cmdEsciClick() { close(); }

void TfrmMagazzino::cmdFileClick() { editore_.mostraAllegati(new TfrmAllegaCartella(this)); }
void TfrmMagazzino::cmdTrovaClick() { editore_.mostraConChiave(new TfrmTrovaMagazzino(this)); }
void TfrmMagazzino::cmdEsportaClick() { ui::mostraPerUso(new TfrmExpMagazzino(this)); }
void TfrmMagazzino::cmdSottoscortaClick() { ui::mostraPerUso(new TfrmSottoscorta(this)); }
void TfrmMagazzino::cmdStampaClick() { StampaSchedaArticolo(*this); }
void TfrmMagazzino::cmdPDFClick() { PdfSchedaArticolo(*this); }

void TfrmMagazzino::cmdGuidaClick() {
  ui::mostraGuida(new TfrmGuida(this), TitoloGuidaMagazzino(), TestoGuidaMagazzino());
}

void TfrmMagazzino::impFornitoreClick() {
  auto* f = new TfrmTrovaFornitori(this);
  f->lblMemory->setText(QStringLiteral("magazzino"));
  ui::mostraPerUso(f);
}

void TfrmMagazzino::cmdWebClick() {
  const QString marca = core::Trim(txtMarca->text());
  if (marca.isEmpty()) {
    ui::avviso(kMarcaMancante);
    txtMarca->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Only what would end or change the query is escaped; blanks and accented letters stay readable.
  auto query = [](QString t) {
    return t.replace(QLatin1Char('%'), QLatin1String("%25"))
        .replace(QLatin1Char('&'), QLatin1String("%26"))
        .replace(QLatin1Char('#'), QLatin1String("%23"))
        .replace(QLatin1Char('+'), QLatin1String("%2B"));
  };
  try {
    TMisc::Open(QLatin1Char('"') + kMotoreRicerca + query(marca) + QLatin1Char(' ') +
                query(core::Trim(txtModello->text())) + QLatin1Char('"'));
  } catch (...) {
    ui::avviso(kErroreWeb);
  }
}

// Number fields are tidied when the user leaves them.
namespace {
void normalizzaIntero(ui::Edit* e) { e->setText(core::NormalizzaQuantita(e->text(), 0, kZero, kZero)); }
void normalizzaImporto(ui::Edit* e) {
  e->setText(core::NormalizzaImporto(e->text(), 4, kZeroImporto, kZeroImporto));
}
}  // namespace

void TfrmMagazzino::txtGiacenzaExit() { normalizzaIntero(txtGiacenza); }
void TfrmMagazzino::txtSottoscortaExit() { normalizzaIntero(txtSottoscorta); }
void TfrmMagazzino::txtPercIvaExit() { normalizzaIntero(txtPercIva); }
void TfrmMagazzino::txtCostoExit() { normalizzaImporto(txtCosto); }
void TfrmMagazzino::txtValoreExit() { normalizzaImporto(txtValore); }
void TfrmMagazzino::txtPrezzoExit() { normalizzaImporto(txtPrezzo); }
void TfrmMagazzino::txtPrezzo_con_IvaExit() { normalizzaImporto(txtPrezzo_con_Iva); }

namespace {
void vuotoA(ui::Edit* e, const QString& t) {
  if (core::Trim(e->text()).isEmpty()) e->setText(t);
}
}  // namespace

void TfrmMagazzino::btnCalcolaClick() {
  vuotoA(txtPrezzo, kZeroImporto);
  vuotoA(txtPercIva, kZero);
  vuotoA(txtPrezzo_con_Iva, kZeroImporto);
  if (auto r = core::PrezzoConIva(txtPrezzo->text(), txtPercIva->text(), txtPrezzo_con_Iva->text())) {
    txtPrezzo_con_Iva->setText(*r);
    return;
  }
  ui::avviso(kErroreCalcola);
  txtPrezzo->setText(kZeroImporto);
  txtPercIva->setText(kZero);
  txtPrezzo_con_Iva->setText(kZeroImporto);
  txtPrezzo_con_Iva->setFocus(Qt::OtherFocusReason);
}

void TfrmMagazzino::btnScorporaClick() {
  vuotoA(txtPercIva, kZero);
  vuotoA(txtPrezzo_con_Iva, kZeroImporto);
  double r = 0, g = 0;
  if (core::TestoInNumero(txtPercIva->text(), r) && core::TestoInNumero(txtPrezzo_con_Iva->text(), g)) {
    // A rate of -100 divides by zero: that fails like a text that is not a number.
    if (auto p = core::PrezzoScorporato(txtPrezzo_con_Iva->text(), txtPercIva->text())) {
      txtPrezzo->setText(*p);
      txtPercIva->setText(core::NumeroInTesto(r));
      return;
    }
  }
  ui::avviso(kErroreScorpora);
  txtPrezzo->setText(kZeroImporto);
  txtPercIva->setText(kZero);
  txtPrezzo_con_Iva->setText(kZeroImporto);
  txtPrezzo_con_Iva->setFocus(Qt::OtherFocusReason);
}

void TfrmMagazzino::btnValoreClick() {
  vuotoA(txtCosto, kZeroImporto);
  vuotoA(txtGiacenza, kZero);
  vuotoA(txtValore, kZeroImporto);
  if (auto v = core::ValoreMerce(txtCosto->text(), txtGiacenza->text())) {
    txtValore->setText(*v);
    return;
  }
  txtCosto->setText(kZeroImporto);
  txtGiacenza->setText(kZero);
  txtValore->setText(kZeroImporto);
}

// The values are computed here and written by the editor only when the save
// goes on, so a failed save leaves the fields as the user typed them.
bool TfrmMagazzino::preparaSalvataggio(ui::ValoriCalcolati& v) {
  const auto giacenza = core::GiacenzaIntera(oPredefinito(txtGiacenza->text(), kZero));
  const auto sottoscorta = core::GiacenzaIntera(oPredefinito(txtSottoscorta->text(), kZero));
  if (!giacenza || !sottoscorta) throw core::ErroreConversione("not a number");
  const QString percIva = oPredefinito(txtPercIva->text(), kZero);
  const QString costo = oPredefinito(txtCosto->text(), kZeroImporto);
  const QString prezzo = oPredefinito(txtPrezzo->text(), kZeroImporto);
  const auto conIva = core::PrezzoConIva(prezzo, percIva, oPredefinito(txtPrezzo_con_Iva->text(), kZeroImporto));
  if (!conIva) {
    ui::avviso(kErroreCalcola);
    txtPrezzo_con_Iva->setFocus(Qt::OtherFocusReason);
    return false;
  }
  const auto valore = core::ValoreMerce(costo, *giacenza);
  if (!valore) {
    ui::avviso(kErroreValoreSalva);
    txtCosto->setFocus(Qt::OtherFocusReason);
    return false;
  }
  v = {{txtGiacenza, *giacenza}, {txtSottoscorta, *sottoscorta}, {txtPercIva, percIva},   {txtCosto, costo},
       {txtPrezzo, prezzo},      {txtPrezzo_con_Iva, *conIva},    {txtValore, *valore}};
  return true;
}

void TfrmMagazzino::apriGiacenza(const QString& didascalia) {
  vuotoA(txtGiacenza, kZero);
  auto* g = new TfrmGiacenza(this);
  const QString attuale = core::Trim(txtGiacenza->text());
  g->lblAggiunta->setText(didascalia);
  g->txtGiacenza->setText(attuale);
  g->txtTotale->setText(attuale);
  g->txtAggiunta->setText(kZero);
  ui::mostraPerUso(g);
}

void TfrmMagazzino::btnAggiungiClick() { apriGiacenza(kAggiungi); }
void TfrmMagazzino::btnSottraiClick() { apriGiacenza(kSottrai); }

void TfrmMagazzino::btnPneumaticiClick() {
  auto* d = new TfrmDatiPneumatici(this);
  d->txtConsumo->setText(core::Trim(memConsumo->text()));
  d->txtAderenza->setText(core::Trim(memAderenza->text()));
  d->txtRumore->setText(core::Trim(memRumore->text()));
  d->txtOnde->setText(core::Trim(memOnde->text()));
  ui::mostraPerUso(d);
}

QString TitoloGuidaMagazzino() { return QStringLiteral("Applicazione Magazzino Prodotti."); }

QString TestoGuidaMagazzino() {
  static const char* const paragrafi[] = {
      "L'archivio Magazzino Prodotti raccoglie le schede di tutti gli articoli trattati dall'azienda. Ogni scheda "
      "descrive un articolo e ne conserva la giacenza, il costo e il prezzo di vendita; dalle schede attingono le "
      "operazioni di carico e di scarico, i Documenti di Trasporto e le fatture proforma, che importano gli "
      "articoli senza doverli digitare di nuovo.",
      "Per registrare un nuovo articolo premere Nuovo, compilare i campi e premere Salva: il codice articolo è "
      "l'unico dato obbligatorio. Una scheda già in archivio può essere richiamata con il pulsante Trova oppure "
      "scorrendo l'archivio con le frecce in basso a destra, accanto al numero della scheda visualizzata; dopo le "
      "modifiche basta premere di nuovo Salva per aggiornarla.",
      "Il pulsante Duplica prepara una nuova scheda a partire da quella visualizzata, che deve essere già stata "
      "salvata: tutti i dati vengono mantenuti tranne i file allegati. Dopo aver apportato le modifiche premere "
      "Salva per inserire la copia in archivio come nuova scheda.",
      "Su ogni scheda si possono annotare la tipologia, la marca, il modello, la descrizione, gli accessori, i "
      "dati di acquisto, la collocazione in magazzino e le note. Il pulsante Altre informazioni apre una finestra "
      "in cui registrare l'altezza, la larghezza, la lunghezza e la data di scadenza del prodotto; i dati inseriti "
      "vengono conservati premendo Applica e chiudi e poi Salva.",
      "I dati del fornitore possono essere importati dall'archivio anagrafico dei fornitori con il pulsante posto "
      "accanto al campo Recapito preferenziale: il nome del fornitore, il recapito e la modalità di ordine merce "
      "vengono compilati automaticamente.",
      "Il campo Giacenza indica la quantità di merce presente in magazzino. I pulsanti + e - accanto al campo "
      "aprono una finestra che aggiunge o sottrae una certa quantità dalla giacenza attuale; il nuovo valore viene "
      "salvato premendo Salva. La giacenza viene inoltre aggiornata dalle operazioni di carico e di scarico, dai "
      "Documenti di Trasporto e dalle fatture proforma quando si importa un articolo aggiornandone la giacenza.",
      "Il pulsante Calcola determina il prezzo IVA inclusa a partire dal prezzo e dall'aliquota IVA indicata; il "
      "pulsante Scorpora esegue il calcolo inverso e ricava il prezzo senza IVA dal prezzo IVA inclusa. Il "
      "pulsante Calcola valore moltiplica il costo per la giacenza e riporta il valore totale della merce in "
      "magazzino. Il prezzo IVA inclusa e il valore vengono ricalcolati automaticamente a ogni salvataggio.",
      "Nel campo Avviso sottoscorta si indica il numero di pezzi al di sotto del quale l'articolo deve essere "
      "riordinato. Il pulsante Sottoscorta visualizza l'elenco dei materiali in esaurimento, cioè degli articoli "
      "la cui giacenza è scesa al livello indicato o al di sotto di esso.",
      "La tipologia raggruppa gli articoli in categorie ed è la chiave con cui si possono ottenere inventari "
      "parziali del magazzino: conviene quindi scriverla sempre nello stesso modo per tutti gli articoli della "
      "stessa categoria.",
      "Il campo Note accoglie qualsiasi informazione utile sull'articolo e può essere usato come chiave di "
      "ricerca: annotarvi parole significative facilita il ritrovamento delle schede.",
      "La ricerca, che si apre con il pulsante Trova, accetta chiavi parziali su più campi contemporaneamente, "
      "come il codice, la marca, il modello, la descrizione o il fornitore. L'elenco delle schede trovate può "
      "essere stampato e un doppio clic su una riga carica la scheda corrispondente.",
      "Il pulsante Web avvia una ricerca su Internet, tramite Google, con la marca e il modello dell'articolo "
      "corrente: la marca deve essere compilata perché la ricerca possa partire.",
      "Con il pulsante Allegati si possono collegare alla scheda fino a tre file, per esempio fotografie, schede "
      "tecniche o documenti di acquisto, ciascuno con la propria descrizione; i file vengono copiati nella "
      "cartella Documenti_Allegati del programma e possono essere aperti in qualsiasi momento.",
      "Il pulsante Stampa stampa la scheda corrente, il pulsante PDF la salva in formato PDF e il pulsante "
      "Esporta trasferisce l'intero archivio in un file di Microsoft Excel.",
  };
  QStringList testo;
  for (const char* p : paragrafi) testo << QString::fromUtf8(p);
  return testo.join(QStringLiteral("\r\n\r\n"));
}
