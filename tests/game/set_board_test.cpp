// Placing, removing, age numbers, wins, draws, turns and the move log.

#include <algorithm>
#include <array>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/game/game_fixture.h"

namespace kesta::testing {
namespace {

// Eleven vanishing-kind moves in which no side completes a line; from move 7 on
// each move lands on a cell freed earlier.
constexpr std::array<int, 11> kLongGame{0, 1, 5, 3, 7, 8, 2, 0, 1, 5, 4};

// Plays without checking for an end, unlike SetBoardTest::playLong; moves may be at most 11.
void playPrefix(GameTest& t, std::size_t moves) {
  for (std::size_t i = 0; i < moves; ++i) t.play({kLongGame[i]});
}

class SetBoardTest : public GameTest {
 protected:
  void playLong(std::size_t moves) {
    for (std::size_t i = 0; i < moves; ++i) {
      play({kLongGame[i]});
      ASSERT_EQ(s().GameOver, False) << "move " << i + 1;
    }
  }
};

TEST_F(SetBoardTest, FirstSixMovesRemoveNothingAndTheSeventhRemovesMoveOneFirst) {
  startGame(0);
  for (std::size_t i = 0; i < 6; ++i) {
    controls.clearWrites();
    play({kLongGame[i]});
    const int side = static_cast<int>(i % 2) + 1;
    const int cell = kLongGame[i];
    // The piece's picture is shown first, then the empty one is hidden. Move 2, the second side on
    // cell 1, gives circles(19) and circles(1).
    EXPECT_EQ(writesTo(controls.writes(), Name::Circles),
              (std::vector<Write>{visibleWrite(circles(9 * side + cell), true),
                                  visibleWrite(circles(cell), false)}))
        << "move " << i + 1;
  }
  controls.clearWrites();
  play({kLongGame[6]});  // first side on cell 2; its piece of move 1 stood on cell 0
  // Removal comes before placement: the first side's piece on cell 0 (9 + 0) goes and the empty
  // picture returns, then cell 2 (9 + 2) is filled.
  const std::vector<Write> expected{visibleWrite(circles(9), false), visibleWrite(circles(0), true),
                                    visibleWrite(circles(11), true),
                                    visibleWrite(circles(2), false)};
  ASSERT_GE(controls.writes().size(), expected.size());
  EXPECT_EQ(std::vector<Write>(controls.writes().begin(), controls.writes().begin() + 4), expected);
  EXPECT_EQ(s().Board[0], 0);
  EXPECT_EQ(s().Board[2], 1);
  // The ring wraps after six moves: move 7 reuses slot 0, where move 1 was kept.
  EXPECT_EQ(s().History[0], 2);
  EXPECT_EQ(s().HistoryPos, 1);
  EXPECT_EQ(s().GameOver, False);
  expectPicturesMirrorBoard();
}

TEST_F(SetBoardTest, VanishingRingKeepsThreePiecesPerSide) {
  startGame(0);
  playLong(kLongGame.size());
  // Moves 7 to 11 have overwritten slots 0 to 4, and slot 5 still holds move 6, cell 8.
  EXPECT_EQ(s().HistoryPos, 11 % 6);
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(std::count(s().Board.begin(), s().Board.end(), side), 3) << "side " << side;
  }
  // Slots 0, 2, 4 first side, 1, 3, 5 second; 6..8 unused.
  EXPECT_EQ(s().History, (std::array<int16, 9>{2, 0, 1, 5, 4, 8, NoCell, NoCell, NoCell}));
  expectPicturesMirrorBoard();
}

struct LineCase {
  const char* what;
  int16 kind;
  std::vector<int> moves;
  int16 winner;  // 0: the game goes on
};

// Short names in test listings instead of the raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.what;
}

class LineTest : public GameTest, public ::testing::WithParamInterface<LineCase> {};

