// Fills the main screens with realistic data over a fresh program folder and
// saves a picture of the whole screen for each, to look at them as a user
// would under a real display and window manager:
//   xvfb-run -a -s "-screen 0 1366x768x24" sh -c 'openbox & sleep 1; build/zoz_schermate /tmp/schermate'
// Prints each shown window's frame against the screen's area.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstdio>

#include "app/Istanze.h"
#include "articles/Magazzino.h"
#include "core/Archivio.h"
#include "core/Cartella.h"
#include "core/SchedaAnagrafica.h"
#include "core/SchedaArticolo.h"
#include "core/SchedaDDT.h"
#include "core/SchedaFattura.h"
#include "core/SchedaMovimento.h"
#include "ddt/DDT.h"
#include "ddt/MenuDDT.h"
#include "invoices/Fatture.h"
#include "invoices/ImportaDDT.h"
#include "invoices/MenuFatture.h"
#include "invoices/Statistiche.h"
#include "movements/Carichi.h"
#include "movements/MenuCarico.h"
#include "registries/Clienti.h"
#include "registries/Fornitori.h"
#include "shell/Avvio.h"
#include "shell/Password.h"
#include "ui/Caratteri.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"
#include "ui/Ricerca.h"

namespace {

// Set once in main, before the first picture, and read by Scatta, which adds the slash between
// folder and name itself.
QString gUscita;

// Boxes are answered at once and written out, so nothing waits for a hand.
class Silenzio : public ui::Dialogs {
 public:
  // The texts go to stderr, which leaves stdout to the list of window frames.
  void notifica(ui::Icona, const QString& t) override { std::fprintf(stderr, "notifica: %s\n", qPrintable(t)); }
  void messaggio(const QString& t) override { std::fprintf(stderr, "messaggio: %s\n", qPrintable(t)); }
  // Every question gets No, so a step that asks for confirmation goes on as if the user had
  // declined.
  bool domanda(const QString& t, ui::Icona) override {
    std::fprintf(stderr, "domanda: %s\n", qPrintable(t));
    return false;
  }
  // The remaining calls answer as a cancelled box does: false with the caller's text left as it
  // was, an empty path, nothing printed.
  bool inputQuery(const QString&, const QString&, QString&) override { return false; }
  QString apriFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  bool stampa(QWidget*, QPrinter&) override { return false; }
};

// Waits while the program stays alive: a plain sleep would let no window paint or receive its
// events. Timers fire in here too, so a timer handler that calls this can be entered again before
// it returns. The short sleep keeps the loop from spinning when no events are pending.
void Attendi(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
}

// The whole screen, window manager's frames included; each visible window's
// frame is printed and flagged when it leaves the screen's area.
void Scatta(const QString& nome) {
  // Gives the window manager time to place and frame a window that was only just shown, and the
  // window time to paint.
  Attendi(700);
  QScreen* s = QGuiApplication::primaryScreen();
  // Window 0 stands for the whole screen, which is how the title bars drawn by the window manager
  // get into the picture.
  s->grabWindow(0).save(gUscita + QLatin1Char('/') + nome + QStringLiteral(".png"));
  // The list also holds the forms that exist but are hidden, so those are skipped. A frame is
  // flagged as soon as any part of it lies outside the screen, since contains asks for the whole
  // rectangle.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    const QRect f = w->frameGeometry();
    std::printf("%-26s %-34s frame %4d,%4d %4dx%-4d%s\n", qPrintable(nome), w->metaObject()->className(), f.x(), f.y(),
                f.width(), f.height(), s->geometry().contains(f) ? "" : "  FUORI DALLO SCHERMO");
  }
}

// Each card is a list of field number and text pairs; fields not listed stay as a new Scheda has
// them. The records are written one after the other with nothing between them, replacing the file.
// The program folder must be set before the call, because the path is built from it.
void Scrivi(const QString& file, const core::Tracciato& t, const std::vector<std::vector<std::pair<int, QString>>>& schede) {
  QFile f(core::FileProgramma(file));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("cannot write %s", qPrintable(file));
  for (const auto& campi : schede) {
    core::Scheda s(t);
    for (const auto& [c, v] : campi) s.scrivi(c, v);
    f.write(s.bytes());
  }
}

// Shared by the client's card and the client block of the documents, so that both show the same
// codes.
const QString kIvaCliente = QStringLiteral("09876543210");
const QString kCfCliente = QStringLiteral("MNZGPP72M41H501W");

