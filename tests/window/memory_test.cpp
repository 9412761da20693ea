// A long session must not make the program grow: nothing it keeps may grow with
// the number of moves, pointer moves or games.

#include <QCoreApplication>
#include <cstddef>

#include "tests/support/harmless_cell.h"
#include "tests/support/heap.h"
#include "window_fixture.h"

namespace kesta::testing {
namespace {

class LongSession : public WindowTest {
 protected:
  // A person's move: the pointer crosses the column beside the board, comes to the
  // cell and clicks it. Paint events run as they would between the user's events.
  void playOneMove() {
    moveOver(at(Name::MainCommand));
    moveOver(at(Name::Text6));
    const int16 cell = harmlessCell(state());
    ASSERT_NE(cell, NoCell);
    moveOver(at(Name::Circles, cell));
    click(at(Name::Circles, cell));
    ASSERT_EQ(state().GameOver, False);
  }

  void play(int moves) {
    for (int k = 0; k < moves; ++k) {
      playOneMove();
      if (::testing::Test::HasFatalFailure()) return;
      if (k % 64 == 0) QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
  }
};

// A log of every write, planted, grew the heap here by 49 MB (49,254,304 B);
// allocator noise stays far below the bound.
TEST_F(LongSession, TwentyThousandMovesByMouseKeepTheHeapFlat) {
  constexpr int kWarmUp = 2'000;
  constexpr int kMoves = 20'000;
  constexpr std::size_t kBound = 4u << 20;

  click(at(Name::Option1, 1));  // two people: every move is a click
  click(at(Name::start0));
  ASSERT_EQ(state().ComSide, 0);
  ASSERT_EQ(state().GameKind, 0);

  play(kWarmUp);
  const std::size_t before = heapInUse();
  play(kMoves);
  const std::size_t after = heapInUse();

  EXPECT_EQ(state().MoveCount, kWarmUp + kMoves);
  const std::size_t grown = after > before ? after - before : 0;
  EXPECT_LT(grown, kBound) << "the heap grew by " << grown << " bytes over " << kMoves << " moves ("
                           << before << " -> " << after << ")";
}

}  // namespace
}  // namespace kesta::testing
