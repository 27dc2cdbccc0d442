// The low-stock list and the inventory.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTest>

#include "ArticoliTest.h"
#include "articles/MenuRiepilogo.h"
#include "articles/Riepilogo.h"
#include "articles/Sottoscorta.h"
#include "core/Testo.h"

namespace zt {
namespace {

class Liste : public CardTest {
 protected:
  // Writes the records back to back as the whole archive, so a record's place in the vector is its
  // position in the file, counted from 1.
  void scrivi(const std::vector<QByteArray>& record) {
    QByteArray b;
    for (const QByteArray& r : record) b += r;
    scriviFile(QStringLiteral("Magazzino.pro"), b);
  }
  static QByteArray articolo(const QString& codice, const QString& giacenza, const QString& sottoscorta) {
    return record({{A::Codice, codice}, {A::Giacenza, giacenza}, {A::Sottoscorta, sottoscorta}});
  }
  // Recovers the codes from displayed rows: the code fills the first 30 characters, padded with
  // spaces that the trim removes.
  static QStringList codici(const QStringList& righe) {
    QStringList c;
    for (const QString& r : righe) c << core::Trim(r.left(30));
    return c;
  }
};

TEST_F(Liste, SottoscortaElencaGliArticoliAlLimiteEPassaOltreINonNumeri) {
  // An article is listed when its stock is at or below its limit: 3 against 3, -2 against 0 and 1
  // against 4 are in, 3,5 against 3 is out. An empty stock or a limit of x cannot be compared, so
  // those two cards are left out.
  scrivi({articolo("uguale", "3", "3"), articolo("sopra", "3,5", "3"), articolo("negativo", "-2", "0"),
          articolo("vuota", "", "5"), articolo("lettere", "2", "x"), articolo("dopo", "1", "4")});
  TfrmSottoscorta lista(card);
  lista.show();
  EXPECT_EQ(lista.caption(), " Materiali in esaurimento");
  // The bad cards are passed over and the list goes on to the end of the file.
  EXPECT_EQ(codici(lista.lstRecords->righe()), (QStringList{"dopo", "negativo", "uguale"}));
  // The rows are in order of code, not of file, so the first record is the last row. Its columns
  // keep their widths when empty: 30 for the code, 40 for the next one, 12 each for cost and
  // stock.
  EXPECT_EQ(lista.lstRecords->righe()[2],
            QStringLiteral("uguale") + QString(24, ' ') + "  " + QString(40, ' ') + "  Costo: " + QString(12, ' ') +
                "  Giacenza: 3" + QString(11, ' ') + "  Note: ");
  EXPECT_EQ(lista.focusWidget(), lista.txtTrova);
  EXPECT_TRUE(dlg.boxes.empty());
}

// A per-use list opens centred on the screen, at its fixed size, and asks the
// window manager for a title bar without minimise, maximise and close buttons.
TEST_F(Liste, FinestraCentrataSenzaPulsanti) {
  TfrmSottoscorta lista(card);
  lista.show();
  EXPECT_EQ(lista.geometry().center(), card->screen()->availableGeometry().center());
  // Equal minimum and maximum sizes are what make the window impossible to resize.
  EXPECT_EQ(lista.minimumSize(), QSize(862, 560));
  EXPECT_EQ(lista.maximumSize(), QSize(862, 560));
  const Qt::WindowFlags f = lista.windowFlags();
  EXPECT_TRUE(f.testFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint));
  // The mask test is false when none of these flags is set, so one unwanted button is enough to
  // fail it.
  EXPECT_FALSE(f & (Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint));
}

TEST_F(Liste, SottoscortaCaricaLaSchedaNellArticolo) {
  // A has 9 in stock against a limit of 1 and stays out, so B is row 0 of the list but record 2 of
  // the file. The card must show position 2, which a mix-up of row and record would get wrong.
  scrivi({articolo("A", "9", "1"), record({{A::Codice, "B"}, {A::Giacenza, "0"}, {A::Sottoscorta, "2"},
                                           {A::Descrizione, "bulloni"}})});
  TfrmSottoscorta lista(card);
  lista.show();
  ASSERT_EQ(lista.lstRecords->conta(), 1);
  // The row's rectangle is in viewport coordinates, so the mouse events below go to the viewport
  // and not to the list itself.
  const QRect riga = lista.lstRecords->visualRect(lista.lstRecords->model()->index(0, 0));
  QTest::mouseClick(lista.lstRecords->viewport(), Qt::LeftButton, Qt::NoModifier, riga.center());
  QTest::mouseDClick(lista.lstRecords->viewport(), Qt::LeftButton, Qt::NoModifier, riga.center());
  EXPECT_FALSE(lista.isVisible());
  EXPECT_EQ(card->txtDescrizione->text(), "bulloni");
  EXPECT_EQ(card->lblPosizione->text(), "2");
}

TEST_F(Liste, SottoscortaSuArchivioMancante) {
  TfrmSottoscorta lista(card);
  lista.show();
  EXPECT_EQ(lista.lstRecords->conta(), 0);
  EXPECT_TRUE(esisteFile("Magazzino.pro"));
  clic(lista.btnTrova);
  EXPECT_EQ(dlg.testi(), QStringList{"Ricerca non applicabile: la lista non contiene nessuna voce."});
  // The same text comes as a different kind of box here than in the inventory, which shows it as a
  // Notifica with an information icon.
  EXPECT_EQ(dlg.boxes[0].tipo, Box::Messaggio);
}

// Adds the start screen that each inventory is opened from. An inventory returned by apri is a
// local of the test body, so it is destroyed before TearDown deletes the menu it was given.
class Inventario : public Liste {
 protected:
  void SetUp() override {
    Liste::SetUp();
    menu = new TfrmMenuRiepilogo;
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp: the menu goes while the base fixture is still
    // standing.
    delete menu;
    Liste::TearDown();
  }
  // Hides the base class's helper of the same name and argument types: here the last two arguments
  // are type and value, there they are stock and limit. A test moved between the two fixtures
  // would still compile but write other fields.
  static QByteArray articolo(const QString& codice, const QString& tipologia, const QString& valore) {
    return record({{A::Codice, codice}, {A::Tipologia, tipologia}, {A::Valore, valore}});
  }
  // Opens the inventory with the filter typed on the start screen.
  std::unique_ptr<TfrmRiepilogo> apri(const QString& filtro) {
    auto r = std::make_unique<TfrmRiepilogo>(menu, filtro);
    r->show();
    return r;
  }
  TfrmMenuRiepilogo* menu = nullptr;
};

TEST_F(Inventario, VuotoSenzaFiltro) {
  auto r = apri("");
  EXPECT_EQ(r->lstRecords->conta(), 0);
  EXPECT_EQ(r->lblTotale->text(), "€ 0,00");
  EXPECT_EQ(r->panInfo->text(), "Il presente inventario contiene 0 articoli.");
  EXPECT_EQ(r->titTipologia->text(), "Tutti gli articoli in magazzino.");
  clic(r->btnTrova);
  ASSERT_EQ(dlg.boxes.size(), 1u);
  EXPECT_EQ(dlg.boxes[0].tipo, Box::Notifica);
  EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Informazione);
  EXPECT_EQ(dlg.boxes[0].testo, "Ricerca non applicabile: la lista non contiene nessuna voce.");
}

