#pragma once
// The texts of the help and rules message boxes, composed once at start-up.
#include <string>

namespace app {

struct HelpTexts {
  std::string instructionsText;
  std::string controlsText;
  std::string aboutText;
  std::string infiniteRulesText;
  std::string classicRulesText;
};

HelpTexts composeHelpTexts();

}  // namespace app
