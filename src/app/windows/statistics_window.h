#pragma once
// The Statistics window: the figures of every board kind played, and every
// kept game, newest first, sortable by any column, from which a game can be
// watched. The history is read each time the window opens and let go when it
// closes, so a closed window costs nothing.
#include <functional>
#include <vector>

#include "app/windows/dialog.h"
#include "app/keepers/game_history.h"
#include "app/windows/sorted_table.h"
#include "game/kept/game_record.h"
#include "platform/gui/gui.h"

namespace app {

class StatisticsWindow : public Dialog {
 public:
  using Watch = std::function<void(const game::GameRecord&)>;
  StatisticsWindow(gui::Gui& gui, gui::GadgetId parent, Watch watch);

  void open();
  void handleGadgetAction(gui::GadgetId source) override;
  bool handleWindowClose(gui::GadgetId source) override;
  void handleListEvent(const gui::Event& event) override;

  gui::GadgetId window() const override { return window_; }
  gui::GadgetId kindList() const { return kindList_; }
  gui::GadgetId historyList() const { return historyList_; }
  gui::GadgetId watchButton() const { return watch_; }
  gui::GadgetId closeButton() const { return close_; }

 private:
  void showHistory(int selected);
  void watchShownRow(int shown);
  void close();

  gui::Gui& gui_;
  GameHistory history_;
  Watch onWatch_;
  std::vector<game::GameRecord> games_;  // oldest first, while the window is open
  SortedTable table_;                    // the history list, its rows newest first
  gui::GadgetId window_ = 0, kindList_ = 0, historyList_ = 0, watch_ = 0, close_ = 0;
};

}  // namespace app
