// The article export: the grid, the questions and the bytes of Magazzino.xls.
#include <sys/stat.h>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTest>
#include <functional>

#include "ArticoliTest.h"
#include "articles/ExpMagazzino.h"
#include "core/Testo.h"

namespace zt {
namespace {

QByteArray Intestazione() {
  return XlsTitoli({
      {"Codice articolo", 250}, {"Tipologia", 250}, {"Marca", 250}, {"Modello", 250}, {"Descrizione", 400},
      {"Accessori", 400}, {"Fornitore", 250}, {"Recapito preferenziale", 250}, {"Data acquisto", 200},
      {"Estremi documento acquisto", 350}, {"Modalit\xE0 ordine merce", 350}, {"Giacenza", 200}, {"Costo", 200},
      {"Valore", 200}, {"Prezzo senza IVA", 200}, {"Perc. IVA", 150}, {"Prezzo con IVA", 200},
      {"Collocazione in magazzino", 350}, {"Altezza", 200}, {"Larghezza", 200}, {"Lunghezza", 200},
      {"Scadenza", 200}, {"Note", 400}});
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
  // Every heading shows whole, the long ones too.
  QHeaderView* h = e->grdRecords->horizontalHeader();
  for (int c = 0; c < 24; ++c)
    EXPECT_GT(h->sectionSize(c), h->fontMetrics().horizontalAdvance(h->model()->headerData(c, Qt::Horizontal).toString()))
        << c;
  EXPECT_EQ(h->sectionSize(1), 150);
  EXPECT_EQ(cella(*e, 0, 0), "");
  clic(e->cmdEsporta);
  EXPECT_EQ(dlg.testi(), (QStringList{ui::kDomandaEsporta, ui::kDomandaApri}));
  QByteArray atteso = XlsTesta("Magazzino") + Intestazione();
  for (int r = 0; r < 10; ++r) atteso += XlsRiga(std::vector<QByteArray>(23));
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
  EXPECT_EQ(leggiFile("Magazzino.xls"),
            XlsTesta("Magazzino") + Intestazione() + XlsRiga(prima) + XlsRiga(seconda) + "</table></body></html>");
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
            AvvisoCartellaAlPosto("Attenzione: il sistema non permette di esportare i dati.", dir + "Magazzino.xls"));
  EXPECT_TRUE(QDir(dir + "Magazzino.xls/aperto").exists());
  EXPECT_TRUE(aperti.isEmpty());
}

// An archive that could not be read leaves the grid without its records: the
// screen says so as it opens, and exporting it would replace the last good
// file with an empty one and call that a success.
TEST_F(Esporta, ArchivioIlleggibileNonSostituisceIlFile) {
  QDir().mkpath(dir + "Magazzino.pro");
  scriviFile("Magazzino.xls", "esportazione precedente");
  const QString cartella = AvvisoCartellaAlPosto(core::kMessaggioArchivio, dir + "Magazzino.pro");
  auto e = apri();
  ASSERT_EQ(dlg.testi(), QStringList{cartella});
  EXPECT_EQ(dlg.boxes[0].tipo, Box::Notifica);
  EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
  EXPECT_EQ(e->grdRecords->model()->rowCount(), 10);
  clic(e->cmdEsporta);
  ASSERT_EQ(dlg.testi(), (QStringList{cartella, ui::kDomandaEsporta, cartella}));
  EXPECT_EQ(dlg.boxes[2].icona, ui::Icona::Avviso);
  EXPECT_EQ(leggiFile("Magazzino.xls"), "esportazione precedente");
  EXPECT_TRUE(aperti.isEmpty());
}

// A pipe in place of the archive is named as the screen opens. "Esporta"
// looks at the file again: mended meanwhile, its records are read and
// exported; still unreadable, the notice is about what it is now.
TEST_F(Esporta, UnArchivioNonAdattoSiDiceAllApertura) {
  const QString pipe = "Attenzione: il file " + dir +
                       "Magazzino.pro non è un file normale ma una pipe con nome: il programma non la apre, perché "
                       "resterebbe in attesa senza fine.\n\r\n\rRinominare o eliminare " +
                       dir + "Magazzino.pro (se si possiede una copia di sicurezza del file, rimetterla al suo posto).";
  std::vector<QByteArray> riga(23);
  riga[0] = "A1";
  riga[11] = "1";
  const struct {
    const char* caso;
    std::function<void()> dopo;  // what becomes of the pipe while the screen is open
    QStringList avvisi;          // after the question
    QByteArray esportato;
    QString cella;  // the grid's first code afterwards
  } casi[] = {
      {"riparato",
       [&] {
         ASSERT_TRUE(QFile::remove(dir + "Magazzino.pro"));
         archivio({"A1"});
       },
       {ui::kDomandaApri},
       XlsTesta("Magazzino") + Intestazione() + XlsRiga(riga) + "</table></body></html>",
       "A1"},
      {"ancora rotto",
       [&] {
         ASSERT_TRUE(QFile::remove(dir + "Magazzino.pro"));
         ASSERT_TRUE(QDir(dir).mkdir("Magazzino.pro"));
       },
       {AvvisoCartellaAlPosto(core::kMessaggioArchivio, dir + "Magazzino.pro")},
       "esportazione precedente",
       ""},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    QFile::remove(dir + "Magazzino.pro");
    QDir(dir).rmdir("Magazzino.pro");
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir + "Magazzino.pro").constData(), 0600), 0);
    scriviFile("Magazzino.xls", "esportazione precedente");
    dlg.boxes.clear();
    auto e = apri();
    ASSERT_EQ(dlg.testi(), QStringList{pipe});
    EXPECT_EQ(dlg.boxes[0].icona, ui::Icona::Avviso);
    EXPECT_EQ(e->grdRecords->model()->rowCount(), 10);
    c.dopo();
    dlg.boxes.clear();
    clic(e->cmdEsporta);
    EXPECT_EQ(dlg.testi(), QStringList{ui::kDomandaEsporta} + c.avvisi);
    EXPECT_EQ(leggiFile("Magazzino.xls"), c.esportato);
    EXPECT_EQ(cella(*e, 0, 1), c.cella);
  }
  EXPECT_EQ(aperti, QStringList{'"' + dir + "Magazzino.xls\""});
}

