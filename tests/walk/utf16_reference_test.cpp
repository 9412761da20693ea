// The fuzzer's own count of UTF-16 units, and the model's count held against it.

#include "fuzz/utf16_reference.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "window/text_limit.h"

namespace kesta::fuzz {
namespace {

[[nodiscard]] std::string hex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : bytes) {
    // Plain char may be signed, and a byte such as 0xE3 would then shift to a negative index. As
    // 227 it gives digits 14 and 3, "E3".
    const auto b = static_cast<unsigned char>(c);
    if (!out.empty()) out += ' ';
    out += kDigits[b >> 4];
    out += kDigits[b & 0xF];
  }
  return out;
}

TEST(Utf16Reference, CountsEachWellFormedCharacterAndEachOtherByte) {
  struct Case {
    const char* what;
    std::string_view bytes;
    std::size_t units;
  };
  // A well-formed character of up to three bytes is one unit and a four-byte one is two; a byte
  // that belongs to no such character is one unit by itself. So E0 E3 81 82 is 2: the stray E0,
  // then the three bytes after it as one character.
  const Case cases[] = {
      {"ASCII", "a~\x7F", 3},
      {"two-byte, first and last", "\xC2\x80\xDF\xBF", 2},
      {"three-byte", "\xE0\xA0\x80\xE1\x80\x80\xEC\xBF\xBF\xEE\x80\x80\xEF\xBF\xBF", 5},
      {"below the surrogates", "\xED\x9F\xBF", 1},
      {"four-byte: a surrogate pair each", "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", 4},
      {"overlong two-byte", "\xC0\x80\xC1\xBF", 4},
      {"overlong three-byte", "\xE0\x80\x80", 3},
      {"overlong four-byte", "\xF0\x8F\xBF\xBF", 4},
      {"encoded surrogate", "\xED\xA0\x80", 3},
      {"above U+10FFFF", "\xF4\x90\x80\x80", 4},
      {"leads no sequence has", "\xF5\x80\x80\x80\xFF", 5},
      {"a lone continuation", "\x80", 1},
      {"a lead before a non-continuation",
       "\xE3\x81"
       "a",
       3},
      {"cut short at the end", "\xF0\x9F\x98", 3},
      {"decoding goes on at the next byte", "\xE0\xE3\x81\x82", 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reference::units(c.bytes), c.units) << c.what << ": " << hex(c.bytes);
  }
  // A box keeps whole characters only, and none that would pass its limit.
  EXPECT_EQ(reference::kept("a\xF0\x9F\x98\x80", 2), "a");
  // The letter takes one unit and the four-byte character two, so 3 holds both exactly. At 2 the
  // pair would need one unit more than is left, and it is dropped whole.
  EXPECT_EQ(reference::kept("a\xF0\x9F\x98\x80", 3), "a\xF0\x9F\x98\x80");
  // An encoded surrogate is three stray bytes of one unit each, so a cut may fall between them.
  EXPECT_EQ(reference::kept("\xED\xA0\x80", 2), "\xED\xA0");
}

// Every string of one to four bytes drawn from the bytes where the decoder's table
// changes its mind: the model counts and cuts each as the reference does.
TEST(Utf16Reference, TheModelCountsAndCutsAsTheReferenceDoes) {
  constexpr std::array<unsigned char, 26> kEdges{
      0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2, 0xDF,
      0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0, 0xF1, 0xF3, 0xF4, 0xF5, 0xF8, 0xFF,
  };
  std::string text;
  const auto check = [&] {
    const std::size_t units = reference::units(text);
    if (utf16Length(text) != units) {
      ADD_FAILURE() << hex(text) << ": the model counts " << utf16Length(text) << ", not " << units;
      return false;
    }
    // Runs up to and including the full count, where nothing may be cut. The limits between also
    // fall inside surrogate pairs: F0 90 80 80 has 2 units, so limit 1 asks what is kept when only
    // half a pair fits.
    for (std::size_t limit = 0; limit <= units; ++limit) {
      if (clampText(text, limit) != reference::kept(text, limit)) {
        ADD_FAILURE() << hex(text) << " in " << limit << " units: the model keeps "
                      << hex(clampText(text, limit)) << ", not "
                      << hex(reference::kept(text, limit));
        return false;
      }
    }
    return true;
  };
  // Builds the strings depth first in the one shared text, which check reads. The lambda receives
  // itself as self because it cannot name itself in its own body. Each byte is popped before the
  // result is looked at, so text is restored on failure too.
  const auto walk = [&](auto&& self, std::size_t length) -> bool {
    if (text.size() == length) return check();
    for (const unsigned char b : kEdges) {
      text.push_back(static_cast<char>(b));
      const bool ok = self(self, length);
      text.pop_back();
      if (!ok) return false;
    }
    return true;
  };
  // 26 + 676 + 17,576 + 456,976 strings, shortest first. The first mismatch ends the test, so one
  // fault does not report itself for thousands of strings.
  for (std::size_t length = 1; length <= 4; ++length) {
    if (!walk(walk, length)) return;
  }
}

}  // namespace
}  // namespace kesta::fuzz
