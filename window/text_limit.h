#pragma once

#include <cstddef>
#include <string_view>

namespace kesta {

// The most a text box holds, in UTF-16 code units: the most the toolkit's line edit
// takes. Model and widget cut at the same place, so both always hold the same text.
inline constexpr std::size_t kTextBoxLimit = 32767;

// UTF-16 code units of a UTF-8 text, counted as the toolkit's decoder counts them:
// a well-formed sequence gives its character (two units outside the basic plane);
// every other byte gives one replacement character, so an overlong form, an encoded
// surrogate, a value above U+10FFFF or a cut-off sequence counts one unit a byte.
[[nodiscard]] std::size_t utf16Length(std::string_view utf8) noexcept;

// The longest start of a UTF-8 text that fits in maxUnits UTF-16 code units, never
// cut inside a code point (a letter and its combining mark may still part, as in the
// toolkit's own line edit).
[[nodiscard]] std::string_view clampText(std::string_view utf8, std::size_t maxUnits) noexcept;

}  // namespace kesta
