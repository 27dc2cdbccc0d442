/*
 * Provides the window shared by the registry cards, driven by a description and a table of fields.
 * The constructor builds the frame with its five sections, the command column, the attachments and
 * the small field buttons. The derived constructor must then call costruisci, which makes a
 * control for each table row, moves the small buttons beside their fields and gives the bindings
 * to the editor. From then on records reach the controls through editore(), the print commands
 * take their rows from righeStampa, and the check buttons copy a field into a tool window.
 */
#include "registries/SchedaAnagrafica.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Testo.h"
#include "shell/AllegaCartella.h"
#include "shell/Carta.h"
#include "shell/CodFisc.h"
#include "shell/Guida.h"
#include "shell/Iban.h"
#include "shell/PartitaIva.h"
#include "ui/Artwork.h"
#include "ui/Caratteri.h"
#include "ui/Controlli.h"
#include "ui/Shell.h"
#include "ui/Stile.h"

namespace registries {

// The two lists differ only in "&", which the second leaves out. Both are UTF-8, as costruisci
// expects of a rifiutati list.
const char* const kRifiutatiCliente = "&/<>€£°ÀÁÂÄÇÈÉÊËÌÍÎÏÑÒÓÔÖÙÚÛÜàáâäçèéêëìíîïñòóôöùúûü";
const char* const kRifiutatiDitta = "/<>€£°ÀÁÂÄÇÈÉÊËÌÍÎÏÑÒÓÔÖÙÚÛÜàáâäçèéêëìíîïñòóôöùúûü";

QString SiNo(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("Sì") : QStringLiteral("No"); }

namespace {

// The widest text of a field whose content has a known form ("" for free text).
QString PiuLargo(const QString& nome) {
  namespace pl = ui::piuLargo;
  // The names must match the field names of the table letter for letter, because costruisci looks
  // them up with d.nome. A name not listed gives an empty string, and the field then keeps the
  // minimum width worked out from its capacity.
  static const std::pair<const char*, QString> kCampi[] = {
      {"CodFisc", pl::kCodiceFiscale}, {"PartitaIva", pl::kPartitaIva}, {"Iban", pl::kIban},
      {"Carta", pl::kCarta},           {"ScadeCarta", pl::kMeseAnno},    {"CapRes", pl::kCap},
      {"DataNasc", pl::kData},         {"DataRil", pl::kData},           {"DataSca", pl::kData},
      {"CodiceDest", pl::kCodiceDestinatario},
  };
  for (const auto& [n, t] : kCampi)
    if (nome == QLatin1String(n)) return t;
  return {};
}

// Characters that make a mailto target say more than its address.
QString IndirizzoMail(const QString& indirizzo) {
  QString r;
  // One pass over the original text, so a "%" added here is not encoded again: "a?b" becomes
  // "a%3Fb", whereas replacing "?" first and "%" afterwards would give "a%253Fb".
  for (QChar c : indirizzo) {
    switch (c.unicode()) {
      case '%': r += QLatin1String("%25"); break;
      case '?': r += QLatin1String("%3F"); break;
      case '&': r += QLatin1String("%26"); break;
      case '#': r += QLatin1String("%23"); break;
      default: r += c;
    }
  }
  return r;
}

}  // namespace

// d is moved from once d_ is built, so the body must read d_. The field controls do not exist yet;
// they come with costruisci.
SchedaAnagrafica::SchedaAnagrafica(QWidget* owner, DescrizioneAnagrafica d)
    : ui::SchermoEditore(owner), d_(std::move(d)) {
  setObjectName(d_.oggetto);
  setCaption(d_.caption);
  setWindowState(Qt::WindowMaximized);
  creaCornice();
}

// The const_cast lets callers pass a const widget to Editore::testo, which takes a non-const one.
QString SchedaAnagrafica::t(const QWidget* w) { return core::Trim(ui::Editore::testo(const_cast<QWidget*>(w))); }

void SchedaAnagrafica::creaCornice() {
  QHBoxLayout* corpo = creaCorpo();
  shpContainer = new QFrame(panContainer);
  shpContainer->setObjectName(QStringLiteral("shpContainer"));
  corpo->addWidget(shpContainer, 1);
  auto* sinistra = new QVBoxLayout(shpContainer);
  sinistra->setContentsMargins(0, 0, 0, 0);
  sinistra->setSpacing(6);
  imgDecoro = creaTestata(shpContainer, sinistra, d_.icona, d_.titolo);
  imgDecoro->setObjectName(QStringLiteral("imgDecoro"));

  // Arrays of member addresses let one loop fill the numbered pointers.
  QFrame** bkg[] = {&bkgSezione01, &bkgSezione02, &bkgSezione03, &bkgSezione04, &bkgSezione05};
  QFrame** shp[] = {&shpSezione01, &shpSezione02, &shpSezione03, &shpSezione04, &shpSezione05};
  static const char* const immagini[] = {"clienti", "email", "chiave", "elenco", "calendario"};
  for (int i = 0; i < 5; ++i) {
    // Padded to two digits: i = 0 gives "01", hence the names bkgSezione01 and shpSezione01.
    const QString n = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    auto* b = new QFrame(shpContainer);
    b->setObjectName(QStringLiteral("bkgSezione") + n);
    // The style is built from the object name, so the name has to be set first.
    b->setStyleSheet(ui::stile::riquadro(b->objectName()));
    auto* h = new QHBoxLayout(b);
    h->setContentsMargins(8, 6, 8, 6);
    auto* img = new QLabel(b);
    img->setPixmap(ui::Artwork::immagine(QString::fromLatin1(immagini[i]), QSize(40, 40)));
    img->setAlignment(Qt::AlignTop);
    h->addWidget(img);
    auto* s = new QFrame(b);
    s->setObjectName(QStringLiteral("shpSezione") + n);
    auto* v = new QVBoxLayout(s);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    auto* tit = new QLabel(d_.titoliSezioni[i], s);
    tit->setStyleSheet(ui::stile::titoloSezione());
    v->addWidget(tit);
    h->addWidget(s, 1);
    sinistra->addWidget(b);
    *bkg[i] = b;
    *shp[i] = s;
    // costruisci reaches a section as sezioni_[sezione - 1], so a table may use sections 1 to 5
    // and nothing else.
    sezioni_[i] = s;
  }
  sinistra->addStretch(1);

  using S = SchedaAnagrafica;
  namespace F = ui::FrasiSchede;
  // The handlers are member pointers, so a virtual one such as cmdTrovaClick runs the derived
  // card's override when its button is clicked.
  corpo->addWidget(creaColonnaComandi<S>(
      this, panContainer,
      {
          {&S::cmdNuovo, "cmdNuovo", QStringLiteral("Nuovo"), "nuovo", F::Nuovo, &S::cmdNuovoClick},
          {&S::cmdDuplica, "cmdDuplica", QStringLiteral("Duplica"), "duplica", F::Duplica, &S::cmdDuplicaClick},
          {&S::cmdFile, "cmdFile", QStringLiteral("Allega file"), "allegati", F::File, &S::cmdFileClick},
          {&S::cmdSalva, "cmdSalva", QStringLiteral("Salva"), "salva", F::Salva, &S::cmdSalvaClick},
          {&S::cmdTrova, "cmdTrova", QStringLiteral("Trova"), "trova", F::Trova, &S::cmdTrovaClick},
          {&S::cmdAnteprima, "cmdAnteprima", QStringLiteral("Anteprima"), "anteprima", F::Anteprima,
           &S::cmdAnteprimaClick},
          {&S::cmdStampa, "cmdStampa", QStringLiteral("Stampa"), "stampa", F::Stampa, &S::cmdStampaClick},
          {&S::cmdPDF, "cmdPDF", QStringLiteral("Crea PDF"), "pdf", F::PDF, &S::cmdPDFClick},
          {&S::cmdRicontatta, "cmdRicontatta", QStringLiteral("Da ricontattare"), "elenco",
           d_.suggerimentoRicontatta, &S::cmdRicontattaClick},
          {&S::cmdEsporta, "cmdEsporta", QStringLiteral("Esporta archivio"), "esporta", F::Esporta,
           &S::cmdEsportaClick},
          {&S::cmdGuida, "cmdGuida", QStringLiteral("Guida"), "guida", F::Guida, &S::cmdGuidaClick},
          {&S::cmdEsci, "cmdEsci", QStringLiteral("Esci"), "esci", F::Esci, &S::cmdEsciClick},
      }));
  creaAllegati();

  chkRicontatta = new QCheckBox(QStringLiteral("Da ricontattare"), this);
  chkRicontatta->setObjectName(QStringLiteral("chkRicontatta"));
  // Enter and Tab pass it by; a click ticks it.
  chkRicontatta->setFocusPolicy(Qt::ClickFocus);
  suggerimento(chkRicontatta, d_.suggerimentoFlag);

  struct DefBottone {
    QToolButton* S::*membro;
    const char* nome;
    const char* icona;
    const char* frase;
    void (S::*gestore)();
  };
  static const DefBottone bottoni[] = {
      {&S::btnCodFisc, "btnCodFisc", "aggiorna", "Controlla il codice fiscale.", &S::btnCodFiscClick},
      {&S::btnPartitaIva, "btnPartitaIva", "aggiorna", "Controlla il numero di partita IVA.",
       &S::btnPartitaIvaClick},
      {&S::btnCarta, "btnCarta", "aggiorna", "Controlla il numero di carta di credito.", &S::btnCartaClick},
      {&S::btnIban, "btnIban", "aggiorna", "Controlla l'IBAN.", &S::btnIbanClick},
      {&S::btnEmail, "btnEmail", "email", "Invia una e-mail all'indirizzo indicato.", &S::btnEmailClick},
  };
  for (const DefBottone& d : bottoni) {
    // Created under the card itself; costruisci moves it into the section of the field that names
    // it in its bottone entry.
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(d.nome));
    // A click leaves the focus in the field being edited, and Tab does not stop here.
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setIcon(QIcon(ui::Artwork::immagine(QString::fromLatin1(d.icona), QSize(20, 20))));
    b->setIconSize(QSize(20, 20));
    suggerimento(b, QString::fromUtf8(d.frase));
    ui::collega(b, this, d.gestore);
    this->*(d.membro) = b;
  }
  icoEmail = new QLabel(this);
  icoEmail->setObjectName(QStringLiteral("icoEmail"));
  icoEmail->setPixmap(ui::Artwork::immagine(QStringLiteral("mail"), QSize(20, 20)));
  // An explicit hide() still holds when the window is shown, so the picture appears only if
  // costruisci calls show(), which it does where Email directly follows Pec.
  icoEmail->hide();
}

