#include "window/qt/fonts.h"

#include <gtest/gtest.h>

namespace kesta {
namespace {

// The test machine has the window's fonts installed, as the layout tests need.
TEST(FontFamily, TheWindowsFontsAreTheirOwnFamilies) {
  EXPECT_TRUE(hasOwnFamily(windowFont()));
  EXPECT_TRUE(hasOwnFamily(fontFor(Font::Narrow825)));
  EXPECT_TRUE(hasOwnFamily(fontFor(Font::SansSerif975)));
}

TEST(FontFamily, AFamilyThatIsNotInstalledGetsAStandIn) {
  QFont font(QStringLiteral("Kesta No Such Family"));
  font.setStyleHint(QFont::SansSerif);
  EXPECT_FALSE(hasOwnFamily(font));
  font.setFamily(windowFont().family() + QStringLiteral(" Missing"));
  EXPECT_FALSE(hasOwnFamily(font));
}

TEST(FontFamily, TheFamilyNameMatchesWhateverItsCase) {
  EXPECT_TRUE(hasOwnFamily(QFont(windowFont().family().toLower())));
  EXPECT_TRUE(hasOwnFamily(QFont(windowFont().family().toUpper())));
}

}  // namespace
}  // namespace kesta
