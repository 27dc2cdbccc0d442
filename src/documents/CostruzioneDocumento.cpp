// The editor window's building steps, in the order FormDocumento declares
// them: command bar, issuer and client panels, transport labels, number
// panel, item rows, totals and bottom bands, layout, hints.
#include "documents/Documento.h"

#include <QCheckBox>
#include <QVBoxLayout>
#include <tuple>

#include "ui/Artwork.h"
#include "ui/Caratteri.h"
#include "ui/Controlli.h"
#include "ui/Editore.h"
#include "ui/RigheDocumento.h"

namespace documents {

namespace {

// A small picture command beside a header field.
ui::Comando* Piccolo(QWidget* parent, const QString& nome, const char* icona) {
  auto* c = new ui::Comando(parent, nome, QString(), QString::fromLatin1(icona));
  c->setIconSize(QSize(18, 18));
  return c;
}


// Makes a bold caption for the totals and bottom bands; the caller places it. A later
// setStyleSheet replaces this sheet as a whole, so a caller that changes the colour must state the
// bold again, as creaBande does for the grand total's heading.
QLabel* Didascalia(QWidget* parent, const QString& nome, const QString& testo) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(nome);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);  // the pointer reaches what lies beneath
  l->setStyleSheet(QStringLiteral("color: black; font-weight: bold;"));
  return l;
}

// An amount label on its rectangle; the rectangle goes in the layout.
std::pair<QFrame*, QLabel*> Totale(QWidget* parent, const QString& n, const QString& sfondo) {
  // Both names come from the same n: "TotIva" gives the rectangle shpTotIva and the amount
  // txtTotIva.
  QFrame* shp = Riquadro(parent, QStringLiteral("shp") + n, sfondo);
  auto* l = new QLabel(QStringLiteral("0,00"), shp);
  l->setObjectName(QStringLiteral("txt") + n);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  l->setStyleSheet(QStringLiteral("font-weight: bold;"));
  // The amount follows its rectangle's size through this layout. It has to stay a QHBoxLayout:
  // creaBande casts it back to one to put the grand total's heading in front of the amount.
  auto* h = new QHBoxLayout(shp);
  h->setContentsMargins(4, 1, 4, 1);
  h->addWidget(l);
  return {shp, l};
}

// Returns the edit and hands its holder back through the last argument, which is written without a
// test and so must point to a real variable. The holder, not the edit, is what goes in a layout.
ui::Edit* CampoBanda(QWidget* parent, const QString& nome, int max, int larghezza, const QFont& font, QWidget** holder) {
  ui::Campo c = ui::creaCampo(parent, QStringLiteral("txt") + nome, QStringLiteral("eff") + nome);
  c.edit->setEffetto(c.eff);
  c.edit->setLunghezzaMassima(max);
  c.edit->setFont(font);
  c.edit->setTabNelCampo(false);
  // The fixed width goes on the holder, 8 pixels more than asked for: the VAT rate's 47 becomes 55
  // and the notes' 320 becomes 328.
  c.holder->setFixedWidth(larghezza + 8);
  *holder = c.holder;
  return c.edit;
}


}  // namespace

// Builds the command bar from left to right, so the order of the calls is the order on screen. The
// two callbacks let a window add its own commands: dopoStampa after the PDF command in the print
// block, dopoNumerazione after the export command in the numbering block. An empty callback is
// skipped. Needs panContainer to exist.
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
  // Only this command and cmdNumerazione depend on conCaption; without it they get an empty
  // caption like the others.
  cmdStampa = b.comando("cmdStampa", "stampa", conCaption ? QStringLiteral("Stampa") : QString());
  cmdPDF = b.comando("cmdPDF", "pdf");
  if (dopoStampa) dopoStampa(b);
  b.blocco("shpRecord");
  cmdPrimo = b.comando("cmdPrimo", "primo");
  cmdIndietro = b.comando("cmdIndietro", "indietro");
  // The position is a plain label and not a command, so it is made by hand on the bar's current
  // piece and then added. Its place between cmdIndietro and cmdAvanti comes from where this stands
  // among the calls.
  lblPosizione = new QLabel(b.pezzo());
  lblPosizione->setObjectName(QStringLiteral("lblPosizione"));
  lblPosizione->setAlignment(Qt::AlignCenter);
  // A short text still takes 57 pixels, so the arrows on its two sides do not close in on it.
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
  // The stretch takes the spare width at the end and keeps the blocks together on the left.
  b.layout->addStretch(1);
  // These three labels hold text for the window and are not added to the bar. Until they are
  // filled, lblFile and lblAnno contain their own names, so testing them for empty text does not
  // tell whether a value has been set; lblInizio starts from 1.
  lblFile = Nascosta(panContainer, "lblFile", "lblFile");
  lblAnno = Nascosta(panContainer, "lblAnno", "lblAnno");
  lblInizio = Nascosta(panContainer, "lblInizio", "1");
  // The helper b ends here but its layout lives on; componi gives it a place in the panel's
  // vertical layout.
  return b.layout;
}

