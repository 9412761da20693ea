// A vanishing-kind game has no length limit.

#include <string>

#include "tests/game/game_fixture.h"
#include "tests/support/harmless_cell.h"

namespace kesta::testing {
namespace {

// Plays a million placements in one vanishing-kind game, with harmlessCell choosing each cell,
// then checks counters, board, trace row and age digits against values worked out from the move
// count.
TEST_F(GameTest, OneMillionPlacementsRunThrough) {
  constexpr std::int64_t kMoves = 1'000'000;
  startGame(0, 1, 4);
  controls.clearWrites();
  // With recording left on, the writes of a million moves would pile up in memory.
  controls.setRecording(false);
  int16 last = NoCell;
  for (std::int64_t k = 1; k <= kMoves; ++k) {
    last = harmlessCell(s());
    ASSERT_NE(last, NoCell) << "move " << k;
    game.PlayCell(last);
    ASSERT_EQ(s().GameOver, False) << "move " << k;
  }
  controls.setRecording(true);

  EXPECT_EQ(s().MoveCount, kMoves);
  EXPECT_EQ(controls.text(text5(16)), std::to_string(kMoves));
  EXPECT_EQ(controls.text(text5(15)), std::to_string(last));
  // 1,000,000 % 6 is 4, so the next placement goes into slot 4.
  EXPECT_EQ(s().HistoryPos, kMoves % 6);
  EXPECT_EQ(s().Turn, kMoves % 2 == 0 ? 1 : 2);
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(std::count(s().Board.begin(), s().Board.end(), side), 3);
  }
  expectPicturesMirrorBoard();
  // Each side's pieces read 3, 2, 1 from its newest; the mover's oldest (next to
  // leave) reads 1.
  for (int back = 1; back <= 6; ++back) {
    // Walks back from the newest slot; + 6 keeps the index from going negative. With HistoryPos 4,
    // back 1 is slot 3 and back 6 is slot 4, the next to be overwritten.
    const auto slot = static_cast<std::size_t>((s().HistoryPos - back + 6) % 6);
    const int16 cell = s().History[slot];
    const std::string expected = std::to_string(3 - (back - 1) / 2);
    EXPECT_EQ(controls.text(label2(cell)), expected) << "slot " << slot;
    EXPECT_EQ(controls.text(label2(cell + 9)), expected) << "slot " << slot;
  }
  EXPECT_TRUE(controls.writes().empty());
}

}  // namespace
}  // namespace kesta::testing
