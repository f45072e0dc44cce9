#include "app/windows/statistics_window.h"

#include <utility>

#include "app/windows/statistics_rows.h"

namespace app {

StatisticsWindow::StatisticsWindow(gui::Gui& gui, gui::GadgetId parent, Watch watch)
    : gui_(gui), history_(gui), onWatch_(std::move(watch)) {
  window_ = gui_.createWindow("Statistics", 40, 40, 820, 470, parent,
                              gui::TitleBar | gui::Hidden | gui::Centered | gui::Modal);
  gui_.createLabel("Boards", 8, 6, 300, 18, window_);
  kindList_ = gui_.createList(window_, 8, 26, 804, 140, kindColumns);
  gui_.createLabel("Games, newest first (click a column title to sort, double-click a game to watch it)", 8, 174,
                   804, 18, window_);
  historyList_ = gui_.createList(window_, 8, 194, 804, 236, historyColumns);
  watch_ = gui_.createButton("Watch", 8, 438, 90, 24, window_, gui::ButtonKind::Push);
  close_ = gui_.createButton("Close", 722, 438, 90, 24, window_, gui::ButtonKind::Ok);
}

void StatisticsWindow::open() {
  games_ = history_.load();
  StatisticsRows rows = statisticsRows(games_);
  gui_.setListRows(kindList_, rows.kinds);
  table_.setRows(std::move(rows.history), ColumnDate, true);
  showHistory(-1);
  gui_.showGadget(window_, true);
}

void StatisticsWindow::showHistory(int selected) {
  gui_.setListRows(historyList_, table_.texts());
  gui_.setListSortIndicator(historyList_, table_.column(), table_.descending());
  gui_.selectListRow(historyList_, selected);
  gui_.enableGadget(watch_, selected >= 0);
}

// The game shown at a row, found again after any sort.
void StatisticsWindow::watchShownRow(int shown) {
  if (shown < 0 || static_cast<size_t>(shown) >= table_.size()) return;
  const size_t newestFirst = table_.rowAt(static_cast<size_t>(shown));
  const game::GameRecord game = games_[games_.size() - 1 - newestFirst];
  close();
  onWatch_(game);
}

void StatisticsWindow::handleGadgetAction(gui::GadgetId source) {
  if (source == historyList_) gui_.enableGadget(watch_, gui_.selectedListRow(historyList_) >= 0);
  if (source == watch_) watchShownRow(gui_.selectedListRow(historyList_));
  if (source == close_) close();
}

void StatisticsWindow::handleListEvent(const gui::Event& event) {
  if (event.source != historyList_) return;
  if (event.id == gui::ListRowActivated) watchShownRow(event.data);
  if (event.id != gui::ListHeaderClicked || event.data < 0 || event.data >= static_cast<int>(historyColumns.size())) {
    return;
  }
  // The selected game stays selected wherever the sort moves it.
  const int selected = gui_.selectedListRow(historyList_);
  const size_t game = selected >= 0 ? table_.rowAt(static_cast<size_t>(selected)) : table_.size();
  table_.clickColumn(event.data);
  int shown = -1;
  for (size_t row = 0; row < table_.size(); ++row) {
    if (table_.rowAt(row) == game) shown = static_cast<int>(row);
  }
  showHistory(shown);
}

bool StatisticsWindow::handleWindowClose(gui::GadgetId source) {
  if (source != window_) return false;
  close();
  return true;
}

void StatisticsWindow::close() {
  gui_.showGadget(window_, false);
  games_ = {};
  table_.setRows({}, table_.column(), table_.descending());
}

}  // namespace app