// The archives refer to one another by text: the articles and the stock movement name the
// supplier's Ditta, and the movement takes the code of the first article. A change to one of these
// strings has to be made in the others as well.
void ScriviArchivi() {
  using A = core::TSchedaArticolo;
  std::vector<std::vector<std::pair<int, QString>>> articoli;
  // Codes run from VIT-M8X40-001 to VIT-M8X40-040, so the thirty document rows filled later, 001
  // to 030, all name an article on file. The very long amounts show whether the fields are wide
  // enough.
  for (int i = 1; i <= 40; ++i)
    articoli.push_back({{A::Codice, QStringLiteral("VIT-M8X40-%1").arg(i, 3, 10, QLatin1Char('0'))},
                        {A::Tipologia, QStringLiteral("Viteria e bulloneria")},
                        {A::Marca, QStringLiteral("Würth")},
                        {A::Modello, QStringLiteral("DIN 933 classe 8.8")},
                        {A::Descrizione, QStringLiteral("Vite a testa esagonale M8x40 zincata, confezione da 100 pezzi")},
                        {A::Fornitore, QStringLiteral("Bulloneria Lombarda S.p.A.")},
                        {A::Costo, QStringLiteral("123456789012,99")},
                        {A::Valore, QStringLiteral("999999999999,99")},
                        {A::Prezzo, QStringLiteral("123456789012,99")},
                        {A::PercIva, QStringLiteral("22")},
                        {A::Prezzo_con_Iva, QStringLiteral("999999999999,99")},
                        {A::Giacenza, QStringLiteral("-12345678901,25")},
                        {A::Sottoscorta, QStringLiteral("100")},
                        {A::Collocazione, QStringLiteral("Scaffale B, ripiano 3")},
                        {A::Note, QStringLiteral("Riordinare a fine mese")}});
  Scrivi(QStringLiteral("Magazzino.pro"), A::tracciato(), articoli);

  using C = core::TSchedaCliente;
  Scrivi(QStringLiteral("Clienti.pro"), C::tracciato(),
         {{{C::Cognome, QStringLiteral("Manzoni")},
           {C::Nome, QStringLiteral("Giuseppina")},
           {C::Ditta, QStringLiteral("Manzoni Giuseppina Impianti Elettrici S.a.s.")},
           {C::Sesso, QStringLiteral("F")},
           {C::Recapito, QStringLiteral("+39 333 1234567")},
           {C::IndirizzoRes, QStringLiteral("Via Alessandro Manzoni 128")},
           {C::ProvRes, QStringLiteral("MB")},
           {C::ComuneRes, QStringLiteral("Monza")},
           {C::CapRes, QStringLiteral("20900")},
           {C::DataNasc, QStringLiteral("01/08/1972")},
           {C::ComuneNasc, QStringLiteral("Roma")},
           {C::ProvNasc, QStringLiteral("RM")},
           {C::TelCasa, QStringLiteral("039 1234567")},
           {C::TelUff, QStringLiteral("039 7654321")},
           {C::TelCel, QStringLiteral("333 1234567")},
           {C::Pec, QStringLiteral("manzoni.impianti@pec.example.it")},
           {C::Email, QStringLiteral("giuseppina.manzoni@example.it")},
           {C::CodFisc, kCfCliente},
           {C::Carta, QStringLiteral("4111111111111111")},
           {C::ScadeCarta, QStringLiteral("12/2027")},
           {C::PartitaIva, kIvaCliente},
           {C::Iban, QStringLiteral("IT60X0542811101000000123456")},
           {C::TipoPat, QStringLiteral("Carta d'identità")},
           {C::NumPat, QStringLiteral("CA12345MM")},
           {C::EnteRil, QStringLiteral("Comune di Monza")},
           {C::DataRil, QStringLiteral("15/03/2019")},
           {C::DataSca, QStringLiteral("01/08/2029")},
           {C::Interessi, QStringLiteral("Quadri elettrici, cavi, interruttori")},
           {C::Questioni, QStringLiteral("Preventivo per il cantiere di Lissone")},
           {C::Note, QStringLiteral("Paga a 60 giorni")},
           {C::CodiceDest, QStringLiteral("M5UXCR1")}}});

  using F = core::TSchedaFornitore;
  Scrivi(QStringLiteral("Fornitori.pro"), F::tracciato(),
         {{{F::Ditta, QStringLiteral("Bulloneria Lombarda S.p.A.")},
           {F::Titolare, QStringLiteral("Massimo Brambilla")},
           {F::Recapito, QStringLiteral("02 12345678")},
           {F::IndirizzoRes, QStringLiteral("Viale Monte Grappa 42")},
           {F::ProvRes, QStringLiteral("MI")},
           {F::ComuneRes, QStringLiteral("Milano")},
           {F::CapRes, QStringLiteral("20124")},
           {F::Pagamento, QStringLiteral("Bonifico bancario 30 giorni data fattura fine mese")},
           {F::TelCasa, QStringLiteral("02 12345678")},
           {F::TelUff, QStringLiteral("02 87654321")},
           {F::TelCel, QStringLiteral("347 7654321")},
           {F::Fax, QStringLiteral("02 12345679")},
           {F::Email, QStringLiteral("ordini@bulloneria-lombarda.example.it")},
           {F::CodFisc, QStringLiteral("BRMMSM65C12F205W")},
           {F::Carta, QStringLiteral("5555555555554444")},
           {F::ScadeCarta, QStringLiteral("03/2026")},
           {F::PartitaIva, QStringLiteral("12345678903")},
           {F::Iban, QStringLiteral("IT02L1234512345123456789012")},
           {F::Articoli, QStringLiteral("Viteria, bulloneria, tasselli")},
           {F::Offerte, QStringLiteral("Sconto 5% oltre 1000 euro")},
           {F::Ordine, QStringLiteral("Via e-mail entro le 12")},
           {F::Questioni, QStringLiteral("Reso di 3 confezioni")},
           {F::Note, QStringLiteral("Consegna in 48 ore")}}});

  using M = core::TSchedaMovimento;
  // The year is the file's name: main types 2024 in the loading menu to open this one.
  Scrivi(QStringLiteral("2024.odc"), M::tracciato(),
         {{{M::Fornitore, QStringLiteral("Bulloneria Lombarda S.p.A.")},
           {M::Recapiti, QStringLiteral("02 12345678")},
           {M::NumDoc, QStringLiteral("2024/00123")},
           {M::DataDoc, QStringLiteral("28/02/2024")},
           {M::Data, QStringLiteral("29/02/2024")},
           {M::Codice, QStringLiteral("VIT-M8X40-001")},
           {M::Tipologia, QStringLiteral("Viteria e bulloneria")},
           {M::Marca, QStringLiteral("Würth")},
           {M::Descrizione, QStringLiteral("Vite a testa esagonale M8x40 zincata")},
           {M::CostoUni, QStringLiteral("123456789012,99")},
           {M::Quant, QStringLiteral("1234567")},
           {M::CostoTot, QStringLiteral("999999999999,99")},
           {M::Note, QStringLiteral("Consegna parziale")},
           {M::DaSaldare, QStringLiteral("Sì")}}});
}

