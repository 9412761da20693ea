#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "game/game.h"
#include "opponent/opponent.h"
#include "window/controls.h"

namespace kesta {
namespace {

struct Bench {
  Controls controls;
  ClockRandom random;
  Game game{controls, random};

  explicit Bench(int16 kind, int16 comSide, int16 level) {
    random.seedFromClock();
    game.fillLines();
    GameState& s = game.state();
    s.GameKind = kind;
    s.ComSide = comSide;
    s.Level = level;
  }

  // Plays the moves through the rules, the computer's side included, with no replies.
  GameState after(const std::vector<int16>& moves) {
    GameState& s = game.state();
    const int16 comSide = s.ComSide;
    s.ComSide = 0;
    game.NewGame();
    for (const int16 cell : moves) {
      s.MoveCell = cell;
      game.Set_board();
    }
    GameState position = s;
    position.ComSide = comSide;
    return position;
  }
};

// Mid-game positions of the vanishing kind, the computer to move: a trap, a
// spoiling move, a block, and a full board of six that ends in the fallback.
const std::vector<std::vector<int16>> kVanishing{
    {8, 4, 3, 7, 1}, {5, 7, 6, 3}, {3, 2, 4}, {4, 8, 0, 6, 1, 2}, {8, 4, 3, 7, 1, 6, 0}};
// Classic positions: a defence, a win, a block and a fallback.
const std::vector<std::vector<int16>> kClassic{{0, 4, 8}, {4, 1, 0, 8, 3, 5}, {0, 4, 1}, {1, 4, 3}};

void BM_ComThink(benchmark::State& state) {
  Bench b(0, 1, 3);
  std::vector<GameState> positions;
  for (const auto& moves : kVanishing) {
    positions.push_back(b.after(moves));
    positions.back().ComSide = positions.back().Turn;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    b.game.state() = positions[i];
    ComThink(b.game);
    benchmark::DoNotOptimize(b.game.state().MoveCell);
    i = (i + 1) % positions.size();
  }
}
BENCHMARK(BM_ComThink);

void BM_ComThink2(benchmark::State& state) {
  Bench b(1, 1, 3);
  std::vector<GameState> positions;
  for (const auto& moves : kClassic) {
    positions.push_back(b.after(moves));
    positions.back().ComSide = positions.back().Turn;
  }
  std::size_t i = 0;
  for (auto _ : state) {
    b.game.state() = positions[i];
    b.controls.setText(Id{Name::Text4, 0}, "");  // keeps the trace from growing
    ComThink2(b.game);
    benchmark::DoNotOptimize(b.game.state().MoveCell);
    i = (i + 1) % positions.size();
  }
}
BENCHMARK(BM_ComThink2);

// The person's click on a mid-game position of the vanishing kind, with the
// computer's reply inside it.
void BM_PlayCellWithReply(benchmark::State& state) {
  Bench b(0, 2, 3);
  struct Turn {
    GameState position;
    int16 click;
  };
  const std::vector<Turn> turns{
      {b.after({8, 4, 3, 7}), 1},
      {b.after({0, 4, 8, 2, 6, 3}), 5},
      {b.after({4, 0, 1, 7}), 5},
  };
  std::size_t i = 0;
  for (auto _ : state) {
    b.game.state() = turns[i].position;
    b.game.PlayCell(turns[i].click);
    benchmark::DoNotOptimize(b.game.state().MoveCount);
    i = (i + 1) % turns.size();
  }
}
BENCHMARK(BM_PlayCellWithReply);

// A new game in which the computer opens.
void BM_NewGame(benchmark::State& state) {
  Bench b(0, 1, 4);
  for (auto _ : state) {
    b.game.NewGame();
    benchmark::DoNotOptimize(b.game.state().MoveCount);
  }
}
BENCHMARK(BM_NewGame);

}  // namespace
}  // namespace kesta

BENCHMARK_MAIN();
