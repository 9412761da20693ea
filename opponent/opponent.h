#pragma once

#include <array>

#include "game/game.h"

namespace kesta {

// Choose the computer's next cell. Each writes only MoveCell, ComChoice, ComPieces,
// ManPieces, the comment and trace boxes, and (through BackColor_change) the
// computer's frame; neither places a piece.
void ComThink(Game& game);   // vanishing kind
void ComThink2(Game& game);  // classic kind

// The empty cell that completes a line holding two of the given cells, left in
// ComChoice (unchanged when ComChoice already holds a cell).
void FindThirdCell(GameState& s, const std::array<int16, 4>& entries) noexcept;

}  // namespace kesta