// A document with a wide issuer and client block and thirty rows.
template <class E>
void RiempiDocumento(E* e) {
  // A template because the delivery note and invoice editors share these member names without a
  // common type being needed here. setText makes QLineEdit emit textChanged but not textEdited, so
  // this is not quite the same as typing.
  auto metti = [](QLineEdit* l, const QString& t) { l->setText(t); };
  metti(e->txtNumFatt, QStringLiteral("9999999999"));
  metti(e->txtData, QStringLiteral("28/02/2024"));
  metti(e->txtDitta, QStringLiteral("Ferramenta Rossi & Figli S.r.l."));
  metti(e->txtViaDitta, QStringLiteral("Via Giuseppe Garibaldi 128"));
  metti(e->txtCapDitta, QStringLiteral("20121"));
  metti(e->txtCittaDitta, QStringLiteral("Milano"));
  // The provinces are editable combo boxes, not line edits, so metti cannot fill them.
  e->txtProvDitta->setEditText(QStringLiteral("MI"));
  metti(e->txtIvaDitta, QStringLiteral("01234567890"));
  metti(e->txtCodFiscDitta, QStringLiteral("RSSMRA85T10F205Z"));
  metti(e->txtLibero01, QStringLiteral("REA MI-1234567"));
  metti(e->txtLibero02, QStringLiteral("Cap. soc. 50.000 euro"));
  metti(e->txtCliente, QStringLiteral("Manzoni Giuseppina Impianti Elettrici S.a.s."));
  metti(e->txtViaCliente, QStringLiteral("Via Alessandro Manzoni 128"));
  metti(e->txtCapCliente, QStringLiteral("20900"));
  metti(e->txtCittaCliente, QStringLiteral("Monza"));
  e->txtProvCliente->setEditText(QStringLiteral("MB"));
  metti(e->txtIvaCliente, kIvaCliente);
  metti(e->txtCodFiscCliente, kCfCliente);
  metti(e->txtRiferimenti, QStringLiteral("Ordine n. 45 del 20/02/2024"));
  metti(e->txtPagamento, QStringLiteral("Bonifico 30 gg d.f.f.m."));
  metti(e->txtBanca, QStringLiteral("Banca Popolare del Mezzogiorno"));
  metti(e->txtIban, QStringLiteral("IT60X0542811101000000123456"));
  metti(e->txtPercIva, QStringLiteral("22"));
  metti(e->txtNote, QStringLiteral("Merce viaggiante a rischio e pericolo del committente"));
  // The arrays count from 0 and the rows from 1. Row 1 gets the widest quantity, price and
  // discount to strain the columns; the others get plain ones, so row 2 has quantity 2, price
  // 12,50 and discount 10.
  for (int k = 0; k < 30; ++k) {
    metti(e->txtQuant[size_t(k)], k == 0 ? QStringLiteral("999999") : QString::number(k + 1));
    metti(e->txtCodice[size_t(k)], QStringLiteral("VIT-M8X40-%1").arg(k + 1, 3, 10, QLatin1Char('0')));
    metti(e->txtDesc[size_t(k)], QStringLiteral("Vite a testa esagonale M8x40 zincata conf. 100"));
    metti(e->txtPrezzo[size_t(k)], k == 0 ? QStringLiteral("9999999,99") : QStringLiteral("12,50"));
    metti(e->txtPercSconto[size_t(k)], k == 0 ? QStringLiteral("100,00") : QStringLiteral("10"));
  }
  // Runs the editor's own calculation once all rows and the VAT rate are in, so that the picture
  // shows computed amounts.
  e->cmdCalcolaClick();
}

