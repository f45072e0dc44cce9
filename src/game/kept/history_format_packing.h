#pragma once
// The deflate packing of a history entry's body (zlib): the columns of moves
// and pointer times repeat themselves, so a game's body packs to a fraction.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace game {

// The bytes deflated; empty when zlib failed.
std::vector<uint8_t> deflated(std::span<const uint8_t> bytes);
// Inflates exactly `size` bytes into `into`; false when the bytes are not a
// whole zlib stream of that size (so a small entry cannot claim more).
bool inflated(std::span<const uint8_t> packed, size_t size, std::vector<uint8_t>& into);

}  // namespace game
