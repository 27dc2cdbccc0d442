/*
 * Shows the summary of one side's movements over a date interval, for all articles or for those
 * whose code matches a filter. The request arrives through the constructor and is used in
 * FormShow, which reads the year file once, keeps the matching records as list lines and adds up
 * their totals as it goes. The results are left in the labels, and titoloStampa and righeStampa
 * read them back from there, so a printout repeats what is on screen. If the file cannot be read
 * to the end, the screen closes without showing any totals.
 */
#include "movements/RiepilogoCarico.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/Archivio.h"
#include "core/Calcoli.h"
#include "core/SchedaMovimento.h"
#include "core/Testo.h"
#include "shell/Guida.h"
#include "ui/Controlli.h"
#include "ui/Dialogs.h"
#include "ui/Editore.h"
#include "ui/ReportElenco.h"

// Both pointers start out null, so code that uses them has to allow for a screen that does not
// exist yet.
TfrmRiepilogoCarico* frmRiepilogoCarico = nullptr;
TfrmRiepilogoScarico* frmRiepilogoScarico = nullptr;

namespace movements {

namespace {
using M = core::TSchedaMovimento;

// core::LeggiData over a stored field's trimmed bytes, without making a
// string: a year of a hundred thousand movements reads every date.
QDate DataGrezza(QByteArrayView v) {
  // The position is shared with the lambda below: each call carries on where the previous one
  // stopped, so the calls have to follow the order of the date, day, month and year.
  qsizetype i = 0;
  // Reads at most massimo digits and returns their value, or -1 if there are fewer than minimo.
  // Digits beyond the maximum stay unread and make the next check fail: in "123/1/2024" the day
  // stops at 12 and finds "3" in place of the slash.
  auto cifre = [&](int minimo, int massimo) {
    int n = 0, k = 0;
    while (i < v.size() && k < massimo && v[i] >= '0' && v[i] <= '9') n = n * 10 + (v[i++] - '0'), ++k;
    return k >= minimo ? n : -1;
  };
  const int g = cifre(1, 2);
  // The length is tested before v[i++], so a text that ends early is never read past its end; the
  // same expression also steps over the slash.
  if (g < 0 || i >= v.size() || v[i++] != '/') return QDate();
  const int m = cifre(1, 2);
  if (m < 0 || i >= v.size() || v[i++] != '/') return QDate();
  const int a = cifre(4, 4);
  // The year takes exactly four digits and nothing may follow it. "5/3/2024" passes, while
  // "05/03/24", the year "0000" and a trailing space are refused, hence the need for trimmed
  // bytes.
  if (a < 1 || i != v.size()) return QDate();
  // QDate itself refuses impossible days: 31/02/2024 gets this far but comes out invalid, which
  // the caller checks with isValid().
  return QDate(a, m, g);
}

QLabel* Etichetta(QWidget* parent, const QString& nome, const QString& testo) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(nome);
  return l;
}
}  // namespace

