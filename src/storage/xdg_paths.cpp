/*
 * Finds the per-user config and data folders: an absolute XDG variable wins, else a folder under
 * the home directory; the game's folders add its folder name. Nothing is created or checked on
 * disk.
 */
#include "storage/xdg_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace storage {
namespace {

std::string homeFolder() {
  // HOME unless it is unset or empty, then the password database entry, then "/".
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/";
}

// The rules ignore a relative value as if it were unset.
std::string xdgFolder(const char* variable, const char* fallbackUnderHome) {
  if (const char* value = std::getenv(variable); value && value[0] == '/') return value;
  std::string home = homeFolder();
  // A home of "/" thus gives "/.config", not "//.config".
  if (home.back() != '/') home += '/';
  return home + fallbackUnderHome;
}

}  // namespace

std::string configHome() { return xdgFolder("XDG_CONFIG_HOME", ".config"); }
std::string dataHome() { return xdgFolder("XDG_DATA_HOME", ".local/share"); }
std::string appConfigFolder() { return configHome() + "/" + appFolderName; }
std::string appDataFolder() { return dataHome() + "/" + appFolderName; }

}  // namespace storage
