// The DDT editor: year menu, new, save, browse, required fields and the save rulings.
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <sys/file.h>
#include <unistd.h>

#include "core/Blocco.h"
#include "core/Numerazione.h"
#include "ddt/DatiTrasporto.h"
#include "ddt/DdtTest.h"
#include "ddt/Numerazione.h"
#include "ddt/TrovaDDT.h"
#include "guasti/Guasti.h"
#include "shell/Guida.h"
#include "ui/RigheDocumento.h"

namespace zt {
namespace {

// How long a save waits for another copy's lock, for one test.
class AttesaBlocco {
 public:
  explicit AttesaBlocco(std::chrono::milliseconds attesa) { core::ImpostaAttesaBlocco(attesa); }
  ~AttesaBlocco() { core::ImpostaAttesaBlocco(prima_); }
  AttesaBlocco(const AttesaBlocco&) = delete;
  AttesaBlocco& operator=(const AttesaBlocco&) = delete;

 private:
  const std::chrono::milliseconds prima_ = core::AttesaBlocco();
};

TEST_F(DdtTest, MenuApreIlFileDellAnnoSoloConQuattroCifre) {
  menu->show();
  QApplication::processEvents();
  EXPECT_EQ(menu->txtAnnoPreventivi->text(), QString::number(QDate::currentDate().year()));
  EXPECT_EQ(menu->lblMemory->text(), "avvio");
  // Letters cannot be typed, a fifth digit is refused.
  menu->txtAnnoPreventivi->clear();
  digita(menu->txtAnnoPreventivi, "20a245");
  EXPECT_EQ(menu->txtAnnoPreventivi->text(), "2024");
  // Whatever reached the field otherwise, only four digits open a year.
  for (const char* t : {"202", "", "20/4", " 202"}) {
    menu->txtAnnoPreventivi->setText(t);
    clic(menu->btnApriPreventivi);
    EXPECT_TRUE(menu->isVisible()) << t;
  }
  ASSERT_EQ(dlg.boxes.size(), 4u);
  EXPECT_EQ(dlg.boxes[0].testo, "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
  EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
  EXPECT_EQ(ddt->lblFile->text(), "lblFile");
  // Enter moves to "Apri" without pressing it.
  riscrivi(menu->txtAnnoPreventivi, "2024");
  premi(menu->txtAnnoPreventivi, Qt::Key_Return);
  EXPECT_TRUE(menu->btnApriPreventivi->hasFocus());
  EXPECT_TRUE(menu->isVisible());
  clic(menu->btnApriPreventivi);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_TRUE(ddt->isVisible());
  EXPECT_EQ(ddt->lblFile->text(), dir + "2024.ddt");
  EXPECT_EQ(ddt->caption(), " Zozuzoz - Emissione DDT anno 2024");
  EXPECT_FALSE(esisteFile(anno()));  // the menu opens no file
  // "Esci" goes back to the launcher.
  menu->show();
  clic(menu->imgEsci);
  EXPECT_TRUE(avvio->isVisible());
}

TEST_F(DdtTest, NuovoProponeNumeroEDataESalvaAccodandoPoiSovrascrive) {
  scriviFile("Numerazione.ini", "[Numerazione Documenti di Trasporto]\r\nInizio=100\r\n"
                                "[Ditta Emittente]\r\nNome=Rossi Srl\r\nAliquota Iva=22\r\n");
  apri();
  EXPECT_EQ(ddt->txtDitta->text(), "Rossi Srl");
  EXPECT_EQ(ddt->txtPercIva->text(), "22");
  EXPECT_EQ(ddt->txtImporto[0]->text(), "");
  EXPECT_EQ(ddt->txtTotFattura->text(), "");
  EXPECT_EQ(ddt->focusWidget(), ddt->txtCliente);  // the window may not be active yet
  clic(ddt->cmdNuovo);
  EXPECT_TRUE(esisteFile(anno()));
  EXPECT_EQ(ddt->txtNumFatt->text(), "100");
  EXPECT_EQ(ddt->txtData->text(), oggi());

  digita(ddt->txtCliente, QString::fromUtf8("  Bianchi Caffè "));
  digita(ddt->txtQuant[0], "2");
  premi(ddt->txtQuant[0], Qt::Key_Return);
  EXPECT_TRUE(ddt->txtCodice[0]->hasFocus());
  digita(ddt->txtCodice[0], "A1");
  premi(ddt->txtCodice[0], Qt::Key_Return);
  digita(ddt->txtDesc[0], QString::fromUtf8("Vite è zincata"));  // è is refused when typed
  premi(ddt->txtDesc[0], Qt::Key_Return);
  digita(ddt->txtPrezzo[0], "10");
  premi(ddt->txtPrezzo[0], Qt::Key_Return);
  EXPECT_EQ(ddt->txtPrezzo[0]->text(), "10,00");
  digita(ddt->txtPercSconto[0], "10");
  premi(ddt->txtPercSconto[0], Qt::Key_Return);
  EXPECT_TRUE(ddt->chkEs[0]->hasFocus());
  // Row 30, on the last page; the exempt box toggles with Enter and keeps the focus.
  for (int p = 0; p < 5; ++p) clic(ddt->righe().avanti(p + 1));
  EXPECT_TRUE(ddt->grpPage[5]->isVisible());
  EXPECT_TRUE(ddt->txtQuant[25]->hasFocus());
  digita(ddt->txtQuant[29], "1");
  digita(ddt->txtPrezzo[29], "50");
  fuoco(ddt->chkEs[29]);
  premi(ddt->chkEs[29], Qt::Key_Return);
  EXPECT_TRUE(ddt->chkEs[29]->isChecked());
  EXPECT_TRUE(ddt->chkEs[29]->hasFocus());
  ddt->txtDesc[29]->setText(QString::fromUtf8("Caffè € tostato ") + QString(60, 'x'));  // as a lookup writes it
  fuoco(ddt->txtNote);
  digita(ddt->txtNote, "nota");

  clic(ddt->cmdSalva);
  EXPECT_EQ(dlg.testi(), QStringList{kInserita});
  EXPECT_EQ(ddt->lblPosizione->text(), "1");
  EXPECT_EQ(conta(), 1);
  EXPECT_EQ(file().size(), D::Dimensione);
  // The save calculated first.
  EXPECT_EQ(ddt->txtImporto[0]->text(), "18,00");
  EXPECT_EQ(ddt->txtTotFattura->text(), "71,96");
  EXPECT_TRUE(ddt->grpPage[5]->isVisible());  // the page stays
  // Each block at its offset, trimmed, in Windows-1252.
  EXPECT_EQ(byte(1, D::NumDDT).left(4), QByteArray("\x03" "100", 4));
  EXPECT_EQ(byte(1, D::Cliente).left(16), QByteArray("\x0d" "Bianchi Caff\xe8", 14) + QByteArray(2, '\0'));
  EXPECT_EQ(campo(1, D::Ditta), "Rossi Srl");
  EXPECT_EQ(campo(1, D::Data), oggi());
  EXPECT_EQ(campo(1, D::Quant), "2");
  EXPECT_EQ(campo(1, D::Descrizione), "Vite  zincata");
  EXPECT_EQ(campo(1, D::Prezzo), "10,00");
  EXPECT_EQ(campo(1, D::PercSconto), "10");
  EXPECT_EQ(campo(1, D::Importo), "18,00");
  EXPECT_EQ(campo(1, D::Quant + 29), "1");
  EXPECT_EQ(byte(1, D::Descrizione + 29).left(17), QByteArray("\x37" "Caff\xe8 \x80 tostato ", 17));
  EXPECT_EQ(campo(1, D::Descrizione + 29).size(), 55);
  EXPECT_EQ(byte(1, D::Esente), QByteArray("\x02No", 3));
  EXPECT_EQ(byte(1, D::Esente + 29), QByteArray("\x02S\xec", 3));
  EXPECT_EQ(byte(1, D::Consegnato), QByteArray("\x02No", 3));
  EXPECT_EQ(campo(1, D::PercIva), "22");
  EXPECT_EQ(campo(1, D::TotImponibile), "18,00");
  EXPECT_EQ(campo(1, D::TotImposta), "3,96");
  EXPECT_EQ(campo(1, D::TotIva), "21,96");
  EXPECT_EQ(campo(1, D::TotEsente), "50,00");
  EXPECT_EQ(campo(1, D::TotDDT), "71,96");
  EXPECT_EQ(campo(1, D::Note), "nota");
  EXPECT_EQ(campo(1, D::Vettore), "");
  EXPECT_TRUE(ddt->btnFocus->hasFocus());

  // Enter on the parked focus trims the number, and nothing else.
  ddt->txtNumFatt->setText(" 100 ");
  premi(ddt->btnFocus, Qt::Key_Return);
  EXPECT_EQ(ddt->txtNumFatt->text(), "100");

  // Saving again overwrites record 1.
  fuoco(ddt->chkSaldata);
  premi(ddt->chkSaldata, Qt::Key_Space);
  EXPECT_TRUE(ddt->chkSaldata->isChecked());
  clic(ddt->cmdSalva);
  EXPECT_EQ(dlg.testi().last(), kAggiornata);
  EXPECT_EQ(conta(), 1);
  EXPECT_EQ(byte(1, D::Consegnato), QByteArray("\x02S\xec", 3));

  // A second new DDT takes the next number and appends.
  clic(ddt->cmdNuovo);
  EXPECT_EQ(ddt->txtNumFatt->text(), "101");
  EXPECT_TRUE(ddt->grpPage[0]->isVisible());
  digita(ddt->txtCliente, "Verdi");
  clic(ddt->cmdSalva);
  EXPECT_EQ(ddt->lblPosizione->text(), "2");
  EXPECT_EQ(conta(), 2);
  EXPECT_EQ(campo(2, D::Cliente), "Verdi");
  EXPECT_EQ(campo(2, D::TotDDT), "0,00");
}

TEST_F(DdtTest, CampiObbligatoriInOrdine) {
  apri();
  struct Passo {
    const char* campo;
    QString messaggio;
  };
  clic(ddt->cmdSalva);
  EXPECT_EQ(dlg.testi().last(), QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il nome o "
                                                  "la ragione sociale del cliente."));
  EXPECT_TRUE(ddt->txtCliente->hasFocus());
  EXPECT_EQ(ddt->txtTotFattura->text(), "0,00");  // calculated all the same
  EXPECT_EQ(ddt->txtPercIva->text(), "0");
  digita(ddt->txtCliente, "Verdi");
  clic(ddt->cmdSalva);
  EXPECT_EQ(dlg.testi().last(), QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare il numero "
                                                  "del Documento di Trasporto."));
  EXPECT_TRUE(ddt->txtNumFatt->hasFocus());
  digita(ddt->txtNumFatt, "7/b");
  EXPECT_EQ(ddt->txtNumFatt->text(), "7B");  // letters and digits, upper case
  clic(ddt->cmdSalva);
  EXPECT_EQ(dlg.testi().last(), QString::fromUtf8("Attenzione: per salvare la scheda è necessario indicare la data "
                                                  "del Documento di Trasporto."));
  EXPECT_TRUE(ddt->txtData->hasFocus());
  ddt->txtData->setText("31/02/2024");
  clic(ddt->cmdSalva);
  EXPECT_EQ(dlg.testi().last(), kDataInesistente);
  EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Avviso);
  EXPECT_FALSE(esisteFile(anno()));
  EXPECT_EQ(ddt->lblPosizione->text(), "");
  clic(ddt->impOggi);
  EXPECT_EQ(ddt->txtData->text(), oggi());
  clic(ddt->cmdSalva);
  EXPECT_EQ(dlg.testi().last(), kInserita);
}

