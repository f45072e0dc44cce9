// The points an entry keeps of a pointer path, chosen freely rather than
// among the recorded samples: replayed, the pointer passes within a pixel of
// every recorded sample at its time, every button stays where and when it
// was, and a path the fit cannot hold keeps recorded samples instead.
#include "game/kept/pointer_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "../layouts.h"
#include "game/kept/game_replay.h"
#include "game/kept/history_format_pointer.h"
#include "game/kept/history_format_track.h"

namespace game::testing {
namespace {

using enum PointerEvent;

// Builds a path the way a hand moves: eased strokes from click to click,
// sampled every 8 ms.
class Hand {
 public:
  explicit Hand(uint32_t seed) : random_(seed) {}

  // An eased stroke to (toX, toY) over `steps` samples, bent sideways by
  // `bend` pixels at its middle; `jitter` pixels of tremor on every sample.
  void stroke(double toX, double toY, int steps, double bend, int jitter = 0) {
    const double fromX = x_, fromY = y_;
    for (int step = 1; step <= steps; ++step) {
      const double t = static_cast<double>(step) / steps, ease = t * t * (3 - 2 * t);
      x_ = fromX + (toX - fromX) * ease + bend * std::sin(t * 3.14159);
      y_ = fromY + (toY - fromY) * ease;
      time_ += 8;
      const int shakeX = jitter ? static_cast<int>(random_() % (2 * jitter + 1)) - jitter : 0;
      const int shakeY = jitter ? static_cast<int>(random_() % (2 * jitter + 1)) - jitter : 0;
      path_.push_back({time_, static_cast<int32_t>(std::lround(x_)) + shakeX,
                       static_cast<int32_t>(std::lround(y_)) + shakeY, Move});
    }
  }
  void wait(uint32_t ms) { time_ += ms; }
  void press(PointerEvent down, PointerEvent up) {
    path_.push_back({time_, static_cast<int32_t>(std::lround(x_)), static_cast<int32_t>(std::lround(y_)), down});
    time_ += 70;
    path_.push_back({time_, static_cast<int32_t>(std::lround(x_)), static_cast<int32_t>(std::lround(y_)), up});
  }
  // Random strokes across an expert board, each rested on and clicked.
  void playStrokes(int count) {
    for (int i = 0; i < count; ++i) {
      // Drawn one by one: the order a call's arguments are worked out in is
      // the compiler's choice.
      const double toX = 20 + random_() % 440, toY = random_() % 256;
      const int steps = 10 + static_cast<int>(random_() % 60);
      const double bend = static_cast<double>(random_() % 41) - 20;
      stroke(toX, toY, steps, bend);
      wait(100 + random_() % 400);
      press(LeftDown, LeftUp);
    }
  }
  std::mt19937& random() { return random_; }
  const std::vector<PointerSample>& path() const { return path_; }

 private:
  std::mt19937 random_;
  std::vector<PointerSample> path_;
  double x_ = 240, y_ = 128;
  uint32_t time_ = 0;
};

struct Recorded {
  std::string name;
  std::function<void(Hand&)> play;
};

class FittedPath : public ::testing::TestWithParam<Recorded> {};

std::vector<PointerSample> buttonsOf(const std::vector<PointerSample>& path) {
  std::vector<PointerSample> buttons;
  std::copy_if(path.begin(), path.end(), std::back_inserter(buttons),
               [](const PointerSample& sample) { return sample.event != Move; });
  return buttons;
}

TEST_P(FittedPath, ReplaysWithinAPixelOfEverySampleWithItsButtonsExact) {
  for (const uint32_t seed : {1u, 2u, 3u}) {
    Hand hand(seed);
    GetParam().play(hand);
    const std::vector<PointerSample>& recorded = hand.path();
    GameRecord game;
    game.kind = "expert";
    game.layout = randomLayout(30, 16, 99, false, seed);
    game.pointer = fittedPath(recorded);
    EXPECT_EQ(buttonsOf(game.pointer), buttonsOf(recorded)) << seed;
    const GameReplay replay(game);
    for (const PointerSample& was : recorded) {
      const ReplayPointer shown = replay.pointerAt(was.time);
      ASSERT_LE(std::abs(shown.x - was.x), 1) << seed << " at " << was.time;
      ASSERT_LE(std::abs(shown.y - was.y), 1) << seed << " at " << was.time;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Hands, FittedPath,
    ::testing::Values(
        Recorded{"EasedBentStrokes", [](Hand& hand) { hand.playStrokes(40); }},
        Recorded{"PausesHalfway",
                 [](Hand& hand) {
                   for (int i = 0; i < 10; ++i) {
                     hand.stroke(40 + 40 * i, 200 - 15 * i, 20, 8);
                     hand.wait(300);
                     hand.stroke(60 + 40 * i, 20 + 15 * i, 25, -5);
                     hand.wait(200);
                     hand.press(RightDown, RightUp);
                   }
                 }},
        // A click made on the way, with no rest: the curve around the button
        // bends with the strokes on both sides of it.
        Recorded{"ClicksWhileMoving",
                 [](Hand& hand) {
                   for (int i = 0; i < 12; ++i) {
                     hand.stroke(30 + 35 * i, 40 + (i % 3) * 70, 12, 10);
                     hand.press(LeftDown, LeftUp);
                   }
                 }},
        Recorded{"ShakyHand",
                 [](Hand& hand) {
                   for (int i = 0; i < 12; ++i) {
                     const double toX = 20 + hand.random()() % 440, toY = hand.random()() % 256;
                     hand.stroke(toX, toY, 30, 6, 2);
                     hand.wait(150);
                     hand.press(LeftDown, LeftUp);
                   }
                 }},
        // Seconds of movement without a click: more samples than a stroke is
        // fitted over.
        Recorded{"LongWander",
                 [](Hand& hand) {
                   for (int i = 0; i < 12; ++i) hand.stroke(100 + 200 * (i % 2), 60 + 10 * i, 50, 15);
                   hand.press(MiddleDown, MiddleUp);
                 }},
        Recorded{"OneStep", [](Hand& hand) { hand.stroke(250, 130, 1, 0); }},
        Recorded{"ButtonsOnly", [](Hand& hand) { hand.press(LeftDown, LeftUp); }}),
    [](const ::testing::TestParamInfo<Recorded>& recorded) { return recorded.param.name; });

// The fit exists to hold eased strokes in fewer bytes than the recorded
// samples they would otherwise keep: their points' times cost next to
// nothing.
TEST(FittedPath, HoldsEasedStrokesInFewerBytesThanTheSamples) {
  for (const uint32_t seed : {4u, 5u}) {
    Hand hand(seed);
    hand.playStrokes(60);
    const size_t fitted = encodeTrack({}, fittedPath(hand.path())).size();
    const size_t samples = encodeTrack({}, keptSamples(hand.path())).size();
    std::printf("60 strokes: %zu bytes fitted, %zu as samples\n", fitted, samples);
    EXPECT_LT(fitted, samples) << seed;
  }
}

// A path whose clock ran backwards has no curve a replay can show in order:
// it keeps the samples an earlier entry would have.
TEST(FittedPath, KeepsTheSamplesOfAPathWhoseTimeRunsBackwards) {
  const std::vector<PointerSample> path = {{1000, 40, 40, Move}, {900, 40, 40, LeftDown}, {500, 70, 70, Move},
                                           {520, 75, 71, Move},  {100, 72, 72, LeftDown}, {50, 10, 10, Move}};
  EXPECT_EQ(fittedPath(path), keptSamples(path));
}

}  // namespace
}  // namespace game::testing
