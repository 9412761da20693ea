#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/state.h"
#include "tests/support/scripted_random.h"
#include "window/controls.h"

namespace kesta::testing {

inline constexpr Id kText4{Name::Text4, 0};
inline constexpr Id kText6{Name::Text6, 0};

// A game over the in-memory form with scripted draws, and a way to lay out a
// position move by move without running the rules, so that the routine is seen alone.
struct Table {
  Controls controls;
  ScriptedRandom random;
  Game game{controls, random};

  Table() {
    game.state().Lines = kLines;
    controls.setRecording(true);
  }

  GameState& s() { return game.state(); }

  // Moves in placing order, the first side's first; the side to move after the last
  // one is the computer's.
  void vanishing(const std::vector<int16>& moves, int16 level) {
    GameState& st = s();
    st.GameKind = 0;
    st.Level = level;
    std::int64_t n = 0;
    for (const int16 cell : moves) {
      const auto slot = static_cast<std::size_t>(n % 6);
      if (st.History[slot] != NoCell) st.Board[static_cast<std::size_t>(st.History[slot])] = 0;
      st.History[slot] = cell;
      st.Board[static_cast<std::size_t>(cell)] = n % 2 == 0 ? 1 : 2;
      ++n;
    }
    finish(n, static_cast<int16>(n % 6));
  }

  void classic(const std::vector<int16>& moves, int16 level) {
    GameState& st = s();
    st.GameKind = 1;
    st.Level = level;
    std::int64_t n = 0;
    for (const int16 cell : moves) {
      st.History[static_cast<std::size_t>(n)] = cell;
      st.Board[static_cast<std::size_t>(cell)] = n % 2 == 0 ? 1 : 2;
      ++n;
    }
    finish(n, static_cast<int16>(n));
  }

  [[nodiscard]] std::string trace() const { return controls.text(kText4); }
  [[nodiscard]] std::string comment() const { return controls.text(kText6); }

 private:
  void finish(std::int64_t n, int16 pos) {
    GameState& st = s();
    st.HistoryPos = pos;
    st.MoveCount = n;
    st.Turn = n % 2 == 0 ? 1 : 2;
    st.ComSide = st.Turn;
    st.GameOver = 0;
  }
};

}  // namespace kesta::testing
