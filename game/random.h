#pragma once

#include <cstdint>
#include <random>

namespace kesta {

// The program's one random number source: fractions in [0, 1), single precision.
class Random {
 public:
  virtual ~Random() = default;
  virtual void seedFromClock() = 0;
  [[nodiscard]] virtual float next() = 0;
};

class ClockRandom final : public Random {
 public:
  void seedFromClock() override;
  [[nodiscard]] float next() override;

 private:
  std::mt19937 engine_{};
};

// 24 random bits as a fraction in [0, 1), a multiple of 2^-24.
[[nodiscard]] constexpr float unitFraction(std::uint32_t word) noexcept {
  return static_cast<float>(word >> 8) * (1.0F / 16777216.0F);
}

// floor(r * factor), the multiplication done in single precision as the callers need.
[[nodiscard]] int drawWhole(float r, float factor) noexcept;

}  // namespace kesta
