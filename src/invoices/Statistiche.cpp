/*
 * Adds up a year's invoice totals month by month and draws them as a chart. The form has two pages
 * in one place: the year page takes the year, and btnApriClick turns it into a file path, has
 * riempi scan that file and, if all went well, swaps in the chart page. Twelve hidden labels carry
 * the monthly sums from riempi to the chart, as text. The path travels the same way in lblFile, so
 * it has to be set before riempi runs. Printing asks for a confirmation, a number of copies and a
 * printer, and can be given up at each of these steps.
 */
#include "invoices/Statistiche.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPrinter>
#include <QVBoxLayout>

#include "core/Calcoli.h"
#include "core/Cartella.h"
#include "core/Errori.h"
#include "core/RecordGrezzo.h"
#include "core/SchedaFattura.h"
#include "core/Testo.h"
#include "shell/Guida.h"
#include "ui/Artwork.h"
#include "ui/Caratteri.h"
#include "ui/Dialogs.h"
#include "ui/Destinazioni.h"
#include "ui/Guard.h"
#include "ui/StampaSuFile.h"

TfrmStatistiche* frmStatistiche = nullptr;

namespace invoices {
namespace {
using F = core::TSchedaFattura;

struct Mese {
  const char* nome;       // the hidden label
  const char* etichetta;  // the point label
  QRgb colore;
};
// Index 0 is January. The constructor, mesi() and btnApriClick pair this table with the labels by
// position alone, so a row moved here without its label would put a month's sum under another
// name. Colours are 0xAARRGGBB: 0xFFFF0000 is opaque red.
constexpr Mese kMesi[12] = {
    {"memGennaio", "Gennaio", 0xFFFF0000},     {"memFebbraio", "Febbraio", 0xFF0000FF},
    {"memMarzo", "Marzo", 0xFFFFE4C4},         {"memAprile", "Aprile", 0xFFFF00FF},
    {"memMaggio", "Maggio", 0xFFC0DCC0},       {"memGiugno", "Giugno", 0xFFFFFF00},
    {"memLuglio", "Luglio", 0xFF00FF00},       {"memAgosto", "Agosto", 0xFFC0C0C0},
    {"memSettembre", "Settembre", 0xFFF0FBFF}, {"memOttobre", "Ottobre", 0xFF87CEEB},
    {"memNovembre", "Novembre", 0xFF800000},   {"memDicembre", "Dicembre", 0xFF008000},
};

const QString kSlateBlue = QStringLiteral("#6A5ACD");

QFont Verdana(int pixel, bool grassetto) { return ui::FontSchermo(ui::Famiglia::Verdana, pixel, grassetto); }

// The parent owns the label, as usual in Qt, so nothing here deletes it.
QLabel* Etichetta(QWidget* parent, const char* nome, const QString& testo) {
  auto* l = new QLabel(testo, parent);
  l->setObjectName(QLatin1String(nome));
  return l;
}

QPushButton* Pulsante(QWidget* parent, const char* nome, const QString& testo) {
  QPushButton* b = ui::creaPulsante(parent, QLatin1String(nome), testo);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

// The year of a stored date read by position only: characters 7 to 10, and
// the month at 4 and 5 (0 when they are not one of "01" to "12").
int MeseDellaData(QByteArrayView data, QByteArrayView anno) {
  // Ten spaces of padding keep both slices below in range even for an empty or short date;
  // sliced() must not be asked for bytes past the end.
  QByteArray d(data.data(), data.size());
  d.append(10, ' ');
  // With anno "2024", "05/03/2024" gives "2024" at offset 6 and "03" at offset 3, so the result is
  // 3. Neither the day nor the separators are looked at.
  if (core::Rifila(QByteArrayView(d).sliced(6, 4)) != anno) return 0;
  const QByteArrayView m = core::Rifila(QByteArrayView(d).sliced(3, 2));
  // This lets "00" to "19" through; the range test at the end drops 0 and 13 to 19. A month of one
  // digit fails on its size.
  if (m.size() != 2 || m[0] < '0' || m[0] > '1' || m[1] < '0' || m[1] > '9') return 0;
  const int n = (m[0] - '0') * 10 + (m[1] - '0');
  return n >= 1 && n <= 12 ? n : 0;
}

// The scan stops at the first total that is not a number.
struct TotaleNonValido {};
}  // namespace
}  // namespace invoices

TfrmStatistiche::TfrmStatistiche(QWidget* owner) : ui::Form(owner) {
  // Only the first instance takes the global pointer; a later one leaves it alone.
  if (!frmStatistiche) frmStatistiche = this;
  setObjectName(QStringLiteral("frmStatistiche"));
  setCaption(QStringLiteral(" Zozuzoz - Statistiche fatturato"));
  setWindowState(Qt::WindowMaximized);

  // The year page.
  panAvvio = new QFrame(this);
  panAvvio->setObjectName(QStringLiteral("panAvvio"));
  panAvvio->setFixedSize(995, 692);
  lblApri = invoices::Etichetta(panAvvio, "lblApri", QStringLiteral("Indicare l'anno solare e premere Apri."));
  lblApri->setFont(invoices::Verdana(14, true));
  txtAnno = new ui::Edit(panAvvio, QStringLiteral("txtAnno"));
  txtAnno->setLunghezzaMassima(4);
  txtAnno->setFiltro(ui::Filtro::Cifre);
  txtAnno->setFont(invoices::Verdana(28, true));
  txtAnno->setFixedWidth(150);
  txtAnno->setAlignment(Qt::AlignCenter);
  btnApri = invoices::Pulsante(panAvvio, "btnApri", QStringLiteral("Apri"));
  txtAnno->setInvioVerso(btnApri);
  imgGuida = new ui::Comando(panAvvio, QStringLiteral("imgGuida"), QStringLiteral("Guida"), QStringLiteral("guida"));
  imgEsci = new ui::Comando(panAvvio, QStringLiteral("imgEsci"), QStringLiteral("Esci"), QStringLiteral("esci"));
  // Holds the path of the year file between btnApriClick, which writes it, and riempi, which reads
  // it.
  lblFile = ui::creaEtichettaNascosta(panAvvio, QStringLiteral("lblFile"));
  // Addresses of the twelve members, so that one loop can create them. The order has to be that of
  // kMesi, whose names they receive.
  QLabel** etichette[12] = {&memGennaio, &memFebbraio, &memMarzo,     &memAprile,  &memMaggio,   &memGiugno,
                            &memLuglio,  &memAgosto,   &memSettembre, &memOttobre, &memNovembre, &memDicembre};
  for (int m = 0; m < 12; ++m)
    *etichette[m] = ui::creaEtichettaNascosta(panAvvio, QLatin1String(invoices::kMesi[m].nome));
  auto* icona = new QLabel(panAvvio);
  icona->setPixmap(ui::Artwork::immagine(QStringLiteral("statistiche"), QSize(96, 96)));
  auto* va = new QVBoxLayout(panAvvio);
  auto* comandi = new QHBoxLayout;
  comandi->addStretch(1);
  comandi->addWidget(imgGuida);
  comandi->addWidget(imgEsci);
  va->addLayout(comandi);
  va->addStretch(1);
  va->addWidget(icona, 0, Qt::AlignHCenter);
  va->addSpacing(16);
  va->addWidget(lblApri, 0, Qt::AlignHCenter);
  auto* riga = new QHBoxLayout;
  riga->addStretch(1);
  riga->addWidget(txtAnno);
  riga->addWidget(btnApri);
  riga->addStretch(1);
  va->addLayout(riga);
  va->addStretch(2);

  // The chart page.
  panContainer = new QFrame(this);
  panContainer->setObjectName(QStringLiteral("panContainer"));
  panContainer->setFixedSize(995, 692);
  lblTitolo = invoices::Etichetta(panContainer, "lblTitolo",
                        QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno solare."));
  lblTitolo->setFont(invoices::Verdana(20, true));
  lblTitolo->setWordWrap(true);
  lblTitolo->setStyleSheet(QStringLiteral("color: ") + invoices::kSlateBlue + QStringLiteral(";"));
  lblRigo04 = invoices::Etichetta(panContainer, "lblRigo04",
                        QStringLiteral("Il presente grafico statistico mostra gli incassi al lordo dell'IVA relativi a "
                                       "ciascun mese dell'anno in base alle fatture proforma emesse."));
  lblRigo05 = invoices::Etichetta(panContainer, "lblRigo05",
                        QStringLiteral("Servirsi dei pulsanti in calce per visualizzare il tipo di grafico desiderato "
                                       "e per mandarlo in stampa."));
  for (QLabel* l : {lblRigo04, lblRigo05}) l->setWordWrap(true);
  cmdGuida = new ui::Comando(panContainer, QStringLiteral("cmdGuida"), QString(), QStringLiteral("guida"));
  ChartStats = new ui::Grafico(panContainer, QStringLiteral("ChartStats"));
  ChartStats->setTitolo(
      {QStringLiteral("Statistiche incassi mensili"), invoices::Verdana(20, true), QColor(0xFFD04498)});
  ChartStats->setPiede(
      {QStringLiteral("Tutti gli importi sono arrotondati all'euro"), invoices::Verdana(11, true), QColor(0xFF7294F9)});
  ChartStats->setTitoloLegenda(QStringLiteral("Incassi:"));
  btnTorta = invoices::Pulsante(panContainer, "btnTorta", QStringLiteral("Visualizza grafico a torta"));
  btnBarre = invoices::Pulsante(panContainer, "btnBarre", QStringLiteral("Visualizza grafico a barre"));
  btnStampa = invoices::Pulsante(panContainer, "btnStampa", QStringLiteral("Stampa grafico"));
  btnEsci = invoices::Pulsante(panContainer, "btnEsci", QStringLiteral("Esci"));
  panInfo = invoices::Etichetta(panContainer, "panInfo", QStringLiteral("Grafico statistico incassi mensili."));
  panInfo->setFont(ui::FontSchermo(ui::Famiglia::Tahoma, 12));
  panInfo->setStyleSheet(QStringLiteral("background: ") + invoices::kSlateBlue +
                         QStringLiteral("; color: white; padding: 4px;"));
  auto* vc = new QVBoxLayout(panContainer);
  auto* alto = new QHBoxLayout;
  alto->addWidget(lblTitolo, 1);
  alto->addWidget(cmdGuida);
  vc->addLayout(alto);
  vc->addWidget(lblRigo04);
  vc->addWidget(lblRigo05);
  vc->addWidget(ChartStats, 1);
  auto* pulsanti = new QHBoxLayout;
  pulsanti->addStretch(1);
  for (QPushButton* b : {btnTorta, btnBarre, btnStampa, btnEsci}) pulsanti->addWidget(b);
  vc->addLayout(pulsanti);
  vc->addWidget(panInfo);
  setTabOrder(btnTorta, btnBarre);
  setTabOrder(btnBarre, btnStampa);
  setTabOrder(btnStampa, btnEsci);
  // The year page comes first; btnApriClick reveals this one after a successful fill.
  panContainer->hide();

  // Both pages sit in the same cell at the same fixed size, so hiding one and showing the other
  // swaps them in place.
  auto* esterno = new QGridLayout(this);
  esterno->addWidget(panAvvio, 0, 0, Qt::AlignCenter);
  esterno->addWidget(panContainer, 0, 0, Qt::AlignCenter);

  // The hints of the chart page's buttons are tied to the panInfo bar at its foot; the year page
  // has no such bar.
  ui::collegaSuggerimento(btnBarre, panInfo,
                          QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a barre "
                                         "tridimensionali."));
  ui::collegaSuggerimento(btnTorta, panInfo,
                          QStringLiteral("Visualizza le statistiche degli incassi sotto forma di grafico a torta "
                                         "tridimensionale."));
  ui::collegaSuggerimento(btnStampa, panInfo, QStringLiteral("Stampa il grafico corrente."));
  ui::collegaSuggerimento(btnEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
  ui::collegaSuggerimento(cmdGuida, panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
  for (QWidget* w : std::initializer_list<QWidget*>{this, panContainer, lblTitolo, ChartStats})
    ui::svuotaSuggerimentoSuSfondo(w, panInfo);

  ui::collega(btnApri, this, &TfrmStatistiche::btnApriClick);
  ui::collega(btnBarre, this, &TfrmStatistiche::btnBarreClick);
  ui::collega(btnTorta, this, &TfrmStatistiche::btnTortaClick);
  ui::collega(btnStampa, this, &TfrmStatistiche::btnStampaClick);
  ui::collega(imgGuida, this, &TfrmStatistiche::imgGuidaClick);
  // Each page has its own help command, and both open the same guide.
  ui::collega(cmdGuida, this, &TfrmStatistiche::imgGuidaClick);
  ui::collega(btnEsci, this, [this] { close(); });
  ui::collega(imgEsci, this, [this] { close(); });
}

TfrmStatistiche::~TfrmStatistiche() {
  // Cleared only by the instance it points to, so destroying a second form does not lose the
  // first.
  if (frmStatistiche == this) frmStatistiche = nullptr;
}

// Element m is the month m + 1, matching kMesi. The array is a copy of the pointers; the labels
// stay those of the form.
std::array<QLabel*, 12> TfrmStatistiche::mesi() const {
  return {memGennaio, memFebbraio, memMarzo,     memAprile,  memMaggio,   memGiugno,
          memLuglio,  memAgosto,   memSettembre, memOttobre, memNovembre, memDicembre};
}

// Each showing starts over on the year page, with the current year proposed and the chart emptied.
// The month labels keep their old text until riempi resets them.
void TfrmStatistiche::FormShow() {
  txtAnno->setText(QDate::currentDate().toString(QStringLiteral("yyyy")));
  ChartStats->svuota();
  panContainer->hide();
  panAvvio->show();
  txtAnno->setFocus();
}

// Brings up the launcher first, then hides the form instead of deleting it, so the same instance
// can be shown again.
void TfrmStatistiche::FormClose() {
  ui::mostraLanciatore();
  hide();
}

void TfrmStatistiche::btnApriClick() {
  // The year names a file: four digits, however they reached the field.
  if (!core::AnnoValido(txtAnno->text())) {
    ui::avviso(core::kAnnoQuattroCifre);
    txtAnno->setFocus();
    return;
  }
  // The trimmed year goes into both the file name and the title; riempi trims the field in the
  // same way before comparing dates.
  const QString anno = core::Trim(txtAnno->text());
  lblFile->setText(core::FileAnnuale(anno, QStringLiteral(".fat")));
  lblTitolo->setText(QStringLiteral("Rappresentazione grafica delle fatture emesse nell'anno ") + anno +
                     QStringLiteral("."));
  // A fill that fails leaves the year page as it is, without a word.
  if (!riempi()) return;
  // Drops the points of an earlier year, or the twelve added below would join them. It comes after
  // the fill, so a failed fill leaves the chart untouched.
  ChartStats->svuota();
  const auto etichette = mesi();
  for (int m = 0; m < 12; ++m) {
    double v = 0;
    // The result can be ignored here: riempi has just parsed and rewritten all twelve labels, and
    // returns true only if each one was a number.
    core::TestoInNumero(etichette[size_t(m)]->text(), v);
    ChartStats->aggiungi(v, QString::fromLatin1(invoices::kMesi[m].etichetta),
                         QColor::fromRgba(invoices::kMesi[m].colore));
  }
  ChartStats->show();
  panAvvio->hide();
  panContainer->show();
}

// Sums into somme and copies each new running sum to its label, then rounds the labels in a second
// pass. On failure the labels may be left half filled or half rounded, so the caller must not use
// them after false.
bool TfrmStatistiche::riempi() {
  using F = core::TSchedaFattura;
  const auto etichette = mesi();
  double somme[12] = {};
  // A month without invoices has to read 0, and nothing of a previously opened year may remain.
  for (QLabel* l : etichette) l->setText(QStringLiteral("0"));
  // Turned into single bytes, because the stored date it is compared with is a byte string.
  const QByteArray anno = core::Trim(txtAnno->text()).toLatin1();
  try {
    core::ScorriArchivio(core::Trim(lblFile->text()), F::tracciato(), [&](const core::RecordGrezzo& r, qint64) {
      const int m = invoices::MeseDellaData(r.testo1252(F::Data), anno);
      // Leaves this record only and the scan goes on. Invoices of another year, or with an
      // unreadable month, are skipped before their total is looked at, so a bad total there does
      // no harm.
      if (m == 0) return;
      double v = 0;
      // The callback returns nothing, so throwing is its way to end the scan. One bad total in the
      // chosen year gives up the whole chart rather than show a month too low.
      if (!r.numero(F::TotFattura, v)) throw invoices::TotaleNonValido{};
      // MeseDellaData gives 1 to 12 and the arrays start at 0, hence m - 1: March, 3, goes to
      // somme[2].
      core::Accumula(somme[m - 1], v);
      etichette[size_t(m - 1)]->setText(core::NumeroInTesto(somme[m - 1]));
    });
  } catch (const invoices::TotaleNonValido&) {
    // TotaleNonValido does not derive from std::exception, so without its own handler it would
    // escape from this method.
    return false;
  } catch (const core::NomeNonAdatto& n) {
    ui::avviso(core::AvvisoNomeNonAdatto(n));  // the user's to mend, unlike a plain failure
    return false;
  } catch (const std::exception&) {
    return false;
  }
  // Each month rounded to the euro from the text its label holds.
  for (QLabel* l : etichette) {
    double v = 0;
    // Text that does not read back as a number fails the fill, even though earlier labels are
    // already rounded.
    if (!core::TestoInNumero(l->text(), v)) return false;
    // The month's sum is rounded, not the single invoices: 10.40 and 10.40 make 20.80 and show 21,
    // where rounding each one first would show 20.
    l->setText(core::NumeroInTesto(core::Arrotonda(v, 0)));
  }
  return true;
}

// Only the chart type changes; the points stay as btnApriClick added them, so the file is not read
// again.
void TfrmStatistiche::btnBarreClick() { ChartStats->setTipo(ui::TipoGrafico::Barre); }

void TfrmStatistiche::btnTortaClick() { ChartStats->setTipo(ui::TipoGrafico::Torta); }

namespace invoices {

int CopieRichieste(const QString& risposta) {
  // An empty answer or one with something other than digits means one copy: "3" gives 3, while
  // "abc" and "2x" give 1.
  if (core::Trim(risposta).isEmpty() || !core::SoloCifre(risposta)) return 1;
  bool ok = false;
  const int n = risposta.toInt(&ok);
  return ok ? n : 1;  // digits beyond a 32-bit whole number count as an invalid answer
}

}  // namespace invoices

void TfrmStatistiche::btnStampaClick() {
  // Refusing here, or cancelling either of the next two dialogs, ends the method before anything
  // is printed.
  if (!ui::domanda(QStringLiteral("Si vuole stampare il presente grafico statistico?"))) return;
  QString risposta = QStringLiteral("1");
  if (!ui::dialogs().inputQuery(QStringLiteral("Numero copie da stampare"), QStringLiteral("Copie:"), risposta)) return;
  ui::Stampante printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QStringLiteral("Statistiche incassi mensili"));
  // Set before the printer dialog, so the number typed is already in the printer when the dialog
  // opens.
  printer.setCopyCount(invoices::CopieRichieste(risposta));
  if (!ui::dialogoStampa(this, printer)) return;
  // Set again because the dialog receives the printer too and may have changed the orientation;
  // the chart is printed in landscape either way.
  printer.setPageOrientation(QPageLayout::Landscape);
  // The count is read back from the printer after the dialog, not taken from the answer typed
  // before it.
  ChartStats->stampa(printer, printer.copyCount());
}

void TfrmStatistiche::imgGuidaClick() {
  shell::ApriGuida(this, invoices::TitoloGuidaStatistiche(), invoices::TestoGuidaStatistiche());
}

namespace invoices {

QString TitoloGuidaStatistiche() { return QStringLiteral("Grafici statistici incassi mensili."); }

QString TestoGuidaStatistiche() {
  // One string per paragraph; the join puts a blank line between them, so a new paragraph needs no
  // line breaks of its own.
  return QStringList{
      QStringLiteral("L'applicazione Statistiche fatturato permette di visualizzare e stampare grafici degli incassi "
                     "mensili, sotto forma di torta o di barre tridimensionali, in base alle fatture proforma emesse "
                     "nell'anno solare indicato. Il grafico mostra gli incassi di ciascun mese al lordo dell'IVA; i "
                     "totali sono arrotondati all'euro."),
      QStringLiteral("Come prima cosa occorre indicare l'anno solare con quattro cifre; premendo Apri si passa alla "
                     "finestra che mostra il grafico degli incassi."),
      QStringLiteral("Il grafico è formato da dodici barre tridimensionali, una per ciascun mese, tanto più alte "
                     "quanto maggiori sono gli incassi. Il pulsante Visualizza grafico a torta, in calce, mostra gli "
                     "stessi dati sotto forma di torta; il pulsante Visualizza grafico a barre torna alle barre."),
      QStringLiteral("Il pulsante Stampa grafico manda in stampa il grafico visualizzato in quel momento insieme ai "
                     "dati mensili, nel numero di copie richiesto.")}
      .join(QStringLiteral("\r\n\r\n"));
}

}  // namespace invoices
