// Exhaustive walks: every position that legal play can reach, and at each one the
// computer's choice and the classic line scan checked against plain rules.

#include "tests/walk/walk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "game/game.h"
#include "opponent/opponent.h"

namespace kesta::walk {
namespace {

constexpr std::size_t at(int16 i) {
  return static_cast<std::size_t>(i);
}

constexpr Id kTrace{Name::Text4, 0};
constexpr Id kComment{Name::Text6, 0};

[[nodiscard]] Colour frameColour(int16 side) {
  return side == 1 ? kRed : kSecondFrame;
}

[[nodiscard]] std::string describe(const GameState& s) {
  std::string out = "moves";
  if (s.GameKind == 1) {
    for (std::int64_t k = 0; k < s.MoveCount; ++k)
      out += " " + std::to_string(s.History[at(static_cast<int16>(k))]);
  } else {
    for (int back = static_cast<int>(std::min<std::int64_t>(s.MoveCount, 6)); back >= 1; --back) {
      out += " " +
             std::to_string(s.History[at(static_cast<int16>(((s.HistoryPos - back) % 6 + 6) % 6))]);
    }
    out += " (last six of " + std::to_string(s.MoveCount) + ")";
  }
  return out + ", level " + std::to_string(s.Level);
}

// The fields the move-choosing routines must leave alone.
void expectUnchanged(const GameState& before, const GameState& after) {
  EXPECT_EQ(after.Board, before.Board) << describe(before);
  EXPECT_EQ(after.History, before.History) << describe(before);
  EXPECT_EQ(after.HistoryPos, before.HistoryPos) << describe(before);
  EXPECT_EQ(after.Turn, before.Turn) << describe(before);
  EXPECT_EQ(after.GameOver, before.GameOver) << describe(before);
  EXPECT_EQ(after.MoveCount, before.MoveCount) << describe(before);
  EXPECT_EQ(after.Lines, before.Lines) << describe(before);
  EXPECT_EQ(after.GameKind, before.GameKind) << describe(before);
  EXPECT_EQ(after.ComSide, before.ComSide) << describe(before);
  EXPECT_EQ(after.Level, before.Level) << describe(before);
  EXPECT_EQ(after.FirstWins, before.FirstWins) << describe(before);
  EXPECT_EQ(after.SecondWins, before.SecondWins) << describe(before);
}

[[nodiscard]] std::set<int16> emptyCells(const GameState& s) {
  std::set<int16> cells;
  for (int16 c = 0; c < 9; ++c) {
    if (s.Board[at(c)] == 0) cells.insert(c);
  }
  return cells;
}

// The computer's routine on a copy of a position, over a window model of its own.
class Thinker {
 public:
  struct Result {
    GameState after;
    std::string trace;  // the letters this call left in Text4
    std::string comment;
  };

  // Runs the routine for the side to move; its frame starts on its own newest
  // piece and the other side's on the cell just played, as in play.
  Result think(GameState position, int16 level, int firstDraw, bool requireEmpty = true) {
    position.Level = level;
    position.ComSide = position.Turn;
    const auto newestOf = [&position](int back) -> int16 {
      if (position.MoveCount < back) return NoCell;
      if (position.GameKind == 1)
        return position.History[at(static_cast<int16>(position.MoveCount - back))];
      return position.History[at(static_cast<int16>(((position.HistoryPos - back) % 6 + 6) % 6))];
    };
    const int16 mine = newestOf(2);
    const int16 theirs = newestOf(1);
    position.FocusFirst = position.Turn == 1 ? mine : theirs;
    position.FocusSecond = position.Turn == 1 ? theirs : mine;
    for (int c = 0; c < 9; ++c)
      controls_.setBackColor(Id{Name::Picture4, static_cast<int16>(c)}, kButtonFace);
    if (theirs != NoCell)
      controls_.setBackColor(Id{Name::Picture4, theirs},
                             frameColour(static_cast<int16>(3 - position.Turn)));
    if (mine != NoCell)
      controls_.setBackColor(Id{Name::Picture4, mine}, frameColour(position.Turn));
    controls_.setText(kTrace, "");
    controls_.setText(kComment, "(old)");

    game_.state() = position;
    random_.start(firstDraw);
    if (position.GameKind == 0) {
      ComThink(game_);
    } else {
      ComThink2(game_);
    }
    const GameState& s = game_.state();
    const auto where = [&] { return describe(position); };

    // The choice: an empty cell, never the computer's leaving piece.
    EXPECT_TRUE(s.MoveCell >= 0 && s.MoveCell < 9) << where();
    if (requireEmpty && s.MoveCell >= 0 && s.MoveCell < 9) {
      EXPECT_EQ(position.Board[at(s.MoveCell)], 0)
          << where() << ": chose a taken cell " << s.MoveCell;
    }
    if (position.GameKind == 0) {
      EXPECT_NE(s.MoveCell, position.History[at(position.HistoryPos)]) << where();
    }
    EXPECT_EQ(s.ComChoice, s.MoveCell) << where();
    expectUnchanged(position, s);

    // The computer's frame moved to its cell, the other side's stayed.
    const int16 ownFocus = position.Turn == 1 ? s.FocusFirst : s.FocusSecond;
    const int16 otherFocus = position.Turn == 1 ? s.FocusSecond : s.FocusFirst;
    EXPECT_EQ(ownFocus, s.MoveCell) << where();
    EXPECT_EQ(otherFocus, theirs) << where();
    if (s.MoveCell >= 0 && s.MoveCell < 9) {
      EXPECT_EQ(controls_.backColor(Id{Name::Picture4, s.MoveCell}), frameColour(position.Turn))
          << where();
    }
    if (theirs != NoCell) {
      EXPECT_EQ(controls_.backColor(Id{Name::Picture4, theirs}),
                frameColour(static_cast<int16>(3 - position.Turn)))
          << where();
    }
    if (mine != NoCell && mine != s.MoveCell) {
      EXPECT_EQ(controls_.backColor(Id{Name::Picture4, mine}), kButtonFace) << where();
    }
    return Result{s, controls_.text(kTrace), controls_.text(kComment)};
  }

