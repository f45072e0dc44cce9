#pragma once
#include <cstdint>
#include <string>

namespace render {

// A duration in milliseconds as the player reads it: S.mmm, M:SS.mmm or
// H:MM:SS.mmm; 100 hours and more read "99:59:59.999", negative values
// "<Neg. time>".
std::string formatTime(int32_t ms);

}  // namespace render
