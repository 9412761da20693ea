#include "contrast.h"

#include <gtest/gtest.h>

namespace kesta::testing {
namespace {

TEST(ContrastRatio, KnownPairs) {
  struct Case {
    QColor a, b;
    double ratio;
  };
  const Case cases[] = {
      {Qt::black, Qt::white, 21.0},
      {Qt::white, Qt::black, 21.0},
      {QColor(0, 64, 128), QColor(0, 64, 128), 1.0},
      {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},  // the lightest grey that passes 4.5:1
      {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},  // and the next, which does not
      {QColor(255, 0, 0), Qt::black, 5.25},
      {QColor(3, 3, 3), Qt::black, 1.018},  // below the sRGB curve's knee: linear
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.005)
        << c.a.name().toStdString() << " on " << c.b.name().toStdString();
  }
}

}  // namespace
}  // namespace kesta::testing
