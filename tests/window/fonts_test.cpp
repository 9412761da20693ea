#include "window/qt/fonts.h"

#include <gtest/gtest.h>

namespace kesta {
namespace {

// The test machine has the window's fonts installed, as the layout tests need. These
// tests run under the machine's locale and under a Japanese one, where fontconfig
// gives families their Japanese names first.
TEST(Fonts, TheWindowsFontsAreInstalled) {
  EXPECT_TRUE(isInstalled(windowFont()));
  EXPECT_TRUE(isInstalled(fontFor(Font::Narrow825)));
  EXPECT_TRUE(isInstalled(fontFor(Font::SansSerif975)));
  EXPECT_TRUE(isInstalled(QFont(windowFont().family().toLower())));
}

TEST(Fonts, AFamilyThatIsNotInstalledIsNotTakenForItsStandIn) {
  EXPECT_FALSE(isInstalled(QFont(QStringLiteral("Kesta No Such Family"))));
  EXPECT_FALSE(isInstalled(QFont(windowFont().family() + QStringLiteral(" Missing"))));
}

TEST(Fonts, OnlyTheWindowFontDrawsTheJapaneseTexts) {
  EXPECT_TRUE(drawsJapanese(windowFont()));
  // Latin faces: the kana and kanji would come from a fallback, or show as boxes.
  EXPECT_FALSE(drawsJapanese(fontFor(Font::SansSerif975)));
  EXPECT_FALSE(drawsJapanese(fontFor(Font::Narrow825)));
}

}  // namespace
}  // namespace kesta
