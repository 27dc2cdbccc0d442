/*
 * Runs the proforma invoice editor on top of the shared document form: it adds the DDT import, the
 * summaries and the transport data, ties the controls to the invoice record and opens the related
 * screens. Controls must exist before they are connected or paired with record fields. Most
 * commands create a new screen owned by this editor, fill in what it needs and only then show it;
 * values come back through signals or through the editor passed to the constructor.
 */
#include "invoices/Fatture.h"

#include <QDate>
#include <QHBoxLayout>

#include "core/Numerazione.h"
#include "core/SchedaFattura.h"
#include "core/Testo.h"
#include "invoices/DatiFattura.h"
#include "invoices/ExpFatture.h"
#include "invoices/ImportaDDT.h"
#include "invoices/ImportaMagazzinoFat.h"
#include "invoices/NumerazioneFat.h"
#include "invoices/RiepFatture.h"
#include "invoices/SospeseFat.h"
#include "invoices/StampaFat.h"
#include "invoices/TrovaFatture.h"
#include "shell/Guida.h"
#include "ui/Dialogs.h"
#include "ui/RigheDocumento.h"

// Points to the first instance created while it was null. Instances opened later do not replace
// it, and when the first goes it stays null until another is constructed.
TfrmFatture* frmFatture = nullptr;

TfrmFatture::TfrmFatture(QWidget* owner)
    : FormDocumento(owner, QStringLiteral("fatture"), QStringLiteral("frmFatture"),
                    QStringLiteral(" Zozuzoz - Emissione fatture proforma"), QSize(1010, 700)) {
  if (!frmFatture) frmFatture = this;
  // Runs in this body, when the base part is complete: a virtual call made while the base is still
  // being constructed would not reach this class.
  costruisci();
}

TfrmFatture::~TfrmFatture() {
  // A second editor being closed must not clear the pointer to the first, hence the comparison.
  if (frmFatture == this) frmFatture = nullptr;
}

// Creates the controls in groups, from the command bar down to the totals, and then arranges them.
// The callbacks given to creaBarra set the command pointers of this class, which the hints at the
// end need.
void TfrmFatture::creaControlli() {
  QHBoxLayout* barra = creaBarra(
      4, false,
      [this](documents::BarraComandi& b) {
        b.blocco("shpImpDDT");
        cmdImpDDT = b.comando("cmdImpDDT", "avanti");
      },
      [this](documents::BarraComandi& b) {
        b.blocco("shpRiepiloghi");
        cmdRiepMensile = b.comando("cmdRiepMensile", "mensile");
        cmdRiepTrimestrale = b.comando("cmdRiepTrimestrale", "trimestrale");
        cmdRiepAnnuale = b.comando("cmdRiepAnnuale", "annuale");
      });
  // Holds the year setting as text; "ANNO" is a placeholder until cmdNuovoClick writes the value
  // read from the settings.
  lblSolare = documents::Nascosta(panContainer, "lblSolare", "ANNO");

  // Header: issuer, client, document.
  cmdDatiComputer = creaAnagrafiche(QStringLiteral("Cognome e nome o ragione sociale Cliente:"),
                                    QStringLiteral("cmdDatiComputer"), QStringLiteral("Altre informazioni"));
  // Each entry gives the label to set, its name, the print memo and the caption. The order is part
  // of the record format: configuraDocumento numbers the transport labels one after the other
  // behind the 22 header controls, so the destination becomes field 22 and the packages field 27.
  // The two blanks that end each caption separate it from the value in print.
  creaMemorie({{&memVeicolo, "memVeicolo", "txtVeicolo", "Destinazione merce:  "},
               {&memMarca, "memMarca", "txtMarca", "Vettore:  "},
               {&memColore, "memColore", "txtColore", "Aspetto esteriore dei beni:  "},
               {&memImmatricolazione, "memImmatricolazione", "txtImmatricolazione", "Porto:  "},
               {&memAlimentazione, "memAlimentazione", "txtAlimentazione", "Causale del trasporto:  "},
               {&memTarga, "memTarga", "txtTarga", "Numero colli:  "}});
  // The number in 30 characters, the magnifier at its right; the date in 20.
  creaNumero(QStringLiteral("Proforma n."), 30, 150, QStringLiteral("trova"), QSize(34, 34), false, 20, 150);

  // Item rows: thirty rows on six pages of five, from the column table. Code
  // and description take every character; Tab always leaves a field.
  creaRighe(100);
  componi(barra, creaBande(QStringLiteral("TOTALE:"), QStringLiteral("Saldata")));

  // Has to follow the creation of the controls, because the list copies their pointers as they are
  // at this moment.
  impostaSuggerimenti(
      {QStringLiteral("fattura proforma"), QStringLiteral("fatture proforma"), true},
      {{cmdNuovo, QStringLiteral("Prepara la schermata per l'emissione di una nuova fattura proforma.")},
       {cmdSospese, QStringLiteral("Visualizza il riepilogo delle fatture proforma non saldate.")},
       {cmdImpDDT, QStringLiteral("Importa i dati da un DDT.")},
       {cmdRiepMensile, QStringLiteral("Visualizza il riepilogo mensile delle fatture proforma emesse.")},
       {cmdRiepTrimestrale, QStringLiteral("Visualizza il riepilogo trimestrale delle fatture proforma emesse.")},
       {cmdRiepAnnuale, QStringLiteral("Visualizza il riepilogo annuale delle fatture proforma emesse.")},
       {chkSaldata, QStringLiteral("Contrassegna come fattura saldata.")}});
}

