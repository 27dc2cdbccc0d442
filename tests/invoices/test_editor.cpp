// The invoice editor: year menu, new, save, browse, required fields and the save rulings.
#include <QCheckBox>
#include <QDir>

#include "core/Numerazione.h"
#include "invoices/DatiFattura.h"
#include "invoices/FattureTest.h"
#include "ui/RigheDocumento.h"

namespace zt {
namespace {

const QString kSi = QString::fromUtf8("Sì");

TEST_F(FattureTest, MenuApreIlFileDellAnnoSoloConQuattroCifre) {
  menu->show();
  QApplication::processEvents();
  EXPECT_EQ(menu->txtAnnoFatture->text(), QString::number(QDate::currentDate().year()));
  EXPECT_EQ(menu->focusWidget(), menu->txtAnnoFatture);
  menu->txtAnnoFatture->clear();
  digita(menu->txtAnnoFatture, "2 0a2/45");
  EXPECT_EQ(menu->txtAnnoFatture->text(), "2024");
  // However the text reached the field, only four digits name a file.
  for (const char* t : {"../x", "    ", "202", "", " 2024"}) {
    menu->txtAnnoFatture->setText(t);
    clic(menu->btnApriFatture);
    EXPECT_TRUE(menu->isVisible()) << t;
    EXPECT_EQ(menu->lblMemory->text(), "avvio");
  }
  ASSERT_EQ(dlg.boxes.size(), 5u);
  EXPECT_EQ(dlg.boxes[0].testo, "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
  EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
  EXPECT_EQ(fat->lblFile->text(), "lblFile");
  // The chart's "Apri" does nothing without the chart's instance.
  clic(menu->btnApriRiepStats);
  EXPECT_TRUE(menu->isVisible());
  riscrivi(menu->txtAnnoFatture, "0000");
  premi(menu->txtAnnoFatture, Qt::Key_Return);
  EXPECT_TRUE(menu->btnApriFatture->hasFocus());
  clic(menu->btnApriFatture);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_TRUE(fat->isVisible());
  EXPECT_EQ(fat->lblFile->text(), dir + "0000.fat");
  EXPECT_EQ(fat->lblAnno->text(), "0000");
  EXPECT_EQ(fat->caption(), " Zozuzoz - Emissione fatture proforma anno 0000");
  EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{});  // the menu opens no file
  // A later visit proposes the year again; the close box goes to the launcher.
  fat->hide();
  menu->show();
  QApplication::processEvents();
  EXPECT_EQ(menu->lblMemory->text(), "avvio");
  menu->close();
  EXPECT_TRUE(avvio->isVisible());
  EXPECT_FALSE(fat->isVisible());
}

TEST_F(FattureTest, SalvaSuPiuPagineERileggeAgliOffset) {
  scriviFile("Numerazione.ini", QString::fromUtf8("[Numerazione Fatture]\r\nInizio=100\r\n"
                                                  "Indicazione Anno Solare= Sì \r\n"
                                                  "[Ditta Emittente]\r\nNome=Rossi Srl\r\nAliquota Iva=22\r\n")
                                    .toLatin1());
  apri();
  EXPECT_EQ(fat->txtDitta->text(), "Rossi Srl");
  EXPECT_EQ(fat->txtImporto[0]->text(), "");
  EXPECT_EQ(fat->txtTotFattura->text(), "");
  clic(fat->cmdNuovo);
  const QString annoCorrente = QString::number(QDate::currentDate().year());
  EXPECT_EQ(fat->txtNumFatt->text(), "100/" + annoCorrente);
  EXPECT_EQ(fat->txtData->text(), oggi());
  EXPECT_TRUE(fat->txtCliente->hasFocus());

  digita(fat->txtCliente, QString::fromUtf8("  Bianchi Caffè "));
  digita(fat->txtQuant[0], "2");
  digita(fat->txtCodice[0], "A&1");
  digita(fat->txtDesc[0], QString::fromUtf8("Vite è <zincata>"));  // every character
  digita(fat->txtPrezzo[0], "10");
  digita(fat->txtPercSconto[0], "10");
  fuoco(fat->txtNote);
  // Row 12 on page 3 exempt, row 30 on page 6 exempt.
  clic(fat->righe().avanti(1));
  clic(fat->righe().avanti(2));
  digita(fat->txtQuant[11], "1");
  digita(fat->txtPrezzo[11], "5");
  clic(fat->chkEs[11]);
  for (int p = 3; p <= 5; ++p) clic(fat->righe().avanti(p));
  digita(fat->txtPrezzo[29], "50");
  fuoco(fat->chkEs[29]);
  premi(fat->chkEs[29], Qt::Key_Return);
  EXPECT_TRUE(fat->chkEs[29]->isChecked());
  EXPECT_TRUE(fat->chkEs[29]->hasFocus());
  clic(fat->chkSaldata);
  // Transport data through its dialog.
  modali.push_back([](ui::Form* f) {
    auto* d = qobject_cast<TfrmDatiFattura*>(f);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->txtVeicolo->text(), "");
    digita(d->txtVeicolo, "  Magazzino Nord ");
    digita(d->txtMarca, "Vettore Spa");
    digita(d->txtColore, "Scatole");
    digita(d->txtImmatricolazione, "Franco");
    digita(d->txtAlimentazione, "Vendita");
    digita(d->txtTarga, "3");
    clic(d->btnApplica);
  });
  clic(fat->cmdDatiComputer);
  EXPECT_EQ(fat->memVeicolo->text(), "Magazzino Nord");
  // A price still being typed is stored as typed.
  riscrivi(fat->txtPrezzo[29], "50,5");

