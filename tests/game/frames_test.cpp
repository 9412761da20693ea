// The two sides' cell frames.

#include <ostream>
#include <string>
#include <vector>

#include "tests/game/game_fixture.h"

namespace kesta::testing {
namespace {

// Checks how BackColor_change moves the coloured frames of the two sides, both as an exact list of
// window writes and as the focus fields left behind. Each FrameCase sets the turn and both focus
// cells directly, so FrameTest needs no played game. The last test takes the longer way: setFocus
// reaches the game through the fixture's handlers, and a placement in between hands the turn over.
struct FrameCase {
  const char* what;
  int16 turn;
  int16 focusFirst;
  int16 focusSecond;
  int16 cell;
  std::vector<Write> writes;
  int16 focusFirstAfter;
  int16 focusSecondAfter;
};

// Short names in test listings instead of the raw bytes.
void PrintTo(const FrameCase& c, std::ostream* os) {
  *os << c.what;
}

class FrameTest : public GameTest, public ::testing::WithParamInterface<FrameCase> {};

// The mover's old square goes back to kButtonFace, the other side's frame is painted again, then
// the mover's new one. On a shared square the mover's colour therefore wins.
TEST_P(FrameTest, MoverFrameIsWrittenLast) {
  const FrameCase& c = GetParam();
  s().Turn = c.turn;
  s().FocusFirst = c.focusFirst;
  s().FocusSecond = c.focusSecond;
  controls.clearWrites();
  game.BackColor_change(c.cell);
  EXPECT_EQ(controls.writes(), c.writes);
  EXPECT_EQ(s().FocusFirst, c.focusFirstAfter);
  EXPECT_EQ(s().FocusSecond, c.focusSecondAfter);
}

// In secondLeavesSharedSquare both stand on 4: clearing it for the second side also wipes the
// first side's frame, so 4 is written twice, kButtonFace then kRed, before 7 is framed. NoCell as
// an old or new cell drops that write.
INSTANTIATE_TEST_SUITE_P(
    BackColorChange, FrameTest,
    ::testing::Values(
        FrameCase{"firstMoves",
                  1,
                  2,
                  6,
                  4,
                  {colourWrite(picture4(2), kButtonFace), colourWrite(picture4(6), kSecondFrame),
                   colourWrite(picture4(4), kRed)},
                  4,
                  6},
        FrameCase{"firstLeaves",
                  1,
                  2,
                  6,
                  NoCell,
                  {colourWrite(picture4(2), kButtonFace), colourWrite(picture4(6), kSecondFrame)},
                  NoCell,
                  6},
        FrameCase{"secondLeavesSharedSquare",
                  2,
                  4,
                  4,
                  7,
                  {colourWrite(picture4(4), kButtonFace), colourWrite(picture4(4), kRed),
                   colourWrite(picture4(7), kSecondFrame)},
                  4,
                  7},
        FrameCase{"secondOnEmptyBoard",
                  2,
                  NoCell,
                  NoCell,
                  0,
                  {colourWrite(picture4(0), kSecondFrame)},
                  NoCell,
                  0},
        FrameCase{"firstJoinsSecond",
                  1,
                  NoCell,
                  3,
                  3,
                  {colourWrite(picture4(3), kSecondFrame), colourWrite(picture4(3), kRed)},
                  3,
                  3}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(GameTest, FramesFollowTheFocusAndStayWithTheSideThatMoved) {
  startGame(0);
  ASSERT_EQ(controls.backColor(picture4(0)), kRed);
  controls.setFocus(picture4(4));
  game.PlayCell(4);  // first side plays where its frame is
  // The turn is now the second side's, so this focus moves its frame to 8 and leaves the red one
  // on 4.
  controls.setFocus(picture4(8));
  EXPECT_EQ(s().FocusFirst, 4);
  EXPECT_EQ(s().FocusSecond, 8);
  EXPECT_EQ(controls.backColor(picture4(0)), kButtonFace);
  EXPECT_EQ(controls.backColor(picture4(4)), kRed);
  EXPECT_EQ(controls.backColor(picture4(8)), kSecondFrame);
}

}  // namespace
}  // namespace kesta::testing
