// The random source and the whole numbers drawn from it.

#include "game/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace kesta {
namespace {

// Checks drawWhole at the edges of its range and ClockRandom as a source for it. The result serves
// as an index, so a draw below 1 must not round up to the factor itself. The later tests check
// that real draws stay in [0, 1), spread evenly and differ between two seeded sources.
const float kLargestBelowOne = std::nextafter(1.0F, 0.0F);

struct DrawCase {
  float r;
  float factor;
  int whole;
};

TEST(DrawWhole, TakesTheWholePartOfTheSinglePrecisionProduct) {
  const std::vector<DrawCase> cases{
      {0.0F, 9.0F, 0},
      {0.0F, 5.0F, 0},
      {kLargestBelowOne, 9.0F, 8},
      {kLargestBelowOne, 5.0F, 4},
      {0.5F, 9.0F, 4},
      {0.2F, 5.0F, 1},
      {0.99F, 9.0F, 8},
      {1.0F / 9.0F, 9.0F, 1},
      {0.1F, 9.0F, 0},
  };
  for (const DrawCase& c : cases) {
    EXPECT_EQ(drawWhole(c.r, c.factor), c.whole) << c.r << " * " << c.factor;
  }
}

TEST(DrawWhole, NeverReachesTheFactorBelowOne) {
  float r = kLargestBelowOne;
  // Steps through the 100000 floats just below 1, down to about 0.994, where rounding could lift
  // the product to the factor. For the first, 9 - 9 * 2^-24 lies nearer to 9 - 2^-20 than to 9, so
  // the result is 8.
  for (int i = 0; i < 100000; ++i, r = std::nextafter(r, 0.0F)) {
    ASSERT_LE(drawWhole(r, 9.0F), 8) << r;
    ASSERT_LE(drawWhole(r, 5.0F), 4) << r;
  }
}

TEST(ClockRandom, StaysBelowOneAndCoversEveryCell) {
  ClockRandom random;
  random.seedFromClock();
  std::array<int, 9> cells{};
  std::array<int, 5> comments{};
  constexpr int kDraws = 90000;
  for (int i = 0; i < kDraws; ++i) {
    const float r = random.next();
    ASSERT_GE(r, 0.0F);
    ASSERT_LT(r, 1.0F);
    // The asserts on r come first, because a draw of 1 would give index 9, past the array.
    ++cells[static_cast<std::size_t>(drawWhole(r, 9.0F))];
    ++comments[static_cast<std::size_t>(drawWhole(r, 5.0F))];
  }
  // Each value expects 10000 or 18000 draws; a fair source stays far inside these.
  for (const int n : cells) EXPECT_NEAR(n, kDraws / 9, 1000);
  for (const int n : comments) EXPECT_NEAR(n, kDraws / 5, 1000);
}

TEST(ClockRandom, SeedingAtAnotherMomentGivesAnotherSequence) {
  ClockRandom first;
  ClockRandom second;
  first.seedFromClock();
  // Seeded back to back, so the sequences must differ even when hardly any time has passed.
  second.seedFromClock();
  std::vector<float> a;
  std::vector<float> b;
  for (int i = 0; i < 16; ++i) {
    a.push_back(first.next());
    b.push_back(second.next());
  }
  EXPECT_NE(a, b);
}

}  // namespace
}  // namespace kesta