TEST_F(DdtTest, SfogliaIlFileAlleDueEstremita) {
  scriviFile(anno(), record({{D::NumDDT, "1"}, {D::Cliente, "Primo"}, {D::Consegnato, QString::fromUtf8("Sì")},
                             {D::Esente + 4, QString::fromUtf8("Sì")}, {D::ProvCliente, "zz"}, {D::Importo, "1,5"}}) +
                         record({{D::NumDDT, "2"}, {D::Data, "02/01/2024"}, {D::Cliente, "Secondo"}, {D::Consegnato, "?"},
                                 {D::Ditta, "Altra Ditta"}}) +
                         record({{D::NumDDT, "1"}, {D::Cliente, "Terzo"}, {D::Consegnato, "No"}}) +
                         QByteArray(100, 'x'));  // a trailing fragment is no record
  apri();
  clic(ddt->cmdAvanti);  // from an unsaved DDT: record 1
  EXPECT_EQ(ddt->lblPosizione->text(), "1");
  EXPECT_EQ(ddt->txtCliente->text(), "Primo");
  EXPECT_TRUE(ddt->chkSaldata->isChecked());
  EXPECT_TRUE(ddt->chkEs[4]->isChecked());
  EXPECT_EQ(ddt->txtProvCliente->currentText(), "zz");
  EXPECT_EQ(ddt->txtImporto[0]->text(), "1,5");  // as stored, not recalculated
  EXPECT_EQ(ddt->txtTotFattura->text(), "");
  clic(ddt->cmdIndietro);  // at record 1: nothing
  EXPECT_EQ(ddt->lblPosizione->text(), "1");
  clic(ddt->cmdAvanti);
  EXPECT_EQ(ddt->txtCliente->text(), "Secondo");
  EXPECT_TRUE(ddt->chkSaldata->isChecked());  // "?" leaves the box
  clic(ddt->cmdUltimo);
  EXPECT_EQ(ddt->lblPosizione->text(), "3");
  EXPECT_FALSE(ddt->chkSaldata->isChecked());
  clic(ddt->cmdAvanti);  // at the last: nothing, no notice
  EXPECT_EQ(ddt->lblPosizione->text(), "3");
  clic(ddt->cmdPrimo);
  EXPECT_EQ(ddt->txtCliente->text(), "Primo");
  EXPECT_TRUE(dlg.boxes.empty());
  // A loaded DDT is saved over its own record.
  clic(ddt->cmdAvanti);
  riscrivi(ddt->txtCliente, "Secondo bis");
  clic(ddt->cmdSalva);
  EXPECT_EQ(dlg.testi(), QStringList{kAggiornata});
  EXPECT_EQ(campo(2, D::Cliente), "Secondo bis");
  EXPECT_EQ(campo(3, D::Cliente), "Terzo");
  EXPECT_EQ(file().size(), 3 * D::Dimensione + 100);
  // The loaded issuer becomes the default on close.
  clic(ddt->cmdEsci);
  EXPECT_EQ(core::LeggiDitta()[0], "Altra Ditta");
  EXPECT_TRUE(avvio->isVisible());
  EXPECT_FALSE(ddt->isVisible());
}

