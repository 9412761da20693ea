#pragma once

#include <cstddef>
#include <string_view>

// The fuzzer's own count of what a text box holds, written apart from the model's
// (window/text_limit.cpp) and in another shape, so that one cannot agree with the
// other by sharing a mistake: decode a code point, then judge it by its value.
//
// The rule is the toolkit's UTF-8 decoder: where the bytes start a well-formed
// sequence, that is one character (two UTF-16 units above U+FFFF); anywhere else one
// byte shows as one U+FFFD, and decoding goes on at the next byte.
namespace kesta::fuzz::reference {

struct Step {
  std::size_t bytes;
  std::size_t units;
};

// What the decoder makes of the bytes from `at` on (at < text.size()).
[[nodiscard]] Step step(std::string_view text, std::size_t at) noexcept;

[[nodiscard]] std::size_t units(std::string_view text) noexcept;

// What a box of `limit` units keeps of a typed text: its longest start that ends
// between characters and counts no more than the limit.
[[nodiscard]] std::string_view kept(std::string_view text, std::size_t limit) noexcept;

}  // namespace kesta::fuzz::reference
