/*
 * Runs the article card: its fields, its calculations and the windows opened from it. The
 * constructor builds the controls, then gives the editor in the base class a table tying record
 * fields to controls; the editor calls back preparaSalvataggio, which recomputes the figures
 * before a save. The measures live in hidden labels and the stock in a visible field. The two
 * small dialogs return their results into these controls by signal, so the stored record changes
 * with a later save and not when a dialog closes.
 */
#include "articles/Magazzino.h"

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
#include "core/SchedaAnagrafica.h"
#include "core/SchedaArticolo.h"
#include "core/Testo.h"
#include "shell/AllegaCartella.h"
#include "shell/Guida.h"
#include "ui/Dialogs.h"
#include "ui/Shell.h"

TfrmMagazzino* frmMagazzino = nullptr;

namespace articles {
namespace {

using A = core::TSchedaArticolo;

// The card's key in the editor's configuration. The supplier picker uses the same word, but the
// constructor and impFornitoreClick spell it out themselves.
const QString kChiave = QStringLiteral("magazzino");
// Ends with the query's equals sign, so the escaped search words are appended directly.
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
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo.");
const QString kMarcaMancante = QStringLiteral(
    "Attenzione: per poter effettuare una ricerca sul Web è necessario compilare il campo relativo alla marca "
    "dell'articolo.");
const QString kErroreWeb = QStringLiteral(
    "Attenzione: il sistema non permette di collegarsi al motore di ricerca di Google.\n\r\n\rAccertarsi che la "
    "propria connessione a Internet funzioni correttamente.");

// TfrmGiacenza compares its caption with its own copies of these two texts to choose between sum
// and difference. They must match letter for letter, colon included, or the dialog computes no
// total.
const QString kAggiungi = QStringLiteral("Quantità da aggiungere:");
const QString kSottrai = QStringLiteral("Quantità da sottrarre:");

const QString kZero = QStringLiteral("0");
const QString kZeroImporto = QStringLiteral("0,00");

// Number fields are tidied when the user leaves them.
void normalizzaIntero(ui::Edit* e) { e->setText(core::NormalizzaQuantita(e->text(), 0, kZero, kZero)); }
// Amounts differ from whole numbers in the 4 passed on and in their zero text, "0,00" instead of
// "0".
void normalizzaImporto(ui::Edit* e) {
  e->setText(core::NormalizzaImporto(e->text(), 4, kZeroImporto, kZeroImporto));
}
// Blanks alone count as empty. A text that is not a number is left in place, so the calculation
// that follows can reject it.
void vuotoA(ui::Edit* e, const QString& t) {
  if (core::Trim(e->text()).isEmpty()) e->setText(t);
}

}  // namespace
}  // namespace articles

TfrmMagazzino::TfrmMagazzino(QWidget* owner) : ui::SchermoEditore(owner) {
  setObjectName(QStringLiteral("frmMagazzino"));
  setCaption(QStringLiteral(" Zozuzoz - Magazzino Prodotti"));
  setWindowState(Qt::WindowMaximized);
  // The controls must exist first: configuraEditore copies their pointers into its table, and in
  // the opposite order it would copy members not yet set.
  creaControlli();
  configuraEditore();
  TfrmAllegaCartella::registraEditore(this);
  // The supplier picker fills the supplier fields only: the record number
  // stays, so the next save updates the same article.
  TfrmTrovaFornitori::destinazioni().registra(QStringLiteral("magazzino"), this, [this](const core::RecordGrezzo& r) {
    using F = core::TSchedaFornitore;
    // Just these three fields are written; the rest of the card keeps what the user has typed, and
    // nothing is saved here.
    ui::ScriviControllo(txtFornitore, r.testo(F::Ditta));
    ui::ScriviControllo(txtRecapiti, r.testo(F::Recapito));
    ui::ScriviControllo(txtOrdine, r.testo(F::Ordine));
  });
}

TfrmMagazzino::~TfrmMagazzino() {
  // Another card may have taken the global pointer in the meantime, so it is emptied only if it
  // still points to this one.
  if (frmMagazzino == this) frmMagazzino = nullptr;
}

