#include "game/board/random.h"

namespace game {
namespace {

constexpr uint64_t modulus = 2147483647;  // 2^31 - 1
constexpr uint64_t multiplier = 48271;

}  // namespace

void Random::seed(uint32_t seed) {
  state_ = seed % modulus;
  // Zero is a fixed point of the recurrence: every draw would repeat it.
  if (state_ == 0) state_ = 1;
}

double Random::unit() {
  // x mod (2^31 - 1) by folding the high bits onto the low ones.
  const uint64_t product = state_ * multiplier;
  state_ = (product & modulus) + (product >> 31);
  if (state_ >= modulus) state_ -= modulus;
  return static_cast<double>(state_) / static_cast<double>(modulus);
}

int32_t Random::between(int32_t a, int32_t b) {
  const double span = static_cast<double>(b) - static_cast<double>(a) + 1.0;
  return static_cast<int32_t>(a + static_cast<int64_t>(unit() * span));
}

}  // namespace game
