#include "app/windows/statistics_window.h"

#include <utility>

namespace app {

StatisticsWindow::StatisticsWindow(gui::Gui& gui, gui::GadgetId parent, Watch watch)
    : gui_(gui), history_(gui), onWatch_(std::move(watch)) {
  window_ = gui_.createWindow("Statistics", 40, 40, 820, 470, parent,
                              gui::TitleBar | gui::Hidden | gui::Centered | gui::Modal);
  gui_.createLabel("Boards", 8, 6, 300, 18, window_);
  kindList_ = gui_.createList(window_, 8, 26, 804, 140, kindColumns);
  gui_.createLabel("Games, newest first (click a column title to sort, double-click a game to watch it)", 8, 174,
                   804, 18, window_);
  historyList_ = gui_.createSourcedList(window_, 8, 194, 804, 236, historyColumns, rows_);
  watch_ = gui_.createButton("Watch", 8, 438, 90, 24, window_, gui::ButtonKind::Push);
  close_ = gui_.createButton("Close", 722, 438, 90, 24, window_, gui::ButtonKind::Ok);
}

StatisticsWindow::~StatisticsWindow() { gui_.releaseList(historyList_); }

void StatisticsWindow::open() {
  rows_.clear();
  history_.summaries([this](uint64_t entryAt, game::GameSummary&& summary) { rows_.add(entryAt, summary); });
  rows_.finish();
  gui_.setListRows(kindList_, rows_.kindRows());
  showHistory(-1);
  gui_.showGadget(window_, true);
}

void StatisticsWindow::showHistory(int selected) {
  gui_.refreshList(historyList_);
  gui_.setListSortIndicator(historyList_, rows_.column(), rows_.descending());
  gui_.selectListRow(historyList_, selected);
  gui_.enableGadget(watch_, selected >= 0);
}

// The game shown at a row, found again after any sort, read from the history
// only now.
void StatisticsWindow::watchShownRow(int shown) {
  if (shown < 0 || static_cast<size_t>(shown) >= rows_.rowCount()) return;
  std::optional<game::GameRecord> game = history_.gameAt(rows_.shown(static_cast<size_t>(shown)).entryAt);
  close();
  if (game) onWatch_(*game);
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
  const bool chosen = selected >= 0 && static_cast<size_t>(selected) < rows_.rowCount();
  const size_t game = chosen ? rows_.gameAt(static_cast<size_t>(selected)) : 0;
  rows_.clickColumn(event.data);
  showHistory(chosen ? static_cast<int>(rows_.rowOfGame(game)) : -1);
}

bool StatisticsWindow::handleWindowClose(gui::GadgetId source) {
  if (source != window_) return false;
  close();
  return true;
}

void StatisticsWindow::close() {
  gui_.showGadget(window_, false);
  rows_.clear();
  gui_.refreshList(historyList_);
  gui_.setListRows(kindList_, {});
}

}  // namespace app
