#include "app/session/fixed_seed.h"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(FixedSeedText, OnlyAWholeUnsignedNumberFixesASeed) {
  const struct {
    const char* text;
    std::optional<uint32_t> seed;
  } cases[] = {
      {"0", 0u},          {"42", 42u},      {"4294967295", 4294967295u},
      {"", std::nullopt}, {"4294967296", std::nullopt}, {"-1", std::nullopt},
      {"12x", std::nullopt}, {" 7", std::nullopt},      {"seed", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseFixedSeed(c.text), c.seed) << "'" << c.text << "'";
}

}  // namespace
}  // namespace app
