// Each entry carries its game's summary: read without the moves, the same as
// playing the game for it; older entries are played once for theirs. The
// pointer path keeps only the samples it needs: replayed, it passes within a
// pixel of every sample recorded, and its clicks are exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <random>

#include "game/kept/game_replay.h"
#include "game/kept/history_format.h"
#include "game/kept/history_format_pointer.h"
#include "game/kept/rmv.h"
#include "history_version1.h"
#include "../layouts.h"

namespace game::testing {
namespace {

// A pointer swept across the board at 125 Hz along gentle curves, with a
// click at the end of each stroke.
std::vector<PointerSample> sweptPath(uint32_t seed, int strokes) {
  std::mt19937 random(seed);
  std::vector<PointerSample> path;
  double x = 100, y = 100;
  uint32_t time = 0;
  for (int stroke = 0; stroke < strokes; ++stroke) {
    const auto toX = static_cast<double>(20 + random() % 440), toY = static_cast<double>(random() % 256);
    const double bend = static_cast<double>(random() % 41) - 20;
    const int steps = 10 + static_cast<int>(random() % 40);
    const double fromX = x, fromY = y;
    for (int step = 1; step <= steps; ++step) {
      const double t = static_cast<double>(step) / steps, ease = t * t * (3 - 2 * t);
      x = fromX + (toX - fromX) * ease + bend * std::sin(t * 3.14159);
      y = fromY + (toY - fromY) * ease;
      time += 8;
      path.push_back({time, static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y)),
                      PointerEvent::Move});
    }
    time += static_cast<uint32_t>(150 + random() % 300);
    path.push_back({time, path.back().x, path.back().y, PointerEvent::LeftDown});
    time += 60;
    path.push_back({time, path.back().x, path.back().y, PointerEvent::LeftUp});
  }
  return path;
}

GameRecord expertWithPath(uint32_t seed) {
  GameRecord game;
  game.kind = "expert";
  game.startedAt = 1'765'000'000;
  game.result = GameResult::Lost;
  game.layout = randomLayout(30, 16, 99, false, seed);
  game.pointer = sweptPath(seed, 60);
  for (const PointerSample& sample : game.pointer) {
    if (sample.event == PointerEvent::LeftUp) {
      game.moves.push_back({Action::Reveal, sample.x / 16, sample.y / 16, sample.time, MoveSource::Mouse});
    }
  }
  game.playedMs = game.moves.back().time;
  return game;
}

std::span<const uint8_t> payloadOf(const std::vector<uint8_t>& entry) { return std::span(entry).subspan(16); }

TEST(HistorySummary, IsReadWithoutTheMovesAndMatchesPlayingTheGame) {
  const GameRecord game = expertWithPath(4);
  std::vector<uint8_t> entry = encodeHistoryEntry(game);
  const SummaryDecode read = decodeHistorySummary(payloadOf(entry));
  ASSERT_TRUE(read.summary);
  EXPECT_FALSE(read.workedOut);
  EXPECT_EQ(*read.summary, summaryOf(game));
  EXPECT_EQ(read.summary->moves, game.moves.size());
  // The moves are never looked at: spoil them, and the summary still reads.
  entry.back() ^= 0xFF;
  EXPECT_TRUE(decodeHistorySummary(payloadOf(entry)).summary);
  EXPECT_FALSE(decodeHistoryPayload(payloadOf(entry)).game);
}

TEST(HistorySummary, OfAVersion1EntryIsWorkedOutByPlayingIt) {
  GameRecord game = expertWithPath(5);
  game.pointer.clear();
  const std::vector<uint8_t> payload = version1Payload(game);
  const SummaryDecode read = decodeHistorySummary(payload);
  ASSERT_TRUE(read.summary);
  EXPECT_TRUE(read.workedOut);
  EXPECT_EQ(*read.summary, summaryOf(game));
  EXPECT_GT(read.summary->threeBV, 0);
}

