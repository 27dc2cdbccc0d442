// The DDT search, the undelivered list, the export and the printed document.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include "DdtTest.h"
#include "core/Esporta.h"
#include "ddt/DocumentoDDT.h"
#include "ddt/ElencoDDT.h"
#include "ddt/ExpDDT.h"
#include "documents/Logo.h"
#include "ddt/SospesiDDT.h"
#include "ddt/StampaDDT.h"
#include "ddt/TrovaDDT.h"
#include "ui/Report.h"
#include "ui/ReportElenco.h"
#include "ui/ReportScheda.h"
#include "core/Win1252.h"

namespace zt {
namespace {

// Checks the DDT services through an open editor whose year file is built byte by byte from ddtRec
// records. A test writes the file, queues in modali what to do in the next modal screen, clicks
// the editor's command, then compares the editor, the message boxes in dlg, the opened paths and
// the files on disk. SetUp opens the editor before the test writes its records, so the services
// must read the file when they are called. The Documento fixture adds a filled document and
// inspects the resulting PDF by its text, its properties and the colour of chosen points.
class Servizi : public DdtTest {
 protected:
  void SetUp() override {
    DdtTest::SetUp();
    apri();
    ASSERT_TRUE(ddt->isVisible());
  }
  // Fixed values fill the fields that the list line shows. The pairs in altri are written last, so
  // they override them: {D::TotDDT, ""} empties the total that was set to 122,00 just before.
  static QByteArray ddtRec(const QString& num, const QString& cliente, const QString& consegnato,
                           std::initializer_list<std::pair<int, QString>> altri = {}) {
    core::Scheda s(D::tracciato());
    s.scrivi(D::NumDDT, num);
    s.scrivi(D::Data, "05/03/2024");
    s.scrivi(D::Cliente, cliente);
    s.scrivi(D::IvaCliente, "01234567890");
    s.scrivi(D::Riferimenti, "Ordine 7");
    s.scrivi(D::TotDDT, "122,00");
    s.scrivi(D::Consegnato, consegnato);
    for (const auto& [c, t] : altri) s.scrivi(c, t);
    return s.bytes();
  }
  // Runs the line formatter on the raw record bytes and decodes its output from Windows-1252, so a
  // test can compare characters such as "€" as Unicode text.
  static QString riga(const QByteArray& rec) {
    QByteArray b;
    ddt::RigaDDT(core::RecordGrezzo(D::tracciato(), rec.constData()), b);
    return core::FromWin1252(b);
  }
};

TEST_F(Servizi, RigaDelDDT) {
  // Number and date padded to 25; the total not padded; an overlong block cut.
  EXPECT_EQ(riga(ddtRec("12", "Rossi", "No")),
            "DDT n. 12 del 05/03/2024" + QString(8, ' ') + "  Rossi" + QString(30, ' ') + "  P.I. 01234567890" +
                "  Rif. Ordine 7" + QString(27, ' ') + "  Tot. € 122,00");
  // The number has 21 characters, so " del" fills the block of 25 and the date is lost entirely.
  // The VAT number has 12 digits for a block of 11 and loses its last one.
  const QString lunga = riga(ddtRec("ABCDEFGHIJKLMNOPQRSTU", "", "No", {{D::TotDDT, ""}, {D::IvaCliente, "123456789012"}}));
  EXPECT_EQ(lunga.mid(7, 25), "ABCDEFGHIJKLMNOPQRSTU del");
  // The VAT block starts at 76: 7 for "DDT n. ", 25 for number and date, 2 blanks, 35 for the
  // client and 7 for "  P.I. ".
  EXPECT_EQ(lunga.mid(76, 11), "12345678901");
  EXPECT_EQ(lunga.size(), 138);  // ends in the blank after "€"
}

TEST_F(Servizi, RicercaCriteriOrdineECaricamento) {
  // The four records differ in just the fields the criteria and the loading look at. Their order
  // in the file, 9, 10, 11, 12, differs from the order of the sorted list, so a row index cannot
  // pass for a file position.
  QByteArray dati = ddtRec("9", "ALFA SRL", "No", {{D::Note, "consegna rapida"}}) +
                    ddtRec("10", "Alfalfa", "Sì", {{D::Importo + 2, "99,00"}, {D::Esente + 2, "Sì"}}) +
                    ddtRec("11", "Beta", "No", {{D::Note, "a b"}, {D::Data, "05/04/2024"}}) +
                    ddtRec("12", "Àlfa", "forse", {{D::Esente, "X"}});
  dati += QByteArray(100, 'z');  // a trailing fragment is no record
  scriviFile(anno(), dati);
  const QByteArray prima = file();
  // Queues one complete visit to the search screen and then opens it: criteri fills the fields
  // before the search, poi checks or uses the result after it. Both run inside the click on
  // cmdTrova, so the editor can be checked as soon as cerca returns.
  auto cerca = [this](std::function<void(TfrmTrovaDDT*)> criteri, std::function<void(TfrmTrovaDDT*)> poi) {
    modali.push_back([=](ui::Form* f) {
      auto* t = static_cast<TfrmTrovaDDT*>(f);
      EXPECT_EQ(t->lblMemory->text(), "ddt");
      criteri(t);
      premi(t->txtNote, Qt::Key_Return);  // Enter moves on without searching
      EXPECT_TRUE(t->panContainer->isHidden());
      clic(t->btnCerca);
      poi(t);
    });
    clic(ddt->cmdTrova);
  };
  // No criterion: every whole record, sorted by text, so 10 before 9.
  cerca([](TfrmTrovaDDT*) {},
        [](TfrmTrovaDDT* t) {
          EXPECT_EQ(t->caption(), " Trova Documenti di Trasporto in archivio");
          EXPECT_EQ(t->lblTrovate->text(), "Il presente elenco contiene 4 schede.");
          ASSERT_EQ(t->lstRecords->conta(), 4);
          EXPECT_TRUE(t->lstRecords->riga(0).startsWith("DDT n. 10 "));
          EXPECT_TRUE(t->lstRecords->riga(3).startsWith("DDT n. 9 "));
        });
  // "alfa" finds ALFA SRL and Alfalfa, not Àlfa (only A-Z fold); a blank-only
  // note criterion matches notes holding a blank but does not count as filled.
  cerca([](TfrmTrovaDDT* t) { digita(t->txtCliente, "alfa"); },
        [](TfrmTrovaDDT* t) { EXPECT_EQ(t->lstRecords->conta(), 2); });
  // The filled criteria are joined by "or". The client finds ALFA SRL and Alfalfa, the blank in
  // the notes finds ALFA SRL again and Beta, three records in all; joined by "and" they would
  // leave ALFA SRL alone.
  cerca([](TfrmTrovaDDT* t) {
          digita(t->txtCliente, "alfa");
          digita(t->txtNote, " ");
        },
        [](TfrmTrovaDDT* t) {
          EXPECT_EQ(t->lblConta->text(), "1");
          EXPECT_EQ(t->lstRecords->conta(), 3);  // Beta through its notes
        });
  // The date is matched as a piece of text, so "/04/" is enough to find 05/04/2024 and leaves out
  // the three records of March.
  cerca([](TfrmTrovaDDT* t) { digita(t->txtData, "/04/"); },
        [](TfrmTrovaDDT* t) {
          ASSERT_EQ(t->lstRecords->conta(), 1);
          EXPECT_EQ(t->lblTrovate->text(), "Il presente elenco contiene 1 schede.");
        });
  // Find, then a double-click loads the DDT with its number; amounts as stored.
  ddt->chkEs[0]->setChecked(true);
  // The ticks and the note are put on the screen before loading, to tell a field that the record
  // overwrites from one it leaves alone.
  ddt->chkSaldata->setChecked(true);
  ddt->txtNote->setText("non salvato");
  cerca([](TfrmTrovaDDT*) {},
        [](TfrmTrovaDDT* t) {
          // The sorted rows are 10, 11, 12, 9. "ALFALFA" therefore selects row 0 in spite of its
          // case, and "Àlfa", the client of number 12, selects row 2.
          digita(t->txtTrova, "ALFALFA");
          clic(t->btnTrova);
          EXPECT_EQ(t->lstRecords->selezionata(), 0);
          t->txtTrova->clear();
          digita(t->txtTrova, "Àlfa");
          clic(t->btnTrova);
          ASSERT_EQ(t->lstRecords->selezionata(), 2);
          clicRiga(t->lstRecords, 2, true);
          EXPECT_FALSE(t->isVisible());
        });
  EXPECT_EQ(ddt->txtNumFatt->text(), "12");
  // The position is the record's place in the file, not in the list: row 2 of the list is the
  // fourth record.
  EXPECT_EQ(ddt->lblPosizione->text(), "4");
  EXPECT_TRUE(ddt->txtNote->text().isEmpty());
  EXPECT_TRUE(ddt->chkEs[0]->isChecked());    // "X" leaves the box as it was
  EXPECT_TRUE(ddt->chkSaldata->isChecked());  // and so does "forse"
  EXPECT_EQ(ddt->txtTotFattura->text(), "122,00");  // not recalculated
  // Row 0 is number 10, the second record of the file. Its values sit in the third article row,
  // because D::Importo + 2 and D::Esente + 2 address index 2.
  cerca([](TfrmTrovaDDT*) {}, [](TfrmTrovaDDT* t) { clicRiga(t->lstRecords, 0, true); });
  EXPECT_EQ(ddt->txtNumFatt->text(), "10");
  EXPECT_EQ(ddt->txtImporto[2]->text(), "99,00");
  EXPECT_TRUE(ddt->chkEs[2]->isChecked());
  EXPECT_TRUE(ddt->chkSaldata->isChecked());
  EXPECT_EQ(ddt->lblPosizione->text(), "2");
  // Another key lists but loads nothing.
  cerca([](TfrmTrovaDDT* t) { t->lblMemory->setText("fatture"); },
        [](TfrmTrovaDDT* t) { clicRiga(t->lstRecords, 3, true); });
  EXPECT_EQ(ddt->txtNumFatt->text(), "10");
  EXPECT_EQ(file(), prima);
}

TEST_F(Servizi, NonConsegnatiInOrdineDiFileECaricaSoloUnNonConsegnato) {
  // Two DDTs with the same line: the undelivered first, the delivered later.
  scriviFile(anno(), ddtRec("7", "Rossi", "No", {{D::Note, "da consegnare"}}) + ddtRec("3", "Verdi", "no") +
                         ddtRec("5", "Bianchi", " No ") + ddtRec("7", "Rossi", "Sì", {{D::Note, "consegnato"}}) +
                         ddtRec("1", "Neri", ""));
  const QByteArray prima = file();
  // Only "No" and " No " count as undelivered: blanks around the word are dropped, but "no" in
  // small letters and an empty value are left out. The rows keep the file order, 7 before 5, which
  // sorting by text would reverse.
  modali.push_back([this](ui::Form* f) {
    auto* l = static_cast<TfrmSospesiDDT*>(f);
    EXPECT_EQ(l->caption(), " Riepilogo carichi non consegnati");
    ASSERT_EQ(l->lstRecords->conta(), 2);
    EXPECT_TRUE(l->lstRecords->riga(0).startsWith("DDT n. 7 "));
    EXPECT_TRUE(l->lstRecords->riga(1).startsWith("DDT n. 5 "));
    EXPECT_EQ(l->lstRecords->riga(0), riga(ddtRec("7", "Rossi", "No")));
    clic(l->btnStampa);  // the print dialog, cancelled
    clicRiga(l->lstRecords, 0, true);
  });
  clic(ddt->cmdSospese);
  // Records 1 and 4 give the same list line, so the line alone cannot tell which one was chosen.
  // The note and the position prove that the undelivered one was loaded.
  EXPECT_EQ(ddt->txtNote->text(), "da consegnare");
  EXPECT_EQ(ddt->lblPosizione->text(), "1");
  EXPECT_FALSE(ddt->chkSaldata->isChecked());
  ASSERT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(dlg.boxes[0].tipo, Box::Stampa);
  EXPECT_EQ(file(), prima);
  // The list print: title, the lines, the footer.
  ui::Report r = ui::ReportElenco("Riepilogo DDT relativi a carichi non consegnati", {riga(ddtRec("7", "Rossi", "No"))},
                                  QDate(2024, 3, 5));
  r.prepara();
  ASSERT_EQ(r.pagine().size(), 1u);
  EXPECT_TRUE(r.pagine()[0].testi().contains("Riepilogo DDT relativi a carichi non consegnati"));
  // A year without a file: the file is created, the list stays empty, Trova says so.
  ddt->lblFile->setText(dir + "2023.ddt");
  // The list takes its file from lblFile, which now names a year with no file yet.
  modali.push_back([](ui::Form* f) {
    auto* l = static_cast<TfrmSospesiDDT*>(f);
    EXPECT_EQ(l->lstRecords->conta(), 0);
    clic(l->btnTrova);
  });
  clic(ddt->cmdSospese);
  EXPECT_TRUE(esisteFile("2023.ddt"));
  EXPECT_EQ(dlg.boxes.back().testo, ui::kRicercaNonApplicabile);
}

// The header row and body of the export for the given rows of 25 cells.
QByteArray Xls(const std::vector<std::vector<QByteArray>>& righe) {
  return XlsDocumenti(QStringLiteral("Riepilogo DDT"), "DDT n.", "TOTALE DDT", "Consegnato", righe);
}

TEST_F(Servizi, EsportazioneConCellaRiscritta) {
  // The first record carries an accented letter and characters special to markup, to test both the
  // encoding and the escaping. The ten bytes at the end are too short for a record and must not
  // become a third row.
  scriviFile(anno(), ddtRec("1", "Città & <figli>", "Sì", {{D::CapCliente, "00100"}, {D::PercIva, "22"}}) +
                         ddtRec("2", "Beta", "No") + QByteArray(10, 'x'));
  const QByteArray prima = file();
  modali.push_back([](ui::Form* f) {
    auto* e = static_cast<TfrmExpDDT*>(f);
    EXPECT_EQ(e->caption(), " Esporta archivio Documenti di Trasporto in Microsoft Excel");
    auto* m = e->griglia();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->headerData(7, Qt::Horizontal).toString(), "Cognome e nome o ragione sociale Cliente");
    EXPECT_EQ(e->grdRecords->columnWidth(9), 100);
    // Columns 19 and 20 lie on the two sides of the point where editing begins.
    EXPECT_FALSE(m->flags(m->index(0, 19)) & Qt::ItemIsEditable);
    EXPECT_TRUE(m->flags(m->index(0, 20)) & Qt::ItemIsEditable);
    // The edit lives in the grid alone: the export must contain it while the year file stays as it
    // was. Grid columns are one ahead of the exported cells, so column 24 here is r[23] below,
    // just as the client in column 7 is r[6].
    EXPECT_TRUE(m->setData(m->index(1, 24), "nota <nuova>"));
    clic(e->cmdEsporta);
  });
  clic(ddt->cmdEsporta);
  EXPECT_EQ(file(), prima);
  auto rigaXls = [](const QByteArray& n, const QByteArray& cliente, const QByteArray& cap, const QByteArray& iva,
                    const QByteArray& note, const QByteArray& consegnato) {
    std::vector<QByteArray> r(25);
    r[0] = n;
    r[1] = "05/03/2024";
    r[6] = cliente;
    r[8] = cap;
    r[11] = "01234567890";
    r[13] = "Ordine 7";
    r[18] = iva;
    r[22] = "122,00";
    r[23] = note;
    r[24] = consegnato;
    return r;
  };
  EXPECT_EQ(leggiFile("DDT.xls"), Xls({rigaXls("1", "Citt\xE0 & <figli>", "00100", "22", "", "S\xEC"),
                                       rigaXls("2", "Beta", "", "", "nota <nuova>", "No")}));
  // Looks at the bytes themselves, apart from the helper that built the expected file: "à" is the
  // single byte E0, and the special characters are written as entities.
  EXPECT_TRUE(leggiFile("DDT.xls").contains("Citt\xE0 &amp; &lt;figli&gt;"));
  EXPECT_EQ(aperti, QStringList{"\"" + dir + "DDT.xls\""});