// Creates the three header panels and fills the first two; panNumFattura stays empty for
// creaNumero. It must therefore run before creaNumero and creaMemorie, which build on these
// panels, and before componi, which places them. The button it returns is also kept in
// pulsanteDati_, where impostaSuggerimenti finds it.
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
    // Names a heading after its field and panel: "Cap" with s equal to "Ditta" gives titCapDitta.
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

  // These two buttons must be made before the call below, because its braces copy the pointers as
  // they are at that moment.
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
  // From here g is the client's grid, so any line meant for the issuer's panel has to be added
  // above this call.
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

// Makes one label for each piece of transport data and lists it in trasporto_ with its memo name
// and heading. The labels are children of panCliente, so creaAnagrafiche must have run.
void FormDocumento::creaMemorie(std::initializer_list<Memoria> memorie) {
  // A second call starts the list afresh, but labels made by an earlier call remain children of
  // the panel.
  trasporto_.clear();
  for (const Memoria& m : memorie) {
    *m.etichetta = Nascosta(panCliente, m.nome, m.testo);
    // m.etichetta points to the window's own pointer, which the line above has just set; reading
    // it earlier would store a stale value. The heading is read as UTF-8, so it may hold accented
    // letters, while the memo name is Latin-1.
    trasporto_.push_back({*m.etichetta, QString::fromLatin1(m.memo), QString::fromUtf8(m.didascalia)});
  }
}

