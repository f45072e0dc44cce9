#include "render/time_format.h"

#include <cstdio>

namespace render {

// Each form is written in one go; every field is bounded (hours at most 99),
// so the longest text, "99:59:59.999", fits the buffer with room to spare.
std::string formatTime(int32_t ms) {
  if (ms < 0) return "<Neg. time>";
  const int millis = static_cast<int>(ms % 1000);
  const int seconds = static_cast<int>(ms / 1000);
  const int minutes = seconds / 60;
  const int hours = minutes / 60;
  if (hours > 99) return "99:59:59.999";
  char text[16];
  if (seconds < 60) {
    std::snprintf(text, sizeof text, "%d.%03d", seconds, millis);
  } else if (minutes < 60) {
    std::snprintf(text, sizeof text, "%d:%02d.%03d", minutes, seconds % 60, millis);
  } else {
    std::snprintf(text, sizeof text, "%d:%02d:%02d.%03d", hours, minutes % 60, seconds % 60, millis);
  }
  return text;
}

}  // namespace render