// Connects only the commands that this editor adds. The ui:: prefix is needed: inside the class
// the bare name finds this method and not the helper.
void TfrmFatture::collega() {
  ui::collega(cmdDatiComputer, this, &TfrmFatture::cmdDatiComputerClick);
  // The DDT import and the summaries.
  ui::collega(cmdImpDDT, this, &TfrmFatture::cmdImpDDTClick);
  ui::collega(cmdRiepAnnuale, this, &TfrmFatture::cmdRiepAnnualeClick);
  ui::collega(cmdRiepMensile, this, &TfrmFatture::cmdRiepMensileClick);
  ui::collega(cmdRiepTrimestrale, this, &TfrmFatture::cmdRiepTrimestraleClick);
}

void TfrmFatture::configuraEditore() {
  using F = core::TSchedaFattura;
  // configuraDocumento gives field numbers by counting controls, so the record must match: the 22
  // header controls take 0 to 21, the six transport labels 22 to 27, and the eight controls from
  // txtTotImponibile to chkSaldata take TotImponibile to TotImponibile + 7. A field inserted in
  // the record without its control stops the build here instead of shifting values into the wrong
  // fields.
  static_assert(F::NumFatt == 0 && F::Iban == 21 && F::Destinazione == 22 && F::Colli == 27 &&
                F::Saldata == F::TotImponibile + 7);
  // The address of the layout is kept in the configuration, so tracciato() must return an object
  // that outlives the editor. The last argument is called only after dittaPerSalvare() has
  // succeeded; if it returns false, because a quantity, price, discount or rate is not valid, the
  // check before the required fields fails.
  configuraDocumento(F::tracciato(), F::TotImponibile,
                     QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero della fattura."),
                     QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data della fattura."),
                     [this] { return calcoloPerSalvare(); });
}

// ---- New and save ----

