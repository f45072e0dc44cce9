#pragma once
// Temporary files that a save cut short (the game killed, the power lost)
// left beside the game's own files, removed when the game starts instead of
// at the next save of that file, which may be weeks away.
#include <cstddef>
#include <string>
#include <vector>

namespace storage {

// A file the game keeps and whether its writers take "<name>.lock".
struct OwnFile {
  std::string folder, name;
  bool locked = false;
};

// The game's own files: records, the last game and the history in the data
// folder (locked); config.dat and settings.ini in the config folder, and a
// portable copy's data/config.dat.
std::vector<OwnFile> ownFiles();

// Removes each file's "<name>.tmpXXXXXX" files that no running copy can be
// writing: every one when the file's lock can be had at once (every writer
// of a locked file holds it), else those an hour old. Never waits for a lock
// and never makes a lock file. Returns how many were removed.
std::size_t removeLeftovers(const std::vector<OwnFile>& files);
inline std::size_t removeLeftoversAtStart() { return removeLeftovers(ownFiles()); }

}  // namespace storage