// Call it once, from the derived constructor: controls are appended to the sections, so a second
// call would add another set. Each row is created, given its limits and filters, placed and then
// bound. The tab order, the flag, the attachments and the start field wait until after the loop,
// since they need the finished controls.
void SchedaAnagrafica::costruisci(const std::vector<CampoAnagrafica>& campi,
                                  const std::function<QWidget*()>& primoCampo,
                                  const std::function<std::vector<ui::Obbligatorio>()>& obbligatori) {
  const core::Tracciato& tr = *d_.tracciato;
  ui::ConfigEditore c;
  c.tracciato = d_.tracciato;
  c.percorso = d_.percorso;
  std::vector<QWidget*> catena;
  // One line layout per (group, line), filled in table order.
  std::vector<std::pair<int, QHBoxLayout*>> righe;
  auto riga = [&](int sezione, int r) {
    const int chiave = sezione * 100 + r;
    for (auto& [k, l] : righe)
      if (k == chiave) return l;
    auto* l = new QHBoxLayout;
    l->setSpacing(6);
    static_cast<QVBoxLayout*>(sezioni_[sezione - 1]->layout())->addLayout(l);
    righe.push_back({chiave, l});
    return l;
  };
  QString precedente;
  for (const CampoAnagrafica& d : campi) {
    QFrame* sez = sezioni_[d.sezione - 1];
    const QString nome = QString::fromLatin1(d.nome);
    QWidget* holder;
    QWidget* controllo;
    ui::Edit* e;
    // A row must set either combo or edit: when combo is null, edit is written through without a
    // test.
    if (d.combo) {
      ui::CampoProvincia p = ui::creaCampoProvincia(sez, QStringLiteral("txt") + nome, QStringLiteral("eff") + nome);
      *d.combo = p.combo;
      *d.eff = p.eff;
      holder = p.holder;
      controllo = p.combo;
      e = p.combo->edit();
      province_.push_back(p.combo);
    } else {
      ui::Campo k = ui::creaCampo(sez, QStringLiteral("txt") + nome, QStringLiteral("eff") + nome);
      *d.edit = k.edit;
      *d.eff = k.eff;
      holder = k.holder;
      controllo = k.edit;
      e = k.edit;
      e->setLunghezzaMassima(tr.capacita(d.campo));
      // Long fields grow with the window; their least width keeps the card
      // within a screen 1366 pixels wide.
      const int car = d.larghezza ? d.larghezza : qBound(6, tr.capacita(d.campo), 24);
      // Set on the edit: its holder follows the edit's size.
      e->setMinimumSize(QFontMetrics(e->font()).averageCharWidth() * car + 8, e->sizeHint().height());
      if (const QString t = PiuLargo(nome); !t.isEmpty()) ui::mostraIntero(e, t);
    }
    e->setFiltro(d.filtro);
    if (d.rifiutati) e->setRifiutati(QString::fromUtf8(d.rifiutati));
    // The transform comes from the row but its timing from the card, so the fields of one card
    // share the same momento.
    e->setTrasforma(d.trasforma, d_.momento, d.ancheUscendo);
    auto* l = new QLabel(QString::fromUtf8(d.didascalia), sez);
    l->setObjectName(QStringLiteral("lbl") + nome);
    l->setBuddy(controllo);
    QHBoxLayout* r = riga(d.sezione, d.riga);
    // The envelope picture stands between the certified and the ordinary address.
    if (nome == QLatin1String("Email") && precedente == QLatin1String("Pec")) {
      icoEmail->setParent(sez);
      icoEmail->show();
      r->addWidget(icoEmail);
    }
    precedente = nome;
    r->addWidget(l);
    // Spare width is shared out by capacity: 50 gives a stretch of 5 and 20 gives 2. qMax lifts
    // capacities under 10 to 1, because a stretch of 0 would get no share beside stretched
    // neighbours. The province combo takes 0 for that reason and keeps its size.
    r->addWidget(holder, d.combo ? 0 : qMax(1, tr.capacita(d.campo) / 10));
    if (d.bottone) {
      QToolButton* b = this->*(d.bottone);
      b->setParent(sez);
      r->addWidget(b);
    }
    c.campi.push_back({d.campo, controllo});
    catena.push_back(controllo);
    // The handlers of the small buttons use these pointers without a null test, so a card that
    // shows such a button needs a row with exactly this name.
    if (nome == QLatin1String("CodFisc")) txtCodFisc_ = e;
    if (nome == QLatin1String("PartitaIva")) txtPartitaIva_ = e;
    if (nome == QLatin1String("Carta")) txtCarta_ = e;
    if (nome == QLatin1String("Iban")) txtIban_ = e;
    if (nome == QLatin1String("Email")) txtEmail_ = e;
    // The flag goes beside the open questions.
    if (nome == QLatin1String("Questioni")) {
      chkRicontatta->setParent(sez);
      r->addWidget(chkRicontatta);
    }
  }
  for (auto& [k, l] : righe) l->addStretch(0);
  // Tab follows the table; the flag is left out.
  for (size_t i = 1; i < catena.size(); ++i) setTabOrder(catena[i - 1], catena[i]);

  c.campi.push_back({d_.campoRicontatta, chkRicontatta});
  QLabel* allegati[] = {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03};
  for (int i = 0; i < 3; ++i) {
    // The array lists the three files before the three descriptions, hence 3 + i below: i = 1
    // binds the second file and the second description.
    c.campi.push_back({d_.campoFile01 + i, allegati[i]});
    c.campi.push_back({d_.campoDesc01 + i, allegati[3 + i]});
  }
  // Called only now because the callbacks read member pointers that the loop has just filled.
  c.primoCampo = primoCampo();
  c.obbligatori = obbligatori();
  c.chiave = d_.chiave;
  c.icone = ui::kIconeAnagrafiche;
  c.sfondo = {shpContainer, imgDecoro,    bkgSezione01, bkgSezione02, bkgSezione03, bkgSezione04,
              bkgSezione05, shpSezione01, shpSezione02, shpSezione03, shpSezione04, shpSezione05};
  c.catenaInvio = catena;
  // c is moved from here and must not be read afterwards.
  configuraEditore(std::move(c));
  TfrmAllegaCartella::registraEditore(this);
}

