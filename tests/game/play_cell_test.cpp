// Turning a click into placements, with the computer's replies inside the click.

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "opponent/opponent.h"
#include "tests/game/game_fixture.h"

namespace kesta::testing {
namespace {

// Everything PlayCell could change apart from MoveCell.
[[nodiscard]] auto gameFields(const GameState& s) {
  return std::tie(s.Board, s.History, s.HistoryPos, s.Turn, s.MoveCount, s.GameOver, s.FirstWins,
                  s.SecondWins, s.FocusFirst, s.FocusSecond, s.ComChoice, s.ComPieces, s.ManPieces);
}

class PlayCellTest : public GameTest {
 public:
  void expectOnlyMoveCellChanges(const std::vector<int>& clicks) {
    const GameState before = s();
    for (const int index : clicks) {
      controls.clearWrites();
      game.PlayCell(static_cast<int16>(index));
      EXPECT_EQ(s().MoveCell, index);
      EXPECT_TRUE(controls.writes().empty()) << "click " << index;
      EXPECT_TRUE(gameFields(s()) == gameFields(before)) << "click " << index;
    }
  }
};

TEST_F(PlayCellTest, ClickOnAPiecePictureChangesOnlyMoveCell) {
  startGame(0);
  play({4, 0});
  std::vector<int> pictures;
  for (int i = 9; i <= 26; ++i) pictures.push_back(i);
  expectOnlyMoveCellChanges(pictures);
}

// A public entry point: an index that names no picture places nothing.
TEST_F(PlayCellTest, IndexesOfNoPictureChangeOnlyMoveCell) {
  for (const int16 kind : {int16{0}, int16{1}}) {
    startGame(kind);
    play({4, 0});
    expectOnlyMoveCellChanges({-1, -9, -32768, 27, 32767});
  }
}

TEST_F(PlayCellTest, ClicksAfterTheEndChangeOnlyMoveCell) {
  for (const int16 kind : {int16{0}, int16{1}}) {
    startGame(kind);
    play({0, 3, 1, 4, 2});
    ASSERT_EQ(s().GameOver, True);
    expectOnlyMoveCellChanges({5, 6, 7, 8, 9, 11, 26});
  }
}

TEST_F(PlayCellTest, TwoPeoplePlaceOnePiecePerClick) {
  startGame(0);
  for (int move = 1; move <= 4; ++move) {
    game.PlayCell(static_cast<int16>(move * 2));
    EXPECT_EQ(s().MoveCount, move);
    EXPECT_EQ(s().Turn, move % 2 == 1 ? 2 : 1);
  }
  EXPECT_EQ(random.used(), 0U);
}

// Positions set up by two people; then the computer takes the second side and the
// person (first side) clicks.
struct ReplyCase {
  const char* what;
  int16 kind;
  int click;
  std::int64_t moveCount;  // after the click
  int16 winner;            // 0: the game goes on
  std::vector<float> draws;
};

// Short names in test listings instead of the raw bytes.
void PrintTo(const ReplyCase& c, std::ostream* os) {
  *os << c.what;
}

class ComputerReplyTest : public PlayCellTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ComputerReplyTest, AnswersInsideTheClickUnlessTheGameIsOver) {
  const ReplyCase& c = GetParam();
  startGame(c.kind);
  play({0, 3, 1, 4});  // first side could take the top row, second side the middle row
  s().ComSide = 2;
  random.script(c.draws);
  game.PlayCell(static_cast<int16>(c.click));

  EXPECT_EQ(s().MoveCount, c.moveCount);
  EXPECT_EQ(s().Board[static_cast<std::size_t>(c.click)], 1);
  EXPECT_EQ(s().GameOver, c.winner == 0 ? False : True);
  EXPECT_EQ(s().FirstWins, c.winner == 1 ? 1 : 0);
  EXPECT_EQ(s().SecondWins, c.winner == 2 ? 1 : 0);
  EXPECT_EQ(random.remaining(), 0U);
  if (c.winner == 2) {
    EXPECT_EQ(s().Board[5], 2);
    EXPECT_EQ(s().Turn, 2);
    EXPECT_EQ(controls.text(kText6), "Man 2 win!");
    // The computer's frame stands on its winning cell.
    EXPECT_EQ(s().FocusSecond, 5);
  }
  if (c.winner == 0) {
    EXPECT_EQ(s().Turn, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(SecondSide, ComputerReplyTest,
                         ::testing::Values(
                             // The person's move ends the game: the computer is not asked.
                             ReplyCase{"personWinsVanishing", 0, 2, 5, 1, {}},
                             ReplyCase{"personWinsClassic", 1, 2, 5, 1, {}},
                             // The computer completes its row, which ends the loop.
                             ReplyCase{"computerWinsVanishing", 0, 8, 6, 2, {}},
                             ReplyCase{"computerWinsClassic", 1, 8, 6, 2, {}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PlayCellTest, ComputerOnTheSecondSideRepliesOnce) {
  for (const int16 kind : {int16{0}, int16{1}}) {
    s().GameKind = kind;
    s().ComSide = 2;
    s().Level = 1;
    s().ShowOrder = 0;
    game.NewGame();
    EXPECT_EQ(s().MoveCount, 0);
    random.script({0.0F, 0.0F});  // the fallback: cell 0, then the comment
    game.PlayCell(4);
    EXPECT_EQ(s().MoveCount, 2) << "kind " << kind;
    EXPECT_EQ(s().Turn, 1);
    EXPECT_EQ(s().Board[4], 1);
    EXPECT_EQ(s().Board[0], 2);
    EXPECT_EQ(random.remaining(), 0U);
    expectPicturesMirrorBoard();
  }
}

}  // namespace
}  // namespace kesta::testing
