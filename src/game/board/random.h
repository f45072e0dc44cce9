#pragma once
// Park-Miller minimal standard generator (multiplier 48271, modulus 2^31 - 1).
// Each game owns one, seeded from the clock when the game starts, so a clock
// reading always gives the same board.
#include <cstdint>

namespace game {

class Random {
 public:
  void seed(uint32_t seed);
  // The generator's whole state, from 1 to 2^31 - 2; seeding with it goes on
  // with the same draws (a saved game keeps growing as it would have).
  uint32_t state() const { return static_cast<uint32_t>(state_); }
  // Uniform in (0, 1); never reaches 1.
  double unit();
  // a + trunc(u * (b - a + 1)): an integer from a to b.
  int32_t between(int32_t a, int32_t b);

 private:
  uint64_t state_ = 1;
};

}  // namespace game
