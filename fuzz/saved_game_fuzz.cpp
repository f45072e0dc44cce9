// Arbitrary bytes as a saved game: loading never crashes, and a game it
// accepts saves back to the very same bytes. Inputs are also tried with their
// length and checksum made to fit, so that the checks behind them are reached.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "game/kept/saved_game.h"
#include "game/board/services.h"

namespace {

constexpr size_t headerSize = 20;

void put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

std::vector<uint8_t> resealed(std::span<const uint8_t> input) {
  std::vector<uint8_t> bytes(input.begin(), input.end());
  uint32_t hash = 2166136261u;
  for (size_t i = headerSize; i < bytes.size(); ++i) hash = (hash ^ bytes[i]) * 16777619u;
  put32(bytes, 12, static_cast<uint32_t>(bytes.size() - headerSize));
  put32(bytes, 16, hash);
  return bytes;
}

// A clock that stands still, so that the time played saves back unchanged.
const game::Services services{[] { return 5000u; }, nullptr, std::nullopt};

void loadAndCompare(std::span<const uint8_t> bytes) {
  const game::SavedGameLoad loaded = game::loadGame(bytes, services);
  if (!loaded.game) {
    if (loaded.fault.ok()) __builtin_trap();
    return;
  }
  const std::vector<uint8_t> again = game::saveGame(*loaded.game, loaded.view);
  if (again.size() != bytes.size() || !std::equal(again.begin(), again.end(), bytes.begin())) __builtin_trap();
  loaded.game->disamantle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> input(data, size);
  loadAndCompare(input);
  if (size >= headerSize) loadAndCompare(resealed(input));
  return 0;
}