TEST_F(DdtTest, ArchivioVuotoENuovoConInizioNonNumerico) {
  apri();
  clic(ddt->cmdAvanti);
  EXPECT_EQ(dlg.testi(), QStringList{"L'archivio non contiene nessuna scheda."});
  EXPECT_EQ(ddt->lblPosizione->text(), "");
  // A start that is not a whole number, or one whose sum with the count does not fit one.
  const std::pair<const char*, int> casi[] = {{"dieci", 0}, {"9223372036854775807", 1}};
  for (const auto& [inizio, schede] : casi) {
    SCOPED_TRACE(inizio);
    scriviFile("Numerazione.ini", QByteArray("[Numerazione Documenti di Trasporto]\r\nInizio=") + inizio + "\r\n");
    scriviFile(anno(), schede ? record({{D::NumDDT, "1"}}) : QByteArray());
    dlg.boxes.clear();
    digita(ddt->txtCliente, "da perdere");
    clic(ddt->cmdNuovo);
    ASSERT_EQ(dlg.boxes.size(), 1u);
    EXPECT_EQ(dlg.boxes.back().testo, kAccesso);
    EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Errore);
    EXPECT_EQ(ddt->txtCliente->text(), "");  // emptied before the number failed
    EXPECT_EQ(ddt->txtNumFatt->text(), "");
    EXPECT_EQ(ddt->txtData->text(), "");
  }
  // A year file that cannot be opened (a folder in its place): the notice
  // names it, nothing emptied.
  QFile::remove(dir + "Numerazione.ini");
  ddt->lblFile->setText(dir);
  dlg.boxes.clear();
  digita(ddt->txtCliente, "resta");
  clic(ddt->cmdNuovo);
  ASSERT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(dlg.boxes.back().testo, AvvisoCartellaAlPosto(kAccesso, dir));
  EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Errore);
  EXPECT_EQ(ddt->txtCliente->text(), "resta");
}