 private:
  ScratchForm controls_;
  CyclingRandom random_;
  Game game_{controls_, random_};
};

// --- the classic kind -----------------------------------------------------------

// Which empty cells complete a line holding two of these pieces, in Lines order.
[[nodiscard]] std::vector<int16> completingCells(const GameState& s,
                                                 const std::array<int16, 4>& entries) {
  std::vector<int16> cells;
  for (const auto& line : kLines) {
    int mine = 0;
    int16 rest = NoCell;
    for (const int16 c : line) {
      if (std::find(entries.begin(), entries.end(), c) != entries.end()) {
        ++mine;
      } else {
        rest = c;
      }
    }
    if (mine == 2 && s.Board[at(rest)] == 0) cells.push_back(rest);
  }
  return cells;
}

// A side's pieces in placing order, as the classic routine copies them.
[[nodiscard]] std::array<int16, 4> piecesOf(const GameState& s, int16 side) {
  std::array<int16, 4> out{};
  for (std::size_t e = 0; e < 4; ++e) out[e] = s.History[2 * e + (side == 1 ? 0 : 1)];
  return out;
}

// The known size of the game tree of noughts and crosses: 549,946 positions in all,
// 255,168 of them where the game has ended.
constexpr std::size_t kClassicRunning = 549946 - 255168;

TEST(ClassicWalk, FindThirdCellIsTheFirstCompletingCellInLinesOrder) {
  std::size_t scans = 0;
  std::size_t found = 0;
  const std::size_t positions = walkClassic([&](const GameState& position) {
    for (int16 side = 1; side <= 2; ++side) {
      const std::array<int16, 4> entries = piecesOf(position, side);
      const std::vector<int16> expected = completingCells(position, entries);
      GameState s = position;
      s.ComChoice = NoCell;
      FindThirdCell(s, entries);
      ++scans;
      if (expected.empty()) {
        EXPECT_EQ(s.ComChoice, NoCell) << describe(position) << ", side " << side;
      } else {
        ++found;
        EXPECT_NE(std::find(expected.begin(), expected.end(), s.ComChoice), expected.end())
            << describe(position) << ", side " << side;
        EXPECT_EQ(s.ComChoice, expected.front()) << describe(position) << ", side " << side;
      }
      s.ComChoice = position.ComChoice;
      expectUnchanged(position, s);
      EXPECT_EQ(s.ComPieces, position.ComPieces);
      EXPECT_EQ(s.ManPieces, position.ManPieces);

      // A run that starts with a cell chosen keeps it.
      GameState preset = position;
      preset.ComChoice = 7;
      FindThirdCell(preset, entries);
      EXPECT_EQ(preset.ComChoice, 7) << describe(position);
    }
  });
  EXPECT_EQ(positions, kClassicRunning);
  std::printf(
      "classic positions with the game running: %zu; scans: %zu, of which %zu found a cell\n",
      positions, scans, found);
}

struct ClassicCase {
  int16 comSide;
  int16 level;
};

class ClassicComputer : public ::testing::TestWithParam<ClassicCase> {};

// One call at a computer-to-move position: the letters, the comment and, when the
// random fallback decided, every start of the draws.
struct ClassicCounts {
  std::size_t calls = 0;
  std::size_t fallbacks = 0;
  std::size_t takenByTables = 0;
};

void checkClassicCall(Thinker& thinker, const GameState& position, int16 level, bool inPlay,
                      ClassicCounts& counts) {
  const Thinker::Result first = thinker.think(position, level, 0, inPlay);
  ++counts.calls;
  const auto where = [&] { return describe(first.after); };
  EXPECT_FALSE(first.comment.empty() || first.comment == "(old)") << where();
  static const std::set<std::string> kLetters{"", "A", "aB", "ab", "ab:r"};
  EXPECT_TRUE(kLetters.count(first.trace) == 1) << where() << ": trace " << first.trace;
  if (level == 1) {
    // Beginner has no opening replies and no fourth-move defences.
    EXPECT_NE(first.trace, "") << where();
    EXPECT_NE(first.trace, "ab") << where();
  } else if (position.MoveCount == 0 || position.MoveCount == 1) {
    EXPECT_EQ(first.trace, "") << where() << ": the opening table answers the first moves";
  }
  if (position.Board[at(first.after.MoveCell)] != 0) {
    // Only the fixed tables can name a taken cell, and only where the computer's
    // own earlier moves were not its own choices.
    ++counts.takenByTables;
    EXPECT_TRUE(first.trace == "" || first.trace == "ab") << where() << ": trace " << first.trace;
  }
  if (first.trace != "ab:r") return;

  // The fallback: from every start of the draws, and together they meet every empty cell.
  ++counts.fallbacks;
  std::set<int16> chosen{first.after.MoveCell};
  for (int start = 1; start < 9; ++start) {
    const Thinker::Result other = thinker.think(position, level, start, inPlay);
    ++counts.calls;
    EXPECT_EQ(other.trace, "ab:r") << where();
    chosen.insert(other.after.MoveCell);
  }
  EXPECT_EQ(chosen, emptyCells(position)) << where();
}

// Every legal position, also those the computer would never let arise: the state
// stays as it is, and beginner, which has no fixed tables, always chooses an empty cell.
TEST_P(ClassicComputer, EveryLegalPositionLeavesTheStateAlone) {
  const ClassicCase param = GetParam();
  Thinker thinker;
  ClassicCounts counts;
  const auto startTime = std::chrono::steady_clock::now();
  const std::size_t positions = walkClassic([&](const GameState& position) {
    if (position.Turn != param.comSide) return;
    checkClassicCall(thinker, position, param.level, param.level == 1, counts);
  });
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime).count();
  EXPECT_EQ(positions, kClassicRunning);
  if (param.level == 1) {
    EXPECT_EQ(counts.takenByTables, 0U);
  }
  std::printf(
      "classic, every legal position, computer side %d, level %d: %zu positions walked, %zu calls "
      "(%zu fell back), %zu choices of a taken cell by the fixed tables, %.2f s\n",
      param.comSide, param.level, positions, counts.calls, counts.fallbacks, counts.takenByTables,
      seconds);
}

// The positions of real play against the computer: every choice is an empty cell.
TEST_P(ClassicComputer, InPlayChoosesAnEmptyCellAndChangesNoState) {
  const ClassicCase param = GetParam();
  Thinker thinker;
  ClassicCounts counts;
  const auto startTime = std::chrono::steady_clock::now();
  const std::size_t positions =
      walkClassicInPlay(param.comSide, param.level, [&](const GameState& position) {
        checkClassicCall(thinker, position, param.level, true, counts);
      });
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime).count();
  EXPECT_EQ(counts.takenByTables, 0U);
  EXPECT_GT(positions, 0U);
  std::printf(
      "classic, in play, computer side %d, level %d: %zu positions, %zu calls (%zu fell back), "
      "%.2f s\n",
      param.comSide, param.level, positions, counts.calls, counts.fallbacks, seconds);
}