// Creates the controls from tables of pointers to members: each row names the member to set, the
// object name, the texts and the handler. Members named in a table are usable only after the call
// that reads it, which is why the grid placements follow their creation.
void TfrmMagazzino::creaControlli() {
  using A = core::TSchedaArticolo;
  auto* corpo = creaCorpo();
  shpContainer = new QFrame(panContainer);
  shpContainer->setObjectName(QStringLiteral("shpContainer"));
  corpo->addWidget(shpContainer, 1);
  auto* sinistra = new QVBoxLayout(shpContainer);
  sinistra->setContentsMargins(0, 0, 0, 0);
  sinistra->setSpacing(8);
  imgDecoro = creaTestata(shpContainer, sinistra, QStringLiteral("magazzino"), QStringLiteral("Magazzino Prodotti"));
  imgDecoro->setObjectName(QStringLiteral("imgDecoro"));

  auto* griglia = new QGridLayout;
  griglia->setSpacing(8);
  sinistra->addLayout(griglia, 1);
  shpSezione01 = ui::creaSezione(shpContainer, QStringLiteral("shpSezione01"), QStringLiteral("Articolo"));
  shpSezione02 = ui::creaSezione(shpContainer, QStringLiteral("shpSezione02"), QStringLiteral("Fornitore e acquisto"));
  shpSezione03 = ui::creaSezione(shpContainer, QStringLiteral("shpSezione03"), QStringLiteral("Giacenza e prezzi"));
  shpSezione04 = ui::creaSezione(shpContainer, QStringLiteral("shpSezione04"), QStringLiteral("Collocazione e note"));
  // The empty first place makes the index equal to the number in the section's name.
  QFrame* sezioni[] = {nullptr, shpSezione01, shpSezione02, shpSezione03, shpSezione04};
  for (int i = 1; i <= 4; ++i) {
    // Two sections a row: the third gives (3 - 1) / 2 = 1 and (3 - 1) % 2 = 0, so it opens the
    // second row.
    griglia->addWidget(sezioni[i], (i - 1) / 2, (i - 1) % 2);
    ui::grigliaDi(sezioni[i])->setColumnStretch(1, 1);
  }
  griglia->setColumnStretch(0, 1);
  griglia->setColumnStretch(1, 1);

  // The edits in Enter order, each in its section.
  using F = TfrmMagazzino;
  using T = ui::TipoCampo;
  // The number after the caption is the section counted from 0, and the value after it the record
  // field the edit is bound to; number fields add a type and an exit handler. The order within a
  // section also gives the grid row. A field inserted before others shifts them down, and the
  // buttons placed by row number below must be moved with them.
  creaCampi<F>(this, {shpSezione01, shpSezione02, shpSezione03, shpSezione04},
               {
                   {&F::txtCodice, &F::effCodice, "Codice", "Codice articolo:", 0, A::Codice},
                   {&F::txtTipologia, &F::effTipologia, "Tipologia", "Tipologia:", 0, A::Tipologia},
                   {&F::txtMarca, &F::effMarca, "Marca", "Marca:", 0, A::Marca},
                   {&F::txtModello, &F::effModello, "Modello", "Modello:", 0, A::Modello},
                   {&F::txtDescrizione, &F::effDescrizione, "Descrizione", "Descrizione:", 0, A::Descrizione},
                   {&F::txtAccessori, &F::effAccessori, "Accessori", "Accessori:", 0, A::Accessori},
                   {&F::txtFornitore, &F::effFornitore, "Fornitore", "Fornitore:", 1, A::Fornitore},
                   {&F::txtRecapiti, &F::effRecapiti, "Recapiti", "Recapito preferenziale:", 1, A::Recapiti},
                   {&F::txtData, &F::effData, "Data", "Data di acquisto:", 1, A::Data},
                   {&F::txtDocumento, &F::effDocumento, "Documento", "Estremi documento di acquisto:", 1, A::Documento},
                   {&F::txtOrdine, &F::effOrdine, "Ordine", "Modalità di ordine merce:", 1, A::Ordine},
                   {&F::txtGiacenza, &F::effGiacenza, "Giacenza", "Giacenza:", 2, A::Giacenza, T::Intero,
                    &F::txtGiacenzaExit},
                   {&F::txtSottoscorta, &F::effSottoscorta, "Sottoscorta", "Avviso sottoscorta n.", 2, A::Sottoscorta,
                    T::Intero, &F::txtSottoscortaExit},
                   {&F::txtCosto, &F::effCosto, "Costo", "Costo:", 2, A::Costo, T::Importo, &F::txtCostoExit},
                   {&F::txtValore, &F::effValore, "Valore", "Valore (costo x giacenza):", 2, A::Valore, T::Importo,
                    &F::txtValoreExit},
                   {&F::txtPrezzo, &F::effPrezzo, "Prezzo", "Prezzo:", 2, A::Prezzo, T::Importo, &F::txtPrezzoExit},
                   {&F::txtPercIva, &F::effPercIva, "PercIva", "Perc. IVA:", 2, A::PercIva, T::Intero,
                    &F::txtPercIvaExit},
                   {&F::txtPrezzo_con_Iva, &F::effPrezzo_con_Iva, "Prezzo_con_Iva", "Prezzo con IVA:", 2,
                    A::Prezzo_con_Iva, T::Importo, &F::txtPrezzo_con_IvaExit},
                   {&F::txtCollocazione, &F::effCollocazione, "Collocazione", "Collocazione in magazzino:", 3,
                    A::Collocazione},
                   {&F::txtNote, &F::effNote, "Note", "Note:", 3, A::Note},
               });

  // The card's own buttons, beside the fields they act on.
  creaComandi<F>(this, shpSezione02,
                 {{&F::impFornitore, "impFornitore", {}, "fornitori",
                   QStringLiteral("Importa i dati dall'archivio anagrafico dei fornitori."), &F::impFornitoreClick}});
  impFornitore->setIconSize(QSize(22, 22));
  // Row 1 is that of Recapito preferenziale, the second field of its section.
  ui::grigliaDi(shpSezione02)->addWidget(impFornitore, 1, 2);
  creaPulsanti<F>(
      this, shpSezione03,
      {{&F::btnAggiungi, "btnAggiungi", QStringLiteral("+"),
        QStringLiteral("Aggiorna la giacenza aggiungendo una certa quantità."), &F::btnAggiungiClick},
       {&F::btnSottrai, "btnSottrai", QStringLiteral("-"),
        QStringLiteral("Aggiorna la giacenza sottraendo una certa quantità."), &F::btnSottraiClick},
       {&F::btnValore, "btnValore", QStringLiteral("Calcola valore"),
        QStringLiteral("Calcola il valore totale della merce in magazzino moltiplicando il costo per la giacenza."),
        &F::btnValoreClick},
       {&F::btnCalcola, "btnCalcola", QStringLiteral("Calcola"),
        QStringLiteral("Calcola il prezzo IVA inclusa dell'articolo corrente in base all'aliquota indicata."),
        &F::btnCalcolaClick},
       {&F::btnScorpora, "btnScorpora", QStringLiteral("Scorpora"),
        QStringLiteral("Scorpora il prezzo lordo dell'articolo corrente calcolando l'imponibile in base "
                       "all'aliquota IVA indicata."),
        &F::btnScorporaClick},
       {&F::btnPneumatici, "btnPneumatici", QStringLiteral("Altre informazioni"),
        QStringLiteral("Registra ulteriori informazioni sul prodotto corrente."), &F::btnPneumaticiClick}});
  btnAggiungi->setFixedWidth(32);
  btnSottrai->setFixedWidth(32);
  // The rows follow the section's fields in the table above: stock 0, reorder level 1, cost 2,
  // value 3, price 4, VAT rate 5, price with VAT 6. Column 2 stands to the right of the field it
  // completes, and row 7 is the first one free below them.
  auto* g3 = ui::grigliaDi(shpSezione03);
  g3->addLayout(ui::inFila({btnAggiungi, btnSottrai}, true), 0, 2);
  // Ends the sentence begun by the caption "Avviso sottoscorta n." on the left of the field.
  g3->addWidget(new QLabel(QStringLiteral("pezzi rimasti."), shpSezione03), 1, 2);
  g3->addWidget(btnValore, 3, 2);
  g3->addWidget(new QLabel(QStringLiteral("%"), shpSezione03), 5, 2);
  g3->addLayout(ui::inFila({btnCalcola, btnScorpora}), 6, 2);
  g3->addWidget(btnPneumatici, 7, 1);

  namespace S = ui::FrasiSchede;
  corpo->addWidget(creaColonnaComandi<F>(
      this, panContainer,
      {
          {&F::cmdNuovo, "cmdNuovo", QStringLiteral("Nuovo"), "nuovo", S::Nuovo, &F::cmdNuovoClick},
          {&F::cmdSalva, "cmdSalva", QStringLiteral("Salva"), "salva", S::Salva, &F::cmdSalvaClick},
          {&F::cmdDuplica, "cmdDuplica", QStringLiteral("Duplica"), "duplica", S::Duplica, &F::cmdDuplicaClick},
          {&F::cmdFile, "cmdFile", QStringLiteral("Allegati"), "allegati", S::File, &F::cmdFileClick},
          {&F::cmdTrova, "cmdTrova", QStringLiteral("Trova"), "trova", S::Trova, &F::cmdTrovaClick},
          {&F::cmdSottoscorta, "cmdSottoscorta", QStringLiteral("Sottoscorta"), "sottoscorta",
           QStringLiteral("Visualizza l'elenco dei materiali in esaurimento."), &F::cmdSottoscortaClick},
          {&F::cmdEsporta, "cmdEsporta", QStringLiteral("Esporta"), "esporta", S::Esporta, &F::cmdEsportaClick},
          {&F::cmdStampa, "cmdStampa", QStringLiteral("Stampa"), "stampa", S::Stampa, &F::cmdStampaClick},
          {&F::cmdPDF, "cmdPDF", QStringLiteral("PDF"), "pdf", S::PDF, &F::cmdPDFClick},
          {&F::cmdWeb, "cmdWeb", QStringLiteral("Web"), "web",
           QStringLiteral("Cerca sul Web, tramite Google, informazioni relative all'articolo corrente."),
           &F::cmdWebClick},
          {&F::cmdGuida, "cmdGuida", QStringLiteral("Guida"), "guida", S::Guida, &F::cmdGuidaClick},
          {&F::cmdEsci, "cmdEsci", QStringLiteral("Esci"), "esci", S::Esci, &F::cmdEsciClick},
      }));

  // Hidden labels: measures, attachments, the (always empty) folder pair.
  creaAllegati();
  // The two arrays run in parallel: a label added to one needs its name at the same place in the
  // other, and the loop's 6 raised to match.
  QLabel* F::*nascoste[] = {&F::memConsumo, &F::memAderenza, &F::memRumore,
                            &F::memOnde,    &F::lblCartella, &F::lblCartellaDesc};
  const char* nomi[] = {"memConsumo", "memAderenza", "memRumore", "memOnde", "lblCartella", "lblCartellaDesc"};
  for (int i = 0; i < 6; ++i) this->*nascoste[i] = ui::creaEtichettaNascosta(this, QString::fromLatin1(nomi[i]));
}

