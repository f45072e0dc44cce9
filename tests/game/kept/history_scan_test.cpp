// Finding the entries of a history in one pass: the files that once stalled
// the game cost work in proportion to their size (counted in bytes fetched,
// not in time), and the pass finds exactly what a plain search from every
// byte finds, on damaged files of every shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "game/kept/bytes.h"
#include "game/kept/history_format.h"
#include "stalling_histories.h"
#include "../layouts.h"

namespace game::testing {
namespace {

GameRecord smallGame(uint32_t seed) {
  GameRecord game;
  game.kind = "beginner";
  game.result = GameResult::Lost;
  game.layout = randomLayout(8, 8, 10, false, seed);
  game.moves = {{Action::Reveal, static_cast<int32_t>(seed % 8), 3, 0, MoveSource::Mouse},
                {Action::Mark, 1, static_cast<int32_t>(seed % 8), 700, MoveSource::Mouse}};
  return game;
}

std::vector<uint8_t> fileOf(const std::vector<GameRecord>& games) {
  std::vector<uint8_t> file = historyHeader();
  for (const GameRecord& game : games) {
    const std::vector<uint8_t> entry = encodeHistoryEntry(game);
    file.insert(file.end(), entry.begin(), entry.end());
  }
  return file;
}

struct Found {
  std::vector<uint64_t> entries;
  std::vector<HistoryProblem> problems;
  uint64_t bytesRead = 0;
};

Found scan(HistorySource& source) {
  Found found;
  const HistoryScan scanned = scanHistory(source, [&](uint64_t at, std::span<const uint8_t>) {
    found.entries.push_back(at);
  });
  found.problems = scanned.problems;
  found.bytesRead = scanned.bytesRead;
  return found;
}

Found scan(const std::vector<uint8_t>& file) {
  BytesSource source(file);
  return scan(source);
}

// The search as it first was: from where an entry should start, the first
// offset whose head holds and whose whole payload hashes right.
std::optional<size_t> soundFrameAt(const std::vector<uint8_t>& file, size_t at) {
  const uint8_t mark[4] = {0xF0, 'M', 'G', 0x0F};
  if (file.size() - at < 16 || !std::equal(mark, mark + 4, file.begin() + static_cast<ptrdiff_t>(at))) {
    return std::nullopt;
  }
  ByteReader head{std::span<const uint8_t>(file).subspan(at + 4, 12)};
  const uint32_t size = head.u32le(), check = head.u32le(), hash = head.u32le();
  if ((size ^ check) != 0xFFFFFFFFu || size > largestHistoryEntry || size > file.size() - at - 16) {
    return std::nullopt;
  }
  if (adler32(std::span(file).subspan(at + 16, size)) != hash) return std::nullopt;
  return at + 16 + size;
}

std::vector<uint64_t> plainSearch(const std::vector<uint8_t>& file) {
  std::vector<uint64_t> entries;
  size_t at = historyFileHeaderBytes;
  while (at < file.size()) {
    if (const auto end = soundFrameAt(file, at)) {
      entries.push_back(at);
      at = *end;
      continue;
    }
    ++at;
    while (at < file.size() && !soundFrameAt(file, at)) ++at;
  }
  return entries;
}

TEST(HistoryScan, FindsWhatAPlainSearchFindsInDamagedFiles) {
  std::mt19937 random(2024);
  std::vector<GameRecord> games;
  for (uint32_t seed = 1; seed <= 12; ++seed) games.push_back(smallGame(seed));
  const std::vector<uint8_t> whole = fileOf(games);
  for (int trial = 0; trial < 300; ++trial) {
    std::vector<uint8_t> file = whole;
    // Flipped bytes, cut stretches and copied heads, so frames overlap.
    for (int change = 0; change < 1 + trial % 4; ++change) {
      const size_t at = historyFileHeaderBytes + random() % (file.size() - historyFileHeaderBytes);
      switch (random() % 3) {
        case 0: file[at] ^= static_cast<uint8_t>(1 + random() % 255); break;
        case 1: file.erase(file.begin() + static_cast<ptrdiff_t>(at),
                           file.begin() + static_cast<ptrdiff_t>(std::min(file.size(), at + 1 + random() % 40)));
          break;
        default: {
          const size_t from = historyFileHeaderBytes + random() % (whole.size() - historyFileHeaderBytes - 16);
          file.insert(file.begin() + static_cast<ptrdiff_t>(at), whole.begin() + static_cast<ptrdiff_t>(from),
                      whole.begin() + static_cast<ptrdiff_t>(from + 16));
        }
      }
    }
    ASSERT_EQ(scan(file).entries, plainSearch(file)) << "trial " << trial;
  }
}

// Work is counted in bytes fetched from the source: a sound file is read
// about twice (hashed, then each entry handed on), a damaged one no more.
struct Stall {
  const char* name;
  std::function<std::unique_ptr<HistorySource>(std::vector<uint8_t>& keep)> make;
  uint64_t mostBytes;
  std::vector<HistoryProblem> problems;
};

class StallingFiles : public ::testing::TestWithParam<Stall> {};

TEST_P(StallingFiles, CostWorkInProportionToTheirSize) {
  std::vector<uint8_t> bytes;
  const std::unique_ptr<HistorySource> source = GetParam().make(bytes);
  const Found found = scan(*source);
  EXPECT_TRUE(found.entries.empty());
  EXPECT_EQ(found.problems, GetParam().problems);
  EXPECT_LE(found.bytesRead, GetParam().mostBytes);
}

constexpr uint64_t mebibyte = uint64_t{1} << 20, gibibyte = uint64_t{1} << 30;

INSTANTIATE_TEST_SUITE_P(
    Cases, StallingFiles,
    ::testing::Values(
        Stall{"SparseGibibyte", [](std::vector<uint8_t>&) { return std::make_unique<SparseHistory>(gibibyte); },
              2 * mebibyte, {{HistoryProblem::Kind::DamagedBytes, historyFileHeaderBytes, gibibyte}}},
        Stall{"BackToBackHeads",
              [](std::vector<uint8_t>& keep) {
                keep = backToBackHeads(mebibyte);
                return std::make_unique<BytesSource>(keep);
              },
              2 * mebibyte, {{HistoryProblem::Kind::DamagedBytes, historyFileHeaderBytes, mebibyte}}}),
    [](const ::testing::TestParamInfo<Stall>& stall) { return std::string(stall.param.name); });

TEST(HistoryScan, ASoundFileIsReadAboutTwice) {
  std::vector<GameRecord> games;
  for (uint32_t seed = 1; seed <= 200; ++seed) games.push_back(smallGame(seed));
  const std::vector<uint8_t> file = fileOf(games);
  const Found found = scan(file);
  EXPECT_EQ(found.entries.size(), games.size());
  EXPECT_TRUE(found.problems.empty());
  EXPECT_LE(found.bytesRead, 2 * file.size() + 16);
}

// A whole game after the stalling heads is still found, and the heads
// before it are told as one damaged stretch.
TEST(HistoryScan, AGameAfterBackToBackHeadsIsKept) {
  std::vector<uint8_t> file = backToBackHeads(4096);
  const size_t game = file.size();
  const std::vector<uint8_t> entry = encodeHistoryEntry(smallGame(3));
  file.insert(file.end(), entry.begin(), entry.end());
  const Found found = scan(file);
  EXPECT_EQ(found.entries, std::vector<uint64_t>{game});
  EXPECT_EQ(found.problems, (std::vector{HistoryProblem{HistoryProblem::Kind::DamagedBytes, historyFileHeaderBytes, game}}));
}

}  // namespace
}  // namespace game::testing
