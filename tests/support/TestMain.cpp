// main() of every test executable: a QApplication (offscreen unless told
// otherwise) around GoogleTest.
#include <gtest/gtest.h>
#include <QApplication>

#include "ui/Caratteri.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  // The screens see the fonts the program sets at start-up.
  ui::ImpostaFontProgramma();
  return RUN_ALL_TESTS();
}
