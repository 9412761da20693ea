#include <gtest/gtest.h>

#include <QApplication>

#include "window/qt/fonts.h"

int main(int argc, char* argv[]) {
  // Listing the tests at build time runs this without the test's environment.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  kesta::useWindowFont();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
