#pragma once
// The player's seven settings and their file, config.dat: seven
// little-endian signed 32-bit integers in the order of the record.
#include <cstdint>
#include <string>

#include "storage/status.h"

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

// In the game's folder: kept there when the player may write data/ and the
// copy is not an installed one (a portable copy, the build tree); else only
// read, as the defaults an installation may ship.
inline constexpr const char* configPath = "data/config.dat";
// $XDG_CONFIG_HOME/minesweeper-orlendis/config.dat, for installed copies.
std::string perUserConfigPath();
// Where saves go: data/config.dat for a copy that is not installed and whose
// data/ is writable, else the per-user file.
std::string optionsSavePath();
// Read at start-up: the file saves go to if it exists, else data/config.dat.
std::string optionsLoadPath();

// Reads the file into `record`; a missing file, or one that is not a
// regular file, keeps what the record holds.
void loadOptions(Options& record, const std::string& path);
void loadOptions(Options& record);  // from optionsLoadPath()
// Writes the record; on failure the old file stays whole and the status
// carries the reason.
storage::Status saveOptions(const Options& record, const std::string& path);
// To optionsSavePath(), creating the per-user folder when needed.
storage::Status saveOptions(const Options& record);

}  // namespace settings
