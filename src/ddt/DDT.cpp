/*
 * Runs the window that edits one transport document, with the work common to documents left to its
 * base form. The overrides create the controls, connect them and hand over the record layout,
 * while the click handlers open the other dialogs. The transport values live in seven labels: they
 * are copied by index into a dialog and come back, in the same order, through its signal. The date
 * arrives from the calendar under a key registered in the constructor. Before a save, the focus
 * goes to a one-pixel button and the totals are recalculated.
 */
#include "ddt/DDT.h"

#include <QHBoxLayout>
#include <QKeyEvent>

#include "core/Numerazione.h"
#include "core/SchedaDDT.h"
#include "documents/Documento.h"
#include "core/Testo.h"
#include "ddt/DatiTrasporto.h"
#include "documents/ImportaMagazzinoDoc.h"
#include "ddt/Numerazione.h"
#include "shell/Calendario.h"
#include "shell/Guida.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "ui/RigheDocumento.h"

TfrmDDT* frmDDT = nullptr;

namespace ddt {
namespace {

bool Invio(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }
// These keys type no printable character, so the number field's filter has to recognise them here;
// tested as characters they would be refused and the user could not correct the number.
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
  // Ctrl and Meta combinations are commands, whatever text the event carries.
  if (e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return QChar();
  // Alt alone also means a command, but Alt together with the group switch is how some keyboard
  // layouts type a symbol, so that pair goes on.
  if ((e->modifiers() & Qt::AltModifier) && !(e->modifiers() & Qt::GroupSwitchModifier)) return QChar();
  const QString t = e->text();
  // Exactly one UTF-16 unit, from 32 up and printable: "a" passes, the control character of
  // Backspace (8) does not, and a character outside the basic plane fails because it takes two
  // units.
  return t.size() == 1 && t.at(0).unicode() >= 32 && t.at(0).isPrint() ? t.at(0) : QChar();
}

// Characters a description does not take from the keyboard.
const QString kRifiutatiDescrizione = QString::fromUtf8("&/<>€£ÀÁÂÄÇÈÉÊËÌÍÎÏÑÒÓÔÖÙÚÛÜàáâäçèéêëìíîïñòóôöùúûü");

// Enter or Space presses the focused button (it is not a default button).
class InvioPreme : public QObject {
 public:
  // The button is the filter's parent, so the filter is destroyed with it and the caller may drop
  // the pointer that new returns.
  explicit InvioPreme(QPushButton* b) : QObject(b), b_(b) { b->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::KeyPress) return false;
    // Space is left to QPushButton, which presses itself on that key. Enter becomes a click and is
    // consumed with true, so it goes no further.
    if (!Invio(static_cast<QKeyEvent*>(e))) return false;
    b_->click();
    return true;
  }

 private:
  QPushButton* b_;
};

}  // namespace
}  // namespace ddt

TfrmDDT::TfrmDDT(QWidget* owner)
    : FormDocumento(owner, QStringLiteral("ddt"), QStringLiteral("frmDDT"),
                    QStringLiteral(" Zozuzoz - Archivio Documenti di Trasporto"), QSize(995, 692)) {
  // The first window takes the global pointer and a later one leaves it as it is. The destructor
  // clears it only when it points to the window being destroyed, so closing a second window does
  // not lose the first.
  if (!frmDDT) frmDDT = this;
  // The date takes no typing: the picker writes it.
  TfrmCalendario::destinazioni().registra(QStringLiteral("dataddt"), this,
                                          [this](const QString& data) { txtData->setText(data); });
  // Virtual calls reach this class's overrides only after the base constructor has finished, so
  // the build has to start from this body.
  costruisci();
}

TfrmDDT::~TfrmDDT() {
  if (frmDDT == this) frmDDT = nullptr;
}