  // A failed export keeps the older file whole.
  const QByteArray vecchio = leggiFile("DDT.xls");
  // The guard lasts until the end of the callback, so it covers the click on cmdEsporta and is
  // gone before the older file is read back.
  modali.push_back([](ui::Form* f) {
    ScritturaBloccata no;
    clic(static_cast<TfrmExpDDT*>(f)->cmdEsporta);
  });
  clic(ddt->cmdEsporta);
  EXPECT_EQ(dlg.boxes.back().testo, AvvisoLimite(ui::kErroreEsporta, dir + "DDT.xls"));
  EXPECT_EQ(leggiFile("DDT.xls"), vecchio);
}

class Documento : public Servizi {
 protected:
  // The brackets and the tag in the client's name must be printed as plain text, the 60 letters
  // overflow the description cell, and the line break in the carrier must come out as a blank.
  void riempi() {
    riempiPerStampa("12", "Cliente [A] <b>");
    ddt->txtDesc[0]->setText(QString(60, 'W'));
    ddt->txtImporto[0]->setText("30,00");
    ddt->txtTotFattura->setText("36,60");
    ddt->memVettore->setText("Corriere\nespresso");
  }
  QImage pagina() const { return PaginaPdf(dir + "DDT.pdf"); }
};

TEST_F(Documento, PdfRiempitoConLogoAlto) {
  scriviLogo(QSize(100, 200), Qt::red);
  riempi();
  creaPdf();
  ASSERT_TRUE(esisteFile("DDT.pdf"));
  EXPECT_EQ(aperti, QStringList{"\"" + dir + "DDT.pdf\""});
  EXPECT_EQ(dlg.boxes.back().testo, ui::kPdfTerminato);
  // Starting from -1 makes the check fail if the program never sets an exit code.
  int rc = -1;
  EseguiProgramma("qpdf", {"--check", dir + "DDT.pdf"}, &rc);
  EXPECT_EQ(rc, 0);
  const QString info = EseguiProgramma("pdfinfo", {dir + "DDT.pdf"});
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n")));
  EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595\\.\\d* x 841\\.\\d* pts \\(A4\\)")));
  EXPECT_TRUE(info.contains(QRegularExpression("Encrypted:\\s+no")));
  EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+DDT\\n")));
  EXPECT_TRUE(info.contains(QRegularExpression("Subject:\\s+DDT\\n")));
  EXPECT_TRUE(info.contains(QRegularExpression("Author:\\s+FastReport\\n")));
  EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+Corvinet\\n")));
  const QString fonts = EseguiProgramma("pdffonts", {dir + "DDT.pdf"});
  // pdffonts answers yes or no for embedded, subset and Unicode map, so no " yes " means that no
  // font has any of the three.
  EXPECT_FALSE(fonts.contains(" yes "));
  // Exact blanks on the prepared page; the PDF's text as pdftotext spaces it.
  ui::Report r = ddt::RiempiDDT(ddt, QImage());
  r.prepara();
  const QStringList testi = r.pagine()[0].testi();
  // An empty value keeps the blanks around it: with no issuer VAT number three blanks stand
  // between "P.IVA:" and "C.F.". Contains on a string list compares whole entries, so these blanks
  // must match exactly.
  for (const char* atteso : {"Data emissione:  05/03/2024", "P.IVA:   C.F. RSSMRA80A01H501U", " Roma ", "Pagamento: ",
                             "Vettore:  Corriere espresso", "Porto:  ", "Banca d'appoggio: "})
    EXPECT_TRUE(testi.contains(QString::fromUtf8(atteso))) << atteso;
  const QString testo = EseguiProgramma("pdftotext", {"-enc", "UTF-8", dir + "DDT.pdf", "-"}).simplified();
  for (const char* atteso :
       {"Documento di Trasporto n. 12", "Data emissione:  05/03/2024", "Ditta Emittente", "P.IVA:   C.F. RSSMRA80A01H501U",
        "Roma", "Cliente [A] <b>", "P.IVA: 01234567890", "Pagamento: ", "IBAN: ", "Note: ", "Vettore:  Corriere espresso",
        "Porto:  ", "Spettabile", "Riferimenti:", "TOT. DDT", "36,60", "30,00", "FIRMA DI CHI RITIRA LA MERCE:",
        "CONTRIBUTI CONAI E SIAE ASSOLTI OVE DOVUTO.", "non saranno forniti a terzi."})
    EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso).simplified())) << atteso;
  EXPECT_FALSE(testi.contains("C.F. "));  // no client C.F. line
  EXPECT_TRUE(testi.contains(""));
  // The overlong description is cut at its cell: the price column stays clear.
  const QString w = testo.mid(testo.indexOf("WWW"));
  // All 60 letters uncut would put the first other character at index 60, so a smaller index means
  // that the text was cut.
  EXPECT_LT(w.indexOf(QRegularExpression("[^W]")), 60);
  // "Ditta" is in the text through "Ditta Emittente", so in effect this requires "Descrizione
  // articolo" to be absent.
  EXPECT_FALSE(testo.contains("Ditta") && testo.contains("Descrizione articolo"));

  const QImage img = pagina();
  ASSERT_FALSE(img.isNull());
  const double x0 = 10 + ui::UnitaInMm(11.34), y0 = 10 + ui::UnitaInMm(15.12);  // the logo frame
  // The picture is twice as tall as it is wide. It keeps its proportions and stands at the left of
  // the frame, so a point low on the left is red; stretched to the frame, it would colour the next
  // point too.
  EXPECT_TRUE(ColoreA(img, x0 + 2, y0 + 30, Qt::red));
  EXPECT_TRUE(ColoreA(img, x0 + 40, y0 + 10, Qt::white));  // a tall logo leaves the right blank
  EXPECT_TRUE(ColoreA(img, 192, 14, QColor(0xE6, 0xE6, 0xFA)));   // shpNumFatt
  EXPECT_TRUE(ColoreA(img, 167, 251, QColor(0xFF, 0xA5, 0x00)));  // TOT. DDT
}

