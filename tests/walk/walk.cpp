/*
 * Enumerates game positions by making each move with the game's own Set_board, so the walks follow
 * the real rules and not a second copy of them. The classic walks recurse over move sequences,
 * while the vanishing walk goes breadth first and remembers what it has met. In all of them a
 * position is handed to the visitor before its moves are tried, and one that ends the game is
 * neither visited nor counted.
 */
#include "tests/walk/walk.h"

#include <cstddef>
#include <deque>
#include <set>
#include <vector>

#include "opponent/opponent.h"

namespace kesta::walk {
namespace {

// A fresh game of the kind, as NewGame leaves it, without a window.
GameState newGame(int16 kind) {
  GameState s;
  s.Lines = kLines;
  s.GameKind = kind;
  s.ComSide = 0;  // Set_board does not ask who plays; the visitors set it
  s.ShowOrder = 0;
  return s;
}

class Placer {
 public:
  // The position after the side to move plays cell.
  // Every cell the computer's classic routine can choose here.
  [[nodiscard]] std::set<int16> choices(const GameState& from, int16 comSide, int16 level) {
    std::set<int16> cells;
    // The state is put back before each start, since the routine writes its choice into it. A
    // choice that does not depend on the draws comes out alike nine times and leaves one entry in
    // the set.
    for (int start = 0; start < 9; ++start) {
      game_.state() = from;
      game_.state().ComSide = comSide;
      game_.state().Level = level;
      random_.start(start);
      ComThink2(game_);
      cells.insert(game_.state().MoveCell);
    }
    return cells;
  }

  // Returns a copy, so a caller can hold a position while deeper moves overwrite the shared game.
  [[nodiscard]] GameState play(const GameState& from, int16 cell) {
    game_.state() = from;
    game_.state().MoveCell = cell;
    game_.Set_board();
    return game_.state();
  }

 private:
  NullForm form_;
  CyclingRandom random_;
  Game game_{form_, random_};
};

void classicFrom(const GameState& s, Placer& placer,
                 const std::function<void(const GameState&)>& visit, std::size_t& count) {
  ++count;
  visit(s);
  for (int16 c = 0; c < 9; ++c) {
    if (s.Board[static_cast<std::size_t>(c)] != 0) continue;
    const GameState next = placer.play(s, c);
    if (next.GameOver == False) classicFrom(next, placer, visit, count);
  }
}

// Counts and visits only on the computer's turn; on the person's turn it just branches over the
// empty cells. The visitor therefore sees a position even if the computer's choice there cannot be
// played.
void inPlayFrom(const GameState& s, int16 comSide, int16 level, Placer& placer,
                const std::function<void(const GameState&)>& visit, std::size_t& count) {
  std::set<int16> next;
  if (s.Turn == comSide) {
    ++count;
    visit(s);
    next = placer.choices(s, comSide, level);
  } else {
    for (int16 c = 0; c < 9; ++c) {
      if (s.Board[static_cast<std::size_t>(c)] == 0) next.insert(c);
    }
  }
  for (const int16 c : next) {
    // A taken cell is the visitor's finding; the walk does not play it.
    if (c < 0 || c > 8 || s.Board[static_cast<std::size_t>(c)] != 0) continue;
    const GameState after = placer.play(s, c);
    if (after.GameOver == False) inPlayFrom(after, comSide, level, placer, visit, count);
  }
}

// History slots 0..5 (0..9 each) and HistoryPos (0..5) in 27 bits.
[[nodiscard]] std::uint32_t key(const GameState& s) {
  // One hex digit for each slot below HistoryPos: position 3 with history 4, 0, 8, 2, 6, 1 gives
  // 0x3408261. The largest, 0x5999999, is below 2^27.
  std::uint32_t k = static_cast<std::uint32_t>(s.HistoryPos);
  for (std::size_t i = 0; i < 6; ++i) k = k * 16 + static_cast<std::uint32_t>(s.History[i]);
  return k;
}

}  // namespace

std::size_t walkClassic(const std::function<void(const GameState&)>& visit) {
  Placer placer;
  std::size_t count = 0;
  classicFrom(newGame(1), placer, visit, count);
  return count;
}

std::size_t walkClassicInPlay(int16 comSide, int16 level,
                              const std::function<void(const GameState&)>& visit) {
  Placer placer;
  std::size_t count = 0;
  inPlayFrom(newGame(1), comSide, level, placer, visit, count);
  return count;
}

std::size_t walkVanishing(const std::function<void(const GameState&)>& visit) {
  Placer placer;
  // One flag for each possible key. A vanishing game can return to an earlier position, so without
  // these flags the walk would not end.
  std::vector<bool> seen(std::size_t{1} << 27);
  std::deque<GameState> queue;
  const GameState start = newGame(0);
  seen[key(start)] = true;
  queue.push_back(start);
  std::size_t count = 0;
  while (!queue.empty()) {
    const GameState s = queue.front();
    queue.pop_front();
    ++count;
    visit(s);
    for (int16 c = 0; c < 9; ++c) {
      if (s.Board[static_cast<std::size_t>(c)] != 0) continue;
      GameState next = placer.play(s, c);
      if (next.GameOver != False) continue;
      const std::uint32_t k = key(next);
      if (seen[k]) continue;
      // Marked when queued, not when visited; otherwise a position reached from two others could
      // be queued twice before its turn came.
      seen[k] = true;
      queue.push_back(std::move(next));
    }
  }
  return count;
}

}  // namespace kesta::walk
