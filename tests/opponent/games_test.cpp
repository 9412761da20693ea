// Whole games against the computer: its reply is made inside the person's click.

#include <gtest/gtest.h>

#include <string>

#include "game/game.h"
#include "tests/opponent/position.h"

namespace kesta::testing {
namespace {

struct Match : Table {
  Match(int16 kind, int16 comSide, int16 level) {
    game.fillLines();
    s().GameKind = kind;
    s().ComSide = comSide;
    s().Level = level;
  }
  [[nodiscard]] std::string name(int16 index) const {
    return controls.text(Id{Name::Text2, index});
  }
};

// The computer sets the trap with the person's leaving piece on 8 and springs it.
TEST(GamesAgainstTheComputer, VanishingTrapSetAndSprung) {
  Match m(0, 2, 2);
  m.random.script({0.45F, 0.0F, 0.8F, 0.0F});
  m.game.NewGame();
  EXPECT_EQ(m.s().MoveCount, 0);

  m.game.PlayCell(8);
  EXPECT_EQ(m.s().MoveCount, 2);
  EXPECT_EQ(m.s().Board[4], 2);
  EXPECT_EQ(m.s().Turn, 1);
  EXPECT_EQ(m.trace(), "L1abL2xx:r");

  m.game.PlayCell(3);
  EXPECT_EQ(m.s().Board[7], 2);

  m.game.PlayCell(1);
  EXPECT_EQ(m.s().Board[6], 2);
  EXPECT_EQ(m.trace(), "L1abL2A");
  EXPECT_EQ(m.comment(), "ふっふっふ...");
  EXPECT_EQ(m.s().FocusSecond, 6);

  // The person's piece on 8 leaves as 0 is placed; the computer completes 6, 7, 8
  // while its own piece on 4 leaves.
  m.game.PlayCell(0);
  EXPECT_EQ(m.random.remaining(), 0U);
  EXPECT_EQ(m.s().GameOver, True);
  EXPECT_EQ(m.s().SecondWins, 1);
  EXPECT_EQ(m.s().MoveCount, 8);
  EXPECT_EQ(m.s().Board[8], 2);
  EXPECT_EQ(m.s().Board[4], 0);
  EXPECT_EQ(m.trace(), "L1A");
  EXPECT_EQ(m.comment(), m.name(1) + " win!");

  // The game is over: a click asks nobody.
  m.game.PlayCell(2);
  EXPECT_EQ(m.s().MoveCount, 8);
}

TEST(GamesAgainstTheComputer, ClassicOpeningsWinAtTheSeventhMove) {
  Match m(1, 1, 3);
  m.game.NewGame();
  EXPECT_EQ(m.s().Board[4], 1);
  EXPECT_EQ(m.s().MoveCount, 1);
  EXPECT_EQ(m.comment(), "定石だね！");

  m.game.PlayCell(1);
  EXPECT_EQ(m.s().Board[0], 1);
  EXPECT_EQ(m.comment(), "勝っちゃった！");

  m.game.PlayCell(8);
  EXPECT_EQ(m.s().Board[3], 1);
  EXPECT_EQ(m.comment(), "ほらね！");
  EXPECT_EQ(m.trace(), "");

  m.game.PlayCell(5);
  EXPECT_EQ(m.s().Board[6], 1);
  EXPECT_EQ(m.s().GameOver, True);
  EXPECT_EQ(m.s().FirstWins, 1);
  EXPECT_EQ(m.s().MoveCount, 7);
  EXPECT_EQ(m.trace(), "A");
  EXPECT_EQ(m.comment(), m.name(0) + " win!");
  EXPECT_EQ(m.random.used(), 0U);
}

TEST(GamesAgainstTheComputer, ClassicTraceRunsOnThroughTheGame) {
  Match m(1, 2, 1);
  m.random.script({0.5F, 0.0F, 0.15F, 0.0F});
  m.game.NewGame();

  m.game.PlayCell(0);
  EXPECT_EQ(m.s().Board[4], 2);
  EXPECT_EQ(m.trace(), "ab:r");

  // No defence at beginner: the fallback chooses 1.
  m.game.PlayCell(8);
  EXPECT_EQ(m.s().Board[1], 2);
  EXPECT_EQ(m.trace(), "ab:rab:r");

  m.game.PlayCell(2);
  EXPECT_EQ(m.s().Board[7], 2);
  EXPECT_EQ(m.trace(), "ab:rab:rA");
  EXPECT_EQ(m.s().GameOver, True);
  EXPECT_EQ(m.s().SecondWins, 1);

  // A new game clears the letters.
  m.game.NewGame();
  EXPECT_EQ(m.trace(), "");
}

}  // namespace
}  // namespace kesta::testing