TEST_F(Esporta, DidascaliaEGuida) {
  auto e = apri();
  EXPECT_EQ(e->caption(), " Esporta archivio prodotti e servizi in Microsoft Excel");
  EXPECT_EQ(e->panInfo->text(), "Esportazione archivio in Microsoft Excel.");
  EXPECT_EQ(articles::TitoloGuidaExpMagazzino(), "Esportazione archivio beni e servizi in Microsoft Excel.");
  EXPECT_EQ(articles::TestoGuidaExpMagazzino().split("\r\n\r\n").size(), 3);
  const std::pair<QWidget*, QString> frasi[] = {
      {e->cmdEsporta, "Esporta l'archivio in formato Microsoft Excel."},
      {e->cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
      {e->cmdEsci, "Esci da questo ambiente di lavoro."},
  };
  for (const auto& [w, frase] : frasi) {
    QEnterEvent ev(QPointF(2, 2), QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)));
    QApplication::sendEvent(w, &ev);
    EXPECT_EQ(e->panInfo->text(), frase);
  }
  QMouseEvent m(QEvent::MouseMove, QPointF(2, 2), e->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(e.get(), &m);
  EXPECT_EQ(e->panInfo->text(), "");

  QString titolo;
  modali.push_back([&](ui::Form* f) { titolo = f->findChild<QLabel*>("lblTitolo")->text(); });
  clic(e->cmdGuida);
  EXPECT_EQ(modaliMostrati, std::vector<QString>{"TfrmGuida"});
  EXPECT_EQ(titolo, articles::TitoloGuidaExpMagazzino());
  clic(e->cmdEsci);
  EXPECT_FALSE(e->isVisible());
}

// A column of two fields joined: the grid shows the join, the file the join trimmed.
TEST_F(Esporta, LaColonnaDoppiaNellaGriglia) {
  ui::ModelloGriglia m({{"Nome", "Nome", 100, A::Marca, A::Modello}, {"Codice", "Codice", 50, A::Codice, -1, true}});
  const QByteArray r1 = record({{A::Codice, "C1"}, {A::Modello, "Rossi"}});
  const QByteArray r2 = record({{A::Codice, "C2"}, {A::Marca, "Anna"}, {A::Modello, "Bianchi"}});
  m.aggiungiRecord(core::RecordGrezzo(A::tracciato(), r1.constData()));
  m.aggiungiRecord(core::RecordGrezzo(A::tracciato(), r2.constData()));
  m.fine();
  EXPECT_EQ(m.testo(0, 0), "1");
  EXPECT_EQ(m.testo(0, 1), " Rossi");
  EXPECT_EQ(m.testo(1, 1), "Anna Bianchi");
  const QByteArray b = core::TabellaExcelInByte("S", {{"Nome", 100, false}, {"Codice", 50, true}}, m);
  EXPECT_TRUE(b.contains("<tr><td style=\"text-align: left;\">Rossi</td><td style=\"text-align: right;\">C1</td></tr>"
                         "<tr><td style=\"text-align: left;\">Anna Bianchi</td>"));
}

