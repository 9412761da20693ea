/*
 * Wires a Game to recording Controls and a scripted random source, so that tests can drive it by
 * clicks and focus changes and compare the window writes it makes. Focus and button events travel
 * from Controls through FrameHandlers back into the same Game, while startGame sets the options
 * that NewGame then plays by. The small helpers build the ids and Write values that expected lists
 * are made of.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "game/game.h"
#include "tests/support/scripted_random.h"
#include "window/controls.h"

namespace kesta::testing {

// What the rules need from the window: a cell square that takes the focus moves
// the mover's frame there, and the three buttons that start games.
class FrameHandlers final : public Handlers {
 public:
  explicit FrameHandlers(Game& game) noexcept : game_(game) {}
  void gotFocus(Id id) override {
    if (id.name == Name::Picture4) game_.BackColor_change(id.index);
  }
  void click(Id id) override {
    if (id.name == Name::MainCommand) game_.MainCommand_Click();
    if (id.name == Name::start0) game_.start0_Click();
    if (id.name == Name::Re_set) game_.Re_set_Click();
  }

 private:
  Game& game_;
};

// Pictures come in three blocks of nine: 9 * side + cell, with side 0 for the empty square. Cell 2
// is thus 2 when empty, 11 for the first side and 20 for the second.
[[nodiscard]] constexpr Id circles(int i) noexcept {
  return Id{Name::Circles, static_cast<int16>(i)};
}
[[nodiscard]] constexpr Id text5(int i) noexcept {
  return Id{Name::Text5, static_cast<int16>(i)};
}
[[nodiscard]] constexpr Id picture4(int i) noexcept {
  return Id{Name::Picture4, static_cast<int16>(i)};
}
[[nodiscard]] constexpr Id label2(int i) noexcept {
  return Id{Name::Label2, static_cast<int16>(i)};
}
inline constexpr Id kText6{Name::Text6, 0};
inline constexpr Id kText8{Name::Text8, 0};

[[nodiscard]] inline Write visibleWrite(Id id, bool on) {
  return Write{id, Prop::Visible, "", on ? True : False};
}
[[nodiscard]] inline Write colourWrite(Id id, Colour c) {
  return Write{id, Prop::BackColor, "", static_cast<std::int64_t>(c)};
}
[[nodiscard]] inline Write textWrite(Id id, std::string text) {
  return Write{id, Prop::Text, std::move(text), 0};
}

// Keeps the order of the writes, so callers can still check the sequence.
[[nodiscard]] inline std::vector<Write> writesTo(const std::vector<Write>& all, Name name) {
  std::vector<Write> out;
  std::copy_if(all.begin(), all.end(), std::back_inserter(out),
               [name](const Write& w) { return w.id.name == name; });
  return out;
}

class GameTest : public ::testing::Test {
 public:
  // The handlers are set before a test can move the focus; without them NewGame's focus on cell 0
  // would paint no frame.
  GameTest() {
    controls.setHandlers(&handlers);
    controls.setRecording(true);
    game.fillLines();
    controls.setText({Name::Text2, 0}, "Man 1");
    controls.setText({Name::Text2, 1}, "Man 2");
  }

  GameState& s() noexcept { return game.state(); }

  // Two people, so every accepted click places exactly one piece.
  void startGame(int16 kind, int16 showOrder = 0, int16 level = 1) {
    s().GameKind = kind;
    s().ComSide = 0;
    s().ShowOrder = showOrder;
    s().Level = level;
    game.NewGame();
  }

  void play(std::initializer_list<int> cells) {
    for (const int c : cells) game.PlayCell(static_cast<int16>(c));
  }

  // For every cell exactly one of its three pictures shows, the one Board names.
  void expectPicturesMirrorBoard() {
    for (int c = 0; c < 9; ++c) {
      for (int side = 0; side <= 2; ++side) {
        EXPECT_EQ(controls.visible(circles(9 * side + c)), s().Board[c] == side)
            << "cell " << c << " side " << side;
      }
    }
  }

  // Declaration order matters: game is built from controls and random, and handlers from game, so
  // each must come after what it refers to.
  Controls controls;
  ScriptedRandom random;
  Game game{controls, random};
  FrameHandlers handlers{game};
};

}  // namespace kesta::testing
