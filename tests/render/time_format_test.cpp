#include "render/time_format.h"

#include <gtest/gtest.h>

namespace render {
namespace {

TEST(FormatTime, WritesEachUnitAsItsTableSays) {
  constexpr int32_t second = 1000, minute = 60 * second, hour = 60 * minute;
  const struct {
    int32_t ms;
    const char* text;
  } cases[] = {
      {0, "0.000"},
      {7, "0.007"},
      {7042, "7.042"},
      {59999, "59.999"},
      {60000, "1:00.000"},
      {65000, "1:05.000"},
      {hour - 1, "59:59.999"},
      {hour, "1:00:00.000"},
      {10 * hour + 5 * minute + 3 * second + 21, "10:05:03.021"},
      {100 * hour - 1, "99:59:59.999"},
      {100 * hour, "99:59:59.999"},
      {INT32_MAX, "99:59:59.999"},
      {-1, "<Neg. time>"},
      {INT32_MIN, "<Neg. time>"},
  };
  for (const auto& c : cases) EXPECT_EQ(formatTime(c.ms), c.text) << c.ms;
}

}  // namespace
}  // namespace render
