// The vanishing kind's move choice, one position at a time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "opponent/opponent.h"
#include "tests/opponent/position.h"

namespace kesta::testing {
namespace {

struct Case {
  const char* what;
  std::vector<int16> moves;
  std::vector<int16> levels;
  std::vector<float> draws;
  int16 cell;
  const char* trace;
  const char* comment;
};

const std::vector<Case>& cases() {
  static const std::vector<Case> table{
      // The fallback, with the draws the computer gets.
      {"empty board", {}, {1}, {0.5F, 0.05F}, 4, "L1abxx:r", "わからない..."},
      {"empty board", {}, {2}, {0.5F, 0.05F}, 4, "L1abL2xx:r", "わからない..."},
      {"empty board", {}, {3, 4}, {0.5F, 0.05F}, 4, "L1abL2xL3x:r", "わからない..."},
      {"taken cell drawn again", {4}, {1}, {0.5F, 0.05F, 0.3F}, 0, "L1abxx:r", "勝つぞ！"},
      {"taken cell drawn again", {4}, {3}, {0.5F, 0.05F, 0.3F}, 0, "L1abL2xL3x:r", "勝つぞ！"},
      {"second move as first side",
       {0, 1},
       {1},
       {0.0F, 0.15F, 0.95F, 0.7F},
       8,
       "L1abxx:r",
       ".....?"},
      {"second move as first side",
       {0, 1},
       {2},
       {0.0F, 0.15F, 0.95F, 0.7F},
       8,
       "L1abL2xx:r",
       ".....?"},
      {"second move as first side",
       {0, 1},
       {3, 4},
       {0.0F, 0.15F, 0.95F, 0.7F},
       8,
       "L1abL2xL3x:r",
       ".....?"},
      // Completing and blocking decide at every level.
      {"completing", {3, 2, 4, 7}, {1, 2, 3, 4}, {}, 5, "L1A", ""},
      {"completing, newest piece first on the line", {8, 1, 0, 2}, {1, 4}, {}, 4, "L1A", ""},
      {"blocking", {3, 2, 4}, {1, 2, 3, 4}, {}, 5, "L1aB", "だめだめ！"},
      {"completing line taken, so block", {1, 4, 7, 6}, {1, 3}, {}, 2, "L1aB", "だめだめ！"},
      // The threat runs through the computer's own leaving piece on 4: not blockable,
      // and the draw of 4 is refused.
      {"threat on own leaving piece",
       {4, 8, 0, 6, 1, 2},
       {1},
       {0.5F, 0.1F, 0.4F, 0.99F},
       3,
       "L1abxx:r",
       ".....?"},
      {"threat on own leaving piece",
       {4, 8, 0, 6, 1, 2},
       {3},
       {0.5F, 0.1F, 0.4F, 0.99F},
       3,
       "L1abL2xL3x:r",
       ".....?"},
      // Traps from the intermediate level on.
      {"trap A", {8, 4, 3, 7, 1}, {1}, {0.0F, 0.25F}, 0, "L1abxx:r", "勝つぞ！"},
      {"trap A", {8, 4, 3, 7, 1}, {2, 3, 4}, {}, 6, "L1abL2A", "ふっふっふ..."},
      {"trap A sprung", {8, 4, 3, 7, 1, 6, 0}, {1, 2}, {}, 8, "L1A", ""},
      {"trap B", {4, 0, 3, 6, 7}, {1}, {0.1F, 0.2F, 0.0F}, 1, "L1abxx:r", "わからない..."},
      {"trap B", {4, 0, 3, 6, 7}, {2, 3, 4}, {}, 2, "L1abL2B", "弱いね！"},
      // Spoiling from the advanced level on.
      {"spoiling A", {6, 8, 1, 3}, {1}, {0.3F, 0.45F}, 2, "L1abxx:r", ".....?"},
      {"spoiling A", {6, 8, 1, 3}, {2}, {0.3F, 0.45F}, 2, "L1abL2xx:r", ".....?"},
      {"spoiling A", {6, 8, 1, 3}, {3, 4}, {}, 0, "L1abL2xL3A", "勝たせないよ！"},
      {"spoiling B", {5, 7, 6, 3}, {3, 4}, {}, 4, "L1abL2xL3B", "ここだね！"},
  };
  return table;
}

TEST(ComThink, ChoosesCellTraceAndCommentByStage) {
  for (const Case& c : cases()) {
    for (const int16 level : c.levels) {
      SCOPED_TRACE(std::string(c.what) + ", level " + std::to_string(level));
      Table t;
      t.vanishing(c.moves, level);
      t.controls.setText(kText4, "old trace");
      t.controls.setText(kText6, "old comment");
      t.random.script(c.draws);

      ComThink(t.game);

      EXPECT_EQ(t.s().MoveCell, c.cell);
      EXPECT_EQ(t.s().ComChoice, c.cell);
      EXPECT_EQ(t.trace(), c.trace);
      EXPECT_EQ(t.comment(), c.comment);
      EXPECT_EQ(t.random.remaining(), 0U) << "draws left over";
    }
  }
}

TEST(ComThink, WeighsTheSixPiecesAroundHistoryPos) {
  struct Pieces {
    std::vector<int16> moves;
    std::vector<std::string> shown;  // Text5(0..5)
  };
  const std::vector<Pieces> table{
      {{}, {"9", "9", "9", "9", "9", "9"}},
      {{4}, {"9", "9", "9", "9", "4", "9"}},
      {{0, 1}, {"9", "0", "9", "9", "1", "9"}},
      {{0, 1, 2}, {"9", "1", "9", "0", "2", "9"}},
      {{4, 8, 0, 6, 1, 2}, {"0", "1", "4", "6", "2", "8"}},
      // A ring that has wrapped: HistoryPos 1.
      {{8, 4, 3, 7, 1, 6, 0}, {"7", "6", "4", "1", "0", "3"}},
  };
  for (const Pieces& p : table) {
    Table t;
    t.vanishing(p.moves, 1);
    // Entry 3 belongs to the classic kind and must be left alone.
    t.s().ComPieces[3] = 5;
    t.s().ManPieces[3] = 6;
    t.random.script({0.0F, 0.1F, 0.2F, 0.3F, 0.4F, 0.5F, 0.6F, 0.7F, 0.8F, 0.0F});
    ComThink(t.game);
    for (int k = 0; k < 6; ++k) {
      EXPECT_EQ(t.controls.text(Id{Name::Text5, static_cast<int16>(k)}), p.shown[k])
          << "Text5(" << k << ") after " << p.moves.size() << " moves";
    }
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_EQ(std::to_string(t.s().ComPieces[k]), p.shown[k]);
      EXPECT_EQ(std::to_string(t.s().ManPieces[k]), p.shown[k + 3]);
    }
    EXPECT_EQ(t.s().ComPieces[3], 5);
    EXPECT_EQ(t.s().ManPieces[3], 6);
  }
}

// The trace is rebuilt from "L1" letter by letter, each letter added to what the box
// holds; the frame moves last.
TEST(ComThink, WritesTraceInStepsAndMovesTheFrameLast) {
  Table t;
  t.vanishing({8, 4, 3, 7, 1}, 3);
  t.s().FocusFirst = 2;
  t.s().FocusSecond = 5;
  t.controls.clearWrites();
  ComThink(t.game);

  std::vector<std::string> traces;
  for (const Write& w : t.controls.writes()) {
    if (w.id == kText4) traces.push_back(w.text);
  }
  EXPECT_EQ(traces, (std::vector<std::string>{"L1", "L1a", "L1ab", "L1abL2", "L1abL2A"}));

  // Computer on the second side: its frame leaves 5, the first side's is redrawn on 2.
  ASSERT_GE(t.controls.writes().size(), 3U);
  const auto& w = t.controls.writes();
  const Write last = w.back();
  EXPECT_EQ(last.id, (Id{Name::Picture4, 6}));
  EXPECT_EQ(last.prop, Prop::BackColor);
  EXPECT_EQ(last.value, static_cast<std::int64_t>(kSecondFrame));
  EXPECT_EQ(w[w.size() - 2].id, (Id{Name::Picture4, 2}));
  EXPECT_EQ(w[w.size() - 3].id, (Id{Name::Picture4, 5}));
  EXPECT_EQ(t.s().FocusSecond, 6);
  EXPECT_EQ(t.s().FocusFirst, 2);
  EXPECT_EQ(t.controls.backColor(Id{Name::Picture4, 5}), kButtonFace);
}

// The choice depends only on the pieces and the level; the fields the rules keep
// for turns, kinds and counts play no part in it.
TEST(ComThink, IgnoresComSideGameKindAndMoveCount) {
  Table plain;
  plain.vanishing({4, 0, 3, 6, 7}, 2);
  ComThink(plain.game);

  Table odd;
  odd.vanishing({4, 0, 3, 6, 7}, 2);
  odd.s().ComSide = 1;
  odd.s().GameKind = 1;
  odd.s().MoveCount = 1000001;
  ComThink(odd.game);

  EXPECT_EQ(odd.s().MoveCell, plain.s().MoveCell);
  EXPECT_EQ(odd.trace(), plain.trace());
  EXPECT_EQ(odd.comment(), plain.comment());
}

}  // namespace
}  // namespace kesta::testing