// The grid stores its cells a scanned block at a time: every cell reads back
// from its own block, empty cells and block edges included.
TEST_F(Esporta, LeCelleDiPiuBlocchi) {
  ui::ModelloGriglia m({{"Codice", "Codice", 50, A::Codice}, {"Note", "Note", 50, A::Note}});
  QByteArray primo, secondo;
  for (const char* c : {"", "B", "C"}) primo += record({{A::Codice, c}, {A::Note, c[0] ? "n" : ""}});
  for (const char* c : {"D", "E"}) secondo += record({{A::Codice, c}, {A::Note, " nota "}});
  m.aggiungiBlocco(A::tracciato(), primo.constData(), 3);
  m.aggiungiBlocco(A::tracciato(), secondo.constData(), 2);
  m.fine();
  QStringList celle;
  for (int r = 0; r < m.rowCount(); ++r) celle << m.testo(r, 0) + "|" + m.testo(r, 1) + "|" + m.testo(r, 2);
  EXPECT_EQ(celle, (QStringList{"1||", "2|B|n", "3|C|n", "4|D|nota", "5|E|nota"}));
}

// Long texts, a length byte past the field's room and the record's last
// field read back whole and alone: nothing of a neighbour, nothing past the
// record (the block is exactly its records' size).
TEST_F(Esporta, LeCelleLungheEAlBordoDelRecord) {
  const core::Tracciato& t = A::tracciato();
  const int ultimo = t.numeroCampi() - 1;
  const QString lunga = QString("Descrizione lunga ").repeated(4).trimmed();  // more than two chunks
  const QString piena(t.capacita(A::Marca), QChar('m'));
  ui::ModelloGriglia m({{"Descrizione", "D", 50, A::Descrizione},
                        {"Marca", "M", 50, A::Marca},
                        {"Modello", "M", 50, A::Modello},
                        {"Ultimo", "U", 50, ultimo}});
  QByteArray r = record({{A::Descrizione, lunga}, {A::Marca, piena}, {A::Modello, "x"}, {ultimo, "fine"}});
  r[t.offset(A::Marca)] = char(255);  // reads as the field's room
  QByteArray blocco = r + record({{ultimo, QString(t.capacita(ultimo), QChar('z'))}});
  blocco.squeeze();
  m.aggiungiBlocco(t, blocco.constData(), 2);
  m.fine();
  EXPECT_EQ(m.testo(0, 1), lunga);
  EXPECT_EQ(m.testo(0, 2), piena);
  EXPECT_EQ(m.testo(0, 3), "x");
  EXPECT_EQ(m.testo(0, 4), "fine");
  EXPECT_EQ(m.testo(1, 1), "");
  EXPECT_EQ(m.testo(1, 4), QString(t.capacita(ultimo), QChar('z')));
}

// A member may let the user retype some columns: the file gets the cells as the grid shows them.
TEST_F(Esporta, LeColonneModificabiliSiRiscrivonoPrimaDiEsportare) {
  scriviFile("Magazzino.pro", record({{A::Codice, "C1"}, {A::Note, "vecchia"}}));
  ui::DescrizioneEsportazione d;
  d.archivio = [] { return core::FileMagazzino(); };
  d.tracciato = &A::tracciato();
  d.foglio = "S";
  d.file = "Prova.xls";
  d.colonne = {{"Codice", "Codice", 50, A::Codice}, {"Note", "Note", 50, A::Note, -1, false, true}};
  ui::SchermoEsportazione e(card, d);
  e.show();
  // F2 opens the cell's editor where the column allows it.
  auto scrivi = [&](int colonna, const QString& testo) {
    e.grdRecords->setCurrentIndex(e.grdRecords->model()->index(0, colonna));
    QTest::keyClick(e.grdRecords, Qt::Key_F2);
    auto* editor = e.grdRecords->viewport()->findChild<QLineEdit*>();
    if (!editor) return;
    editor->selectAll();
    QTest::keyClicks(editor, testo);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();  // the grid takes the text on its next turn
  };
  scrivi(1, "X9");       // read-only: the typing goes nowhere
  scrivi(2, "nuova <");  // retyped
  EXPECT_EQ(e.grdRecords->model()->index(0, 1).data().toString(), "C1");
  EXPECT_EQ(e.grdRecords->model()->index(0, 2).data().toString(), "nuova <");
  clic(e.cmdEsporta);
  EXPECT_TRUE(leggiFile("Prova.xls").contains("<tr><td style=\"text-align: left;\">C1</td>"
                                              "<td style=\"text-align: left;\">nuova &lt;</td></tr>"));
  EXPECT_EQ(leggiFile("Magazzino.pro"), record({{A::Codice, "C1"}, {A::Note, "vecchia"}}));

  // The article export has no such column.
  auto art = apri();
  art->grdRecords->setCurrentIndex(art->grdRecords->model()->index(0, 23));
  QTest::keyClick(art->grdRecords, Qt::Key_F2);
  EXPECT_EQ(art->grdRecords->viewport()->findChild<QLineEdit*>(), nullptr);
}