// The order of the steps matters: setTabOrder needs the row controls that creaRighe makes, and
// btnFocus goes into the bottom band before componi receives the bands.
void TfrmDDT::creaControlli() {
  QHBoxLayout* barra = creaBarra(6, true, {}, {});

  // Header: issuer, client, number.
  cmdDatiTrasporto = creaAnagrafiche(QStringLiteral("Cognome e nome o ragione sociale cliente:"),
                                     QStringLiteral("cmdDatiTrasporto"), QStringLiteral("Dati trasporto"));
  // In the order of the record, which is also the transport dialog's.
  creaMemorie({{&memVettore, "memVettore", "txtVettore", "Vettore:  ", "01"},
               {&memDestinazione, "memDestinazione", "txtDestinazione", "Destinazione merce:  ", "05"},
               {&memCausale, "memCausale", "txtCausale", "Causale del trasporto:  ", "02"},
               {&memAspetto, "memAspetto", "txtAspetto", "Aspetto esteriore dei beni:  ", "03"},
               {&memOraPartenza, "memOraPartenza", "txtOraPartenza", "Inizio trasporto:  ", "04"},
               {&memOraConsegna, "memOraConsegna", "txtOraConsegna", "Consegna:  ", "06"},
               {&memPorto, "memPorto", "txtPorto", "Porto:  ", "07"}});
  // The number in 10 characters, on white beside the DDT picture; the date in 10.
  creaNumero(QStringLiteral("DDT n."), 10, 120, QStringLiteral("ddt"), QSize(53, 34), true, 10, 152);
  // Read-only blocks typing but not setText or clear, which the calendar's callback and
  // dataKeyDown use.
  txtData->setReadOnly(true);

  // Item rows: thirty rows on six pages of five, from the column table.
  creaRighe(108);
  // On the first page the exempt boxes of rows 4 and 5 come last in Tab order.
  setTabOrder(txtPercSconto[4], chkEs[3]);
  setTabOrder(chkEs[3], chkEs[4]);
  // Each call moves its second control right behind the first, and indexes count from 0. Row 3
  // keeps its exempt box (index 2) after its discount, and row 4's quantity follows. Row 4's
  // discount then leads to row 5's quantity, because chkEs[3] has been moved behind row 5's
  // discount.
  setTabOrder(txtPercSconto[2], chkEs[2]);
  setTabOrder(chkEs[2], txtQuant[3]);
  setTabOrder(txtPercSconto[3], txtQuant[4]);

  // Totals and bottom bands.
  const documents::BandeDocumento bande = creaBande(QStringLiteral("TOTALE DDT:"), QStringLiteral("Consegnato"));
  // Parks the focus during a save: visible to Qt (a hidden widget takes no
  // focus) but too small and plain for the user to see.
  btnFocus = new QPushButton(panContainer);
  btnFocus->setObjectName(QStringLiteral("btnFocus"));
  // Enter presses this button through the InvioPreme filter added in collega, which acts only on
  // keys sent to the button itself.
  btnFocus->setAutoDefault(false);
  btnFocus->setFixedSize(1, 1);
  btnFocus->setFlat(true);
  btnFocus->setStyleSheet(QStringLiteral("border: none; background: transparent;"));
  bande.fondo->insertWidget(1, btnFocus);
  componi(barra, bande);
  txtNumFatt->setMaiuscolo(true);

  impostaSuggerimenti(
      {QStringLiteral("Documento di Trasporto"), QStringLiteral("Documenti di Trasporto"), false},
      {{cmdNuovo, QStringLiteral("Predispone la schermata per l'emissione di un nuovo Documento di Trasporto.")},
       {cmdSospese, QStringLiteral("Visualizza il riepilogo dei DDT relativi ai carichi non ancora consegnati.")},
       {chkSaldata, QStringLiteral("Contrassegna come Documento di Trasporto in sospeso.")}});
}

