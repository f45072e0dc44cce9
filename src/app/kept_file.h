#pragma once
// A file the player keeps in the game's data folder (best times, the last
// game): read without blocking, written through a temporary file and a
// rename, and set aside as "<name>.damaged" when it cannot be used, with the
// player told once, in a message box that names the file.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/gui/gui.h"

namespace app {

class KeptFile {
 public:
  // `name` inside $XDG_DATA_HOME/minesweeper-orlendis; a larger file is damaged.
  KeptFile(gui::Gui& gui, const std::string& name, std::size_t largest);

  const std::string& path() const { return path_; }
  bool exists() const;
  // The whole file, or none when it is missing or unreadable; an unreadable
  // one has been set aside.
  std::optional<std::vector<uint8_t>> read();
  // Contents that do not make sense: the file is set aside.
  void setAside(const std::string& reason);
  // Replaces the file; a failure is told to the player once.
  bool write(std::span<const uint8_t> bytes);
  void remove();

 private:
  gui::Gui& gui_;
  std::string path_;
  std::size_t largest_;
  bool toldDamaged_ = false;
  bool toldUnwritable_ = false;
  bool stuck_ = false;  // damaged and could not be moved: never written over
};

}  // namespace app
