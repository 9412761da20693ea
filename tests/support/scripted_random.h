/*
 * Feeds the code under test the exact floats a test lists, in their order, and counts the draws
 * taken and the requests to seed.
 */
#pragma once

#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/random.h"

namespace kesta::testing {

// Hands out a fixed sequence of draws; running past its end is a test error.
class ScriptedRandom final : public Random {
 public:
  ScriptedRandom() = default;
  explicit ScriptedRandom(std::vector<float> draws) : draws_(std::move(draws)) {}

  void script(std::vector<float> draws) {
    draws_ = std::move(draws);
    next_ = 0;
  }
  // Only counted: the script and its position stay as they are.
  void seedFromClock() override { ++seeds_; }
  [[nodiscard]] float next() override {
    if (next_ >= draws_.size()) throw std::logic_error("ScriptedRandom: no draws left");
    return draws_[next_++];
  }
  [[nodiscard]] std::size_t used() const noexcept { return next_; }
  // The subtraction cannot wrap: next() throws before next_ can pass the size, and script() sets
  // it back to 0 with each new list.
  [[nodiscard]] std::size_t remaining() const noexcept { return draws_.size() - next_; }
  [[nodiscard]] int seeds() const noexcept { return seeds_; }

 private:
  std::vector<float> draws_;
  std::size_t next_ = 0;
  int seeds_ = 0;
};

}  // namespace kesta::testing
