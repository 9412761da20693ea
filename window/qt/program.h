#pragma once

#include <functional>

#include "game/random.h"
#include "window/board.h"
#include "window/controls.h"
#include "window/qt/board_form.h"
#include "window/shell.h"

namespace kesta {

// The running program: the window's model, the Qt window over it and the
// handlers. end leaves the event loop (tests pass their own).
class Program {
 public:
  Program(Random& random, Shell& shell, std::function<void()> end);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // The window's Load: start-up, which shows the window.
  void start() { board_.Form_Load(); }

  [[nodiscard]] Controls& controls() noexcept { return controls_; }
  [[nodiscard]] BoardForm& form() noexcept { return form_; }
  [[nodiscard]] Board& board() noexcept { return board_; }

 private:
  Controls controls_;
  BoardForm form_;
  Board board_;
};

}  // namespace kesta