// A shown card starts on a new record, by the same path as the Nuovo button.
void SchedaAnagrafica::FormShow() { cmdNuovoClick(); }

void SchedaAnagrafica::carica(const core::RecordGrezzo& r, qint64 numero) {
  // Copies dimensione() bytes of this card's layout, so r must come from an archive with that
  // layout; a shorter record would be read past its end. The Scheda is built from the copy and not
  // from the record's own buffer.
  const core::Scheda s(*d_.tracciato, QByteArray(r.dati(), d_.tracciato->dimensione()));
  editore().mostra(s, numero);
}

void SchedaAnagrafica::cmdFileClick() { editore().mostraAllegati(new TfrmAllegaCartella(this)); }

// The derived card chooses the rows; this command and the two below differ in the output they send
// them to.
void SchedaAnagrafica::cmdStampaClick() { ui::StampaScheda(this, d_.titoloStampa, righeStampa()); }
void SchedaAnagrafica::cmdAnteprimaClick() { ui::AnteprimaScheda(this, d_.titoloStampa, righeStampa()); }
void SchedaAnagrafica::cmdPDFClick() { ui::PdfScheda(this, d_.titoloStampa, righeStampa(), d_.filePdf); }

void SchedaAnagrafica::cmdGuidaClick() { ui::mostraGuida(new TfrmGuida(this), d_.titoloGuida, d_.testoGuida); }