// A record the disk fails to give back while browsing: the notice names the
// year file and the disk, the screen stays as it was, and once the disk
// answers again the same arrow loads the record.
TEST_F(DdtTest, SchedaIlleggibileNominataSfogliando) {
  scriviFile(anno(),
             record({{D::NumDDT, "1"}, {D::Cliente, "Primo"}}) + record({{D::NumDDT, "2"}, {D::Cliente, "Secondo"}}));
  apri();
  const QString path = dir + anno();
  {
    Guasto g(Chiamata::Lettura, QFileInfo(path).canonicalFilePath(), EIO);
    clic(ddt->cmdUltimo);
    EXPECT_GE(g.falliti(), 1);
  }
  EXPECT_EQ(dlg.testi(), QStringList{"Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                     "Il sistema non riesce a leggere il file " +
                                     path +
                                     ": il disco ha dato un errore.\n\r\n\rControllare il disco; se si possiede una "
                                     "copia di sicurezza del file, rimetterla al suo posto."});
  EXPECT_EQ(dlg.boxes.back().icona, ui::Icona::Errore);
  EXPECT_EQ(ddt->lblPosizione->text(), "");
  EXPECT_EQ(ddt->txtCliente->text(), "");

  clic(ddt->cmdUltimo);
  EXPECT_EQ(ddt->lblPosizione->text(), "2");
  EXPECT_EQ(ddt->txtCliente->text(), "Secondo");
  EXPECT_EQ(dlg.boxes.size(), 1u);
}

