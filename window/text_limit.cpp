#include "window/text_limit.h"

namespace kesta {

namespace {

struct Character {
  std::size_t bytes;
  std::size_t units;
};

[[nodiscard]] bool continuation(unsigned char b) noexcept {
  return (b & 0xC0) == 0x80;
}

// The character at the start of a non-empty text.
[[nodiscard]] Character first(std::string_view text) noexcept {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t bytes = 1;
  std::size_t units = 1;
  if (lead >= 0xC2 && lead <= 0xDF) {
    bytes = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    bytes = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    bytes = 4;
    units = 2;  // outside the basic plane: a surrogate pair
  }
  if (bytes > text.size()) return {1, 1};
  for (std::size_t k = 1; k < bytes; ++k) {
    if (!continuation(static_cast<unsigned char>(text[k]))) return {1, 1};
  }
  return {bytes, units};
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
