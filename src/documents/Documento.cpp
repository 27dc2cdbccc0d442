#include "documents/Documento.h"

#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/Errori.h"
#include "core/SchedaAnagrafica.h"
#include "core/Testo.h"
#include "documents/ImportaMagazzinoDoc.h"
#include "documents/Logo.h"
#include "documents/NumerazioneDocumento.h"
#include "registries/TrovaClienti.h"
#include "shell/CodFisc.h"
#include "shell/Comuni.h"
#include "shell/PartitaIva.h"
#include "ui/Artwork.h"
#include "ui/Caratteri.h"
#include "ui/Destinazioni.h"
#include "ui/Dialogs.h"
#include "ui/Editore.h"
#include "ui/Guard.h"
#include "ui/RigheDocumento.h"

namespace documenti {

QFrame* Riquadro(QWidget* parent, const QString& nome, const QString& stile) {
  auto* f = new QFrame(parent);
  f->setObjectName(nome);
  f->setStyleSheet(QStringLiteral("#%1 { %2 }").arg(nome, stile));
  return f;
}

QLabel* Titolo(QWidget* parent, const QString& nome, const QString& testo, bool nero) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(nome);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);  // the pointer reaches what lies beneath
  l->setStyleSheet(nero ? QStringLiteral("color: black; font-weight: bold;") : QStringLiteral("color: #00008B;"));
  return l;
}

namespace {

// The editor window's gradient and its centred container panContainer.
QFrame* CreaContenitore(ui::Form* finestra, QSize massimo) {
  finestra->setSfondoSfumato(QColor(0x43, 0x6C, 0xCA), Qt::white);
  QFrame* pan = Riquadro(finestra, QStringLiteral("panContainer"),
                         QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #D7D1D1, "
                                        "stop:1 white); border-radius: 4px;"));
  pan->setMaximumSize(massimo);
  auto* fuori = new QGridLayout(finestra);
  fuori->addWidget(pan, 0, 0, Qt::AlignCenter);
  return pan;
}

QFont FontCampiDocumento() { return ui::FontSchermo(ui::Famiglia::Verdana, 12, true); }

}  // namespace

ui::Campo CampoDocumento(QWidget* parent, const QString& nome, int max, int larghezza) {
  ui::Campo c = ui::creaCampo(parent, QStringLiteral("txt") + nome, QStringLiteral("eff") + nome);
  c.edit->setEffetto(c.eff);
  c.edit->setLunghezzaMassima(max);
  c.edit->setFont(FontCampiDocumento());
  c.edit->setTabNelCampo(false);
  if (larghezza > 0) c.holder->setFixedWidth(larghezza + 8);
  return c;
}

QGridLayout* GrigliaPannello(QFrame* f) {
  auto* g = new QGridLayout(f);
  g->setContentsMargins(8, 4, 8, 4);
  g->setVerticalSpacing(0);
  return g;
}

void RigaPannello(QGridLayout* g, int r, int c, QLabel* titolo, QWidget* holder, int span) {
  g->addWidget(titolo, r * 2, c, 1, span);
  g->addWidget(holder, r * 2 + 1, c, 1, span);
}

QWidget* Accanto(QWidget* holder, std::initializer_list<QWidget*> altri) {
  auto* w = new QWidget(holder->parentWidget());
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(holder, 1);
  for (QWidget* a : altri) h->addWidget(a);
  return w;
}

QLabel* Nascosta(QWidget* parent, const char* nome, const char* testo) {
  QLabel* l = ui::creaEtichettaNascosta(parent, QString::fromLatin1(nome));
  l->setText(QString::fromLatin1(testo));
  return l;
}

namespace {

// A small picture command beside a header field.
ui::Comando* Piccolo(QWidget* parent, const QString& nome, const char* icona) {
  auto* c = new ui::Comando(parent, nome, QString(), QString::fromLatin1(icona));
  c->setIconSize(QSize(18, 18));
  return c;
}

}  // namespace

