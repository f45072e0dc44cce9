#pragma once
// The main window and every window around the board, built at start-up in
// the order they rely on each other.
#include <array>
#include <memory>

#include "app/windows/best_times_window.h"
#include "app/windows/custom_board_dialog.h"
#include "app/windows/dialog.h"
#include "app/windows/figures_line.h"
#include "app/windows/help_texts.h"
#include "app/windows/keys_window.h"
#include "app/windows/options_dialog.h"
#include "app/windows/please_wait.h"
#include "app/windows/statistics_window.h"
#include "platform/gui/gui.h"

namespace app {

struct ShellWindows {
  gui::GadgetId main = 0, canvas = 0;
  std::unique_ptr<OptionsDialog> options;
  std::unique_ptr<PleaseWaitWindow> pleaseWait;
  std::unique_ptr<CustomBoardDialog> customBoard;
  std::unique_ptr<BestTimesWindow> bestTimes;
  std::unique_ptr<StatisticsWindow> statistics;
  std::unique_ptr<KeysWindow> keys;
  std::unique_ptr<FiguresLine> figuresLine;
  HelpTexts helpTexts;

  // The windows over the game, which every gadget action and window close is offered to.
  std::array<Dialog*, 5> dialogs() {
    return {options.get(), customBoard.get(), bestTimes.get(), statistics.get(), keys.get()};
  }
  // A window that keeps the player from the board is open. The options
  // window stays beside the board, which can be played meanwhile.
  bool boardOutOfReach(const gui::Gui& gui) const {
    return gui.gadgetVisible(customBoard->window()) || gui.gadgetVisible(bestTimes->window()) ||
           gui.gadgetVisible(statistics->window());
  }
};

}  // namespace app
