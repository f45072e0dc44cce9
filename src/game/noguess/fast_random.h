#pragma once
// A small, fast generator for the no-guess search (xoshiro256**, seeded through
// splitmix64), kept apart from the game's own Park-Miller source so that the
// plain placement draws exactly what it always drew.
#include <cstdint>

namespace game {

class FastRandom {
 public:
  explicit FastRandom(uint64_t seed) {
    for (uint64_t& word : state_) {
      seed += 0x9e3779b97f4a7c15ull;
      uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
      word = z ^ (z >> 31);
    }
  }

  uint64_t next() {
    const uint64_t result = rotate(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotate(state_[3], 45);
    return result;
  }

  // Uniform in [0, bound), bound > 0, without modulo bias.
  uint32_t below(uint32_t bound) {
    while (true) {
      const uint64_t product = (next() >> 32) * bound;
      const auto low = static_cast<uint32_t>(product);
      if (low >= (0u - bound) % bound) return static_cast<uint32_t>(product >> 32);
    }
  }

 private:
  static uint64_t rotate(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t state_[4];
};

}  // namespace game