// The year file a link whose way passes through a file where a folder should
// be: browsing, saving and searching each tell it once, naming that file and
// each thing once, and the file is left as it is.
TEST_F(DdtTest, AnnoCollegatoAttraversoUnFileNominaIlFile) {
  scriviFile("archivi", "non una cartella");
  ASSERT_TRUE(QFile::link(dir + "archivi/2024.ddt", dir + anno()));
  apri();
  const std::pair<const char*, std::function<void()>> ruoli[] = {
      {"sfoglia", [this] { clic(ddt->cmdUltimo); }},
      {"salva",
       [this] {
         digita(ddt->txtCliente, "Rossi");
         ddt->txtNumFatt->setText("1");
         ddt->txtData->setText("05/03/2024");
         clic(ddt->cmdSalva);
       }},
      {"cerca", [this] { cercaNellAnno(); }},
  };
  for (const auto& [ruolo, azione] : ruoli) {
    SCOPED_TRACE(ruolo);
    dlg.boxes.clear();
    azione();
    ASSERT_EQ(dlg.boxes.size(), 1u);
    const QString& testo = dlg.boxes[0].testo;
    SCOPED_TRACE(testo.toStdString());
    QStringList paragrafi = testo.split("\n\r\n\r");
    EXPECT_EQ(paragrafi.value(0), "Attenzione: il sistema non permette di accedere all'archivio.");
    EXPECT_TRUE(paragrafi.value(1).startsWith("Al posto della cartella " + dir +
                                              "archivi c'è un file con lo stesso nome, quindi il file " + dir + anno()));
    EXPECT_EQ(paragrafi.removeDuplicates(), 0);
    EXPECT_FALSE(testo.contains("privilegi"));
  }
  EXPECT_EQ(leggiFile("archivi"), "non una cartella");
  EXPECT_EQ(ddt->lblPosizione->text(), "");
}

