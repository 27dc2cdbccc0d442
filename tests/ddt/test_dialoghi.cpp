// The DDT editor's keys and dialogs: row and header keys, hints, the article
// picker, transport data and numbering.
#include <QMouseEvent>

#include "core/Numerazione.h"
#include "core/SchedaAnagrafica.h"
#include "core/SchedaArticolo.h"
#include "ddt/DatiTrasporto.h"
#include "ddt/DdtTest.h"
#include "documents/ImportaMagazzinoDoc.h"
#include "ddt/Numerazione.h"
#include "registries/TrovaClienti.h"
#include "shell/Calendario.h"
#include "shell/CodFisc.h"
#include "shell/PartitaIva.h"

namespace zt {
namespace {

using A = core::TSchedaArticolo;

TEST_F(DdtTest, TastiDelleRigheSvuotanoGliImportiEFiltrano) {
  apri();
  ddt->txtImporto[2]->setText("9,00");
  ddt->txtImporto[3]->setText("1,00");
  ddt->txtTotFattura->setText("10,00");
  // A refused key still empties the row's amount and every total.
  digita(ddt->txtQuant[2], "1.a-");
  EXPECT_EQ(ddt->txtQuant[2]->text(), "1");
  EXPECT_EQ(ddt->txtImporto[2]->text(), "");
  EXPECT_EQ(ddt->txtImporto[3]->text(), "1,00");
  EXPECT_EQ(ddt->txtTotFattura->text(), "");
  // Tab moves on from a number field; on page 1 the exempt boxes of rows 4 and 5 come last.
  premi(ddt->txtQuant[2], Qt::Key_Tab);
  EXPECT_TRUE(ddt->txtCodice[2]->hasFocus());
  fuoco(ddt->txtPercSconto[3]);
  premi(ddt->txtPercSconto[3], Qt::Key_Tab);
  EXPECT_TRUE(ddt->txtQuant[4]->hasFocus());
  fuoco(ddt->txtPercSconto[4]);
  premi(ddt->txtPercSconto[4], Qt::Key_Tab);
  EXPECT_TRUE(ddt->chkEs[3]->hasFocus());
  // The rate empties the totals and no row amount.
  ddt->txtTotImposta->setText("1");
  digita(ddt->txtPercIva, "x");
  EXPECT_EQ(ddt->txtTotImposta->text(), "");
  EXPECT_EQ(ddt->txtImporto[3]->text(), "1,00");
  premi(ddt->txtPercIva, Qt::Key_Return);
  EXPECT_TRUE(ddt->txtNote->hasFocus());
  // Description: the refused characters are not typed; a code key empties nothing.
  ddt->txtTotIva->setText("5");
  digita(ddt->txtDesc[0], QString::fromUtf8("eé&<€ãøß"));
  EXPECT_EQ(ddt->txtDesc[0]->text(), QString::fromUtf8("eãøß"));
  digita(ddt->txtCodice[0], "x");
  EXPECT_EQ(ddt->txtTotIva->text(), "5");

  // What leaving a field leaves.
  struct Caso {
    const char *testo, *quant, *prezzo;
  } const casi[] = {
      {"1,5", "1,5", "1,50"}, {",", "0", "0,00"},         {",5", "0,5", "0,50"},       {"3,", "3", "3,00"},
      {"007", "7", "7,00"},   {",12345", "0,1235", "0,1235"}, {"1,2,3", "", "0,00"}, {"", "", ""},
      {"0,00004", "0", "0,00"},
  };
  for (const Caso& c : casi) {
    riscrivi(ddt->txtQuant[4], c.testo);
    riscrivi(ddt->txtPrezzo[4], c.testo);
    fuoco(ddt->txtNote);
    EXPECT_EQ(ddt->txtQuant[4]->text(), c.quant) << c.testo;
    EXPECT_EQ(ddt->txtPrezzo[4]->text(), c.prezzo) << c.testo;
  }
  ddt->txtQuant[4]->setText("   ");
  ddt->txtPrezzo[4]->setText("   ");
  fuoco(ddt->txtQuant[4]);
  fuoco(ddt->txtPrezzo[4]);
  fuoco(ddt->txtNote);
  EXPECT_EQ(ddt->txtQuant[4]->text(), "   ");  // blanks stay in a quantity
  EXPECT_EQ(ddt->txtPrezzo[4]->text(), "");    // and go from a price
  // Only row 02's price cuts a longer text on a key release.
  riscrivi(ddt->txtPrezzo[1], "1234567890");
  fuoco(ddt->txtNote);
  EXPECT_EQ(ddt->txtPrezzo[1]->text(), "1234567890,00");
  fuoco(ddt->txtPrezzo[1]);
  premi(ddt->txtPrezzo[1], Qt::Key_Left);
  EXPECT_EQ(ddt->txtPrezzo[1]->text(), "1234567890");
  ddt->txtPrezzo[2]->setText("1234567890,00");
  fuoco(ddt->txtPrezzo[2]);
  premi(ddt->txtPrezzo[2], Qt::Key_Left);
  EXPECT_EQ(ddt->txtPrezzo[2]->text(), "1234567890,00");
}

TEST_F(DdtTest, AnelloDiInvioDellIntestazioneECampoData) {
  apri();
  percorriAnello();
  EXPECT_TRUE(modaliMostrati.empty());  // Enter through the date opens nothing

  // Upper case as typed; the client's province again on leaving.
  digita(ddt->txtCodFiscCliente, " rss");
  EXPECT_EQ(ddt->txtCodFiscCliente->text(), "RSS");
  digita(ddt->txtIvaCliente, "12a3");
  EXPECT_EQ(ddt->txtIvaCliente->text(), "123");
  provinceAllUscita();

  // The date: Backspace empties it; any other key opens the picker on today.
  ddt->txtData->setText("01/01/2024");
  fuoco(ddt->txtData);
  premi(ddt->txtData, Qt::Key_Backspace);
  EXPECT_EQ(ddt->txtData->text(), "");
  modali.push_back([](ui::Form* f) {
    auto* c = qobject_cast<TfrmCalendario*>(f);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->lblMemory->text(), "dataddt");
    clic(c->btnImportaData);
  });
  digita(ddt->txtData, "1");
  EXPECT_EQ(ddt->txtData->text(), oggi());
  EXPECT_EQ(modaliMostrati, std::vector<QString>{"TfrmCalendario"});
}

TEST_F(DdtTest, SuggerimentiEComandiSemplici) {
  apri();
  sopra(ddt->cmdSalva);
  EXPECT_EQ(ddt->panInfo->text(), "Salva o aggiorna il Documento di Trasporto corrente.");
  sopra(ddt->txtNote);  // an edit leaves the bar
  EXPECT_EQ(ddt->panInfo->text(), "Salva o aggiorna il Documento di Trasporto corrente.");
  sopra(ddt->chkEs[17]);
  EXPECT_EQ(ddt->panInfo->text(), "Contrassegna come articolo esente da IVA.");
  sopra(ddt->chkSaldata);
  EXPECT_EQ(ddt->panInfo->text(), "Contrassegna come Documento di Trasporto in sospeso.");
  QMouseEvent fondo(QEvent::MouseMove, QPointF(1, 1), ddt->grpPage[0]->mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                    Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(ddt->grpPage[0], &fondo);
  EXPECT_EQ(ddt->panInfo->text(), "");

  // Clearing the issuer keeps payment, bank, IBAN and rate.
  ddt->txtDitta->setText("Ditta");
  ddt->txtProvDitta->setEditText("MI");
  ddt->txtPagamento->setText("RB 30");
  ddt->txtPercIva->setText("22");
  clic(ddt->btnCancDitta);
  EXPECT_EQ(ddt->txtDitta->text(), "");
  EXPECT_EQ(ddt->txtProvDitta->currentText(), "");
  EXPECT_EQ(ddt->txtPagamento->text(), "RB 30");
  EXPECT_EQ(ddt->txtPercIva->text(), "22");
  EXPECT_TRUE(ddt->txtDitta->hasFocus());

  // An all-digit codice fiscale goes to the partita IVA check.
  ddt->txtCodFiscCliente->setText(" 01234567890 ");
  ddt->txtCodFiscDitta->setText("rssmra");
  QString iva, cf;
  modali.push_back([&](ui::Form* f) { iva = qobject_cast<TfrmPartitaIva*>(f)->txtPartitaIva->text(); });
  modali.push_back([&](ui::Form* f) { cf = qobject_cast<TfrmCodFisc*>(f)->txtCodFisc->text(); });
  clic(ddt->btnCodFiscCliente);
  clic(ddt->btnCodFiscDitta);
  EXPECT_EQ(iva, "01234567890");
  EXPECT_EQ(cf, "rssmra");
}

class PickerTest : public DdtTest {
 protected:
  // Opens row k's picker, searches everything, selects line riga and presses b.
  void importa(int k, int riga, bool aggiorna, const QString& quant = QString()) {
    modali.push_back([=](ui::Form* f) {
      auto* p = qobject_cast<TfrmImportaMagazzinoDoc*>(f);
      ASSERT_TRUE(p);
      EXPECT_EQ(p->lblMemory->text(), QStringLiteral("ddt_art_%1").arg(k + 1, 2, 10, QLatin1Char('0')));
      clic(p->btnCerca);
      if (riga >= 0) p->lstRecords->seleziona(riga);
      if (!quant.isNull()) p->txtQuant->setText(quant);
      clic(aggiorna ? p->btnAggiorna : p->btnNonAggiornare);
    });
    clic(ddt->impMag[size_t(k)]);
  }
};

TEST_F(PickerTest, ImportaNellaRigaEAbbassaLaGiacenza) {
  const QByteArray a1 = articolo("A1", "10", "2"), a2 = articolo("B2", "5", "x");
  scriviFile("Magazzino.pro", a1 + a2);
  apri();
  ddt->txtQuant[2]->setText("4");
  ddt->txtImporto[2]->setText("1,00");
  importa(2, 0, true);  // the row's quantity reaches the picker
  EXPECT_EQ(ddt->txtCodice[2]->text(), "A1");
  EXPECT_EQ(ddt->txtDesc[2]->text(), QString::fromUtf8("Vite è A1"));
  EXPECT_EQ(ddt->txtPrezzo[2]->text(), "0,25");
  EXPECT_EQ(ddt->txtQuant[2]->text(), "4");
  EXPECT_EQ(ddt->txtImporto[2]->text(), "1,00");  // nothing recalculated
  QByteArray atteso = a1;
  core::Scheda s(A::tracciato(), a1);
  s.scrivi(A::Giacenza, "6");
  s.scrivi(A::Valore, "12,00");
  const QByteArray dopo = leggiFile("Magazzino.pro");
  EXPECT_EQ(dopo.mid(0, A::Dimensione), s.bytes());  // every other byte as it was
  EXPECT_EQ(dopo.mid(A::Dimensione), a2);
  // A cost that is not a number stores the value 0,00.
  importa(9, 1, true, "5");
  EXPECT_EQ(ddt->txtCodice[9]->text(), "B2");
  core::Scheda b(A::tracciato(), leggiFile("Magazzino.pro").mid(A::Dimensione));
  EXPECT_EQ(b.leggi(A::Giacenza), "0");
  EXPECT_EQ(b.leggi(A::Valore), "0,00");
  EXPECT_TRUE(dlg.boxes.empty());
}

TEST_F(PickerTest, AvvisiEChiusureSilenziose) {
  const QByteArray a1 = articolo("A1", "3", "2");
  scriviFile("Magazzino.pro", a1);
  apri();
  bool aperto = false;
  // No line selected, then a quantity above the stock: warnings, the picker stays.
  modali.push_back([&](ui::Form* f) {
    auto* p = qobject_cast<TfrmImportaMagazzinoDoc*>(f);
    clic(p->btnCerca);
    clic(p->btnAggiorna);
    clic(p->btnNonAggiornare);
    p->lstRecords->seleziona(0);
    p->txtQuant->setText("3,5");
    clic(p->btnAggiorna);
    aperto = p->isVisible();
  });
  clic(ddt->impMag[0]);
  EXPECT_TRUE(aperto);
  ASSERT_EQ(dlg.boxes.size(), 3u);
  EXPECT_EQ(dlg.boxes[0].testo,
            "Attenzione: selezionare un articolo dall'elenco prima di premere il pulsante di importazione.");
  EXPECT_EQ(dlg.boxes[2].testo, QString::fromUtf8(
                                    "Attenzione: la quantità da scaricare non può essere superiore alla giacenza in "
                                    "magazzino.\n\r\n\rIndicare una quantità inferiore oppure utilizzare il pulsante "
                                    "per importare l'articolo senza aggiornare la giacenza."));
  EXPECT_EQ(leggiFile("Magazzino.pro"), a1);
  EXPECT_EQ(ddt->txtCodice[0]->text(), "");
  // A quantity that is not a number closes silently, filling nothing.
  importa(0, 0, true, ",,");
  EXPECT_EQ(dlg.boxes.size(), 3u);
  EXPECT_EQ(ddt->txtCodice[0]->text(), "");
  EXPECT_EQ(leggiFile("Magazzino.pro"), a1);
  // Without the update the quantity plays no part; an equal quantity passes.
  importa(0, 0, false, ",,");
  EXPECT_EQ(ddt->txtCodice[0]->text(), "A1");
  importa(1, 0, true, "3");
  EXPECT_EQ(core::Scheda(A::tracciato(), leggiFile("Magazzino.pro")).leggi(A::Giacenza), "0");
}

TEST_F(DdtTest, ClienteDallArchivioAnagrafico) {
  using C = core::TSchedaCliente;
  core::Scheda c(C::tracciato());
  c.scrivi(C::Cognome, "Rossi");
  c.scrivi(C::Nome, "Mario");
  c.scrivi(C::IndirizzoRes, "Via Roma 1");
  c.scrivi(C::CapRes, "20100");
  c.scrivi(C::ComuneRes, "Milano");
  c.scrivi(C::ProvRes, "MI");
  c.scrivi(C::PartitaIva, "01234567890");
  c.scrivi(C::CodFisc, "RSSMRA80A01F205X");
  scriviFile("Clienti.pro", c.bytes());
  apri();
  ddt->txtRiferimenti->setText("resta");
  modali.push_back([](ui::Form* f) {
    auto* t = qobject_cast<TfrmTrovaClienti*>(f);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->lblMemory->text(), "ddt");
    cercaEScegliPrimo(t);
  });
  clic(ddt->impCliente);
  EXPECT_EQ(ddt->txtCliente->text(), "Rossi Mario");
  EXPECT_EQ(ddt->txtViaCliente->text(), "Via Roma 1");
  EXPECT_EQ(ddt->txtCapCliente->text(), "20100");
  EXPECT_EQ(ddt->txtCittaCliente->text(), "Milano");
  EXPECT_EQ(ddt->txtProvCliente->currentText(), "MI");
  EXPECT_EQ(ddt->txtIvaCliente->text(), "01234567890");
  EXPECT_EQ(ddt->txtCodFiscCliente->text(), "RSSMRA80A01F205X");
  EXPECT_EQ(ddt->txtRiferimenti->text(), "resta");
  EXPECT_EQ(ddt->lblPosizione->text(), "");
}

TEST_F(DdtTest, DatiTrasportoApplicaEAnnulla) {
  apri();
  ddt->memPorto->setText("Franco");
  ddt->memVettore->setText("Vettore");
  modali.push_back([](ui::Form* f) {
    auto* d = qobject_cast<TfrmDatiTrasporto*>(f);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->txtPorto->currentText(), "Franco");
    EXPECT_EQ(d->txtPorto->currentIndex(), -1);
    EXPECT_EQ(d->focusWidget(), d->txtVettore);
    d->txtVettore->clear();
    digita(d->txtDestinazione, "  Magazzino Nord  ");
    premi(d->txtDestinazione, Qt::Key_Return);
    EXPECT_TRUE(d->txtCausale->hasFocus());
    clic(d->impOraPartenza);
    EXPECT_TRUE(d->txtOraPartenza->text().startsWith("Ore "));
    EXPECT_TRUE(d->txtOraPartenza->text().endsWith(" del " + QDate::currentDate().toString("dd/MM/yyyy")));
    fuoco(d->txtPorto);
    premi(d->txtPorto, Qt::Key_Return);
    EXPECT_TRUE(d->txtVettore->hasFocus());  // Enter cycles and never reaches a button
    clic(d->btnApplica);
  });
  clic(ddt->cmdDatiTrasporto);
  EXPECT_EQ(ddt->memVettore->text(), "");
  EXPECT_EQ(ddt->memDestinazione->text(), "Magazzino Nord");
  EXPECT_EQ(ddt->memPorto->text(), "Franco");
  EXPECT_TRUE(ddt->memOraPartenza->text().startsWith("Ore "));
  modali.push_back([](ui::Form* f) {
    auto* d = qobject_cast<TfrmDatiTrasporto*>(f);
    d->txtCausale->setText("Vendita");
    clic(d->btnAnnulla);
  });
  clic(ddt->cmdDatiTrasporto);
  EXPECT_EQ(ddt->memCausale->text(), "");
  EXPECT_EQ(ddt::MarcaOraria(QDateTime(QDate(2022, 3, 14), QTime(9, 5))), "Ore 09:05 del 14/03/2022");
  EXPECT_EQ(ddt::MarcaOraria(QDateTime(QDate(2022, 3, 14), QTime(0, 7))), "Ore 00:07 del 14/03/2022");
}

