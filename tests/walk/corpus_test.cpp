// The fuzzer's seed corpus, replayed through its session checks in every build, so
// that the invariants are checked without clang too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/session.h"

namespace kesta::fuzz {
namespace {

[[nodiscard]] std::vector<std::uint8_t> bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

[[nodiscard]] Outcome runBytes(const std::vector<std::uint8_t>& data) {
  return run(data.data(), data.size());
}

TEST(FuzzCorpus, EverySeedKeepsEveryInvariant) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(KESTA_CORPUS_DIR)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  ASSERT_GE(files.size(), 30U);
  std::size_t placements = 0;
  std::size_t games = 0;
  for (const auto& file : files) {
    const Outcome out = runBytes(bytes(file));
    EXPECT_TRUE(out.ok) << file.filename() << ": " << out.failure;
    placements += out.placements;
    games += out.games;
  }
  // The seeds play: whole games, with the computer's replies.
  EXPECT_GT(games, 50U);
  EXPECT_GT(placements, 300U);
}

// Events: opcode, argument (see session.h).
TEST(FuzzCorpus, SessionsPlayWhatTheEventsSay) {
  // start0, then cells 4, 0, 8 in two people's game: three pieces, no computer.
  const Outcome two = runBytes({0, 3, 1, 0, 3, 4, 3, 0, 3, 8});
  ASSERT_TRUE(two.ok) << two.failure;
  EXPECT_EQ(two.games, 1U);
  EXPECT_EQ(two.placements, 3U);

  // Computer first: its opening move, then each click placed with its reply.
  const Outcome com = runBytes({1, 0, 3, 4, 3, 0});
  ASSERT_TRUE(com.ok) << com.failure;
  EXPECT_GE(com.placements, 3U);

  // A click on the board while the panel covers it is not a user's event.
  const Outcome covered = runBytes({3, 4, 7, 4});
  ASSERT_TRUE(covered.ok) << covered.failure;
  EXPECT_EQ(covered.placements, 0U);

  // Quitting, then clicks: the checks after the end pass, nothing is placed.
  const Outcome quit = runBytes({1, 0, 11, 2, 1, 0, 3, 5});
  ASSERT_TRUE(quit.ok) << quit.failure;
  EXPECT_EQ(quit.games, 1U);
}

}  // namespace
}  // namespace kesta::fuzz
