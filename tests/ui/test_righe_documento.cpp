// The item rows of the document editors, on a small stand-in screen.
#include <QApplication>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "support/Support.h"
#include "ui/RigheDocumento.h"

namespace {

// A document of a number, thirty rows of the editors' columns and a note.
const core::Tracciato kDocumento{
    {"Numero", 10},
    core::Serie("Quant", 30, 6),
    core::Serie("Codice", 30, 20),
    core::Serie("Descrizione", 30, 55),
    core::Serie("Prezzo", 30, 10),
    core::Serie("PercSconto", 30, 6),
    core::Serie("Importo", 30, 10),
    core::Serie("Esente", 30, 2),
    {"Note", 250},
};

// Each value is the place, counted from 0, of a column in the table Documento hands to
// RigheDocumento, so both orders must change together. Mag, the eighth entry, is the one given to
// suPulsante below.
enum { Quant, Codice, Desc, Prezzo, Sconto, Importo, Es, Mag };

class Documento : public ui::Form {
 public:
  Documento() {
    using C = ui::ColonnaRighe;
    // In the typed columns the sixth value is the capacity, equal to that of the matching series
    // in kDocumento. Columns without typing give 0 there, and impMag names no series, which keeps
    // it out of legami.
    righe = new ui::RigheDocumento(
        this,
        {
            {"txtQuant", C::Testo, "Quant", "Quant.", 54, 6, ui::Filtro::CifreVirgola, Qt::AlignHCenter},
            {"txtCodice", C::Testo, "Codice", "Codice articolo:", 142, 20},
            {"txtDesc", C::Testo, "Descrizione", "Descrizione:", 300, 55},
            {"txtPrezzo", C::Testo, "Prezzo", "Prezzo:", 108, 10, ui::Filtro::CifreVirgola, Qt::AlignRight},
            {"txtPercSconto", C::Testo, "PercSconto", "% Sc.", 54, 6, ui::Filtro::CifreVirgola, Qt::AlignHCenter},
            {"txtImporto",
             C::Importo,
             "Importo",
             "Importo tot.",
             108,
             0,
             {},
             Qt::AlignRight,
             false,
             false,
             "",
             "",
             true},
            {"chkEs", C::Spunta, "Esente", "Es.", 26, 0, {}, Qt::AlignLeft, false, true, "Esente."},
            {"impMag", C::Pulsante, nullptr, "", 22, 0, {}, Qt::AlignLeft, false, false, "Importa.", "importa"},
        },
        {"Avanti.", "Indietro.", "PRODOTTI E SERVIZI FORNITI"});
    // Made after the rows because Qt's default tab chain follows the order of creation: Tab from
    // the last stop of a page has to arrive here once the fields of the hidden pages are passed
    // over.
    txtNote = new ui::Edit(this, "txtNote");
    auto* l = new QVBoxLayout(this);
    l->addWidget(righe->pagine());
    l->addWidget(txtNote);
  }
  ui::RigheDocumento* righe;
  ui::Edit* txtNote;

