#pragma once
// The one way to what the player keeps: the choices of kept_choices.h, in
// settings.ini through the toolkit, and the designed options of config.dat.
#include <string>
#include <string_view>

#include "app/choices/kept_choices.h"
#include "options/options.h"
#include "platform/gui/gui.h"
#include "storage/status.h"

namespace app {

class PlayerChoices {
 public:
  explicit PlayerChoices(gui::Gui& gui) : gui_(gui) {}

  bool get(const Choice<bool>& choice) const;
  int get(const Choice<int>& choice) const;
  std::string get(const Choice<std::string_view>& choice) const;
  void set(const Choice<bool>& choice, bool on);
  void set(const Choice<int>& choice, int value);
  void set(const Choice<std::string_view>& choice, std::string_view text);

  // The Options window's seven, as read at start-up and changed since.
  settings::Options& options() { return options_; }
  const settings::Options& options() const { return options_; }
  // A missing or unreadable config.dat keeps what the options hold.
  void loadOptions();
  // On failure the old file stays whole and the status says why.
  storage::Status saveOptions() const;

 private:
  gui::Gui& gui_;
  settings::Options options_;
};

}  // namespace app
