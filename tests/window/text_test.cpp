// The model counts and cuts text as the toolkit's decoder reads it, so a box and
// its widget always hold the same characters.

#include "window/qt/text.h"

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "window/text_limit.h"

namespace kesta {
namespace {

// Byte strings where UTF-8 decoders commonly part ways.
const std::vector<std::string> kTexts = {
    "",
    "Man 1",
    "名前",
    "\xF0\x9F\x98\x80",
    "\xC0\x80",
    "\xC1\xBF",
    "\xE0\x80\x80",
    "\xE0\x9F\xBF",
    "\xF0\x80\x80\x80",
    "\xF0\x8F\xBF\xBF",
    "\xED\xA0\x80",
    "\xED\xBF\xBF",
    "\xED\x9F\xBF",
    "\xEE\x80\x80",
    "\xF4\x8F\xBF\xBF",
    "\xF4\x90\x80\x80",
    "\xF5\x80\x80\x80",
    "\xF8\x88\x80\x80\x80",
    "\xFF\xFE",
    "\x80",
    "\xBF\x80",
    "\xE2\x82",
    "\xE2\x82"
    "A",
    "\xE2"
    "A",
    "\xF0\x9F\x98",
    "\xF0\x9F\x98"
    "A",
    "\xF0\x9F"
    "\xE2\x82\xAC",
    "a\xEF\xBB\xBF"
    "b",
    "\xEF\xBB\xBF"
    "Com",
};

// A text's start at every cut keeps whole characters of the decoded text, as many
// as fit.
void expectCountsAndCutsAsDecoded(const std::string& bytes) {
  const QString decoded = qText(bytes);
  ASSERT_EQ(utf16Length(bytes), static_cast<std::size_t>(decoded.size()));
  // The range runs one past the decoded size, so a limit of zero, an exact fit and a limit larger
  // than the text are all tried.
  for (qsizetype units = 0; units <= decoded.size() + 1; ++units) {
    const QString kept = qText(clampText(bytes, static_cast<std::size_t>(units)));
    ASSERT_TRUE(decoded.startsWith(kept)) << "cut at " << units;
    ASSERT_LE(kept.size(), units);
    // The longest start that splits no pair.
    qsizetype longest = std::min(units, decoded.size());
    // A low surrogate at the cut means its first half would be kept alone, so the cut moves back
    // one. F0 9F 98 80 decodes to two units: a limit of 1 lands on the low half and gives 0, while
    // a limit of 2 equals the size and stays 2.
    if (longest < decoded.size() && decoded.at(longest).isLowSurrogate()) --longest;
    ASSERT_EQ(kept.size(), longest) << "cut at " << units;
  }
}

[[nodiscard]] std::string hex(const std::string& bytes) {
  std::string out;
  // The loop variable is unsigned so that E2 prints as "E2"; a signed char would be promoted to a
  // negative int and print as FFFFFFE2.
  for (const unsigned char b : bytes) out += QString::asprintf("%02X ", b).toStdString();
  return out;
}

TEST(TextAsTheToolkitReadsIt, TheWidgetsTextIsQtsOwnDecodingButForALeadingByteOrderMark) {
  for (const std::string& bytes : kTexts) {
    SCOPED_TRACE(hex(bytes));
    const QString fromQt = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // mark after "a" takes the other branch. QString::fromUtf8 drops a leading mark, hence U+FEFF
    // is put back in the expected text.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) {
      EXPECT_EQ(qText(bytes), QChar(0xFEFF) + fromQt);  // kept, as the model keeps it
    } else {
      EXPECT_EQ(qText(bytes), fromQt);
    }
  }
}

TEST(TextAsTheToolkitReadsIt, TheModelCountsAndCutsAsTheToolkitDecodes) {
  for (const std::string& bytes : kTexts) {
    SCOPED_TRACE(hex(bytes));
    expectCountsAndCutsAsDecoded(bytes);
  }
}

TEST(TextAsTheToolkitReadsIt, TheSameOverRandomBytes) {
  // Bytes drawn mostly from the ones that start, continue or break sequences.
  const unsigned char edges[] = {0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBB, 0xBF, 0xC0,
                                 0xC1, 0xC2, 0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0,
                                 0xF1, 0xF3, 0xF4, 0xF5, 0xF7, 0xF8, 0xFE, 0xFF};
  // The seed is fixed, so each run draws the same byte strings and a failure can be repeated.
  std::mt19937 random(20261228);
  for (int n = 0; n < 20000; ++n) {
    std::string bytes;
    const auto length = random() % 16;
    for (unsigned k = 0; k < length; ++k) {
      bytes += static_cast<char>(random() % 3 == 0 ? random() % 256
                                                   : edges[random() % std::size(edges)]);
    }
    SCOPED_TRACE(hex(bytes));
    expectCountsAndCutsAsDecoded(bytes);
    // A failed ASSERT in the helper returns only from the helper; without this check the loop
    // would go on to the remaining strings.
    if (::testing::Test::HasFatalFailure()) return;
  }
}

TEST(TextAsTheToolkitReadsIt, HalvesOfSurrogatePairsAreDroppedAndTheCaretFollows) {
  const QChar high(0xD83D), low(0xDE00);
  struct Case {
    const char* what;
    QString text;
    qsizetype caret, keptCaret;
    QString kept;
  };
  const QString pair = QString(high) + low;
  const Case cases[] = {
      {"whole pairs stay", "a" + pair + "b", 4, 4, "a" + pair + "b"},
      {"a first half at the caret", "ab" + QString(high), 3, 2, "ab"},
      {"a first half before the caret", "a" + QString(high) + "bc", 4, 3, "abc"},
      {"a second half alone", QString(low) + "ab", 3, 2, "ab"},
      {"halves after the caret", "ab" + QString(low) + QString(high), 1, 1, "ab"},
      {"two firsts then a second", QString(high) + QString(high) + low, 3, 2, pair},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The caret is changed in place, so each case passes a fresh copy. With a first half before
    // the caret, one unit in front of it goes and 4 becomes 3; halves dropped behind the caret
    // leave it at 1.
    qsizetype caret = c.caret;
    EXPECT_EQ(wholeCharacters(c.text, caret), c.kept);
    EXPECT_EQ(caret, c.keptCaret);
  }
}

}  // namespace
}  // namespace kesta
