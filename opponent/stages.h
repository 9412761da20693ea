#pragma once

#include <string_view>

#include "game/form.h"
#include "game/random.h"
#include "game/state.h"

// Pieces shared by the two move-choosing routines.
namespace kesta::stages {

inline constexpr Id kTrace{Name::Text4, 0};
inline constexpr Id kComment{Name::Text6, 0};

// Adds letters at the end of what the trace box holds now.
void appendTrace(Form& form, std::string_view letters);

// Third position of a line for the two positions j and k (j != k).
[[nodiscard]] constexpr int thirdPosition(int j, int k) noexcept {
  return 3 - j - k;
}

// Draws until the cell is empty and is not ComPieces(2): in the vanishing kind that
// is the computer's oldest piece, which leaves with this very move.
[[nodiscard]] int16 drawFreeCell(const GameState& s, Random& random);

// One draw, then one of the three fallback comments (chances 1/5, 1/5, 3/5).
void writeFallbackComment(Form& form, Random& random);

}  // namespace kesta::stages
