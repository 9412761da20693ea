/*
 * Creates the QApplication first, because fonts and widgets in the tests need it.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "window/qt/fonts.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  kesta::useWindowFont();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
