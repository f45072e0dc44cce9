#pragma once
// Zoom: the whole canvas shown at a whole multiple of its size, remembered
// per user among the toolkit's settings (never in the options file).
namespace app {

inline constexpr const char* zoomSetting = "zoom";
inline constexpr int largestZoom = 4;

// The wanted zoom within 1 .. largestZoom and what the screen holds.
int fittingZoom(int wanted, int screenLimit);

}  // namespace app