TEST_F(DdtTest, NumerazioneScriveLInizio) {
  apri();
  QString caption;
  modali.push_back([&](ui::Form* f) {
    auto* n = qobject_cast<TfrmNumerazione*>(f);
    ASSERT_TRUE(n);
    caption = n->caption();
    EXPECT_EQ(n->txtInizio->text(), "1");
    n->txtInizio->selectAll();
    digita(n->txtInizio, "0042a,");
    EXPECT_EQ(n->txtInizio->text(), "0042");
    premi(n->txtInizio, Qt::Key_Return);
    EXPECT_EQ(n->txtInizio->text(), "42");
    EXPECT_TRUE(n->btnApplica->hasFocus());
    clic(n->btnApplica);
  });
  clic(ddt->cmdNumerazione);
  EXPECT_EQ(caption, " Impostazione inizio numerazione Documenti di Trasporto");
  EXPECT_EQ(core::LeggiNumerazione(core::kSezioneNumerazioneDDT, core::kChiaveInizio), "42");
  EXPECT_EQ(ddt->txtNumFatt->text(), "");  // no number on screen changes
  clic(ddt->cmdNuovo);
  EXPECT_EQ(ddt->txtNumFatt->text(), "42");

  // A refused write warns and leaves the dialog open; "Annulla" still closes it.
  const QByteArray prima = leggiFile("Numerazione.ini");
  bool aperto = false;
  modali.push_back([&](ui::Form* f) {
    auto* n = qobject_cast<TfrmNumerazione*>(f);
    n->txtInizio->setText("77");
    DiscoPieno([&] { clic(n->btnApplica); });
    aperto = n->isVisible();
    clic(n->btnAnnulla);
  });
  clic(ddt->cmdNumerazione);
  EXPECT_TRUE(aperto);
  EXPECT_EQ(dlg.testi(), QStringList{AvvisoLimite(kImpostazioni, dir + "Numerazione.ini")});
  EXPECT_EQ(leggiFile("Numerazione.ini"), prima);
}

// Destroyed while one of its fields holds the keyboard, the dialog runs none
// of its exit handlers (the sanitizer build stops on one run on a screen
// already half destroyed).
TEST_F(DdtTest, NumerazioneChiusaColFuocoNelCampo) {
  apri();
  int usciti = 0;
  modali.push_back([&](ui::Form* f) {
    auto* n = qobject_cast<TfrmNumerazione*>(f);
    ASSERT_TRUE(n);
    n->txtInizio->setText("42");
    clic(n->btnApplica);
    QObject::connect(n->txtInizio, &ui::Edit::uscito, [&usciti] { ++usciti; });
    // The activation the offscreen platform was asked for on the click arrives
    // after the close, and gives the hidden dialog's next field the keyboard.
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), n->txtInizio);
  });
  clic(ddt->cmdNumerazione);
  EXPECT_EQ(usciti, 0);
  EXPECT_EQ(core::LeggiNumerazione(core::kSezioneNumerazioneDDT, core::kChiaveInizio), "42");
  EXPECT_TRUE(dlg.boxes.empty());
}

}  // namespace
}  // namespace zt
