#include "window/text_limit.h"

#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "tests/board/probe.h"
#include "window/controls.h"

namespace kesta {
namespace {

using testing::id;

TEST(TextLimit, CountsAndCutsAtCharacterBoundaries) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t units;     // UTF-16 code units
    std::size_t maxUnits;  // the cut
    std::string kept;      // what the cut keeps
  };
  const std::string smile = "\xF0\x9F\x98\x80";  // outside the basic plane: two units
  const Case cases[] = {
      {"ASCII", "Man 1", 5, 3, "Man"},
      {"three-byte characters", "名前です", 4, 2, "名前"},
      {"a pair is not split", "a" + smile + "b", 4, 2, "a"},
      {"a pair fits whole", "a" + smile + "b", 4, 3, "a" + smile},
      {"short text stays", "Com", 3, 10, "Com"},
      {"nothing fits", "Com", 3, 0, ""},
      {"a stray continuation byte is one", "a\x80z", 3, 2, "a\x80"},
      {"a cut-off sequence counts by its bytes", "x\xE3\x81", 3, 2, "x\xE3"},
      {"an invalid lead byte is one", "\xFF\xFE", 2, 1, "\xFF"},
      // Ill-formed sequences count one unit a byte, as the toolkit decodes them.
      {"an overlong two-byte form", "\xC0\x80", 2, 1, "\xC0"},
      {"an overlong three-byte form", "\xE0\x80\x80", 3, 2, "\xE0\x80"},
      {"an encoded surrogate", "\xED\xA0\x80", 3, 2, "\xED\xA0"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", 4, 3, "\xF4\x90\x80"},
      {"an F5 lead byte", "\xF5\x80\x80\x80", 4, 1, "\xF5"},
      {"a lead byte before a letter",
       "\xE2"
       "A",
       2, 1, "\xE2"},
      {"a four-byte lead before a letter",
       "\xF0\x9F\x98"
       "A",
       4, 4,
       "\xF0\x9F\x98"
       "A"},
      // The edges that are well formed.
      {"the last before the surrogates", "\xED\x9F\xBF", 1, 1, "\xED\x9F\xBF"},
      {"the first three-byte form", "\xE0\xA0\x80", 1, 1, "\xE0\xA0\x80"},
      {"the first four-byte form", "\xF0\x90\x80\x80", 2, 1, ""},
      {"U+10FFFF", "\xF4\x8F\xBF\xBF", 2, 2, "\xF4\x8F\xBF\xBF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(utf16Length(c.text), c.units);
    EXPECT_EQ(clampText(c.text, c.maxUnits), c.kept);
  }
}

// Whatever the program writes or the user types, a box keeps what its widget can
// show; the name boxes leave room for the win message.
TEST(TextLimit, TextBoxesKeepNoMoreThanTheyHold) {
  Controls c;
  const std::string huge(kTextBoxLimit + 100, 'a');
  const std::size_t nameLimit = kTextBoxLimit - kWinSuffix.size();

  c.setText(id(Name::Text6), huge);
  EXPECT_EQ(c.text(id(Name::Text6)).size(), kTextBoxLimit);
  c.userEdit(id(Name::Text8), huge);
  EXPECT_EQ(c.text(id(Name::Text8)).size(), kTextBoxLimit);
  c.userEdit(id(Name::Text2, 0), huge);
  EXPECT_EQ(c.text(id(Name::Text2, 0)).size(), nameLimit);
  c.setText(id(Name::Text2, 1), std::string(nameLimit, 'b') + "cdef");
  EXPECT_EQ(c.text(id(Name::Text2, 1)), std::string(nameLimit, 'b'));

  std::string wide;  // a three-byte character, one unit each
  for (std::size_t k = 0; k < kTextBoxLimit; ++k) wide += "名";
  c.userEdit(id(Name::Text2, 0), wide);
  EXPECT_EQ(utf16Length(c.text(id(Name::Text2, 0))), nameLimit);
  EXPECT_EQ(c.text(id(Name::Text2, 0)).size(), 3 * nameLimit);

  // Labels and buttons have no limit of their own.
  c.setText(id(Name::LblHTTP, 1), huge);
  EXPECT_EQ(c.text(id(Name::LblHTTP, 1)), huge);
}

}  // namespace
}  // namespace kesta
