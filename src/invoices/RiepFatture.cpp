/*
 * Lists the invoices of a year, quarter or month with the sums of four of their totals, and prints
 * the result. One class serves the three periods: the annual summary scans as soon as it is shown,
 * the others first ask for a period in panSelezione and scan on btnVisualizza. scansiona does the
 * work in a single pass over the editor's file, filtering by date, building the rows and adding up
 * the amounts. The printout is then taken from the list and labels on screen, so it matches the
 * last scan and does not read the file again.
 */
#include "invoices/RiepFatture.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Archivio.h"
#include "core/Calcoli.h"
#include "core/SchedaFattura.h"
#include "core/Testo.h"
#include "invoices/Fatture.h"
#include "invoices/TrovaFatture.h"
#include "shell/Guida.h"
#include "ui/Caratteri.h"
#include "ui/Dialogs.h"
#include "ui/Editore.h"
#include "ui/Guard.h"

TfrmRiepAnnuale* frmRiepAnnuale = nullptr;
TfrmRiepMensile* frmRiepMensile = nullptr;
TfrmRiepTrimestrale* frmRiepTrimestrale = nullptr;

namespace invoices {

namespace {
using F = core::TSchedaFattura;

// Bold starts from the label's own font, so family and size stay as inherited.
QLabel* Etichetta(QWidget* parent, const char* nome, const QString& testo, bool grassetto = false) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(QLatin1String(nome));
  if (grassetto) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }
  return l;
}

// The month of a stored date by position only (characters 4 and 5): 1 to 12,
// or 0 when those two characters are not a month.
int Mese(QByteArrayView d) {
  // The length is tested before any character is read. In "15/03/2024" positions 3 and 4 hold
  // "03", which gives 3.
  if (d.size() < 5 || d[3] < '0' || d[3] > '1' || d[4] < '0' || d[4] > '9') return 0;
  const int m = (d[3] - '0') * 10 + (d[4] - '0');
  // The digit test lets "00" and "13" to "19" through; they become 0 here.
  return m >= 1 && m <= 12 ? m : 0;
}

// The year of a stored date by position only (characters 7 to 10), trimmed.
QByteArrayView Anno(QByteArrayView d) { return d.size() <= 6 ? QByteArrayView() : core::Rifila(d.sliced(6).first(std::min<qsizetype>(4, d.size() - 6))); }
}  // namespace

