// Each entry carries its game's summary: read without the moves, the same as
// playing the game for it; older entries are played once for theirs. The
// pointer path comes back within a pixel, its times and buttons exact.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>

#include "game/kept/history_format.h"
#include "game/kept/history_format_pointer.h"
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
    const auto toX = static_cast<double>(random() % 480), toY = static_cast<double>(random() % 256);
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
      game.moves.push_back({Action::Reveal, sample.x / 16 % 30, sample.y / 16 % 16, sample.time, MoveSource::Mouse});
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

TEST(PointerPath, ComesBackWithinAPixelWithItsTimesAndButtonsExact) {
  const GameRecord game = expertWithPath(7);
  const std::optional<GameRecord> back = decodeHistoryPayload(payloadOf(encodeHistoryEntry(game))).game;
  ASSERT_TRUE(back);
  ASSERT_EQ(back->pointer.size(), game.pointer.size());
  for (size_t i = 0; i < game.pointer.size(); ++i) {
    const PointerSample& was = game.pointer[i];
    const PointerSample& is = back->pointer[i];
    ASSERT_EQ(is.time, was.time) << i;
    ASSERT_EQ(is.event, was.event) << i;
    ASSERT_LE(std::abs(is.x - was.x), 1) << i;
    ASSERT_LE(std::abs(is.y - was.y), 1) << i;
    if (was.event != PointerEvent::Move) {
      EXPECT_EQ(is, was) << "a click is where it was";
    }
  }
  EXPECT_EQ(back->moves, game.moves);
}

// The straight stretch between two clicks keeps its two ends only.
TEST(PointerPath, AStraightSteadyStrokeKeepsItsEnds) {
  std::vector<PointerSample> path;
  for (uint32_t i = 0; i <= 100; ++i) path.push_back({i * 8, static_cast<int32_t>(3 * i), static_cast<int32_t>(i), PointerEvent::Move});
  ByteWriter out;
  writePointerPath(out, path);
  std::vector<PointerSample> back;
  ByteReader in(out.bytes());
  ASSERT_TRUE(readPointerPath(in, back));
  EXPECT_EQ(back, path);
  EXPECT_LT(out.bytes().size(), 20u) << "101 samples, where each took four bytes or more";
}

TEST(PointerPath, RefusesPathsNoWriterMakes) {
  const auto refused = [](std::vector<uint8_t> bytes) {
    ByteReader in(bytes);
    std::vector<PointerSample> path;
    return !readPointerPath(in, path);
  };
  EXPECT_TRUE(refused({0x80, 0x80, 0x80, 0x80, 0x01}));  // more samples than any game keeps
  EXPECT_TRUE(refused({3, 1, 5, 2}));                   // runs of 5 samples in a path of 3
  EXPECT_TRUE(refused({2, 1, 2, 16, 0, 1, 2, 9}));      // a button event that does not exist
  EXPECT_TRUE(refused({2, 1, 2, 16, 0, 1, 1}));         // one point for two samples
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