CorniceDati CreaCorniceDati(ui::Form* f, const QString& caption) {
  f->setCaption(caption);
  f->setSenzaChiusura(true);
  f->setSfondoSfumato(QColor(0x46, 0x82, 0xB4), Qt::white);
  CorniceDati c;
  c.font = ui::FontSchermo(ui::Famiglia::Verdana, 12, true);
  c.istruzioni = new QLabel(QStringLiteral("Inserire i dati, fare clic su Applica e chiudi e poi sul pulsante Salva "
                                           "per salvare le modifiche."),
                            f);
  c.istruzioni->setObjectName(QStringLiteral("lblIstruzioni"));
  c.istruzioni->setWordWrap(true);
  c.memory = Nascosta(f, "lblMemory", "lblMemory");
  c.annulla = shell::CreaPulsante(f, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
  c.applica = shell::CreaPulsante(f, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"));
  return c;
}

ui::Campo CampoDati(QWidget* parent, const QString& nome, int max, const QFont& font) {
  ui::Campo c = ui::creaCampo(parent, QStringLiteral("txt") + nome, QStringLiteral("eff") + nome);
  c.edit->setEffetto(c.eff);
  c.edit->setLunghezzaMassima(max);
  c.edit->setFont(font);
  return c;
}

QLabel* TitoloDati(QWidget* parent, const char* nome, const char* testo) {
  auto* l = new QLabel(QString::fromUtf8(testo), parent);
  l->setObjectName(QString::fromLatin1(nome));
  l->setStyleSheet(QStringLiteral("color: #00008B;"));
  return l;
}

BarraComandi::BarraComandi(QWidget* parent, int margine) : layout(new QHBoxLayout), parent_(parent), margine_(margine) {}

void BarraComandi::blocco(const char* nome) {
  blocco_ = Riquadro(parent_, QString::fromLatin1(nome), QStringLiteral("background: white;"));
  h_ = new QHBoxLayout(blocco_);
  h_->setContentsMargins(margine_, 4, margine_, 4);
  layout->addWidget(blocco_);
}

ui::Comando* BarraComandi::comando(const char* nome, const char* icona, const QString& didascalia) {
  auto* c = new ui::Comando(blocco_, QString::fromLatin1(nome), didascalia, QString::fromLatin1(icona));
  h_->addWidget(c);
  return c;
}

namespace {

const QString kValoriNonValidi = QStringLiteral(
    "Attenzione: valori non validi.\n\r\n\r"
    "Inserire correttamente quantità, prezzi, sconti e aliquota IVA prima di premere il pulsante Salva.");
const QString kImportiElevati = QStringLiteral(
    "Attenzione: importi troppo elevati.\n\r\n\r"
    "Ridurre quantità, prezzi o aliquota IVA prima di premere il pulsante Salva.");

QLabel* Didascalia(QWidget* parent, const QString& nome, const QString& testo) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(nome);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);  // the pointer reaches what lies beneath
  l->setStyleSheet(QStringLiteral("color: black; font-weight: bold;"));
  return l;
}

// An amount label on its rectangle; the rectangle goes in the layout.
std::pair<QFrame*, QLabel*> Totale(QWidget* parent, const QString& n, const QString& sfondo) {
  QFrame* shp = Riquadro(parent, QStringLiteral("shp") + n, sfondo);
  auto* l = new QLabel(QStringLiteral("0,00"), shp);
  l->setObjectName(QStringLiteral("txt") + n);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  l->setStyleSheet(QStringLiteral("font-weight: bold;"));
  auto* h = new QHBoxLayout(shp);
  h->setContentsMargins(4, 1, 4, 1);
  h->addWidget(l);
  return {shp, l};
}

ui::Edit* CampoBanda(QWidget* parent, const QString& nome, int max, int larghezza, const QFont& font, QWidget** holder) {
  ui::Campo c = ui::creaCampo(parent, QStringLiteral("txt") + nome, QStringLiteral("eff") + nome);
  c.edit->setEffetto(c.eff);
  c.edit->setLunghezzaMassima(max);
  c.edit->setFont(font);
  c.edit->setTabNelCampo(false);
  c.holder->setFixedWidth(larghezza + 8);
  *holder = c.holder;
  return c.edit;
}

}  // namespace

void FormDocumento::controllaPartitaIva(ui::Edit* campo) {
  auto* f = new TfrmPartitaIva(this);
  f->txtPartitaIva->setText(core::Trim(campo->text()));
  ui::mostraPerUso(f);
}

void FormDocumento::controllaCodiceFiscale(ui::Edit* campo) {
  const QString s = core::Trim(campo->text());
  // A codice fiscale made of digits only is a partita IVA.
  if (!s.isEmpty() && core::SoloCifre(s)) {
    controllaPartitaIva(campo);
    return;
  }
  auto* f = new TfrmCodFisc(this);
  f->txtCodFisc->setText(s);
  ui::mostraPerUso(f);
}

FormDocumento::FormDocumento(QWidget* owner, const QString& chiave, const QString& oggetto, const QString& caption,
                             QSize massimo)
    : ui::Form(owner), chiave_(chiave) {
  setObjectName(oggetto);
  setCaption(caption);
  setWindowState(Qt::WindowMaximized);
  panContainer = CreaContenitore(this, massimo);
  TfrmTrovaClienti::destinazioni().registra(chiave_, this, [this](const ui::RecordGrezzo& r) { scriviCliente(r); });
}

void FormDocumento::costruisci() {
  creaControlli();
  collegaDocumento();
  collega();
  configuraEditore();
}

void FormDocumento::scriviCliente(const ui::RecordGrezzo& r) {
  // The client block only: the document keeps its number, rows and totals.
  using C = core::TSchedaCliente;
  ui::ScriviControllo(txtCliente, NomeCliente(r));
  ui::ScriviControllo(txtViaCliente, r.testo(C::IndirizzoRes));
  ui::ScriviControllo(txtCapCliente, r.testo(C::CapRes));
  ui::ScriviControllo(txtCittaCliente, r.testo(C::ComuneRes));
  ui::ScriviControllo(txtProvCliente, r.testo(C::ProvRes));
  ui::ScriviControllo(txtIvaCliente, r.testo(C::PartitaIva));
  ui::ScriviControllo(txtCodFiscCliente, r.testo(C::CodFisc));
}

