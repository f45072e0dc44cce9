#pragma once
// Where the game's own files (data/) are, and whether that copy is installed.
// A build tree or a portable copy keeps data/ beside its executable. A copy
// installed under a prefix follows Debian's games layout: the executable in
// <prefix>/games/, its files in <prefix>/share/games/minesweeper-orlendis/.
#include <filesystem>

namespace storage {

// Below an install prefix, the folder that holds an installed copy's data/.
inline constexpr const char* installedGameFolder = "share/games/minesweeper-orlendis";

// The folder whose data/ the game reads, for its resolved executable: the
// installed folder when the executable sits in <prefix>/games/ and that
// folder has a data/, else the executable's own folder.
std::filesystem::path gameFolder(const std::filesystem::path& executable);

// Whether `folder` is an installed copy's folder. Such a folder belongs to
// the package manager (or to whoever installed it), even when the running
// user, root, may write there: the game never writes into it.
bool isInstalledGameFolder(const std::filesystem::path& folder);

}  // namespace storage
