// The program's start-up: the login window first, the other start-up screens
// afterwards in idle turns, and never a screen missing when one is reached.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

#include "app/Istanze.h"
#include "articles/Magazzino.h"
#include "core/Crypt.h"
#include "shell/Avvio.h"
#include "shell/Calendario.h"
#include "shell/CambiaPassword.h"
#include "shell/Comuni.h"
#include "shell/Password.h"
#include "support/Support.h"

namespace {

// A few start-up screens along the order, first to last.
constexpr int kTracciate = 5;
int Create() {
  return (frmPassword != nullptr) + (frmAvvio != nullptr) + (frmCambiaPassword != nullptr) + (frmMagazzino != nullptr) +
         (frmCalendario != nullptr);
}

class AvvioProgramma : public zt::ScreenTest {
 protected:
  void SetUp() override {
    zt::ScreenTest::SetUp();
    shell::ImpostaTermina([] {});
    scriviFile("unins000.dll", "[Accesso]\r\nValore=" + core::CryptEncode("SEGRETA").toLatin1() + "\r\n");
  }
  void TearDown() override {
    app::DistruggiIstanze();
    shell::ImpostaTermina(nullptr);
    zt::ScreenTest::TearDown();
  }

  // Runs the message loop until every instance exists; the number of loop
  // turns it took.
  static int FinoAllaFine() {
    QElapsedTimer t;
    t.start();
    int turni = 0;
    while (app::CreazioneInCorso() && t.elapsed() < 10000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents);
      ++turni;
    }
    return turni;
  }
};

}  // namespace

TEST_F(AvvioProgramma, LoginFirstThenTheOthersOnePerTurnWithoutTakingTheWindowOrTheFocus) {
  app::AvviaIstanze();
  ASSERT_NE(frmPassword, nullptr);
  EXPECT_TRUE(frmPassword->isVisible());
  EXPECT_EQ(frmAvvio, nullptr);
  EXPECT_EQ(frmMagazzino, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frmPassword));
  frmPassword->activateWindow();
  QApplication::setActiveWindow(frmPassword);
  frmPassword->txtPassword->setFocus();

  // Keys typed while the screens are being made are handled between two of them.
  int prima = Create();
  for (int giro = 0; giro < 200 && app::CreazioneInCorso(); ++giro) {
    QCoreApplication::postEvent(frmPassword->txtPassword,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    const int lunghezza = frmPassword->txtPassword->text().size();
    QCoreApplication::processEvents();
    EXPECT_EQ(frmPassword->txtPassword->text().size(), lunghezza + 1);
    EXPECT_LE(Create(), prima + 1);
    prima = Create();
  }
  EXPECT_FALSE(app::CreazioneInCorso());
  EXPECT_EQ(Create(), kTracciate);
  ASSERT_NE(frmMagazzino, nullptr);

  // Only the login window is on screen, active and with the focus in its field.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w == frmPassword) continue;
    EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_FALSE(w->windowHandle() && w->windowHandle()->isExposed()) << w->objectName().toStdString();
  }
  EXPECT_EQ(QApplication::activeWindow(), frmPassword);
  EXPECT_EQ(QApplication::focusWidget(), frmPassword->txtPassword);
  // The card keeps its maximised state for when it is shown.
  EXPECT_TRUE(frmMagazzino->windowState() & Qt::WindowMaximized);
}

TEST_F(AvvioProgramma, ReachingAScreenFinishesTheCreationFirst) {
  // A look-up by class name, the login check, the password change.
  const std::function<void()> vie[] = {
      [] { EXPECT_NE(ui::istanza("TfrmCalendario"), nullptr); },
      [] {
        zt::digita(frmPassword->txtPassword, "segreta");
        zt::premi(frmPassword->txtPassword, Qt::Key_Return);
        ASSERT_NE(frmAvvio, nullptr);
        EXPECT_TRUE(frmAvvio->isVisible());
      },
      [] {
        zt::clic(frmPassword->btnCambiaPassword);
        ASSERT_NE(frmCambiaPassword, nullptr);
        EXPECT_TRUE(frmCambiaPassword->isVisible());
      },
  };
  for (const auto& via : vie) {
    app::AvviaIstanze();
    EXPECT_EQ(frmAvvio, nullptr);
    via();
    EXPECT_FALSE(app::CreazioneInCorso());
    EXPECT_EQ(Create(), kTracciate);
    EXPECT_TRUE(dlg.boxes.empty());
    app::DistruggiIstanze();
  }
}

TEST_F(AvvioProgramma, DestroyingCancelsThePendingCreation) {
  app::AvviaIstanze();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frmPassword));
  app::DistruggiIstanze();
  EXPECT_EQ(frmPassword, nullptr);
  QTest::qWait(50);
  EXPECT_FALSE(app::CreazioneInCorso());
  EXPECT_EQ(frmAvvio, nullptr);
  EXPECT_EQ(ui::istanza("TfrmMagazzino"), nullptr);
  // A new start-up after it starts from the login window again.
  app::AvviaIstanze();
  EXPECT_NE(frmPassword, nullptr);
  EXPECT_EQ(frmAvvio, nullptr);
  EXPECT_GT(FinoAllaFine(), 0);
  EXPECT_EQ(Create(), kTracciate);
}

TEST_F(AvvioProgramma, TheDatePickerOfTheStartUpBuildsItsCalendarOnlyWhenShown) {
  app::CreaIstanze();
  ASSERT_NE(frmCalendario, nullptr);
  EXPECT_EQ(frmCalendario->calAppuntamenti, nullptr);
  frmCalendario->show();
  ASSERT_NE(frmCalendario->calAppuntamenti, nullptr);
  EXPECT_EQ(frmCalendario->calAppuntamenti->selectedDate(), QDate::currentDate());
  EXPECT_EQ(frmCalendario->calAppuntamenti->parentWidget(), frmCalendario);
  // One made for use has it, on today, from the start.
  TfrmCalendario perUso(frmPassword);
  ASSERT_NE(perUso.calAppuntamenti, nullptr);
  EXPECT_EQ(perUso.calAppuntamenti->objectName(), "calAppuntamenti");
  EXPECT_EQ(perUso.calAppuntamenti->selectedDate(), QDate::currentDate());
}