QHBoxLayout* FormDocumento::creaBarra(int margine, bool conCaption, const std::function<void(BarraComandi&)>& dopoStampa,
                                      const std::function<void(BarraComandi&)>& dopoNumerazione) {
  BarraComandi b(panContainer, margine);
  b.blocco("shpNuovo");
  cmdNuovo = b.comando("cmdNuovo", "nuovo");
  cmdSalva = b.comando("cmdSalva", "salva");
  cmdTrova = b.comando("cmdTrova", "trova");
  cmdSospese = b.comando("cmdSospese", "ddt");
  b.blocco("shpStampa");
  cmdAnteprima = b.comando("cmdAnteprima", "anteprima");
  cmdStampa = b.comando("cmdStampa", "stampa", conCaption ? QStringLiteral("Stampa") : QString());
  cmdPDF = b.comando("cmdPDF", "pdf");
  if (dopoStampa) dopoStampa(b);
  b.blocco("shpRecord");
  cmdPrimo = b.comando("cmdPrimo", "primo");
  cmdIndietro = b.comando("cmdIndietro", "indietro");
  lblPosizione = new QLabel(b.pezzo());
  lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
  lblPosizione->setAlignment(Qt::AlignCenter);
  lblPosizione->setMinimumWidth(57);
  lblPosizione->setStyleSheet(QStringLiteral("font-weight: bold;"));
  b.aggiungi(lblPosizione);
  cmdAvanti = b.comando("cmdAvanti", "avanti");
  cmdUltimo = b.comando("cmdUltimo", "ultimo");
  b.blocco("shpNumerazione");
  cmdNumerazione = b.comando("cmdNumerazione", "nuovo", conCaption ? QStringLiteral("Numerazione") : QString());
  cmdEsporta = b.comando("cmdEsporta", "esporta");
  if (dopoNumerazione) dopoNumerazione(b);
  b.blocco("shpEsci");
  cmdGuida = b.comando("cmdGuida", "guida");
  cmdEsci = b.comando("cmdEsci", "esci");
  b.layout->addStretch(1);
  lblFile = Nascosta(panContainer, "lblFile", "lblFile");
  lblAnno = Nascosta(panContainer, "lblAnno", "lblAnno");
  lblInizio = Nascosta(panContainer, "lblInizio", "1");
  return b.layout;
}

QPushButton* FormDocumento::creaAnagrafiche(const QString& titoloCliente, const QString& nomePulsante,
                                            const QString& testoPulsante) {
  const QString pannello = QStringLiteral("background: white; border: 1px solid #B0C4DE;");
  panDitta = Riquadro(panContainer, QStringLiteral("panDitta"), pannello);
  panCliente = Riquadro(panContainer, QStringLiteral("panCliente"), pannello);
  panNumFattura = Riquadro(panContainer, QStringLiteral("panNumFattura"), pannello);

  // Name, street, post code, town, province, partita IVA and codice fiscale
  // with their check buttons: lines 0 to 3 of both panels; s is "Ditta" or "Cliente".
  auto anagrafica = [](QFrame* pan, const QString& s, const QString& titoloNome, std::initializer_list<QWidget*> accantoNome,
                       ui::Edit*& nome, ui::Edit*& via, ui::Edit*& cap, ui::Edit*& citta, ui::ComboProvincia*& prov,
                       ui::Edit*& iva, ui::Edit*& codFisc, ui::Comando*& btnIva, ui::Comando*& btnCodFisc) {
    auto tit = [&](const char* campo, const char* testo) {
      return Titolo(pan, QStringLiteral("tit") + QLatin1String(campo) + s, QString::fromUtf8(testo));
    };
    QGridLayout* g = GrigliaPannello(pan);
    ui::Campo n = CampoDocumento(pan, s, 50);
    nome = n.edit;
    RigaPannello(g, 0, 0, Titolo(pan, QStringLiteral("tit") + s, titoloNome), Accanto(n.holder, accantoNome), 3);
    ui::Campo v = CampoDocumento(pan, QStringLiteral("Via") + s, 50);
    via = v.edit;
    RigaPannello(g, 1, 0, tit("Via", "Via e numero civico:"), v.holder, 3);
    ui::Campo c = CampoDocumento(pan, QStringLiteral("Cap") + s, 12, 62);
    cap = c.edit;
    ui::Campo t = CampoDocumento(pan, QStringLiteral("Citta") + s, 50);
    citta = t.edit;
    ui::CampoProvincia p = ui::creaCampoProvincia(pan, QStringLiteral("txtProv") + s, QStringLiteral("effProv") + s);
    prov = p.combo;
    // On the edit too: a style sheet above stops a later font from reaching it.
    prov->setFont(FontCampiDocumento());
    prov->edit()->setFont(FontCampiDocumento());
    RigaPannello(g, 2, 0, tit("Cap", "CAP:"), c.holder);
    RigaPannello(g, 2, 1, tit("Citta", "Città:"), t.holder);
    RigaPannello(g, 2, 2, tit("Prov", "Prov."), p.holder);
    ui::Campo i = CampoDocumento(pan, QStringLiteral("Iva") + s, 30);
    iva = i.edit;
    btnIva = Piccolo(pan, QStringLiteral("btnIva") + s, "ok");
    ui::Campo f = CampoDocumento(pan, QStringLiteral("CodFisc") + s, 30);
    codFisc = f.edit;
    btnCodFisc = Piccolo(pan, QStringLiteral("btnCodFisc") + s, "ok");
    RigaPannello(g, 3, 0, tit("Iva", "Partita IVA:"), Accanto(i.holder, {btnIva}));
    RigaPannello(g, 3, 1, tit("CodFisc", "Codice fiscale:"), Accanto(f.holder, {btnCodFisc}), 2);
    return g;
  };

  btnLogo = Piccolo(panDitta, QStringLiteral("btnLogo"), "logo");
  btnCancDitta = Piccolo(panDitta, QStringLiteral("btnCancDitta"), "nuovo");
  QGridLayout* g = anagrafica(panDitta, QStringLiteral("Ditta"), QStringLiteral("Ditta emittente:"), {btnLogo, btnCancDitta},
                              txtDitta, txtViaDitta, txtCapDitta, txtCittaDitta, txtProvDitta, txtIvaDitta, txtCodFiscDitta,
                              btnIvaDitta, btnCodFiscDitta);
  ui::Campo l1 = CampoDocumento(panDitta, QStringLiteral("Libero01"), 50);
  txtLibero01 = l1.edit;
  ui::Campo l2 = CampoDocumento(panDitta, QStringLiteral("Libero02"), 50);
  txtLibero02 = l2.edit;
  RigaPannello(g, 4, 0, Titolo(panDitta, QStringLiteral("titLibero01"), QStringLiteral("Campo libero 1:")), l1.holder);
  RigaPannello(g, 4, 1, Titolo(panDitta, QStringLiteral("titLibero02"), QStringLiteral("Campo libero 2:")), l2.holder, 2);

  impCliente = Piccolo(panCliente, QStringLiteral("impCliente"), "avanti");
  g = anagrafica(panCliente, QStringLiteral("Cliente"), titoloCliente, {impCliente}, txtCliente, txtViaCliente,
                 txtCapCliente, txtCittaCliente, txtProvCliente, txtIvaCliente, txtCodFiscCliente, btnIvaCliente,
                 btnCodFiscCliente);
  ui::Campo rif = CampoDocumento(panCliente, QStringLiteral("Riferimenti"), 50);
  txtRiferimenti = rif.edit;
  pulsanteDati_ = ui::creaPulsante(panCliente, nomePulsante, testoPulsante);
  RigaPannello(g, 4, 0, Titolo(panCliente, QStringLiteral("titRiferimenti"), QStringLiteral("Riferimenti:")),
               Accanto(rif.holder, {pulsanteDati_}), 3);
  return pulsanteDati_;
}

