#pragma once
// The Statistics window: the figures of every board kind played, and every
// kept game, newest first, sortable by any column, from which a game can be
// watched. Each game's summary is read each time the window opens (never its
// moves, except the one game watched) and every row is let go when it
// closes, so a closed window costs nothing.
#include <functional>

#include "app/windows/dialog.h"
#include "app/keepers/game_history.h"
#include "app/windows/statistics_rows.h"
#include "game/kept/game_record.h"
#include "platform/gui/gui.h"

namespace app {

class StatisticsWindow : public Dialog {
 public:
  using Watch = std::function<void(const game::GameRecord&)>;
  StatisticsWindow(gui::Gui& gui, gui::GadgetId parent, Watch watch);
  // The list's widget may outlive the window: it is told to let the rows go.
  ~StatisticsWindow() override;
  StatisticsWindow(const StatisticsWindow&) = delete;
  StatisticsWindow& operator=(const StatisticsWindow&) = delete;

  void open();
  void handleGadgetAction(gui::GadgetId source) override;
  bool handleWindowClose(gui::GadgetId source) override;
  void handleListEvent(const gui::Event& event) override;

  gui::GadgetId window() const override { return window_; }
  gui::GadgetId kindList() const { return kindList_; }
  gui::GadgetId historyList() const { return historyList_; }
  gui::GadgetId watchButton() const { return watch_; }
  gui::GadgetId closeButton() const { return close_; }
  // The rows behind the games' list, for tests of what it holds.
  const StatisticsRows& rows() const { return rows_; }

 private:
  void showHistory(int selected);
  void watchShownRow(int shown);
  void close();

  gui::Gui& gui_;
  GameHistory history_;
  Watch onWatch_;
  StatisticsRows rows_;  // the games' list hands its rows from here
  gui::GadgetId window_ = 0, kindList_ = 0, historyList_ = 0, watch_ = 0, close_ = 0;
};

}  // namespace app