  // Searches the whole tree below the form, so a field is found however deep its page nests it.
  // The result is null when the name is unknown or belongs to a widget of another type.
  template <class T = QWidget>
  T* trova(const QString& nome) const {
    return findChild<T*>(nome);
  }
};

class Righe : public zt::ScreenTest {
 protected:
  void SetUp() override {
    zt::ScreenTest::SetUp();
    f = std::make_unique<Documento>();
    f->show();
    // Focus and isVisible checks mean something only in a shown, active window:
    // QApplication::focusWidget() stays null while no window of the program is active. A failed
    // wait ends SetUp, and googletest then skips the test body.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->activateWindow();
    QApplication::setActiveWindow(f.get());
  }
  void TearDown() override {
    f.reset();
    zt::ScreenTest::TearDown();
  }
  // A wrong name is recorded as a failure together with the name itself, and the null is still
  // passed on to the caller.
  QWidget* w(const QString& nome) const {
    QWidget* r = f->trova(nome);
    EXPECT_NE(r, nullptr) << nome.toStdString();
    return r;
  }
  int visibile() const { return f->righe->paginaVisibile(); }
  static QString nn(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

  std::unique_ptr<Documento> f;
};

}  // namespace

TEST_F(Righe, ThirtyNamedRowsOnSixPagesOfFive) {
  for (int k = 1; k <= 30; ++k) {
    SCOPED_TRACE(k);
    // Integer division gives five rows to a page: row 5 gives 9 / 5 = 1, row 6 gives 10 / 5 = 2,
    // row 30 gives 34 / 5 = 6.
    QWidget* pagina = w("grpPage" + nn((k + 4) / 5));
    for (const char* nome : {"txtQuant", "txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "txtImporto", "chkEs",
                             "impMag", "lblNum", "effQuant", "effPercSconto", "shpImporto"})
      EXPECT_TRUE(pagina->isAncestorOf(w(nome + nn(k)))) << nome;
    EXPECT_EQ(f->trova<QLabel>("lblNum" + nn(k))->text(), QString::number(k) + ".");
    EXPECT_EQ(f->trova<QLabel>("txtImporto" + nn(k))->text(), "0,00");
    EXPECT_FALSE(w("effDesc" + nn(k))->isVisible());
  }
  EXPECT_EQ(f->findChildren<ui::Edit*>(QRegularExpression("^txtQuant\\d\\d$")).size(), 30);
  EXPECT_EQ(f->trova<ui::Edit>("txtDesc17")->lunghezzaMassima(), 55);
  // alignment() also carries the vertical bits, so they are masked off before comparing.
  EXPECT_EQ(f->trova<ui::Edit>("txtPrezzo30")->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  for (int p = 1; p <= 6; ++p) {
    EXPECT_EQ(w("grpPage" + nn(p))->isVisible(), p == 1);
    // Titles and arrows are named by page letter where the groups use a number: page 1 is A, page
    // 6 is F.
    const QString x(QChar('A' + p - 1));
    for (const char* titolo : {"titQuant_", "titPercSconto_", "titEs_"})
      EXPECT_TRUE(w("grpPage" + nn(p))->isAncestorOf(w(titolo + x)));
  }
  EXPECT_EQ(visibile(), 1);
  // Typing is limited; text written by code stays whole.
  zt::digita(f->trova<ui::Edit>("txtQuant01"), "1234567");
  // The seventh digit is refused, yet setText below keeps all eight. QLineEdit's own maxLength
  // would cut both, so the limit has to act on typing alone.
  EXPECT_EQ(f->trova<ui::Edit>("txtQuant01")->text(), "123456");
  f->trova<ui::Edit>("txtQuant02")->setText("12345678");
  EXPECT_EQ(f->trova<ui::Edit>("txtQuant02")->text(), "12345678");
}

TEST_F(Righe, EnterLeadsAlongItsRowAndStaysInIt) {
  // The two ends of page 1, the first row of page 2 and the last row of all: the places where
  // Enter could slip into another row or page.
  for (int k : {1, 5, 6, 30}) {
    SCOPED_TRACE(k);
    zt::fuoco(w("txtQuant" + nn(k)));
    // txtImporto is missing from the chain because it is a label, so Enter goes from the discount
    // straight to the check box.
    for (const char* dopo : {"txtCodice", "txtDesc", "txtPrezzo", "txtPercSconto", "chkEs"}) {
      zt::premi(QApplication::focusWidget(), Qt::Key_Return);
      EXPECT_EQ(QApplication::focusWidget(), w(dopo + nn(k))) << dopo;
    }
    EXPECT_EQ(visibile(), (k + 4) / 5);
  }
  // The field that held the focus shows its rectangle only while it has it.
  zt::fuoco(w("txtPrezzo06"));
  EXPECT_TRUE(w("effPrezzo06")->isVisible());
  zt::premi(w("txtPrezzo06"), Qt::Key_Return);
  EXPECT_FALSE(w("effPrezzo06")->isVisible());
  EXPECT_TRUE(w("effPercSconto06")->isVisible());
}

TEST_F(Righe, PageArrowsAndTab) {
  // The expected focus is the first field of the page arrived at, row 5 * (page - 1) + 1: page 2
  // starts at row 6, page 6 at row 26.
  struct Caso {
    const char* freccia;
    int da, a;
    const char* fuoco;
  } casi[] = {{"imgAvanti_A", 1, 2, "txtQuant06"},
              {"imgAvanti_E", 5, 6, "txtQuant26"},
              {"imgIndietro_C", 3, 2, "txtQuant06"},
              {"imgIndietro_B", 2, 1, "txtQuant01"}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.freccia);
    f->righe->mostraPagina(c.da);
    // Starts from the last row of the page, for example row 15 on page 3, so the focus has to move
    // to reach the expected field.
    zt::fuoco(w("txtDesc" + nn(c.da * 5)));
    zt::clic(w(c.freccia));
    EXPECT_EQ(visibile(), c.a);
    EXPECT_EQ(QApplication::focusWidget(), w(c.fuoco));
    EXPECT_FALSE(w("effDesc" + nn(c.da * 5))->isVisible());
  }
  // The first page's back arrow and the last page's forward arrow do nothing.
  for (auto [p, freccia] : {std::pair{1, "imgIndietro_A"}, std::pair{6, "imgAvanti_F"}}) {
    f->righe->mostraPagina(p);
    zt::clic(w(freccia));
    EXPECT_EQ(visibile(), p) << freccia;
  }
  // Tab moves along the line in the number fields too, and never into a hidden page.
  f->righe->mostraPagina(1);
  zt::fuoco(w("txtQuant01"));
  zt::premi(w("txtQuant01"), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w("txtCodice01"));
  zt::fuoco(w("chkEs05"));
  zt::premi(w("chkEs05"), Qt::Key_Tab);
  // Had Tab entered row 6, that field would have brought up page 2, so the page number is checked
  // along with the focus.
  EXPECT_EQ(visibile(), 1);
  EXPECT_EQ(QApplication::focusWidget(), w("txtNote"));
}

TEST_F(Righe, AFieldTakingTheFocusBringsItsPage) {
  zt::fuoco(w("txtCodice02"));
  // As a refused save or a lookup does: the focus given from code.
  f->trova<ui::Edit>("txtPrezzo23")->setFocus(Qt::OtherFocusReason);
  // Row 23 is on page (23 + 4) / 5 = 5. Qt only remembers a focus request for a hidden widget, so
  // the field can hold the focus here only because its page was brought up.
  EXPECT_EQ(visibile(), 5);
  EXPECT_TRUE(w("txtPrezzo23")->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), w("txtPrezzo23"));
  EXPECT_TRUE(w("effPrezzo23")->isVisible());
  EXPECT_FALSE(w("effCodice02")->isVisible());
  // Showing another page takes the focus out of the one going away, without
  // entering some other field on the way.
  f->righe->mostraPagina(1);
  EXPECT_FALSE(w("effPrezzo23")->isVisible());
  // Qt normally passes the focus of a widget being hidden to the next one in the tab chain; null
  // shows that it was dropped instead.
  EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

// The series start where the one before ends: Quant at 11, Codice at 11 + 30 * 7 = 221,
// Descrizione at 221 + 30 * 21 = 851, Prezzo at 851 + 30 * 56 = 2531. Row k then adds k - 1
// fields, so Descrizione02 is at 851 + 56 = 907.
TEST_F(Righe, LegamiPairEachControlWithItsElementOfTheSeries) {
  // Hand-computed: Numero takes 11 bytes, then each series 30 fields of capacity + 1.
  const struct {
    const char* controllo;
    const char* campo;
    int offset;
  } casi[] = {{"txtQuant01", "Quant01", 11},
              {"txtQuant30", "Quant30", 11 + 29 * 7},
              {"txtCodice01", "Codice01", 221},
              {"txtDesc02", "Descrizione02", 221 + 630 + 56},
              {"txtPrezzo30", "Prezzo30", 2531 + 29 * 11},
              {"txtPercSconto01", "PercSconto01", 2861},
              {"txtImporto30", "Importo30", 3071 + 29 * 11},
              {"chkEs30", "Esente30", 3401 + 29 * 3}};
  EXPECT_EQ(kDocumento.dimensione(), 3491 + 251);
  const std::vector<ui::Legame> legami = f->righe->legami(kDocumento);
  EXPECT_EQ(legami.size(), 7u * 30u);
  for (const auto& c : casi) {
    SCOPED_TRACE(c.controllo);
    auto it =
        std::find_if(legami.begin(), legami.end(), [&](const ui::Legame& l) { return l.controllo == w(c.controllo); });
    ASSERT_NE(it, legami.end());
    EXPECT_STREQ(kDocumento.nome(it->campo), c.campo);
    EXPECT_EQ(kDocumento.offset(it->campo), c.offset);
  }
  // No button is paired; the amounts are numbers a save must not cut.
  for (const ui::Legame& l : legami) {
    EXPECT_FALSE(l.controllo->objectName().startsWith("impMag"));
    EXPECT_EQ(l.numerico, l.controllo->objectName().startsWith("txtImporto"))
        << l.controllo->objectName().toStdString();
  }
}

TEST_F(Righe, HintsOfTheColumnsAndArrows) {
  const auto s = f->righe->suggerimenti();
  // A control without an entry gives "(none)", which keeps a missing hint apart from an empty one.
  auto frase = [&](const QString& nome) {
    for (const auto& x : s)
      if (x.controllo == w(nome)) return x.frase;
    return QString("(none)");
  };
  EXPECT_EQ(frase("chkEs17"), "Esente.");
  EXPECT_EQ(frase("impMag30"), "Importa.");
  EXPECT_EQ(frase("imgAvanti_E"), "Avanti.");
  EXPECT_EQ(frase("imgIndietro_B"), "Indietro.");
  EXPECT_EQ(frase("imgIndietro_A"), "(none)");
  EXPECT_EQ(frase("imgAvanti_F"), "(none)");
  EXPECT_EQ(frase("txtQuant01"), "(none)");
  const auto sfondo = f->righe->sfondo();
  for (const char* nome : {"grpPage06", "shpAvanti_A", "shpIndietro_F", "titProdotti_C", "shpImporto30"})
    EXPECT_NE(std::find(sfondo.begin(), sfondo.end(), w(nome)), sfondo.end()) << nome;
  // A row button reports its row.
  int riga = 0;
  f->righe->suPulsante(Mag, [&](int k) { riga = k; });
  // Row 12 is on page 3, which must be showing before its button can be clicked; the handler gets
  // the row counted from 1.
  f->righe->mostraPagina(3);
  zt::clic(w("impMag12"));
  EXPECT_EQ(riga, 12);
}
