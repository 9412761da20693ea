#pragma once

#include <array>
#include <cstdint>

#include "game/types.h"

namespace kesta {

inline constexpr std::array<std::array<int16, 3>, 8> kLines{{
    {0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 4, 8}, {2, 4, 6}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8},
}};

// All game state lives here, as fields of the one window object.
struct GameState {
  std::array<std::array<int16, 3>, 8> Lines{};  // filled by the Load handler

  // settings
  int16 GameKind = 0;  // 0 vanishing kind, 1 classic kind
  int16 ComSide = 1;   // 0 two people, 1 computer first, 2 computer second
  int16 Level = 1;     // 1..4
  int16 ShowOrder = 0;

  // one game
  std::array<int16, 9> Board{};
  std::array<int16, 9> History{NoCell, NoCell, NoCell, NoCell, NoCell,
                               NoCell, NoCell, NoCell, NoCell};
  int16 HistoryPos = 0;
  int16 Turn = 1;
  std::int64_t MoveCount = 0;
  int16 GameOver = 0;  // 0 running, True once won or drawn
  int16 MoveCell = NoCell;

  // outlive a game
  int16 FirstWins = 0;
  int16 SecondWins = 0;

  // frames
  int16 FocusFirst = NoCell;
  int16 FocusSecond = NoCell;

  // the computer's working fields
  int16 ComChoice = NoCell;
  std::array<int16, 4> ComPieces{NoCell, NoCell, NoCell, NoCell};
  std::array<int16, 4> ManPieces{NoCell, NoCell, NoCell, NoCell};
};

}  // namespace kesta
