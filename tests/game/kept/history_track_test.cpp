// The moves and pointer path of an entry come back exactly as the writer
// keeps them, whatever the game: no pointer, a pointer with no move, clicks
// that made no move, eased strokes held in points of the writer's choosing,
// pauses of an hour, touch moves, a boundless board far from its origin, the
// extremes of every field.
#include "game/kept/history_format_track.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "game/kept/history_format_pointer.h"

namespace game::testing {
namespace {

using enum PointerEvent;

// One round-trip case: the name becomes the gtest case name, and `path` is the raw recorded path,
// which is passed through pathToKeep before encoding, so what is compared is the kept path and not
// the raw one.
struct Track {
  std::string name;
  std::vector<game::Move> moves;
  std::vector<PointerSample> path;
};

class TrackRoundTrip : public ::testing::TestWithParam<Track> {};

// Encodes the moves with the kept path, decodes them back and asks for exact equality on both.
// Keeping may drop or reshape samples, but the track encoding itself must lose nothing.
TEST_P(TrackRoundTrip, ComesBackAsKept) {
  const std::vector<PointerSample> kept = pathToKeep(GetParam().path);
  std::vector<game::Move> moves;
  std::vector<PointerSample> path;
  // ASSERT rather than EXPECT, so that a failed decode stops the test before half-filled vectors
  // are compared.
  ASSERT_EQ(decodeTrack(encodeTrack(GetParam().moves, kept), moves, path), EntryFault::None);
  EXPECT_EQ(moves, GetParam().moves);
  EXPECT_EQ(path, kept);
}

// Field extremes for the Extremes case, where neighbouring values are as far apart as they can be:
// highest - lowest is 4294967295, which does not fit in an int32.
constexpr int32_t lowest = std::numeric_limits<int32_t>::min(), highest = std::numeric_limits<int32_t>::max();
constexpr uint32_t latest = std::numeric_limits<uint32_t>::max();

// The source defaults to Mouse, so only cases that care about the source need to name it.
game::Move reveal(int32_t x, int32_t y, uint32_t time, MoveSource source = MoveSource::Mouse) {
  return {Action::Reveal, x, y, time, source};
}

// Eased, bent strokes from click to click, each resting `rest` ms before its
// click: what the fit holds in points of its own choosing.
std::vector<PointerSample> easedClicks(uint32_t rest) {
  // Starts with a LeftUp at (100, 100) at time 0, so the first stroke leaves from a known point
  // and the path opens with a button event.
  std::vector<PointerSample> path{{0, 100, 100, LeftUp}};
  uint32_t time = 0;
  for (int i = 1; i <= 6; ++i) {
    // Stroke i ends at (40i, 200 - 30i): i = 1 gives (40, 170) and i = 6 gives (240, 20), all
    // within positive pixels.
    const double fromX = path.back().x, fromY = path.back().y, toX = 40.0 * i, toY = 200.0 - 30 * i;
    for (int step = 1; step <= 30; ++step) {
      // Smoothstep easing plus a 9-pixel sideways bend that peaks at mid-stroke. sin(3.14159) is
      // about 0, so each stroke still lands on its target. With 30 steps of 8 ms, each stroke
      // lasts 240 ms.
      const double t = step / 30.0, ease = t * t * (3 - 2 * t);
      time += 8;
      path.push_back({time, static_cast<int32_t>(std::lround(fromX + (toX - fromX) * ease + 9 * std::sin(t * 3.14159))),
                      static_cast<int32_t>(std::lround(fromY + (toY - fromY) * ease)), Move});
    }
    // The rest comes before the press, so rest = 3'600'000 puts an hour's pause between the last
    // move sample and the LeftDown. The LeftUp follows 80 ms later at the same place.
    time += rest;
    path.push_back({time, path.back().x, path.back().y, LeftDown});
    time += 80;
    path.push_back({time, path.back().x, path.back().y, LeftUp});
  }
  return path;
}

std::vector<game::Move> movesOf(const std::vector<PointerSample>& path, MoveSource source) {
  std::vector<game::Move> moves;
  for (const PointerSample& sample : path) {
    // Only LeftDown samples become reveals, at pixel / 16 and at the press's time, so every click
    // in the path has a matching move. The pixels here are all positive, so the division simply
    // rounds down.
    if (sample.event == LeftDown) moves.push_back(reveal(sample.x / 16, sample.y / 16, sample.time, source));
  }
  return moves;
}

// The cases cover empty input, each half of a track without the other, both signs far from zero,
// full-range fields, hour-long gaps, a single sample and times that decrease from sample to
// sample.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrackRoundTrip,
    ::testing::Values(
        Track{"Nothing", {}, {}},
        Track{"MovesWithoutPointer",
              {reveal(3, 3, 0, MoveSource::Keyboard), {Action::Mark, 0, 1, 700, MoveSource::Hint},
               {Action::Chord, 3, 3, 900, MoveSource::Replay}},
              {}},
        Track{"PointerWithoutMoves",
              {},
              {{0, 5, 5, Move}, {40, 9, 7, Move}, {80, 9, 7, LeftDown}, {160, 9, 7, LeftUp}, {400, 90, 3, Move}}},
        Track{"ClicksThatMadeNoMove",
              {reveal(1, 1, 500)},
              {{0, 300, 300, MiddleDown}, {90, 300, 300, MiddleUp}, {200, 20, 20, RightDown}, {260, 20, 20, RightUp},
               {500, 24, 25, LeftDown}, {560, 24, 25, LeftUp}, {900, 400, 2, LeftDown}, {950, 400, 2, LeftUp}}},
        Track{"FarFromTheOrigin",
              {reveal(-100'000'000, 90'000'000, 0), reveal(100'000'000, -90'000'000, 1000)},
              {{0, -1'600'000'000, 1'440'000'000, LeftDown}, {60, -1'600'000'000, 1'440'000'000, LeftUp},
               {500, 0, 0, Move}, {1000, 1'600'000'000, -1'440'000'000, LeftDown}}},
        Track{"Extremes",
              {reveal(highest, lowest, 0), reveal(lowest, highest, latest)},
              {{0, highest, lowest, LeftDown}, {latest, lowest, highest, LeftUp}, {0, lowest, lowest, Move},
               {latest, highest, highest, Move}}},
        Track{"EasedClicks", movesOf(easedClicks(200), MoveSource::Mouse), easedClicks(200)},
        Track{"LongPausesBeforeClicks", movesOf(easedClicks(3'600'000), MoveSource::Mouse), easedClicks(3'600'000)},
        Track{"TouchMovesWithTheirPath", movesOf(easedClicks(40), MoveSource::Touch), easedClicks(40)},
        Track{"OneSample", {}, {{70, 3, 4, Move}}},
        Track{"TwoSamples", {reveal(0, 0, 5)}, {{5, 8, 8, LeftDown}, {60, 9, 8, LeftUp}}},
        Track{"TimeRunningBackwards",
              {reveal(2, 2, 900), reveal(4, 4, 100)},
              {{1000, 40, 40, Move}, {900, 40, 40, LeftDown}, {500, 70, 70, Move}, {100, 72, 72, LeftDown},
               {50, 10, 10, Move}}}),
    [](const ::testing::TestParamInfo<Track>& track) { return track.param.name; });

}  // namespace
}  // namespace game::testing