// Builds the number in one of two forms, then has creaPagamento finish the same panel. With
// riquadro the picture, caption and number sit together in a white frame; without it they form an
// ordinary panel line with the picture beside the number.
void FormDocumento::creaNumero(const QString& titolo, int max, int larghezza, const QString& immagine,
                               QSize dimensioneImmagine, bool riquadro, int maxData, int larghezzaData) {
  QGridLayout* g = GrigliaPannello(panNumFattura);
  QFrame* bianco =
      riquadro ? Riquadro(panNumFattura, QStringLiteral("shpNumFattura"), QStringLiteral("background: white;"))
               : nullptr;
  // The widgets are created on the frame when there is one, so that they show over its white, and
  // directly on the panel otherwise.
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
    // The picture spans both rows, level with the caption above and the number below.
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
  // Each entry carries the address of the window's pointer, so the loop can set it. The first
  // string names both field and heading: "Iban" gives titIban.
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

// Describes the item columns once, lets RigheDocumento build all the rows from them, then copies
// the widgets' pointers into the window's arrays, through which other code reaches the cells by
// name. Only the amount column's width is left to the caller.
void FormDocumento::creaRighe(int larghezzaImporto) {
  using C = ui::ColonnaRighe;
  // The numeric columns take this filter; code and description set none.
  const auto numero = ui::Filtro::CifreVirgola;
  // The order here fixes the column indexes 0 to 7 used in the loop below, so a column inserted or
  // moved must be followed there. Fields left out keep the defaults of ColonnaRighe: the first
  // five columns name no type and are read back as edits. Designated initializers must also follow
  // the order in which the struct declares its fields.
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
  // The table is moved into the new object and must not be read after this; the column count is
  // asked of righe_ instead.
  righe_ = new ui::RigheDocumento(
      panContainer, std::move(tabella),
      ui::RigheDocumento::Testi{QStringLiteral("Visualizza i prossimi cinque articoli."),
                                QStringLiteral("Visualizza i cinque articoli precedenti."),
                                QStringLiteral("PRODOTTI E SERVIZI FORNITI")});
  // Rows count from 1 and the arrays from 0: row 1 goes to index 0 and row kRighe to index kRighe
  // - 1.
  for (int k = 1; k <= kRighe; ++k) {
    const size_t i = size_t(k - 1);
    txtQuant[i] = righe_->edit(0, k);
    txtCodice[i] = righe_->edit(1, k);
    txtDesc[i] = righe_->edit(2, k);
    txtPrezzo[i] = righe_->edit(3, k);
    txtPercSconto[i] = righe_->edit(4, k);
    // The amount is a label and not an edit, so the user cannot type in it.
    txtImporto[i] = righe_->etichetta(5, k);
    chkEs[i] = righe_->spunta(6, k);
    impMag[i] = righe_->pulsante(7, k);
    // Labels let the pointer through to what lies beneath.
    txtImporto[i]->setAttribute(Qt::WA_TransparentForMouseEvents);
    righe_->numero(k)->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  // Headings are looked up for each column on each page. The last column, for instance, sets no
  // heading text, and the null test covers a column that has no label to give.
  for (int c = 0; c < righe_->colonne(); ++c)
    for (int p = 1; p <= kPagine; ++p)
      if (QLabel* t = righe_->titolo(c, p)) t->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Pages count from 1 as well, so page 1 is stored at index 0.
  for (int p = 1; p <= kPagine; ++p) grpPage[size_t(p - 1)] = righe_->pagina(p);
}

// Builds the totals grid and the bottom row and returns both layouts, still without a place;
// componi inserts them. The widgets are already children of panContainer or of their rectangles,
// and the window's pointers to them are set here.
BandeDocumento FormDocumento::creaBande(const QString& titoloTotale, const QString& spunta) {
  QWidget* parent = panContainer;
  const QFont campi = FontCampiDocumento();
  BandeDocumento b{};
  b.totali = new QGridLayout;
  // These three arrays go by the same index: entry 1 joins the name TotImposta, its heading and
  // txtTotImposta. A new total needs an entry in each, a higher loop limit and a free grid column.
  const char* nomi[] = {"TotImponibile", "TotImposta", "TotIva", "TotEsente"};
  const char* titoli[] = {"Tot. imponibile:", "Tot. imposta:", "Tot. IVA inclusa:", "Tot. esente:"};
  QLabel** etichette[] = {&txtTotImponibile, &txtTotImposta, &txtTotIva, &txtTotEsente};
  for (int i = 0; i < 4; ++i) {
    const QString n = QString::fromLatin1(nomi[i]);
    auto [shp, l] = Totale(parent, n, QStringLiteral("background: #DFE8E9;"));
    shp->setFixedWidth(121);
    *etichette[i] = l;
    // Index 0 stays in column 0 and indexes 1, 2 and 3 move to columns 2, 3 and 4; the button and
    // the grand total follow in 5 and 6.
    const int c = i == 0 ? 0 : i + 1;  // the rate stands in column 1
    b.totali->addWidget(Didascalia(parent, QStringLiteral("tit") + n, QString::fromUtf8(titoli[i])), 0, c);
    b.totali->addWidget(shp, 1, c);
  }
  // The grand total is built like the others but outside the loop, because it has its own colours,
  // no fixed width and its heading inside the rectangle.
  auto [shpTotFattura, totFattura] = Totale(parent, QStringLiteral("TotFattura"), QStringLiteral("background: white;"));
  txtTotFattura = totFattura;
  // This replaces the sheet set in Totale, so the bold has to be repeated.
  txtTotFattura->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold; font-size: 14px;"));
  auto* titTot = Didascalia(shpTotFattura, QStringLiteral("titTotFattura"), titoloTotale);
  titTot->setStyleSheet(QStringLiteral("color: crimson; font-weight: bold;"));
  // Position 0 puts the heading to the left of the amount that Totale has already added. The cast
  // holds because Totale gives the rectangle a QHBoxLayout.
  static_cast<QHBoxLayout*>(shpTotFattura->layout())->insertWidget(0, titTot);
  QWidget* ivaHolder = nullptr;
  // The call also fills ivaHolder, which is what enters the layout further down.
  txtPercIva = CampoBanda(parent, QStringLiteral("PercIva"), 10, 47, campi, &ivaHolder);
  txtPercIva->setAlignment(Qt::AlignCenter);
  // The comma is let through so that a rate with decimals can be typed.
  txtPercIva->setFiltro(ui::Filtro::CifreVirgola);
  cmdCalcola = ui::creaPulsante(parent, QStringLiteral("cmdCalcola"), QStringLiteral("Calcola"));
  b.totali->addWidget(Didascalia(parent, QStringLiteral("titPercIva"), QStringLiteral("IVA:")), 0, 1);
  auto* ivaRiga = new QHBoxLayout;
  ivaRiga->addWidget(ivaHolder);
  auto* perc = new QLabel(QStringLiteral("%"), parent);
  perc->setObjectName(QStringLiteral("lblPercIva"));
  ivaRiga->addWidget(perc);
  b.totali->addLayout(ivaRiga, 1, 1);
  // The button and the grand total each span the heading row and the value row.
  b.totali->addWidget(cmdCalcola, 0, 5, 2, 1);
  b.totali->addWidget(shpTotFattura, 0, 6, 2, 1);
  // Column 6 alone stretches, so the grand total takes the spare width and the other totals keep
  // theirs.
  b.totali->setColumnStretch(6, 1);

  QFrame* shpInfo = Riquadro(parent, QStringLiteral("shpInfo"), QStringLiteral("background: #5770DA;"));
  // At least its design width, and up to the notes, so the longest hint fits.
  shpInfo->setMinimumWidth(449);
  // The bar opens with the text for a new record.
  panInfo = new QLabel(ui::kProntoNuovaScheda, shpInfo);
  panInfo->setObjectName(QStringLiteral("panInfo"));
  panInfo->setStyleSheet(QStringLiteral("color: white; ") + ui::StileFont(ui::Famiglia::Tahoma, 12));
  auto* hInfo = new QHBoxLayout(shpInfo);
  hInfo->addWidget(panInfo);
  QWidget* noteHolder = nullptr;
  // The notes take up to 250 characters, far more than the field shows at once.
  txtNote = CampoBanda(parent, QStringLiteral("Note"), 250, 320, campi, &noteHolder);
  chkSaldata = new QCheckBox(spunta, parent);
  chkSaldata->setObjectName(QStringLiteral("chkSaldata"));
  b.fondo = new QHBoxLayout;
  // With stretch 1 the hint bar takes the width the other widgets leave, while the notes keep
  // their fixed size.
  b.fondo->addWidget(shpInfo, 1);
  b.fondo->addWidget(Didascalia(parent, QStringLiteral("titNote"), QStringLiteral("NOTE:")));
  b.fondo->addWidget(noteHolder);
  b.fondo->addWidget(chkSaldata);
  return b;
}

// Puts the finished parts together from top to bottom and sets the fields' last properties. It
// uses the panels, righe_ and the fields without testing them, so the building steps above must
// all have run. It is meant for a single call, since a widget accepts only one layout.
void FormDocumento::componi(QHBoxLayout* barra, const BandeDocumento& bande) {
  auto* testa = new QHBoxLayout;
  // The stretches 4, 4 and 2 share the width as 40, 40 and 20 per cent, as far as the panels'
  // minimum sizes allow.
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
  // The client's province is left out of this list because it gets its own transformation below,
  // which trims as well as raising the case.
  for (ui::Edit* e : {txtCodFiscDitta, txtCodFiscCliente, txtIban, txtProvDitta->edit()}) e->setMaiuscolo(true);
  // The client's province is normalised again when the user leaves it.
  txtProvCliente->edit()->setTrasforma(ui::Trasforma::TrimMaiuscolo, ui::Momento::Digitando, true);
  txtProvDitta->setSvuotaAlFuoco(true);
  txtProvCliente->setSvuotaAlFuoco(true);
}

// Adds the hints common to both kinds of document after those the window passes in s, then stores
// the whole list in suggerimenti_ in place of any earlier one. The entries copy the widget
// pointers as they are now, so this must run after the building steps.
void FormDocumento::impostaSuggerimenti(const NomeDocumento& nome, std::vector<ui::Suggerimento> s) {
  // The shared commands speak of the document on screen ("il Documento di
  // Trasporto corrente", "la fattura proforma corrente"), with the words that agree with it.
  const bool f = nome.femminile;
  // Picks the word that agrees with the document's gender. The literals carry their own trailing
  // or leading space, so the pieces below join without adding one.
  auto a = [f](const char* maschile, const char* femminile) { return QString::fromLatin1(f ? femminile : maschile); };
  const QString il = a("il ", "la ");
  const QString& uno = nome.singolare;
  const QString& tutti = nome.plurale;
  // With a feminine "fattura proforma" the first entry reads "Salva o aggiorna la fattura proforma
  // corrente." The words "corrente" and "precedente" serve both genders, while "successivo" has to
  // change.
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
  // One text serves the check buttons of both issuer and client.
  const QString iva = QStringLiteral("Controlla il numero di partita IVA.");
  const QString cf = QStringLiteral("Controlla il codice fiscale.");
  // These hints do not name the document, so they need no agreement.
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
  // The rows supply their own hints, which is why righe_ must already exist.
  for (const ui::Suggerimento& r : righe_->suggerimenti()) s.push_back(r);
  suggerimenti_ = std::move(s);
}

}  // namespace documents