// The grid draws its cells exactly as the style's own item drawing with the
// view's grid lines would: texts cut with their ellipsis, alternate rows,
// the current cell and a selected row, scrolled sideways or not.
TEST_F(Esporta, LaGrigliaSiDisegnaComeLoStile) {
  QByteArray dati;
  for (int i = 0; i < 30; ++i)
    dati += record({{A::Codice, QString("VIT-%1").arg(i)},
                     {A::Descrizione, "Vite a testa esagonale M8x40 zincata, confezione da 100 pezzi"},
                     {A::Marca, "Würth"}, {A::Prezzo, "1.234,56"}, {A::Note, i % 2 ? "perché €" : ""}});
  scriviFile("Magazzino.pro", dati);
  auto nostra = apri();
  auto stile = apri();
  stile->grdRecords->setItemDelegate(new QStyledItemDelegate(stile->grdRecords));
  stile->grdRecords->setShowGrid(true);
  for (auto* g : {nostra->grdRecords, stile->grdRecords}) {
    g->selectRow(4);
    g->setCurrentIndex(g->model()->index(2, 5));
  }
  for (int x : {0, 333, 5000}) {
    nostra->grdRecords->horizontalScrollBar()->setValue(x);
    stile->grdRecords->horizontalScrollBar()->setValue(x);
    const QImage a = nostra->grdRecords->grab().toImage(), b = stile->grdRecords->grab().toImage();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(a == b) << "scorsa di " << x;
  }
}

// The spreadsheet program reads the file back with every row and column.
TEST_F(Esporta, LibreOfficeLeggeOgniRigaEColonna) {
  const QString soffice = QStandardPaths::findExecutable("soffice");
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  scriviFile("Magazzino.pro",
             record({{A::Codice, "A1"}, {A::Tipologia, "Viti & bulloni"}, {A::Descrizione, "viti <M8> per più usi"},
                     {A::Fornitore, "Ditta \"Rossi\""}, {A::Note, "a>b"}}) +
                 record({{A::Codice, "B2"}, {A::Marca, "Acme"}, {A::Modello, "Z-1"}}) +
                 record({{A::Codice, "C3"}, {A::Note, "perché"}}));
  auto e = apri();
  dlg.risposte = {true, false};
  clic(e->cmdEsporta);
  ASSERT_TRUE(esisteFile("Magazzino.xls"));

  QString errore;
  const std::vector<QStringList> righe = LeggiConLibreOffice(soffice, dir + "Magazzino.xls", dir, &errore);
  ASSERT_EQ(righe.size(), 4u) << errore.toStdString();
  for (const QStringList& r : righe) EXPECT_EQ(r.size(), 23) << r.join('|').toStdString();
  EXPECT_EQ(righe[0][0], "Codice articolo");
  EXPECT_EQ(righe[0][10], "Modalità ordine merce");
  EXPECT_EQ(righe[1][0], "A1");
  EXPECT_EQ(righe[1][1], "Viti & bulloni");
  EXPECT_EQ(righe[1][4], "viti <M8> per più usi");
  EXPECT_EQ(righe[1][6], "Ditta \"Rossi\"");
  EXPECT_EQ(righe[1][22], "a>b");
  EXPECT_EQ(righe[2][2], "Acme");
  EXPECT_EQ(righe[2][3], "Z-1");
  EXPECT_EQ(righe[3][0], "C3");
  EXPECT_EQ(righe[3][22], "perché");
}

}  // namespace
}  // namespace zt