TEST_F(Documento, LogoLargoEditorVuotoENoRiscrive) {
  scriviLogo(QSize(400, 100), Qt::blue);
  ddt->PulisciScheda();
  for (ui::Edit* e : {ddt->txtDitta, ddt->txtIvaDitta, ddt->txtCodFiscDitta, ddt->txtPagamento}) e->clear();
  // No: the screen stays, a second press rewrites the file and asks again.
  dlg.risposte = {false, false};
  modali.push_back([this](ui::Form* f) {
    auto* s = static_cast<TfrmCrea_PDF_DDT*>(f);
    EXPECT_EQ(s->caption(), " Esporta in PDF");
    EXPECT_EQ(s->size(), QSize(363, 299));
    clic(s->btnStampa);
    EXPECT_TRUE(s->isVisible());
    // With the first PDF removed, the file found after the second press can only come from that
    // press.
    QFile::remove(dir + "DDT.pdf");
    clic(s->btnStampa);
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(esisteFile("DDT.pdf"));
    clic(s->btnAnnulla);
  });
  clic(ddt->cmdPDF);
  EXPECT_TRUE(aperti.isEmpty());
  const QString testo = EseguiProgramma("pdftotext", {"-enc", "UTF-8", dir + "DDT.pdf", "-"}).simplified();
  for (const char* atteso : {"Documento di Trasporto n.", "Data emissione:", "P.IVA: C.F.", "Pagamento:",
                             "Banca d'appoggio:", "Note:", "Causale del trasporto:", "Consegna:", "TOT. IMPONIBILE"})
    EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
  // The one left is the issuer's, which is printed even when empty, while the client's line
  // disappears with its value.
  EXPECT_EQ(testo.count("P.IVA:"), 1);  // no client line
  const QImage img = pagina();
  const double x0 = 10 + ui::UnitaInMm(11.34), y0 = 10 + ui::UnitaInMm(15.12);
  EXPECT_TRUE(ColoreA(img, x0 + 70, y0 + 5, Qt::blue));
  EXPECT_TRUE(ColoreA(img, x0 + 20, y0 + 30, Qt::white));  // a wide logo leaves the bottom blank

  // A file that cannot be written: the warning, no question, the older file whole.
  const QByteArray vecchio = leggiFile("DDT.pdf");
  const size_t prima = dlg.boxes.size();
  modali.push_back([](ui::Form* f) {
    auto* s = static_cast<TfrmCrea_PDF_DDT*>(f);
    {
      // The inner block ends the guard before the screen is checked and closed.
      ScritturaBloccata no;
      clic(s->btnStampa);
    }
    EXPECT_TRUE(s->isVisible());
    clic(s->btnAnnulla);
  });
  clic(ddt->cmdPDF);
  // Exactly one more box, the warning, shows that the question asked after a successful export did
  // not appear.
  ASSERT_EQ(dlg.boxes.size(), prima + 1);
  EXPECT_EQ(dlg.boxes.back().testo, AvvisoLimite(ui::kPdfNonCreato, dir + "DDT.pdf"));
  EXPECT_EQ(leggiFile("DDT.pdf"), vecchio);
}