// A save never stores the totals of a failed calculation.
TEST_F(DdtTest, SalvaConValoriNonValidiNonScriveNulla) {
  const QByteArray originale =
      record({{D::NumDDT, "5"}, {D::Data, "01/02/2024"}, {D::Cliente, "Rossi"}, {D::Quant, "1"}, {D::Prezzo, "2"},
              {D::Prezzo + 7, "1,2,3"}, {D::PercIva, "22"}});
  scriviFile(anno(), originale);
  apri();
  clic(ddt->cmdPrimo);
  clic(ddt->cmdSalva);
  EXPECT_EQ(dlg.testi(), QStringList{kNonValidi});
  EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
  EXPECT_EQ(file(), originale);
  EXPECT_EQ(ddt->lblPosizione->text(), "1");
  EXPECT_TRUE(ddt->grpPage[1]->isVisible());
  EXPECT_TRUE(ddt->txtPrezzo[7]->hasFocus());
  EXPECT_EQ(ddt->txtImporto[0]->text(), "2,00");  // the screen as the calculation left it
  EXPECT_EQ(ddt->txtQuant[7]->text(), "1");
  EXPECT_EQ(ddt->txtTotFattura->text(), "0,00");
  // Leaving the price rewrites it; the rate is the next failure.
  ddt->txtPercIva->setText("2,2,");
  clic(ddt->cmdSalva);
  EXPECT_EQ(dlg.testi().size(), 2);
  EXPECT_TRUE(ddt->txtPercIva->hasFocus());
  EXPECT_EQ(file(), originale);
  // An amount label that is not a number: the row's quantity takes the focus.
  ddt->txtPercIva->setText("22");
  ddt->txtImporto[12]->setText("abc");
  clic(ddt->cmdSalva);
  EXPECT_EQ(dlg.testi().size(), 3);
  EXPECT_TRUE(ddt->grpPage[2]->isVisible());
  EXPECT_TRUE(ddt->txtQuant[12]->hasFocus());
  // "Calcola" alone stays silent.
  ddt->txtImporto[12]->setText("abc");
  clic(ddt->cmdCalcola);
  EXPECT_EQ(dlg.testi().size(), 3);
  EXPECT_EQ(file(), originale);
}

// A save never cuts a number's value.
TEST_F(DdtTest, SalvaRifiutaImportiTroppoElevati) {
  apri();
  clic(ddt->cmdNuovo);
  digita(ddt->txtCliente, "Rossi");
  clic(ddt->righe().avanti(1));
  digita(ddt->txtQuant[6], "999999");
  digita(ddt->txtPrezzo[6], "9999999999");
  clic(ddt->righe().indietro(2));
  clic(ddt->cmdSalva);
  EXPECT_EQ(dlg.testi(), QStringList{QString::fromUtf8(
                             "Attenzione: importi troppo elevati.\n\r\n\rRidurre quantità, prezzi o aliquota IVA prima "
                             "di premere il pulsante Salva.")});
  EXPECT_EQ(ddt->txtImporto[6]->text(), "9,999989999E15");
  EXPECT_TRUE(ddt->grpPage[1]->isVisible());
  EXPECT_TRUE(ddt->txtQuant[6]->hasFocus());
  EXPECT_EQ(file().size(), 0);
  EXPECT_EQ(ddt->lblPosizione->text(), "");
  // A cut that drops only the decimals is stored.
  riscrivi(ddt->txtQuant[6], "1");
  fuoco(ddt->txtNote);
  clic(ddt->cmdSalva);
  EXPECT_EQ(dlg.testi().last(), kInserita);
  EXPECT_EQ(ddt->txtPrezzo[6]->text(), "9999999999,00");
  EXPECT_EQ(campo(1, D::Prezzo + 6), "9999999999");
  EXPECT_EQ(campo(1, D::Importo + 6), "9999999999");
}

