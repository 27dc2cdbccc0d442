// The article export: the grid, the questions and the bytes of Magazzino.xls.
#include <QApplication>
#include <QDir>
#include <QMouseEvent>

#include "ArticoliTest.h"
#include "articles/ExpMagazzino.h"
#include "core/Testo.h"

namespace zt {
namespace {

const QByteArray kTesta =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head>"
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
    "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet><x:Name>Magazzino</x:Name>"
    "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow></x:Pane>"
    "</x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
    "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets>"
    "</x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";

QByteArray Intestazione() {
  const std::pair<const char*, int> titoli[] = {
      {"Codice articolo", 250}, {"Tipologia", 250}, {"Marca", 250}, {"Modello", 250}, {"Descrizione", 400},
      {"Accessori", 400}, {"Fornitore", 250}, {"Recapito preferenziale", 250}, {"Data acquisto", 200},
      {"Estremi documento acquisto", 350}, {"Modalit\xE0 ordine merce", 350}, {"Giacenza", 200}, {"Costo", 200},
      {"Valore", 200}, {"Prezzo senza IVA", 200}, {"Perc. IVA", 150}, {"Prezzo con IVA", 200},
      {"Collocazione in magazzino", 350}, {"Altezza", 200}, {"Larghezza", 200}, {"Lunghezza", 200},
      {"Scadenza", 200}, {"Note", 400}};
  QByteArray b = "<tr>";
  for (const auto& [t, w] : titoli)
    b += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(w) + ">" + t + "</td>";
  return b + "</tr>";
}

QByteArray Riga(const std::vector<QByteArray>& celle) {
  QByteArray b = "<tr>";
  for (const QByteArray& c : celle) b += "<td style=\"text-align: left;\">" + c + "</td>";
  return b + "</tr>";
}

class Esporta : public CardTest {
 protected:
  std::unique_ptr<TfrmExpMagazzino> apri() {
    auto e = std::make_unique<TfrmExpMagazzino>(card);
    e->show();
    return e;
  }
  QString cella(TfrmExpMagazzino& e, int r, int c) {
    return e.grdRecords->model()->index(r, c).data().toString();
  }
};

TEST_F(Esporta, ArchivioMancanteDieciRigheVuote) {
  auto e = apri();
  EXPECT_TRUE(esisteFile("Magazzino.pro"));
  EXPECT_EQ(e->grdRecords->model()->rowCount(), 10);
  EXPECT_EQ(e->grdRecords->model()->columnCount(), 24);
  EXPECT_EQ(e->grdRecords->model()->headerData(0, Qt::Horizontal).toString(), "N.");
  EXPECT_EQ(e->grdRecords->model()->headerData(10, Qt::Horizontal).toString(), "Estremi documento di acquisto");
  EXPECT_EQ(cella(*e, 0, 0), "");
  clic(e->cmdEsporta);
  EXPECT_EQ(dlg.testi(), (QStringList{ui::kDomandaEsporta, ui::kDomandaApri}));
  QByteArray atteso = kTesta + Intestazione();
  for (int r = 0; r < 10; ++r) atteso += Riga(std::vector<QByteArray>(23));
  atteso += "</table></body></html>";
  EXPECT_EQ(leggiFile("Magazzino.xls"), atteso);
  EXPECT_EQ(aperti, QStringList{'"' + dir + "Magazzino.xls\""});
}

TEST_F(Esporta, LeCelleEsconoComeSonoMemorizzate) {
  scriviFile("Magazzino.pro",
             record({{A::Codice, "A1"}, {A::Marca, "Acme"}, {A::Descrizione, "viti <M8> & dadi perù"},
                     {A::Sottoscorta, "5"}, {A::Giacenza, "12"}, {A::Note, " fine "}, {A::File01, "x.pdf"}}) +
                 record({{A::Codice, "B2"}}));
  auto e = apri();
  ASSERT_EQ(e->grdRecords->model()->rowCount(), 2);
  EXPECT_EQ(cella(*e, 0, 0), "1");
  EXPECT_EQ(cella(*e, 1, 0), "2");
  EXPECT_EQ(cella(*e, 0, 5), "viti <M8> & dadi perù");
  dlg.risposte = {true, false};
  clic(e->cmdEsporta);
  EXPECT_TRUE(aperti.isEmpty());  // No to the second question: written, not opened
  std::vector<QByteArray> prima(23), seconda(23);
  prima[0] = "A1";
  prima[2] = "Acme";
  prima[4] = "viti &lt;M8&gt; &amp; dadi per\xF9";
  prima[11] = "12";
  prima[22] = "fine";
  seconda[0] = "B2";
  EXPECT_EQ(leggiFile("Magazzino.xls"), kTesta + Intestazione() + Riga(prima) + Riga(seconda) + "</table></body></html>");
}

TEST_F(Esporta, NoAllaPrimaDomandaNonScriveNulla) {
  auto e = apri();
  dlg.risposte = {false};
  clic(e->cmdEsporta);
  EXPECT_FALSE(esisteFile("Magazzino.xls"));
  EXPECT_EQ(dlg.boxes.size(), 1u);
}

TEST_F(Esporta, UnaSecondaEsportazioneSostituisceLaPrima) {
  scriviFile("Magazzino.xls", QByteArray(100000, 'z'));
  auto e = apri();
  clic(e->cmdEsporta);
  const QByteArray b = leggiFile("Magazzino.xls");
  EXPECT_TRUE(b.startsWith("<html"));
  EXPECT_TRUE(b.endsWith("</html>"));
}

TEST_F(Esporta, UnFileNonSostituibileDaLAvvisoSemplice) {
  QDir().mkpath(dir + "Magazzino.xls/aperto");
  auto e = apri();
  clic(e->cmdEsporta);
  ASSERT_EQ(dlg.boxes.size(), 2u);
  EXPECT_EQ(dlg.boxes[1].tipo, Box::Messaggio);
  EXPECT_EQ(dlg.boxes[1].testo,
            "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il file di Excel non sia "
            "già aperto.");
  EXPECT_TRUE(QDir(dir + "Magazzino.xls/aperto").exists());
  EXPECT_TRUE(aperti.isEmpty());
}

TEST_F(Esporta, DidascaliaEGuida) {
  auto e = apri();
  EXPECT_EQ(e->caption(), " Esporta archivio prodotti e servizi in Microsoft Excel");
  EXPECT_EQ(e->panInfo->text(), "Esportazione archivio in Microsoft Excel.");
  EXPECT_EQ(TitoloGuidaExpMagazzino(), "Esportazione archivio beni e servizi in Microsoft Excel.");
  EXPECT_EQ(TestoGuidaExpMagazzino().split("\r\n\r\n").size(), 3);
}

}  // namespace
}  // namespace zt
