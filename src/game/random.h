#pragma once
// Park-Miller minimal standard generator (multiplier 48271, modulus 2^31 - 1),
// seeded from the millisecond clock at every new game.
#include <cstdint>

namespace game {

void seedRandom(uint32_t seed);
// Uniform in (0, 1); never reaches 1.
double randomUnit();
// a + trunc(u * (b - a + 1)): an integer from a to b.
int32_t randomInt(int32_t a, int32_t b);

}  // namespace game