// Expects the controls of creaControlli to exist already, since it uses their pointers directly.
void TfrmDDT::collega() {
  ui::collega(btnFocus, this, &TfrmDDT::btnFocusClick);
  new ddt::InvioPreme(btnFocus);
  ui::collega(cmdDatiTrasporto, this, &TfrmDDT::cmdDatiTrasportoClick);

  // Descriptions refuse some characters.
  for (ui::Edit* e : txtDesc) e->setRifiutati(ddt::kRifiutatiDescrizione);
  // Only the second row's price cuts a longer text back on a key release.
  ui::collega(txtPrezzo[1], &ui::Edit::tastoSu, this, [this] {
    // The size test also spares the caret: setText moves it to the end, which would disturb
    // editing if it ran on each key release.
    if (txtPrezzo[1]->text().size() > 10) txtPrezzo[1]->setText(core::Sinistra(txtPrezzo[1]->text(), 10));
  });

  // Header: the number takes letters and digits.
  ui::collega(txtNumFatt, &ui::Edit::tastoGiu, this, [](QKeyEvent* e, bool* gestito) {
    // Leaving gestito alone lets the field treat the key as usual; only the refusal at the end
    // sets it.
    if (ddt::Invio(e) || ddt::Navigazione(e)) return;
    // A function key or a Ctrl combination gives the null character, which lies outside the three
    // ranges and is refused like a symbol. Only ASCII letters are admitted, so "12A" can be typed,
    // while "12/A" and an accented letter cannot.
    const QChar c = ddt::Carattere(e);
    const bool ammesso = (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                         (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
    if (!ammesso) *gestito = true;
  });
  ui::collega(txtData, &ui::Edit::tastoGiu, this, &TfrmDDT::dataKeyDown);
}

// Apart from Enter, a key that arrives here is marked as handled and turned into an action:
// Backspace and Delete empty the date, a modifier alone does nothing, and the rest open the
// calendar.
void TfrmDDT::dataKeyDown(QKeyEvent* e, bool* gestito) {
  if (ddt::Invio(e)) return;  // the ring moves on
  *gestito = true;
  if (e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) {
    txtData->clear();
    return;
  }
  // Without this test, pressing Shift on its own would already open the calendar.
  if (ddt::SoloModificatore(e)) return;
  auto* c = new TfrmCalendario(this);
  // Must be the same key as the one registered in the constructor, whose callback writes the
  // chosen date into txtData.
  c->lblMemory->setText(QStringLiteral("dataddt"));
  ui::mostraPerUso(c);
}

void TfrmDDT::configuraEditore() {
  using core::TSchedaDDT;
  // Pins the record positions this editor relies on: the transport block runs from 22 to 28, seven
  // places for the seven labels, right after the IBAN at 21, and the delivered flag stands seven
  // places after the first total. A change to TSchedaDDT that shifts one of them stops the build
  // instead of mixing up fields in the records.
  static_assert(TSchedaDDT::NumDDT == 0 && TSchedaDDT::Iban == 21 && TSchedaDDT::Vettore == 22 &&
                TSchedaDDT::Porto == 28 && TSchedaDDT::Consegnato == TSchedaDDT::TotImponibile + 7);
  configuraDocumento(
      TSchedaDDT::tracciato(), TSchedaDDT::TotImponibile,
      QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero del Documento di Trasporto."),
      QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data del Documento di Trasporto."),
      [this] { return primaDegliObbligatori(); });
}

// ---- New and save ----

void TfrmDDT::cmdNuovoClick() { nuovoDocumento(core::kSezioneNumerazioneDDT); }

// The focus leaves the field being edited before the calculation reads the texts, so what that
// field does on losing the focus comes first. The result goes back to the caller as it is: false
// means that the calculation was not accepted.
bool TfrmDDT::primaDegliObbligatori() {
  btnFocus->setFocus(Qt::OtherFocusReason);
  return calcoloPerSalvare();
}

// A press of the parked button, by mouse, Space or Enter, rewrites the document number trimmed.
void TfrmDDT::btnFocusClick() { txtNumFatt->setText(core::Trim(txtNumFatt->text())); }

// ---- Commands that open a screen ----

void TfrmDDT::impMagClick(int riga) {
  mostraArticoli(new TfrmImportaMagazzinoDoc(this), QStringLiteral("ddt_art_"), riga);
}

void TfrmDDT::cmdDatiTrasportoClick() {
  auto* f = new TfrmDatiTrasporto(this);
  // The dialog emits its values only when this label reads "ddt"; with another text, Applica would
  // just close it and the edits would be lost.
  f->lblMemory->setText(QStringLiteral("ddt"));
  const auto etichette = etichetteTrasporto();
  const auto campi = f->campi();
  // Fields and labels are paired by position alone: index 0 is the carrier, 1 the destination, 6
  // the porto. campi() and etichetteTrasporto() have to change together, or values would end up
  // under the wrong heading without an error.
  for (size_t i = 0; i < campi.size(); ++i) ui::ScriviControllo(campi[i], core::Trim(etichette[i]->text()));
  // The signal comes only from Applica, so leaving through Annulla keeps the labels as they were.
  // The lambda fetches the labels again instead of capturing the local array, so it does not
  // depend on this method still running.
  ui::collega(f, &TfrmDatiTrasporto::applicati, this, [this](const TfrmDatiTrasporto::Valori& valori) {
    const auto etichette = etichetteTrasporto();
    for (size_t i = 0; i < etichette.size(); ++i) etichette[i]->setText(valori[i]);
  });
  ui::mostraPerUso(f);
}

void TfrmDDT::cmdNumerazioneClick() {
  mostraNumerazione(new TfrmNumerazione(this),
                    QStringLiteral(" Impostazione inizio numerazione Documenti di Trasporto"));
}

void TfrmDDT::cmdGuidaClick() { ui::mostraGuida(new TfrmGuida(this), ddt::TitoloGuidaDDT(), ddt::TestoGuidaDDT()); }

namespace ddt {

QString TitoloGuidaDDT() { return QStringLiteral("Applicazione Emissione DDT."); }

QString TestoGuidaDDT() {
  // Each paragraph is a literal of its own, joined to the next by an empty line. The quoted pieces
  // inside a paragraph are glued by the compiler with nothing in between, so the space between two
  // words has to stand at the end of one piece or at the start of the next.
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

}  // namespace ddt
