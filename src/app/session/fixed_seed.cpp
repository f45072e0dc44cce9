#include "app/session/fixed_seed.h"

#include <charconv>
#include <cstdlib>

namespace app {

std::optional<uint32_t> parseFixedSeed(std::string_view text) {
  uint32_t seed = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, seed);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return seed;
}

std::optional<uint32_t> fixedSeedFromEnvironment() {
  const char* text = std::getenv(fixedSeedVariable);
  return text ? parseFixedSeed(text) : std::nullopt;
}

}  // namespace app
