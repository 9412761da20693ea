#pragma once

#include <cmath>
#include <cstdint>
#include <random>

#include "game/random.h"

namespace kesta::testing {

// Draws that repeat from the seed, whatever the program asks of the clock.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  void seedFromClock() override {}
  [[nodiscard]] float next() override { return unitFraction(engine_()); }
  // A whole number in [0, n), for the tests' own choices.
  [[nodiscard]] int below(int n) { return static_cast<int>(engine_() % static_cast<unsigned>(n)); }

 private:
  std::mt19937 engine_;
};

// An endless, evenly spread sequence (golden-ratio steps), so the computer's
// random choices never run dry and repeat from run to run.
class SteadyRandom final : public Random {
 public:
  explicit SteadyRandom(double start = 0.1) : value_(start) {}
  void seedFromClock() override {}
  [[nodiscard]] float next() override {
    value_ = std::fmod(value_ + 0.6180339887, 1.0);
    return static_cast<float>(value_);
  }

 private:
  double value_;
};

}  // namespace kesta::testing