  clic(fat->cmdSalva);
  EXPECT_EQ(dlg.testi(), QStringList{kInserita});
  EXPECT_EQ(fat->lblPosizione->text(), "1");
  EXPECT_EQ(file().size(), F::Dimensione);
  EXPECT_TRUE(fat->grpPage[5]->isVisible());  // page and focus stay
  EXPECT_TRUE(fat->txtPrezzo[29]->hasFocus());
  EXPECT_EQ(fat->txtPrezzo[29]->text(), "50,5");
  EXPECT_EQ(byte(1, F::NumFatt).left(9), ("\x08" "100/" + annoCorrente).toLatin1());
  EXPECT_EQ(byte(1, F::Cliente).left(14), QByteArray("\x0d" "Bianchi Caff\xe8", 14));
  EXPECT_EQ(campo(1, F::Ditta), "Rossi Srl");
  EXPECT_EQ(campo(1, F::Codice), "A&1");
  EXPECT_EQ(byte(1, F::Descrizione).left(17), QByteArray("\x10" "Vite \xe8 <zincata>", 17));
  EXPECT_EQ(campo(1, F::Prezzo), "10,00");
  EXPECT_EQ(campo(1, F::Importo), "18,00");
  EXPECT_EQ(campo(1, F::Importo + 11), "5,00");
  EXPECT_EQ(byte(1, F::Esente + 11), QByteArray("\x02S\xec", 3));
  EXPECT_EQ(byte(1, F::Esente + 1), QByteArray("\x02No", 3));
  EXPECT_EQ(campo(1, F::Quant + 29), "1");  // filled by the calculation
  EXPECT_EQ(campo(1, F::Prezzo + 29), "50,5");
  EXPECT_EQ(campo(1, F::Importo + 29), "50,50");
  EXPECT_EQ(byte(1, F::Esente + 29), QByteArray("\x02S\xec", 3));
  EXPECT_EQ(byte(1, F::Saldata), QByteArray("\x02S\xec", 3));
  const std::pair<int, const char*> trasporto[] = {{F::Destinazione, "Magazzino Nord"}, {F::Vettore, "Vettore Spa"},
                                                   {F::Aspetto, "Scatole"},           {F::Porto, "Franco"},
                                                   {F::Causale, "Vendita"},           {F::Colli, "3"}};
  for (auto [c, t] : trasporto) EXPECT_EQ(campo(1, c), t) << c;
  EXPECT_EQ(campo(1, F::PercIva), "22");
  EXPECT_EQ(campo(1, F::TotImponibile), "18,00");
  EXPECT_EQ(campo(1, F::TotImposta), "3,96");
  EXPECT_EQ(campo(1, F::TotIva), "21,96");
  EXPECT_EQ(campo(1, F::TotEsente), "55,50");
  EXPECT_EQ(campo(1, F::TotFattura), "77,46");