// editore is both the owner of the window and the source of the file to read. annoIntero matters
// only for the annual summary; the other two take their year from lblAnno.
RiepilogoFatture::RiepilogoFatture(Periodo periodo, TfrmFatture* editore, const QString& annoIntero)
    : ui::SchermoElenco(editore), periodo_(periodo), anno_(annoIntero), editore_(editore) {
  const bool anno = periodo == Periodo::Anno;
  const bool mese = periodo == Periodo::Mese;
  setCaption(anno   ? QStringLiteral(" Zozuzoz - Riepilogo annuale fatture proforma emesse")
             : mese ? QStringLiteral(" Zozuzoz - Riepilogo mensile fatture proforma emesse")
                    : QStringLiteral(" Zozuzoz - Riepilogo trimestrale fatture proforma emesse"));
  setWindowState(Qt::WindowMaximized);
  lstRecords->setOrdinata(false);
  lblRigo03->hide();  // a summary loads nothing

  panContainer = new QFrame(this);
  panContainer->setObjectName(QStringLiteral("panContainer"));
  lblTipologia = Etichetta(panContainer, "lblTipologia", QStringLiteral("Tipologia riepilogo:"));
  titTipologia = Etichetta(panContainer, "titTipologia",
                           anno   ? QStringLiteral("Fatture proforma emesse nell'anno solare.")
                           : mese ? QStringLiteral("Fatture emesse nel mese.")
                                  : QStringLiteral("Fatture emesse nel trimestre."),
                           true);
  imgGuida = new ui::Comando(panContainer, QStringLiteral("imgGuida"), QStringLiteral("Guida"), QStringLiteral("guida"));
  infTotImponibile = Etichetta(panContainer, "infTotImponibile", QStringLiteral("Imponibile:"));
  lblTotImponibile = Etichetta(panContainer, "lblTotImponibile", QStringLiteral("0,00"), true);
  infTotImposta = Etichetta(panContainer, "infTotImposta", QStringLiteral("Imposta:"));
  lblTotImposta = Etichetta(panContainer, "lblTotImposta", QStringLiteral("0,00"), true);
  infTotEsente = Etichetta(panContainer, "infTotEsente", QStringLiteral("Esente:"));
  lblTotEsente = Etichetta(panContainer, "lblTotEsente", QStringLiteral("0,00"), true);
  infTotale = Etichetta(panContainer, "infTotale", QStringLiteral("TOTALE:"));
  lblTotale = Etichetta(panContainer, "lblTotale", QStringLiteral("0,00"), true);
  panInfo = Etichetta(panContainer, "panInfo", QStringLiteral("Il presente riepilogo contiene 0 fatture."));
  btnStampa->setText(QStringLiteral("Stampa riepilogo"));
  btnEsci = ui::creaPulsante(panContainer, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
  // The base's widgets move into panContainer so that hiding or showing that one panel takes the
  // whole list with it.
  for (QWidget* w : std::initializer_list<QWidget*>{lblRigo01, lblRigo02, txtTrova, btnTrova, lstRecords, lblRigo03, btnStampa})
    w->setParent(panContainer);

  auto* v = new QVBoxLayout(panContainer);
  auto* alto = new QHBoxLayout;
  alto->addWidget(lblTipologia);
  alto->addWidget(titTipologia, 1);
  alto->addWidget(imgGuida);
  v->addLayout(alto);
  disponiTrova(v);
  auto* totali = new QGridLayout;
  const std::pair<QLabel*, QLabel*> coppie[] = {{infTotImponibile, lblTotImponibile},
                                                {infTotImposta, lblTotImposta},
                                                {infTotEsente, lblTotEsente},
                                                {infTotale, lblTotale}};
  // Caption and amount of pair i go in columns 2i and 2i + 1, so the last pair fills columns 6 and
  // 7.
  for (int i = 0; i < 4; ++i) {
    coppie[i].second->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    coppie[i].second->setMinimumWidth(140);
    totali->addWidget(coppie[i].first, 0, 2 * i);
    totali->addWidget(coppie[i].second, 0, 2 * i + 1);
  }
  // Column 8 is empty and takes the spare width, which keeps the amounts next to their captions.
  totali->setColumnStretch(8, 1);
  v->addLayout(totali);
  auto* basso = new QHBoxLayout;
  basso->addWidget(panInfo, 1);
  basso->addWidget(btnStampa);
  basso->addWidget(btnEsci);
  v->addLayout(basso);
  txtTrova->setInvioVerso(btnTrova);

  auto* esterno = new QVBoxLayout(this);
  esterno->addWidget(panContainer, 1);
  // The annual summary has no selection panel, so code shared by the three periods must not use
  // these widgets without checking first.
  if (!anno) {
    panSelezione = new QFrame(this);
    panSelezione->setObjectName(QStringLiteral("panSelezione"));
    lblApri = Etichetta(panSelezione, "lblApri",
                        mese ? QStringLiteral("Selezionare un mese dell'anno e premere Visualizza.")
                             : QStringLiteral("Selezionare un trimestre dell'anno e premere Visualizza."));
    cboSelezione = new QComboBox(panSelezione);
    cboSelezione->setObjectName(QStringLiteral("cboSelezione"));
    // The order of the entries is part of the filter: scansiona compares the index with the month
    // or quarter number less one, so entries may not be sorted or inserted.
    if (mese)
      cboSelezione->addItems({"GENNAIO", "FEBBRAIO", "MARZO", "APRILE", "MAGGIO", "GIUGNO", "LUGLIO", "AGOSTO",
                              "SETTEMBRE", "OTTOBRE", "NOVEMBRE", "DICEMBRE"});
    else
      cboSelezione->addItems({"GENNAIO, FEBBRAIO, MARZO", "APRILE, MAGGIO, GIUGNO", "LUGLIO, AGOSTO, SETTEMBRE",
                              "OTTOBRE, NOVEMBRE, DICEMBRE"});
    // The text is a placeholder that matches no stored year; a real year has to replace it before
    // Visualizza can find anything.
    lblAnno = Etichetta(panSelezione, "lblAnno", QStringLiteral("ANNO"), true);
    lblAnno->setFont(ui::FontSchermo(ui::Famiglia::Verdana, 24, true));
    btnVisualizza = ui::creaPulsante(panSelezione, QStringLiteral("btnVisualizza"), QStringLiteral("Visualizza"));
    icoGuida = new ui::Comando(panSelezione, QStringLiteral("icoGuida"), QStringLiteral("Guida"), QStringLiteral("guida"));
    icoEsci = new ui::Comando(panSelezione, QStringLiteral("icoEsci"), QStringLiteral("Esci"), QStringLiteral("esci"));
    auto* s = new QGridLayout(panSelezione);
    s->addWidget(lblApri, 0, 0, 1, 3);
    s->addWidget(lblAnno, 1, 0);
    s->addWidget(cboSelezione, 1, 1);
    s->addWidget(btnVisualizza, 1, 2);
    auto* ico = new QHBoxLayout;
    ico->addStretch(1);
    ico->addWidget(icoGuida);
    ico->addWidget(icoEsci);
    s->addLayout(ico, 2, 0, 1, 3);
    esterno->addWidget(panSelezione, 0, Qt::AlignCenter);
    // The list stays hidden until a scan for the chosen period succeeds.
    panContainer->hide();
    ui::collega(btnVisualizza, this, &RiepilogoFatture::btnVisualizzaClick);
    ui::collega(icoGuida, this, &RiepilogoFatture::imgGuidaClick);
    ui::collega(icoEsci, this, [this] { close(); });
  }
  ui::collega(btnEsci, this, [this] { close(); });
  ui::collega(imgGuida, this, &RiepilogoFatture::imgGuidaClick);
}

// An annual summary that cannot be read closes at once, having nothing else to offer. The others
// go back to the first month or quarter and wait.
void RiepilogoFatture::FormShow() {
  if (periodo_ == Periodo::Anno) {
    if (!scansiona()) close();
    return;
  }
  cboSelezione->setCurrentIndex(0);
}

void RiepilogoFatture::FormClose() { lstRecords->svuota(); }

// After a failed scan the selection panel stays, so the user can try again. The focus is set once
// more at the end because scansiona sets it while panContainer is still hidden.
void RiepilogoFatture::btnVisualizzaClick() {
  if (!scansiona()) return;
  panSelezione->hide();
  panContainer->show();
  txtTrova->setFocus();
}

// Returns false when the file could not be read through, after a message; a period without
// invoices is a success with zero sums.
bool RiepilogoFatture::scansiona() {
  azzeraTrova();
  // Cleared before reading, so a failed scan leaves zeros and not the amounts of the previous one.
  for (QLabel* l : {lblTotImponibile, lblTotImposta, lblTotEsente, lblTotale}) l->setText(QStringLiteral("0,00"));
  const QString y = core::Trim(periodo_ == Periodo::Anno ? anno_ : lblAnno->text());
  // Kept as bytes so that it can be compared directly with the raw date of each record.
  const QByteArray anno = y.toLatin1();
  // Without a combo box the value is -1, which the annual summary never compares with anything.
  const int scelta = cboSelezione ? cboSelezione->currentIndex() : -1;
  const QString p = cboSelezione ? core::MinuscoleAZ(core::Trim(cboSelezione->currentText())) : QString();
  // Becomes true at the first record with a date, even one outside the period.
  bool datato = false;
  double somme[4] = {0, 0, 0, 0};
  // The order here is shared with somme and with the labels further down; the three must change
  // together.
  static constexpr int kCampi[4] = {F::TotImponibile, F::TotImposta, F::TotEsente, F::TotFattura};
  // A record turned away by one of the date tests reaches neither the row text nor the sums, so
  // the list and its totals cover the same invoices.
  const bool ok = riempi(documents::FileDocumento(editore_), F::tracciato(), [&](const core::RecordGrezzo& r, QByteArray& riga) {
    const QByteArrayView data = r.testo1252(F::Data);
    if (data.isEmpty()) return false;
    datato = true;
    const int m = Mese(data);
    // With MARZO chosen the index is 2, so a record of month 3 passes. A date without a readable
    // month belongs to no month.
    if (periodo_ == Periodo::Mese && (m == 0 || m - 1 != scelta)) return false;
    // Months 4, 5 and 6 give 1, the second entry. The test for 0 is essential: integer division
    // turns (0 - 1) / 3 into 0, which would put unreadable months in the first quarter.
    if (periodo_ == Periodo::Trimestre && (m == 0 || (m - 1) / 3 != scelta)) return false;
    // The file alone does not settle the year: a record dated in another year is left out. For the
    // annual summary this is the only test besides an empty date, so a record with an unreadable
    // month still counts.
    if (Anno(data) != QByteArrayView(anno)) return false;
    RigaFattura(r, riga);
    // A total that is not a number counts nothing: the rest of the year still adds up.
    for (int i = 0; i < 4; ++i) {
      double v = 0;
      if (r.numero(kCampi[i], v)) core::Accumula(somme[i], v);
    }
    return true;
  });
  if (!ok) {
    // Partial sums are never shown as totals; what stood in the way is named.
    if (!avvisato()) ui::messaggio(avvisoLettura(core::kFileNonAccessibile));
    return false;
  }
  lstRecords->setLarghezzaVoci(1400);
  // The heading is rewritten once the file has shown a dated record, even if none fell in the
  // period. For March it ends in "nel mese di marzo 2024", with the combo's text in lower case.
  if (datato) {
    switch (periodo_) {
      case Periodo::Anno: titTipologia->setText(QStringLiteral("Fatture proforma emesse nell'anno ") + y); break;
      case Periodo::Mese:
        titTipologia->setText(QStringLiteral("Fatture proforma emesse nel mese di ") + p + QStringLiteral(" ") + y);
        break;
      case Periodo::Trimestre:
        titTipologia->setText(QStringLiteral("Fatture proforma emesse nel trimestre di ") + p + QStringLiteral(" ") + y);
        break;
    }
  }
  QLabel* const etichette[4] = {lblTotImponibile, lblTotImposta, lblTotEsente, lblTotale};
  for (int i = 0; i < 4; ++i) etichette[i]->setText(QStringLiteral("€ ") + core::NormalizzaImporto(somme[i], 4));
  // Counted from the list itself, so the number agrees with the rows shown.
  panInfo->setText(QStringLiteral("Il presente riepilogo contiene %1 fatture proforma.").arg(lstRecords->conta()));
  txtTrova->setFocus();
  return true;
}

// The printed title follows the heading on screen, including the period named by the last scan.
QString RiepilogoFatture::titoloStampa() const {
  return QStringLiteral("Tipologia riepilogo: ") + core::Trim(titTipologia->text());
}

// Works on a local list, so the footer is added to the printout and not to the rows on screen.
// Each caption is padded to 14 characters so that the amounts start in the same column when the
// font is monospaced.
QStringList RiepilogoFatture::righeStampa() const {
  QStringList righe = lstRecords->righe();
  righe << QStringLiteral("--------------------------")
        << QStringLiteral("Imponibile:   ") + core::Trim(lblTotImponibile->text())
        << QStringLiteral("Imposta:      ") + core::Trim(lblTotImposta->text())
        << QStringLiteral("Esente:       ") + core::Trim(lblTotEsente->text())
        << QStringLiteral("TOTALE:       ") + core::Trim(lblTotale->text());
  return righe;
}

void RiepilogoFatture::avvisoListaVuota() { ui::informazione(ui::kRicercaNonApplicabile); }

void RiepilogoFatture::imgGuidaClick() {
  // The guide window gets this summary as its owner and is created anew at each request.
  ui::mostraGuida(new TfrmGuida(this), TitoloGuidaRiepFatture(), TestoGuidaRiepFatture());
}

QString TitoloGuidaRiepFatture() { return QStringLiteral("Riepiloghi fatture proforma emesse."); }

QString TestoGuidaRiepFatture() {
  // The paragraphs are joined with an empty line between them; a new one needs only another entry
  // in the list.
  return QStringList{
      QStringLiteral("Zozuzoz consente di ottenere i riepiloghi mensili, trimestrali e annuali delle fatture proforma "
                     "emesse utilizzando i pulsanti contraddistinti, rispettivamente, dalle lettere M, T e A."),
      QStringLiteral("Premuto il pulsante del riepilogo desiderato, selezionare il mese o il trimestre dell'archivio "
                     "annuale aperto (per il riepilogo dell'intero anno solare non occorre alcuna selezione) e premere "
                     "Visualizza: si ottiene l'elenco completo dei documenti del periodo con, in calce, i totali "
                     "dell'imponibile, dell'imposta, delle operazioni esenti IVA e dell'importo incassato o speso "
                     "comprensivo di IVA."),
      QStringLiteral("Per trovare una fattura nell'elenco, digitare ad esempio il nome del cliente e premere Trova: la "
                     "prima fattura di quel cliente viene selezionata nella parte visibile dell'elenco; premendo di "
                     "nuovo Trova si passa alla fattura successiva dello stesso cliente."),
      QStringLiteral("Il pulsante Stampa riepilogo permette di ottenere su carta il riepilogo visualizzato in quel "
                     "momento.")}
      .join(QStringLiteral("\r\n\r\n"));
}

}  // namespace invoices