// Fills the editor's configuration from controls that already exist. The plain edits are bound by
// creaCampi; the table here adds the hidden labels and gives the price with VAT its own message
// and focus.
void TfrmMagazzino::configuraEditore() {
  using A = core::TSchedaArticolo;
  ui::ConfigEditore c;
  c.tracciato = &A::tracciato();
  // The path is asked for at each call instead of being fixed when the card is built.
  c.percorso = [] { return core::FileMagazzino(); };
  // The price with VAT has its calculation's message; the edits are bound by the frame.
  c.campi = {{A::Prezzo_con_Iva, txtPrezzo_con_Iva, true, articles::kErroreCalcola, txtPrezzo_con_Iva},
             {A::Altezza, memConsumo},     {A::Larghezza, memAderenza},   {A::Lunghezza, memRumore},
             {A::Scadenza, memOnde},       {A::File01, lblFile01},        {A::File02, lblFile02},
             {A::File03, lblFile03},       {A::Desc01, lblDesc01},        {A::Desc02, lblDesc02},
             {A::Desc03, lblDesc03},       {A::Cartella, lblCartella},    {A::CartellaDesc, lblCartellaDesc}};
  c.primoCampo = txtCodice;
  // The one compulsory field, with the message for when it is missing.
  c.obbligatori = {{txtCodice, articles::kCodiceMancante}};
  c.chiave = articles::kChiave;
  c.altriAllegati = {lblCartella, lblCartellaDesc};
  c.icone = ui::kIconeArticolo;
  // Captures the card itself, which holds the values to compute; the editor gets them through v.
  c.prepara = [this](ui::ValoriCalcolati& v) { return preparaSalvataggio(v); };
  c.numeroTroppoLungo = {articles::kErroreValoreSalva, txtCosto};
  c.sfondo = {panContainer, shpContainer, shpSezione01, shpSezione02, shpSezione03, shpSezione04, imgDecoro};
  // The configuration is moved into the base class, so c must not be read after this line. The
  // qualified name is needed because this method hides the base one.
  ui::SchermoEditore::configuraEditore(std::move(c));
}