void FormDocumento::creaMemorie(std::initializer_list<Memoria> memorie) {
  trasporto_.clear();
  for (const Memoria& m : memorie) {
    *m.etichetta = Nascosta(panCliente, m.nome, m.testo);
    trasporto_.push_back({*m.etichetta, QString::fromLatin1(m.memo), QString::fromUtf8(m.didascalia)});
  }
}

void FormDocumento::creaNumero(const QString& titolo, int max, int larghezza, const QString& immagine,
                               QSize dimensioneImmagine, bool riquadro, int maxData, int larghezzaData) {
  QGridLayout* g = GrigliaPannello(panNumFattura);
  QFrame* bianco =
      riquadro ? Riquadro(panNumFattura, QStringLiteral("shpNumFattura"), QStringLiteral("background: white;"))
               : nullptr;
  QWidget* parent = bianco ? static_cast<QWidget*>(bianco) : panNumFattura;
  imgLente = new QLabel(parent);
  imgLente->setObjectName(QStringLiteral("imgLente"));
  imgLente->setPixmap(ui::Artwork::immagine(immagine, dimensioneImmagine));
  ui::Campo num = CampoDocumento(parent, QStringLiteral("NumFatt"), max, larghezza);
  txtNumFatt = num.edit;
  txtNumFatt->setAlignment(Qt::AlignCenter);
  QLabel* didascalia = Titolo(parent, QStringLiteral("titNumFatt"), titolo, true);
  if (bianco) {
    // The picture beside the caption and the number, on white.
    auto* r = new QGridLayout(bianco);
    r->addWidget(imgLente, 0, 0, 2, 1);
    r->addWidget(didascalia, 0, 1);
    r->addWidget(num.holder, 1, 1);
    g->addWidget(bianco, 0, 0, 2, 1);
  } else {
    RigaPannello(g, 0, 0, didascalia, Accanto(num.holder, {imgLente}));
  }
  creaPagamento(g, maxData, larghezzaData);
}

void FormDocumento::creaPagamento(QGridLayout* g, int maxData, int larghezzaData) {
  ui::Campo data = CampoDocumento(panNumFattura, QStringLiteral("Data"), maxData, larghezzaData);
  txtData = data.edit;
  txtData->setAlignment(Qt::AlignCenter);
  impOggi = Piccolo(panNumFattura, QStringLiteral("impOggi"), "avanti");
  RigaPannello(g, 1, 0, Titolo(panNumFattura, QStringLiteral("titData"), QStringLiteral("Data emissione:"), true),
               Accanto(data.holder, {impOggi}));
  const std::array<std::tuple<const char*, const char*, ui::Edit**>, 3> righe{{
      {"Pagamento", "Pagamento:", &txtPagamento},
      {"Banca", "Banca d'appoggio:", &txtBanca},
      {"Iban", "IBAN:", &txtIban},
  }};
  int r = 2;
  for (auto [nome, titolo, edit] : righe) {
    ui::Campo c = CampoDocumento(panNumFattura, QString::fromLatin1(nome), 50, 184);
    *edit = c.edit;
    RigaPannello(g, r++, 0, Titolo(panNumFattura, QStringLiteral("tit") + QLatin1String(nome), QString::fromLatin1(titolo)),
                 c.holder);
  }
}

