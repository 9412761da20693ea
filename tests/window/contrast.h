#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

namespace kesta::testing {

// Relative luminance of an sRGB colour, as the WCAG contrast measure defines it.
[[nodiscard]] inline double relativeLuminance(const QColor& colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
         0.0722 * linear(colour.blue());
}

// WCAG contrast ratio, 1 (no contrast) to 21 (black on white); the order does not matter.
[[nodiscard]] inline double contrastRatio(const QColor& a, const QColor& b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace kesta::testing
