#include "window/text_limit.h"

namespace kesta {

namespace {

struct Character {
  std::size_t bytes;
  std::size_t units;
};

constexpr Character kInvalidByte{1, 1};

[[nodiscard]] bool within(std::string_view text, std::size_t k, unsigned char low,
                          unsigned char high) noexcept {
  if (k >= text.size()) return false;
  const auto b = static_cast<unsigned char>(text[k]);
  return b >= low && b <= high;
}

// The character at the start of a non-empty text. The ranges of the second byte
// shut out overlong forms (E0, F0), surrogates (ED) and values above U+10FFFF (F4).
[[nodiscard]] Character first(std::string_view text) noexcept {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {1, 1};
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  std::size_t bytes = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    bytes = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    bytes = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    bytes = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return kInvalidByte;  // a continuation byte, C0, C1 or F5 to FF
  }
  if (!within(text, 1, low, high)) return kInvalidByte;
  for (std::size_t k = 2; k < bytes; ++k) {
    if (!within(text, k, 0x80, 0xBF)) return kInvalidByte;
  }
  return {bytes, bytes == 4 ? 2u : 1u};  // outside the basic plane: a surrogate pair
}

}  // namespace

std::size_t utf16Length(std::string_view utf8) noexcept {
  std::size_t units = 0;
  while (!utf8.empty()) {
    const Character c = first(utf8);
    units += c.units;
    utf8.remove_prefix(c.bytes);
  }
  return units;
}

std::string_view clampText(std::string_view utf8, std::size_t maxUnits) noexcept {
  std::size_t bytes = 0;
  std::size_t units = 0;
  while (bytes < utf8.size()) {
    const Character c = first(utf8.substr(bytes));
    if (units + c.units > maxUnits) break;
    units += c.units;
    bytes += c.bytes;
  }
  return utf8.substr(0, bytes);
}

}  // namespace kesta
