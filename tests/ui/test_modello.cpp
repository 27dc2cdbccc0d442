// A document template read from its text: statements, repeated rows, fixed
// texts, and the lines it refuses.
#include <stdexcept>

#include <gtest/gtest.h>

#include "ui/Documento.h"

namespace zt {
namespace {

// One template holds each kind of statement, and the objects are then checked by position, so they
// must come out in the order of the lines. The first line carries an unpaired quote, which would
// be refused in a statement but must not count inside a comment.
TEST(Modello, LetturaERigheRipetute) {
  const ui::ModelloDocumento m = ui::LeggiModello(QStringLiteral(
      "# a comment \"with quotes\n"
      "nome  Foglio di prova\n"
      "unita mm\n"
      "margine 12.5\n"
      "\n"
      "cornice  shpA  1 2 3 4 sfondo=#E6E6FA\n"
      "testo    titA  5 6 7 8  6 grassetto destra vcentro \"Prezzo  [x] #1 \"\n"
      "testo    txtC##  1 10 5 2  8 centro righe=3 passo=2.5\n"
      "linea    linB  0 1 9 0\n"));
  EXPECT_EQ(m.nome, "Foglio di prova");
  EXPECT_EQ(m.unita, ui::Unita::Millimetri);
  EXPECT_EQ(m.margine, 12.5);
  // The frame and the fixed text give one object each, the repeated text three and the line one: 1
  // + 1 + 3 + 1 = 6.
  ASSERT_EQ(m.oggetti.size(), 6u);
  EXPECT_EQ(m.oggetti[0].tipo, ui::OggettoReport::Tipo::Rettangolo);
  EXPECT_EQ(m.oggetti[0].sfondo, QColor(0xE6, 0xE6, 0xFA));
  const ui::OggettoModello& t = m.oggetti[1];
  // Inside quotes the double blank, the "#" and the trailing blank are kept as written.
  EXPECT_EQ(t.testo, "Prezzo  [x] #1 ");
  EXPECT_EQ(t.punti, 6);
  EXPECT_TRUE(t.grassetto);
  EXPECT_EQ(t.allineaO, ui::AllineaO::Destra);
  EXPECT_EQ(t.allineaV, ui::AllineaV::Centro);
  for (int k = 0; k < 3; ++k) {
    // The repeated rows take places 2 to 4, so the line that follows them is at 5.
    const ui::OggettoModello& c = m.oggetti[size_t(2 + k)];
    // "##" becomes the row number in two digits, counted from 1; with y=10 and passo=2.5 the rows
    // start at 10, 12.5 and 15.
    EXPECT_EQ(c.nome, QStringLiteral("txtC0%1").arg(k + 1));
    EXPECT_DOUBLE_EQ(c.y, 10 + 2.5 * k);
    EXPECT_EQ(c.allineaO, ui::AllineaO::Centro);
  }
  EXPECT_EQ(m.oggetti[5].tipo, ui::OggettoReport::Tipo::Linea);
  EXPECT_EQ(m.oggetti[5].w, 9);
}

TEST(Modello, RigheMalformateRifiutate) {
  // Each string is a whole template with one fault, so a throw can only come from that fault. "##"
  // and righe need each other: either one alone is refused.
  for (const char* riga : {"testo txtA 1 2 3", "foglio txtA 1 2 3 4", "testo txtA 1 2 x 4", "testo txtA 1 2 3 4 8 obliquo",
                           "cornice shpA 1 2 3 4 sfondo=#nonvalido", "testo txtA 1 2 3 4 8 \"aperto",
                           "testo txtA## 1 2 3 4 8", "testo txtA 1 2 3 4 8 righe=3 passo=1", "unita pollici",
                           "cornice shpA 1 2 3 4 9"}) {
    EXPECT_THROW(ui::LeggiModello(QString::fromUtf8(riga)), std::invalid_argument) << riga;
  }
}

// A repeated object's count: a whole number from 1 to 99 whose last row ends
// on the page (A4 less the margin on both sides, 277 mm here), the margin and
// units counted wherever the template states them.
TEST(Modello, RigheRipetuteEntroLaPagina) {
  // The last row ends at y + (righe - 1) * passo + height: 28 rows reach 270 + 7 = 277 and just
  // fit, 29 reach 287. A margin of 11 leaves 297 - 22 = 275, so the same 28 rows no longer fit.
  // 100 rows at 0.1 end at 9.9, so there only the limit on the count refuses them.
  const struct {
    const char* testo;
    size_t oggetti;  // 0: refused
  } casi[] = {
      {"unita mm\ntesto txtA## 1 0 3 7 8 righe=28 passo=10", 28},
      {"unita mm\ntesto txtA## 1 0 3 7 8 righe=29 passo=10", 0},
      {"testo txtA## 1 0 3 7 8 righe=28 passo=10\nunita mm\nmargine 11", 0},
      {"unita mm\ntesto txtA## 1 0 3 7 8 righe=1", 1},
      {"unita mm\ntesto txtA## 1 0 3 0 8 righe=99 passo=0.1", 99},
      {"unita mm\ntesto txtA## 1 0 3 0 8 righe=100 passo=0.1", 0},
      {"testo txtA## 1 2 3 4 8 righe=1e20 passo=1", 0},
      {"testo txtA## 1 2 3 4 8 righe=3000000 passo=0.0001", 0},
      {"testo txtA## 1 2 3 4 8 righe=0 passo=1", 0},
      {"testo txtA 1 2 3 4 8 righe=0", 0},
      {"testo txtA## 1 2 3 4 8 righe=-2 passo=1", 0},
      {"testo txtA## 1 2 3 4 8 righe=2.5 passo=1", 0},
      {"testo txtA## 1 2 3 4 8 righe=nan passo=1", 0},
      {"testo txtA## 1 2 3 4 8 righe=3 passo=0", 0},
      {"testo txtA## 1 2 3 4 8 righe=3 passo=-1", 0},
      {"testo txtA## 1 2 3 4 8 righe=3 passo=inf", 0},
  };
  for (const auto& c : casi) {
    const QString testo = QString::fromUtf8(c.testo);
    if (c.oggetti == 0) {
      EXPECT_THROW(ui::LeggiModello(testo), std::invalid_argument) << c.testo;
      continue;
    }
    const ui::ModelloDocumento m = ui::LeggiModello(testo);
    // Must stop the test on a mismatch, as back() on an empty list is undefined.
    ASSERT_EQ(m.oggetti.size(), c.oggetti) << c.testo;
    // The last name shows that numbering reaches the count, padded to two digits: txtA01 for one
    // row, txtA28 for 28.
    EXPECT_EQ(m.oggetti.back().nome, QStringLiteral("txtA%1").arg(c.oggetti, 2, 10, QLatin1Char('0')));
  }
}

}  // namespace
}  // namespace zt