INSTANTIATE_TEST_SUITE_P(SidesAndLevels, ClassicComputer,
                         ::testing::Values(ClassicCase{1, 1}, ClassicCase{1, 3}, ClassicCase{2, 1},
                                           ClassicCase{2, 3}),
                         [](const ::testing::TestParamInfo<ClassicCase>& info) {
                           return "Side" + std::to_string(info.param.comSide) + "Level" +
                                  std::to_string(info.param.level);
                         });

// --- the vanishing kind ---------------------------------------------------------

// The rules written out once more, plainly, to count the positions independently of
// Set_board: each side keeps its three newest pieces, the mover's oldest leaves as
// it places, and a line of the mover's ends the game.
struct Plain {
  std::array<int16, 6> ring{NoCell, NoCell, NoCell, NoCell, NoCell, NoCell};
  int16 pos = 0;

  [[nodiscard]] std::array<int16, 9> board() const {
    std::array<int16, 9> b{};
    for (std::size_t k = 0; k < 6; ++k) {
      if (ring[k] != NoCell) b[at(ring[k])] = k % 2 == 0 ? 1 : 2;
    }
    return b;
  }
  [[nodiscard]] std::uint32_t key() const {
    std::uint32_t k = static_cast<std::uint32_t>(pos);
    for (const int16 c : ring) k = k * 16 + static_cast<std::uint32_t>(c);
    return k;
  }
};

