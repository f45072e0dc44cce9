#include "render/time_format.h"

#include <cstdio>

namespace render {
namespace {

std::string twoDigits(int32_t value) {
  char text[12];
  std::snprintf(text, sizeof text, "%02d", static_cast<int>(value));
  return text;
}

}  // namespace

std::string formatTime(int32_t ms) {
  if (ms < 0) return "<Neg. time>";
  char millis[12];
  std::snprintf(millis, sizeof millis, "%03d", static_cast<int>(ms % 1000));
  std::string tail = std::string(".") + millis;
  const int32_t seconds = ms / 1000;
  if (seconds < 60) return std::to_string(seconds) + tail;
  tail = ":" + twoDigits(seconds % 60) + tail;
  const int32_t minutes = seconds / 60;
  if (minutes < 60) return std::to_string(minutes) + tail;
  tail = ":" + twoDigits(minutes % 60) + tail;
  const int32_t hours = minutes / 60;
  if (hours > 99) return "99:59:59.999";
  return std::to_string(hours) + tail;
}

}  // namespace render
