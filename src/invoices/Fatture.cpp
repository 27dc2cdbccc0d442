#include "invoices/Fatture.h"

#include <QApplication>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <limits>

#include "core/Errori.h"
#include "core/Numerazione.h"
#include "core/SchedaFattura.h"
#include "core/Testo.h"
#include "ddt/Logo.h"
#include "invoices/DatiFattura.h"
#include "invoices/ExpFatture.h"
#include "invoices/ImportaDDT.h"
#include "invoices/ImportaMagazzinoFat.h"
#include "invoices/NumerazioneFat.h"
#include "invoices/RiepFatture.h"
#include "invoices/SospeseFat.h"
#include "invoices/TrovaFatture.h"
#include "registries/TrovaClienti.h"
#include "shell/CodFisc.h"
#include "shell/Guida.h"
#include "shell/PartitaIva.h"
#include "ui/Artwork.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/RigheDocumento.h"

TfrmFatture* frmFatture = nullptr;

using core::TSchedaFattura;

namespace {

QString Due(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

}  // namespace

TfrmFatture::TfrmFatture(QWidget* owner) : ui::Form(owner) {
  setObjectName(QStringLiteral("frmFatture"));
  setCaption(QStringLiteral(" Zozuzoz - Emissione fatture proforma"));
  setWindowState(Qt::WindowMaximized);
  if (!frmFatture) frmFatture = this;
  creaControlli();
  documento_.ditta = {txtDitta,    txtViaDitta, txtCapDitta,  txtCittaDitta, txtProvDitta, txtIvaDitta, txtCodFiscDitta,
                      txtLibero01, txtLibero02, txtPagamento, txtBanca,      txtIban,      txtPercIva};
  documento_.quant = txtQuant;
  documento_.prezzo = txtPrezzo;
  documento_.sconto = txtPercSconto;
  documento_.importo = txtImporto;
  documento_.esente = chkEs;
  documento_.percIva = txtPercIva;
  documento_.totali = {txtTotImponibile, txtTotImposta, txtTotIva, txtTotEsente, txtTotFattura};
  documento_.fuocoSu = [this](QWidget* w) { fuocoSu(w); };
  collega();
  configuraEditore();
}

TfrmFatture::~TfrmFatture() {
  if (frmFatture == this) frmFatture = nullptr;
}

void TfrmFatture::creaControlli() {
  const QFont campoFont = FontCampiDocumento();
  panContainer = CreaContenitore(this, QStringLiteral("TfrmFatture"), QSize(1010, 700));

  auto campo = [](QWidget* parent, const QString& nome, int max, int larghezza = 0) {
    ui::Campo c = CampoDocumento(parent, nome, max, larghezza);
    c.edit->setTabNelCampo(false);
    return c;
  };

  // Command bar, in white blocks.
  auto* barra = new QHBoxLayout;
  auto blocco = [&](const char* nome) {
    QFrame* f = Riquadro(panContainer, QString::fromLatin1(nome), QStringLiteral("background: white;"));
    auto* h = new QHBoxLayout(f);
    h->setContentsMargins(4, 4, 4, 4);
    barra->addWidget(f);
    return std::pair{f, h};
  };
  auto comando = [](QFrame* f, QHBoxLayout* h, const char* nome, const char* icona) {
    auto* c = new ui::Comando(f, QString::fromLatin1(nome), QString(), QString::fromLatin1(icona));
    h->addWidget(c);
    return c;
  };
  {
    auto [f, h] = blocco("shpNuovo");
    cmdNuovo = comando(f, h, "cmdNuovo", "nuovo");
    cmdSalva = comando(f, h, "cmdSalva", "salva");
    cmdTrova = comando(f, h, "cmdTrova", "trova");
    cmdSospese = comando(f, h, "cmdSospese", "ddt");
  }
  {
    auto [f, h] = blocco("shpStampa");
    cmdAnteprima = comando(f, h, "cmdAnteprima", "anteprima");
    cmdStampa = comando(f, h, "cmdStampa", "stampa");
    cmdPDF = comando(f, h, "cmdPDF", "pdf");
  }
  {
    auto [f, h] = blocco("shpImpDDT");
    cmdImpDDT = comando(f, h, "cmdImpDDT", "avanti");
  }
  {
    auto [f, h] = blocco("shpRecord");
    cmdPrimo = comando(f, h, "cmdPrimo", "primo");
    cmdIndietro = comando(f, h, "cmdIndietro", "indietro");
    lblPosizione = new QLabel(f);
    lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setMinimumWidth(57);
    lblPosizione->setStyleSheet(QStringLiteral("font-weight: bold;"));
    h->addWidget(lblPosizione);
    cmdAvanti = comando(f, h, "cmdAvanti", "avanti");
    cmdUltimo = comando(f, h, "cmdUltimo", "ultimo");
  }
  {
    auto [f, h] = blocco("shpNumerazione");
    cmdNumerazione = comando(f, h, "cmdNumerazione", "nuovo");
    cmdEsporta = comando(f, h, "cmdEsporta", "esporta");
  }
  {
    auto [f, h] = blocco("shpRiepiloghi");
    cmdRiepMensile = comando(f, h, "cmdRiepMensile", "trova");
    cmdRiepTrimestrale = comando(f, h, "cmdRiepTrimestrale", "trova");
    cmdRiepAnnuale = comando(f, h, "cmdRiepAnnuale", "trova");
  }
  {
    auto [f, h] = blocco("shpEsci");
    cmdGuida = comando(f, h, "cmdGuida", "guida");
    cmdEsci = comando(f, h, "cmdEsci", "esci");
  }
  barra->addStretch(1);
  auto nascosta = [this](const char* nome, const char* testo) {
    QLabel* l = ui::creaEtichettaNascosta(panContainer, QString::fromLatin1(nome));
    l->setText(QString::fromLatin1(testo));
    return l;
  };
  lblFile = nascosta("lblFile", "lblFile");
  lblAnno = nascosta("lblAnno", "lblAnno");
  lblInizio = nascosta("lblInizio", "1");
  lblSolare = nascosta("lblSolare", "ANNO");

  // Header: issuer, client, document.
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
  auto piccolo = [](QWidget* p, const char* nome, const char* icona) {
    auto* c = new ui::Comando(p, QString::fromLatin1(nome), QString(), QString::fromLatin1(icona));
    c->setIconSize(QSize(18, 18));
    return c;
  };
  // The issuer and client blocks share their shape; s is "Ditta" or "Cliente".
  struct Blocco {
    ui::Edit *nome, *via, *cap, *citta, *iva, *codFisc;
    ui::ComboProvincia* prov;
    QGridLayout* g;
  };
  auto anagrafica = [&](QFrame* pan, const QString& s, const QString& titoloNome, std::initializer_list<QWidget*> accantoNome,
                        ui::Comando*& btnIva, ui::Comando*& btnCodFisc) {
    Blocco b{};
    b.g = griglia(pan);
    const QString nomeCampo = s == QLatin1String("Ditta") ? QStringLiteral("Ditta") : QStringLiteral("Cliente");
    ui::Campo nome = campo(pan, nomeCampo, 50);
    b.nome = nome.edit;
    riga(b.g, 0, 0, Titolo(pan, QStringLiteral("tit") + nomeCampo, titoloNome), accanto(nome.holder, accantoNome), 3);
    ui::Campo via = campo(pan, QStringLiteral("Via") + s, 50);
    b.via = via.edit;
    riga(b.g, 1, 0, Titolo(pan, QStringLiteral("titVia") + s, QStringLiteral("Via e numero civico:")), via.holder, 3);
    ui::Campo cap = campo(pan, QStringLiteral("Cap") + s, 12, 62);
    b.cap = cap.edit;
    ui::Campo citta = campo(pan, QStringLiteral("Citta") + s, 50);
    b.citta = citta.edit;
    ui::CampoProvincia prov =
        ui::creaCampoProvincia(pan, QStringLiteral("txtProv") + s, QStringLiteral("effProv") + s);
    b.prov = prov.combo;
    riga(b.g, 2, 0, Titolo(pan, QStringLiteral("titCap") + s, QStringLiteral("CAP:")), cap.holder);
    riga(b.g, 2, 1, Titolo(pan, QStringLiteral("titCitta") + s, QStringLiteral("Città:")), citta.holder);
    riga(b.g, 2, 2, Titolo(pan, QStringLiteral("titProv") + s, QStringLiteral("Prov.")), prov.holder);
    ui::Campo iva = campo(pan, QStringLiteral("Iva") + s, 30);
    b.iva = iva.edit;
    btnIva = piccolo(pan, qPrintable(QStringLiteral("btnIva") + s), "ok");
    ui::Campo cf = campo(pan, QStringLiteral("CodFisc") + s, 30);
    b.codFisc = cf.edit;
    btnCodFisc = piccolo(pan, qPrintable(QStringLiteral("btnCodFisc") + s), "ok");
    riga(b.g, 3, 0, Titolo(pan, QStringLiteral("titIva") + s, QStringLiteral("Partita IVA:")),
         accanto(iva.holder, {btnIva}));
    riga(b.g, 3, 1, Titolo(pan, QStringLiteral("titCodFisc") + s, QStringLiteral("Codice fiscale:")),
         accanto(cf.holder, {btnCodFisc}), 2);
    return b;
  };
  btnLogo = piccolo(panDitta, "btnLogo", "logo");
  btnCancDitta = piccolo(panDitta, "btnCancDitta", "nuovo");
  {
    Blocco b = anagrafica(panDitta, QStringLiteral("Ditta"), QStringLiteral("Ditta emittente:"), {btnLogo, btnCancDitta},
                          btnIvaDitta, btnCodFiscDitta);
    txtDitta = b.nome;
    txtViaDitta = b.via;
    txtCapDitta = b.cap;
    txtCittaDitta = b.citta;
    txtProvDitta = b.prov;
    txtIvaDitta = b.iva;
    txtCodFiscDitta = b.codFisc;
    ui::Campo l1 = campo(panDitta, QStringLiteral("Libero01"), 50);
    txtLibero01 = l1.edit;
    ui::Campo l2 = campo(panDitta, QStringLiteral("Libero02"), 50);
    txtLibero02 = l2.edit;
    riga(b.g, 4, 0, Titolo(panDitta, QStringLiteral("titLibero01"), QStringLiteral("Campo libero 1:")), l1.holder);
    riga(b.g, 4, 1, Titolo(panDitta, QStringLiteral("titLibero02"), QStringLiteral("Campo libero 2:")), l2.holder, 2);
  }
  impCliente = piccolo(panCliente, "impCliente", "avanti");
  {
    Blocco b = anagrafica(panCliente, QStringLiteral("Cliente"),
                          QStringLiteral("Cognome e nome o ragione sociale Cliente:"), {impCliente}, btnIvaCliente,
                          btnCodFiscCliente);
    txtCliente = b.nome;
    txtViaCliente = b.via;
    txtCapCliente = b.cap;
    txtCittaCliente = b.citta;
    txtProvCliente = b.prov;
    txtIvaCliente = b.iva;
    txtCodFiscCliente = b.codFisc;
    ui::Campo rif = campo(panCliente, QStringLiteral("Riferimenti"), 50);
    txtRiferimenti = rif.edit;
    cmdDatiComputer = ui::creaPulsante(panCliente, QStringLiteral("cmdDatiComputer"), QStringLiteral("Altre informazioni"));
    riga(b.g, 4, 0, Titolo(panCliente, QStringLiteral("titRiferimenti"), QStringLiteral("Riferimenti:")),
         accanto(rif.holder, {cmdDatiComputer}), 3);
    auto mem = [&](const char* nome) { return ui::creaEtichettaNascosta(panCliente, QString::fromLatin1(nome)); };
    memVeicolo = mem("memVeicolo");
    memMarca = mem("memMarca");
    memColore = mem("memColore");
    memImmatricolazione = mem("memImmatricolazione");
    memAlimentazione = mem("memAlimentazione");
    memTarga = mem("memTarga");
  }
  {
    QGridLayout* g = griglia(panNumFattura);
    imgLente = new QLabel(panNumFattura);
    imgLente->setObjectName(QStringLiteral("imgLente"));
    imgLente->setPixmap(ui::Artwork::immagine(QStringLiteral("trova"), QSize(34, 34)));
    ui::Campo num = campo(panNumFattura, QStringLiteral("NumFatt"), 30, 150);
    txtNumFatt = num.edit;
    txtNumFatt->setAlignment(Qt::AlignCenter);
    riga(g, 0, 0, Titolo(panNumFattura, QStringLiteral("titNumFatt"), QStringLiteral("Proforma n."), true),
         accanto(num.holder, {imgLente}));
    ui::Campo data = campo(panNumFattura, QStringLiteral("Data"), 20, 150);
    txtData = data.edit;
    txtData->setAlignment(Qt::AlignCenter);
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

  // Item rows: thirty rows on six pages of five, from the column table. Code
  // and description take every character; Tab always leaves a field.
  using C = ui::ColonnaRighe;
  std::vector<C> tabella{
      {"txtQuant", C::Testo, "Quant", QStringLiteral("Quant."), 54, 6, ui::Filtro::CifreVirgola, Qt::AlignHCenter},
      {"txtCodice", C::Testo, "Codice", QStringLiteral("Codice articolo:"), 142, 20},
      {"txtDesc", C::Testo, "Descrizione", QStringLiteral("Descrizione:"), 300, 55},
      {"txtPrezzo", C::Testo, "Prezzo", QStringLiteral("Prezzo:"), 108, 10, ui::Filtro::CifreVirgola, Qt::AlignRight},
      {"txtPercSconto", C::Testo, "PercSconto", QStringLiteral("% Sc."), 54, 6, ui::Filtro::CifreVirgola,
       Qt::AlignHCenter},
      {"txtImporto", C::Importo, "Importo", QStringLiteral("Importo tot."), 100, 0, ui::Filtro::Nessuno, Qt::AlignRight},
      {"chkEs", C::Spunta, "Esente", QStringLiteral("Es."), 26, 0, ui::Filtro::Nessuno, Qt::AlignLeft, false, true,
       QStringLiteral("Contrassegna come articolo esente da IVA.")},
      {"impMag", C::Pulsante, nullptr, QString(), 22, 0, ui::Filtro::Nessuno, Qt::AlignLeft, false, false,
       QStringLiteral("Importa i dati dell'articolo dal magazzino."), QStringLiteral("avanti")},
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
    txtImporto[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    righe_->numero(k)->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  for (int c = 0; c < righe_->colonne(); ++c)
    for (int p = 1; p <= kPagine; ++p)
      if (QLabel* t = righe_->titolo(c, p)) t->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (int p = 1; p <= kPagine; ++p) grpPage[size_t(p - 1)] = righe_->pagina(p);

  // Totals and bottom bands.
  const BandeDocumento bande = CreaBande(panContainer, campoFont, QStringLiteral("TOTALE:"), QStringLiteral("Saldata"));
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

  auto* v = new QVBoxLayout(panContainer);
  v->addLayout(barra);
  v->addLayout(testa);
  v->addWidget(righe_->pagine());
  v->addLayout(totali);
  v->addLayout(fondo);

  // Field behaviours fixed at creation.
  txtIvaDitta->setFiltro(ui::Filtro::Cifre);
  txtIvaCliente->setFiltro(ui::Filtro::Cifre);
  for (ui::Edit* e : {txtCodFiscDitta, txtCodFiscCliente, txtIban, txtProvDitta->edit()}) e->setMaiuscolo(true);
  // The client's province is normalised again when the user leaves it.
  txtProvCliente->edit()->setTrasforma(ui::Trasforma::TrimMaiuscolo, ui::Momento::Digitando, true);
  txtProvDitta->setSvuotaAlFuoco(true);
  txtProvCliente->setSvuotaAlFuoco(true);

  // Hint bar.
  const QString iva_ = QStringLiteral("Controlla il numero di partita IVA.");
  const QString cf_ = QStringLiteral("Controlla il codice fiscale.");
  std::vector<ui::Suggerimento> s{
      {cmdNuovo, QStringLiteral("Prepara la schermata per l'emissione di una nuova fattura proforma.")},
      {cmdSalva, QStringLiteral("Salva o aggiorna la fattura proforma corrente.")},
      {cmdTrova, QStringLiteral("Trova una fattura proforma in archivio.")},
      {cmdSospese, QStringLiteral("Visualizza il riepilogo delle fatture proforma non saldate.")},
      {cmdAnteprima, QStringLiteral("Visualizza l'anteprima di stampa della fattura proforma corrente.")},
      {cmdStampa, QStringLiteral("Stampa la fattura proforma corrente.")},
      {cmdPDF, QStringLiteral("Esporta la fattura proforma corrente in formato PDF.")},
      {cmdImpDDT, QStringLiteral("Importa i dati da un DDT.")},
      {cmdPrimo, QStringLiteral("Visualizza la prima fattura proforma in archivio.")},
      {cmdIndietro, QStringLiteral("Visualizza la fattura proforma precedente in archivio.")},
      {cmdAvanti, QStringLiteral("Visualizza la fattura proforma successiva in archivio.")},
      {cmdUltimo, QStringLiteral("Visualizza l'ultima fattura proforma in archivio.")},
      {cmdNumerazione, QStringLiteral("Imposta il numero iniziale per la numerazione delle fatture proforma.")},
      {cmdEsporta, QStringLiteral("Esporta le fatture proforma in archivio in un file di Microsoft Excel.")},
      {cmdRiepMensile, QStringLiteral("Visualizza il riepilogo mensile delle fatture proforma emesse.")},
      {cmdRiepTrimestrale, QStringLiteral("Visualizza il riepilogo trimestrale delle fatture proforma emesse.")},
      {cmdRiepAnnuale, QStringLiteral("Visualizza il riepilogo annuale delle fatture proforma emesse.")},
      {cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
      {cmdEsci, QStringLiteral("Esci da questa schermata di lavoro.")},
      {cmdCalcola, QStringLiteral("Effettua il calcolo dei totali.")},
      {cmdDatiComputer, QStringLiteral("Apri la finestra per l'inserimento dei dati del trasporto.")},
      {btnLogo, QStringLiteral("Carica il logo della Ditta emittente.")},
      {btnCancDitta, QStringLiteral("Cancella i dati della Ditta emittente.")},
      {btnIvaDitta, iva_},
      {btnIvaCliente, iva_},
      {btnCodFiscDitta, cf_},
      {btnCodFiscCliente, cf_},
      {chkSaldata, QStringLiteral("Contrassegna come fattura saldata.")},
      {impCliente, QStringLiteral("Importa i dati del cliente dall'archivio anagrafico.")},
      {impOggi, QStringLiteral("Inserisci la data corrente.")},
  };
  for (const ui::Suggerimento& r : righe_->suggerimenti()) s.push_back(r);
  suggerimenti_ = std::move(s);
}

void TfrmFatture::collega() {
  ui::collega(cmdNuovo, this, &TfrmFatture::cmdNuovoClick);
  ui::collega(cmdSalva, this, &TfrmFatture::cmdSalvaClick);
  ui::collega(cmdPrimo, this, &TfrmFatture::cmdPrimoClick);
  ui::collega(cmdIndietro, this, &TfrmFatture::cmdIndietroClick);
  ui::collega(cmdAvanti, this, &TfrmFatture::cmdAvantiClick);
  ui::collega(cmdUltimo, this, &TfrmFatture::cmdUltimoClick);
  ui::collega(cmdEsci, this, &TfrmFatture::cmdEsciClick);
  ui::collega(cmdCalcola, this, &TfrmFatture::cmdCalcolaClick);
  ui::collega(btnCancDitta, this, &TfrmFatture::btnCancDittaClick);
  ui::collega(impOggi, this, &TfrmFatture::impOggiClick);
  ui::collega(impCliente, this, &TfrmFatture::impClienteClick);
  ui::collega(cmdDatiComputer, this, &TfrmFatture::cmdDatiComputerClick);
  ui::collega(cmdNumerazione, this, &TfrmFatture::cmdNumerazioneClick);
  ui::collega(cmdGuida, this, &TfrmFatture::cmdGuidaClick);
  ui::collega(btnLogo, this, &TfrmFatture::btnLogoClick);
  // Search, lists, summaries, prints, export and the DDT import come with the
  // invoice services.
  ui::collega(cmdTrova, this, &TfrmFatture::cmdTrovaClick);
  ui::collega(cmdSospese, this, &TfrmFatture::cmdSospeseClick);
  ui::collega(cmdEsporta, this, &TfrmFatture::cmdEsportaClick);
  ui::collega(cmdImpDDT, this, &TfrmFatture::cmdImpDDTClick);
  ui::collega(cmdRiepAnnuale, this, &TfrmFatture::cmdRiepAnnualeClick);
  ui::collega(cmdRiepMensile, this, &TfrmFatture::cmdRiepMensileClick);
  ui::collega(cmdRiepTrimestrale, this, &TfrmFatture::cmdRiepTrimestraleClick);
  for (auto [b, campo] : {std::pair{btnIvaDitta, txtIvaDitta}, std::pair{btnIvaCliente, txtIvaCliente}})
    connect(b, &QAbstractButton::clicked, this, [this, c = campo] { ui::guard([&] { ControllaPartitaIva(this, c); }); });
  for (auto [b, campo] : {std::pair{btnCodFiscDitta, txtCodFiscDitta}, std::pair{btnCodFiscCliente, txtCodFiscCliente}})
    connect(b, &QAbstractButton::clicked, this, [this, c = campo] { ui::guard([&] { ControllaCodiceFiscale(this, c); }); });
  righe_->suPulsante(7, [this](int k) { impMagClick(k); });
  ui::spuntaConInvio(chkSaldata);
  for (QCheckBox* c : chkEs) ui::spuntaConInvio(c);

  // Number fields of a row: every key that reaches them empties the amounts
  // first, and leaving rewrites the number.
  for (int k = 1; k <= kRighe; ++k) {
    const size_t i = size_t(k - 1);
    for (ui::Edit* e : {txtQuant[i], txtPrezzo[i], txtPercSconto[i]})
      connect(e, &ui::Edit::tastoGiu, this, [this, k](QKeyEvent*, bool*) { svuotaImporti(k); });
    for (ui::Edit* e : {txtQuant[i], txtPercSconto[i]})
      connect(e, &ui::Edit::uscito, this,
              [e] { e->setText(core::NormalizzaQuantita(e->text(), 4, e->text(), QString())); });
    ui::Edit* prezzo = txtPrezzo[i];
    connect(prezzo, &ui::Edit::uscito, this,
            [prezzo] { prezzo->setText(core::NormalizzaImporto(prezzo->text(), 4, QString(), QStringLiteral("0,00"))); });
  }
  txtPercIva->setInvioVerso(txtNote);
  connect(txtPercIva, &ui::Edit::tastoGiu, this, [this](QKeyEvent*, bool*) { svuotaImporti(0); });
  connect(txtPercIva, &ui::Edit::uscito, this, [this] {
    txtPercIva->setText(core::NormalizzaQuantita(txtPercIva->text(), 4, txtPercIva->text(), QString()));
  });
}

void TfrmFatture::svuotaImporti(int riga) {
  if (riga > 0) txtImporto[size_t(riga - 1)]->clear();
  for (QLabel* l : {txtTotImponibile, txtTotImposta, txtTotIva, txtTotEsente, txtTotFattura}) l->clear();
}

void TfrmFatture::configuraEditore() {
  ui::ConfigEditore c;
  using F = TSchedaFattura;
  c.tracciato = &F::tracciato();
  c.percorso = [this] { return core::Trim(lblFile->text()); };
  auto& l = c.campi;
  for (auto [campo, w] : std::initializer_list<std::pair<int, QWidget*>>{
           {F::NumFatt, txtNumFatt},           {F::Data, txtData},
           {F::Ditta, txtDitta},               {F::ViaDitta, txtViaDitta},
           {F::CapDitta, txtCapDitta},         {F::CittaDitta, txtCittaDitta},
           {F::ProvDitta, txtProvDitta},       {F::IvaDitta, txtIvaDitta},
           {F::CodFiscDitta, txtCodFiscDitta}, {F::Libero1, txtLibero01},
           {F::Libero2, txtLibero02},          {F::Cliente, txtCliente},
           {F::ViaCliente, txtViaCliente},     {F::CapCliente, txtCapCliente},
           {F::CittaCliente, txtCittaCliente}, {F::ProvCliente, txtProvCliente},
           {F::IvaCliente, txtIvaCliente},     {F::CodFiscCliente, txtCodFiscCliente},
           {F::Riferimenti, txtRiferimenti},   {F::Pagamento, txtPagamento},
           {F::Banca, txtBanca},               {F::Iban, txtIban},
           {F::Destinazione, memVeicolo},      {F::Vettore, memMarca},
           {F::Aspetto, memColore},            {F::Porto, memImmatricolazione},
           {F::Causale, memAlimentazione},     {F::Colli, memTarga}})
    l.push_back({campo, w});
  for (const ui::Legame& r : righe_->legami(F::tracciato())) l.push_back(r);
  for (auto [campo, w] : std::initializer_list<std::pair<int, QWidget*>>{
           {F::TotImponibile, txtTotImponibile}, {F::PercIva, txtPercIva}, {F::TotImposta, txtTotImposta},
           {F::TotIva, txtTotIva},               {F::TotEsente, txtTotEsente}, {F::TotFattura, txtTotFattura},
           {F::Note, txtNote},                   {F::Saldata, chkSaldata}})
    l.push_back({campo, w});
  c.primoCampo = txtCliente;
  c.obbligatori = {
      {txtCliente,
       QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.")},
      {txtNumFatt, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della fattura.")},
      {txtData, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della fattura.")},
  };
  c.chiave = QStringLiteral("fatture");
  c.icone = ui::kIconeDocumenti;
  c.lblPosizione = lblPosizione;
  c.panInfo = panInfo;
  c.primaDegliObbligatori = [this] { return CalcoloPerSalvare(documento_); };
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
  c.catenaInvio = {txtDitta,        txtViaDitta,    txtCapDitta,   txtCittaDitta,     txtProvDitta,   txtIvaDitta,
                   txtCodFiscDitta, txtLibero01,    txtLibero02,   txtCliente,        txtViaCliente,  txtCapCliente,
                   txtCittaCliente, txtProvCliente, txtIvaCliente, txtCodFiscCliente, txtRiferimenti, txtNumFatt,
                   txtData,         txtPagamento,   txtBanca,      txtIban,           txtNote};
  editore_.configura(std::move(c));
}

// ---- Showing, closing, emptying ----

void TfrmFatture::FormShow() {
  MostraDitta(documento_);
  PulisciScheda();
}

void TfrmFatture::FormClose() {
  SalvaDitta(documento_);
  if (ui::Form* avvio = ui::istanza(QStringLiteral("TfrmAvvio"))) avvio->show();
  hide();
}

void TfrmFatture::PulisciScheda() {
  for (QLineEdit* e : {txtNumFatt, txtData, txtCliente, txtViaCliente, txtCapCliente, txtCittaCliente})
    e->clear();
  txtProvCliente->setEditText(QString());
  for (QLineEdit* e : {txtIvaCliente, txtCodFiscCliente, txtRiferimenti, txtNote}) e->clear();
  for (QLabel* l : {memVeicolo, memMarca, memColore, memImmatricolazione, memAlimentazione, memTarga}) l->clear();
  for (auto* colonna : {&txtQuant, &txtCodice, &txtDesc, &txtPrezzo, &txtPercSconto})
    for (ui::Edit* e : *colonna) e->clear();
  for (QLabel* l : txtImporto) l->clear();
  for (QCheckBox* c : chkEs) c->setChecked(false);
  for (QLabel* l : {txtTotImponibile, txtTotImposta, txtTotIva, txtTotEsente, txtTotFattura}) l->clear();
  righe_->mostraPagina(1);
  chkSaldata->setChecked(false);
  txtProvDitta->svuotaSelezione();
  txtProvCliente->svuotaSelezione();
  lblPosizione->clear();
  txtCliente->setFocus();
}

int TfrmFatture::paginaVisibile() const { return righe_->paginaVisibile(); }

void TfrmFatture::fuocoSu(QWidget* w) {
  for (int p = 1; p <= kPagine; ++p)
    if (righe_->pagina(p)->isAncestorOf(w)) righe_->mostraPagina(p);
  w->setFocus(Qt::OtherFocusReason);
}

// ---- New and save ----

void TfrmFatture::cmdNuovoClick() {
  lblInizio->setText(core::LeggiNumerazione(core::kSezioneNumerazioneFatture, core::kChiaveInizio));
  lblSolare->setText(core::LeggiNumerazione(core::kSezioneNumerazioneFatture, core::kChiaveAnnoSolare));
  if (core::Trim(lblInizio->text()).isEmpty()) lblInizio->setText(QStringLiteral("1"));
  qint64 n = 0;
  if (!editore_.conArchivio(editore_.config().icone.nuovo, [&n](core::Archivio& a) { n = a.conta(); })) return;
  PulisciScheda();
  bool ok = false;
  const qint64 inizio = core::Trim(lblInizio->text()).toLongLong(&ok);
  // A start whose sum with the count overflows is no number either.
  if (!ok || (inizio > 0 && n > std::numeric_limits<qint64>::max() - inizio)) {
    ui::errore(core::kMessaggioArchivio);
    return;
  }
  QString numero = QString::number(inizio + n);
  if (core::Trim(lblSolare->text()) == QStringLiteral("Sì"))
    numero += QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyy"));
  txtNumFatt->setText(numero);
  txtData->setText(core::ScriviData(QDate::currentDate()));
  txtCliente->setFocus();
}

bool TfrmFatture::prepara() {
  if (!core::DataValida(txtData->text())) {
    ui::avviso(QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                              "necessario indicare una data valida nel formato gg/mm/anno."));
    fuocoSu(txtData);
    return false;
  }
  return NumeriSenzaTagli(documento_);
}

// ---- Commands that act on the editor or open a screen ----

void TfrmFatture::btnCancDittaClick() { SvuotaDitta(documento_); }

void TfrmFatture::impOggiClick() { txtData->setText(core::ScriviData(QDate::currentDate())); }

void TfrmFatture::impClienteClick() {
  auto* f = new TfrmTrovaClienti(this);
  f->lblMemory->setText(QStringLiteral("fatture"));
  ui::mostraPerUso(f);
}

void TfrmFatture::impMagClick(int riga) {
  auto* f = new TfrmImportaMagazzinoFat(this);
  f->lblMemory->setText(QStringLiteral("fat_art_") + Due(riga));
  const QString q = core::Trim(txtQuant[size_t(riga - 1)]->text());
  if (!q.isEmpty()) f->txtQuant->setText(q);
  ui::mostraPerUso(f);
}

void TfrmFatture::cmdDatiComputerClick() {
  auto* f = new TfrmDatiFattura(this);
  f->lblMemory->setText(QStringLiteral("fatture"));
  const std::array<QLabel*, 6> mem{memVeicolo, memMarca, memColore, memImmatricolazione, memAlimentazione, memTarga};
  for (size_t i = 0; i < mem.size(); ++i) f->campi()[i]->setText(core::Trim(mem[i]->text()));
  ui::mostraPerUso(f);
}

void TfrmFatture::cmdNumerazioneClick() {
  auto* f = new TfrmNumerazioneFat(this);
  f->lblMemory->setText(QStringLiteral("fatture"));
  f->setCaption(QStringLiteral(" Impostazione inizio numerazione fatture"));
  ui::mostraPerUso(f);
}

void TfrmFatture::cmdTrovaClick() { editore_.mostraConChiave(new TfrmTrovaFatture(this)); }

void TfrmFatture::cmdSospeseClick() { ui::mostraPerUso(new TfrmSospeseFat(this)); }

void TfrmFatture::cmdEsportaClick() { ui::mostraPerUso(new TfrmExpFatture(this)); }

void TfrmFatture::cmdImpDDTClick() {
  auto* f = new TfrmImportaDDT(this);
  f->lblMemory->setText(QStringLiteral("fatture"));
  ui::mostraPerUso(f);
}

void TfrmFatture::cmdRiepAnnualeClick() { ui::mostraPerUso(new TfrmRiepAnnuale(this)); }

void TfrmFatture::cmdRiepMensileClick() {
  auto* f = new TfrmRiepMensile(this);
  f->lblAnno->setText(core::Trim(lblAnno->text()));
  ui::mostraPerUso(f);
}

void TfrmFatture::cmdRiepTrimestraleClick() {
  auto* f = new TfrmRiepTrimestrale(this);
  f->lblAnno->setText(core::Trim(lblAnno->text()));
  ui::mostraPerUso(f);
}

void TfrmFatture::cmdGuidaClick() { ui::mostraGuida(new TfrmGuida(this), TitoloGuidaFatture(), TestoGuidaFatture()); }

void TfrmFatture::btnLogoClick() { ui::mostraPerUso(new TfrmLogo(this)); }

QString TitoloGuidaFatture() { return QStringLiteral("Applicazione Emissione Fatture Proforma."); }

QString TestoGuidaFatture() {
  const QStringList paragrafi{
      QStringLiteral(
          "L'applicazione Emissione Fatture Proforma offre un ambiente di lavoro per compilare e stampare (su carta o "
          "su file PDF) fatture proforma, documenti di cortesia che permettono ai clienti di verificare importi e "
          "articoli prima dell'emissione delle fatture elettroniche fiscali. I dati del cliente e gli articoli del "
          "magazzino possono essere importati dai relativi archivi, e una fattura può essere compilata a partire da "
          "un DDT emesso in precedenza. La fattura proforma evita di dover emettere una nota di credito per annullare "
          "una fattura fiscale errata; la numerazione delle fatture proforma è del tutto indipendente da quella delle "
          "fatture fiscali."),
      QStringLiteral(
          "E' possibile far apparire un logo personalizzato nelle fatture proforma e scegliere il numero da cui far "
          "partire la numerazione automatica. Il calcolo del totale e dell'IVA in base all'aliquota indicata è "
          "effettuato automaticamente; se l'articolo o servizio è esente da IVA, bisogna spuntare la relativa "
          "casella. Tutti gli importi sono calcolati in euro con supporto fino a quattro cifre dopo la virgola e "
          "arrotondamento del totale ai due centesimi."),
      QStringLiteral(
          "Le informazioni riguardanti la propria ditta sono salvate in automatico alla chiusura della schermata di "
          "lavoro."),
      QStringLiteral(
          "Per inserire un nuovo documento bisogna fare clic sul pulsante Nuovo, compilare i campi che interessano e "
          "premere Salva. Il pulsante Nuovo attribuisce al documento un numero che tiene conto di quante fatture "
          "proforma sono già presenti in archivio, partendo da 1 se l'archivio è vuoto. Per far partire la "
          "numerazione da un numero superiore si utilizza l'apposita funzione. Per modificare un documento in "
          "archivio bisogna visualizzarlo, apportare le modifiche e premere Salva."),
      QStringLiteral(
          "Il pulsante con l'icona della freccia obliqua permette di compilare la fattura importando i dati da un "
          "DDT. Il pulsante con la freccia verde alla destra di ogni riga permette di importare gli articoli dal "
          "magazzino aggiornando o meno la giacenza."),
      QStringLiteral(
          "I documenti possono essere numerati con il semplice numero progressivo annuale oppure indicando anche "
          "l'anno di emissione. Le fatture emesse con Zozuzoz possono riportare sia la partita IVA sia il codice "
          "fiscale. In calce alla fattura stampata è riportata la nota che i dati del cliente servono soltanto "
          "all'erogazione del servizio e non sono ceduti a terzi, e che il documento non ha valore fiscale."),
      QStringLiteral(
          "Il logo si carica facendo clic sulla scritta Imposta logo Ditta in alto a destra nella schermata di "
          "apertura dell'ambiente delle fatture proforma. L'immagine deve essere in formato Jpeg o Bitmap con "
          "dimensioni uguali a 297x184 pixel; un'immagine più grande viene ridotta allo spazio disponibile "
          "mantenendo le proporzioni."),
      QStringLiteral(
          "La casella Saldata va spuntata quando la fattura proforma è stata saldata dal cliente. Un apposito "
          "pulsante visualizza l'elenco delle fatture proforma non ancora saldate. E' anche possibile applicare una "
          "percentuale di sconto ad ogni articolo riportato nel documento."),
      QStringLiteral(
          "La funzione Trova permette di ottenere riepiloghi delle fatture proforma utilizzando più criteri di "
          "ricerca contemporaneamente: ad esempio le fatture emesse in un preciso giorno dell'anno, intestate a un "
          "determinato cliente o a più clienti che vivono in una stessa città. L'applicazione visualizza e stampa "
          "anche i riepiloghi mensili, trimestrali e annuali delle fatture proforma emesse."),
      QStringLiteral(
          "La funzione Statistiche fatturato visualizza e stampa grafici degli incassi mensili delle fatture "
          "proforma emesse nell'anno solare scelto, a torta oppure a barre tridimensionali; il grafico riporta "
          "l'incasso di ogni mese IVA inclusa, arrotondato all'euro."),
  };
  return paragrafi.join(QStringLiteral("\r\n\r\n"));
}
