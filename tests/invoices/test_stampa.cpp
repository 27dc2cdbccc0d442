// The printed proforma invoice: the fill on the prepared page, Fattura.pdf
// checked with the qpdf and poppler tools, the print and preview screens.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

#include <QPrinter>

#include "FattureTest.h"
#include "documents/Logo.h"
#include "invoices/DocumentoFattura.h"
#include "invoices/StampaFat.h"
#include "ui/Report.h"
#include "ui/ReportScheda.h"

namespace zt {
namespace {

const QColor kLavanda(0xE6, 0xE6, 0xFA);
const QColor kArancio(0xFF, 0xA5, 0x00);

class StampaFattura : public FattureTest {
 protected:
  void SetUp() override {
    FattureTest::SetUp();
    apri();
    ASSERT_TRUE(fat->isVisible());
  }
  // An invoice as typed, unsaved, its first row changed after the last calculation.
  void riempi() {
    riempiPerStampa("12/2024", QString(60, 'W'));
    fat->txtProvDitta->setEditText("RM");
    fat->txtCapCliente->setText("20100");
    fat->txtCittaCliente->setText("Milano");
    fat->txtProvCliente->setEditText("");
    fat->txtRiferimenti->setText("[Ordine] 7");
    fat->txtPagamento->setText("Bonifico");
    fat->txtPrezzo[0]->setText("10");
    fat->txtImporto[0]->setText("99,00");
    fat->txtDesc[29]->setText("Ultima riga");
    fat->chkEs[0]->setChecked(true);
    fat->txtPercIva->setText("22");
    fat->txtTotFattura->setText("120,78");
    fat->memVeicolo->setText("Magazzino\nNord");
    fat->memTarga->setText("4");
  }
  QString pdf() const { return dir + "Fattura.pdf"; }
  QStringList testiPagina() const {
    ui::Report r = invoices::RiempiFattura(fat, QImage());
    r.prepara();
    EXPECT_EQ(r.pagine().size(), 1u);
    return r.pagine()[0].testi();
  }
  // The text of the prepared element of memo nome.
  static QString testo(const ui::PaginaReport& p, const QString& nome) {
    for (const ui::ElementoPagina& e : p.elementi)
      if (e.nome == nome && e.tipo == ui::ElementoPagina::Tipo::Testo) return e.testo;
    return QStringLiteral("<manca>");
  }
};

TEST_F(StampaFattura, PdfDelleFatturaComeSulloSchermo) {
  scriviLogo(QSize(100, 200), Qt::red);
  riempi();
  creaPdf();
  ASSERT_TRUE(esisteFile("Fattura.pdf"));
  EXPECT_EQ(dlg.testi(), QStringList{ui::kPdfTerminato});
  EXPECT_EQ(aperti, QStringList{"\"" + pdf() + "\""});
  EXPECT_FALSE(esisteFile("DDT.pdf"));

  int rc = -1;
  EseguiProgramma("qpdf", {"--check", pdf()}, &rc);
  EXPECT_EQ(rc, 0);
  const QString info = EseguiProgramma("pdfinfo", {pdf()});
  for (const char* riga : {"Title:\\s+Fattura\\n", "Subject:\\s+Fattura\\n", "Author:\\s+FastReport\\n",
                           "Creator:\\s+Corvinet\\n", "Pages:\\s+1\\n", "Page size:\\s+595\\.\\d* x 841\\.\\d* pts \\(A4\\)",
                           "Encrypted:\\s+no"})
    EXPECT_TRUE(info.contains(QRegularExpression(riga))) << riga;
  EXPECT_FALSE(EseguiProgramma("pdffonts", {pdf()}).contains(" yes "));
  // Uncompressed: the only filter is the logo's JPEG.
  const QByteArray byte = leggiFile("Fattura.pdf");
  EXPECT_EQ(byte.count("/Filter"), byte.count("/Filter /DCTDecode"));
  EXPECT_EQ(byte.count("/DCTDecode"), 1);

  const QString testo = EseguiProgramma("pdftotext", {"-enc", "UTF-8", pdf(), "-"}).simplified();
  for (const char* atteso :
       {"Fattura Proforma n. 12/2024", "Data emissione: 05/03/2024", "Ditta Emittente", "Roma RM",
        "P.IVA: C.F. RSSMRA80A01H501U", "20100 Milano", "P.IVA: 01234567890", "Spettabile", "Riferimenti:",
        "[Ordine] 7", "Pagamento: Bonifico", "Banca d'appoggio:", "IBAN:", "Note:", "Quant.", "Codice art.",
        "Descrizione", "Prezzo", "% Sc.", "Imp. tot.", "99,00", "Ultima riga", "TOT. IMPONIBILE", "% IVA",
        "TOT. IMPOSTA", "TOT. IVA INCLUSA", "TOT. ESENTE", "TOT. DOCUMENTO", "120,78",
        "Destinazione merce: Magazzino Nord", "Vettore:", "Aspetto esteriore dei beni:", "Porto:",
        "Causale del trasporto:", "Numero colli: 4",
        "I dati personali del Cliente saranno trattati ai sensi della normativa vigente sulla privacy "
        "esclusivamente per l'erogazione del servizio e non saranno forniti a terzi.",
        "La presente fattura proforma non ha valore fiscale. La fattura fiscale sarà emessa contestualmente al "
        "pagamento dei corrispettivi."})
    EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
  // The client's name, longer than its box, is cut at the box's edge.
  const int w = testo.indexOf("WWW");
  ASSERT_GE(w, 0);
  EXPECT_LT(testo.mid(w).indexOf(QRegularExpression("[^W]")), 60);

  // The exact blanks and the nothing-recalculated amounts, on the prepared page.
  const QStringList testi = testiPagina();
  for (const char* atteso : {"Fattura Proforma n. 12/2024", "Data emissione:  05/03/2024", "P.IVA:   C.F. RSSMRA80A01H501U",
                             " Roma RM", "20100 Milano ", "Destinazione merce:  Magazzino Nord", "Vettore:  ",
                             "Numero colli:  4", "Note: ", "IBAN: ", "99,00", "22", "120,78"})
    EXPECT_TRUE(testi.contains(QString::fromUtf8(atteso))) << atteso;
  EXPECT_FALSE(testi.contains("Sì"));  // the exempt flag does not print

  const QImage img = PaginaPdf(pdf());
  ASSERT_FALSE(img.isNull());
  EXPECT_TRUE(ColoreA(img, 10 + 3 + 5, 10 + 4 + 30, Qt::red));      // the tall logo from the frame's top left
  EXPECT_TRUE(ColoreA(img, 10 + 3 + 60, 10 + 4 + 10, Qt::white));    // and blank at its right
  EXPECT_TRUE(ColoreA(img, 10 + 186, 10 + 14, kLavanda));            // shpNumFatt
  EXPECT_TRUE(ColoreA(img, 10 + 186, 10 + 74, kLavanda));            // shpBanca
  EXPECT_TRUE(ColoreA(img, 10 + 186, 10 + 240.6, kArancio));         // TOT. DOCUMENTO
  EXPECT_TRUE(ColoreA(img, 10 + 33.5, 10 + 240.6, kLavanda));        // TOT. IMPONIBILE
}

TEST_F(StampaFattura, EditorVuotoERigheSempreAlloStessoPosto) {
  fat->PulisciScheda();
  for (ui::Edit* e : {fat->txtDitta, fat->txtViaDitta, fat->txtCapDitta, fat->txtCittaDitta, fat->txtIvaDitta,
                      fat->txtCodFiscDitta, fat->txtLibero01, fat->txtLibero02, fat->txtPagamento, fat->txtBanca,
                      fat->txtIban, fat->txtPercIva})
    e->clear();
  fat->txtProvDitta->setEditText("");
  ui::Report vuota = invoices::RiempiFattura(fat, QImage());
  vuota.prepara();
  ASSERT_EQ(vuota.pagine().size(), 1u);
  const ui::PaginaReport& p = vuota.pagine()[0];
  const std::pair<const char*, const char*> attesi[] = {
      {"txtNumFatt", "Fattura Proforma n. "}, {"txtData", "Data emissione:  "}, {"txtIvaDitta", "P.IVA:   C.F. "},
      {"txtCittaDitta", "  "}, {"txtCittaCliente", "  "}, {"txtIvaCliente", ""}, {"txtCodFiscCliente", ""},
      {"txtPagamento", "Pagamento: "}, {"txtBanca", "Banca d'appoggio: "}, {"txtIban", "IBAN: "}, {"txtNote", "Note: "},
      {"txtVeicolo", "Destinazione merce:  "}, {"txtMarca", "Vettore:  "}, {"txtColore", "Aspetto esteriore dei beni:  "},
      {"txtImmatricolazione", "Porto:  "}, {"txtAlimentazione", "Causale del trasporto:  "}, {"txtTarga", "Numero colli:  "},
      {"txtQuant01", ""}, {"txtImporto30", ""}, {"txtTotFattura", ""}, {"titTotFattura", "TOT. DOCUMENTO"},
      {"titSpettabile", "Spettabile"}};
  for (const auto& [nome, atteso] : attesi) EXPECT_EQ(testo(p, nome), QString::fromUtf8(atteso)) << nome;

  // Thirty full rows with overlong texts: the same page, every object in its place.
  riempi();
  for (int k = 0; k < TfrmFatture::kRighe; ++k) {
    fat->txtDesc[size_t(k)]->setText(QString(80, 'M'));
    fat->txtCodice[size_t(k)]->setText(QString(20, '8'));
    fat->txtImporto[size_t(k)]->setText("1234567,89");
  }
  fat->memColore->setText(QString(120, 'X'));
  ui::Report piena = invoices::RiempiFattura(fat, QImage());
  piena.prepara();
  ASSERT_EQ(piena.pagine().size(), 1u);
  const ui::PaginaReport& q = piena.pagine()[0];
  ASSERT_EQ(q.elementi.size(), p.elementi.size());
  for (size_t i = 0; i < p.elementi.size(); ++i) {
    EXPECT_EQ(q.elementi[i].nome, p.elementi[i].nome);
    EXPECT_EQ(q.elementi[i].box, p.elementi[i].box) << p.elementi[i].nome.toStdString();
  }
  EXPECT_EQ(testo(q, "txtDesc30").count('M'), testo(q, "txtDesc01").count('M'));
  EXPECT_LT(testo(q, "txtDesc30").size(), 80);
  EXPECT_LT(testo(q, "txtColore").size(), 120 + 30);
  // Row 30 stays inside the grid box.
  for (const ui::ElementoPagina& e : q.elementi)
    if (e.nome.endsWith("30")) { EXPECT_LE(e.box.bottom(), 10 + 81.5 + 157.0) << e.nome.toStdString(); }
  EXPECT_EQ(invoices::ModelloFattura().oggetti.size(), 250u);
}

// The desktop cannot open the file: a plain notice says where it is.
TEST_F(StampaFattura, PdfCheIlDesktopNonApre) {
  riempi();
  apertura = false;
  creaPdf();
  ASSERT_TRUE(esisteFile("Fattura.pdf"));
  EXPECT_EQ(aperti, QStringList{"\"" + pdf() + "\""});
  EXPECT_EQ(dlg.testi(), (QStringList{ui::kPdfTerminato,
                                      "Il sistema non ha trovato un programma per aprire il file Fattura.pdf.\n\r\n\r"
                                      "Il file si trova nella cartella " +
                                          QDir::toNativeSeparators(dir.chopped(1)) + "."}));
  EXPECT_EQ(dlg.boxes.back().tipo, Box::Messaggio);
}

TEST_F(StampaFattura, RispostaNoCartellaBloccataELogoPredefinito) {
  riempi();
  // No: the screen stays open; a second press writes the file anew and asks the same.
  dlg.risposte = {false, false};
  modali.push_back([this](ui::Form* f) {
    auto* s = static_cast<TfrmCrea_PDF_Fat*>(f);
    EXPECT_EQ(s->caption(), " Esporta in PDF");
    EXPECT_EQ(s->btnStampa->text(), "Crea PDF");
    clic(s->btnStampa);
    EXPECT_TRUE(s->isVisible());
    QFile::remove(pdf());
    clic(s->btnStampa);
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(esisteFile("Fattura.pdf"));

    // A file that cannot be written: the warning, no question, the older file whole, the screen open.
    const QByteArray vecchio = leggiFile("Fattura.pdf");
    {
      ScritturaBloccata no;
      clic(s->btnStampa);
    }
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(leggiFile("Fattura.pdf"), vecchio);
    clic(s->btnAnnulla);
  });
  clic(fat->cmdPDF);
  EXPECT_EQ(dlg.testi(),
            (QStringList{ui::kPdfTerminato, ui::kPdfTerminato, AvvisoLimite(ui::kPdfNonCreato, dir + "Fattura.pdf")}));
  EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Avviso);
  EXPECT_TRUE(aperti.isEmpty());
  const QStringList files = QDir(dir).entryList({"*.pdf*", "*.tmp", ".*pdf*"}, QDir::Files | QDir::Hidden);
  EXPECT_EQ(files, QStringList{"Fattura.pdf"});

