// A document template read from its text: statements, repeated rows, fixed
// texts, and the lines it refuses.
#include <stdexcept>

#include <gtest/gtest.h>

#include "ui/Documento.h"

namespace zt {
namespace {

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
  ASSERT_EQ(m.oggetti.size(), 6u);
  EXPECT_EQ(m.oggetti[0].tipo, ui::OggettoReport::Tipo::Rettangolo);
  EXPECT_EQ(m.oggetti[0].sfondo, QColor(0xE6, 0xE6, 0xFA));
  const ui::OggettoModello& t = m.oggetti[1];
  EXPECT_EQ(t.testo, "Prezzo  [x] #1 ");
  EXPECT_EQ(t.punti, 6);
  EXPECT_TRUE(t.grassetto);
  EXPECT_EQ(t.allineaO, ui::AllineaO::Destra);
  EXPECT_EQ(t.allineaV, ui::AllineaV::Centro);
  for (int k = 0; k < 3; ++k) {
    const ui::OggettoModello& c = m.oggetti[size_t(2 + k)];
    EXPECT_EQ(c.nome, QStringLiteral("txtC0%1").arg(k + 1));
    EXPECT_DOUBLE_EQ(c.y, 10 + 2.5 * k);
    EXPECT_EQ(c.allineaO, ui::AllineaO::Centro);
  }
  EXPECT_EQ(m.oggetti[5].tipo, ui::OggettoReport::Tipo::Linea);
  EXPECT_EQ(m.oggetti[5].w, 9);
}

TEST(Modello, RigheMalformateRifiutate) {
  for (const char* riga : {"testo txtA 1 2 3", "foglio txtA 1 2 3 4", "testo txtA 1 2 x 4", "testo txtA 1 2 3 4 8 obliquo",
                           "cornice shpA 1 2 3 4 sfondo=#nonvalido", "testo txtA 1 2 3 4 8 \"aperto",
                           "testo txtA## 1 2 3 4 8", "testo txtA 1 2 3 4 8 righe=3 passo=1", "unita pollici",
                           "cornice shpA 1 2 3 4 9"}) {
    EXPECT_THROW(ui::LeggiModello(QString::fromUtf8(riga)), std::invalid_argument) << riga;
  }
}

}  // namespace
}  // namespace zt