TEST(HistorySummary, ComesBackThroughItsOwnCoding) {
  GameSummary endless;
  endless.kind = "infinite-10";
  endless.infinite = true;
  endless.score = -3;
  endless.highestLevel = 12;
  endless.cellsOpened = 4000;
  endless.moves = 900;
  for (const GameSummary& summary : {summaryOf(expertWithPath(6)), endless}) {
    EXPECT_EQ(decodeSummary(encodeSummary(summary)), summary);
  }
  std::vector<uint8_t> longer = encodeSummary(endless);
  longer.push_back(0);
  EXPECT_FALSE(decodeSummary(longer));
}

std::vector<PointerSample> clicksOf(const std::vector<PointerSample>& path) {
  std::vector<PointerSample> clicks;
  std::copy_if(path.begin(), path.end(), std::back_inserter(clicks),
               [](const PointerSample& sample) { return sample.event != PointerEvent::Move; });
  return clicks;
}

TEST(PointerPath, ReplayedPassesWithinAPixelOfEverySampleWithItsClicksExact) {
  for (const uint32_t seed : {7u, 8u, 9u}) {
    const GameRecord game = expertWithPath(seed);
    const std::optional<GameRecord> back = decodeHistoryPayload(payloadOf(encodeHistoryEntry(game))).game;
    ASSERT_TRUE(back);
    EXPECT_LT(back->pointer.size(), game.pointer.size() / 2) << "the samples on straight stretches are left out";
    EXPECT_EQ(clicksOf(back->pointer), clicksOf(game.pointer));
    EXPECT_EQ(back->moves, game.moves);
    const GameReplay replay(*back);
    for (const PointerSample& was : game.pointer) {
      const ReplayPointer shown = replay.pointerAt(was.time);
      ASSERT_LE(std::abs(shown.x - was.x), 1) << seed << " at " << was.time;
      ASSERT_LE(std::abs(shown.y - was.y), 1) << seed << " at " << was.time;
    }
  }
}

// Exported from the history, the RMV file has every click where and when it
// was, and so the same moves.
TEST(PointerPath, AnRmvExportOfAKeptGameHasItsClicksExact) {
  GameRecord game = expertWithPath(10);
  game.result = GameResult::Left;
  const std::optional<GameRecord> kept = decodeHistoryPayload(payloadOf(encodeHistoryEntry(game))).game;
  ASSERT_TRUE(kept);
  const RmvWrite written = writeRmv(*kept);
  ASSERT_EQ(written.fault, RmvWriteFault::None);
  const RmvRead read = readRmv(written.bytes);
  ASSERT_TRUE(read.game);
  EXPECT_EQ(clicksOf(read.game->pointer), clicksOf(game.pointer));
  EXPECT_EQ(read.game->moves, game.moves);
}

// The straight stretch between two clicks keeps its two ends only.
TEST(PointerPath, AStraightSteadyStrokeKeepsItsEnds) {
  std::vector<PointerSample> path;
  for (uint32_t i = 0; i <= 100; ++i) path.push_back({i * 8, static_cast<int32_t>(3 * i), static_cast<int32_t>(i), PointerEvent::Move});
  ByteWriter out;
  writePointerPath(out, path, {});
  std::vector<PointerSample> back;
  ByteReader in(out.bytes());
  ASSERT_TRUE(readPointerPath(in, back, {}));
  EXPECT_EQ(back, (std::vector<PointerSample>{path.front(), path.back()}));
  EXPECT_LT(out.bytes().size(), 12u) << "101 samples, where each took four bytes or more";
}