// Creates this screen's own widgets before any layout or tab order refers to them; the search
// field, the list and the print button come from the base class. The request is only stored here,
// and nothing is read until FormShow.
RiepilogoMovimenti::RiepilogoMovimenti(const LatoMovimento& lato, QWidget* owner,
                                       std::optional<RichiestaRiepilogo> richiesta)
    : ui::SchermoElenco(owner), lato_(lato), richiesta_(std::move(richiesta)) {
  setCaption(QStringLiteral(" Zozuzoz - Riepilogo movimenti di ") + lato.parola + QStringLiteral(" merce"));
  setWindowState(Qt::WindowMaximized);
  lstRecords->setOrdinata(false);
  lblTipologia = Etichetta(this, QStringLiteral("lblTipologia"), QStringLiteral("Codice articolo:"));
  titTipologia = Etichetta(this, QStringLiteral("titTipologia"), QStringLiteral("- - -"));
  infIntervallo = Etichetta(this, QStringLiteral("infIntervallo"), QStringLiteral("Intervallo selezionato:"));
  lblIntervallo = Etichetta(this, QStringLiteral("lblIntervallo"), QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa"));
  titTotMov = Etichetta(this, QStringLiteral("titTotMov"), QStringLiteral("Numero operazioni:"));
  txtTotMov = Etichetta(this, QStringLiteral("txtTotMov"), QStringLiteral("0"));
  infTotKmPercorsi = Etichetta(this, QStringLiteral("infTotKmPercorsi"), QStringLiteral("Importo totale:"));
  lblTotCosti = Etichetta(this, QStringLiteral("lblTotCosti"), QStringLiteral("0,00"));
  btnStampa->setText(QStringLiteral("Stampa riepilogo"));
  btnEsci = ui::creaPulsante(this, QStringLiteral("btnEsci"), QStringLiteral("Esci"));
  imgGuida = new ui::Comando(this, QStringLiteral("imgGuida"), QStringLiteral("Guida"), QStringLiteral("guida"));
  lblRigo03->hide();  // a summary loads nothing
  for (QLabel* l : {titTipologia, lblIntervallo, txtTotMov, lblTotCosti}) {
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
  }

  auto* v = new QVBoxLayout(this);
  auto* alto = new QHBoxLayout;
  alto->addWidget(lblTipologia);
  alto->addWidget(titTipologia, 1);
  alto->addWidget(infIntervallo);
  alto->addWidget(lblIntervallo, 1);
  alto->addWidget(imgGuida);
  v->addLayout(alto);
  // The base class places its search controls here, so this call has to stay between the top row
  // and the bottom one.
  disponiTrova(v);
  auto* basso = new QHBoxLayout;
  basso->addWidget(titTotMov);
  basso->addWidget(txtTotMov);
  basso->addSpacing(30);
  basso->addWidget(infTotKmPercorsi);
  basso->addWidget(lblTotCosti);
  basso->addStretch(1);
  basso->addWidget(btnStampa);
  basso->addWidget(btnEsci);
  v->addLayout(basso);
  // Each call puts its second widget right after its first, so the pairs form a chain and have to
  // be kept in this order.
  setTabOrder(txtTrova, btnTrova);
  setTabOrder(btnTrova, lstRecords);
  setTabOrder(lstRecords, btnStampa);
  setTabOrder(btnStampa, btnEsci);
  txtTrova->setInvioVerso(btnTrova);

  ui::collega(btnEsci, this, &RiepilogoMovimenti::btnEsciClick);
  ui::collega(imgGuida, this, &RiepilogoMovimenti::imgGuidaClick);
}

// Resets the screen, then fills it in a single pass over the year file. Without a request it stops
// after the reset, with the total at "0,00".
void RiepilogoMovimenti::FormShow() {
  azzeraTrova();
  lblTotCosti->setText(QStringLiteral("0,00"));
  if (!richiesta_) return;
  const RichiestaRiepilogo& richiesta = *richiesta_;
  const QString& filtro = richiesta.filtro;
  const bool tutti = core::Trim(filtro).isEmpty();
  // A filter that is not blank can still give an empty needle; the test in the loop then rejects
  // every record, so that it does not act as "all articles".
  const QByteArray ago = ui::Ago1252(filtro);
  const QDate inizio = core::LeggiData(core::Trim(richiesta.inizio));
  const QDate fine = core::LeggiData(core::Trim(richiesta.fine));
  const QString mostrato = tutti ? QStringLiteral("Tutti gli articoli") : core::Trim(filtro);
  // Records whether any record got as far as being compared. With a filter, those without an
  // article code do not count.
  bool esaminato = false;
  double totale = 0;
  // The lambda decides record by record: false leaves the record out, true keeps the line it has
  // written. The cheaper code test comes before the date is parsed.
  const bool ok = riempi(core::Trim(richiesta.file), M::tracciato(),
                         [&](const core::RecordGrezzo& r, QByteArray& riga) {
                           if (!tutti) {
                             const QByteArrayView codice = r.testo1252(M::Codice);
                             if (codice.isEmpty()) return false;
                             esaminato = true;
                             if (ago.isEmpty() || !core::ContieneMinuscoleAZ(codice, ago)) return false;
                           }
                           esaminato = true;
                           // A date that is not a date is passed over, not the rest of the year.
                           const QDate d = DataGrezza(r.testo1252(M::Data));
                           // Both ends belong to the interval: from 01/03/2024 to 31/03/2024,
                           // movements of the 1st and of the 31st are included.
                           if (!d.isValid() || d < inizio || d > fine) return false;
                           RigaMovimento(r, riga);
                           double costo = 0;
                           // A total that cannot be read as a number adds nothing, but the record
                           // is still listed and counted, so the amount may cover fewer rows than
                           // the number of operations shows.
                           if (r.numero(M::CostoTot, costo)) core::Accumula(totale, costo);
                           return true;
                         });
  // Returning here leaves the labels below untouched, even though some rows and part of the total
  // may already have been gathered.
  if (!ok) {
    // A summary never shows part of the year as if it were the whole.
    ui::messaggio(avvisoLettura(core::kFileNonAccessibile));
    close();
    return;
  }
  // The filter is shown even when nothing matched it, as long as something was compared; otherwise
  // the label keeps its text, "- - -" at first.
  if (esaminato) titTipologia->setText(mostrato);
  lblIntervallo->setText(QStringLiteral("Dal   ") + core::Trim(richiesta.inizio) + QStringLiteral("   al   ") +
                         core::Trim(richiesta.fine));
  lblTotCosti->setText(QStringLiteral("€ ") + core::NormalizzaImporto(totale, 4));
  txtTotMov->setText(QString::number(lstRecords->conta()));
  txtTrova->setFocus();
}

void RiepilogoMovimenti::FormClose() { lstRecords->svuota(); }

QString RiepilogoMovimenti::titoloStampa() const {
  return QStringLiteral("Movimenti di ") + lato_.parola + QStringLiteral(" merce - Codice articolo: ") +
         core::Trim(titTipologia->text());
}

// Works on a copy of the rows, so the four closing lines never reach the list on screen. The three
// captions are padded to 27 characters each to line up their values.
QStringList RiepilogoMovimenti::righeStampa() const {
  QStringList righe = lstRecords->righe();
  righe << QStringLiteral("- - - - - - - - - - - - - - - -")
        << QStringLiteral("INTERVALLO SELEZIONATO:    ") + core::Trim(lblIntervallo->text())
        << QStringLiteral("NUMERO OPERAZIONI:         ") + core::Trim(txtTotMov->text())
        << QStringLiteral("IMPORTO TOTALE:            ") + core::Trim(lblTotCosti->text());
  return righe;
}

void RiepilogoMovimenti::btnStampaClick() {
  // Has to be tested first: righeStampa adds its closing lines even to an empty list, so a
  // printout with no movements would otherwise go ahead.
  if (lstRecords->conta() == 0) {
    ui::avviso(QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."));
    return;
  }
  if (!ui::domanda(QStringLiteral("Si vuole stampare il presente riepilogo?"))) return;
  // The qualified name runs the base class's printing; unqualified, the call would come back to
  // this method and ask again.
  ui::SchermoElenco::btnStampaClick();
}

void RiepilogoMovimenti::btnEsciClick() { close(); }

void RiepilogoMovimenti::imgGuidaClick() {
  ui::mostraGuida(new TfrmGuida(this), lato_.titoloGuidaRiepilogo, TestoGuidaRiepilogoMovimenti(lato_));
}

}  // namespace movements
