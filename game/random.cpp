#include "game/random.h"

#include <chrono>
#include <cmath>
#include <cstdint>

namespace kesta {

void ClockRandom::seedFromClock() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  const auto t = static_cast<std::uint64_t>(ticks);
  // Fold the whole tick count in, so runs started a few nanoseconds apart differ.
  std::seed_seq seq{static_cast<std::uint32_t>(t), static_cast<std::uint32_t>(t >> 32)};
  engine_.seed(seq);
}

float ClockRandom::next() {
  // 24 random bits fill a float's mantissa exactly, so the value stays below 1;
  // generate_canonical may round up to 1.0, which would put a cell draw off the board.
  return unitFraction(engine_());
}

int drawWhole(float r, float factor) noexcept {
  const float product = r * factor;
  return static_cast<int>(std::floor(product));
}

}  // namespace kesta
