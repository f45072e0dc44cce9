#pragma once
// Park-Miller minimal standard generator (multiplier 48271, modulus 2^31 - 1),
// seeded from the millisecond clock at every new game.
#include <cstdint>

namespace game {

void seedRandom(uint32_t seed);
// The generator's whole state, from 1 to 2^31 - 2; seeding with it goes on
// with the same draws (a saved game keeps growing as it would have).
uint32_t randomState();
// Uniform in (0, 1); never reaches 1.
double randomUnit();
// a + trunc(u * (b - a + 1)): an integer from a to b.
int32_t randomInt(int32_t a, int32_t b);

}  // namespace game
