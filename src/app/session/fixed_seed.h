#pragma once
// A debugging aid for repeatable runs: MINESWEEPER_ORLENDIS_SEED=<number>
// makes every new game draw its mines from that seed instead of the clock.
#include <cstdint>
#include <optional>
#include <string_view>

namespace app {

inline constexpr const char* fixedSeedVariable = "MINESWEEPER_ORLENDIS_SEED";

// A whole decimal number from 0 to 2^32 - 1; anything else fixes nothing.
std::optional<uint32_t> parseFixedSeed(std::string_view text);
std::optional<uint32_t> fixedSeedFromEnvironment();

}  // namespace app
