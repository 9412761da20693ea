#include "window/qt/colour.h"

#include <gtest/gtest.h>

namespace kesta {
namespace {

TEST(ColourConversion, ExplicitColoursHaveRedInTheLowByte) {
  const QPalette palette;
  struct Case {
    Colour colour;
    QColor expected;
  };
  const Case cases[] = {
      {0x000000FF, QColor(255, 0, 0)},      // first side's frame, turn light
      {0x000FFFFF, QColor(255, 255, 15)},   // second side's frame, not a pure yellow
      {0x00404040, QColor(64, 64, 64)},     // idle turn light
      {0x00C0FFC0, QColor(192, 255, 192)},  // age digits on the red disc
      {0x00FFC0C0, QColor(192, 192, 255)},  // covered link: blue is the high byte
      {0x00804000, QColor(0, 64, 128)},    {0x0000FFFF, QColor(255, 255, 0)},
      {0x00000000, QColor(0, 0, 0)},       {0x00FFFFFF, QColor(255, 255, 255)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toQColor(c.colour, palette), c.expected) << std::hex << c.colour;
  }
}

TEST(ColourConversion, SystemColoursComeFromThePalette) {
  QPalette palette;
  palette.setColor(QPalette::Button, QColor(1, 2, 3));
  palette.setColor(QPalette::Base, QColor(4, 5, 6));
  palette.setColor(QPalette::Text, QColor(7, 8, 9));
  palette.setColor(QPalette::Window, QColor(10, 11, 12));
  EXPECT_EQ(toQColor(kButtonFace, palette), QColor(1, 2, 3));
  EXPECT_EQ(toQColor(kWindowBackground, palette), QColor(4, 5, 6));
  EXPECT_EQ(toQColor(kWindowText, palette), QColor(7, 8, 9));
}

}  // namespace
}  // namespace kesta
