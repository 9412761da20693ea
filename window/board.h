#pragma once

#include <functional>

#include "game/game.h"
#include "window/controls.h"
#include "window/shell.h"

namespace kesta {

// What the window needs of the program around it.
struct WindowHooks {
  std::function<void()> show;  // show the window (start-up step 5); again: no effect
  std::function<void()> end;   // leave the event loop and end the process at once
};

// BoardForm's handlers, without any toolkit: start-up, the settings panel, the
// cell and button handlers, hover hints, help, quitting and the link label.
// Rules are the Game's; this class only routes events and writes hints.
class Board final : public Handlers {
 public:
  Board(Controls& controls, Random& random, Shell& shell, WindowHooks hooks);
  ~Board() override;
  Board(const Board&) = delete;
  Board& operator=(const Board&) = delete;

  [[nodiscard]] Game& game() noexcept { return game_; }
  [[nodiscard]] Controls& controls() noexcept { return controls_; }

  void Form_Load();
  void Form_Unload();
  void Form_Terminate();

  // Handlers
  void click(Id id) override;
  void gotFocus(Id id) override;
  void keyPress(Id id, int keyAscii) override;
  void mouseMove(Id id) override;

  // the settings panel's selection handlers, index = the option just selected
  void Option5_Click(int16 index);
  void Option1_Click(int16 index);
  void Option2_Click(int16 index);
  void Option3_Click(int16 index);
  void Option4_Click(int16 index);

 private:
  void End();
  void resetWinCounts();

  Controls& controls_;
  Shell& shell_;
  WindowHooks hooks_;
  Game game_;
};

}  // namespace kesta
