#pragma once
// The Statistics window: the figures of every board kind played, and every
// kept game, newest first, sortable by any column, from which a game can be
// watched. Choosing a board shows only its games; their graphs are drawn
// below, and the games shown can be exported as a CSV table (the whole
// history as the game's own history file). Each game's summary is read each
// time the window opens (never its moves, except the one game watched) and
// every row is let go when it closes, so a closed window costs nothing.
#include <functional>

#include "app/windows/dialog.h"
#include "app/keepers/game_history.h"
#include "app/windows/statistics_graphs.h"
#include "app/windows/statistics_rows.h"
#include "game/kept/game_record.h"
#include "platform/gui/gui.h"

namespace app {

class StatisticsWindow : public Dialog {
 public:
  using Watch = std::function<void(const game::GameRecord&)>;
  // The theme and zoom the graphs follow, asked each time they are drawn.
  using LookNow = std::function<GraphLook()>;
  // The moment the periods of the graphs count back from.
  using Clock = std::function<int64_t()>;
  StatisticsWindow(gui::Gui& gui, gui::GadgetId parent, Watch watch, LookNow look, Clock clock);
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
  gui::GadgetId dailyLine() const { return dailyLine_; }
  gui::GadgetId watchButton() const { return watch_; }
  gui::GadgetId closeButton() const { return close_; }
  gui::GadgetId allBoardsButton() const { return allBoards_; }
  gui::GadgetId exportButton() const { return export_; }
  gui::GadgetId exportHistoryButton() const { return exportHistory_; }
  const StatisticsGraphs& graphs() const { return graphs_; }
  // The rows behind the games' list, for tests of what it holds.
  const StatisticsRows& rows() const { return rows_; }

 private:
  void showHistory(int selected);
  void watchShownRow(int shown);
  // Shows only the games of a kind (the empty kind: all of them).
  void showKind(const std::string& kind);
  void exportGames();
  void exportWholeHistory();
  void close();
  void showDaily();

  gui::Gui& gui_;
  GameHistory history_;
  Watch onWatch_;
  LookNow look_;
  Clock clock_;
  StatisticsRows rows_;  // the games' list hands its rows from here
  gui::GadgetId window_ = 0, kindList_ = 0, historyList_ = 0, watch_ = 0, close_ = 0;
  gui::GadgetId allBoards_ = 0, export_ = 0, exportHistory_ = 0, dailyLine_ = 0;
  StatisticsGraphs graphs_;
};

}  // namespace app
