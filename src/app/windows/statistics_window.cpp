/*
 * Builds the Statistics dialog's gadgets once and then refills them each time it opens. open()
 * reads every kept game's summary into rows_, fills the board list and the daily line, and shows
 * all games. showKind() narrows rows_ to one board kind and redraws the games' list and the graphs
 * from it. Gadget and list events are routed by gadget id. close() hides the window and empties
 * rows_ and both lists, so nothing is held between openings.
 */
#include "app/windows/statistics_window.h"

#include <utility>

#include "app/keepers/file_fault_text.h"
#include "app/windows/daily_text.h"
#include "app/windows/history_csv.h"
#include "game/kept/daily_board.h"
#include "storage/atomic_write.h"

namespace app {
namespace {

// The graphs start below the button row, whose buttons reach down to 344 + 24 = 368. The window's
// height is derived from this value, so moving the graphs also resizes the window.
constexpr int graphsTop = 376;

gui::GadgetId makeWindow(gui::Gui& gui, gui::GadgetId parent) {
  return gui.createWindow("Statistics", 40, 40, 820, graphsTop + 48 + graphHeight + 8, parent,
                          gui::TitleBar | gui::Hidden | gui::Centered | gui::Modal);
}

// A view over the string's own bytes, with no copy, so it is valid only while `text` lives. In
// exportGames the temporary CSV string lives until the write in the same statement has finished.
std::span<const uint8_t> bytesOf(const std::string& text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

// Members are built in declaration order, so window_ exists before graphs_ is built inside it.
StatisticsWindow::StatisticsWindow(gui::Gui& gui, gui::GadgetId parent, Watch watch, LookNow look, Clock clock)
    : gui_(gui), history_(gui), onWatch_(std::move(watch)), look_(std::move(look)), clock_(std::move(clock)),
      window_(makeWindow(gui, parent)), graphs_(gui, window_, graphsTop) {
  gui_.createLabel("Boards (choose one to see only its games)", 8, 6, 400, 18, window_);
  kindList_ = gui_.createList(window_, 8, 26, 804, 110, kindColumns);
  gui_.createLabel("Games, newest first (click a column title to sort, double-click a game to watch it)", 8, 142,
                   804, 18, window_);
  // The list reads its rows straight from rows_ instead of holding copies, which is why the
  // destructor must release it.
  historyList_ = gui_.createSourcedList(window_, 8, 162, 804, 176, historyColumns, rows_);
  watch_ = gui_.createButton("Watch", 8, 344, 90, 24, window_, gui::ButtonKind::Push);
  allBoards_ = gui_.createButton("All boards", 104, 344, 100, 24, window_, gui::ButtonKind::Push);
  export_ = gui_.createButton("Export...", 210, 344, 100, 24, window_, gui::ButtonKind::Push);
  exportHistory_ = gui_.createButton("Export history...", 316, 344, 140, 24, window_, gui::ButtonKind::Push);
  dailyLine_ = gui_.createLabel("", 464, 348, 252, 18, window_);
  close_ = gui_.createButton("Close", 722, 344, 90, 24, window_, gui::ButtonKind::Ok);
  gui_.setTooltip(export_, "The games listed, as a table for a spreadsheet (CSV)");
  gui_.setTooltip(exportHistory_, "Every game kept, as the game's own history file");
}

StatisticsWindow::~StatisticsWindow() { gui_.releaseList(historyList_); }

void StatisticsWindow::open() {
  // Each summary is stored with its entry position, so a watched game can later be read back in
  // full. finish() runs only after every summary has been added, before any kind rows are asked
  // for.
  rows_.clear();
  history_.summaries([this](uint64_t entryAt, game::GameSummary&& summary) { rows_.add(entryAt, summary); });
  rows_.finish();
  gui_.setListRows(kindList_, rows_.kindRows());
  showDaily();
  // The empty kind shows every game.
  showKind({});
  gui_.showGadget(window_, true);
}

void StatisticsWindow::showDaily() {
  // The clock's seconds are turned into a day number, so the daily streak text is counted against
  // today.
  const int32_t today = game::dayOfSeconds(clock_());
  gui_.setGadgetText(dailyLine_, dailyRunText(rows_.daily(), today));
  gui_.setTooltip(dailyLine_, dailyTodayText(rows_.daily(), today));
}

void StatisticsWindow::showKind(const std::string& kind) {
  rows_.showKind(kind);
  // A kind chosen from the list keeps its row selected; only the "all boards" view clears the
  // selection.
  if (kind.empty()) gui_.selectListRow(kindList_, -1);
  gui_.enableGadget(allBoards_, !kind.empty());
  // Filtering changes which rows exist, so no history row stays selected.
  showHistory(-1);
  graphs_.show(rows_.shownGraphGames(), look_(), clock_());
}

void StatisticsWindow::showHistory(int selected) {
  gui_.refreshList(historyList_);
  gui_.setListSortIndicator(historyList_, rows_.column(), rows_.descending());
  gui_.selectListRow(historyList_, selected);
  gui_.enableGadget(watch_, selected >= 0);
  gui_.enableGadget(export_, rows_.rowCount() > 0);
}

// The game shown at a row, found again after any sort, read from the history
// only now.
void StatisticsWindow::watchShownRow(int shown) {
  // -1 arrives when nothing is selected; any index past the shown rows is ignored as well.
  if (shown < 0 || static_cast<size_t>(shown) >= rows_.rowCount()) return;
  std::optional<game::GameRecord> game = history_.gameAt(rows_.shown(static_cast<size_t>(shown)).entryAt);
  // The entry was read before close(), because close() empties rows_. The record is a local copy,
  // so it outlives that clearing.
  close();
  if (game) onWatch_(*game);
}

void StatisticsWindow::exportGames() {
  const std::string path = gui_.saveFileName("Export games", {"CSV tables (*.csv)"}, "games.csv");
  // An empty path means the save dialog was cancelled.
  if (path.empty()) return;
  if (const storage::Status written = storage::writeFileAtomically(path, bytesOf(historyCsv(rows_))); !written.ok())
    gui_.notify("The games could not be written to " + path + ": " + statusText(written) + ".");
}

void StatisticsWindow::exportWholeHistory() {
  const std::string path =
      gui_.saveFileName("Export history", {"Game histories (*.history)"}, "minesweeper-orlendis.history");
  if (path.empty()) return;
  // No value means the history could not be read; an empty file means no game has been kept yet.
  // The two cases get different messages.
  const std::optional<std::vector<uint8_t>> bytes = history_.wholeFile();
  if (!bytes) {
    gui_.notify("The history could not be read, so nothing was written to " + path + ".");
    return;
  }
  if (bytes->empty()) {
    gui_.notify("There is no game in the history yet, so nothing was written to " + path + ".");
    return;
  }
  if (const storage::Status written = storage::writeFileAtomically(path, *bytes); !written.ok())
    gui_.notify("The history could not be written to " + path + ": " + statusText(written) + ".");
}

void StatisticsWindow::handleGadgetAction(gui::GadgetId source) {
  // The graphs' own controls are offered the event first; if they consume it, nothing else runs.
  if (graphs_.handleGadgetAction(source)) return;
  if (source == kindList_) {
    const int row = gui_.selectedListRow(kindList_);
    if (row >= 0) showKind(rows_.kindOfRow(static_cast<size_t>(row)));
  }
  // A selection change in the games' list only turns Watch on or off.
  if (source == historyList_) gui_.enableGadget(watch_, gui_.selectedListRow(historyList_) >= 0);
  if (source == watch_) watchShownRow(gui_.selectedListRow(historyList_));
  if (source == allBoards_) showKind({});
  if (source == export_) exportGames();
  if (source == exportHistory_) exportWholeHistory();
  if (source == close_) close();
}

void StatisticsWindow::handleListEvent(const gui::Event& event) {
  if (event.source != historyList_) return;
  // An activated row is watched. Its event id is not a header click, so the check below then
  // returns.
  if (event.id == gui::ListRowActivated) watchShownRow(event.data);
  if (event.id != gui::ListHeaderClicked || event.data < 0 || event.data >= static_cast<int>(historyColumns.size())) {
    return;
  }
  // The selected game stays selected wherever the sort moves it.
  const int selected = gui_.selectedListRow(historyList_);
  const bool chosen = selected >= 0 && static_cast<size_t>(selected) < rows_.rowCount();
  // The selected row is turned into a game index before the sort, and back into its new row after
  // it. The 0 is unused when nothing is chosen.
  const size_t game = chosen ? rows_.gameAt(static_cast<size_t>(selected)) : 0;
  rows_.clickColumn(event.data);
  showHistory(chosen ? static_cast<int>(rows_.rowOfGame(game)) : -1);
}

bool StatisticsWindow::handleWindowClose(gui::GadgetId source) {
  // Close events for any other window are left for their own handlers.
  if (source != window_) return false;
  close();
  return true;
}

void StatisticsWindow::close() {
  gui_.showGadget(window_, false);
  rows_.clear();
  graphs_.clear();
  // The list is refreshed after rows_ is cleared, so it sees zero rows rather than rows that no
  // longer exist.
  gui_.refreshList(historyList_);
  gui_.setListRows(kindList_, {});
}

}  // namespace app