void FormDocumento::creaRighe(int larghezzaImporto) {
  using C = ui::ColonnaRighe;
  const auto numero = ui::Filtro::CifreVirgola;
  std::vector<C> tabella{
      {.prefisso = "txtQuant", .serie = "Quant", .titolo = QStringLiteral("Quant."), .larghezza = 54, .capacita = 6,
       .filtro = numero, .allineamento = Qt::AlignHCenter, .piuLargo = ui::piuLargo::Cifre(6)},
      {.prefisso = "txtCodice", .serie = "Codice", .titolo = QStringLiteral("Codice articolo:"), .larghezza = 142,
       .capacita = 20},
      {.prefisso = "txtDesc", .serie = "Descrizione", .titolo = QStringLiteral("Descrizione:"), .larghezza = 300,
       .capacita = 55},
      {.prefisso = "txtPrezzo", .serie = "Prezzo", .titolo = QStringLiteral("Prezzo:"), .larghezza = 108,
       .capacita = 10, .filtro = numero, .allineamento = Qt::AlignRight, .piuLargo = ui::piuLargo::Cifre(10)},
      {.prefisso = "txtPercSconto", .serie = "PercSconto", .titolo = QStringLiteral("% Sc."), .larghezza = 54,
       .capacita = 6, .filtro = numero, .allineamento = Qt::AlignHCenter, .piuLargo = ui::piuLargo::kPercentuale},
      {.prefisso = "txtImporto", .tipo = C::Importo, .serie = "Importo", .titolo = QStringLiteral("Importo tot."),
       .larghezza = larghezzaImporto, .allineamento = Qt::AlignRight},
      {.prefisso = "chkEs", .tipo = C::Spunta, .serie = "Esente", .titolo = QStringLiteral("Es."), .larghezza = 26,
       .suggerimento = QStringLiteral("Contrassegna come articolo esente da IVA.")},
      {.prefisso = "impMag", .tipo = C::Pulsante, .larghezza = 22, .invio = false,
       .suggerimento = QStringLiteral("Importa i dati dell'articolo dal magazzino."), .icona = QStringLiteral("avanti")},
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
    // Labels let the pointer through to what lies beneath.
    txtImporto[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    righe_->numero(k)->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  for (int c = 0; c < righe_->colonne(); ++c)
    for (int p = 1; p <= kPagine; ++p)
      if (QLabel* t = righe_->titolo(c, p)) t->setAttribute(Qt::WA_TransparentForMouseEvents);
  for (int p = 1; p <= kPagine; ++p) grpPage[size_t(p - 1)] = righe_->pagina(p);
}

BandeDocumento FormDocumento::creaBande(const QString& titoloTotale, const QString& spunta) {
  QWidget* parent = panContainer;
  const QFont campi = FontCampiDocumento();
  BandeDocumento b{};
  b.totali = new QGridLayout;
  const char* nomi[] = {"TotImponibile", "TotImposta", "TotIva", "TotEsente"};
  const char* titoli[] = {"Tot. imponibile:", "Tot. imposta:", "Tot. IVA inclusa:", "Tot. esente:"};
  QLabel** etichette[] = {&txtTotImponibile, &txtTotImposta, &txtTotIva, &txtTotEsente};
  for (int i = 0; i < 4; ++i) {
    const QString n = QString::fromLatin1(nomi[i]);
    auto [shp, l] = Totale(parent, n, QStringLiteral("background: #DFE8E9;"));
    shp->setFixedWidth(121);
    *etichette[i] = l;
    const int c = i == 0 ? 0 : i + 1;  // the rate stands in column 1
    b.totali->addWidget(Didascalia(parent, QStringLiteral("tit") + n, QString::fromUtf8(titoli[i])), 0, c);
    b.totali->addWidget(shp, 1, c);
  }
  auto [shpTotFattura, totFattura] = Totale(parent, QStringLiteral("TotFattura"), QStringLiteral("background: white;"));
  txtTotFattura = totFattura;
  txtTotFattura->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold; font-size: 14px;"));
  auto* titTot = Didascalia(shpTotFattura, QStringLiteral("titTotFattura"), titoloTotale);
  titTot->setStyleSheet(QStringLiteral("color: crimson; font-weight: bold;"));
  static_cast<QHBoxLayout*>(shpTotFattura->layout())->insertWidget(0, titTot);
  QWidget* ivaHolder = nullptr;
  txtPercIva = CampoBanda(parent, QStringLiteral("PercIva"), 10, 47, campi, &ivaHolder);
  txtPercIva->setAlignment(Qt::AlignCenter);
  txtPercIva->setFiltro(ui::Filtro::CifreVirgola);
  cmdCalcola = ui::creaPulsante(parent, QStringLiteral("cmdCalcola"), QStringLiteral("Calcola"));
  b.totali->addWidget(Didascalia(parent, QStringLiteral("titPercIva"), QStringLiteral("IVA:")), 0, 1);
  auto* ivaRiga = new QHBoxLayout;
  ivaRiga->addWidget(ivaHolder);
  auto* perc = new QLabel(QStringLiteral("%"), parent);
  perc->setObjectName(QStringLiteral("lblPercIva"));
  ivaRiga->addWidget(perc);
  b.totali->addLayout(ivaRiga, 1, 1);
  b.totali->addWidget(cmdCalcola, 0, 5, 2, 1);
  b.totali->addWidget(shpTotFattura, 0, 6, 2, 1);
  b.totali->setColumnStretch(6, 1);

  QFrame* shpInfo = Riquadro(parent, QStringLiteral("shpInfo"), QStringLiteral("background: #5770DA;"));
  // At least its design width, and up to the notes, so the longest hint fits.
  shpInfo->setMinimumWidth(449);
  panInfo = new QLabel(ui::kProntoNuovaScheda, shpInfo);
  panInfo->setObjectName(QStringLiteral("panInfo"));
  panInfo->setStyleSheet(QStringLiteral("color: white; ") + ui::StileFont(ui::Famiglia::Tahoma, 12));
  auto* hInfo = new QHBoxLayout(shpInfo);
  hInfo->addWidget(panInfo);
  QWidget* noteHolder = nullptr;
  txtNote = CampoBanda(parent, QStringLiteral("Note"), 250, 320, campi, &noteHolder);
  chkSaldata = new QCheckBox(spunta, parent);
  chkSaldata->setObjectName(QStringLiteral("chkSaldata"));
  b.fondo = new QHBoxLayout;
  b.fondo->addWidget(shpInfo, 1);
  b.fondo->addWidget(Didascalia(parent, QStringLiteral("titNote"), QStringLiteral("NOTE:")));
  b.fondo->addWidget(noteHolder);
  b.fondo->addWidget(chkSaldata);
  return b;
}

void FormDocumento::componi(QHBoxLayout* barra, const BandeDocumento& bande) {
  auto* testa = new QHBoxLayout;
  testa->addWidget(panDitta, 4);
  testa->addWidget(panCliente, 4);
  testa->addWidget(panNumFattura, 2);
  auto* v = new QVBoxLayout(panContainer);
  v->addLayout(barra);
  v->addLayout(testa);
  v->addWidget(righe_->pagine());
  v->addLayout(bande.totali);
  v->addLayout(bande.fondo);

  // The IBAN's widest form is wider than its field at the header's face, and
  // the panel keeps its width: the narrow face, at the same size, fits it.
  txtIban->setFont(ui::FontSchermo(ui::Famiglia::ArialNarrow, 12, true));
  // Codes, the number and the date of their widest form show whole.
  namespace pl = ui::piuLargo;
  for (auto [campo, testo] : std::initializer_list<std::pair<ui::Edit*, QString>>{
           {txtIvaDitta, pl::kPartitaIva},
           {txtIvaCliente, pl::kPartitaIva},
           {txtCodFiscDitta, pl::kCodiceFiscale},
           {txtCodFiscCliente, pl::kCodiceFiscale},
           {txtCapDitta, pl::kCap},
           {txtCapCliente, pl::kCap},
           {txtNumFatt, pl::Cifre(10)},
           {txtData, pl::kData},
           {txtIban, pl::kIban},
       })
    ui::mostraIntero(campo, testo);

  // Field behaviours fixed at creation.
  txtIvaDitta->setFiltro(ui::Filtro::Cifre);
  txtIvaCliente->setFiltro(ui::Filtro::Cifre);
  for (ui::Edit* e : {txtCodFiscDitta, txtCodFiscCliente, txtIban, txtProvDitta->edit()}) e->setMaiuscolo(true);
  // The client's province is normalised again when the user leaves it.
  txtProvCliente->edit()->setTrasforma(ui::Trasforma::TrimMaiuscolo, ui::Momento::Digitando, true);
  txtProvDitta->setSvuotaAlFuoco(true);
  txtProvCliente->setSvuotaAlFuoco(true);
}

void FormDocumento::impostaSuggerimenti(const NomeDocumento& nome, std::vector<ui::Suggerimento> s) {
  // The shared commands speak of the document on screen ("il Documento di
  // Trasporto corrente", "la fattura proforma corrente"), with the words that agree with it.
  const bool f = nome.femminile;
  auto a = [f](const char* maschile, const char* femminile) { return QString::fromLatin1(f ? femminile : maschile); };
  const QString il = a("il ", "la ");
  const QString& uno = nome.singolare;
  const QString& tutti = nome.plurale;
  for (ui::Suggerimento r : std::initializer_list<ui::Suggerimento>{
           {cmdSalva, "Salva o aggiorna " + il + uno + " corrente."},
           {cmdTrova, "Trova " + a("un ", "una ") + uno + " in archivio."},
           {cmdStampa, "Stampa " + il + uno + " corrente."},
           {cmdAnteprima, "Visualizza l'anteprima di stampa " + a("del ", "della ") + uno + " corrente."},
           {cmdPDF, "Esporta " + il + uno + " corrente in formato PDF."},
           {cmdPrimo, "Visualizza " + a("il primo ", "la prima ") + uno + " in archivio."},
           {cmdIndietro, "Visualizza " + il + uno + " precedente in archivio."},
           {cmdAvanti, "Visualizza " + il + uno + a(" successivo", " successiva") + " in archivio."},
           {cmdUltimo, "Visualizza " + a("l'ultimo ", "l'ultima ") + uno + " in archivio."},
           {cmdEsporta, "Esporta " + a("i ", "le ") + tutti + " in archivio in un file di Microsoft Excel."},
           {cmdNumerazione, "Imposta il numero iniziale per la numerazione " + a("dei ", "delle ") + tutti + "."},
           {pulsanteDati_, QStringLiteral("Apri la finestra per l'inserimento dei dati del trasporto.")},
       })
    s.push_back(r);
  const QString iva = QStringLiteral("Controlla il numero di partita IVA.");
  const QString cf = QStringLiteral("Controlla il codice fiscale.");
  for (ui::Suggerimento r : std::initializer_list<ui::Suggerimento>{
           {cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
           {cmdEsci, QStringLiteral("Esci da questa schermata di lavoro.")},
           {cmdCalcola, QStringLiteral("Effettua il calcolo dei totali.")},
           {btnLogo, QStringLiteral("Carica il logo della Ditta emittente.")},
           {btnCancDitta, QStringLiteral("Cancella i dati della Ditta emittente.")},
           {btnIvaDitta, iva},
           {btnIvaCliente, iva},
           {btnCodFiscDitta, cf},
           {btnCodFiscCliente, cf},
           {impCliente, QStringLiteral("Importa i dati del cliente dall'archivio anagrafico.")},
           {impOggi, QStringLiteral("Inserisci la data corrente.")},
       })
    s.push_back(r);
  for (const ui::Suggerimento& r : righe_->suggerimenti()) s.push_back(r);
  suggerimenti_ = std::move(s);
}

void FormDocumento::collegaDocumento() {
  using F = FormDocumento;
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
  for (auto [b, campo] : {std::pair{btnIvaDitta, txtIvaDitta}, std::pair{btnIvaCliente, txtIvaCliente}})
    ui::collega(b, this, [this, c = campo] { controllaPartitaIva(c); });
  for (auto [b, campo] : {std::pair{btnCodFiscDitta, txtCodFiscDitta}, std::pair{btnCodFiscCliente, txtCodFiscCliente}})
    ui::collega(b, this, [this, c = campo] { controllaCodiceFiscale(c); });
  ui::spuntaConInvio(chkSaldata);
  for (QCheckBox* c : chkEs) ui::spuntaConInvio(c);
  righe_->suPulsante(7, [this](int k) { impMagClick(k); });

  // Number fields of a row: every key that reaches them empties the amounts
  // first, and leaving rewrites the number.
  for (int k = 0; k < kRighe; ++k) {
    const size_t i = size_t(k);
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
  ui::collega(txtPercIva, &ui::Edit::tastoGiu, this, [this] { svuotaImporti(-1); });
  ui::collega(txtPercIva, &ui::Edit::uscito, this, [this] {
    txtPercIva->setText(core::NormalizzaQuantita(txtPercIva->text(), 4, txtPercIva->text(), QString()));
  });
}

void FormDocumento::configuraDocumento(const core::Tracciato& t, int primoTotale, const QString& mancaNumero,
                                       const QString& mancaData, std::function<bool()> primaDegliObbligatori) {
  ui::ConfigEditore c;
  c.tracciato = &t;
  c.percorso = [this] { return core::Trim(lblFile->text()); };
  int campo = 0;
  for (QWidget* w : std::initializer_list<QWidget*>{
           txtNumFatt,    txtData,        txtDitta,        txtViaDitta,    txtCapDitta,   txtCittaDitta,
           txtProvDitta,  txtIvaDitta,    txtCodFiscDitta, txtLibero01,    txtLibero02,   txtCliente,
           txtViaCliente, txtCapCliente,  txtCittaCliente, txtProvCliente, txtIvaCliente, txtCodFiscCliente,
           txtRiferimenti, txtPagamento,  txtBanca,        txtIban})
    c.campi.push_back({campo++, w});
  for (const Trasporto& t : trasporto_) c.campi.push_back({campo++, t.etichetta});
  for (const ui::Legame& r : righe_->legami(t)) c.campi.push_back(r);
  campo = primoTotale;
  for (QWidget* w : std::initializer_list<QWidget*>{txtTotImponibile, txtPercIva, txtTotImposta, txtTotIva, txtTotEsente,
                                                    txtTotFattura, txtNote, chkSaldata})
    c.campi.push_back({campo++, w});
  c.primoCampo = txtCliente;
  c.obbligatori = {
      {txtCliente,
       QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.")},
      {txtNumFatt, mancaNumero},
      {txtData, mancaData},
  };
  c.chiave = chiave_;
  c.icone = ui::kIconeDocumenti;
  c.lblPosizione = lblPosizione;
  c.panInfo = panInfo;
  c.primaDegliObbligatori = std::move(primaDegliObbligatori);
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

std::array<QWidget*, core::kVociDitta> FormDocumento::ditta() const {
  return {txtDitta,    txtViaDitta, txtCapDitta,  txtCittaDitta, txtProvDitta, txtIvaDitta, txtCodFiscDitta,
          txtLibero01, txtLibero02, txtPagamento, txtBanca,      txtIban,      txtPercIva};
}

void FormDocumento::mostraDitta() {
  const auto c = ditta();
  const core::DatiDitta d = core::LeggiDitta();
  core::DatiDitta mostrata;
  for (size_t i = 0; i < c.size(); ++i) {
    ui::Editore::impostaTesto(c[i], d[i]);
    // As the control holds it, so that a value nobody touched compares equal on close.
    mostrata[i] = ui::Editore::testo(c[i]);
  }
  dittaMostrata_ = mostrata;
}

void FormDocumento::salvaDitta() {
  if (!dittaMostrata_) return;  // never shown: nothing of ours to write
  const auto c = ditta();
  core::DatiDitta d;
  std::array<bool, core::kVociDitta> cambiate{};
  bool qualcuna = false;
  for (size_t i = 0; i < c.size(); ++i) {
    d[i] = ui::Editore::testo(c[i]);
    cambiate[i] = d[i] != (*dittaMostrata_)[i];
    qualcuna = qualcuna || cambiate[i];
  }
  // Another copy may have saved the block since it was shown: what this
  // editor did not change keeps what the file holds now.
  if (!qualcuna) return;
  try {
    core::ScriviDitta(d, cambiate);
  } catch (const core::ErroreFile& e) {
    // The user still leaves the editor; the settings file keeps its old block.
    ui::avviso(core::AvvisoErrore(e, core::kMessaggioImpostazioni));
  }
}

void FormDocumento::btnCancDittaClick() {
  const auto c = ditta();
  for (size_t i = 0; i < 9; ++i) {
    if (auto* co = qobject_cast<QComboBox*>(c[i])) co->setEditText(QString());
    else ui::Editore::impostaTesto(c[i], QString());
  }
  c[0]->setFocus();
}

core::Calcolo FormDocumento::calcola() {
  std::array<core::RigaCalcolo, core::kRigheDocumento> righe;
  for (size_t k = 0; k < righe.size(); ++k)
    righe[k] = {txtQuant[k]->text(), txtPrezzo[k]->text(), txtPercSconto[k]->text(), txtImporto[k]->text(),
                chkEs[k]->isChecked()};
  const core::Calcolo r = core::CalcolaDocumento(righe, txtPercIva->text());
  for (size_t k = 0; k < righe.size(); ++k) {
    txtQuant[k]->setText(r.righe[k].quant);
    txtPrezzo[k]->setText(r.righe[k].prezzo);
    txtImporto[k]->setText(r.righe[k].importo);
  }
  txtPercIva->setText(r.percIva);
  const std::array<QString, 5> totali{r.totImponibile, r.totImposta, r.totIva, r.totEsente, r.totFattura};
  for (size_t i = 0; i < totali.size(); ++i) etichetteTotali()[i]->setText(totali[i]);
  return r;
}

bool FormDocumento::calcoloPerSalvare() {
  const core::Calcolo r = calcola();
  if (r.errore == core::PuntoErrore::Nessuno) return true;
  // A save never stores the totals of a failed calculation.
  ui::avviso(kValoriNonValidi);
  if (r.errore == core::PuntoErrore::Aliquota) {
    fuocoSu(txtPercIva);
  } else {
    const size_t k = size_t(r.rigaErrore);
    QWidget* campo = r.errore == core::PuntoErrore::Sconto   ? static_cast<QWidget*>(txtPercSconto[k])
                     : r.errore == core::PuntoErrore::Prezzo ? static_cast<QWidget*>(txtPrezzo[k])
                                                             : static_cast<QWidget*>(txtQuant[k]);
    fuocoSu(campo);
  }
  return false;
}

bool FormDocumento::numeriSenzaTagli() {
  // The first field that would lose digits before the comma (or part of an
  // exponent form) stops the save; a row's amount stops at its quantity.
  auto perde = [](const QString& t, int capacita) { return core::TaglioPerdeValore(t, capacita); };
  QWidget* fermo = nullptr;
  for (size_t i = 0; i < txtQuant.size() && !fermo; ++i) {
    if (perde(txtQuant[i]->text(), 6) || perde(txtImporto[i]->text(), 10)) fermo = txtQuant[i];
    else if (perde(txtPrezzo[i]->text(), 10)) fermo = txtPrezzo[i];
    else if (perde(txtPercSconto[i]->text(), 6)) fermo = txtPercSconto[i];
  }
  if (!fermo && perde(txtPercIva->text(), 10)) fermo = txtPercIva;
  for (QLabel* l : etichetteTotali())
    if (!fermo && perde(l->text(), 10)) fermo = txtPercIva;
  if (!fermo) return true;
  ui::avviso(kImportiElevati);
  fuocoSu(fermo);
  return false;
}

void FormDocumento::FormShow() {
  mostraDitta();
  PulisciScheda();
}

void FormDocumento::FormClose() {
  salvaDitta();
  ui::mostraLanciatore();
  hide();
}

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

void FormDocumento::fuocoSu(QWidget* w) {
  for (int p = 1; p <= kPagine; ++p)
    if (righe_->pagina(p)->isAncestorOf(w)) righe_->mostraPagina(p);
  w->setFocus(Qt::OtherFocusReason);
}

void FormDocumento::svuotaImporti(int riga) {
  if (riga >= 0) txtImporto[size_t(riga)]->clear();
  for (QLabel* l : etichetteTotali()) l->clear();
}

bool FormDocumento::prepara() {
  if (!core::DataValida(txtData->text())) {
    ui::avviso(QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                              "necessario indicare una data valida nel formato gg/mm/anno."));
    fuocoSu(txtData);
    return false;
  }
  return numeriSenzaTagli();
}

void FormDocumento::nuovoDocumento(const QString& sezione, const QString& suffisso) {
  lblInizio->setText(core::LeggiNumerazione(sezione, core::kChiaveInizio));
  if (core::Trim(lblInizio->text()).isEmpty()) lblInizio->setText(QStringLiteral("1"));
  qint64 n = 0;
  if (!editore_.conArchivio(editore_.config().icone.nuovo, [&n](core::Archivio& a) { n = a.conta(); })) return;
  PulisciScheda();
  const std::optional<qint64> nuovo = core::NumeroNuovoDocumento(lblInizio->text(), n);
  if (!nuovo) {
    ui::errore(core::kMessaggioArchivio);
    return;
  }
  txtNumFatt->setText(QString::number(*nuovo) + suffisso);
  txtData->setText(core::ScriviData(QDate::currentDate()));
  txtCliente->setFocus();
}

void FormDocumento::mostraArticoli(TfrmImportaMagazzinoDoc* f, const QString& prefisso, int riga) {
  f->lblMemory->setText(prefisso + QStringLiteral("%1").arg(riga, 2, 10, QLatin1Char('0')));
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
  f->lblMemory->setText(chiave_);
  ui::mostraPerUso(f);
}

void FormDocumento::btnLogoClick() { ui::mostraPerUso(new TfrmLogo(this)); }

}  // namespace documenti