// All moves but the last must leave the game open, so the outcome belongs to the last one alone.
// In the vanishing kind the mover's oldest piece leaves as the new one lands and cannot be part of
// its line.
TEST_P(LineTest, OnlyThePiecesThatStayCount) {
  const LineCase& c = GetParam();
  startGame(c.kind);
  for (std::size_t i = 0; i + 1 < c.moves.size(); ++i) {
    play({c.moves[i]});
    ASSERT_EQ(s().GameOver, False) << "move " << i + 1;
  }
  controls.clearWrites();
  play({c.moves.back()});
  if (c.winner == 0) {
    EXPECT_EQ(s().GameOver, False);
    EXPECT_EQ(s().FirstWins + s().SecondWins, 0);
    EXPECT_TRUE(writesTo(controls.writes(), Name::Text6).empty());
    EXPECT_EQ(s().Turn, c.moves.size() % 2 == 1 ? 2 : 1);
  } else {
    EXPECT_EQ(s().GameOver, True);
    EXPECT_EQ(s().FirstWins, c.winner == 1 ? 1 : 0);
    EXPECT_EQ(s().SecondWins, c.winner == 2 ? 1 : 0);
    EXPECT_EQ(controls.text(kText6), c.winner == 1 ? "Man 1 win!" : "Man 2 win!");
    EXPECT_EQ(s().Turn, c.winner);
  }
}

// The first and third cases share their moves: in kind 0 the piece on 0 is gone when 2 is placed,
// in kind 1 it still completes 0, 1, 2. In the last case the second side fills 1, 4, 7.
INSTANTIATE_TEST_SUITE_P(TopRow, LineTest,
                         ::testing::Values(
                             // first side 0, 1, 8; the oldest (0) leaves as 2 is placed
                             LineCase{"threePiecesOldestLeaves", 0, {0, 3, 1, 4, 8, 6, 2}, 0},
                             LineCase{"twoPiecesComplete", 0, {0, 3, 1, 4, 2}, 1},
                             LineCase{"classicKeepsTheOldest", 1, {0, 3, 1, 4, 8, 6, 2}, 1},
                             LineCase{"secondSideColumn", 0, {0, 1, 3, 4, 8, 7}, 2}),
                         [](const auto& info) { return std::string(info.param.what); });

// Age digits given at each of the first seven moves, as (slot, digit), in the order
// the walk gives them.
struct AgeStep {
  int move;
  std::vector<std::pair<int, int>> digits;
};

// From the newest piece back the digits run 3, 3, 2, 2, 1, and the walk stops after five. The
// sixth piece needs no write, because it got its 1 one move earlier: slot 0 at move 5, slot 1 at
// move 6.
const std::vector<AgeStep> kAgeTable{
    {1, {{0, 3}}},
    {2, {{1, 3}, {0, 3}}},
    {3, {{2, 3}, {1, 3}, {0, 2}}},
    {4, {{3, 3}, {2, 3}, {1, 2}, {0, 2}}},
    {5, {{4, 3}, {3, 3}, {2, 2}, {1, 2}, {0, 1}}},
    {6, {{5, 3}, {4, 3}, {3, 2}, {2, 2}, {1, 1}}},
    {7, {{0, 3}, {5, 3}, {4, 2}, {3, 2}, {2, 1}}},
};

// The cell in a ring slot once `move` moves are placed.
int cellInSlot(int slot, int move) {
  int cell = NoCell;
  // A later move in the same slot replaces an earlier one: for move 7, slot 0 gives cell 0 at k =
  // 1 and then cell 2 at k = 7. A slot not yet used gives NoCell.
  for (int k = 1; k <= move; ++k) {
    if ((k - 1) % 6 == slot) cell = kLongGame[static_cast<std::size_t>(k - 1)];
  }
  return cell;
}

TEST_F(SetBoardTest, AgeDigitsOfTheFirstSevenMoves) {
  startGame(0, 1);
  for (const AgeStep& step : kAgeTable) {
    controls.clearWrites();
    play({kLongGame[static_cast<std::size_t>(step.move - 1)]});
    std::vector<Write> expected;
    for (const auto& [slot, digit] : step.digits) {
      const int cell = cellInSlot(slot, step.move);
      // Both labels of the cell get the digit, whichever side stands there.
      expected.push_back(textWrite(label2(cell), std::to_string(digit)));
      expected.push_back(textWrite(label2(cell + 9), std::to_string(digit)));
    }
    EXPECT_EQ(writesTo(controls.writes(), Name::Label2), expected) << "move " << step.move;
    if (step.move == 6) {
      EXPECT_EQ(controls.text(label2(kLongGame[0] + 9)), "1");  // move 1's red disc
    }
    if (step.move == 7) {
      EXPECT_EQ(controls.text(label2(kLongGame[1])), "1");  // move 2's yellow cross
    }
  }
}