void SchedaAnagrafica::btnCodFiscClick() {
  const QString cf = core::Trim(txtCodFisc_->text());
  // Eleven digits are a company's partita IVA standing as its codice fiscale.
  if (!cf.isEmpty() && core::SoloCifre(cf)) {
    auto* f = new TfrmPartitaIva(this);
    f->txtPartitaIva->setText(cf);
    ui::mostraPerUso(f);
    return;
  }
  auto* f = new TfrmCodFisc(this);
  f->txtCodFisc->setText(cf);
  ui::mostraPerUso(f);
}

void SchedaAnagrafica::btnPartitaIvaClick() {
  auto* f = new TfrmPartitaIva(this);
  // The text is copied in before the window is shown, so it opens with the number in place.
  f->txtPartitaIva->setText(core::Trim(txtPartitaIva_->text()));
  ui::mostraPerUso(f);
}

void SchedaAnagrafica::btnCartaClick() {
  auto* f = new TfrmCarta(this);
  f->txtNumero->setText(core::Trim(txtCarta_->text()));
  ui::mostraPerUso(f);
}

void SchedaAnagrafica::btnIbanClick() {
  auto* f = new TfrmIban(this);
  f->txtIban->setText(core::Trim(txtIban_->text()));
  ui::mostraPerUso(f);
}

// The address is trimmed before it is encoded, and the whole mailto target is wrapped in double
// quotes. An empty field is not stopped here and leaves a bare "mailto:".
void SchedaAnagrafica::btnEmailClick() {
  // "?", "&", "#" and "%" are encoded so a stored address cannot add a subject,
  // a body or an attachment to the message.
  ui::TMisc::Open(QStringLiteral("\"mailto:") + IndirizzoMail(core::Trim(txtEmail_->text())) + QLatin1Char('"'));
}

}  // namespace registries