  // The second save overwrites record 1.
  clic(fat->chkSaldata);
  clic(fat->cmdSalva);
  EXPECT_EQ(dlg.testi().last(), kAggiornata);
  EXPECT_EQ(file().size(), F::Dimensione);
  EXPECT_EQ(byte(1, F::Saldata), QByteArray("\x02No", 3));
  // A new invoice counts the stored one.
  clic(fat->cmdNuovo);
  EXPECT_EQ(fat->txtNumFatt->text(), "101/" + annoCorrente);
  EXPECT_TRUE(fat->grpPage[0]->isVisible());
  EXPECT_EQ(fat->memVeicolo->text(), "");
  EXPECT_EQ(fat->lblPosizione->text(), "");
}

TEST_F(FattureTest, NumeroProposto) {
  apri();
  const QString a = QString::number(QDate::currentDate().year());
  struct Caso {
    const char* ini;  // section "Numerazione Fatture", "" for no file
    int record;       // whole records in the year file, -1 for no file
    int avanzo;       // bytes of a trailing fragment
    QString numero;
  } const casi[] = {
      {"", -1, 0, "1"},
      {"Inizio=100\r\n", 5, 0, "105"},
      {"Inizio=100\r\nIndicazione Anno Solare=S\xec\r\n", 5, 0, "105/" + a},
      {"Indicazione Anno Solare=  S\xec  \r\n", 0, 0, "1/" + a},
      {"Indicazione Anno Solare=Si\r\n", 0, 0, "1"},
      {"Indicazione Anno Solare=s\xec\r\n", 0, 0, "1"},
      {"Inizio= 7\r\n", 2, 100, "9"},
  };
  for (const Caso& c : casi) {
    QFile::remove(dir + "Numerazione.ini");
    QFile::remove(dir + anno());
    if (*c.ini) scriviFile("Numerazione.ini", QByteArray("[Numerazione Fatture]\r\n") + c.ini);
    if (c.record >= 0) scriviFile(anno(), QByteArray(c.record * F::Dimensione + c.avanzo, ' '));
    clic(fat->cmdNuovo);
    EXPECT_EQ(fat->txtNumFatt->text(), c.numero) << c.ini;
    EXPECT_TRUE(esisteFile(anno()));
  }
  EXPECT_TRUE(dlg.boxes.empty());
  EXPECT_EQ(file().size(), 0 + 2 * F::Dimensione + 100);  // nothing written

  // A start that is not a whole number: the screen is emptied first.
  for (const char* inizio : {"abc", "99999999999999999999"}) {
    scriviFile("Numerazione.ini", QByteArray("[Numerazione Fatture]\r\nInizio=") + inizio + "\r\n");
    fat->txtCliente->setText("da perdere");
    clic(fat->cmdNuovo);
    EXPECT_EQ(dlg.boxes.back().testo, kAccesso) << inizio;
    EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Errore);
    EXPECT_EQ(fat->txtCliente->text(), "");
    EXPECT_EQ(fat->txtNumFatt->text(), "");
    EXPECT_EQ(fat->txtData->text(), "");
  }
  // A year file that cannot be opened (a folder in its place): the notice
  // names it, nothing is emptied.
  QFile::remove(dir + "Numerazione.ini");
  fat->lblFile->setText(dir);
  fat->txtCliente->setText("resta");
  clic(fat->cmdNuovo);
  EXPECT_EQ(dlg.boxes.back().testo, AvvisoCartellaAlPosto(kAccesso, dir));  // the folder named as the year file
  EXPECT_EQ(fat->txtCliente->text(), "resta");
  EXPECT_EQ(dlg.boxes.size(), 3u);
}