TEST_F(SetBoardTest, NoAgeLabelWithoutAgeNumbers) {
  for (const int16 kind : {int16{0}, int16{1}}) {
    startGame(kind, 0);
    // NewGame itself empties the labels, and those writes must not count.
    controls.clearWrites();
    // Four moves keep the classic game on free cells; move 8 of the list returns to cell 0, which
    // would still be taken there.
    playPrefix(*this, kind == 0 ? kLongGame.size() : 4);
    EXPECT_TRUE(writesTo(controls.writes(), Name::Label2).empty()) << "kind " << kind;
  }
}

struct NinthCase {
  const char* what;
  std::array<int, 9> moves;
  std::string comment;
  int16 firstWins;
};

// Short names in test listings instead of the raw bytes.
void PrintTo(const NinthCase& c, std::ostream* os) {
  *os << c.what;
}

class NinthMoveTest : public GameTest, public ::testing::WithParamInterface<NinthCase> {};

// The first eight moves must leave the game open, so that the ninth alone ends it, by a line or by
// a full board.
TEST_P(NinthMoveTest, EndsTheClassicGame) {
  const NinthCase& c = GetParam();
  startGame(1);
  for (std::size_t i = 0; i < 8; ++i) {
    play({c.moves[i]});
    ASSERT_EQ(s().GameOver, False) << "move " << i + 1;
  }
  controls.clearWrites();
  play({c.moves[8]});
  EXPECT_EQ(s().GameOver, True);
  // The classic kind does not wrap at six: the history takes all nine moves.
  EXPECT_EQ(s().HistoryPos, 9);
  EXPECT_EQ(s().MoveCount, 9);
  EXPECT_EQ(s().Turn, 1);
  EXPECT_EQ(s().FirstWins, c.firstWins);
  EXPECT_EQ(s().SecondWins, 0);
  EXPECT_EQ(controls.text(kText6), c.comment);
  EXPECT_EQ(controls.text(kText8), "次のゲームを選んでください");
  EXPECT_EQ(controls.text(text5(16)), "9");
  // The turn stays with the side that moved last.
  EXPECT_TRUE(writesTo(controls.writes(), Name::NextCircle).empty());
  EXPECT_TRUE(writesTo(controls.writes(), Name::Picture2).empty());

  std::vector<Write> messages;
  for (const Write& w : controls.writes()) {
    if (w.id == kText6 || w.id == kText8 || w.id.name == Name::Text3) messages.push_back(w);
  }
  // The order differs: a win writes its message and count before the prompt for the next game, a
  // draw writes the prompt first.
  const std::vector<Write> expected =
      c.firstWins == 1
          ? std::vector<Write>{textWrite(kText6, "Man 1 win!"), textWrite({Name::Text3, 0}, "1"),
                               textWrite(kText8, "次のゲームを選んでください")}
          : std::vector<Write>{textWrite(kText8, "次のゲームを選んでください"),
                               textWrite(kText6, "引き分けです")};
  EXPECT_EQ(messages, expected);
}