  // Logo.bmp damaged, declaring a picture over the logo's limit, or missing:
  // the built-in logo, no message, on every screen and in the PDF.
  const QImage predefinito = documents::LogoPredefinito();
  for (const QByteArray& contenuto : {QByteArray("non un'immagine"), logoEnorme(true), QByteArray()}) {
    if (contenuto.isNull()) QFile::remove(dir + "Logo.bmp");
    else scriviFile("Logo.bmp", contenuto);
    dlg.boxes.clear();
    modali.push_back([&](ui::Form* f) {
      auto* s = static_cast<TfrmStampaFat*>(f);
      EXPECT_EQ(s->caption(), " Stampa fattura proforma");
      EXPECT_EQ(s->logo(), predefinito);
      clic(s->btnStampa);  // the print dialog, cancelled: nothing printed, the screen closes
      EXPECT_FALSE(s->isVisible());
    });
    clic(fat->cmdStampa);
    ASSERT_EQ(dlg.boxes.size(), 1u);
    EXPECT_EQ(dlg.boxes[0].tipo, Box::Stampa);
    dlg.risposte = {true};
    creaPdf();
    EXPECT_EQ(dlg.testi().back(), ui::kPdfTerminato);
    const QImage img = PaginaPdf(pdf());
    ASSERT_FALSE(img.isNull());
    // The blue euro sign in the logo frame.
    int blu = 0;
    for (double x = 13; x < 13 + 77; x += 1)
      for (double y = 14; y < 14 + 38; y += 1) blu += ColoreA(img, x, y, QColor(0x1F, 0x4E, 0xC0)) ? 1 : 0;
    EXPECT_GT(blu, 50) << contenuto.size();
  }
}

TEST_F(StampaFattura, AnteprimaEGuasti) {
  riempi();
  const std::vector<ui::PaginaReport> viste = anteprima();
  EXPECT_EQ(modaliMostrati.back(), "TfrmAnteprimaFat");
  ASSERT_EQ(viste.size(), 1u);
  EXPECT_EQ(viste[0].testi(), testiPagina());
  EXPECT_TRUE(dlg.boxes.empty());

  // A preview that fails: an error notice, and the screen stays for another try.
  ui::Report::setHookAnteprima([](ui::Report&) { throw std::runtime_error("anteprima non disponibile"); });
  modali.push_back([this](ui::Form* f) {
    auto* s = static_cast<TfrmAnteprimaFat*>(f);
    clic(s->btnStampa);
    EXPECT_TRUE(s->isVisible());
    ASSERT_EQ(dlg.boxes.size(), 1u);
    EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Errore);
    clic(s->btnAnnulla);
    EXPECT_FALSE(s->isVisible());
  });
  clic(fat->cmdAnteprima);
  ui::Report::setHookAnteprima(nullptr);

  // A file the print cannot go to: its notice, and the print screen stays too.
  dlg.boxes.clear();
  dlg.stampe.push_back(true);
  dlg.suStampa = [this](QPrinter& p) {
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(dir + "manca/stampa.pdf");
  };
  modali.push_back([this](ui::Form* f) {
    auto* s = static_cast<TfrmStampaFat*>(f);
    clic(s->btnStampa);
    EXPECT_TRUE(s->isVisible());
    ASSERT_EQ(dlg.boxes.size(), 2u);
    EXPECT_EQ(dlg.boxes[0].tipo, Box::Stampa);
    EXPECT_EQ(dlg.boxes[1].icona, ui::Icona::Avviso);
    EXPECT_TRUE(dlg.boxes[1].testo.startsWith("Attenzione: la cartella " + dir + "manca non esiste"));
    clic(s->btnAnnulla);
  });
  clic(fat->cmdStampa);
  dlg.suStampa = nullptr;
}

}  // namespace
}  // namespace zt
