#pragma once
// Where per-user files live, after the XDG base directory rules.
#include <string>

namespace storage {

// The folder name of this game inside the XDG folders.
inline constexpr const char* appFolderName = "minesweeper-orlendis";

// $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
std::string configHome();
// $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
std::string dataHome();
// The game's own folders inside them; not created here.
std::string appConfigFolder();
std::string appDataFolder();

}  // namespace storage
