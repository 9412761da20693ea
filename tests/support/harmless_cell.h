#pragma once

#include <array>
#include <cstddef>

#include "game/state.h"

namespace kesta::testing {

// The first empty cell that gives the mover no line with the two pieces that stay
// after its oldest leaves, so a vanishing-kind game can go on for ever. Two pieces
// share at most one line and three cells are empty once the ring is full, so such a
// cell always exists; NoCell only if that reasoning ever breaks.
[[nodiscard]] inline int16 harmlessCell(const GameState& s) {
  std::array<int16, 9> after = s.Board;
  const int16 leaving = s.History[static_cast<std::size_t>(s.HistoryPos)];
  if (leaving != NoCell) after[static_cast<std::size_t>(leaving)] = 0;
  for (int16 c = 0; c < 9; ++c) {
    if (s.Board[static_cast<std::size_t>(c)] != 0) continue;
    after[static_cast<std::size_t>(c)] = s.Turn;
    bool line = false;
    for (const auto& l : kLines) {
      line = line || (after[static_cast<std::size_t>(l[0])] == s.Turn &&
                      after[static_cast<std::size_t>(l[1])] == s.Turn &&
                      after[static_cast<std::size_t>(l[2])] == s.Turn);
    }
    after[static_cast<std::size_t>(c)] = 0;
    if (!line) return c;
  }
  return NoCell;
}

}  // namespace kesta::testing