// An archive that cannot be read: what was shown stays, without a message.
TEST_F(Inventario, ArchivioIlleggibile) {
  // A directory at the archive's path exists but cannot be read as a file.
  QDir().mkpath(dir + "Magazzino.pro");
  auto r = apri("");
  EXPECT_EQ(r->lstRecords->conta(), 0);
  // No euro sign: the total keeps the text it had before loading, whereas an archive that was read
  // and is empty gives € 0,00.
  EXPECT_EQ(r->lblTotale->text(), "0,00");
  EXPECT_EQ(r->panInfo->text(), "Il presente inventario contiene 0 articoli.");
  TfrmSottoscorta lista(card);
  lista.show();
  EXPECT_EQ(lista.lstRecords->conta(), 0);
  // After a failed read the focus is not put in the search field, as it is after a good one.
  EXPECT_NE(lista.focusWidget(), lista.txtTrova);
  EXPECT_TRUE(dlg.boxes.empty());
}

TEST_F(Inventario, FiltroTotaleERighe) {
  scrivi({articolo("p1", "Pneumatici", "10,5"), articolo("p2", "PNEUMATICI estivi", "0,25"), articolo("v", "", "3"),
          articolo("c", "Cerchi", "7")});
  struct Caso {
    QString filtro;
    QStringList codici;
    QString totale;
    QString titolo;
  };
  // Matching ignores case, so pneu finds both p1 and p2: 10,5 + 0,25 = 10,75. A filter of blanks
  // lists everything, adding 3 and 7 for 20,75. With a leading space nothing matches, although the
  // title shows the filter trimmed.
  const std::vector<Caso> casi = {
      {"pneu", {"p1", "p2"}, "€ 10,75", "pneu"},
      {"   ", {"c", "p1", "p2", "v"}, "€ 20,75", "Tutti gli articoli in magazzino."},
      {" pneu", {}, "€ 0,00", "pneu"},  // the filter is not trimmed for matching
      {"ruote", {}, "€ 0,00", "ruote"},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.filtro.toStdString());
    auto r = apri(c.filtro);
    EXPECT_EQ(codici(r->lstRecords->righe()), c.codici);
    EXPECT_EQ(r->lblTotale->text(), c.totale);
    EXPECT_EQ(r->titTipologia->text(), c.titolo);
    EXPECT_EQ(r->panInfo->text(), QStringLiteral("Il presente inventario contiene %1 articoli.").arg(c.codici.size()));
  }
}

