#pragma once
// The player's seven settings and their file, data/config.dat: seven
// little-endian signed 32-bit integers in the order of the record.
#include <cstdint>
#include <string>

namespace settings {

struct Options {
  int32_t rdfgKeys = 0;                   // 0: W A S D, 1: R D F G
  int32_t scrollSpeed = 0;                // 0..3
  int32_t hideTimerHud = 0;
  int32_t noQuestionMarks = 0;
  int32_t cacheGraphics = 1;
  int32_t reducedColors = 0;
  int32_t variableClassicBackground = 0;

  bool operator==(const Options&) const = default;
};

inline constexpr const char* configPath = "data/config.dat";

// Reads the file into `record`; a missing file keeps what the record holds.
void loadOptions(Options& record, const std::string& path = configPath);
// Writes the record; returns false (and leaves the old file whole) on failure.
bool saveOptions(const Options& record, const std::string& path = configPath);

}  // namespace settings
