// Many games reached by legal play, in both kinds, at every level the settings
// allow, with the computer on either side: what must hold at every computer move.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "opponent/opponent.h"
#include "tests/support/test_random.h"
#include "window/controls.h"

namespace kesta::testing {
namespace {

constexpr Id kTrace{Name::Text4, 0};

[[nodiscard]] int16 randomEmptyCell(const GameState& s, SeededRandom& random) {
  std::vector<int16> empty;
  for (int16 c = 0; c < 9; ++c) {
    if (s.Board[static_cast<std::size_t>(c)] == 0) empty.push_back(c);
  }
  return empty[static_cast<std::size_t>(random.below(static_cast<int>(empty.size())))];
}

// Cells that finish a line of `side` counting only `pieces` (cells of that side).
[[nodiscard]] std::set<int16> finishing(const GameState& s, const std::vector<int16>& pieces) {
  std::set<int16> cells;
  for (const auto& line : kLines) {
    int held = 0;
    int16 open = NoCell;
    for (const int16 c : line) {
      bool mine = false;
      for (const int16 p : pieces) mine = mine || p == c;
      if (mine) {
        ++held;
      } else if (s.Board[static_cast<std::size_t>(c)] == 0) {
        open = c;
      }
    }
    if (held == 2 && open != NoCell) cells.insert(open);
  }
  return cells;
}

// The pieces of `side` that still stand after its next placement.
[[nodiscard]] std::vector<int16> staying(const GameState& s, int16 side, bool vanishing) {
  std::vector<int16> cells;
  for (int16 c = 0; c < 9; ++c) {
    if (s.Board[static_cast<std::size_t>(c)] == side) cells.push_back(c);
  }
  if (!vanishing || cells.size() < 3) return cells;
  // Its oldest piece: in the slot about to be written when it is to move.
  const bool toMove = s.Turn == side;
  const int16 oldest = s.History[static_cast<std::size_t>((s.HistoryPos + (toMove ? 0 : 1)) % 6)];
  std::erase(cells, oldest);
  return cells;
}

struct Setting {
  int16 kind;
  int16 comSide;
  int16 level;
  bool computerPlaysRandomly;  // widens the positions where the routine runs
};

void checkMove(const GameState& before, const GameState& after, const std::string& traceBefore,
               const std::string& trace, const Setting& set) {
  const bool vanishing = set.kind == 0;
  const int16 cell = after.MoveCell;
  ASSERT_GE(cell, 0);
  ASSERT_LE(cell, 8);
  EXPECT_EQ(before.Board[static_cast<std::size_t>(cell)], 0) << "took a taken cell";
  if (vanishing) {
    EXPECT_NE(cell, before.History[static_cast<std::size_t>(before.HistoryPos)])
        << "took its own leaving piece";
  }
  EXPECT_EQ(after.ComChoice, cell);

  // Only the routine's own fields and the mover's frame change.
  EXPECT_EQ(after.Board, before.Board);
  EXPECT_EQ(after.History, before.History);
  EXPECT_EQ(after.HistoryPos, before.HistoryPos);
  EXPECT_EQ(after.Turn, before.Turn);
  EXPECT_EQ(after.GameOver, before.GameOver);
  EXPECT_EQ(after.MoveCount, before.MoveCount);
  EXPECT_EQ(after.Lines, before.Lines);
  EXPECT_EQ(after.GameKind, before.GameKind);
  EXPECT_EQ(after.ComSide, before.ComSide);
  EXPECT_EQ(after.Level, before.Level);
  EXPECT_EQ(after.ShowOrder, before.ShowOrder);
  EXPECT_EQ(after.FirstWins, before.FirstWins);
  EXPECT_EQ(after.SecondWins, before.SecondWins);
  const bool first = before.Turn == 1;
  EXPECT_EQ(first ? after.FocusFirst : after.FocusSecond, cell);
  EXPECT_EQ(first ? after.FocusSecond : after.FocusFirst,
            first ? before.FocusSecond : before.FocusFirst);
  if (vanishing) {
    EXPECT_EQ(after.ComPieces[3], before.ComPieces[3]);
    EXPECT_EQ(after.ManPieces[3], before.ManPieces[3]);
  }

  // A win is never missed and a threat never ignored, except where a classic
  // opening reply comes first (it appends no letter).
  const int16 me = before.Turn;
  const int16 them = me == 1 ? 2 : 1;
  const auto wins = finishing(before, staying(before, me, vanishing));
  const auto threats = finishing(before, staying(before, them, vanishing));
  if (vanishing) {
    ASSERT_EQ(trace.rfind("L1", 0), 0U) << trace;
  } else {
    ASSERT_EQ(trace.rfind(traceBefore, 0), 0U) << "trace cleared: " << trace;
  }
  const bool opening = !vanishing && trace == traceBefore;
  if (!opening && !wins.empty()) {
    EXPECT_TRUE(wins.contains(cell)) << "missed a win; trace " << trace;
  } else if (!opening && !threats.empty()) {
    // A threat through the computer's own leaving piece has no empty cell, so it is
    // not among them.
    EXPECT_TRUE(threats.contains(cell)) << "left a threat open; trace " << trace;
  }
}

struct Seen {
  std::set<std::string> endings;
};

void playGames(const Setting& set, int games, std::uint32_t seed, Seen& seen) {
  Controls controls;
  SeededRandom random(seed);
  Game game(controls, random);
  game.fillLines();
  GameState& s = game.state();
  s.GameKind = set.kind;
  s.ComSide = set.comSide;
  s.Level = set.level;
  const int moveLimit = set.kind == 0 ? 40 : 9;

  for (int g = 0; g < games; ++g) {
    // NewGame would let the computer move at once; lay the start out by hand so
    // that its first move is checked like the others.
    const int16 saved = s.ComSide;
    s.ComSide = 2;
    game.NewGame();
    s.ComSide = saved;
    s.Turn = 1;
    for (int n = 0; n < moveLimit && s.GameOver == 0; ++n) {
      if (s.Turn == s.ComSide) {
        const GameState before = s;
        const std::string traceBefore = controls.text(kTrace);
        if (set.kind == 0) {
          ComThink(game);
        } else {
          ComThink2(game);
        }
        const std::string trace = controls.text(kTrace);
        checkMove(before, s, traceBefore, trace, set);
        if (::testing::Test::HasFailure()) {
          ADD_FAILURE() << "kind " << set.kind << " side " << set.comSide << " level " << set.level
                        << " game " << g << " move " << n;
          return;
        }
        seen.endings.insert(trace.substr(trace.size() - std::min<std::size_t>(trace.size(), 2)));
        if (set.computerPlaysRandomly) s.MoveCell = randomEmptyCell(s, random);
      } else {
        s.MoveCell = randomEmptyCell(s, random);
      }
      game.Set_board();
    }
  }
}

TEST(ComputerMoveProperties, HoldAtEveryComputerMoveOfManyGames) {
  std::vector<Setting> settings;
  for (const int16 side : {int16{1}, int16{2}}) {
    for (const int16 level : {int16{1}, int16{2}, int16{3}, int16{4}}) {
      settings.push_back({0, side, level, false});
      settings.push_back({0, side, level, true});
    }
    // The classic kind offers only beginner and advanced. Above beginner the
    // openings assume the computer's own earlier replies, so it plays them.
    settings.push_back({1, side, 1, false});
    settings.push_back({1, side, 1, true});
    settings.push_back({1, side, 3, false});
  }
  Seen vanishing;
  Seen classic;
  std::uint32_t seed = 1;
  for (const Setting& set : settings) {
    playGames(set, 300, seed++, set.kind == 0 ? vanishing : classic);
    if (HasFailure()) return;
  }
  // The walk reaches every way a move can be decided.
  for (const char* e : {"1A", "aB", "2A", "2B", "3A", "3B", ":r"}) {
    EXPECT_TRUE(vanishing.endings.contains(e)) << "vanishing kind never ended a trace in " << e;
  }
  for (const char* e : {"A", "B", ":r"}) {
    bool found = false;
    for (const auto& ending : classic.endings) found = found || ending.ends_with(e);
    EXPECT_TRUE(found) << "classic kind never ended a trace in " << e;
  }
}

}  // namespace
}  // namespace kesta::testing