TEST_F(Inventario, TotaliEValoriNonNumerici) {
  // Totals show at least two decimals and here up to four, so 1,23456 is rounded to 1,2346. In the
  // last case the second 1E308 would overflow a double and is skipped; then 1E308 - 1E308 + 5
  // leaves 5.
  const std::vector<std::pair<std::vector<QString>, QString>> casi = {
      {{"10"}, "€ 10,00"},
      {{"1,23456"}, "€ 1,2346"},
      {{"abc", "10"}, "€ 10,00"},  // listed, counted as 0
      {{"", "2,5"}, "€ 2,50"},
      // In file order, a value that would make the total infinite is skipped; later ones still count.
      {{"1E308", "1E308", "-1E308", "5"}, "€ 5,00"},
  };
  for (const auto& [valori, totale] : casi) {
    SCOPED_TRACE(totale.toStdString());
    std::vector<QByteArray> rec;
    // The size is read before the record is added, giving the distinct codes a0, a1 and so on in
    // file order.
    for (const QString& v : valori) rec.push_back(articolo("a" + QString::number(rec.size()), "t", v));
    scrivi(rec);
    auto r = apri("");
    // A value left out of the total still has its row, so the last case lists four articles.
    EXPECT_EQ(r->lstRecords->conta(), int(valori.size()));
    EXPECT_EQ(r->lblTotale->text(), totale);
    EXPECT_EQ(r->panInfo->text(), QStringLiteral("Il presente inventario contiene %1 articoli.").arg(valori.size()));
  }
}

