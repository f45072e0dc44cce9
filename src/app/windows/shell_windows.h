#pragma once
// The main window and every window around the board, built at start-up in
// the order they rely on each other, with what they show of the game beside
// the board: a long operation's progress and what a screen reader reads.
#include <array>
#include <memory>
#include <utility>

#include "app/access/screen_reader.h"

#include "app/windows/best_times_window.h"
#include "app/windows/custom_board_dialog.h"
#include "app/windows/dialog.h"
#include "app/windows/figures_line.h"
#include "app/windows/help_texts.h"
#include "app/windows/keys_window.h"
#include "app/windows/options_dialog.h"
#include "app/windows/please_wait.h"
#include "app/windows/statistics_window.h"
#include "game/board/services.h"
#include "platform/gui/gui.h"

namespace app {

struct ShellWindows {
  // `clock` times the please-wait window; `reading` is the board as a screen reader reads it.
  ShellWindows(game::Clock clock, BoardReading reading)
      : progress(std::move(clock)), screenReader{std::move(reading), nullptr} {}

  gui::GadgetId main = 0, canvas = 0;
  std::unique_ptr<OptionsDialog> options;
  std::unique_ptr<PleaseWaitWindow> pleaseWait;
  game::Progress progress;  // shown in pleaseWait once it exists; every game reports here
  ScreenReader screenReader;  // its feed exists once the canvas does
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
