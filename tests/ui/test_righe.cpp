#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "core/Testo.h"
#include "core/Win1252.h"
#include "ui/Ricerca.h"
#include "ui/RigheElenco.h"

namespace {

// Lines kept as bytes sort exactly as their text does, the bytes at
// 0x80-0x9F (€ Š Œ Ž š œ ž Ÿ, the typographic marks, the undefined ones)
// included; a line added to a sorted list goes after its equals.
TEST(RigheElenco, OrdineComeIlTesto) {
  const QByteArray pezzi[] = {"",     "a",     "A",     "z",  "[",    "_",   "\xe8", "\xc8", " ",  QByteArray(1, 0),
                              "\x80", "\x8a",  "\x8c",  "\x8e", "\x9a", "\x9c", "\x9e", "\x9f", "\x81", "\x91",
                              "\x93", "\x96",  "\x99",  "\xff", "ab",   "AB",  "ART0001", "art0001", "ART00012"};
  ui::RigheElenco righe;
  QStringList atteso;
  quint32 seme = 777;
  auto caso = [&](int n) { return int((seme = seme * 1103515245u + 12345u) >> 16) % n; };
  for (int i = 0; i < 3000; ++i) {
    QByteArray r;
    for (int p = caso(6); p > 0; --p) r += pezzi[caso(int(std::size(pezzi)))];
    righe.aggiungi(r);
    atteso << core::FromWin1252(r);
  }
  std::stable_sort(atteso.begin(), atteso.end(), [](const QString& a, const QString& b) { return core::PrimaDi(a, b); });
  righe.ordina();
  ASSERT_EQ(righe.testi(), atteso);

  for (const QByteArray& nuova : {QByteArray("art0001"), QByteArray("\x9f"), QByteArray(), QByteArray("\xff\xff")}) {
    const int pos = righe.posizione(nuova);
    righe.inserisci(nuova, pos);
    atteso.insert(std::upper_bound(atteso.begin(), atteso.end(), core::FromWin1252(nuova),
                                   [](const QString& a, const QString& b) { return core::PrimaDi(a, b); }) -
                      atteso.begin(),
                  core::FromWin1252(nuova));
    EXPECT_EQ(righe.testo(pos), core::FromWin1252(nuova));
  }
  EXPECT_EQ(righe.testi(), atteso);
}

TEST(RigheElenco, TrovaNeiByte) {
  ui::RigheElenco righe;
  righe.aggiungi(QStringLiteral("Costo: € 5  Note: PNEUMATICO"));
  EXPECT_TRUE(righe.contiene(0, ui::Ago1252(QStringLiteral("€ 5"))));
  EXPECT_TRUE(righe.contiene(0, ui::Ago1252(QStringLiteral("note: pneu"))));
  EXPECT_FALSE(righe.contiene(0, ui::Ago1252(QStringLiteral("costo: € 6"))));
  // A needle no stored text can hold matches nothing, even where "?" would.
  EXPECT_TRUE(ui::Ago1252(QStringLiteral("文")).isEmpty());
}


// A list draws its lines exactly as the style's own item drawing would,
// scrolled sideways or not, selected or not, cut at the item's end, and
// with characters outside the records' code page.
TEST(ListaRecords, DisegnaComeLoStile) {
  auto riempi = [](ui::ListaRecords& l) {
    l.resize(520, 160);
    l.setLarghezzaVoci(1600);
    l.imposta(QStringList{QStringLiteral("ART-001  Vite a testa esagonale M8x40 zincata  Prezzo: 1.234,56 €  Giacenza: 12"),
                          QString(300, QLatin1Char('x')) + QStringLiteral("FINE"),
                          QStringLiteral("Caffè «speciale» ") + QChar(0x4E2D) + QStringLiteral(" riga con un ideogramma"),
                          QStringLiteral("Ultima riga")});
    l.seleziona(0);
  };
  ui::ListaRecords nostra(nullptr), stile(nullptr);
  stile.setItemDelegate(new QStyledItemDelegate(&stile));
  riempi(nostra);
  riempi(stile);
  for (int x : {0, 37, 400, 1600}) {
    nostra.horizontalScrollBar()->setValue(x);
    stile.horizontalScrollBar()->setValue(x);
    const QImage a = nostra.grab().toImage(), b = stile.grab().toImage();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(a == b) << "scorsa di " << x;
  }
}

}  // namespace
