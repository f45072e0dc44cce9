#pragma once
// The player's settings.ini (zoom, theme, keys, the custom board ...), read
// and written like every other file the game keeps: only a regular file is
// opened, without blocking, and only up to a size no real one comes near;
// it is replaced through a temporary file and a rename; one that cannot be
// settings text is set aside under "settings.ini.damaged.N" with its cause.
// The text is QSettings' INI (see settings_ini.h), so files written by
// earlier versions of the game load as they are.
#include <cstddef>
#include <cstdint>
#include <string>

#include "storage/settings_ini.h"
#include "storage/status.h"

namespace storage {

// A few dozen short lines are all the game writes.
inline constexpr std::size_t largestSettingsFile = 1u << 20;

enum class SettingsCause : uint8_t {
  None,
  TooLarge,        // larger than largestSettingsFile: set aside
  NotRegularFile,  // a FIFO, device, socket or folder: set aside
  NotText,         // NUL bytes or not UTF-8: set aside
  Unreadable,      // could not be read (permissions ...): left where it is
};

struct SettingsLoad {
  IniValues values;  // what was read; empty when the file is missing or refused
  SettingsCause cause = SettingsCause::None;
  Status status;        // the error behind Unreadable, or of setting aside
  std::string asideAs;  // where a refused file went, when it could be moved
};

class SettingsFile {
 public:
  explicit SettingsFile(std::string path) : path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  SettingsLoad load() const;
  // Replaces the file with `values`, making its folder when missing.
  Status save(const IniValues& values) const;

 private:
  std::string path_;
};

// The game's settings as it reads and writes them, one key at a time, on a
// file read once: what the toolkit's settings did, without the toolkit.
class Settings {
 public:
  // Reads the file now; `loaded()` says how that went.
  explicit Settings(std::string path);

  const SettingsLoad& loaded() const { return loaded_; }
  const std::string& path() const { return file_.path(); }
  int readInt(const std::string& key, int fallback) const;
  std::string readText(const std::string& key, const std::string& fallback) const;
  // Sets the key and writes the file at once.
  Status write(const std::string& key, int value);
  Status write(const std::string& key, const std::string& value);

 private:
  SettingsFile file_;
  SettingsLoad loaded_;
};

}  // namespace storage