TEST_F(DdtTest, ChiusuraSenzaPermessiNonTrattieneLUtente) {
  apri();
  riscrivi(ddt->txtDitta, " Nuova Ditta ");
  scriviFile("Numerazione.ini", "[Ditta Emittente]\r\nNome=Vecchia\r\n");
  const QByteArray prima = leggiFile("Numerazione.ini");
  // The change would be lost: the user is asked first, and leaves.
  dlg.risposte.push_back(true);
  DiscoPieno([&] { clic(ddt->cmdEsci); });
  EXPECT_EQ(dlg.testi(), QStringList({AvvisoLimite(kImpostazioni, dir + "Numerazione.ini"), kChiudereSenzaSalvare}));
  EXPECT_EQ(leggiFile("Numerazione.ini"), prima);
  EXPECT_TRUE(avvio->isVisible());
  EXPECT_FALSE(ddt->isVisible());
  // With room again, closing writes the changed value trimmed, and the keys
  // the file lacks.
  apri();
  riscrivi(ddt->txtDitta, " Nuova Ditta ");
  clic(ddt->cmdEsci);
  EXPECT_EQ(core::LeggiDitta()[0], "Nuova Ditta");
  EXPECT_TRUE(leggiFile("Numerazione.ini").endsWith("Iban=\r\nAliquota Iva=\r\n"));
}

// Another copy keeping a file's lock beyond the wait refuses the save, the
// numbering and the issuer block on close with a notice that says so; a write
// the system refuses is told with the system's error. Either way the close
// asks before it drops the changed block: "No" keeps the editor open, and a
// copy that never lets go does not keep the user in.
TEST_F(DdtTest, SalvataggiColFileTenutoDaUnAltraCopia) {
  const QString inUso = QStringLiteral(
      "Attenzione: un'altra copia del programma sta salvando lo stesso file.\n\r\n\r"
      "Riprovare tra qualche istante.");
  const AttesaBlocco attesa(std::chrono::milliseconds(50));
  scriviFile(anno(), QByteArray());
  const struct {
    bool bloccato;
    QStringList attesi;
  } casi[] = {
      {true, {inUso, inUso, inUso, kChiudereSenzaSalvare}},
      {false,
       {AvvisoLimite(kAccesso, dir + anno()), AvvisoLimite(kImpostazioni, dir + "Numerazione.ini"),
        AvvisoLimite(kImpostazioni, dir + "Numerazione.ini"), kChiudereSenzaSalvare}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.bloccato ? "bloccato" : "disco pieno");
    dlg.boxes.clear();
    scriviFile("Numerazione.ini", "[Ditta Emittente]\r\nNome=Rossi\r\n");
    const QByteArray numerazione = leggiFile("Numerazione.ini");
    // The other copy: its own descriptions of the two files, locked.
    QFile archivio(dir + anno()), ini(dir + "Numerazione.ini");
    if (c.bloccato) {
      ASSERT_TRUE(archivio.open(QIODevice::ReadWrite));
      ASSERT_TRUE(ini.open(QIODevice::ReadWrite));
      ASSERT_EQ(::flock(archivio.handle(), LOCK_EX), 0);
      ASSERT_EQ(::flock(ini.handle(), LOCK_EX), 0);
    }
    auto rifiutata = [&](const std::function<void()>& f) {
      if (c.bloccato) f();
      else DiscoPieno(f);
    };
    apri();
    clic(ddt->cmdNuovo);
    digita(ddt->txtCliente, "Alfa Srl");
    digita(ddt->txtQuant[0], "2");
    rifiutata([&] { clic(ddt->cmdSalva); });
    modali.push_back([&](ui::Form* f) {
      auto* n = qobject_cast<TfrmNumerazione*>(f);
      ASSERT_TRUE(n);
      n->txtInizio->setText("77");
      rifiutata([&] { clic(n->btnApplica); });
      clic(n->btnAnnulla);
    });
    clic(ddt->cmdNumerazione);
    riscrivi(ddt->txtDitta, "Bianchi");
    // Locked: "No", to close again once the other copy is done.
    dlg.risposte.push_back(!c.bloccato);
    rifiutata([&] { clic(ddt->cmdEsci); });
    EXPECT_EQ(dlg.testi(), c.attesi);
    EXPECT_EQ(conta(), 0);
    EXPECT_EQ(leggiFile("Numerazione.ini"), numerazione);
    // Refused for a moment only: the editor stays with what was typed, and
    // closing again, once the other copy is done, writes it.
    EXPECT_EQ(ddt->isVisible(), c.bloccato);
    if (c.bloccato) {
      EXPECT_FALSE(avvio->isVisible());
      EXPECT_EQ(ddt->txtDitta->text(), "Bianchi");
      ini.close();
      archivio.close();
      clic(ddt->cmdEsci);
      EXPECT_FALSE(ddt->isVisible());
      EXPECT_EQ(core::LeggiDitta()[0], "Bianchi");
      EXPECT_EQ(dlg.testi(), c.attesi);
    }
  }
}