// Showing the card starts with the Nuovo command.
void TfrmMagazzino::FormShow() { cmdNuovoClick(); }

// The windows opened from the card are created anew at each click with the card as owner, instead
// of reusing the global instances, so they start without the contents of an earlier use.
void TfrmMagazzino::cmdFileClick() { editore().mostraAllegati(new TfrmAllegaCartella(this)); }
void TfrmMagazzino::cmdTrovaClick() { editore().mostraConChiave(new TfrmTrovaMagazzino(this)); }
void TfrmMagazzino::cmdEsportaClick() { ui::mostraPerUso(new TfrmExpMagazzino(this)); }
void TfrmMagazzino::cmdSottoscortaClick() { ui::mostraPerUso(new TfrmSottoscorta(this)); }
// Print and PDF receive the card itself, not a record read from the archive.
void TfrmMagazzino::cmdStampaClick() { articles::StampaSchedaArticolo(*this); }
void TfrmMagazzino::cmdPDFClick() { articles::PdfSchedaArticolo(*this); }

void TfrmMagazzino::cmdGuidaClick() {
  ui::mostraGuida(new TfrmGuida(this), articles::TitoloGuidaMagazzino(), articles::TestoGuidaMagazzino());
}

void TfrmMagazzino::impFornitoreClick() {
  auto* f = new TfrmTrovaFornitori(this);
  // The text tells the picker which destination gets the chosen supplier. It must equal the key
  // registered in the constructor, and be set before the window is shown.
  f->lblMemory->setText(QStringLiteral("magazzino"));
  ui::mostraPerUso(f);
}