TEST_F(Documento, LogoIllegibileStampaAnnullataEAnteprima) {
  const QImage predefinito = documents::LogoPredefinito();
  QImage valido(50, 50, QImage::Format_RGB32);
  valido.fill(Qt::green);
  valido.save(dir + "pieno.bmp", "BMP");
  const QByteArray bmp = leggiFile("pieno.bmp");
  // Missing, cut short, not a picture, or declaring a picture over the logo's limit.
  for (const QByteArray& contenuto :
       {QByteArray(), bmp.left(40), QByteArray("non un'immagine"), logoEnorme(true), logoEnorme(false)}) {
    // A null array stands for the missing file. The test is isNull, so an array with content,
    // however short, is written as the logo.
    if (contenuto.isNull()) QFile::remove(dir + "Logo.bmp");
    else scriviFile("Logo.bmp", contenuto);
    modali.push_back([&](ui::Form* f) {
      auto* s = static_cast<TfrmStampaDDT*>(f);
      EXPECT_EQ(s->logo(), predefinito);
      clic(s->btnStampa);  // the print dialog, cancelled: nothing printed, the screen closes
      EXPECT_FALSE(s->isVisible());
    });
    clic(ddt->cmdStampa);
  }
  // One print dialog for each of the five logos and no other box: an unusable logo is replaced by
  // the default one without a message.
  EXPECT_EQ(dlg.boxes.size(), 5u);
  for (const Box& b : dlg.boxes) EXPECT_EQ(b.tipo, Box::Stampa);

  // The preview prepares the same page as the print.
  riempi();
  const std::vector<ui::PaginaReport> viste = anteprima();
  EXPECT_EQ(modaliMostrati.back(), "TfrmAnteprimaDDT");
  ASSERT_EQ(viste.size(), 1u);
  // The last unusable Logo.bmp is still in the folder, so the default logo is the one to compare
  // with.
  ui::Report r = ddt::RiempiDDT(ddt, predefinito);
  r.prepara();
  EXPECT_EQ(viste[0].testi(), r.pagine()[0].testi());
  EXPECT_EQ(ddt::ModelloDDT().oggetti.size(), 255u);
}

}  // namespace
}  // namespace zt
