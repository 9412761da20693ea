#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "game/form.h"
#include "game/game.h"
#include "game/random.h"
#include "game/state.h"

namespace kesta::walk {

// A form that forgets every write: the walks place pieces with Set_board millions
// of times and read nothing back from this one.
class NullForm final : public Form {
 public:
  void setText(Id, std::string_view) override {}
  [[nodiscard]] std::string text(Id) const override { return {}; }
  void setVisible(Id, bool) override {}
  void setEnabled(Id, bool) override {}
  void setTabStop(Id, bool) override {}
  void setBackColor(Id, Colour) override {}
  void setFocus(Id) override {}
};

// A form that keeps the texts and back colours the computer's routines write, in
// flat arrays: the walks call those routines millions of times.
class ScratchForm final : public Form {
 public:
  void setText(Id id, std::string_view text) override { texts_[slot(id)] = text; }
  [[nodiscard]] std::string text(Id id) const override { return texts_[slot(id)]; }
  void setVisible(Id, bool) override {}
  void setEnabled(Id, bool) override {}
  void setTabStop(Id, bool) override {}
  void setBackColor(Id id, Colour colour) override { colours_[slot(id)] = colour; }
  void setFocus(Id) override {}
  [[nodiscard]] Colour backColor(Id id) const { return colours_[slot(id)]; }

 private:
  static constexpr std::size_t kIndices = 32;
  static constexpr std::size_t kNames = static_cast<std::size_t>(Name::LblHTTP) + 1;
  [[nodiscard]] static std::size_t slot(Id id) {
    return static_cast<std::size_t>(id.name) * kIndices % (kNames * kIndices) +
           static_cast<std::size_t>(id.index) % kIndices;
  }
  std::array<std::string, kNames * kIndices> texts_{};
  std::array<Colour, kNames * kIndices> colours_{};
};

// Cell draws that visit the cells in turn from a chosen start, (k + 0.5) / 9 for
// k = start, start + 1, ...; so running the fallback once from each start meets
// every cell it could take. Comment draws come from the same sequence.
class CyclingRandom final : public Random {
 public:
  void start(int first) noexcept {
    next_ = first;
    draws_ = 0;
  }
  void seedFromClock() override {}
  [[nodiscard]] float next() override {
    // Nine draws meet every cell; a fallback that goes on far longer never ends.
    if (++draws_ > kMaxDraws) throw std::runtime_error("the random fallback found no cell");
    const int k = next_ % 9;
    ++next_;
    return (static_cast<float>(k) + 0.5F) / 9.0F;
  }
  [[nodiscard]] int draws() const noexcept { return draws_; }

 private:
  static constexpr int kMaxDraws = 100;
  int next_ = 0;
  int draws_ = 0;
};

// Every position reachable by legal moves from a new game of the given kind, each
// visited once: for the classic kind every move sequence (the order of the moves
// matters to the computer's opening replies), for the vanishing kind every distinct
// (History, HistoryPos), which fixes Board and the side to move. The visitor sees
// the positions where the game still runs. Returns the number of such positions.
std::size_t walkClassic(const std::function<void(const GameState&)>& visit);
std::size_t walkVanishing(const std::function<void(const GameState&)>& visit);

// The classic positions that come up in play against the computer on comSide at
// level: the person's moves are every legal move, the computer's every cell that its
// routine can choose (each start of the random draws). Visits the positions where
// the computer is to move; returns their number.
std::size_t walkClassicInPlay(int16 comSide, int16 level,
                              const std::function<void(const GameState&)>& visit);

}  // namespace kesta::walk
