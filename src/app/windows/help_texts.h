#pragma once
// The texts of the help and rules message boxes, composed once at start-up.
#include <string>

namespace app {

// Said when no-guess boards are on and an ordinary board is played instead.
inline constexpr const char* noGuessNotFoundText = "No board without guessing was found; this one may need a guess.";

struct HelpTexts {
  std::string instructionsText;
  std::string controlsText;
  std::string aboutText;
  std::string infiniteRulesText;
  std::string classicRulesText;
};

HelpTexts composeHelpTexts();

}  // namespace app
