#include "app/choices/player_choices.h"

namespace app {

bool PlayerChoices::get(const Choice<bool>& choice) const {
  return gui_.readSetting(choice.key, choice.fallback ? 1 : 0) != 0;
}

int PlayerChoices::get(const Choice<int>& choice) const {
  return gui_.readSetting(choice.key, choice.fallback);
}

std::string PlayerChoices::get(const Choice<std::string_view>& choice) const {
  return gui_.readTextSetting(choice.key, std::string(choice.fallback));
}

void PlayerChoices::set(const Choice<bool>& choice, bool on) { gui_.writeSetting(choice.key, on ? 1 : 0); }

void PlayerChoices::set(const Choice<int>& choice, int value) { gui_.writeSetting(choice.key, value); }

void PlayerChoices::set(const Choice<std::string_view>& choice, std::string_view text) {
  gui_.writeTextSetting(choice.key, std::string(text));
}

void PlayerChoices::loadOptions() { settings::loadOptions(options_); }

storage::Status PlayerChoices::saveOptions() const { return settings::saveOptions(options_); }

}  // namespace app
