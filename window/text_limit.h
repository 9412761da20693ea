#pragma once

#include <cstddef>
#include <string_view>

namespace kesta {

// The most a text box holds, in UTF-16 code units: the most the toolkit's line edit
// takes. Model and widget cut at the same place, so both always hold the same text.
inline constexpr std::size_t kTextBoxLimit = 32767;

// UTF-16 code units of a UTF-8 text; a byte that starts no valid sequence counts as
// one, the replacement character it shows as.
[[nodiscard]] std::size_t utf16Length(std::string_view utf8) noexcept;

// The longest start of a UTF-8 text that fits in maxUnits UTF-16 code units, never
// cut inside a character.
[[nodiscard]] std::string_view clampText(std::string_view utf8, std::size_t maxUnits) noexcept;

}  // namespace kesta
