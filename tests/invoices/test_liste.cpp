// The invoice search, the unpaid list and the loader they share.
#include "FattureTest.h"
#include "invoices/SospeseFat.h"
#include "invoices/TrovaFatture.h"

namespace zt {
namespace {

// Drives the search form and the unpaid list from the invoice form. A test writes the year file,
// queues a handler in modali for the form about to open, then clicks the button on fat; the
// handler searches, reads the rows or double-clicks one, and the test then checks what was loaded
// into fat. The year file is the one named by lblFile, so a test changes year by setting that
// label. The handler must be queued before the click, because the results are checked as soon as
// the click returns.
class ListeFatture : public FattureTest {
 protected:
  void SetUp() override {
    FattureTest::SetUp();
    apri();
  }
  // The paid flag is also written to the second row's exempt flag, so one argument drives both
  // chkSaldata and chkEs[1]. The quantity goes in row 30, the last one, to show that loading
  // reaches the end of the rows.
  static QByteArray fattura(const QString& num, const QString& cliente, const QString& saldata,
                            const QString& note = QString(), const QString& tot = QStringLiteral("10,00")) {
    return record({{F::NumFatt, num}, {F::Data, "05/03/2024"}, {F::Cliente, cliente}, {F::IvaCliente, "01234567890"},
                   {F::Riferimenti, "Ordine 7"}, {F::TotFattura, tot}, {F::Saldata, saldata}, {F::Note, note},
                   {F::Ditta, "Emittente " + num}, {F::Quant + 29, "3"}, {F::Esente + 1, saldata}});
  }
  // Records are joined with nothing between them, in the order given; that order decides the
  // position lblPosizione shows, counted from 1.
  void scrivi(std::initializer_list<QByteArray> r) {
    QByteArray b;
    for (const QByteArray& x : r) b += x;
    scriviFile(anno(), b);
  }
};

// Pins the fixed columns of a list row. After "Fatt. n. " come 25 characters for number and date
// together, then 35 for the client and 35 for the reference, each padded with blanks or cut.
TEST_F(ListeFatture, RigaFattura) {
  struct Caso {
    QString num, data, cliente, rif, atteso;
  };
  // Five characters longer than the client column, so that the cut shows.
  const QString c40 = QString(40, 'C');
  const std::vector<Caso> casi = {
      {"1", "05/03/2024", "Rossi", "Ordine 7",
       "Fatt. n. 1 del 05/03/2024" + QString(9, ' ') + "  Rossi" + QString(30, ' ') + "  P.I. 01234567890  Rif. Ordine 7" +
           QString(27, ' ') + "  Tot. € 12,5"},
      // Number and date cut at 25; a long client cut at 35; an empty reference is 35 blanks.
      {"123456789012345", "05/03/2024", c40, "",
       "Fatt. n. 123456789012345 del 05/03  " + QString(35, 'C') + "  P.I. 01234567890  Rif. " + QString(35, ' ') +
           "  Tot. € 12,5"},
      // No number: " del" is kept as the column starts, not trimmed.
      {"", "01/01/2024", "X", "R", "Fatt. n.  del 01/01/2024" + QString(10, ' ') + "  X" + QString(34, ' ') +
                                        "  P.I. 01234567890  Rif. R" + QString(34, ' ') + "  Tot. € 12,5"},
  };
  for (const Caso& c : casi) {
    // The total is stored with a blank on each side, yet the expected rows end in "12,5": the
    // total is trimmed.
    const QByteArray r = record({{F::NumFatt, c.num}, {F::Data, c.data}, {F::Cliente, c.cliente},
                                 {F::IvaCliente, "01234567890"}, {F::Riferimenti, c.rif}, {F::TotFattura, " 12,5 "}});
    QByteArray riga;
    invoices::RigaFattura(core::RecordGrezzo(F::tracciato(), r.constData()), riga);
    // The row holds the euro sign as the single byte 80 hex, as in Windows-1252. fromLatin1 turns
    // that into U+0080, which is replaced so that the text can be compared.
    EXPECT_EQ(QString::fromLatin1(riga).replace(QChar(0x80), QStringLiteral("€")).toStdString(), c.atteso.toStdString());
    // The euro sign falls at the same place in every case: 9 + 25 + 2 + 35 + 7 + 11 + 7 + 35 + 7 =
    // 138, where each 7 is a label with its blanks.
    EXPECT_EQ(riga.indexOf('\x80'), 140 - 2);
  }
}

// Records 1 and 3 share number, date and client. Double-clicking the row of the first must load
// the third, the later of the two.
TEST_F(ListeFatture, RicercaInOrdineDiFileECaricamentoDelGemelloPiuRecente) {
  scrivi({fattura("2", "ROSSI SRL", "No", "primo"), fattura("1", "Bianchi", "Sì"), fattura("2", "ROSSI SRL", "No", "ultimo")});
  // Checked beforehand so that the stored "No" has something to clear.
  fat->chkSaldata->setChecked(true);
  modali.push_back([](ui::Form* f) {
    auto* t = static_cast<TfrmTrovaFatture*>(f);
    EXPECT_EQ(t->caption(), " Trova fatture in archivio");
    EXPECT_EQ(t->lblMemory->text(), "fatture");
    // Lower case on purpose: it must match the stored "ROSSI SRL".
    digita(t->txtCliente, "rossi");
    clic(t->btnCerca);
    EXPECT_EQ(t->lblTrovate->text(), "Il presente elenco contiene 2 schede.");
    ASSERT_EQ(t->lstRecords->conta(), 2);
    clicRiga(t->lstRecords, 0, true);
  });
  clic(fat->cmdTrova);
  EXPECT_EQ(fat->txtNote->text(), "ultimo");
  EXPECT_EQ(fat->lblPosizione->text(), "3");
  EXPECT_EQ(fat->txtDitta->text(), "Emittente 2");
  EXPECT_EQ(fat->txtQuant[29]->text(), "3");
  EXPECT_FALSE(fat->chkSaldata->isChecked());
  EXPECT_FALSE(fat->chkEs[1]->isChecked());
  EXPECT_EQ(fat->lblFile->text(), dir + anno());

  // No criterion: every record in file order; a trailing blank is compared as typed.
  modali.push_back([](ui::Form* f) {
    auto* t = static_cast<TfrmTrovaFatture*>(f);
    clic(t->btnCerca);
    ASSERT_EQ(t->lstRecords->conta(), 3);
    EXPECT_TRUE(t->lstRecords->riga(1).contains("Bianchi"));
    t->close();
  });
  clic(fat->cmdTrova);
  modali.push_back([](ui::Form* f) {
    auto* t = static_cast<TfrmTrovaFatture*>(f);
    // The stored client ends in "SRL" with no blank after it. Were the criterion trimmed, two rows
    // would be listed instead of none.
    digita(t->txtCliente, "srl ");
    clic(t->btnCerca);
    EXPECT_EQ(t->lstRecords->conta(), 0);
    t->close();
  });
  clic(fat->cmdTrova);
}

// Only records 1, 4 and 6 are listed: the flag is trimmed, so " No " counts, but its case matters,
// so "no" does not.
TEST_F(ListeFatture, NonSaldateSoloNoECaricaSoloUnaNonSaldata) {
  // Of the twins the last unpaid one is loaded, not the paid one after it; "no", "" and "Sì" are not listed.
  scrivi({fattura("5", "Verdi", "No", "da saldare"), fattura("6", "Neri", "no"), fattura("7", "Gialli", ""),
          fattura("5", "Verdi", "No", "ancora da saldare"), fattura("5", "Verdi", "Sì", "saldata"),
          fattura("8", "Blu", " No ")});
  modali.push_back([](ui::Form* f) {
    auto* l = static_cast<TfrmSospeseFat*>(f);
    EXPECT_EQ(l->caption(), " Riepilogo fatture non saldate");
    EXPECT_EQ(l->titoloStampa(), "Riepilogo fatture non saldate");
    ASSERT_EQ(l->lstRecords->conta(), 3);
    EXPECT_TRUE(l->lstRecords->riga(2).contains("Blu"));
    // Row 0 is record 1. Its number occurs again in record 4, unpaid, and in record 5, paid;
    // record 4 is the one to load.
    clicRiga(l->lstRecords, 0, true);
  });
  clic(fat->cmdSospese);
  EXPECT_EQ(modaliMostrati, std::vector<QString>{"TfrmSospeseFat"});
  EXPECT_EQ(fat->txtNote->text(), "ancora da saldare");
  EXPECT_EQ(fat->lblPosizione->text(), "4");
  // No year file: an empty list, the file created.
  fat->lblFile->setText(dir + "2023.fat");
  modali.push_back([](ui::Form* f) { EXPECT_EQ(static_cast<TfrmSospeseFat*>(f)->lstRecords->conta(), 0); });
  clic(fat->cmdSospese);
  EXPECT_TRUE(esisteFile("2023.fat"));
}


// A record is listed when the criteria found in it are at least as many as the criteria that are
// not blank. Matching is by substring, so "1" finds both 12 and 21.
TEST_F(ListeFatture, CriteriSuiCampiDellaFattura) {
  auto f = [](const char* num, const char* data, const char* cliente, const char* via, const char* citta,
              const char* pag, const char* iva, const char* cf, const char* rif, const char* note) {
    return record({{F::NumFatt, num}, {F::Data, data}, {F::Cliente, cliente}, {F::ViaCliente, via},
                   {F::CittaCliente, citta}, {F::Pagamento, pag}, {F::IvaCliente, iva}, {F::CodFiscCliente, cf},
                   {F::Riferimenti, rif}, {F::Note, note}});
  };
  scrivi({f("12", "05/03/2024", "ROSSI SRL", "Via Roma 1", "forlì", "Bonifico", "111", "CF1", "Ord A", "urgente"),
          f("3", "10/04/2024", "Bianchi", "Corso Italia", "Roma", "Contanti", "222", "CF2", "Ord B", ""),
          f("21", "15/03/2024", "Rossi Mario", "", "FORLÌ", "", "", "", "", "")});
  using TrovaDocumenti = documents::TrovaDocumenti;
  using E = ui::Edit* TrovaDocumenti::*;
  struct Caso {
    std::vector<std::pair<E, QString>> criteri;
    QStringList numeri;  // the invoices listed, in order
  };
  // Take "bianchi" with a blank as the street: one criterion counts. Invoice 12 has no such
  // client, but "Via Roma 1" contains a blank, which makes one hit and is enough. Invoice 21 has
  // an empty street and no hit, so it stays out. With only blanks typed, none is needed and all
  // three are listed.
  const Caso casi[] = {
      {{{&TrovaDocumenti::txtCliente, "rossi"}}, {"12", "21"}},
      {{{&TrovaDocumenti::txtCittaCliente, "FORLÌ"}}, {"21"}},  // only A to Z are folded
      {{{&TrovaDocumenti::txtData, "/03/"}}, {"12", "21"}},
      {{{&TrovaDocumenti::txtNumFatt, "1"}}, {"12", "21"}},
      {{{&TrovaDocumenti::txtNumFatt, "1"}, {&TrovaDocumenti::txtCliente, "bianchi"}}, {}},
      {{{&TrovaDocumenti::txtNumFatt, "2"}, {&TrovaDocumenti::txtCliente, "rossi"}}, {"12", "21"}},
      {{{&TrovaDocumenti::txtPagamento, "   "}}, {"12", "3", "21"}},  // blanks only: no criterion
      // A blank is not counted, yet where it occurs it stands in for a criterion that does not.
      {{{&TrovaDocumenti::txtCliente, "bianchi"}, {&TrovaDocumenti::txtViaCliente, " "}}, {"12", "3"}},
      {{{&TrovaDocumenti::txtViaCliente, "corso"}}, {"3"}},
      {{{&TrovaDocumenti::txtPagamento, "bonif"}}, {"12"}},
      {{{&TrovaDocumenti::txtIvaCliente, "222"}}, {"3"}},
      {{{&TrovaDocumenti::txtCodFiscCliente, "cf1"}}, {"12"}},
      {{{&TrovaDocumenti::txtRiferimenti, "ord b"}}, {"3"}},
      {{{&TrovaDocumenti::txtNote, "urg"}}, {"12"}},
  };
  for (const Caso& c : casi) {
    QStringList trovate;
    // Capturing by reference works because the handler runs during the click below, while trovate
    // and c are still alive.
    modali.push_back([&](ui::Form* form) {
      auto* t = static_cast<TfrmTrovaFatture*>(form);
      for (const auto& [e, testo] : c.criteri) (t->*e)->setText(testo);
      clic(t->btnCerca);
      // A row starts "Fatt. n. 12 del", so the third blank-separated piece, index 2, is the
      // number. This needs invoices that have one.
      for (int i = 0; i < t->lstRecords->conta(); ++i) trovate << t->lstRecords->riga(i).section(' ', 2, 2);
      t->close();
    });
    clic(fat->cmdTrova);
    // The first criterion's text and the number of criteria tell which case failed, so no case may
    // have an empty list.
    EXPECT_EQ(trovate, c.numeri) << (c.criteri[0].second + " / " + QString::number(c.criteri.size())).toStdString();
  }
}

TEST_F(ListeFatture, FileMancanteChiaveEstraneaECaricamentoComeSalvato) {
  // No year file: the search creates it and lists nothing.
  fat->lblFile->setText(dir + "2023.fat");
  modali.push_back([](ui::Form* f) {
    auto* t = static_cast<TfrmTrovaFatture*>(f);
    clic(t->btnCerca);
    EXPECT_EQ(t->lstRecords->conta(), 0);
    EXPECT_EQ(t->lblTrovate->text(), "Il presente elenco contiene 0 schede.");
    t->close();
  });
  clic(fat->cmdTrova);
  // The file is created with no bytes in it, not with a blank record.
  EXPECT_EQ(leggiFile("2023.fat"), QByteArray());

  // Stored totals that do not add up are shown as stored; a flag other than
  // "Sì" or "No" leaves its box as it was.
  fat->lblFile->setText(dir + anno());
  // One row of 10,00 against totals of 99,00 and 1,00: any recalculation on loading would show.
  // "sì" in lower case and "forse" are neither of the two recognised flags.
  scrivi({record({{F::NumFatt, "4"}, {F::Quant, "1"}, {F::Importo, "10,00"}, {F::TotImponibile, "99,00"},
                  {F::TotFattura, "1,00"}, {F::Saldata, "sì"}, {F::Esente, "forse"}, {F::Esente + 1, "Sì"}})});
  // Both boxes start checked, as an unchecked box could not tell "left as it was" from "cleared".
  fat->chkSaldata->setChecked(true);
  fat->chkEs[0]->setChecked(true);
  // The key in lblMemory is replaced before the search and the double click. The inner handler
  // keeps its own copy of chiave.
  auto doppioClic = [this](const QString& chiave) {
    modali.push_back([chiave](ui::Form* f) {
      auto* t = static_cast<TfrmTrovaFatture*>(f);
      t->lblMemory->setText(chiave);
      clic(t->btnCerca);
      clicRiga(t->lstRecords, 0, true);
    });
    clic(fat->cmdTrova);
  };
  // This must come before the load with "fatture": number and position are still empty now, so a
  // record loaded by mistake would show.
  doppioClic("ddt");  // another key loads nothing
  EXPECT_EQ(fat->txtNumFatt->text(), "");
  EXPECT_EQ(fat->lblPosizione->text(), "");
  doppioClic("fatture");
  EXPECT_EQ(fat->txtNumFatt->text(), "4");
  EXPECT_EQ(fat->txtTotImponibile->text(), "99,00");
  EXPECT_EQ(fat->txtTotFattura->text(), "1,00");
  EXPECT_TRUE(fat->chkSaldata->isChecked());
  EXPECT_TRUE(fat->chkEs[0]->isChecked());
  EXPECT_TRUE(fat->chkEs[1]->isChecked());
  EXPECT_EQ(fat->lblPosizione->text(), "1");
}

TEST_F(ListeFatture, StampeDegliElenchi) {
  // 60 lines run over two pages: the title on the first, the footer on each, every line once in order.
  QByteArray b;
  QStringList righe;
  // Only invoice 7 is unpaid, which makes righe[6] the single line expected on the unpaid list.
  for (int i = 1; i <= 60; ++i) {
    const QByteArray r = fattura(QString::number(i), "Cliente " + QString::number(i), i == 7 ? "No" : "Sì");
    b += r;
    QByteArray riga;
    invoices::RigaFattura(core::RecordGrezzo(F::tracciato(), r.constData()), riga);
    // The padding between columns is reduced to single blanks, the form in which the lines are
    // looked for in the page text.
    righe << QString::fromLatin1(riga).replace(QChar(0x80), QStringLiteral("€")).simplified();
  }
  scriviFile(anno(), b);
  // An ASSERT in here leaves only this lambda; the handler that called it goes on.
  auto controlla = [this](const QStringList& pagine, const QString& titolo, const QStringList& attese) {
    ASSERT_FALSE(pagine.isEmpty());
    EXPECT_TRUE(pagine[0].startsWith(titolo)) << pagine[0].left(80).toStdString();
    // da is where the search resumes on the current page. It moves past each line found and goes
    // back to 0 on a new page, so a line printed out of order is not found.
    qsizetype da = 0;
    int pagina = 0;
    for (const QString& r : attese) {
      // Each line once, after the previous one, on this page or a later one.
      while (pagina < pagine.size() && pagine[pagina].indexOf(r + " ", da) < 0) ++pagina, da = 0;
      // Running past the last page means that the line is missing or comes too early. Stopping
      // here also keeps the next statement from indexing a page that does not exist.
      ASSERT_LT(pagina, pagine.size()) << r.toStdString();
      // Only the line's own length is added, not the blank that was searched for after it.
      da = pagine[pagina].indexOf(r + " ", da) + r.size();
    }
    for (const QString& p : pagine) EXPECT_TRUE(p.endsWith(piede())) << p.right(80).toStdString();
  };
  modali.push_back([&](ui::Form* f) {
    auto* t = static_cast<TfrmTrovaFatture*>(f);
    clic(t->btnCerca);
    const QStringList pagine = pagineStampate(t->btnStampa);
    EXPECT_EQ(pagine.size(), 2);
    controlla(pagine, "Riepilogo fatture emesse", righe);
    t->close();
  });
  clic(fat->cmdTrova);
  modali.push_back([&](ui::Form* f) {
    auto* l = static_cast<TfrmSospeseFat*>(f);
    const QStringList pagine = pagineStampate(l->btnStampa);
    EXPECT_EQ(pagine.size(), 1);
    controlla(pagine, "Riepilogo fatture non saldate", {righe[6]});
    // The guard is needed because neither the size check nor controlla stops this handler when
    // there are no pages. Invoice 8 is paid and must not be printed.
    if (!pagine.isEmpty()) { EXPECT_FALSE(pagine[0].contains("Cliente 8 ")); }
    l->close();
  });
  clic(fat->cmdSospese);
}

}  // namespace
}  // namespace zt
