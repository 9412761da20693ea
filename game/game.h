#pragma once

#include <cstdint>

#include "game/form.h"
#include "game/random.h"
#include "game/state.h"

namespace kesta {

// The rules: placing pieces, new games and the board's three buttons, and the cell
// frames. It changes its state and writes the window through Form in the same step.
class Game {
 public:
  Game(Form& form, Random& random) noexcept : form_(form), random_(random) {}

  [[nodiscard]] GameState& state() noexcept { return s_; }
  [[nodiscard]] const GameState& state() const noexcept { return s_; }
  [[nodiscard]] Form& form() noexcept { return form_; }
  [[nodiscard]] Random& random() noexcept { return random_; }

  void fillLines() noexcept;

  void Set_board();
  void PlayCell(int16 index);
  void NewGame();
  void BackColor_change(int16 cell);

  void MainCommand_Click();
  void start0_Click();
  void Re_set_Click();

 private:
  Form& form_;
  Random& random_;
  GameState s_{};
};

}  // namespace kesta