// In the win case 6 completes the column 0, 3, 6 on the last free cell, so a line has to take
// precedence over the full board. In the draw case the first side ends with 0, 2, 3, 7, 8, which
// holds no line.
INSTANTIATE_TEST_SUITE_P(
    Classic, NinthMoveTest,
    ::testing::Values(NinthCase{"win", {0, 1, 2, 4, 3, 5, 7, 8, 6}, "Man 1 win!", 1},
                      NinthCase{"draw", {0, 1, 2, 4, 3, 5, 7, 6, 8}, "引き分けです", 0}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SetBoardTest, WinMessageReadsTheNameBoxAsItIsNow) {
  startGame(0);
  // Edited after the new game has started, so a name stored at the start would still read Man 2.
  controls.userEdit({Name::Text2, 1}, "Hanako");
  play({0, 3, 1, 4, 8, 5});
  EXPECT_EQ(controls.text(kText6), "Hanako win!");
  EXPECT_EQ(controls.text({Name::Text3, 1}), "1");
  EXPECT_EQ(s().Turn, 2);
  EXPECT_TRUE(controls.visible({Name::NextCircle, 2}));
  EXPECT_FALSE(controls.visible({Name::NextCircle, 1}));
  // The turn display stays on the winner; Picture2 is indexed by side - 1, so box 1 is the second
  // side's.
  EXPECT_EQ(controls.backColor({Name::Picture2, 1}), kRed);
  EXPECT_EQ(controls.backColor({Name::Picture2, 0}), kDarkGrey);
}

TEST_F(SetBoardTest, TurnSwitchWritesInOrder) {
  startGame(0);
  controls.clearWrites();
  play({4});
  std::vector<Write> turn;
  for (const Write& w : controls.writes()) {
    if (w.id.name == Name::NextCircle || w.id.name == Name::Picture2) turn.push_back(w);
  }
  // The new side's circle appears before the old one goes, and the old side's box turns grey
  // before the new one turns red. The second half checks the same order for the way back.
  EXPECT_EQ(turn, (std::vector<Write>{visibleWrite({Name::NextCircle, 2}, true),
                                      visibleWrite({Name::NextCircle, 1}, false),
                                      colourWrite({Name::Picture2, 0}, kDarkGrey),
                                      colourWrite({Name::Picture2, 1}, kRed)}));
  controls.clearWrites();
  play({0});
  turn.clear();
  for (const Write& w : controls.writes()) {
    if (w.id.name == Name::NextCircle || w.id.name == Name::Picture2) turn.push_back(w);
  }
  EXPECT_EQ(turn, (std::vector<Write>{visibleWrite({Name::NextCircle, 1}, true),
                                      visibleWrite({Name::NextCircle, 2}, false),
                                      colourWrite({Name::Picture2, 1}, kDarkGrey),
                                      colourWrite({Name::Picture2, 0}, kRed)}));
  EXPECT_EQ(s().Turn, 1);
}

TEST_F(SetBoardTest, TraceRowAfterMovesOneAndEleven) {
  startGame(0);
  playLong(1);
  EXPECT_EQ(controls.text(text5(6)), "0");
  EXPECT_EQ(controls.text(text5(16)), "1");
  for (int i = 7; i <= 15; ++i) EXPECT_EQ(controls.text(text5(i)), "") << "box " << i;

  for (std::size_t i = 1; i < kLongGame.size(); ++i) {
    play({kLongGame[i]});
    ASSERT_EQ(s().GameOver, False) << "move " << i + 1;
  }
  for (int i = 6; i <= 15; ++i) {
    // The ten boxes hold the latest ten moves: box 6 has move 2 (index 1), box 15 has move 11
    // (index 10), and move 1 has dropped out.
    EXPECT_EQ(controls.text(text5(i)), std::to_string(kLongGame[static_cast<std::size_t>(i - 5)]))
        << "box " << i;
  }
  EXPECT_EQ(controls.text(text5(16)), "11");
  // The row is written also while it is hidden.
  EXPECT_FALSE(controls.visible(text5(6)));
}

struct SaturationCase {
  int16 side;
  int16 before;
  int16 after;
};

// Short names in test listings instead of the raw bytes.
void PrintTo(const SaturationCase& c, std::ostream* os) {
  *os << "side " << c.side << " from " << c.before;
}

class WinCountTest : public GameTest, public ::testing::WithParamInterface<SaturationCase> {};

// A 16-bit count stops at its largest value rather than wrapping to a negative one.
TEST_P(WinCountTest, StopsAtTheLargestCount) {
  const SaturationCase& c = GetParam();
  startGame(0);
  (c.side == 1 ? s().FirstWins : s().SecondWins) = c.before;
  // Each list ends in a win for the wanted side: the first completes 0, 1, 2 at move 5, the second
  // 3, 4, 5 at move 6.
  if (c.side == 1) {
    play({0, 3, 1, 4, 2});
  } else {
    play({0, 3, 1, 4, 8, 5});
  }
  EXPECT_EQ(s().GameOver, True);
  EXPECT_EQ(c.side == 1 ? s().FirstWins : s().SecondWins, c.after);
  EXPECT_EQ(controls.text({Name::Text3, static_cast<int16>(c.side - 1)}), std::to_string(c.after));
}

constexpr int16 kMax = std::numeric_limits<int16>::max();
// 32766 still goes up to 32767, while 32767 stays; 0 to 1 is the ordinary step.
INSTANTIATE_TEST_SUITE_P(
    Saturation, WinCountTest,
    ::testing::Values(SaturationCase{1, 0, 1}, SaturationCase{1, kMax - 1, kMax},
                      SaturationCase{1, kMax, kMax}, SaturationCase{2, kMax - 1, kMax},
                      SaturationCase{2, kMax, kMax}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so PrintTo's text with its
      // spaces cannot serve here.
      return "side" + std::to_string(info.param.side) + "From" + std::to_string(info.param.before);
    });

}  // namespace
}  // namespace kesta::testing