[[nodiscard]] std::vector<std::uint32_t> plainVanishingPositions() {
  std::set<std::uint32_t> seen;
  std::deque<Plain> queue{Plain{}};
  seen.insert(Plain{}.key());
  while (!queue.empty()) {
    const Plain p = queue.front();
    queue.pop_front();
    const std::array<int16, 9> b = p.board();
    const int16 mover = p.pos % 2 == 0 ? 1 : 2;
    for (int16 c = 0; c < 9; ++c) {
      if (b[at(c)] != 0) continue;
      Plain next = p;
      next.ring[at(p.pos)] = c;
      next.pos = static_cast<int16>((p.pos + 1) % 6);
      const std::array<int16, 9> nb = next.board();
      bool line = false;
      for (const auto& l : kLines) {
        line = line || (nb[at(l[0])] == mover && nb[at(l[1])] == mover && nb[at(l[2])] == mover);
      }
      if (line || !seen.insert(next.key()).second) continue;
      queue.push_back(next);
    }
  }
  return {seen.begin(), seen.end()};
}

TEST(VanishingWalk, ReachesTheSamePositionsAsThePlainRules) {
  std::vector<std::uint32_t> walked;
  const std::size_t positions = walkVanishing([&](const GameState& s) {
    Plain p;
    for (std::size_t k = 0; k < 6; ++k) p.ring[k] = s.History[k];
    p.pos = s.HistoryPos;
    EXPECT_EQ(s.Board, p.board()) << describe(s);
    EXPECT_EQ(s.Turn, s.HistoryPos % 2 == 0 ? 1 : 2) << describe(s);
    walked.push_back(p.key());
  });
  std::sort(walked.begin(), walked.end());
  const std::vector<std::uint32_t> plain = plainVanishingPositions();
  EXPECT_EQ(walked.size(), positions);
  EXPECT_EQ(walked, plain);
  std::printf("vanishing positions with the game running: %zu\n", positions);
}

class VanishingComputer : public ::testing::TestWithParam<int16> {};

TEST_P(VanishingComputer, ChoosesAnEmptyCellNeverItsOldestAndChangesNoState) {
  const int16 level = GetParam();
  Thinker thinker;
  Thinker advanced;  // level 3 beside level 4, which must choose alike
  std::size_t calls = 0;
  std::size_t fallbacks = 0;
  std::vector<std::string> traces = {"L1A", "L1aB"};
  if (level == 1) traces.push_back("L1abxx:r");
  if (level >= 2) {
    traces.push_back("L1abL2A");
    traces.push_back("L1abL2B");
  }
  if (level == 2) traces.push_back("L1abL2xx:r");
  if (level >= 3) {
    for (const char* t : {"L1abL2xL3A", "L1abL2xL3B", "L1abL2xL3x:r"}) traces.push_back(t);
  }
  const std::set<std::string> allowed(traces.begin(), traces.end());
  const auto startTime = std::chrono::steady_clock::now();
  const std::size_t positions = walkVanishing([&](const GameState& position) {
    const int start = static_cast<int>(position.MoveCount % 9);
    const Thinker::Result first = thinker.think(position, level, start);
    ++calls;
    const auto where = [&] { return describe(first.after); };
    EXPECT_TRUE(allowed.count(first.trace) == 1) << where() << ": trace " << first.trace;
    if (level == 4) {
      const Thinker::Result three = advanced.think(position, 3, start);
      EXPECT_EQ(three.after.MoveCell, first.after.MoveCell) << where();
      EXPECT_EQ(three.trace, first.trace) << where();
      EXPECT_EQ(three.comment, first.comment) << where();
    }
    if (first.trace.size() < 2 || first.trace.substr(first.trace.size() - 2) != ":r") return;
    ++fallbacks;
    std::set<int16> chosen{first.after.MoveCell};
    for (int k = 1; k < 9; ++k) {
      const Thinker::Result other = thinker.think(position, level, (start + k) % 9);
      ++calls;
      chosen.insert(other.after.MoveCell);
    }
    EXPECT_EQ(chosen, emptyCells(position)) << where();
  });
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - startTime).count();
  std::printf("vanishing, level %d: %zu positions, %zu calls (%zu fell back), %.2f s\n", level,
              positions, calls, fallbacks, seconds);
}

INSTANTIATE_TEST_SUITE_P(Levels, VanishingComputer, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int16>& info) {
                           return "Level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace kesta::walk
