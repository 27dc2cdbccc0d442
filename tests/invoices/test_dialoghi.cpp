// The invoice editor's keys and dialogs: row and header keys, hints, code
// checks, help, the article picker, transport data and numbering.
#include <QMouseEvent>

#include "app/Manuale.h"
#include "core/Numerazione.h"
#include "core/SchedaArticolo.h"
#include "ddt/DDT.h"
#include "invoices/DatiFattura.h"
#include "invoices/FattureTest.h"
#include "invoices/ImportaMagazzinoFat.h"
#include "invoices/NumerazioneFat.h"
#include "registries/TrovaClienti.h"
#include "shell/CodFisc.h"
#include "shell/Guida.h"
#include "shell/PartitaIva.h"

namespace zt {
namespace {

using A = core::TSchedaArticolo;

// Row fields are indexed from 0, so element 17 belongs to row 18. The test goes from single keys,
// to what a field is rewritten to when it is left, to the length limits; later steps reuse the
// same fields, so amounts are set again wherever an earlier key has emptied them.
TEST_F(FattureTest, TastiDelleRighe) {
  apri();
  // Every key that reaches a number field of a row, refused ones included,
  // empties that row's amount and every total; code and description do not.
  for (ui::Edit* e : {fat->txtQuant[17], fat->txtPrezzo[17], fat->txtPercSconto[17]}) {
    // Set again on each pass: the key pressed for the previous field emptied these, and the checks
    // below would otherwise pass on old blanks. Row 19's amount is there to show that only the
    // edited row is touched.
    fat->txtImporto[17]->setText("9,00");
    fat->txtImporto[18]->setText("1,00");
    fat->txtTotFattura->setText("10,00");
    fuoco(e);
    // An arrow key changes no text, so it is the key itself that empties the amounts, not a
    // changed value.
    premi(e, Qt::Key_Left);
    EXPECT_EQ(fat->txtImporto[17]->text(), "") << e->objectName().toStdString();
    EXPECT_EQ(fat->txtImporto[18]->text(), "1,00");
    EXPECT_EQ(fat->txtTotFattura->text(), "");
  }
  // Only the digit and the comma get through: the dot, the letter and the minus are dropped.
  digita(fat->txtPrezzo[17], "1.a-,");
  EXPECT_EQ(fat->txtPrezzo[17]->text(), "1,");
  // Typing the price has just emptied this amount again; it needs a value for the code and the
  // description to leave alone.
  fat->txtImporto[17]->setText("9,00");
  digita(fat->txtCodice[17], "x");
  digita(fat->txtDesc[17], QString::fromUtf8("é&<"));
  EXPECT_EQ(fat->txtDesc[17]->text(), QString::fromUtf8("é&<"));
  EXPECT_EQ(fat->txtImporto[17]->text(), "9,00");
  // The rate empties the totals only.
  fat->txtTotImposta->setText("1");
  digita(fat->txtPercIva, "x");
  EXPECT_EQ(fat->txtTotImposta->text(), "");
  EXPECT_EQ(fat->txtImporto[17]->text(), "9,00");

  // What leaving a field leaves: quantity and discount, price, VAT rate.
  struct Caso {
    // testo is what is typed; quant is what quantity, discount and VAT rate must then show, prezzo
    // what the price must show. Both round to four decimals, but the price keeps at least two:
    // "2,50" gives 2,5 and 2,50, and ",12346" gives 0,1235 in both. "1,,5" is no number and leaves
    // the quantity empty but the price at 0,00. For texts longer than six characters quant is not
    // read.
    const char *testo, *quant, *prezzo;
  } const casi[] = {
      {"3", "3", "3,00"},           {"2,50", "2,5", "2,50"},  {"12,345", "12,345", "12,345"},
      {"12,34567", "", "12,3457"},  {",12346", "0,1235", "0,1235"}, {",5", "0,5", "0,50"},
      {"5,", "5", "5,00"},          {",", "0", "0,00"},       {",00001", "0", "0,00"},
      {"1,,5", "", "0,00"},         {"150", "150", "150,00"}, {"12345678", "", "12345678,00"},
      {"", "", ""},
  };
  for (const Caso& c : casi) {
    const QString t = QString::fromLatin1(c.testo);
    riscrivi(fat->txtPrezzo[4], t);
    // Quantity and discount take six characters, so a longer text would be cut while typing and
    // test something else; "12,345" is just short enough.
    if (t.size() <= 6) {
      riscrivi(fat->txtQuant[4], t);
      riscrivi(fat->txtPercSconto[4], t);
      riscrivi(fat->txtPercIva, t);
    }
    // The rewriting happens on leaving a field, so the last one typed into must lose the keyboard
    // before anything is read.
    fuoco(fat->txtNote);
    EXPECT_EQ(fat->txtPrezzo[4]->text(), c.prezzo) << c.testo;
    // For a long text the other three fields still hold the previous case.
    if (t.size() > 6) continue;
    EXPECT_EQ(fat->txtQuant[4]->text(), c.quant) << c.testo;
    EXPECT_EQ(fat->txtPercSconto[4]->text(), c.quant) << c.testo;
    EXPECT_EQ(fat->txtPercIva->text(), c.quant) << c.testo;
  }
  // A longer text set by code stays whole: no row edit cuts it on a key.
  fuoco(fat->txtPrezzo[1]);
  premi(fat->txtPrezzo[1], Qt::Key_End);
  EXPECT_EQ(fat->txtPrezzo[4]->text(), "");
  // Eleven characters, one more than typing allows in a price; setText is not bound by that limit,
  // and the key that follows must not shorten the text to fit.
  fat->txtPrezzo[1]->setText("12345678,00");
  premi(fat->txtPrezzo[1], Qt::Key_Left);
  EXPECT_EQ(fat->txtPrezzo[1]->text(), "12345678,00");
  fat->txtPercSconto[9]->setText("1234567");
  fuoco(fat->txtPercSconto[9]);
  premi(fat->txtPercSconto[9], Qt::Key_Right);
  EXPECT_EQ(fat->txtPercSconto[9]->text(), "1234567");

  // Typing stops at each row field's capacity, on every page.
  for (int k : {0, 14, 29}) {
    const size_t i = size_t(k);
    for (auto [e, cap] : {std::pair{fat->txtQuant[i], 6}, std::pair{fat->txtCodice[i], 20},
                          std::pair{fat->txtDesc[i], 55}, std::pair{fat->txtPrezzo[i], 10},
                          std::pair{fat->txtPercSconto[i], 6}}) {
      // Three characters beyond the limit, so that the length found is the field's own stop and
      // not the end of the typed text: nine digits in a quantity leave six.
      riscrivi(e, QString(cap + 3, '1'));
      EXPECT_EQ(e->text().size(), cap) << e->objectName().toStdString();
    }
  }
}

TEST_F(FattureTest, CateneDiInvio) {
  apri();
  // A row: quantity, code, description, price, discount, exempt box; row 30 too.
  for (int k : {0, 29}) {
    const size_t i = size_t(k);
    // Each Return goes to whichever widget has the keyboard at that moment, not to a fixed one, so
    // the loop follows the real chain from the quantity on and a broken link shows at its own
    // step.
    fuoco(fat->txtQuant[i]);
    const std::vector<QWidget*> riga{fat->txtCodice[i], fat->txtDesc[i], fat->txtPrezzo[i], fat->txtPercSconto[i],
                                     fat->chkEs[i]};
    for (QWidget* prossimo : riga) {
      premi(QApplication::focusWidget(), Qt::Key_Return);
      EXPECT_EQ(QApplication::focusWidget(), prossimo) << k;
    }
    // The exempt box ends the chain: Return there flips the mark and keeps the keyboard. The
    // second press puts the box back as it was.
    premi(fat->chkEs[i], Qt::Key_Return);
    EXPECT_TRUE(fat->chkEs[i]->isChecked());
    premi(fat->chkEs[i], Qt::Key_Return);
    EXPECT_FALSE(fat->chkEs[i]->isChecked());
    EXPECT_TRUE(fat->chkEs[i]->hasFocus());
  }
  // Tab runs row by row, also through the exempt boxes of rows 4 and 5.
  fuoco(fat->txtPercSconto[2]);
  for (QWidget* w : std::initializer_list<QWidget*>{fat->chkEs[2], fat->txtQuant[3]}) {
    premi(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w);
  }
  fuoco(fat->txtPercSconto[3]);
  premi(fat->txtPercSconto[3], Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), fat->chkEs[3]);