// Needs a brand; the model may be empty. A brand of blanks counts as missing, and the focus then
// goes to its field.
void TfrmMagazzino::cmdWebClick() {
  const QString marca = core::Trim(txtMarca->text());
  if (marca.isEmpty()) {
    ui::avviso(articles::kMarcaMancante);
    txtMarca->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Only what would end or change the query is escaped; blanks and accented letters stay readable.
  auto query = [](QString t) {
    // The percent sign must be replaced first: "A&B" becomes "A%26B", whereas replacing it last
    // would turn that into "A%2526B" and search for the wrong text.
    return t.replace(QLatin1Char('%'), QLatin1String("%25"))
        .replace(QLatin1Char('&'), QLatin1String("%26"))
        .replace(QLatin1Char('#'), QLatin1String("%23"))
        .replace(QLatin1Char('+'), QLatin1String("%2B"));
  };
  // Whatever exception comes from opening the address ends in the warning, so a failure here does
  // not leave the click handler.
  try {
    ui::TMisc::Open(QLatin1Char('"') + articles::kMotoreRicerca + query(marca) + QLatin1Char(' ') +
                query(core::Trim(txtModello->text())) + QLatin1Char('"'));
  } catch (...) {
    ui::avviso(articles::kErroreWeb);
  }
}

// The exit handlers are attached through the field table in creaControlli. Whole numbers are the
// stock, the reorder level and the VAT rate; the other four are amounts.
void TfrmMagazzino::txtGiacenzaExit() { articles::normalizzaIntero(txtGiacenza); }
void TfrmMagazzino::txtSottoscortaExit() { articles::normalizzaIntero(txtSottoscorta); }
void TfrmMagazzino::txtPercIvaExit() { articles::normalizzaIntero(txtPercIva); }
void TfrmMagazzino::txtCostoExit() { articles::normalizzaImporto(txtCosto); }
void TfrmMagazzino::txtValoreExit() { articles::normalizzaImporto(txtValore); }
void TfrmMagazzino::txtPrezzoExit() { articles::normalizzaImporto(txtPrezzo); }
void TfrmMagazzino::txtPrezzo_con_IvaExit() { articles::normalizzaImporto(txtPrezzo_con_Iva); }

// A failed price calculation: its warning, the three price fields to zero.
void TfrmMagazzino::prezziNonValidi(const QString& messaggio) {
  // Shared by Calcola and Scorpora, which differ in the message. All three fields are reset even
  // when just one was wrong, and the focus goes to the price with VAT in both cases.
  ui::avviso(messaggio);
  txtPrezzo->setText(articles::kZeroImporto);
  txtPercIva->setText(articles::kZero);
  txtPrezzo_con_Iva->setText(articles::kZeroImporto);
  txtPrezzo_con_Iva->setFocus(Qt::OtherFocusReason);
}

// Blank fields become zero first, so an empty rate means no VAT rather than an error. A price of
// 100 at 22 per cent gives 122, written to the last field; price and rate stay as typed.
void TfrmMagazzino::btnCalcolaClick() {
  articles::vuotoA(txtPrezzo, articles::kZeroImporto);
  articles::vuotoA(txtPercIva, articles::kZero);
  articles::vuotoA(txtPrezzo_con_Iva, articles::kZeroImporto);
  if (auto r = core::PrezzoConIva(txtPrezzo->text(), txtPercIva->text(), txtPrezzo_con_Iva->text())) {
    txtPrezzo_con_Iva->setText(*r);
    return;
  }
  prezziNonValidi(articles::kErroreCalcola);
}

// The reverse of Calcola: 122 with VAT at 22 per cent gives a price of 100. The price field is not
// read, just overwritten, so it is not filled with zero first.
void TfrmMagazzino::btnScorporaClick() {
  articles::vuotoA(txtPercIva, articles::kZero);
  articles::vuotoA(txtPrezzo_con_Iva, articles::kZeroImporto);
  double r = 0;
  // A rate of -100 divides by zero: that fails like a text that is not a number.
  if (auto p = core::PrezzoScorporato(txtPrezzo_con_Iva->text(), txtPercIva->text());
      p && core::TestoInNumero(txtPercIva->text(), r)) {
    txtPrezzo->setText(*p);
    // The rate is rewritten from its parsed number, so the field shows the figure as the program
    // formats it.
    txtPercIva->setText(core::NumeroInTesto(r));
    return;
  }
  prezziNonValidi(articles::kErroreScorpora);
}

// Cost times stock: 2,50 for 4 pieces gives 10. An invalid number sets the three fields to zero
// without a message, unlike the price buttons; at a save the same trouble is reported instead.
void TfrmMagazzino::btnValoreClick() {
  articles::vuotoA(txtCosto, articles::kZeroImporto);
  articles::vuotoA(txtGiacenza, articles::kZero);
  articles::vuotoA(txtValore, articles::kZeroImporto);
  if (auto v = core::ValoreMerce(txtCosto->text(), txtGiacenza->text())) {
    txtValore->setText(*v);
    return;
  }
  txtCosto->setText(articles::kZeroImporto);
  txtGiacenza->setText(articles::kZero);
  txtValore->setText(articles::kZeroImporto);
}

// The values are computed here and written by the editor only when the save
// goes on, so a failed save leaves the fields as the user typed them.
bool TfrmMagazzino::preparaSalvataggio(ui::ValoriCalcolati& v) {
  // Filled by position, so the seven texts must keep the order in which the structure declares its
  // members. They are copies: RicalcolaArticolo changes n, not the fields on screen.
  core::NumeriArticolo n{txtGiacenza->text(), txtSottoscorta->text(), txtPercIva->text(),       txtCosto->text(),
                         txtValore->text(),   txtPrezzo->text(),      txtPrezzo_con_Iva->text()};
  const auto errore = core::RicalcolaArticolo(n);
  // A text that is not a number leaves as an exception and shows no warning here; the other errors
  // are reported below and stop the save by returning false.
  if (errore == core::ErroreArticolo::NonNumero) throw core::ErroreConversione("not a number");
  if (errore != core::ErroreArticolo::Nessuno) {
    // An error in the price with VAT gets its own message and focus; the remaining ones share the
    // message about cost and stock and lead to the cost.
    const bool prezzo = errore == core::ErroreArticolo::PrezzoConIva;
    ui::avviso(prezzo ? articles::kErroreCalcola : articles::kErroreValoreSalva);
    (prezzo ? txtPrezzo_con_Iva : txtCosto)->setFocus(Qt::OtherFocusReason);
    return false;
  }
  // Pairs each control with its recomputed text. A figure missing from this list would not be
  // handed to the editor in its recomputed form.
  v = {{txtGiacenza, n.giacenza}, {txtSottoscorta, n.sottoscorta}, {txtPercIva, n.percIva},   {txtCosto, n.costo},
       {txtPrezzo, n.prezzo},      {txtPrezzo_con_Iva, n.prezzoConIva}, {txtValore, n.valore}};
  return true;
}

// Opens the stock dialog for either button. The caption is more than a label, since it selects the
// operation: with a stock of 12 the dialog starts with 12, a quantity of 0 and a total of 12.
void TfrmMagazzino::apriGiacenza(const QString& didascalia) {
  articles::vuotoA(txtGiacenza, articles::kZero);
  auto* g = new TfrmGiacenza(this);
  const QString attuale = core::Trim(txtGiacenza->text());
  g->lblAggiunta->setText(didascalia);
  g->txtGiacenza->setText(attuale);
  g->txtTotale->setText(attuale);
  g->txtAggiunta->setText(articles::kZero);
  // The result goes into the card's field and no further, so it is lost if the card is left
  // without saving.
  ui::collega(g, &TfrmGiacenza::aggiornata, this, [this](const QString& giacenza) { txtGiacenza->setText(giacenza); });
  ui::mostraPerUso(g);
}

void TfrmMagazzino::btnAggiungiClick() { apriGiacenza(articles::kAggiungi); }
void TfrmMagazzino::btnSottraiClick() { apriGiacenza(articles::kSottrai); }

// Copies the four hidden labels into the dialog and, on Applica, back again. Closing with Annulla
// sends no signal and leaves the labels untouched.
void TfrmMagazzino::btnPneumaticiClick() {
  auto* d = new TfrmDatiPneumatici(this);
  d->txtConsumo->setText(core::Trim(memConsumo->text()));
  d->txtAderenza->setText(core::Trim(memAderenza->text()));
  d->txtRumore->setText(core::Trim(memRumore->text()));
  d->txtOnde->setText(core::Trim(memOnde->text()));
  ui::collega(d, &TfrmDatiPneumatici::applicati, this, [this](const TfrmDatiPneumatici::Valori& valori) {
    // The order must be that in which the dialog sends its values: height, width, length, expiry
    // date. The array type gives both sides four places but cannot tell them apart, so a swap
    // would go unnoticed by the compiler.
    const std::array<QLabel*, 4> mem{memConsumo, memAderenza, memRumore, memOnde};
    for (size_t i = 0; i < mem.size(); ++i) mem[i]->setText(valori[i]);
  });
  ui::mostraPerUso(d);
}