// The user goes through the header with Enter, as after filling it by hand:
// Qt leaves each field's cursor at its end.
template <class E>
void PercorriIntestazione(E* e) {
  e->txtDitta->setFocus(Qt::OtherFocusReason);
  // Lets whatever the focus change has queued run before the first key is sent.
  QApplication::processEvents();
  // The focused widget is asked for again at each step because every Enter may move it; a step
  // with no focus sends nothing.
  for (int i = 0; i < 23; ++i)
    if (QWidget* f = QApplication::focusWidget()) QTest::keyClick(f, Qt::Key_Return);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Screens are hidden and shown in turn, and the moment between two of them must not count as the
  // end of the program.
  QApplication::setQuitOnLastWindowClosed(false);
  ui::ImpostaFontProgramma();
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s <cartella delle immagini>\n", argv[0]);
    return 2;
  }
  gUscita = QString::fromLocal8Bit(argv[1]);
  // Creates missing parent folders too, and does no harm when the folder is already there.
  QDir().mkpath(gUscita);
  QTemporaryDir cartella;
  // The order from here on matters: the folder is set before the archives are written into it, and
  // the archives and the silent boxes are in place before the screens are created. The temporary
  // folder is deleted with its contents when main returns.
  core::ImpostaCartellaProgramma(cartella.path() + QLatin1Char('/'));
  ScriviArchivi();
  Silenzio silenzio;
  ui::setDialogs(&silenzio);
  app::CreaIstanze();
  std::printf("schermo %dx%d\n", QGuiApplication::primaryScreen()->geometry().width(),
              QGuiApplication::primaryScreen()->geometry().height());

  // Per-use screens are pictured while shown; what each one does first is
  // queued by the step that opens it.
  std::function<void(ui::Form*)> aperto;
  // std::exchange empties aperto before running the step, so each one serves a single opening: a
  // form opened from inside the step finds nothing queued, or only what the step itself has
  // queued. A step must therefore be assigned just before the click that opens its form.
  ui::setModalHook([&](ui::Form* f) {
    if (aperto) std::exchange(aperto, nullptr)(f);
  });

  frmPassword->show();
  Scatta(QStringLiteral("01-accesso"));
  // Each screen is hidden once pictured, or it would appear in the next picture of the whole
  // display.
  frmPassword->hide();
  frmAvvio->show();
  Scatta(QStringLiteral("02-lanciatore"));

  // A plain notice with Qt's own box, for its title bar.
  ui::setDialogs(nullptr);
  // messaggio does not return until its box is closed, so the picture and the click are queued
  // first; the timer then fires inside the box's own event loop.
  QTimer::singleShot(0, [] {
    Scatta(QStringLiteral("03-notifica"));
    if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) b->accept();
  });
  ui::messaggio(QStringLiteral("Ricerca completata: 40 schede trovate."));
  ui::setDialogs(&silenzio);

  frmAvvio->imgMagazzinoClick();
  // Goes to the last card on file, the fortieth article, so the fields are pictured full and not
  // blank.
  frmMagazzino->cmdUltimoClick();
  Scatta(QStringLiteral("04-articolo"));
  aperto = [](ui::Form*) { Scatta(QStringLiteral("04b-esportazione-articoli")); };
  frmMagazzino->cmdEsportaClick();
  // The article search, then its list of every card.
  aperto = [](ui::Form* f) {
    Scatta(QStringLiteral("04c-ricerca-articoli"));
    // The same form is pictured twice, first as it opens and then after the search is run with
    // nothing typed in it.
    if (auto* b = f->findChild<QPushButton*>(QStringLiteral("btnCerca"))) QTest::mouseClick(b, Qt::LeftButton);
    Scatta(QStringLiteral("04d-ricerca-articoli-elenco"));
  };
  frmMagazzino->cmdTrovaClick();
  frmMagazzino->hide();

  frmAvvio->imgClientiClick();
  frmClienti->cmdUltimoClick();
  Scatta(QStringLiteral("05-cliente"));
  aperto = [](ui::Form*) { Scatta(QStringLiteral("05b-controllo-codice-fiscale")); };
  // Opens the tax code check on the card just loaded, whose fields supply a filled example; the
  // step queued above takes its picture.
  QTest::mouseClick(frmClienti->btnCodFisc, Qt::LeftButton);
  frmClienti->hide();

  frmAvvio->imgFornitoriClick();
  frmFornitori->cmdUltimoClick();
  Scatta(QStringLiteral("06-fornitore"));
  frmFornitori->hide();

  frmAvvio->imgCarichiClick();
  Scatta(QStringLiteral("07-menu-carico"));
  // Selects 2024.odc, the one movement file that ScriviArchivi wrote.
  frmMenuCarico->txtAnnoLavoro->setText(QStringLiteral("2024"));
  QTest::mouseClick(frmMenuCarico->btnApriLavoro, Qt::LeftButton);
  frmCarichi->cmdUltimoClick();
  Scatta(QStringLiteral("08-carico"));
  frmCarichi->hide();

  frmAvvio->imgDDTClick();
  Scatta(QStringLiteral("09-menu-ddt"));
  // ScriviArchivi writes no documents: the one for 2024 is made here, saved by cmdSalvaClick
  // further down and found again by the import into the invoice.
  frmMenuDDT->txtAnnoPreventivi->setText(QStringLiteral("2024"));
  QTest::mouseClick(frmMenuDDT->btnApriPreventivi, Qt::LeftButton);
  RiempiDocumento(frmDDT);
  Scatta(QStringLiteral("10-ddt"));
  // Each arrow stands on the page that the click before has brought up, so the letters must go in
  // this order: five clicks lead from page 1 to page 6.
  for (const char* p : {"A", "B", "C", "D", "E"})
    if (auto* b = frmDDT->findChild<QAbstractButton*>(QStringLiteral("imgAvanti_") + QLatin1String(p))) b->click();
  Scatta(QStringLiteral("10b-ddt-righe-26-30"));
  // The article picker of row 1, every article listed.
  aperto = [](ui::Form* f) {
    Scatta(QStringLiteral("11-scelta-articolo"));
    if (auto* r = f->findChild<QPushButton*>(QStringLiteral("btnCerca"))) QTest::mouseClick(r, Qt::LeftButton);
    Scatta(QStringLiteral("12-scelta-articolo-risultati"));
  };
  // Index 0 is row 1. The step assigned above must already be waiting, since the click is what
  // opens the picker.
  QTest::mouseClick(frmDDT->impMag[0], Qt::LeftButton);
  aperto = [](ui::Form*) { Scatta(QStringLiteral("13-guida")); };
  QTest::mouseClick(frmDDT->cmdGuida, Qt::LeftButton);
  // Saved, gone through, then a new one and the saved one loaded again.
  frmDDT->cmdSalvaClick();
  PercorriIntestazione(frmDDT);
  // Clearing the editor first makes the next picture prove something: what it shows can only have
  // been read back from the file.
  frmDDT->cmdNuovoClick();
  frmDDT->cmdPrimoClick();
  Scatta(QStringLiteral("13b-ddt-caricato"));
  frmDDT->hide();

  frmAvvio->imgProformaClick();
  Scatta(QStringLiteral("14-menu-fatture"));
  frmMenuFatture->txtAnnoFatture->setText(QStringLiteral("2024"));
  QTest::mouseClick(frmMenuFatture->btnApriFatture, Qt::LeftButton);
  RiempiDocumento(frmFatture);
  Scatta(QStringLiteral("15-fattura"));
  // The DDT saved above copied over the invoice, after the user went through it.
  PercorriIntestazione(frmFatture);
  aperto = [](ui::Form* f) {
    auto* d = static_cast<TfrmImportaDDT*>(f);
    d->txtAnno->setText(QStringLiteral("2024"));
    QTest::mouseClick(d->btnApri, Qt::LeftButton);
    QTest::mouseClick(d->btnCerca, Qt::LeftButton);
    d->lstRecords->seleziona(0);
    d->lstRecordsDblClick();
  };
  QTest::mouseClick(frmFatture->cmdImpDDT, Qt::LeftButton);
  Scatta(QStringLiteral("15b-fattura-importa-ddt"));
  frmFatture->hide();
  frmAvvio->imgProformaClick();
  QTest::mouseClick(frmMenuFatture->btnApriRiepStats, Qt::LeftButton);
  frmStatistiche->txtAnno->setText(QStringLiteral("2024"));
  QTest::mouseClick(frmStatistiche->btnApri, Qt::LeftButton);
  Scatta(QStringLiteral("16-statistiche"));
  frmStatistiche->hide();

  // Numerazione.ini with a folder in its place: Qt's own boxes for the
  // notice at the editor's opening, the one at its close and the question
  // before the changed issuer block is dropped ("No", then "Sì").
  {
    const QString ini = core::FileProgramma(QStringLiteral("Numerazione.ini"));
    QFile::remove(ini);
    // A folder under the file's name makes opening it as a file fail. Any real file is removed
    // first, because mkdir cannot take a name already in use.
    QDir().mkdir(ini);
    ui::setDialogs(nullptr);
    // One name for each box, in the order the boxes appear. The count matters: once the list is
    // empty the timer answers nothing, and a further box would stay open.
    QStringList nomi{QStringLiteral("17-ddt-impostazioni-illeggibili"), QStringLiteral("18-ddt-chiusura-avviso"),
                     QStringLiteral("19-ddt-chiusura-domanda"), QStringLiteral("20-ddt-chiusura-avviso"),
                     QStringLiteral("21-ddt-chiusura-domanda")};
    bool occupato = false;
    QTimer scatti;
    // The timer ticks every 200 ms while Scatta waits 700 ms with events running, so it fires
    // again during the picture. occupato turns those calls away; otherwise one box would use up
    // several names.
    QObject::connect(&scatti, &QTimer::timeout, [&] {
      auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!b || occupato || nomi.isEmpty()) return;
      occupato = true;
      Scatta(nomi.takeFirst());
      // A notice has an Ok button and a question does not. Pictures 17, 18 and 20 are closed with
      // Ok; at 19 two names are left, so the answer is No; at 21 the list has just become empty,
      // so it is Yes.
      QAbstractButton* risposta = b->button(QMessageBox::Ok);
      if (!risposta) risposta = b->button(nomi.isEmpty() ? QMessageBox::Yes : QMessageBox::No);
      risposta->click();
      occupato = false;
    });
    scatti.start(200);
    frmAvvio->imgDDTClick();
    QTest::mouseClick(frmMenuDDT->btnApriPreventivi, Qt::LeftButton);
    // Changes the issuer block so that closing the editor has something to ask about.
    frmDDT->txtDitta->setText(QStringLiteral("Impianti Brambilla S.r.l."));
    // The first attempt is answered No and leaves the editor open; the second brings the notice
    // and the question again and goes through with Yes.
    frmDDT->cmdEsciClick();
    frmDDT->cmdEsciClick();
    // Stopped before the silent boxes return, and the folder is removed so that the name is free
    // again.
    scatti.stop();
    ui::setDialogs(&silenzio);
    QDir().rmdir(ini);
  }
  frmAvvio->hide();

  // The hook refers to aperto and the dialogs to silenzio, both locals of main, so they are
  // detached before the screens are destroyed. The screens in turn must go while the QApplication
  // still exists.
  ui::setModalHook(nullptr);
  ui::setDialogs(nullptr);
  app::DistruggiIstanze();
  core::ImpostaCartellaProgramma(QString());
  return 0;
}
