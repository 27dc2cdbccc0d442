// The progress window driven step by step, as a job drives it: what it shows,
// when it opens, and "Annulla".
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include "support/Support.h"
#include "ui/Avanzamento.h"

namespace zt {
namespace {

class Avanzamento : public ScreenTest {
 protected:
  static QProgressDialog* finestra() { return qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()); }
  static void annulla(QProgressDialog* f) {
    for (QPushButton* b : f->findChildren<QPushButton*>())
      if (b->text() == "Annulla") clic(b);
  }
};

// Steps far quicker than a redraw: the window is set again only now and then,
// its bar and its text always agree, and it ends on the last step.
TEST_F(Avanzamento, PassiRapidiRidisegnatiDiRadoFinoAllUltimo) {
  const qint64 passi = 50000;
  ui::Avanzamento a(passi, "Passo %1 di %2.");
  QProgressDialog* f = finestra();
  ASSERT_TRUE(f && f->isVisible());
  EXPECT_EQ(f->labelText(), "Passo 1 di 50000.");
  int cambi = 0;
  for (qint64 i = 0, visto = 0; i < passi; ++i) {
    ASSERT_FALSE(a.fermata(i));
    if (f->value() == visto) continue;
    ++cambi;
    visto = f->value();
    EXPECT_LE(visto, i);
    ASSERT_EQ(f->labelText(), QString("Passo %1 di 50000.").arg(visto + 1));
  }
  EXPECT_GE(cambi, 1);
  EXPECT_LT(cambi, passi / 100);
  EXPECT_EQ(f->value(), passi - 1);
  EXPECT_EQ(f->labelText(), "Passo 50000 di 50000.");
}

// A click on "Annulla" between two redraws stops the job at the step it
// lands in, not at the next redraw.
TEST_F(Avanzamento, AnnullaTraDueRidisegniFermaIlPassoInCorso) {
  ui::Avanzamento a(100000, "Passo %1 di %2.");
  ASSERT_TRUE(finestra());
  qint64 passo = -1, premuto = -1;
  QTimer utente;
  QObject::connect(&utente, &QTimer::timeout, [&] {
    if (passo != 5 || premuto >= 0) return;
    premuto = passo;
    annulla(finestra());
  });
  utente.start(0);
  qint64 i = 0;
  for (; i < 100000; ++i) {
    passo = i;
    if (a.fermata(i)) break;
  }
  EXPECT_EQ(premuto, 5);
  EXPECT_EQ(i, 5);
  EXPECT_TRUE(a.fermata(6));
}

// A window that waits opens at the first step after its due moment, though
// that step redraws nothing.
TEST_F(Avanzamento, FinestraCheAspettaSiApreAlPassoDovuto) {
  ui::Avanzamento a(10, "Passo %1 di %2.", {100, 0});
  EXPECT_EQ(finestra(), nullptr);
  EXPECT_FALSE(a.fermata(0));
  QProgressDialog* f = finestra();
  ASSERT_TRUE(f && f->isVisible());
  EXPECT_EQ(f->labelText(), "Passo 1 di 10.");
}

}  // namespace
}  // namespace zt
