/*
 * Measures a text in UTF-16 units and cuts it to a limit, both by walking it from offset 0 one
 * decoded step at a time. A step reports at least one byte, so the walks end, and they test the
 * offset first, so the decoder gets no empty rest.
 */
#include "fuzz/utf16_reference.h"

namespace kesta::fuzz::reference {

Step step(std::string_view text, std::size_t at) noexcept {
  constexpr Step kReplaced{1, 1};
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned lead = byte(0);
  std::size_t length = 0;
  char32_t value = 0;
  if (lead < 0x80) return {1, 1};
  if (lead >> 5 == 0b110) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >> 4 == 0b1110) {
    length = 3;
    value = lead & 0x0F;
  } else if (lead >> 3 == 0b11110) {
    length = 4;
    value = lead & 0x07;
  } else {
    return kReplaced;  // a continuation byte, or a lead that no sequence has
  }
  // A sequence cut off by the end gives up its lead byte only; the bytes after it are judged
  // afresh.
  if (text.size() - at < length) return kReplaced;
  for (std::size_t k = 1; k < length; ++k) {
    if (byte(k) >> 6 != 0b10) return kReplaced;
    value = value << 6 | (byte(k) & 0x3F);
  }
  // The shortest form only; no surrogate; nothing above the last code point.
  constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  // C0 80 decodes to 0, below the 0x80 that two bytes need, so it counts as two single bytes.
  if (value < kLeast[length] || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF) {
    return kReplaced;
  }
  return {length, value > 0xFFFF ? 2U : 1U};
}

std::size_t units(std::string_view text) noexcept {
  std::size_t n = 0;
  for (std::size_t at = 0; at < text.size();) {
    const Step s = step(text, at);
    n += s.units;
    at += s.bytes;
  }
  return n;
}

std::string_view kept(std::string_view text, std::size_t limit) noexcept {
  std::size_t n = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const Step s = step(text, at);
    // A surrogate pair is not split: with limit 3, two four-byte characters keep only the first, 2
    // units.
    if (n + s.units > limit) break;
    n += s.units;
    at += s.bytes;
  }
  return text.substr(0, at);
}

}  // namespace kesta::fuzz::reference
