#include "ddt/DDT.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/Cartella.h"
#include "core/Errori.h"
#include "core/Numerazione.h"
#include "core/SchedaDDT.h"
#include "ddt/Documento.h"
#include "core/Testo.h"
#include "ddt/DatiTrasporto.h"
#include "ddt/ImportaMagazzinoDoc.h"
#include "ddt/Logo.h"
#include "ddt/Numerazione.h"
#include "registries/TrovaClienti.h"
#include "shell/Calendario.h"
#include "ui/Artwork.h"
#include "shell/CodFisc.h"
#include "shell/Guida.h"
#include "shell/PartitaIva.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/RigheDocumento.h"

TfrmDDT* frmDDT = nullptr;

using core::TSchedaDDT;

namespace {

QString Due(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

bool Invio(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }
bool Navigazione(const QKeyEvent* e) {
  const int k = e->key();
  return k == Qt::Key_Backspace || k == Qt::Key_Delete || k == Qt::Key_Left || k == Qt::Key_Right;
}
// A key Qt delivers alone for a modifier: it types nothing and is no key of its own.
bool SoloModificatore(const QKeyEvent* e) {
  const int k = e->key();
  return k == Qt::Key_Shift || k == Qt::Key_Control || k == Qt::Key_Alt || k == Qt::Key_Meta ||
         k == Qt::Key_AltGr || k == Qt::Key_CapsLock;
}
// The printable character a key types alone (no Ctrl or Alt); null otherwise.
QChar Carattere(const QKeyEvent* e) {
  if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return QChar();
  if ((e->modifiers() & Qt::AltModifier) && !(e->modifiers() & Qt::GroupSwitchModifier)) return QChar();
  const QString t = e->text();
  return t.size() == 1 && t.at(0).unicode() >= 32 && t.at(0).isPrint() ? t.at(0) : QChar();
}

// Characters a description does not take from the keyboard.
const QString kRifiutatiDescrizione = QString::fromUtf8("&/<>€£ÀÁÂÄÇÈÉÊËÌÍÎÏÑÒÓÔÖÙÚÛÜàáâäçèéêëìíîïñòóôöùúûü");

// Enter or Space on a focused check box toggles it; the focus stays.
class InvioSpunta : public QObject {
 public:
  explicit InvioSpunta(QCheckBox* c) : QObject(c), c_(c) { c->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    if (!Invio(k)) return false;
    c_->toggle();
    return true;
  }

 private:
  QCheckBox* c_;
};

// Enter or Space presses the focused button (it is not a default button).
class InvioPreme : public QObject {
 public:
  explicit InvioPreme(QPushButton* b) : QObject(b), b_(b) { b->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    if (!Invio(static_cast<QKeyEvent*>(e))) return false;
    b_->click();
    return true;
  }

 private:
  QPushButton* b_;
};

// The controls this editor shares with the invoice editor's routines.
ControlliDocumento Documento(TfrmDDT* d) {
  ControlliDocumento c;
  c.ditta = {d->txtDitta,    d->txtViaDitta, d->txtCapDitta,  d->txtCittaDitta, d->txtProvDitta,
             d->txtIvaDitta, d->txtCodFiscDitta, d->txtLibero01, d->txtLibero02, d->txtPagamento,
             d->txtBanca,    d->txtIban,     d->txtPercIva};
  c.quant = d->txtQuant;
  c.prezzo = d->txtPrezzo;
  c.sconto = d->txtPercSconto;
  c.importo = d->txtImporto;
  c.esente = d->chkEs;
  c.percIva = d->txtPercIva;
  c.totali = {d->txtTotImponibile, d->txtTotImposta, d->txtTotIva, d->txtTotEsente, d->txtTotFattura};
  c.fuocoSu = [d](QWidget* w) {
    for (int p = 0; p < TfrmDDT::kPagine; ++p)
      if (d->grpPage[size_t(p)]->isAncestorOf(w)) d->mostraPagina(p);
    w->setFocus(Qt::OtherFocusReason);
  };
  return c;
}

}  // namespace

TfrmDDT::TfrmDDT(QWidget* owner) : ui::Form(owner) {
  setObjectName(QStringLiteral("frmDDT"));
  setCaption(QStringLiteral(" Zozuzoz - Archivio Documenti di Trasporto"));
  setWindowState(Qt::WindowMaximized);
  if (!frmDDT) frmDDT = this;
  creaControlli();
  collega();
  configuraEditore();
}

TfrmDDT::~TfrmDDT() {
  if (frmDDT == this) frmDDT = nullptr;
}

void TfrmDDT::creaControlli() {
  const QFont campoFont = FontCampiDocumento();
  panContainer = CreaContenitore(this, QStringLiteral("TfrmDDT"), QSize(995, 692));

  auto campo = [](QWidget* parent, const QString& nome, int max, int larghezza = 0) {
    ui::Campo c = CampoDocumento(parent, nome, max, larghezza);
    return c;
  };

  // Command bar.
  auto comando = [&](QWidget* p, const char* nome, const char* icona) {
    return new ui::Comando(p, QString::fromLatin1(nome), QString(), QString::fromLatin1(icona));
  };
  auto* barra = new QHBoxLayout;
  auto scatola = [&](const char* nome) {
    QFrame* f = Riquadro(panContainer, QString::fromLatin1(nome), QStringLiteral("background: white;"));
    auto* h = new QHBoxLayout(f);
    h->setContentsMargins(6, 4, 6, 4);
    barra->addWidget(f);
    return std::pair{f, h};
  };
  auto [shpNuovo, hNuovo] = scatola("shpNuovo");
  cmdNuovo = comando(shpNuovo, "cmdNuovo", "nuovo");
  cmdSalva = comando(shpNuovo, "cmdSalva", "salva");
  cmdTrova = comando(shpNuovo, "cmdTrova", "trova");
  cmdSospese = comando(shpNuovo, "cmdSospese", "ddt");
  for (auto* c : {cmdNuovo, cmdSalva, cmdTrova, cmdSospese}) hNuovo->addWidget(c);
  auto [shpStampa, hStampa] = scatola("shpStampa");
  cmdAnteprima = comando(shpStampa, "cmdAnteprima", "anteprima");
  cmdStampa = new ui::Comando(shpStampa, QStringLiteral("cmdStampa"), QStringLiteral("Stampa"), QStringLiteral("stampa"));
  cmdPDF = comando(shpStampa, "cmdPDF", "pdf");
  for (auto* c : {cmdAnteprima, cmdStampa, cmdPDF}) hStampa->addWidget(c);
  auto [shpRecord, hRecord] = scatola("shpRecord");
  cmdPrimo = comando(shpRecord, "cmdPrimo", "primo");
  cmdIndietro = comando(shpRecord, "cmdIndietro", "indietro");
  lblPosizione = new QLabel(shpRecord);
  lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
  lblPosizione->setAlignment(Qt::AlignCenter);
  lblPosizione->setMinimumWidth(57);
  lblPosizione->setStyleSheet(QStringLiteral("font-weight: bold;"));
  lblFile = ui::creaEtichettaNascosta(shpRecord, QStringLiteral("lblFile"));
  lblFile->setText(QStringLiteral("lblFile"));
  lblAnno = ui::creaEtichettaNascosta(shpRecord, QStringLiteral("lblAnno"));
  lblAnno->setText(QStringLiteral("lblAnno"));
  cmdAvanti = comando(shpRecord, "cmdAvanti", "avanti");
  cmdUltimo = comando(shpRecord, "cmdUltimo", "ultimo");
  for (QWidget* c : std::initializer_list<QWidget*>{cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo})
    hRecord->addWidget(c);
  auto [shpNumerazione, hNumerazione] = scatola("shpNumerazione");
  cmdNumerazione = new ui::Comando(shpNumerazione, QStringLiteral("cmdNumerazione"), QStringLiteral("Numerazione"),
                                   QStringLiteral("nuovo"));
  cmdEsporta = comando(shpNumerazione, "cmdEsporta", "esporta");
  hNumerazione->addWidget(cmdNumerazione);
  hNumerazione->addWidget(cmdEsporta);
  auto [shpEsci, hEsci] = scatola("shpEsci");
  cmdGuida = comando(shpEsci, "cmdGuida", "guida");
  cmdEsci = comando(shpEsci, "cmdEsci", "esci");
  hEsci->addWidget(cmdGuida);
  hEsci->addWidget(cmdEsci);
  barra->addStretch(1);

  // Header: issuer, client, number.
  const QString pannello = QStringLiteral("background: white; border: 1px solid #B0C4DE;");
  panDitta = Riquadro(panContainer, QStringLiteral("panDitta"), pannello);
  panCliente = Riquadro(panContainer, QStringLiteral("panCliente"), pannello);
  panNumFattura = Riquadro(panContainer, QStringLiteral("panNumFattura"), pannello);
  auto griglia = [](QFrame* f) {
    auto* g = new QGridLayout(f);
    g->setContentsMargins(8, 4, 8, 4);
    g->setVerticalSpacing(0);
    return g;
  };
  auto riga = [](QGridLayout* g, int r, int c, QLabel* titolo, QWidget* holder, int span = 1) {
    g->addWidget(titolo, r * 2, c, 1, span);
    g->addWidget(holder, r * 2 + 1, c, 1, span);
  };
  auto accanto = [](QWidget* holder, std::initializer_list<QWidget*> altri) {
    auto* w = new QWidget(holder->parentWidget());
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    h->addWidget(holder, 1);
    for (QWidget* a : altri) h->addWidget(a);
    return w;
  };
  auto piccolo = [&](QWidget* p, const char* nome, const char* icona) {
    auto* c = new ui::Comando(p, QString::fromLatin1(nome), QString(), QString::fromLatin1(icona));
    c->setIconSize(QSize(18, 18));
    return c;
  };


  // Street, post code, town, province, partita IVA and codice fiscale with
  // their check buttons: lines 2 to 4 of the issuer and of the client panel.
  struct Indirizzo {
    ui::Edit *via, *cap, *citta;
    ui::ComboProvincia* prov;
    ui::Edit *iva, *cf;
    ui::Comando *btnIva, *btnCodFisc;
  };
  auto indirizzo = [&](QFrame* pan, QGridLayout* g, const QString& suf) {
    auto tit = [&](const char* nome, const char* testo) {
      return Titolo(pan, QStringLiteral("tit") + QLatin1String(nome) + suf, QString::fromUtf8(testo));
    };
    Indirizzo r;
    ui::Campo via = campo(pan, QStringLiteral("Via") + suf, 50);
    riga(g, 1, 0, tit("Via", "Via e numero civico:"), via.holder, 3);
    ui::Campo cap = campo(pan, QStringLiteral("Cap") + suf, 12, 62);
    ui::Campo citta = campo(pan, QStringLiteral("Citta") + suf, 50);
    ui::CampoProvincia prov =
        ui::creaCampoProvincia(pan, QStringLiteral("txtProv") + suf, QStringLiteral("effProv") + suf);
    riga(g, 2, 0, tit("Cap", "CAP:"), cap.holder);
    riga(g, 2, 1, tit("Citta", "Città:"), citta.holder);
    riga(g, 2, 2, tit("Prov", "Prov."), prov.holder);
    ui::Campo iva = campo(pan, QStringLiteral("Iva") + suf, 30);
    ui::Campo cf = campo(pan, QStringLiteral("CodFisc") + suf, 30);
    r.btnIva = piccolo(pan, qPrintable(QStringLiteral("btnIva") + suf), "ok");
    r.btnCodFisc = piccolo(pan, qPrintable(QStringLiteral("btnCodFisc") + suf), "ok");
    riga(g, 3, 0, tit("Iva", "Partita IVA:"), accanto(iva.holder, {r.btnIva}));
    riga(g, 3, 1, tit("CodFisc", "Codice fiscale:"), accanto(cf.holder, {r.btnCodFisc}), 2);
    r.via = via.edit;
    r.cap = cap.edit;
    r.citta = citta.edit;
    r.prov = prov.combo;
    r.iva = iva.edit;
    r.cf = cf.edit;
    return r;
  };

  {
    QGridLayout* g = griglia(panDitta);
    ui::Campo ditta = campo(panDitta, QStringLiteral("Ditta"), 50);
    txtDitta = ditta.edit;
    btnLogo = piccolo(panDitta, "btnLogo", "logo");
    btnCancDitta = piccolo(panDitta, "btnCancDitta", "nuovo");
    riga(g, 0, 0, Titolo(panDitta, QStringLiteral("titDitta"), QStringLiteral("Ditta emittente:")),
         accanto(ditta.holder, {btnLogo, btnCancDitta}), 3);
    const Indirizzo ind = indirizzo(panDitta, g, QStringLiteral("Ditta"));
    txtViaDitta = ind.via;
    txtCapDitta = ind.cap;
    txtCittaDitta = ind.citta;
    txtProvDitta = ind.prov;
    txtIvaDitta = ind.iva;
    txtCodFiscDitta = ind.cf;
    btnIvaDitta = ind.btnIva;
    btnCodFiscDitta = ind.btnCodFisc;
    ui::Campo l1 = campo(panDitta, QStringLiteral("Libero01"), 50);
    txtLibero01 = l1.edit;
    ui::Campo l2 = campo(panDitta, QStringLiteral("Libero02"), 50);
    txtLibero02 = l2.edit;
    riga(g, 4, 0, Titolo(panDitta, QStringLiteral("titLibero01"), QStringLiteral("Campo libero 1:")), l1.holder);
    riga(g, 4, 1, Titolo(panDitta, QStringLiteral("titLibero02"), QStringLiteral("Campo libero 2:")), l2.holder, 2);
  }
  {
    QGridLayout* g = griglia(panCliente);
    ui::Campo cli = campo(panCliente, QStringLiteral("Cliente"), 50);
    txtCliente = cli.edit;
    impCliente = piccolo(panCliente, "impCliente", "avanti");
    riga(g, 0, 0,
         Titolo(panCliente, QStringLiteral("titCliente"), QStringLiteral("Cognome e nome o ragione sociale cliente:")),
         accanto(cli.holder, {impCliente}), 3);
    const Indirizzo ind = indirizzo(panCliente, g, QStringLiteral("Cliente"));
    txtViaCliente = ind.via;
    txtCapCliente = ind.cap;
    txtCittaCliente = ind.citta;
    txtProvCliente = ind.prov;
    txtIvaCliente = ind.iva;
    txtCodFiscCliente = ind.cf;
    btnIvaCliente = ind.btnIva;
    btnCodFiscCliente = ind.btnCodFisc;
    ui::Campo rif = campo(panCliente, QStringLiteral("Riferimenti"), 50);
    txtRiferimenti = rif.edit;
    cmdDatiTrasporto = new QPushButton(QStringLiteral("Dati trasporto"), panCliente);
    cmdDatiTrasporto->setObjectName(QStringLiteral("cmdDatiTrasporto"));
    cmdDatiTrasporto->setAutoDefault(false);
    riga(g, 4, 0, Titolo(panCliente, QStringLiteral("titRiferimenti"), QStringLiteral("Riferimenti:")),
         accanto(rif.holder, {cmdDatiTrasporto}), 3);
    auto mem = [&](const char* nome, const char* testo) {
      QLabel* l = ui::creaEtichettaNascosta(panCliente, QString::fromLatin1(nome));
      l->setText(QString::fromLatin1(testo));
      return l;
    };
    memVettore = mem("memVettore", "01");
    memCausale = mem("memCausale", "02");
    memAspetto = mem("memAspetto", "03");
    memOraPartenza = mem("memOraPartenza", "04");
    memDestinazione = mem("memDestinazione", "05");
    memOraConsegna = mem("memOraConsegna", "06");
    memPorto = mem("memPorto", "07");
  }
  {
    QGridLayout* g = griglia(panNumFattura);
    QFrame* shpNumFattura = Riquadro(panNumFattura, QStringLiteral("shpNumFattura"), QStringLiteral("background: white;"));
    imgLente = new QLabel(shpNumFattura);
    imgLente->setObjectName(QStringLiteral("imgLente"));
    imgLente->setPixmap(ui::Artwork::immagine(QStringLiteral("ddt"), QSize(53, 34)));
    ui::Campo num = campo(shpNumFattura, QStringLiteral("NumFatt"), 10, 120);
    txtNumFatt = num.edit;
    txtNumFatt->setAlignment(Qt::AlignCenter);
    auto* hn = new QGridLayout(shpNumFattura);
    hn->addWidget(imgLente, 0, 0, 2, 1);
    hn->addWidget(Titolo(shpNumFattura, QStringLiteral("titNumFatt"), QStringLiteral("DDT n."), true), 0, 1);
    hn->addWidget(num.holder, 1, 1);
    g->addWidget(shpNumFattura, 0, 0, 2, 1);
    ui::Campo data = campo(panNumFattura, QStringLiteral("Data"), 10, 152);
    txtData = data.edit;
    txtData->setAlignment(Qt::AlignCenter);
    txtData->setReadOnly(true);
    impOggi = piccolo(panNumFattura, "impOggi", "avanti");
    riga(g, 1, 0, Titolo(panNumFattura, QStringLiteral("titData"), QStringLiteral("Data emissione:"), true),
         accanto(data.holder, {impOggi}));
    ui::Campo pag = campo(panNumFattura, QStringLiteral("Pagamento"), 50, 184);
    txtPagamento = pag.edit;
    riga(g, 2, 0, Titolo(panNumFattura, QStringLiteral("titPagamento"), QStringLiteral("Pagamento:")), pag.holder);
    ui::Campo banca = campo(panNumFattura, QStringLiteral("Banca"), 50, 184);
    txtBanca = banca.edit;
    riga(g, 3, 0, Titolo(panNumFattura, QStringLiteral("titBanca"), QStringLiteral("Banca d'appoggio:")), banca.holder);
    ui::Campo iban = campo(panNumFattura, QStringLiteral("Iban"), 50, 184);
    txtIban = iban.edit;
    riga(g, 4, 0, Titolo(panNumFattura, QStringLiteral("titIban"), QStringLiteral("IBAN:")), iban.holder);
  }
  auto* testa = new QHBoxLayout;
  testa->addWidget(panDitta, 4);
  testa->addWidget(panCliente, 4);
  testa->addWidget(panNumFattura, 2);

  // Item rows: thirty rows on six pages of five, from the column table.
  const QString esente = QStringLiteral("Contrassegna come articolo esente da IVA.");
  const QString importa = QStringLiteral("Importa i dati dell'articolo dal magazzino.");
  using C = ui::ColonnaRighe;
  std::vector<C> tabella{
      {"txtQuant", C::Testo, "Quant", QStringLiteral("Quant."), 54, 6, ui::Filtro::CifreVirgola, Qt::AlignHCenter},
      {"txtCodice", C::Testo, "Codice", QStringLiteral("Codice articolo:"), 142, 20},
      {"txtDesc", C::Testo, "Descrizione", QStringLiteral("Descrizione:"), 300, 55},
      {"txtPrezzo", C::Testo, "Prezzo", QStringLiteral("Prezzo:"), 108, 10, ui::Filtro::CifreVirgola, Qt::AlignRight},
      {"txtPercSconto", C::Testo, "PercSconto", QStringLiteral("% Sc."), 54, 6, ui::Filtro::CifreVirgola,
       Qt::AlignHCenter},
      {"txtImporto", C::Importo, "Importo", QStringLiteral("Importo tot."), 108, 0, ui::Filtro::Nessuno, Qt::AlignRight},
      {"chkEs", C::Spunta, "Esente", QStringLiteral("Es."), 26, 0, ui::Filtro::Nessuno, Qt::AlignLeft, false, true,
       esente},
      {"impMag", C::Pulsante, nullptr, QString(), 22, 0, ui::Filtro::Nessuno, Qt::AlignLeft, false, false, importa,
       QStringLiteral("avanti")},
  };
  righe_ = new ui::RigheDocumento(
      panContainer, std::move(tabella),
      ui::RigheDocumento::Testi{QStringLiteral("Visualizza i prossimi cinque articoli."),
                                QStringLiteral("Visualizza i cinque articoli precedenti."),
                                QStringLiteral("PRODOTTI E SERVIZI FORNITI")});
  for (int k = 1; k <= kRighe; ++k) {
    const size_t i = size_t(k - 1);
    txtQuant[i] = righe_->edit(0, k);
    txtCodice[i] = righe_->edit(1, k);
    txtDesc[i] = righe_->edit(2, k);
    txtPrezzo[i] = righe_->edit(3, k);
    txtPercSconto[i] = righe_->edit(4, k);
    txtImporto[i] = righe_->etichetta(5, k);
    chkEs[i] = righe_->spunta(6, k);
    impMag[i] = righe_->pulsante(7, k);
    lblNum[i] = righe_->numero(k);
    // Labels let the pointer through to what lies beneath.
    txtImporto[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblNum[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  for (int c = 0; c < righe_->colonne(); ++c)
    for (int p = 1; p <= kPagine; ++p)
      if (QLabel* t = righe_->titolo(c, p)) t->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (int p = 1; p <= kPagine; ++p) {
    grpPage[size_t(p - 1)] = righe_->pagina(p);
    imgAvanti[size_t(p - 1)] = righe_->avanti(p);
    imgIndietro[size_t(p - 1)] = righe_->indietro(p);
  }
  // On the first page the exempt boxes of rows 4 and 5 come last in Tab order.
  setTabOrder(txtPercSconto[4], chkEs[3]);
  setTabOrder(chkEs[3], chkEs[4]);
  setTabOrder(txtPercSconto[2], chkEs[2]);
  setTabOrder(chkEs[2], txtQuant[3]);
  setTabOrder(txtPercSconto[3], txtQuant[4]);
  auto* pagine = new QVBoxLayout;
  pagine->addWidget(righe_->pagine());

  // Totals and bottom bands.
  const BandeDocumento bande = CreaBande(panContainer, campoFont, QStringLiteral("TOTALE DDT:"), QStringLiteral("Consegnato"));
  txtTotImponibile = bande.txtTotImponibile;
  txtTotImposta = bande.txtTotImposta;
  txtTotIva = bande.txtTotIva;
  txtTotEsente = bande.txtTotEsente;
  txtTotFattura = bande.txtTotFattura;
  txtPercIva = bande.txtPercIva;
  cmdCalcola = bande.cmdCalcola;
  panInfo = bande.panInfo;
  txtNote = bande.txtNote;
  chkSaldata = bande.chkSaldata;
  auto* totali = bande.totali;
  auto* fondo = bande.fondo;
  lblInizio = ui::creaEtichettaNascosta(panContainer, QStringLiteral("lblInizio"));
  lblInizio->setText(QStringLiteral("1"));
  // Parks the focus during a save: visible to Qt (a hidden widget takes no
  // focus) but too small and plain for the user to see.
  btnFocus = new QPushButton(panContainer);
  btnFocus->setObjectName(QStringLiteral("btnFocus"));
  btnFocus->setAutoDefault(false);
  btnFocus->setFixedSize(1, 1);
  btnFocus->setFlat(true);
  btnFocus->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
  fondo->insertWidget(1, btnFocus);

  auto* v = new QVBoxLayout(panContainer);
  v->addLayout(barra);
  v->addLayout(testa);
  v->addLayout(pagine);
  v->addLayout(totali);
  v->addLayout(fondo);

  // Field behaviours fixed at creation.
  txtIvaDitta->setFiltro(ui::Filtro::Cifre);
  txtIvaCliente->setFiltro(ui::Filtro::Cifre);
  txtIvaDitta->setTabNelCampo(false);
  txtIvaCliente->setTabNelCampo(false);
  for (ui::Edit* e : {txtCodFiscDitta, txtCodFiscCliente, txtIban, txtNumFatt, txtProvDitta->edit()})
    e->setMaiuscolo(true);
  // The client's province is normalised again when the user leaves it.
  txtProvCliente->edit()->setTrasforma(ui::Trasforma::TrimMaiuscolo, ui::Momento::Digitando, true);
  txtProvDitta->setSvuotaAlFuoco(true);
  txtProvCliente->setSvuotaAlFuoco(true);

  // Hint bar and its background.
  std::vector<ui::Suggerimento> s{
      {btnCancDitta, QStringLiteral("Cancella i dati della Ditta emittente.")},
      {btnLogo, QStringLiteral("Carica il logo della Ditta emittente.")},
      {btnCodFiscDitta, QStringLiteral("Controlla il codice fiscale.")},
      {btnCodFiscCliente, QStringLiteral("Controlla il codice fiscale.")},
      {btnIvaDitta, QStringLiteral("Controlla il numero di partita IVA.")},
      {btnIvaCliente, QStringLiteral("Controlla il numero di partita IVA.")},
      {impCliente, QStringLiteral("Importa i dati del cliente dall'archivio anagrafico.")},
      {impOggi, QStringLiteral("Inserisci la data corrente.")},
      {cmdNuovo, QStringLiteral("Predispone la schermata per l'emissione di un nuovo Documento di Trasporto.")},
      {cmdSalva, QStringLiteral("Salva o aggiorna il Documento di Trasporto corrente.")},
      {cmdTrova, QStringLiteral("Trova un Documento di Trasporto in archivio.")},
      {cmdSospese, QStringLiteral("Visualizza il riepilogo dei DDT relativi ai carichi non ancora consegnati.")},
      {cmdStampa, QStringLiteral("Stampa il Documento di Trasporto corrente.")},
      {cmdAnteprima, QStringLiteral("Visualizza l'anteprima di stampa del Documento di Trasporto corrente.")},
      {cmdPDF, QStringLiteral("Esporta il Documento di Trasporto corrente in formato PDF.")},
      {cmdPrimo, QStringLiteral("Visualizza il primo Documento di Trasporto in archivio.")},
      {cmdIndietro, QStringLiteral("Visualizza il Documento di Trasporto precedente in archivio.")},
      {cmdAvanti, QStringLiteral("Visualizza il Documento di Trasporto successivo in archivio.")},
      {cmdUltimo, QStringLiteral("Visualizza l'ultimo Documento di Trasporto in archivio.")},
      {cmdEsporta, QStringLiteral("Esporta i Documenti di Trasporto in archivio in un file di Microsoft Excel.")},
      {cmdNumerazione, QStringLiteral("Imposta il numero iniziale per la numerazione dei Documenti di Trasporto.")},
      {cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
      {cmdEsci, QStringLiteral("Esci da questa schermata di lavoro.")},
      {cmdCalcola, QStringLiteral("Effettua il calcolo dei totali.")},
      {cmdDatiTrasporto, QStringLiteral("Apri la finestra per l'inserimento dei dati del trasporto.")},
      {chkSaldata, QStringLiteral("Contrassegna come Documento di Trasporto in sospeso.")},
  };
  for (const ui::Suggerimento& r : righe_->suggerimenti()) s.push_back(r);
  suggerimenti_ = std::move(s);
}

void TfrmDDT::collega() {
  auto clic = [this](QAbstractButton* b, auto f) {
    connect(b, &QAbstractButton::clicked, this, [this, f] { ui::guard([this, f] { (this->*f)(); }); });
  };
  clic(cmdNuovo, &TfrmDDT::cmdNuovoClick);
  clic(cmdSalva, &TfrmDDT::cmdSalvaClick);
  clic(cmdPrimo, &TfrmDDT::cmdPrimoClick);
  clic(cmdIndietro, &TfrmDDT::cmdIndietroClick);
  clic(cmdAvanti, &TfrmDDT::cmdAvantiClick);
  clic(cmdUltimo, &TfrmDDT::cmdUltimoClick);
  clic(cmdEsci, &TfrmDDT::cmdEsciClick);
  clic(cmdCalcola, &TfrmDDT::cmdCalcolaClick);
  clic(btnFocus, &TfrmDDT::btnFocusClick);
  clic(btnCancDitta, &TfrmDDT::btnCancDittaClick);
  clic(impOggi, &TfrmDDT::impOggiClick);
  clic(impCliente, &TfrmDDT::impClienteClick);
  clic(cmdDatiTrasporto, &TfrmDDT::cmdDatiTrasportoClick);
  clic(cmdNumerazione, &TfrmDDT::cmdNumerazioneClick);
  clic(cmdGuida, &TfrmDDT::cmdGuidaClick);
  clic(btnLogo, &TfrmDDT::btnLogoClick);
  collegaServizi();
  connect(btnIvaDitta, &QAbstractButton::clicked, this, [this] { ui::guard([this] { controllaPartitaIva(txtIvaDitta); }); });
  connect(btnIvaCliente, &QAbstractButton::clicked, this,
          [this] { ui::guard([this] { controllaPartitaIva(txtIvaCliente); }); });
  connect(btnCodFiscDitta, &QAbstractButton::clicked, this,
          [this] { ui::guard([this] { controllaCodiceFiscale(txtCodFiscDitta); }); });
  connect(btnCodFiscCliente, &QAbstractButton::clicked, this,
          [this] { ui::guard([this] { controllaCodiceFiscale(txtCodFiscCliente); }); });
  new InvioPreme(btnFocus);
  new InvioSpunta(chkSaldata);


  // Number fields of a row: every key that reaches them empties the amounts
  // first, Enter moves along the row, and leaving rewrites the number.
  auto numero = [this](ui::Edit* e, int riga) {
    connect(e, &ui::Edit::tastoGiu, this, [this, riga](QKeyEvent*, bool*) { svuotaImporti(riga); });
  };
  for (int k = 0; k < kRighe; ++k) {
    const size_t i = size_t(k);
    numero(txtQuant[i], k);
    numero(txtPrezzo[i], k);
    numero(txtPercSconto[i], k);
    for (ui::Edit* e : {txtQuant[i], txtPercSconto[i]})
      connect(e, &ui::Edit::uscito, this,
              [e] { e->setText(core::NormalizzaQuantita(e->text(), 4, e->text(), QString())); });
    ui::Edit* prezzo = txtPrezzo[i];
    connect(prezzo, &ui::Edit::uscito, this,
            [prezzo] { prezzo->setText(core::NormalizzaImporto(prezzo->text(), 4, QString(), QStringLiteral("0,00"))); });
    txtDesc[i]->setRifiutati(kRifiutatiDescrizione);
    new InvioSpunta(chkEs[i]);
    connect(impMag[i], &QAbstractButton::clicked, this, [this, k] { ui::guard([this, k] { impMagClick(k); }); });
  }
  // Only the second row's price cuts a longer text back on a key release.
  connect(txtPrezzo[1], &ui::Edit::tastoSu, this, [this](QKeyEvent*) {
    if (txtPrezzo[1]->text().size() > 10) txtPrezzo[1]->setText(core::Sinistra(txtPrezzo[1]->text(), 10));
  });
  txtPercIva->setInvioVerso(txtNote);
  connect(txtPercIva, &ui::Edit::tastoGiu, this, [this](QKeyEvent*, bool*) { svuotaImporti(-1); });
  connect(txtPercIva, &ui::Edit::uscito, this, [this] {
    txtPercIva->setText(core::NormalizzaQuantita(txtPercIva->text(), 4, txtPercIva->text(), QString()));
  });

  // Header: partita IVA fields take digits, the number letters and digits.
  connect(txtNumFatt, &ui::Edit::tastoGiu, this, [](QKeyEvent* e, bool* gestito) {
    if (Invio(e) || Navigazione(e)) return;
    const QChar c = Carattere(e);
    const bool ammesso = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                         (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    if (!ammesso) *gestito = true;
  });
  connect(txtData, &ui::Edit::tastoGiu, this, [this](QKeyEvent* e, bool* gestito) { dataKeyDown(e, gestito); });
}

void TfrmDDT::dataKeyDown(QKeyEvent* e, bool* gestito) {
  if (Invio(e)) return;  // the ring moves on
  *gestito = true;
  if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) {
    txtData->clear();
    return;
  }
  if (SoloModificatore(e)) return;
  auto* c = new TfrmCalendario(this);
  c->lblMemory->setText(QStringLiteral("dataddt"));
  ui::mostraPerUso(c);
}

void TfrmDDT::svuotaImporti(int riga) {
  if (riga >= 0) txtImporto[size_t(riga)]->clear();
  for (QLabel* l : {txtTotImponibile, txtTotImposta, txtTotIva, txtTotEsente, txtTotFattura}) l->clear();
}

void TfrmDDT::configuraEditore() {
  ui::ConfigEditore c;
  c.tracciato = &TSchedaDDT::tracciato();
  c.percorso = [this] { return core::Trim(lblFile->text()); };
  auto& l = c.campi;
  for (auto [campo, w] : std::initializer_list<std::pair<int, QWidget*>>{
           {TSchedaDDT::NumDDT, txtNumFatt},         {TSchedaDDT::Data, txtData},
           {TSchedaDDT::Ditta, txtDitta},            {TSchedaDDT::ViaDitta, txtViaDitta},
           {TSchedaDDT::CapDitta, txtCapDitta},      {TSchedaDDT::CittaDitta, txtCittaDitta},
           {TSchedaDDT::ProvDitta, txtProvDitta},    {TSchedaDDT::IvaDitta, txtIvaDitta},
           {TSchedaDDT::CodFiscDitta, txtCodFiscDitta}, {TSchedaDDT::Libero1, txtLibero01},
           {TSchedaDDT::Libero2, txtLibero02},       {TSchedaDDT::Cliente, txtCliente},
           {TSchedaDDT::ViaCliente, txtViaCliente},  {TSchedaDDT::CapCliente, txtCapCliente},
           {TSchedaDDT::CittaCliente, txtCittaCliente}, {TSchedaDDT::ProvCliente, txtProvCliente},
           {TSchedaDDT::IvaCliente, txtIvaCliente},  {TSchedaDDT::CodFiscCliente, txtCodFiscCliente},
           {TSchedaDDT::Riferimenti, txtRiferimenti}, {TSchedaDDT::Pagamento, txtPagamento},
           {TSchedaDDT::Banca, txtBanca},            {TSchedaDDT::Iban, txtIban},
           {TSchedaDDT::Vettore, memVettore},        {TSchedaDDT::Destinazione, memDestinazione},
           {TSchedaDDT::Causale, memCausale},        {TSchedaDDT::Aspetto, memAspetto},
           {TSchedaDDT::OraPartenza, memOraPartenza}, {TSchedaDDT::OraConsegna, memOraConsegna},
           {TSchedaDDT::Porto, memPorto}})
    l.push_back({campo, w});
  for (const ui::Legame& r : righe_->legami(TSchedaDDT::tracciato())) l.push_back(r);
  for (auto [campo, w] : std::initializer_list<std::pair<int, QWidget*>>{
           {TSchedaDDT::TotImponibile, txtTotImponibile}, {TSchedaDDT::PercIva, txtPercIva},
           {TSchedaDDT::TotImposta, txtTotImposta},       {TSchedaDDT::TotIva, txtTotIva},
           {TSchedaDDT::TotEsente, txtTotEsente},         {TSchedaDDT::TotDDT, txtTotFattura},
           {TSchedaDDT::Note, txtNote},                   {TSchedaDDT::Consegnato, chkSaldata}})
    l.push_back({campo, w});
  c.primoCampo = txtCliente;
  c.obbligatori = {
      {txtCliente,
       QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.")},
      {txtNumFatt,
       QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero del Documento di Trasporto.")},
      {txtData,
       QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data del Documento di Trasporto.")},
  };
  c.chiave = QStringLiteral("ddt");
  c.icone = ui::kIconeDocumenti;
  c.lblPosizione = lblPosizione;
  c.panInfo = panInfo;
  c.primaDegliObbligatori = [this] { return primaDegliObbligatori(); };
  c.prepara = [this] { return prepara(); };
  c.suggerimenti = suggerimenti_;
  c.sfondo.push_back(this);
  for (QFrame* f : findChildren<QFrame*>()) {
    const QString n = f->objectName();
    // The row pages give their own background.
    if ((n.startsWith(QLatin1String("pan")) || n.startsWith(QLatin1String("shp"))) && !righe_->pagine()->isAncestorOf(f))
      c.sfondo.push_back(f);
  }
  for (QWidget* w : righe_->sfondo()) c.sfondo.push_back(w);
  c.catenaInvio = {txtDitta,      txtViaDitta,     txtCapDitta,       txtCittaDitta, txtProvDitta,    txtIvaDitta,
                   txtCodFiscDitta, txtLibero01,   txtLibero02,       txtCliente,    txtViaCliente,   txtCapCliente,
                   txtCittaCliente, txtProvCliente, txtIvaCliente,    txtCodFiscCliente, txtRiferimenti, txtNumFatt,
                   txtData,       txtPagamento,    txtBanca,          txtIban,       txtNote};
  editore_.configura(std::move(c));
}

// ---- Showing, closing, emptying ----

void TfrmDDT::FormShow() {
  MostraDitta(Documento(this));
  PulisciScheda();
}

void TfrmDDT::FormClose() {
  SalvaDitta(Documento(this));
  if (ui::Form* avvio = ui::istanza(QStringLiteral("TfrmAvvio"))) avvio->show();
  hide();
}

void TfrmDDT::PulisciScheda() {
  for (QLineEdit* e : {static_cast<QLineEdit*>(txtNumFatt), static_cast<QLineEdit*>(txtData),
                       static_cast<QLineEdit*>(txtCliente), static_cast<QLineEdit*>(txtViaCliente),
                       static_cast<QLineEdit*>(txtCapCliente), static_cast<QLineEdit*>(txtCittaCliente)})
    e->clear();
  txtProvCliente->setEditText(QString());
  for (QLineEdit* e : {static_cast<QLineEdit*>(txtIvaCliente), static_cast<QLineEdit*>(txtCodFiscCliente),
                       static_cast<QLineEdit*>(txtRiferimenti), static_cast<QLineEdit*>(txtNote)})
    e->clear();
  for (QLabel* l : etichetteTrasporto()) l->clear();
  for (auto* colonna : {&txtQuant, &txtCodice, &txtDesc, &txtPrezzo, &txtPercSconto})
    for (ui::Edit* e : *colonna) e->clear();
  for (QLabel* l : txtImporto) l->clear();
  for (QCheckBox* c : chkEs) c->setChecked(false);
  for (QLabel* l : {txtTotImponibile, txtTotImposta, txtTotIva, txtTotEsente, txtTotFattura}) l->clear();
  mostraPagina(0);
  chkSaldata->setChecked(false);
  txtProvDitta->svuotaSelezione();
  txtProvCliente->svuotaSelezione();
  lblPosizione->clear();
  txtCliente->setFocus();
}

void TfrmDDT::mostraPagina(int p) { righe_->mostraPagina(p + 1); }

int TfrmDDT::paginaVisibile() const { return righe_->paginaVisibile() - 1; }

void TfrmDDT::fuocoSu(QWidget* w) {
  for (int p = 0; p < kPagine; ++p)
    if (grpPage[size_t(p)]->isAncestorOf(w)) mostraPagina(p);
  w->setFocus(Qt::OtherFocusReason);
}

// ---- New and save ----

void TfrmDDT::cmdNuovoClick() {
  try {
    lblInizio->setText(core::LeggiNumerazione(core::kSezioneNumerazioneDDT, core::kChiaveInizio));
    if (core::Trim(lblInizio->text()).isEmpty()) lblInizio->setText(QStringLiteral("1"));
    qint64 n = 0;
    {
      core::Archivio a(core::Trim(lblFile->text()), TSchedaDDT::Dimensione);
      n = a.conta();
      a.chiudi();
    }
    PulisciScheda();
    bool ok = false;
    const qint64 inizio = core::Trim(lblInizio->text()).toLongLong(&ok);
    if (!ok) throw core::ErroreConversione("numbering start");
    txtNumFatt->setText(QString::number(inizio + n));
    txtData->setText(core::ScriviData(QDate::currentDate()));
    txtCliente->setFocus();
  } catch (const std::exception&) {
    ui::errore(core::kMessaggioArchivio);
  }
}

void TfrmDDT::cmdSalvaClick() { editore_.salva(); }

bool TfrmDDT::primaDegliObbligatori() {
  btnFocus->setFocus(Qt::OtherFocusReason);
  return CalcoloPerSalvare(Documento(this));
}

bool TfrmDDT::prepara() {
  if (!core::DataValida(txtData->text())) {
    ui::avviso(QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                              "necessario indicare una data valida nel formato gg/mm/anno."));
    fuocoSu(txtData);
    return false;
  }
  return NumeriSenzaTagli(Documento(this));
}

void TfrmDDT::btnFocusClick() { txtNumFatt->setText(core::Trim(txtNumFatt->text())); }

// ---- Calculation ----

core::Calcolo TfrmDDT::calcola() { return CalcolaDocumento(Documento(this)); }

void TfrmDDT::cmdCalcolaClick() { calcola(); }

// ---- Commands that act on the editor or open a screen ----

void TfrmDDT::btnCancDittaClick() { SvuotaDitta(Documento(this)); }

void TfrmDDT::impOggiClick() { txtData->setText(core::ScriviData(QDate::currentDate())); }

void TfrmDDT::impClienteClick() {
  auto* f = new TfrmTrovaClienti(this);
  f->lblMemory->setText(QStringLiteral("ddt"));
  ui::mostraPerUso(f);
}

void TfrmDDT::impMagClick(int riga) {
  auto* f = new TfrmImportaMagazzinoDoc(this);
  f->lblMemory->setText(QStringLiteral("ddt_art_") + Due(riga + 1));
  const QString q = core::Trim(txtQuant[size_t(riga)]->text());
  if (!q.isEmpty()) f->txtQuant->setText(q);
  ui::mostraPerUso(f);
}

void TfrmDDT::cmdDatiTrasportoClick() {
  auto* f = new TfrmDatiTrasporto(this);
  f->lblMemory->setText(QStringLiteral("ddt"));
  const auto etichette = etichetteTrasporto();
  const auto campi = f->campi();
  for (size_t i = 0; i < campi.size(); ++i) ui::ScriviControllo(campi[i], core::Trim(etichette[i]->text()));
  ui::mostraPerUso(f);
}

void TfrmDDT::cmdNumerazioneClick() {
  auto* f = new TfrmNumerazione(this);
  f->lblMemory->setText(QStringLiteral("ddt"));
  f->setCaption(QStringLiteral(" Impostazione inizio numerazione Documenti di Trasporto"));
  ui::mostraPerUso(f);
}

void TfrmDDT::cmdGuidaClick() { ui::mostraGuida(new TfrmGuida(this), TitoloGuidaDDT(), TestoGuidaDDT()); }

void TfrmDDT::btnLogoClick() { ui::mostraPerUso(new TfrmLogo(this)); }

void TfrmDDT::controllaPartitaIva(ui::Edit* campo) { ControllaPartitaIva(this, campo); }

void TfrmDDT::controllaCodiceFiscale(ui::Edit* campo) { ControllaCodiceFiscale(this, campo); }

QString TitoloGuidaDDT() { return QStringLiteral("Applicazione Emissione DDT."); }

QString TestoGuidaDDT() {
  return QStringLiteral(
             "L'applicazione Emissione DDT consente la compilazione e la stampa (su carta o su file PDF) di documenti "
             "di trasporto. La compilazione dei documenti è facilitata dalla possibilità di importare gli articoli "
             "presenti nel magazzino dei prodotti effettuando, se si desidera, l'aggiornamento della giacenza. Anche i "
             "dati del cliente possono essere importati dal relativo archivio anagrafico. Le informazioni riguardanti "
             "la propria Ditta sono salvate in automatico alla chiusura della schermata di lavoro. La prima operazione "
             "da effettuare per emettere un DDT consiste nell'indicare l'anno solare di interesse e premere il "
             "pulsante Apri per entrare nella schermata della compilazione del documento.") +
         QStringLiteral("\r\n\r\n") +
         QStringLiteral(
             "L'app fornisce tutto l'occorrente per gestire la documentazione dei beni viaggianti, permettendo "
             "l'archiviazione e la stampa dei DDT con una numerazione progressiva gestita"
             " direttamente dal programma. La compilazione del DDT è facilitata dalla possibilità di importare dal "
             "magazzino i dati dei prodotti aggiornando o meno la giacenza, mentre i dati del cliente possono essere "
             "importati"
             " dal relativo archivio anagrafico. Dopo aver consegnato la merce al cliente è buona norma aggiornare il "
             "DDT spuntando la casella Consegnato. Il pulsante con l'icona di un veicolo rosso permette di visualizzare"
             " l'elenco dei DDT relativi ai carichi non ancora consegnati. Oltre ai dati riguardanti la Ditta "
             "emittente, al cliente e ai prodotti venduti, nel DDT è possibile indicare le generalità del vettore, la "
             "destinazione"
             " della merce, la causale del trasporto, la tipologia di porto (franco o assegnato), l'aspetto esteriore "
             "dei beni, la data e l'ora di inizio trasporto e di consegna. In calce al DDT sono anche presenti appositi"
             " spazi per la firma del vettore e di chi ritira la merce.") +
         QStringLiteral("\r\n\r\n") +
         QStringLiteral(
             "Dopo aver indicato l'anno solare, per inserire un nuovo documento in archivio bisogna fare clic sul "
             "pulsante Nuovo, compilare i campi che interessano e premere Salva. Quando"
             " si preme il pulsante Nuovo, il software attribuisce al documento un numero che tiene conto di quanti "
             "DDT sono già presenti in archivio, partendo da 1 se l'archivio è vuoto. Se si vuole far partire la "
             "numerazione"
             " automatica dei documenti da un numero superiore, è necessario utilizzare l'apposita funzione "
             "accessibile tramite il pulsante dedicato. Per modificare un documento in archivio, bisogna visualizzarlo "
             "nella finestra"
             " di lavoro, apportare le modifiche e premere Salva.") +
         QStringLiteral("\r\n\r\n") +
         QStringLiteral(
             "E' possibile utilizzare un logo personalizzato da far apparire nei DDT caricando un'immagine in formato "
             "Jpeg o Bitmap. Il calcolo del totale e dell'ammontare dell'IVA"
             " in base all'aliquota specificata è un'operazione effettuata automaticamente dal programma. Se "
             "l'articolo o servizio indicato nel DDT è esente da IVA, bisogna spuntare la relativa casella. Tutti gli "
             "importi"
             " sono calcolati in euro con supporto fino a quattro cifre dopo la virgola e arrotondamento del totale ai "
             "due centesimi.") +
         QStringLiteral("\r\n\r\n") +
         QStringLiteral("E' anche possibile applicare una percentuale di sconto ad ogni articolo riportato nel "
                        "documento.") +
         QStringLiteral("\r\n\r\n") +
         QStringLiteral(
             "La funzione Trova permette di ottenere riepiloghi dei DDT utilizzando più criteri di ricerca "
             "contemporaneamente. Ad esempio, è possibile ottenere il riepilogo dei DDT emessi"
             " in un preciso giorno dell'anno, intestati a un determinato cliente o a più clienti che vivono in una "
             "stessa città, eccetera.") +
         QStringLiteral("\r\n\r\n") +
         QStringLiteral("Il pulsante con l'icona di Excel consente di esportare tutti i DDT in un file XLS.");
}
