// The curve a replay shows the pointer on between kept samples: it rests
// where the pointer rested, and never passes either end of a stretch, so a
// stretch with no samples (the pointer still) cannot show a move.
#include "game/kept/pointer_curve.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace game::testing {
namespace {

TEST(PointerCurve, RestsWhereThePointerRested) {
  const CurvePoint before{0, 0, 0}, from{100, 50, 20}, to{900, 50, 20}, after{950, 80, 40};
  for (const int64_t time : {100, 300, 899, 900}) {
    const CurvePlace place = placeOnCurve(&before, from, to, &after, time);
    EXPECT_EQ(std::make_pair(place.x, place.y), std::make_pair(50, 20)) << time;
  }
}

TEST(PointerCurve, NeverPassesTheEndsOfAStretch) {
  // Fast, then a long stretch to a point just past, then back: a cubic
  // through these would swing far out.
  const CurvePoint before{0, 0, 0}, from{10, 100, 100}, to{500, 104, 90}, after{510, 0, 0};
  for (int64_t time = 10; time <= 500; time += 7) {
    const CurvePlace place = placeOnCurve(&before, from, to, &after, time);
    EXPECT_TRUE(place.x >= 100 && place.x <= 104) << time << ": " << place.x;
    EXPECT_TRUE(place.y >= 90 && place.y <= 100) << time << ": " << place.y;
  }
}

TEST(PointerCurve, AtTheEndsOfThePathIsStraight) {
  const CurvePoint from{0, 0, 0}, to{100, 50, -50};
  const CurvePlace place = placeOnCurve(nullptr, from, to, nullptr, 50);
  EXPECT_EQ(std::make_pair(place.x, place.y), std::make_pair(25, -25));
}

TEST(PointerCurve, SamplesTheCurveForReadersThatHoldThePointer) {
  const std::vector<PointerSample> path = {{0, 0, 0, PointerEvent::LeftUp}, {40, 32, 0, PointerEvent::Move},
                                           {1000, 32, 0, PointerEvent::LeftDown}};
  const std::vector<PointerSample> every = pointerEvery(path, 8);
  ASSERT_EQ(every.size(), 7u) << "four moves between the first two, none while the pointer rests";
  EXPECT_TRUE(std::is_sorted(every.begin(), every.end(),
                             [](const PointerSample& a, const PointerSample& b) { return a.time < b.time; }));
  EXPECT_EQ(every[1].time, 8u);
  EXPECT_EQ(every.back(), path.back());
}

}  // namespace
}  // namespace game::testing
