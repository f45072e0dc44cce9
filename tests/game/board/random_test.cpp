/*
 * Checks that Random follows the std::minstd_rand sequence, which has multiplier 48271 and modulus
 * 2^31-1. The tests also cover how seeds are reduced and whether between() stays inside its range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "game/board/random.h"

namespace game {
namespace {

// Recovers the raw state by scaling unit() back up by 2^31-1 and rounding.
int64_t nextState(Random& random) { return std::llround(random.unit() * 2147483647.0); }

TEST(Random, IsTheMinimalStandardSequence) {
  for (uint32_t seed : {1u, 42u, 2147483646u}) {
    Random random;
    random.seed(seed);
    std::minstd_rand reference(seed);
    for (int i = 0; i < 10000; ++i) ASSERT_EQ(nextState(random), static_cast<int64_t>(reference())) << seed << " " << i;
  }
}

TEST(Random, SeedsThatAreZeroModuloTheModulusStartLikeOne) {
  Random random;
  random.seed(1);
  const int64_t first = nextState(random);
  const int64_t second = nextState(random);
  // 0, 2^31-1 and 2*(2^31-1) are each 0 modulo the modulus, and each must start the same sequence
  // that seed 1 does.
  for (uint32_t seed : {0u, 2147483647u, 4294967294u}) {
    random.seed(seed);
    EXPECT_EQ(nextState(random), first) << seed;
    EXPECT_EQ(nextState(random), second) << seed;
  }
}

TEST(Random, ClockValuesAboveTheModulusAreReducedFirst) {
  Random random;
  random.seed(2147483648u);  // 2^31 is 1 modulo 2^31 - 1
  const int64_t wrapped = nextState(random);
  random.seed(1);
  EXPECT_EQ(wrapped, nextState(random));
}

TEST(Random, IntegersCoverTheirWholeRangeAndNoMore) {
  Random random;
  random.seed(7);
  int seen[101] = {};
  for (int i = 0; i < 100000; ++i) {
    const int32_t value = random.between(1, 100);
    ASSERT_GE(value, 1);
    ASSERT_LE(value, 100);
    ++seen[value];
  }
  // 100000 draws over 100 values average 1000 each; 800 is a floor that leaves room for chance.
  for (int v = 1; v <= 100; ++v) EXPECT_GT(seen[v], 800) << v;
  for (int i = 0; i < 1000; ++i) {
    // A range of one value must give that value every time.
    const int32_t value = random.between(-3, -3);
    ASSERT_EQ(value, -3);
  }
}

}  // namespace
}  // namespace game