void TfrmFatture::cmdNuovoClick() {
  // The number may carry the year it is issued in.
  QString solare;
  // If the setting cannot be obtained, the command ends before the label or the document on screen
  // is changed.
  if (!leggiImpostazione(core::kSezioneNumerazioneFatture, core::kChiaveAnnoSolare, solare)) return;
  lblSolare->setText(solare);
  // Only a flag that reads as 1 adds the year. The suffix is then "/2025" on a day in 2025, taken
  // from the computer's clock and not from the archive year in lblAnno; otherwise it is empty.
  const bool conAnno = core::LeggiFlag(lblSolare->text()) == 1;
  nuovoDocumento(core::kSezioneNumerazioneFatture,
                 conAnno ? QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyy")) : QString());
}

// ---- Commands that open a screen ----

void TfrmFatture::impMagClick(int riga) {
  // riga identifies the item row whose button was pressed and goes along unchanged with the prefix
  // used for invoice articles.
  mostraArticoli(new TfrmImportaMagazzinoFat(this), QStringLiteral("fat_art_"), riga);
}

// The values travel from the hidden labels to the dialog's edits and, on Applica, back to the
// labels. Since the labels are paired with record fields, an applied change is part of the
// document on screen and is stored with its next save, not by the dialog.
void TfrmFatture::cmdDatiComputerClick() {
  auto* f = new TfrmDatiFattura(this);
  // Must be exactly the key that btnApplicaClick compares with; with another one Applica would
  // close the dialog and the changes would be lost.
  f->lblMemory->setText(QStringLiteral("fatture"));
  // Must keep the order of campi(), because both loops pair by index alone: index 3 is
  // memImmatricolazione here and txtImmatricolazione there. Swapping two entries would exchange
  // their values without an error.
  const std::array<QLabel*, 6> mem{memVeicolo, memMarca, memColore, memImmatricolazione, memAlimentazione, memTarga};
  for (size_t i = 0; i < mem.size(); ++i) f->campi()[i]->setText(core::Trim(mem[i]->text()));
  // The array is captured by value because the local one ends with this method, while the labels
  // it points to live as long as the editor. The connection is made before the dialog is shown, so
  // that no Applica can be missed.
  ui::collega(f, &TfrmDatiFattura::applicati, this, [mem](const TfrmDatiFattura::Valori& valori) {
    for (size_t i = 0; i < mem.size(); ++i) mem[i]->setText(valori[i]);
  });
  ui::mostraPerUso(f);
}

void TfrmFatture::cmdNumerazioneClick() {
  mostraNumerazione(new TfrmNumerazioneFat(this), QStringLiteral(" Impostazione inizio numerazione fatture"));
}

// Goes through editore_, which received its key in configuraDocumento, while the unpaid list and
// the export are shown directly.
void TfrmFatture::cmdTrovaClick() { editore_.mostraConChiave(new TfrmTrovaFatture(this)); }

void TfrmFatture::cmdSospeseClick() { ui::mostraPerUso(new TfrmSospeseFat(this)); }

// The export reads the archive file that belongs to this editor, so an invoice still being typed
// is not in it until it is saved.
void TfrmFatture::cmdEsportaClick() { ui::mostraPerUso(new TfrmExpFatture(this)); }

// RiempiFattura takes its texts from an editor's controls, so in contrast to the export the
// printed invoice shows what is on screen, saved or not.
void TfrmFatture::cmdStampaClick() { ui::mostraPerUso(new TfrmStampaFat(this)); }

void TfrmFatture::cmdAnteprimaClick() { ui::mostraPerUso(new TfrmAnteprimaFat(this)); }

void TfrmFatture::cmdPDFClick() { ui::mostraPerUso(new TfrmCrea_PDF_Fat(this)); }

void TfrmFatture::cmdImpDDTClick() {
  auto* f = new TfrmImportaDDT(this);
  // Set before the screen is shown, as for the transport data dialog.
  f->lblMemory->setText(QStringLiteral("fatture"));
  ui::mostraPerUso(f);
}

// The annual summary takes the year in its constructor, as the label holds it; the monthly and
// quarterly ones have it written, trimmed, into their own lblAnno.
void TfrmFatture::cmdRiepAnnualeClick() { ui::mostraPerUso(new TfrmRiepAnnuale(this, lblAnno->text())); }

void TfrmFatture::cmdRiepMensileClick() {
  auto* f = new TfrmRiepMensile(this);
  // The year has to be in place before mostraPerUso, or the summary would open without the year of
  // this editor.
  f->lblAnno->setText(core::Trim(lblAnno->text()));
  ui::mostraPerUso(f);
}

void TfrmFatture::cmdRiepTrimestraleClick() {
  auto* f = new TfrmRiepTrimestrale(this);
  f->lblAnno->setText(core::Trim(lblAnno->text()));
  ui::mostraPerUso(f);
}

void TfrmFatture::cmdGuidaClick() {
  ui::mostraGuida(new TfrmGuida(this), invoices::TitoloGuidaFatture(), invoices::TestoGuidaFatture());
}

namespace invoices {

// Free functions, so that the title and text can be obtained without an open editor.
QString TitoloGuidaFatture() { return QStringLiteral("Applicazione Emissione Fatture Proforma."); }

// The text is fixed and repeats rules kept by code elsewhere, such as the decimals of the amounts,
// the logo's 297x184 pixels and the numbering from 1. When one of those changes, its paragraph has
// to be changed by hand.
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
  // The separator is two line ends, which leaves one empty line between paragraphs and none after
  // the last.
  return paragrafi.join(QStringLiteral("\r\n\r\n"));
}

}  // namespace invoices
