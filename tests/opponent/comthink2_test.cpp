// The classic kind's move choice and its line scan.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "opponent/opponent.h"
#include "tests/opponent/position.h"

namespace kesta::testing {
namespace {

// Lays out positions by hand and checks which cell FindThirdCell and ComThink2 leave in ComChoice.
// The scan tests work on a bare GameState, while the ComThink2 tests use a Table, whose classic()
// fills history and board without running the rules and gives the computer the side to move.
// Random choices come from a script of draws that must be in place before ComThink2 is called. The
// letters in Text4 then tell which stage settled the move, so a right cell reached by the wrong
// route still fails.
constexpr int16 N = NoCell;

struct ScanCase {
  const char* what;
  // Places without a piece are N and may stand anywhere in the list: {N, 0, N, 8} still holds the
  // pair 0 and 8, which gives 4.
  std::array<int16, 4> entries;
  std::vector<int16> others;  // the other side's pieces
  int16 expected;
};

TEST(FindThirdCell, YieldsTheEmptyThirdCellOfTheFirstQualifyingLine) {
  // Where several lines qualify, the row pins the order: with 0, 1 and 4 held and 2 taken, both 8
  // (from 0 and 4) and 7 (from 1 and 4) would finish a line, and 8 is expected.
  const std::vector<ScanCase> table{
      {"one piece makes no pair", {4, N, N, N}, {}, N},
      {"top row", {0, 1, N, N}, {}, 2},
      {"blocked line is passed over, not returned", {0, 1, N, N}, {2}, N},
      {"blocked line, later lines in Lines order", {0, 1, 4, N}, {2}, 8},
      {"first entry after the second on the line", {8, 4, N, N}, {}, 0},
      {"pair from the far ends of a line", {2, 0, N, N}, {}, 1},
      {"pair of entries 2 and 3 at the fifth move", {1, 6, 4, 8}, {2, 3, 5, 7}, 0},
      {"pair of entries 1 and 3", {N, 0, N, 8}, {}, 4},
      {"every line blocked", {0, 4, N, N}, {8, 2}, N},
  };
  for (const ScanCase& c : table) {
    SCOPED_TRACE(c.what);
    // A fresh state for each row, because the scan leaves an earlier ComChoice alone and a cell
    // carried over would hide this row's result.
    GameState s;
    s.Lines = kLines;
    for (const int16 e : c.entries) {
      if (e != N) s.Board[static_cast<std::size_t>(e)] = 1;
    }
    for (const int16 o : c.others) s.Board[static_cast<std::size_t>(o)] = 2;
    // Kept to show that the scan reports a cell without placing a piece on it.
    const auto board = s.Board;

    FindThirdCell(s, c.entries);

    EXPECT_EQ(s.ComChoice, c.expected);
    EXPECT_EQ(s.Board, board);
  }
}

// Entries 0 and 1 would give 2, but the 7 stays, so a later scan on the same state cannot replace
// what an earlier one found.
TEST(FindThirdCell, LeavesACellAlreadyChosen) {
  GameState s;
  s.Lines = kLines;
  s.Board[0] = 1;
  s.Board[1] = 1;
  s.ComChoice = 7;
  FindThirdCell(s, {0, 1, N, N});
  EXPECT_EQ(s.ComChoice, 7);
}

struct Case {
  const char* what;
  // Placing order, sides alternating; an even count makes the computer the first side, an odd
  // count the second.
  std::vector<int16> moves;
  std::vector<int16> levels;
  // In a fallback row the last draw picks the comment, and those before it are tried as cells,
  // nine times the draw rounded down, until one is empty. With 4 taken, 0.5 gives 4 and is
  // refused, 0.05 gives 0, and 0.3 goes to the comment.
  std::vector<float> draws;
  int16 cell;
  // A capital marks the scan that decided, A for completing and B for blocking; a small letter
  // marks one that found nothing. An empty string means an opening reply came before both scans.
  const char* letters;  // added to the trace of the game so far
  const char* comment;
};

// Some rows fix the order of stages. After {4, 1, 0, 2} the opening reply 3 is played although 8
// would complete 0, 4, 8; after {4, 1, 0, 3} that reply is taken, so the completing scan runs and
// gives 8.
const std::vector<Case>& cases() {
  static const std::vector<Case> table{
      // Beginner: no openings and no defences.
      {"beginner, first move", {}, {1}, {0.5F, 0.05F}, 4, "ab:r", "わからない..."},
      {"beginner, taken cell drawn again", {4}, {1}, {0.5F, 0.05F, 0.3F}, 0, "ab:r", "勝つぞ！"},
      {"beginner, third move", {4, 1}, {1}, {0.0F, 0.0F}, 0, "ab:r", "わからない..."},
      {"beginner, no defence", {0, 4, 8}, {1}, {0.15F, 0.05F}, 1, "ab:r", "わからない..."},
      // Openings.
      {"first move", {}, {3}, {}, 4, "", "定石だね！"},
      {"second move after the centre", {4}, {3}, {}, 0, "", "う～ん！"},
      {"second move after a corner", {0}, {3}, {}, 4, "", "ここしかない！"},
      {"second move after an edge", {7}, {3}, {}, 4, "", "ここしかない！"},
      {"third move after 1", {4, 1}, {3}, {}, 0, "", "勝っちゃった！"},
      {"third move after 3", {4, 3}, {3}, {}, 0, "", "勝っちゃった！"},
      {"third move after 7", {4, 7}, {3}, {}, 8, "", "そこはだめだよ！"},
      {"third move after 5", {4, 5}, {3}, {}, 8, "", "そこはだめだよ！"},
      {"third move after a corner", {4, 2}, {3}, {0.0F, 0.25F}, 0, "ab:r", "勝つぞ！"},
      {"fifth move after 1", {4, 1, 0, 8}, {3}, {}, 3, "", "ほらね！"},
      {"fifth move after 3", {4, 3, 0, 8}, {3}, {}, 1, "", "言ったでしょ！"},
      {"fifth move after 7", {4, 7, 8, 0}, {3}, {}, 5, "", "まだまだだね！"},
      {"fifth move after 5", {4, 5, 8, 0}, {3}, {}, 7, "", "次はがんばってね！"},
      {"fifth-move reply before an open diagonal", {4, 1, 0, 2}, {3}, {}, 3, "", "ほらね！"},
      {"fifth-move reply cell taken", {4, 1, 0, 3}, {3}, {}, 8, "A", "勝っちゃった！"},
      // Scans.
      {"complete late in the game", {4, 1, 0, 8, 3, 5}, {1, 3}, {}, 6, "A", "勝っちゃった！"},
      {"block comes before the defences", {0, 4, 1}, {3}, {}, 2, "aB", "止めなきゃ！"},
      // Fourth-move defences.
      {"defence 0 and 8", {0, 4, 8}, {3}, {}, 3, "ab", "なかなかやるね"},
      {"defence 2 and 6", {2, 4, 6}, {3}, {}, 3, "ab", "なかなかやるね"},
      {"defence 4 and 8", {4, 0, 8}, {3}, {}, 2, "ab", "わかってるじゃん！"},
      {"defence 1 and 6", {1, 4, 6}, {3}, {}, 0, "ab", "強いね！"},
      {"defence 3 and 2", {3, 4, 2}, {3}, {}, 0, "ab", "強いね！"},
      {"defence 1 and 8", {1, 4, 8}, {3}, {}, 2, "ab", "なかなか！"},
      {"defence 5 and 0", {5, 4, 0}, {3}, {}, 2, "ab", "なかなか！"},
      {"defence 3 and 8", {3, 4, 8}, {3}, {}, 6, "ab", "勝たせないよ！"},
      {"defence 7 and 0", {7, 4, 0}, {3}, {}, 6, "ab", "勝たせないよ！"},
      {"defence 5 and 6", {5, 4, 6}, {3}, {}, 8, "ab", "きびしいね！"},
      {"defence 7 and 2", {7, 4, 2}, {3}, {}, 8, "ab", "きびしいね！"},
      {"no defence for 1 and 3", {1, 4, 3}, {3}, {0.0F, 0.5F}, 0, "ab:r", ".....?"},
      // The last empty cell.
      {"fifth move as first side",
       {0, 1, 2, 3, 5, 4, 7, 8},
       {1, 3},
       {0.0F, 0.7F, 0.9F},
       6,
       "ab:r",
       ".....?"},
  };
  return table;
}

TEST(ComThink2, ChoosesCellLettersAndCommentByStage) {
  for (const Case& c : cases()) {
    for (const int16 level : c.levels) {
      SCOPED_TRACE(std::string(c.what) + ", level " + std::to_string(level));
      Table t;
      t.classic(c.moves, level);
      // Letters of the game's earlier computer moves stay in front.
      t.controls.setText(kText4, "ab:r");
      t.controls.setText(kText6, "old comment");
      t.random.script(c.draws);

      ComThink2(t.game);

      EXPECT_EQ(t.s().MoveCell, c.cell);
      EXPECT_EQ(t.s().ComChoice, c.cell);
      EXPECT_EQ(t.trace(), std::string("ab:r") + c.letters);
      EXPECT_EQ(t.comment(), c.comment);
      // Together with the cell, this catches a stage that decides without drawing where the
      // fallback was expected.
      EXPECT_EQ(t.random.remaining(), 0U) << "draws left over";
    }
  }
}

TEST(ComThink2, CopiesEachSidesPiecesInPlacingOrder) {
  for (const int16 comSide : {int16{1}, int16{2}}) {
    Table t;
    // Seven moves so that the second side is to move; the computer's side is set by hand.
    t.classic({0, 1, 2, 4, 7, 5, 3}, 1);
    t.s().ComSide = comSide;
    t.random.script({0.0F, 0.1F, 0.2F, 0.3F, 0.4F, 0.5F, 0.6F, 0.7F, 0.8F, 0.0F});
    ComThink2(t.game);
    // Even history slots belong to the first side and odd ones to the second, so the seven moves
    // split four to three and N fills the last place.
    const std::array<int16, 4> first{0, 2, 7, 3};
    const std::array<int16, 4> second{1, 4, 5, N};
    EXPECT_EQ(t.s().ComPieces, comSide == 1 ? first : second);
    EXPECT_EQ(t.s().ManPieces, comSide == 1 ? second : first);
  }
}

// At the sixth move the same patterns are not tested.
TEST(ComThink2, DefendsOnlyAtTheFourthMove) {
  Table t;
  t.classic({0, 4, 8}, 3);
  // Only the count changes, not the pieces: with the three moves counted, this position is
  // answered by the defence on 3, but here both scans fail and the draw 0.15 gives 1.
  t.s().MoveCount = 5;
  t.random.script({0.15F, 0.05F});
  ComThink2(t.game);
  EXPECT_EQ(t.s().MoveCell, 1);
  EXPECT_EQ(t.trace(), "ab:r");
}

TEST(ComThink2, MovesTheComputersFrameLast) {
  Table t;
  t.classic({4, 1}, 3);
  t.s().FocusFirst = 7;
  t.s().FocusSecond = 1;
  // Drops the writes made during setup, so the last one recorded comes from ComThink2.
  t.controls.clearWrites();
  ComThink2(t.game);
  ASSERT_FALSE(t.controls.writes().empty());
  const Write& last = t.controls.writes().back();
  EXPECT_EQ(last.id, (Id{Name::Picture4, 0}));
  EXPECT_EQ(last.prop, Prop::BackColor);
  EXPECT_EQ(last.value, static_cast<std::int64_t>(kRed));
  EXPECT_EQ(t.s().FocusFirst, 0);
  EXPECT_EQ(t.s().FocusSecond, 1);
  EXPECT_EQ(t.controls.backColor(Id{Name::Picture4, 7}), kButtonFace);
}

}  // namespace
}  // namespace kesta::testing