// A Numerazione.ini that is a link to no file is refused at once, by the
// editor's reading of the issuer block and by the numbering dialog, which then
// applies nothing, with a notice that names the link and the file it leads
// to; nothing appears where it points.
TEST_F(DdtTest, NumerazioneCollegataANullaRifiutataSubito) {
  const AttesaBlocco attesa(std::chrono::seconds(10));
  const QString ini = dir + "Numerazione.ini", bersaglio = dir + "sparito.ini";
  ASSERT_TRUE(QFile::link(bersaglio, ini));
  const QString avviso = "Attenzione: il file " + ini + QString::fromUtf8(" è un collegamento al file ") + bersaglio +
                         QString::fromUtf8(", che non esiste: il programma non può né leggerlo né salvarlo.\n\r\n\r"
                                           "Ripristinare il file ") +
                         bersaglio + QString::fromUtf8(" (ad esempio collegando l'unità su cui si trova), oppure "
                                                       "eliminare il collegamento.");
  // A freeze fails the run instead of hanging it.
  ::alarm(60);
  QElapsedTimer tempo;
  tempo.start();
  apri();
  modali.push_back([&](ui::Form* f) {
    auto* n = qobject_cast<TfrmNumerazione*>(f);
    ASSERT_TRUE(n);
    EXPECT_FALSE(n->btnApplica->isEnabled());
    clic(n->btnAnnulla);
  });
  clic(ddt->cmdNumerazione);
  ::alarm(0);
  // Refused at once, not after the wait for another copy's lock.
  EXPECT_LT(tempo.elapsed(), 2000);
  EXPECT_EQ(dlg.testi(), QStringList({avviso, avviso}));
  EXPECT_TRUE(QFileInfo(ini).isSymLink());
  EXPECT_FALSE(QFileInfo::exists(bersaglio));
}

// Closing with such a name says why and lets the user go, asking first when
// the issuer block was changed.
TEST_F(DdtTest, LaChiusuraConNumerazioneNonAdattaLasciaAndare) {
  chiusuraConNumerazioneNonAdatta([this] { apri(); });
}

// Numerazione.ini there but out of this user's reach, for every role of the
// editor that reads or writes it.
TEST_F(DdtTest, NumerazioneImpeditaDettaPerOgniRuolo) {
  numerazioneImpedita([this] { apri(); }, core::kSezioneNumerazioneDDT);
}

TEST_F(DdtTest, GuidaETestoDelManuale) {
  apri();
  const auto [titolo, testo] = guidaDa(ddt->cmdGuida);
  EXPECT_EQ(titolo, "Applicazione Emissione DDT.");
  EXPECT_EQ(testo, QString(ddt::TestoGuidaDDT()).replace("\r\n", "\n"));
  const QStringList p = ddt::TestoGuidaDDT().split("\r\n\r\n");
  ASSERT_EQ(p.size(), 7);
  EXPECT_TRUE(p[0].startsWith("L'applicazione Emissione DDT consente"));
  EXPECT_EQ(p[6], "Il pulsante con l'icona di Excel consente di esportare tutti i DDT in un file XLS.");
  EXPECT_TRUE(p[1].contains(QString::fromUtf8("progressiva gestita direttamente dal programma")));
}

}  // namespace
}  // namespace zt