  // The header's ring: issuer, client, number, date, payment, bank, IBAN, notes.
  percorriAnello();
  premi(fat->txtPercIva, Qt::Key_Return);
  EXPECT_TRUE(fat->txtNote->hasFocus());

  // Header keys: number and date free, upper case as typed, digits in the partita IVA.
  digita(fat->txtNumFatt, "a/7 b");
  EXPECT_EQ(fat->txtNumFatt->text(), "a/7 b");
  digita(fat->txtData, "ieri");
  EXPECT_EQ(fat->txtData->text(), "ieri");
  // The button replaces whatever the date field holds, even a text that is no date.
  clic(fat->impOggi);
  EXPECT_EQ(fat->txtData->text(), oggi());
  // The leading blank is dropped and plain letters are raised, while the accented one stays in
  // lower case.
  digita(fat->txtCodFiscCliente, QString::fromUtf8(" rssè"));
  EXPECT_EQ(fat->txtCodFiscCliente->text(), QString::fromUtf8("RSSè"));
  digita(fat->txtIban, "it 60 x");  // a blank typed at the end goes at once
  EXPECT_EQ(fat->txtIban->text(), "IT60X");
  digita(fat->txtIvaCliente, "12a 3");
  EXPECT_EQ(fat->txtIvaCliente->text(), "123");
  digita(fat->txtCapCliente, "ab 1");
  EXPECT_EQ(fat->txtCapCliente->text(), "ab 1");
  provinceAllUscita();
  EXPECT_EQ(fat->txtProvDitta->count(), 112);
}

TEST_F(FattureTest, SuggerimentiControlliEGuida) {
  apri();
  const std::pair<QWidget*, const char*> frasi[] = {
      {fat->cmdNuovo, "Prepara la schermata per l'emissione di una nuova fattura proforma."},
      {fat->cmdImpDDT, "Importa i dati da un DDT."},
      {fat->cmdRiepTrimestrale, "Visualizza il riepilogo trimestrale delle fatture proforma emesse."},
      {fat->cmdDatiComputer, "Apri la finestra per l'inserimento dei dati del trasporto."},
      {fat->chkEs[23], "Contrassegna come articolo esente da IVA."},
      {fat->impMag[2], "Importa i dati dell'articolo dal magazzino."},
      {fat->chkSaldata, "Contrassegna come fattura saldata."},
      {fat->btnCodFiscDitta, "Controlla il codice fiscale."},
  };
  for (auto [w, frase] : frasi) {
    // One exempt box and one picker button stand for their whole rows of widgets, each with an
    // index away from the first.
    sopra(w);
    EXPECT_EQ(fat->panInfo->text(), QString::fromUtf8(frase));
  }
  sopra(fat->txtNote);  // an edit leaves the bar
  EXPECT_EQ(fat->panInfo->text(), "Controlla il codice fiscale.");
  // The move is built by hand and sent straight to the panel, at a point of its background:
  // passing over a part without a hint is what empties the bar.
  QMouseEvent fondo(QEvent::MouseMove, QPointF(1, 1), fat->panDitta->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(fat->panDitta, &fondo);
  EXPECT_EQ(fat->panInfo->text(), "");

  // Which check each code button opens, with what.
  struct Caso {
    // The button pressed, the field filled beforehand, its text, the dialog expected and the text
    // that dialog must receive. The fiscal code buttons choose by content once the outer blanks
    // are gone: digits alone go to the partita IVA check whatever their number ("12345" too),
    // while an inner blank or an empty text goes to the fiscal code check. The partita IVA button
    // opens its own check even for "ab1".
    ui::Comando* b;
    ui::Edit* campo;
    const char* testo;
    const char* dialogo;
    const char* atteso;
  } const casi[] = {
      {fat->btnCodFiscCliente, fat->txtCodFiscCliente, " 01234567890 ", "TfrmPartitaIva", "01234567890"},
      {fat->btnCodFiscCliente, fat->txtCodFiscCliente, "0123 4567", "TfrmCodFisc", "0123 4567"},
      {fat->btnCodFiscDitta, fat->txtCodFiscDitta, "   ", "TfrmCodFisc", ""},
      {fat->btnCodFiscDitta, fat->txtCodFiscDitta, "12345", "TfrmPartitaIva", "12345"},
      {fat->btnIvaDitta, fat->txtIvaDitta, "ab1", "TfrmPartitaIva", "ab1"},
  };
  for (const Caso& c : casi) {
    c.campo->setText(c.testo);
    QString visto;
    // Queued before the click, because the field can be read only while the dialog is up. If
    // neither cast matches, visto stays empty, which the blank case would accept; the check on the
    // dialog's name covers that.
    modali.push_back([&](ui::Form* f) {
      if (auto* p = qobject_cast<TfrmPartitaIva*>(f)) visto = p->txtPartitaIva->text();
      if (auto* p = qobject_cast<TfrmCodFisc*>(f)) visto = p->txtCodFisc->text();
    });
    clic(c.b);
    EXPECT_EQ(modaliMostrati.back(), c.dialogo) << c.testo;
    EXPECT_EQ(visto, c.atteso) << c.testo;
  }
  // The print commands open their screens.
  for (auto [c, schermo] : {std::pair{fat->cmdStampa, "TfrmStampaFat"}, std::pair{fat->cmdAnteprima, "TfrmAnteprimaFat"},
                            std::pair{fat->cmdPDF, "TfrmCrea_PDF_Fat"}}) {
    clic(c);
    EXPECT_EQ(modaliMostrati.back(), schermo);
  }

  // One help for editor and menu, also in the manual.
  const auto [titolo, testo] = guidaDa(fat->cmdGuida);
  EXPECT_EQ(titolo, "Applicazione Emissione Fatture Proforma.");
  // The text is kept with CR LF line ends and the window gives back plain LF, so they are compared
  // after conversion.
  EXPECT_EQ(testo, QString(invoices::TestoGuidaFatture()).replace("\r\n", "\n"));
  const QStringList p = invoices::TestoGuidaFatture().split("\r\n\r\n");
  // Fatal on purpose: the loop below indexes the paragraphs up to 9.
  ASSERT_EQ(p.size(), 10);
  const std::pair<int, const char*> frasiGuida[] = {
      {0, "la numerazione delle fatture proforma è del tutto indipendente da quella delle fatture fiscali"},
      {1, "Tutti gli importi sono calcolati in euro con supporto fino a quattro cifre dopo la virgola e "
          "arrotondamento del totale ai due centesimi."},
      {2, "Le informazioni riguardanti la propria ditta sono salvate in automatico alla chiusura della schermata di "
          "lavoro."},
      {3, "partendo da 1 se l'archivio è vuoto"},
      {4, "aggiornando o meno la giacenza"},
      {5, "non ha valore fiscale"},
      {6, "con dimensioni uguali a 297x184 pixel"},
      {7, "La casella Saldata va spuntata quando la fattura proforma è stata saldata dal cliente."},
      {8, "Trova"},
      {9, "Statistiche fatturato"},
  };
  for (auto [i, f] : frasiGuida) EXPECT_TRUE(p[i].contains(QString::fromUtf8(f))) << i;
  bool nelManuale = false;
  // Title and text must match in the same entry; the flag stays true once one entry has both.
  for (const auto& [t, x] : app::VociManuale())
    nelManuale |= t == invoices::TitoloGuidaFatture() && x == invoices::TestoGuidaFatture();
  EXPECT_TRUE(nelManuale);
  menu->show();
  EXPECT_EQ(guidaDa(menu->imgGuida).second, QString(invoices::TestoGuidaFatture()).replace("\r\n", "\n"));
}

TEST_F(FattureTest, ClienteDallArchivio) {
  apri();
  // These two are filled first to show that opening the client search and leaving it without a
  // choice changes nothing on the invoice.
  fat->txtRiferimenti->setText("resta");
  fat->txtNumFatt->setText("9");
  QString chiave;
  modali.push_back([&](ui::Form* f) { chiave = qobject_cast<TfrmTrovaClienti*>(f)->lblMemory->text(); });
  clic(fat->impCliente);
  EXPECT_EQ(chiave, "fatture");
  EXPECT_EQ(fat->txtRiferimenti->text(), "resta");
  EXPECT_EQ(fat->txtNumFatt->text(), "9");
}

TEST_F(FattureTest, DatiFatturaApplicaEAnnulla) {
  apri();
  // The transport data live in the editor's mem labels: the dialog is filled from them, trimmed,
  // and "Applica" copies its edits back.
  fat->memImmatricolazione->setText(" Franco ");
  modali.push_back([](ui::Form* f) {
    auto* d = qobject_cast<TfrmDatiFattura*>(f);
    // A fatal assertion inside the callback leaves only the callback; the test goes on with the
    // checks after the click.
    ASSERT_TRUE(d);
    EXPECT_EQ(d->caption(), " Altre informazioni");
    EXPECT_EQ(d->lblMemory->text(), "fatture");
    EXPECT_EQ(d->txtImmatricolazione->text(), "Franco");
    EXPECT_EQ(d->focusWidget(), d->txtVeicolo);
    // Enter runs through the six edits in a ring.
    fuoco(d->txtVeicolo);
    for (QWidget* w : std::initializer_list<QWidget*>{d->txtMarca, d->txtColore, d->txtImmatricolazione,
                                                      d->txtAlimentazione, d->txtTarga, d->txtVeicolo}) {
      premi(d->focusWidget(), Qt::Key_Return);
      EXPECT_EQ(d->focusWidget(), w);
    }
    // Five characters beyond the limit in each case: the plate field stops at 30, the vehicle
    // field at 50.
    digita(d->txtTarga, QString(35, '9'));
    EXPECT_EQ(d->txtTarga->text().size(), 30);
    digita(d->txtVeicolo, QString(55, 'v'));
    EXPECT_EQ(d->txtVeicolo->text().size(), 50);
    // Emptied before "Applica" to show that a blank edit overwrites the stored "Franco" too,
    // instead of being skipped.
    d->txtImmatricolazione->clear();
    clic(d->btnApplica);
  });
  clic(fat->cmdDatiComputer);
  EXPECT_EQ(fat->memTarga->text(), QString(30, '9'));
  EXPECT_EQ(fat->memImmatricolazione->text(), "");
  modali.push_back([](ui::Form* f) {
    auto* d = qobject_cast<TfrmDatiFattura*>(f);
    d->txtMarca->setText("Altro");
    clic(d->btnAnnulla);
  });
  clic(fat->cmdDatiComputer);
  EXPECT_EQ(fat->memMarca->text(), "");
  // Another key only closes.
  modali.push_back([](ui::Form* f) {
    auto* d = qobject_cast<TfrmDatiFattura*>(f);
    // The key is changed with the dialog already open, so it is read when "Applica" is pressed:
    // with "ddt" the invoice editor's labels must not receive the "x".
    d->lblMemory->setText("ddt");
    d->txtMarca->setText("x");
    clic(d->btnApplica);
  });
  clic(fat->cmdDatiComputer);
  EXPECT_EQ(fat->memMarca->text(), "");
}

TEST_F(FattureTest, NumerazioneFatture) {
  // \xec is "ì" in Latin-1, the encoding of this file; the value "Sì" is what ticks the box.
  scriviFile("Numerazione.ini", "[Numerazione Fatture]\r\nInizio=120\r\nIndicazione Anno Solare=S\xec\r\n");
  apri();
  QString caption;
  bool spuntata = false;
  modali.push_back([&](ui::Form* f) {
    auto* n = qobject_cast<TfrmNumerazioneFat*>(f);
    ASSERT_TRUE(n);
    caption = n->caption();
    EXPECT_EQ(n->txtInizio->text(), "120");
    spuntata = n->chkTipo->isChecked();
    riscrivi(n->txtInizio, "007");
    // Moving to the box makes the number field lose the keyboard, and that is when "007" becomes
    // "7".
    fuoco(n->chkTipo);
    EXPECT_EQ(n->txtInizio->text(), "7");
    clic(n->chkTipo);
    clic(n->btnApplica);
  });
  clic(fat->cmdNumerazione);
  EXPECT_EQ(caption, " Impostazione inizio numerazione fatture");
  EXPECT_TRUE(spuntata);
  EXPECT_EQ(core::LeggiNumerazione(core::kSezioneNumerazioneFatture, core::kChiaveInizio), "7");
  EXPECT_EQ(core::LeggiNumerazione(core::kSezioneNumerazioneFatture, core::kChiaveAnnoSolare), "No");
  clic(fat->cmdNuovo);
  // The start is 7 and the year file holds no record yet, so the number is the start itself; with
  // the box now off no year follows it.
  EXPECT_EQ(fat->txtNumFatt->text(), "7");

  // "Annulla", and another key, write nothing.
  const QByteArray prima = leggiFile("Numerazione.ini");
  modali.push_back([](ui::Form* f) {
    auto* n = qobject_cast<TfrmNumerazioneFat*>(f);
    n->txtInizio->setText("99");
    clic(n->btnAnnulla);
  });
  clic(fat->cmdNumerazione);
  {
    // Built here and not through the editor's button, so that the key can be changed before the
    // dialog is shown. With this key it opens on its defaults, 1 and unticked, though the file
    // holds other settings.
    TfrmNumerazioneFat n(fat);
    n.lblMemory->setText("ddt");
    modali.push_back([](ui::Form* f) {
      auto* d = qobject_cast<TfrmNumerazioneFat*>(f);
      EXPECT_EQ(d->txtInizio->text(), "1");
      EXPECT_FALSE(d->chkTipo->isChecked());
      clic(d->chkTipo);
      clic(d->btnApplica);
    });
    ui::showModal(&n);
  }
  EXPECT_EQ(leggiFile("Numerazione.ini"), prima);

  // A refused write warns and leaves the dialog open; the old file stays whole.
  bool aperto = false;
  modali.push_back([&](ui::Form* f) {
    auto* n = qobject_cast<TfrmNumerazioneFat*>(f);
    n->txtInizio->setText("77");
    // Only the click runs with the disk full, so the cancel below and the later reading of the
    // file work normally.
    DiscoPieno([&] { clic(n->btnApplica); });
    aperto = n->isVisible();
    clic(n->btnAnnulla);
  });
  clic(fat->cmdNumerazione);
  EXPECT_TRUE(aperto);
  // The whole list is compared, so this also shows that none of the earlier steps gave a notice.
  EXPECT_EQ(dlg.testi(), QStringList{AvvisoLimite(kImpostazioni, dir + "Numerazione.ini")});
  EXPECT_EQ(leggiFile("Numerazione.ini"), prima);
}

// The picker's list and its count are copied into members while it is open, so a test can still
// check them after it has closed.
class PickerFatTest : public FattureTest {
 protected:
  // Opens row k's picker (1-based), searches everything, selects line riga and presses an import.
  void importa(int k, int riga, bool aggiorna, const QString& quant = QString()) {
    modali.push_back([=, this](ui::Form* f) {
      auto* p = qobject_cast<TfrmImportaMagazzinoFat*>(f);
      ASSERT_TRUE(p);
      // The key carries the row on two digits: row 3 gives fat_art_03, row 12 gives fat_art_12.
      EXPECT_EQ(p->lblMemory->text(), QStringLiteral("fat_art_%1").arg(k, 2, 10, QLatin1Char('0')));
      clic(p->btnCerca);
      righe = p->lstRecords->righe();
      trovate = p->lblTrovate->text();
      // riga counts from 0 in the sorted list, not in the file; a negative one selects nothing.
      if (riga >= 0) p->lstRecords->seleziona(riga);
      // A null text, the default, leaves the quantity the picker took from the row; an empty but
      // not null one would overwrite it.
      if (!quant.isNull()) p->txtQuant->setText(quant);
      clic(aggiorna ? p->btnAggiorna : p->btnNonAggiornare);
    });
    clic(fat->impMag[size_t(k - 1)]);
  }
  QStringList righe;
  QString trovate;
};

// Destroyed while one of its fields holds the keyboard, the row picker runs
// none of its exit handlers (the sanitizer build stops on one run on a screen
// already half destroyed).
TEST_F(PickerFatTest, ChiusoColFuocoInUnCampo) {
  scriviFile("Magazzino.pro", articolo("A1", "5", "2"));
  apri();
  int usciti = 0;
  modali.push_back([&](ui::Form* f) {
    auto* p = qobject_cast<TfrmImportaMagazzinoFat*>(f);
    ASSERT_TRUE(p);
    clic(p->btnCerca);
    clic(p->btnChiudi);
    // The activation the offscreen platform was asked for on the click arrives
    // after the close, and gives a field of the hidden picker the keyboard.
    QApplication::processEvents();
    auto* e = qobject_cast<ui::Edit*>(QApplication::focusWidget());
    // Without a field of the picker really holding the keyboard, the count of 0 below would prove
    // nothing.
    ASSERT_TRUE(e && p->isAncestorOf(e));
    // The counter lives outside the callback because the exits to catch would come after it has
    // returned.
    QObject::connect(e, &ui::Edit::uscito, [&usciti] { ++usciti; });
  });
  clic(fat->impMag[0]);
  EXPECT_EQ(usciti, 0);
  EXPECT_TRUE(dlg.boxes.empty());
}

TEST_F(PickerFatTest, ImportaNellaRigaEAbbassaLaGiacenza) {
  const QByteArray b2 = articolo("B2", "10", "12,50"), a1 = articolo("A1", "5", "2");
  scriviFile("Magazzino.pro", b2 + a1);
  apri();
  // Two page turns bring up page 3, where row 12 is.
  clic(fat->righe().avanti(1));
  clic(fat->righe().avanti(2));
  fat->txtQuant[11]->setText(" 2,5 ");
  fat->txtImporto[11]->setText("1,00");
  fat->txtTotFattura->setText("1,00");
  importa(12, 1, true);  // the row's quantity reaches the picker; line 1 is B2
  ASSERT_EQ(righe.size(), 2);
  EXPECT_TRUE(righe[0].startsWith("A1"));  // sorted
  EXPECT_EQ(trovate, "Il presente elenco contiene 2 schede.");
  EXPECT_EQ(fat->txtCodice[11]->text(), "B2");
  EXPECT_EQ(fat->txtDesc[11]->text(), QString::fromUtf8("Vite è B2"));
  EXPECT_EQ(fat->txtPrezzo[11]->text(), "0,25");
  EXPECT_EQ(fat->txtQuant[11]->text(), " 2,5 ");  // never written
  EXPECT_EQ(fat->txtImporto[11]->text(), "1,00");  // nothing recalculated
  EXPECT_EQ(fat->txtTotFattura->text(), "1,00");
  EXPECT_EQ(fat->txtCodice[10]->text(), "");
  // The expected record is the original with two fields rewritten: stock 10 - 2,5 = 7,5 and value
  // 7,5 x 12,50 = 93,75. Comparing all the bytes shows that no other field moved.
  core::Scheda s(A::tracciato(), b2);
  s.scrivi(A::Giacenza, "7,5");
  s.scrivi(A::Valore, "93,75");
  const QByteArray dopo = leggiFile("Magazzino.pro");
  ASSERT_EQ(dopo.size(), 2 * A::Dimensione);
  EXPECT_EQ(dopo.left(A::Dimensione), s.bytes());  // only stock and value changed
  EXPECT_EQ(dopo.mid(A::Dimensione), a1);
  // Without the update nothing is written and the quantity plays no part.
  importa(30, 0, false, ",,");
  EXPECT_EQ(fat->txtCodice[29]->text(), "A1");
  EXPECT_EQ(leggiFile("Magazzino.pro"), dopo);
  EXPECT_TRUE(dlg.boxes.empty());
}

TEST_F(PickerFatTest, Rifiuti) {
  // File order is N1, A1, L1 and list order A1, L1, N1: the lines selected below follow the list,
  // the offsets read at the end follow the file.
  const QByteArray neg = articolo("N1", "-2", "1"), a1 = articolo("A1", "3", "2"),
                   lungo = articolo("L1", "1", "1234567890123,5");
  scriviFile("Magazzino.pro", neg + a1 + lungo);
  apri();
  const QString kSuperiore = QString::fromUtf8(
      "Attenzione: la quantità da scaricare non può essere superiore alla giacenza in magazzino.\n\r\n\rIndicare una "
      "quantità inferiore oppure utilizzare il pulsante per importare l'articolo senza aggiornare la giacenza.");
  bool aperto = false;
  // A refusal leaves the picker open, so one visit can try all four in a row; the boxes are
  // checked afterwards in the same order.
  modali.push_back([&](ui::Form* f) {
    auto* p = qobject_cast<TfrmImportaMagazzinoFat*>(f);
    clic(p->btnCerca);
    clic(p->btnAggiorna);  // no line selected
    p->lstRecords->seleziona(2);  // N1: a negative stock refuses even 0
    p->txtQuant->setText("0");
    clic(p->btnAggiorna);
    p->lstRecords->seleziona(0);  // A1: above the stock
    p->txtQuant->setText("3,5");
    clic(p->btnAggiorna);
    p->lstRecords->seleziona(1);  // L1: a value longer than its field
    // Taking 0,1 from a stock of 1 is allowed, but the 0,9 left is worth 1111111101111,15, which
    // does not fit.
    p->txtQuant->setText("0,1");
    clic(p->btnAggiorna);
    aperto = p->isVisible();
  });
  clic(fat->impMag[0]);
  EXPECT_TRUE(aperto);
  ASSERT_EQ(dlg.boxes.size(), 4u);
  EXPECT_EQ(dlg.boxes[0].testo, ui::kNessunArticolo);
  EXPECT_EQ(dlg.boxes[1].testo, kSuperiore);
  EXPECT_EQ(dlg.boxes[2].testo, kSuperiore);
  EXPECT_EQ(dlg.boxes[3].testo, ui::kGiacenzaTroppoLunga);
  EXPECT_EQ(leggiFile("Magazzino.pro"), neg + a1 + lungo);
  EXPECT_EQ(fat->txtCodice[0]->text(), "");
  // A key that names no row still lowers the stock and fills nothing.
  {
    TfrmImportaMagazzinoFat p(fat);
    // One past the last of the 30 rows, a key no button of the editor gives; hence the picker is
    // built by hand.
    p.lblMemory->setText("fat_art_31");
    modali.push_back([](ui::Form* f) {
      auto* q = qobject_cast<TfrmImportaMagazzinoFat*>(f);
      clic(q->btnCerca);
      q->lstRecords->seleziona(0);
      q->txtQuant->setText("1");
      clic(q->btnAggiorna);
    });
    ui::showModal(&p);
  }
  // A1 is the second record of the file, so it is read one record length in; its stock goes from 3
  // to 2.
  EXPECT_EQ(core::Scheda(A::tracciato(), leggiFile("Magazzino.pro").mid(A::Dimensione, A::Dimensione)).leggi(A::Giacenza),
            "2");
  // All the rows are looked at, since a wrongly resolved key could have filled any of them.
  for (int k = 0; k < TfrmFatture::kRighe; ++k) EXPECT_EQ(fat->txtCodice[size_t(k)]->text(), "") << k;
}

}  // namespace
}  // namespace zt