TEST(PointerPath, RefusesPathsNoWriterMakes) {
  const auto refused = [](std::vector<uint8_t> bytes) {
    ByteReader in(bytes);
    std::vector<PointerSample> path;
    return !readPointerPath(in, path, {});
  };
  EXPECT_TRUE(refused({0x80, 0x80, 0x80, 0x80, 0x01}));       // more samples than any game keeps
  EXPECT_TRUE(refused({3, 0, 1, 1, 1, 1, 1, 1}));             // three samples in the bytes of two
  EXPECT_TRUE(refused({2, 1, 1, 9, 0, 0, 0, 0, 0, 0}));       // a button event that does not exist
  EXPECT_TRUE(refused({2, 1, 3, 1, 0, 0, 0, 0, 0, 0}));       // a button on a sample past the end
  EXPECT_TRUE(refused({2, 0, 0, 1, 0, 0, 0, 0}));             // a time before the game began
}

// An entry as version 2 wrote it: a beginner game whose path has a straight
// stroke of ten samples, of which it kept the ends.
TEST(PointerPath, AVersion2EntryComesBackWithEverySample) {
  const std::vector<uint8_t> payload = {
      0x02, 0x1d, 0x08, 0x62, 0x65, 0x67, 0x69, 0x6e, 0x6e, 0x65, 0x72, 0x80, 0x8d, 0x9e, 0x93, 0x0d, 0x00, 0x04,
      0x94, 0x0a, 0x00, 0x09, 0x09, 0x0a, 0x06, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x01, 0x05, 0x10, 0x40,
      0x00, 0x01, 0x04, 0x10, 0x40, 0x00, 0x01, 0x02, 0x00, 0x01, 0x08, 0x07, 0x00, 0x00, 0x00, 0x88, 0x0e, 0x0e,
      0x05, 0x01, 0x00, 0x01, 0x8c, 0x01, 0x0a, 0x10, 0x01, 0xdc, 0x0b, 0x01, 0x8c, 0x01, 0x04, 0x01, 0x01, 0x01,
      0x02, 0x0b, 0x03, 0x01, 0x04, 0x07, 0x01, 0x01, 0x03, 0x04, 0x03, 0x01, 0x01, 0x8c, 0x01, 0x00, 0x23, 0x2f,
      0x23, 0x03, 0x00, 0x0c, 0x00, 0x00, 0x08, 0x0c, 0x00, 0x00};
  const EntryDecode read = decodeHistoryPayload(payload);
  ASSERT_TRUE(read.game) << static_cast<int>(read.fault);
  using enum PointerEvent;
  const std::vector<PointerSample> expected = {
      {0, 70, 6, LeftDown}, {70, 70, 6, LeftUp}, {78, 64, 6, Move},   {86, 58, 6, Move},     {94, 52, 6, Move},
      {102, 46, 7, Move},   {110, 40, 8, Move},  {118, 34, 9, Move},  {126, 28, 10, Move},   {134, 22, 12, Move},
      {142, 16, 14, Move},  {150, 10, 16, Move}, {900, 8, 16, RightDown}, {970, 8, 16, RightUp}};
  EXPECT_EQ(read.game->pointer, expected);
  EXPECT_EQ(read.game->moves.size(), 2u);
  const SummaryDecode summary = decodeHistorySummary(payload);
  ASSERT_TRUE(summary.summary);
  EXPECT_FALSE(summary.workedOut);
  EXPECT_EQ(summary.summary->kind, "beginner");
}

TEST(HistoryFormat, RefusesABodyPackedWrong) {
  const std::vector<uint8_t> entry = encodeHistoryEntry(expertWithPath(8));
  const std::vector<uint8_t> payload(entry.begin() + 16, entry.end());
  const size_t summary = 2 + payload[1];
  ASSERT_EQ(payload[summary], 1) << "an expert game with its path is packed";
  std::vector<uint8_t> cut = payload;
  cut.resize(cut.size() - 5);
  EXPECT_EQ(decodeHistoryPayload(cut).fault, EntryFault::BadPacking);
  std::vector<uint8_t> unknown = payload;
  unknown[summary] = 7;
  EXPECT_EQ(decodeHistoryPayload(unknown).fault, EntryFault::BadPacking);
}

}  // namespace
}  // namespace game::testing
