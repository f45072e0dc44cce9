#include "game/random.h"

namespace game {
namespace {

constexpr uint64_t modulus = 2147483647;  // 2^31 - 1
constexpr uint64_t multiplier = 48271;

uint64_t state = 1;

}  // namespace

void seedRandom(uint32_t seed) {
  state = seed % modulus;
  // Zero is a fixed point of the recurrence: every draw would repeat it.
  if (state == 0) state = 1;
}

uint32_t randomState() { return static_cast<uint32_t>(state); }

double randomUnit() {
  // x mod (2^31 - 1) by folding the high bits onto the low ones.
  const uint64_t product = state * multiplier;
  state = (product & modulus) + (product >> 31);
  if (state >= modulus) state -= modulus;
  return static_cast<double>(state) / static_cast<double>(modulus);
}

int32_t randomInt(int32_t a, int32_t b) {
  const double span = static_cast<double>(b) - static_cast<double>(a) + 1.0;
  return static_cast<int32_t>(a + static_cast<int64_t>(randomUnit() * span));
}

}  // namespace game