TEST_F(FattureTest, CampiObbligatoriInOrdine) {
  apri();
  clic(fat->cmdSalva);
  EXPECT_EQ(dlg.testi().last(), QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il nome o "
                                                  "la ragione sociale del cliente."));
  EXPECT_TRUE(fat->txtCliente->hasFocus());
  EXPECT_EQ(fat->txtTotFattura->text(), "0,00");  // calculated all the same
  digita(fat->txtCliente, "Verdi");
  clic(fat->cmdSalva);
  EXPECT_EQ(dlg.testi().last(),
            QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il numero della fattura."));
  EXPECT_TRUE(fat->txtNumFatt->hasFocus());
  digita(fat->txtNumFatt, " a-7 ");
  clic(fat->cmdSalva);
  EXPECT_EQ(dlg.testi().last(),
            QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare la data della fattura."));
  EXPECT_TRUE(fat->txtData->hasFocus());
  for (const char* d : {"31/02/2024", "12/03/2024 10:30"}) {
    riscrivi(fat->txtData, d);
    clic(fat->cmdSalva);
    EXPECT_EQ(dlg.testi().last(), kDataInesistente);
    EXPECT_TRUE(fat->txtData->hasFocus());
  }
  EXPECT_FALSE(esisteFile(anno()));
  riscrivi(fat->txtData, "5/3/2024");  // a short date passes, stored as typed
  clic(fat->cmdSalva);
  EXPECT_EQ(dlg.testi().last(), kInserita);
  EXPECT_EQ(campo(1, F::NumFatt), "a-7");
  EXPECT_EQ(campo(1, F::Data), "5/3/2024");
  EXPECT_EQ(byte(1, F::Quant).left(1), QByteArray(1, '\0'));  // empty rows stay empty
}

TEST_F(FattureTest, SfogliaConLaRegolaDelleSpunte) {
  scriviFile(anno(), record({{F::NumFatt, "1"}, {F::Cliente, "Primo"}, {F::Saldata, kSi}, {F::Esente + 4, kSi},
                             {F::ProvCliente, "zz"}, {F::Importo, "1,5"}, {F::Colli, "2"}}) +
                         record({{F::NumFatt, "2"}, {F::Cliente, "Secondo"}, {F::Saldata, ""}, {F::Esente + 4, "?"},
                                 {F::Ditta, "Altra Ditta"}}) +
                         record({{F::NumFatt, "3"}, {F::Cliente, "Terzo"}, {F::Saldata, "No"}, {F::Esente + 4, "No"}}));
  apri();
  clic(fat->cmdIndietro);  // from a blank screen: record 1
  EXPECT_EQ(fat->lblPosizione->text(), "1");
  clic(fat->righe().avanti(1));
  clic(fat->righe().avanti(2));
  clic(fat->righe().avanti(3));
  fuoco(fat->txtDesc[17]);
  clic(fat->cmdAvanti);
  EXPECT_TRUE(fat->grpPage[3]->isVisible());  // page 4 and the focus stay
  EXPECT_TRUE(fat->txtDesc[17]->hasFocus());
  EXPECT_EQ(fat->txtCliente->text(), "Secondo");
  EXPECT_TRUE(fat->chkSaldata->isChecked());  // neither "Sì" nor "No": the box stays
  EXPECT_TRUE(fat->chkEs[4]->isChecked());
  EXPECT_EQ(fat->memTarga->text(), "");
  struct Passo {
    ui::Comando* comando;
    const char* posizione;
    bool saldata;
  } const passi[] = {
      {fat->cmdAvanti, "3", false}, {fat->cmdAvanti, "3", false}, {fat->cmdIndietro, "2", false},
      {fat->cmdPrimo, "1", true},   {fat->cmdIndietro, "1", true}, {fat->cmdUltimo, "3", false},
  };
  for (const Passo& p : passi) {
    clic(p.comando);
    EXPECT_EQ(fat->lblPosizione->text(), p.posizione) << p.comando->objectName().toStdString();
    EXPECT_EQ(fat->chkSaldata->isChecked(), p.saldata) << p.comando->objectName().toStdString();
  }
  clic(fat->cmdPrimo);
  EXPECT_EQ(fat->txtProvCliente->currentText(), "zz");
  EXPECT_EQ(fat->txtImporto[0]->text(), "1,5");  // as stored, not recalculated
  EXPECT_EQ(fat->txtTotFattura->text(), "");
  EXPECT_EQ(fat->memTarga->text(), "2");
  EXPECT_TRUE(dlg.boxes.empty());
  // The loaded issuer becomes the default on close.
  clic(fat->cmdAvanti);
  clic(fat->cmdEsci);
  EXPECT_EQ(core::LeggiDitta()[0], "Altra Ditta");
  EXPECT_TRUE(avvio->isVisible());
  EXPECT_FALSE(fat->isVisible());
}

TEST_F(FattureTest, ArchivioVuoto) {
  apri();
  for (ui::Comando* c : {fat->cmdPrimo, fat->cmdIndietro, fat->cmdAvanti, fat->cmdUltimo}) clic(c);
  EXPECT_EQ(dlg.testi(), QStringList(4, QStringLiteral("L'archivio non contiene nessuna scheda.")));
  EXPECT_EQ(fat->lblPosizione->text(), "");
  EXPECT_TRUE(esisteFile(anno()));
}

// A save never stores the totals of a failed calculation.
TEST_F(FattureTest, SalvaConValoriNonValidiNonScriveNulla) {
  const QByteArray originale =
      record({{F::NumFatt, "5"}, {F::Data, "01/02/2024"}, {F::Cliente, "Rossi"}, {F::Quant, "1"}, {F::Prezzo, "2"},
              {F::Prezzo + 11, "1,2,3"}, {F::PercIva, "22"}});
  scriviFile(anno(), originale);
  apri();
  clic(fat->cmdPrimo);
  clic(fat->cmdSalva);
  EXPECT_EQ(dlg.testi(), QStringList{kNonValidi});
  EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
  EXPECT_EQ(file(), originale);
  EXPECT_EQ(fat->lblPosizione->text(), "1");
  EXPECT_TRUE(fat->grpPage[2]->isVisible());
  EXPECT_TRUE(fat->txtPrezzo[11]->hasFocus());
  EXPECT_EQ(fat->txtImporto[0]->text(), "2,00");  // the screen as the calculation left it
  EXPECT_EQ(fat->txtTotFattura->text(), "0,00");
  // A lone comma in the rate is rate 0; an amount label that is not a number
  // sends the focus to its row's quantity.
  fat->txtPercIva->setText(",");
  fat->txtPrezzo[11]->clear();
  fat->txtImporto[23]->setText("abc");
  clic(fat->cmdSalva);
  EXPECT_EQ(dlg.testi().size(), 2);
  EXPECT_TRUE(fat->grpPage[4]->isVisible());
  EXPECT_TRUE(fat->txtQuant[23]->hasFocus());
  EXPECT_EQ(file(), originale);
  // "Calcola" alone stays silent.
  fat->txtImporto[23]->setText("abc");
  clic(fat->cmdCalcola);
  EXPECT_EQ(dlg.testi().size(), 2);
  EXPECT_EQ(fat->txtTotFattura->text(), "0,00");
  fat->txtImporto[23]->clear();
  clic(fat->cmdCalcola);
  EXPECT_EQ(fat->txtTotFattura->text(), "2,00");
}

// A save never cuts a number's value.
TEST_F(FattureTest, SalvaRifiutaImportiTroppoElevati) {
  apri();
  clic(fat->cmdNuovo);
  digita(fat->txtCliente, "Rossi");
  clic(fat->righe().avanti(1));
  digita(fat->txtQuant[6], "999999");
  digita(fat->txtPrezzo[6], "9999999999");
  clic(fat->righe().indietro(2));
  clic(fat->cmdSalva);
  const QString kElevati = QString::fromUtf8(
      "Attenzione: importi troppo elevati.\n\r\n\rRidurre quantità, prezzi o aliquota IVA prima di premere il "
      "pulsante Salva.");
  EXPECT_EQ(dlg.testi(), QStringList{kElevati});
  EXPECT_TRUE(fat->grpPage[1]->isVisible());
  EXPECT_TRUE(fat->txtQuant[6]->hasFocus());
  EXPECT_EQ(file().size(), 0);
  // A rate too long for its field focuses the rate.
  riscrivi(fat->txtQuant[6], "1");
  fat->txtPercIva->setText("12345678901");
  clic(fat->cmdSalva);
  EXPECT_EQ(dlg.testi().last(), kElevati);
  EXPECT_TRUE(fat->txtPercIva->hasFocus());
  EXPECT_EQ(file().size(), 0);
  // A cut that drops only the decimals is stored.
  fat->txtPercIva->clear();
  clic(fat->cmdSalva);
  EXPECT_EQ(dlg.testi().last(), kInserita);
  EXPECT_EQ(fat->txtPrezzo[6]->text(), "9999999999,00");
  EXPECT_EQ(campo(1, F::Prezzo + 6), "9999999999");
  EXPECT_EQ(campo(1, F::TotFattura), "9999999999");
}

TEST_F(FattureTest, DittaInNumerazioneIni) {
  scriviFile("Numerazione.ini", "[Ditta Emittente]\r\nNome=Rossi\r\nProvincia=mi\r\nIban=it60 x\r\n");
  apri();
  EXPECT_EQ(fat->txtDitta->text(), "Rossi");
  EXPECT_EQ(fat->txtProvDitta->currentText(), "mi");
  EXPECT_EQ(fat->txtProvDitta->currentIndex(), -1);
  EXPECT_EQ(fat->txtIban->text(), "it60 x");
  // Emptying the issuer keeps payment, bank, IBAN and rate.
  fat->txtPagamento->setText("RB 30");
  clic(fat->btnCancDitta);
  EXPECT_EQ(fat->txtDitta->text(), "");
  EXPECT_EQ(fat->txtProvDitta->currentText(), "");
  EXPECT_EQ(fat->txtPagamento->text(), "RB 30");
  EXPECT_TRUE(fat->txtDitta->hasFocus());
  digita(fat->txtDitta, " Verdi Spa ");
  clic(fat->cmdEsci);
  EXPECT_EQ(core::LeggiDitta()[0], "Verdi Spa");
  EXPECT_EQ(core::LeggiDitta()[4], "");
  EXPECT_EQ(core::LeggiDitta()[9], "RB 30");

  // A settings file that cannot be written: the warning, the launcher, the old file whole.
  apri();
  const QByteArray prima = leggiFile("Numerazione.ini");
  riscrivi(fat->txtDitta, "Altra");
  // The change would be lost: the user is asked first, and leaves.
  dlg.risposte.push_back(true);
  DiscoPieno([&] { clic(fat->cmdEsci); });
  EXPECT_EQ(dlg.testi(), QStringList({AvvisoLimite(kImpostazioni, dir + "Numerazione.ini"), kChiudereSenzaSalvare}));
  EXPECT_EQ(leggiFile("Numerazione.ini"), prima);
  EXPECT_TRUE(avvio->isVisible());
  EXPECT_FALSE(fat->isVisible());
}

// A Numerazione.ini the program does not open never holds the editor: the
// close says why, and asks first when the issuer block was changed.
TEST_F(FattureTest, LaChiusuraConNumerazioneNonAdattaLasciaAndare) {
  chiusuraConNumerazioneNonAdatta([this] { apri(); });
}

// Numerazione.ini there but out of this user's reach, for every role of the
// editor that reads or writes it.
TEST_F(FattureTest, NumerazioneImpeditaDettaPerOgniRuolo) {
  numerazioneImpedita([this] { apri(); }, core::kSezioneNumerazioneFatture);
}

}  // namespace
}  // namespace zt
