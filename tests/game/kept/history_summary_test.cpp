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
#include "game/kept/history_format_coder.h"
#include "game/kept/history_format_pointer.h"
#include "game/kept/history_format_track.h"
#include "game/kept/rmv.h"
#include "history_version1.h"
#include "../layouts.h"

namespace game::testing {
namespace {

// A pointer swept across the board at 125 Hz along gentle curves, with a
// click at the end of each stroke.
std::vector<PointerSample> sweptPath(uint32_t seed, int strokes) {
  // The seed alone drives the path, so each seed gives the same strokes every run. Each stroke
  // eases from the last point to a target with x in 20..459 and y in 0..255. The sideways bend is
  // up to 20 pixels either way and peaks mid-stroke.
  std::mt19937 random(seed);
  std::vector<PointerSample> path;
  double x = 100, y = 100;
  uint32_t time = 0;
  for (int stroke = 0; stroke < strokes; ++stroke) {
    const auto toX = static_cast<double>(20 + random() % 440), toY = static_cast<double>(random() % 256);
    const double bend = static_cast<double>(random() % 41) - 20;
    const int steps = 10 + static_cast<int>(random() % 40);
    const double fromX = x, fromY = y;
    // The step is 8 ms (125 Hz) and the ease is t*t*(3-2t). For example, t = 0.5 gives ease 0.5,
    // half way. At t = 1 the ease is 1 and sin(t*3.14159) is almost zero, so the last sample
    // rounds onto the target itself.
    for (int step = 1; step <= steps; ++step) {
      const double t = static_cast<double>(step) / steps, ease = t * t * (3 - 2 * t);
      x = fromX + (toX - fromX) * ease + bend * std::sin(t * 3.14159);
      y = fromY + (toY - fromY) * ease;
      time += 8;
      path.push_back({time, static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y)),
                      PointerEvent::Move});
    }
    // There is a rest of 150..449 ms before the click, then the button is held 60 ms. Both button
    // samples sit where the stroke ended, so a click never moves the pointer.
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
  // The board is 30 by 16 cells with 99 mines, and the layout seed is the path's seed.
  game.layout = randomLayout(30, 16, 99, false, seed);
  game.pointer = sweptPath(seed, 60);
  for (const PointerSample& sample : game.pointer) {
    if (sample.event == PointerEvent::LeftUp) {
      // Each left release becomes a reveal on the cell under it, taking 16 pixels to a cell. For
      // example, a release at (459, 255) reveals cell (28, 15), which is still on the board
      // because targets stay below 460 and 256.
      game.moves.push_back({Action::Reveal, sample.x / 16, sample.y / 16, sample.time, MoveSource::Mouse});
    }
  }
  // Each of the 60 strokes ends in a release, so moves is never empty here. playedMs is the time
  // of the last click.
  game.playedMs = game.moves.back().time;
  return game;
}

// This skips the 16-byte head before each entry: the mark, the size, its complement and the hash
// that the scan test's frame check reads.
std::span<const uint8_t> payloadOf(const std::vector<uint8_t>& entry) { return std::span(entry).subspan(16); }

TEST(HistorySummary, IsReadWithoutTheMovesAndMatchesPlayingTheGame) {
  const GameRecord game = expertWithPath(4);
  std::vector<uint8_t> entry = encodeHistoryEntry(game);
  const SummaryDecode read = decodeHistorySummary(payloadOf(entry));
  ASSERT_TRUE(read.summary);
  // workedOut false means the summary was read as stored, not found by playing the moves.
  EXPECT_FALSE(read.workedOut);
  EXPECT_EQ(*read.summary, summaryOf(game));
  EXPECT_EQ(read.summary->moves, game.moves.size());
  // The moves are never looked at: cut them short, and the summary still reads.
  entry.resize(entry.size() - 3);
  EXPECT_TRUE(decodeHistorySummary(payloadOf(entry)).summary);
  EXPECT_FALSE(decodeHistoryPayload(payloadOf(entry)).game);
}

TEST(HistorySummary, OfAVersion1EntryIsWorkedOutByPlayingIt) {
  GameRecord game = expertWithPath(5);
  // The pointer path is emptied before the game is written in the version 1 form.
  game.pointer.clear();
  const std::vector<uint8_t> payload = version1Payload(game);
  const SummaryDecode read = decodeHistorySummary(payload);
  ASSERT_TRUE(read.summary);
  EXPECT_TRUE(read.workedOut);
  EXPECT_EQ(*read.summary, summaryOf(game));
  // A nonzero 3BV shows the summary came from playing the layout, not from zeroed fields.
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
  // One summary comes from a finished expert game, and one is an endless game with a negative
  // score and a level. Both must come back equal after coding.
  for (const GameSummary& summary : {summaryOf(expertWithPath(6)), endless}) {
    EXPECT_EQ(decodeSummary(encodeSummary(summary)), summary);
  }
  std::vector<uint8_t> longer = encodeSummary(endless);
  // One extra zero byte must make decoding fail, so decodeSummary uses up exactly its input and no
  // more.
  longer.push_back(0);
  EXPECT_FALSE(decodeSummary(longer));
}

// Only button presses and releases are kept, with their times and places, so two paths can be
// compared on clicks alone.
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
    // The smoothing must drop more than half of the 125 Hz samples, yet leave every click exactly
    // as it was.
    EXPECT_LT(back->pointer.size(), game.pointer.size() / 2) << "the samples on straight stretches are left out";
    EXPECT_EQ(clicksOf(back->pointer), clicksOf(game.pointer));
    EXPECT_EQ(back->moves, game.moves);
    const GameReplay replay(*back);
    for (const PointerSample& was : game.pointer) {
      // pointerAt is asked about the times of dropped samples too. It must rebuild each within one
      // pixel on both axes.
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
  // A game that was left is still written to RMV without fault, and read back, once it has passed
  // through the history.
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
  // There are 101 samples on the line x = 3i, y = i, one every 8 ms, ending at (300, 100) at 800
  // ms. Speed and direction never change.
  for (uint32_t i = 0; i <= 100; ++i) path.push_back({i * 8, static_cast<int32_t>(3 * i), static_cast<int32_t>(i), PointerEvent::Move});
  const std::vector<uint8_t> track = encodeTrack({}, pathToKeep(path));
  std::vector<Move> moves;
  std::vector<PointerSample> back;
  ASSERT_EQ(decodeTrack(track, moves, back), EntryFault::None);
  // Only the first and last samples come back, because every point between them lies on the line
  // joining them.
  EXPECT_EQ(back, (std::vector<PointerSample>{path.front(), path.back()}));
  EXPECT_LT(track.size(), 14u) << "101 samples, where each took four bytes or more";
}

// Where the pointer rests before a click, and the buttons, are kept; a
// point the later ones make needless is let go.
TEST(PointerPath, KeepsTheRestBeforeAClickAndNoPointItNeedsNot) {
  // The path starts with a click at (0, 50). Then 40 samples ease to x = 300 by 380 ms. The first
  // to reach 300 is i = 40, since i = 39 rounds to 299. Then 20 samples rest at 300 until the
  // press at 550 ms.
  std::vector<PointerSample> path = {{0, 0, 50, PointerEvent::LeftDown}, {60, 0, 50, PointerEvent::LeftUp}};
  for (uint32_t i = 1; i <= 40; ++i) {
    const double t = i / 40.0, ease = t * t * (3 - 2 * t);
    path.push_back({60 + i * 8, static_cast<int32_t>(std::lround(300 * ease)), 50, PointerEvent::Move});
  }
  for (uint32_t i = 41; i <= 60; ++i) path.push_back({60 + i * 8, 300, 50, PointerEvent::Move});
  path.push_back({550, 300, 50, PointerEvent::LeftDown});
  const std::vector<PointerSample> kept = keptSamples(path);
  const auto rest = std::find_if(path.begin(), path.end(), [](const PointerSample& s) { return s.x == 300; });
  // The eased stroke between the release and the rest point is dropped whole. The resting samples
  // after it are implied by the final press at the same spot.
  EXPECT_EQ(kept, (std::vector<PointerSample>{path[0], path[1], *rest, path.back()}))
      << "an eased stroke into a rest is one stretch of the curve";
}

// Tracks that no writer makes are refused, whatever the range coder reads
// from them.
TEST(PointerPath, RefusesTracksNoWriterMakes) {
  const GameRecord game = expertWithPath(3);
  // This is a sound track made from a real game. Each refused case below changes it in one way
  // only.
  const std::vector<uint8_t> track = encodeTrack(game.moves, pathToKeep(game.pointer));
  const auto refused = [](std::vector<uint8_t> bytes) {
    std::vector<Move> moves;
    std::vector<PointerSample> path;
    // Any fault at all counts as refusal here; which fault it is does not matter.
    return decodeTrack(bytes, moves, path) != EntryFault::None;
  };
  EXPECT_FALSE(refused(track));
  // An empty track is refused.
  EXPECT_TRUE(refused({}));
  EXPECT_TRUE(refused(std::vector<uint8_t>(track.begin(), track.end() - 1))) << "cut short";
  std::vector<uint8_t> longer = track;
  longer.push_back(0);
  EXPECT_TRUE(refused(longer)) << "bytes past its end";
  std::vector<uint8_t> first = track;
  first[0] = 1;
  EXPECT_TRUE(refused(first)) << "a range coder's first byte is zero";
  RangeEncoder claim;
  NumberModel().put(claim, 100000);
  // This track holds only a number claiming 100000 moves, far more than its few bytes can encode.
  EXPECT_TRUE(refused(claim.finish())) << "more moves than its bytes can hold";
}

// An entry as version 3 wrote it: a beginner game of three moves whose path
// kept 16 of its 37 samples.
TEST(PointerPath, AVersion3EntryComesBackAsItWasKept) {
  const std::vector<uint8_t> payload = {
      0x03, 0x1d, 0x08, 0x62, 0x65, 0x67, 0x69, 0x6e, 0x6e, 0x65, 0x72, 0xf6, 0x8e, 0x9e, 0x93, 0x0d, 0x00, 0x00,
      0xc0, 0x11, 0x00, 0x09, 0x09, 0x0a, 0x09, 0x01, 0x02, 0x01, 0x00, 0x01, 0x00, 0x00, 0x01, 0x05, 0x10, 0x00,
      0x02, 0x80, 0x00, 0x10, 0x00, 0x81, 0x01, 0x03, 0x00, 0x01, 0x00, 0x08, 0x07, 0x04, 0x08, 0x07, 0x0c, 0x00,
      0x98, 0x11, 0xe8, 0x11, 0x10, 0x06, 0x01, 0x01, 0x01, 0x02, 0x06, 0x03, 0x01, 0x04, 0x06, 0x01, 0x01, 0x02,
      0x00, 0xb4, 0x01, 0xf0, 0x01, 0xf0, 0x01, 0xa0, 0x01, 0x90, 0x03, 0xa0, 0x01, 0x00, 0xa0, 0x01, 0xc0, 0x02,
      0xf0, 0x01, 0xa0, 0x01, 0xe0, 0x03, 0xa0, 0x01, 0x00, 0xa0, 0x01, 0x90, 0x01, 0x00, 0x07, 0x1d, 0x19, 0x3b,
      0x07, 0x00, 0x00, 0x00, 0x0c, 0x0c, 0x26, 0x08, 0x00, 0x00, 0x8c, 0x01, 0x00, 0x05, 0x1d, 0x19, 0x37, 0x07,
      0x00, 0x00, 0x04, 0x22, 0x24, 0x68, 0x0e, 0x02, 0x00};
  // The bytes are checked only through what decoding returns: the samples, the moves and the mine
  // count.
  const EntryDecode read = decodeHistoryPayload(payload);
  ASSERT_TRUE(read.game) << static_cast<int>(read.fault);
  using enum PointerEvent;
  const std::vector<PointerSample> expected = {
      {0, 72, 70, LeftDown},    {90, 72, 70, LeftUp},     {210, 68, 67, Move},     {330, 53, 52, Move},
      {410, 40, 39, Move},      {610, 10, 11, Move},      {690, 6, 7, Move},       {1100, 6, 7, RightDown},
      {1180, 6, 7, RightUp},    {1340, 6, 9, Move},       {1460, 12, 26, Move},    {1540, 18, 44, Move},
      {1780, 37, 96, Move},     {1860, 41, 103, Move},    {2240, 41, 104, LeftDown}, {2320, 41, 104, LeftUp}};
  // There are 16 kept samples. They include both clicks and the right click at 1100 ms, each press
  // 80 or 90 ms before its release.
  EXPECT_EQ(read.game->pointer, expected);
  const std::vector<game::Move> moves = {{Action::Reveal, 4, 4, 0, MoveSource::Mouse},
                                         {Action::Mark, 0, 0, 1100, MoveSource::Mouse},
                                         {Action::Reveal, 2, 6, 2240, MoveSource::Mouse}};
  EXPECT_EQ(read.game->moves, moves);
  EXPECT_EQ(read.game->layout.mineCount(), 10);
}

// An entry as version 4 wrote it: the game above, its second move made by
// touch, whose path then kept 12 of those 16 samples.
TEST(PointerPath, AVersion4EntryComesBackAsItWasKept) {
  const std::vector<uint8_t> payload = {
      0x04, 0x1d, 0x08, 0x62, 0x65, 0x67, 0x69, 0x6e, 0x6e, 0x65, 0x72, 0xf6, 0x8e, 0x9e, 0x93, 0x0d, 0x00, 0x00,
      0xc0, 0x11, 0x00, 0x09, 0x09, 0x0a, 0x09, 0x01, 0x02, 0x01, 0x00, 0x01, 0x00, 0x00, 0x01, 0x05, 0x10, 0x00,
      0x02, 0x80, 0x00, 0x10, 0x00, 0x81, 0x01, 0x00, 0xc2, 0xc5, 0x83, 0x8b, 0xbd, 0x81, 0x51, 0xf8, 0xdf, 0x4b,
      0x03, 0x57, 0xdc, 0x04, 0x39, 0x6a, 0xda, 0x8b, 0x6e, 0x5e, 0xe6, 0xf9, 0xac, 0x35, 0x34, 0x32, 0x6e, 0x21,
      0xe3, 0x16, 0xec, 0xf0, 0xe9, 0xec, 0xa9, 0x7a, 0xcd, 0xa9, 0xdd, 0xc2, 0x57, 0xf5, 0x30, 0x90, 0xc9, 0x9c,
      0xff, 0x27, 0x80, 0x00};
  const EntryDecode read = decodeHistoryPayload(payload);
  ASSERT_TRUE(read.game) << static_cast<int>(read.fault);
  using enum PointerEvent;
  const std::vector<PointerSample> expected = {
      {0, 72, 70, LeftDown},  {90, 72, 70, LeftUp},       {210, 68, 67, Move},    {330, 53, 52, Move},
      {690, 6, 7, Move},      {1100, 6, 7, RightDown},    {1180, 6, 7, RightUp},  {1340, 6, 9, Move},
      {1540, 18, 44, Move},   {1860, 41, 103, Move},      {2240, 41, 104, LeftDown}, {2320, 41, 104, LeftUp}};
  // This is the version 3 list without the samples at 410, 610, 1460 and 1780 ms. It is 12 of 16,
  // and every button sample is still there.
  EXPECT_EQ(read.game->pointer, expected);
  const std::vector<game::Move> moves = {{Action::Reveal, 4, 4, 0, MoveSource::Mouse},
                                         {Action::Mark, 0, 0, 1100, MoveSource::Touch},
                                         {Action::Reveal, 2, 6, 2240, MoveSource::Mouse}};
  EXPECT_EQ(read.game->moves, moves);
  EXPECT_EQ(read.game->layout.mineCount(), 10);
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
  // Unlike the later versions, all 14 samples come back, including the eight between the ends of
  // the straight stroke from 70 ms to 150 ms.
  EXPECT_EQ(read.game->pointer, expected);
  EXPECT_EQ(read.game->moves.size(), 2u);
  const SummaryDecode summary = decodeHistorySummary(payload);
  ASSERT_TRUE(summary.summary);
  // A version 2 entry carries its own summary, so it is read, not worked out.
  EXPECT_FALSE(summary.workedOut);
  EXPECT_EQ(summary.summary->kind, "beginner");
}

TEST(HistoryFormat, RefusesABodyPackedWrong) {
  GameRecord game = expertWithPath(8);
  // A 100 by 100 board with only 10 mines is the case the assertion below expects to be packed.
  game.kind = "custom-100x100x10";
  game.layout = randomLayout(100, 100, 10, false, 8);
  const std::vector<uint8_t> entry = encodeHistoryEntry(game);
  const std::vector<uint8_t> payload(entry.begin() + 16, entry.end());
  // payload[1] is taken as the summary's length, so this index is the byte just past it. The test
  // treats that byte as the body's packing choice.
  const size_t summary = 2 + payload[1];
  ASSERT_EQ(payload[summary], 1) << "a large board with few mines is packed";
  std::vector<uint8_t> cut = payload;
  cut.resize(cut.size() - 5);
  // Five bytes fewer leave the packed body short, and that must be told as a packing fault.
  EXPECT_EQ(decodeHistoryPayload(cut).fault, EntryFault::BadPacking);
  std::vector<uint8_t> unknown = payload;
  // A packing choice of 7 is not one the decoder knows, so it too is a packing fault.
  unknown[summary] = 7;
  EXPECT_EQ(decodeHistoryPayload(unknown).fault, EntryFault::BadPacking);
}

// A no-flag win is one with no right click that changed the board: a right
// click on an open cell changes nothing and keeps the win a no-flag one.
TEST(HistorySummary, KnowsWhetherARightClickChangedTheBoard) {
  struct Case {
    const char* name;
    Move rightClick;
    bool marked;
  };
  for (const Case& c : {Case{"on an open cell", {Action::Mark, 3, 0, 200, MoveSource::Mouse}, false},
                        Case{"flagging the mine", {Action::Mark, 1, 0, 200, MoveSource::Mouse}, true}}) {
    SCOPED_TRACE(c.name);
    GameRecord game;
    game.kind = "custom";
    game.result = GameResult::Won;
    // There is one row of four cells with the mine second. Revealing x = 3 opens that cell, and
    // revealing x = 0 later ends the game as a win.
    game.layout = fieldOf({".*.."});
    game.moves = {{Action::Reveal, 3, 0, 0, MoveSource::Mouse}, c.rightClick,
                  {Action::Reveal, 0, 0, 400, MoveSource::Mouse}};
    game.playedMs = 400;
    const GameSummary summary = summaryOf(game);
    EXPECT_TRUE(summary.won);
    // Both cases count one right click. Only the one that flagged the mine counts as marking, both
    // when worked out from the game and when read back from the entry.
    EXPECT_EQ(summary.rightClicks, 1);
    EXPECT_EQ(summary.marked, c.marked);
    const SummaryDecode read = decodeHistorySummary(payloadOf(encodeHistoryEntry(game)));
    ASSERT_TRUE(read.summary);
    EXPECT_EQ(read.summary->marked, c.marked);
  }
}

}  // namespace
}  // namespace game::testing