TEST_F(Inventario, LaRigaDellInventario) {
  scrivi({record({{A::Codice, "K9"}, {A::Marca, "Acme"}, {A::Modello, "Z"}, {A::Costo, "2,50"},
                  {A::Giacenza, "4"}, {A::Valore, "10,00"}})});
  auto r = apri("");
  ASSERT_EQ(r->lstRecords->conta(), 1);
  // The code is padded to 30 characters, brand and model together to 40, the cost after its euro
  // sign to 12 and the stock to 12. The value closes the row without padding.
  EXPECT_EQ(r->lstRecords->riga(0), QStringLiteral("K9") + QString(28, ' ') + "  Acme Z" + QString(34, ' ') +
                                        "  Costo: € 2,50" + QString(8, ' ') + "  Giacenza: 4" + QString(11, ' ') +
                                        "  Valore: € 10,00");
}

TEST_F(Inventario, IlMenuApreLInventarioEChiudendoTornaAlLancio) {
  // Takes the launcher's place. The test never shows it, so finding it visible at the end proves
  // that leaving the menu brought it up.
  ui::Form avvio;
  ImpostaLanciatore(&avvio);
  menu->show();
  EXPECT_EQ(menu->focusWidget(), menu->txtTipologia);
  bool attesaDurante = false;
  QString titolo;
  modali.push_back([&](ui::Form* f) {
    // The waiting label is up just while the inventory is open, so it has to be read from inside
    // the handler.
    attesaDurante = menu->lblAttendere->isVisible();
    titolo = static_cast<TfrmRiepilogo*>(f)->titTipologia->text();
  });
  digita(menu->txtTipologia, "pneu");
  clic(menu->btnVisualizza);
  EXPECT_EQ(modaliMostrati, std::vector<QString>{"TfrmRiepilogo"});
  EXPECT_TRUE(attesaDurante);
  EXPECT_EQ(titolo, "pneu");
  EXPECT_FALSE(menu->lblAttendere->isVisible());  // hidden when the inventory closes
  clic(menu->imgEsci);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_TRUE(avvio.isVisible());
  // The form is a local that dies with this test, so the launcher must not keep pointing to it.
  ImpostaLanciatore(nullptr);
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

TEST_F(Inventario, LaStampaAggiungeIlTotale) {
  scrivi({articolo("a", "t", "10,5"), articolo("b", "t", "0,25")});
  auto r = apri("t");
  EXPECT_EQ(r->titoloStampa(), "Inventario merce - Tipologia: t");
  const QStringList righe = r->righeStampa();
  // Two articles, a separator and the total; stopping here on a wrong count keeps the indexes
  // below in range.
  ASSERT_EQ(righe.size(), 4);
  EXPECT_EQ(righe.mid(0, 2), r->lstRecords->righe());
  EXPECT_EQ(righe[2], "--------------------------");
  EXPECT_EQ(righe[3], "VALORE TOTALE: € 10,75");
}

TEST_F(Inventario, LaGuidaEUgualeSuiDueSchermi) {
  EXPECT_EQ(articles::TitoloGuidaRiepilogo(), "Applicazione Inventario Merce.");
  EXPECT_EQ(articles::TestoGuidaRiepilogo().split("\r\n\r\n").size(), 4);
  QStringList titoli;
  auto leggi = [&](ui::Form* f) { titoli << f->findChild<QLabel*>("lblTitolo")->text(); };
  // One handler for each guide window, in the order they open: first from the menu, then from the
  // inventory.
  modali = {leggi, leggi};
  menu->show();
  clic(menu->imgGuida);
  auto r = apri("");
  clic(r->imgGuida);
  EXPECT_EQ(modaliMostrati, (std::vector<QString>{"TfrmGuida", "TfrmGuida"}));
  EXPECT_EQ(titoli, (QStringList{"Applicazione Inventario Merce.", "Applicazione Inventario Merce."}));
}

TEST_F(Liste, TitoliDiStampa) {
  TfrmSottoscorta lista(card);
  // Unlike the window's caption, the print title has no leading space.
  EXPECT_EQ(lista.titoloStampa(), "Materiali in esaurimento");
}

}  // namespace
}  // namespace zt
