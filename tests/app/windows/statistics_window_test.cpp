// The Statistics window over a small history whose every figure is worked
// out by hand, and opened from the game's own menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "app/keepers/game_history.h"
#include "game/kept/daily_board.h"
#include "app/shell/menus.h"
#include "app/windows/statistics_rows.h"
#include "app/windows/statistics_window.h"
#include "game/kept/daily_board.h"
#include "app/shell_fixture.h"
#include "support/fake_gui.h"

namespace apptest {
namespace {

using game::Action;
using game::GameResult;

constexpr int64_t firstStart = 1'700'000'000;  // 2023-11-14 22:13:20 UTC

game::Move move(Action action, int32_t x, int32_t y, uint32_t time) {
  return {action, x, y, time, game::MoveSource::Mouse};
}

// 5 x 5 with a wall of mines down the middle column: an opening on either
// side, so 3BV 2.
game::GameRecord wallGame(int64_t startedAt, GameResult result, uint32_t playedMs, std::vector<game::Move> moves) {
  game::GameRecord record;
  record.kind = "custom-5x5x5";
  record.startedAt = startedAt;
  record.result = result;
  record.playedMs = playedMs;
  record.layout.shape = {5, 5, false};
  record.layout.mines.assign(25, 0);
  for (int32_t y = 0; y < 5; ++y) record.layout.mines[static_cast<size_t>(y * 5 + 2)] = 1;
  record.moves = std::move(moves);
  return record;
}

// Left opening, a flag, a wasted click on an open cell, right opening: 3BV 2
// solved in 4 clicks.
game::GameRecord wallWon(int64_t startedAt, uint32_t playedMs) {
  return wallGame(startedAt, GameResult::Won, playedMs,
                  {move(Action::Reveal, 0, 0, 0), move(Action::Mark, 2, 0, 500), move(Action::Reveal, 0, 0, 800),
                   move(Action::Reveal, 4, 4, 1500)});
}

// 5 x 5 with mines at (4, 0), (4, 1) and (0, 4): one opening holds every
// number, so one click wins; 3BV 1.
game::GameRecord cornerWon(int64_t startedAt, uint32_t playedMs) {
  game::GameRecord record;
  record.kind = "custom-5x5x3";
  record.startedAt = startedAt;
  record.result = GameResult::Won;
  record.playedMs = playedMs;
  record.layout.shape = {5, 5, false};
  record.layout.mines.assign(25, 0);
  record.layout.mines[4] = record.layout.mines[9] = record.layout.mines[20] = 1;
  record.moves = {move(Action::Reveal, 0, 0, 0)};
  return record;
}

game::GameRecord infiniteLost(int64_t startedAt) {
  game::GameRecord record;
  record.kind = "infinite-10";
  record.startedAt = startedAt;
  record.result = GameResult::Lost;
  record.playedMs = 65'000;
  record.infinite = game::InfiniteGame{10, 12345, {game::ChunkMade{}}, 420, 12, 50};
  record.moves = {move(Action::Reveal, 2, 2, 0)};
  return record;
}

// Oldest first. Times, all different, tell the rows apart:
//   1 wall, won   3.000   3BV 2, 3BV/s 2/3 = 0.67, IOE 2/4 = 0.50
//   2 corner, won 2.000   3BV 1, 3BV/s 1/2 = 0.50, IOE 1/1 = 1.00
//   3 wall, lost  1.000   3BV 2 (1 solved before the mine), 3BV/s 1.00, IOE 1/2 = 0.50
//   4 wall, won   9.000   3BV 2, 3BV/s 2/9 = 0.22, IOE 0.50
//   5 infinite    1:05.000, no 3BV
std::vector<game::GameRecord> knownHistory() {
  return {wallWon(firstStart, 3000), cornerWon(firstStart + 100, 2000),
          wallGame(firstStart + 200, GameResult::Lost, 1000, {move(Action::Reveal, 0, 0, 0), move(Action::Reveal, 2, 2, 1000)}),
          wallWon(firstStart + 300, 9000), infiniteLost(firstStart + 400)};
}

using Texts = std::vector<std::vector<std::string>>;

class StatisticsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* zone = std::getenv("TZ")) previousZone_ = zone;
    ::setenv("TZ", "UTC", 1);
    ::tzset();
  }
  void TearDown() override {
    if (previousZone_) ::setenv("TZ", previousZone_->c_str(), 1);
    else ::unsetenv("TZ");
    ::tzset();
  }

  void keep(const std::vector<game::GameRecord>& games) {
    app::GameHistory history(fake);
    for (const game::GameRecord& game : games) ASSERT_TRUE(history.append(game));
  }
  // What the main loop does with the window's events.
  void deliver() {
    gui::Event event;
    while (fake.events().poll(event)) {
      if (event.id == gui::GadgetAction) window.handleGadgetAction(event.source);
      if (event.id == gui::ListHeaderClicked || event.id == gui::ListRowActivated) window.handleListEvent(event);
    }
  }
  void clickTitle(int column) {
    fake.clickListHeader(window.historyList(), column);
    deliver();
  }
  const fake::Gadget& history() const { return fake.gadget(window.historyList()); }
  std::vector<std::string> column(int index) const {
    std::vector<std::string> texts;
    for (const std::vector<std::string>& row : history().rows) texts.push_back(row.at(static_cast<size_t>(index)));
    return texts;
  }

  WorkingDirectory directory;
  fake::FakeGui fake;
  std::vector<game::GameRecord> watched;
  gui::GadgetId parent = fake.createWindow("game", 0, 0, 500, 375, 0, gui::TitleBar);
  app::GraphLook look;
  int64_t now = firstStart + 3600;
  app::StatisticsWindow window{fake, parent, [this](const game::GameRecord& game) { watched.push_back(game); },
                               [this] { return look; }, [this] { return now; }};

 private:
  std::optional<std::string> previousZone_;
};

TEST_F(StatisticsWindowTest, ShowsEveryKindsFiguresAndEveryGameNewestFirst) {
  keep(knownHistory());
  window.open();
  ASSERT_TRUE(fake.gadgetVisible(window.window()));
  EXPECT_EQ(fake.gadget(window.kindList()).rows,
            (Texts{{"Custom 5 x 5, 3 mines", "1", "1", "100.0", "1", "1", "2.000", "2.000", "0.50", "", "", "2.000"},
                   {"Custom 5 x 5, 5 mines", "3", "2", "66.7", "1", "1", "3.000", "6.000", "0.67", "", "", ""},
                   {"Infinite, level 10", "1", "", "", "", "", "", "", "", "420", "12", ""}}))
      << "the wall's wins flagged a mine; the corner's was a no-flag win";
  EXPECT_EQ(history().rows,
            (Texts{{"2023-11-14 22:20", "Infinite, level 10", "Lost", "1:05.000", "", "", "", "", ""},
                   {"2023-11-14 22:18", "Custom 5 x 5, 5 mines", "Won", "9.000", "2", "2", "0.22", "0.50", ""},
                   {"2023-11-14 22:16", "Custom 5 x 5, 5 mines", "Lost", "1.000", "2", "2", "1.00", "0.50", ""},
                   {"2023-11-14 22:15", "Custom 5 x 5, 3 mines", "Won", "2.000", "1", "1", "0.50", "1.00", ""},
                   {"2023-11-14 22:13", "Custom 5 x 5, 5 mines", "Won", "3.000", "2", "2", "0.67", "0.50", ""}}))
      << "ZiNi: a click for each opening, no chord pays on these boards";
  EXPECT_EQ(history().sortColumn, app::ColumnDate);
  EXPECT_TRUE(history().sortDescending);
  EXPECT_FALSE(fake.gadgetEnabled(window.watchButton())) << "no game chosen yet";
}

// A title clicked once sorts up, again down; an empty figure stays last
// either way and equal ones keep the newest first.
TEST_F(StatisticsWindowTest, EachColumnSortsByItsValueBothWays) {
  keep(knownHistory());
  window.open();
  struct Case {
    int column;
    std::vector<std::string> up, down;  // the Time column, which names each game
  };
  const std::vector<Case> cases{
      {app::ColumnDate, {"3.000", "2.000", "1.000", "9.000", "1:05.000"}, {"1:05.000", "9.000", "1.000", "2.000", "3.000"}},
      {app::ColumnTime, {"1.000", "2.000", "3.000", "9.000", "1:05.000"}, {"1:05.000", "9.000", "3.000", "2.000", "1.000"}},
      {app::Column3BVPerSecond, {"9.000", "2.000", "3.000", "1.000", "1:05.000"},
       {"1.000", "3.000", "2.000", "9.000", "1:05.000"}},
      {app::ColumnIOE, {"9.000", "1.000", "3.000", "2.000", "1:05.000"}, {"2.000", "9.000", "1.000", "3.000", "1:05.000"}},
      {app::ColumnBoard, {"2.000", "9.000", "1.000", "3.000", "1:05.000"}, {"1:05.000", "9.000", "1.000", "3.000", "2.000"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(app::historyColumns[static_cast<size_t>(each.column)]);
    clickTitle(each.column);
    EXPECT_EQ(column(app::ColumnTime), each.up);
    EXPECT_EQ(history().sortColumn, each.column);
    EXPECT_FALSE(history().sortDescending);
    clickTitle(each.column);
    EXPECT_EQ(column(app::ColumnTime), each.down);
    EXPECT_TRUE(history().sortDescending);
  }
}

TEST_F(StatisticsWindowTest, TenSortsAfterNine) {
  std::vector<game::GameRecord> games;
  for (int32_t seconds : {10, 9, 100}) games.push_back(wallWon(firstStart + seconds, static_cast<uint32_t>(seconds) * 1000));
  keep(games);
  window.open();
  clickTitle(app::ColumnTime);
  EXPECT_EQ(column(app::ColumnTime), (std::vector<std::string>{"9.000", "10.000", "1:40.000"}));
  clickTitle(app::ColumnDate);
  EXPECT_EQ(column(app::ColumnTime), (std::vector<std::string>{"9.000", "10.000", "1:40.000"}));
}

TEST_F(StatisticsWindowTest, WatchPlaysTheGameShownAtTheRowAfterAnySort) {
  const std::vector<game::GameRecord> games = knownHistory();
  keep(games);
  window.open();
  clickTitle(app::ColumnTime);  // 1.000 (the lost wall game) first
  fake.chooseListRow(window.historyList(), 0);
  deliver();
  ASSERT_TRUE(fake.gadgetEnabled(window.watchButton()));
  fake.click(window.watchButton());
  deliver();
  ASSERT_EQ(watched, std::vector{games[2]});
  EXPECT_FALSE(fake.gadgetVisible(window.window())) << "the game is watched in the main window";

  window.open();
  clickTitle(app::ColumnIOE);
  clickTitle(app::ColumnIOE);  // the corner game's 1.00 first
  fake.activateListRow(window.historyList(), 0);
  deliver();
  ASSERT_EQ(watched.size(), 2u);
  EXPECT_EQ(watched[1], games[1]);
}

TEST_F(StatisticsWindowTest, TheChosenGameStaysChosenWhenTheOrderChanges) {
  keep(knownHistory());
  window.open();
  fake.chooseListRow(window.historyList(), 1);  // 9.000
  deliver();
  clickTitle(app::ColumnTime);
  ASSERT_EQ(history().state, 3);
  EXPECT_EQ(history().rows[3][app::ColumnTime], "9.000");
}

// Closed, the window holds no row: its memory is given back.
TEST_F(StatisticsWindowTest, ClosingLetsEveryRowGo) {
  keep(knownHistory());
  window.open();
  EXPECT_EQ(window.rows().rowCount(), 5u);
  fake.click(window.closeButton());
  deliver();
  EXPECT_EQ(window.rows().rowCount(), 0u);
  EXPECT_TRUE(window.rows().kindRows().empty());
  EXPECT_TRUE(history().rows.empty());
}

TEST_F(StatisticsWindowTest, NoHistoryOpensAnEmptyWindowSilently) {
  window.open();
  EXPECT_TRUE(fake.gadgetVisible(window.window()));
  EXPECT_TRUE(fake.gadget(window.kindList()).rows.empty());
  EXPECT_TRUE(history().rows.empty());
  clickTitle(app::ColumnTime);
  fake.activateListRow(window.historyList(), 0);
  deliver();
  EXPECT_TRUE(watched.empty());
  EXPECT_TRUE(fake.notices.empty());
  EXPECT_FALSE(fs::exists(directory.gameData() / "history")) << "looking writes nothing";
}

// A torn last game: the others are shown, the player is told once, and the
// next opening finds the history mended.
TEST_F(StatisticsWindowTest, ADamagedHistoryIsToldOnceAndTheWindowStillOpens) {
  keep(knownHistory());
  const fs::path file = directory.gameData() / "history";
  fs::resize_file(file, fs::file_size(file) - 3);
  window.open();
  EXPECT_TRUE(fake.gadgetVisible(window.window()));
  ASSERT_EQ(fake.notices.size(), 1u);
  EXPECT_EQ(history().rows.size(), 4u);
  fake.click(window.closeButton());
  deliver();
  EXPECT_FALSE(fake.gadgetVisible(window.window()));
  window.open();
  EXPECT_EQ(fake.notices.size(), 1u);
  EXPECT_EQ(history().rows.size(), 4u);
}

TEST_F(StatisticsWindowTest, AFileOfSomethingElseIsToldAndTheWindowOpensEmpty) {
  fs::create_directories(directory.gameData());
  std::ofstream(directory.gameData() / "history") << "not a history at all";
  window.open();
  EXPECT_TRUE(fake.gadgetVisible(window.window()));
  EXPECT_EQ(fake.notices.size(), 1u);
  EXPECT_TRUE(history().rows.empty());
}

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(StatisticsWindowTest, ChoosingABoardShowsOnlyItsGamesAndTheirGraph) {
  keep(knownHistory());
  window.open();
  EXPECT_EQ(window.graphs().drawn().points, 5) << "every game's time";
  EXPECT_FALSE(fake.gadgetEnabled(window.allBoardsButton()));
  fake.chooseListRow(window.kindList(), 1);  // Custom 5 x 5, 5 mines
  deliver();
  EXPECT_EQ(column(app::ColumnTime), (std::vector<std::string>{"9.000", "1.000", "3.000"}));
  EXPECT_EQ(window.graphs().drawn().points, 3);
  EXPECT_EQ(window.graphs().drawn().wins, 2);
  EXPECT_TRUE(fake.gadgetEnabled(window.allBoardsButton()));
  fake.click(window.allBoardsButton());
  deliver();
  EXPECT_EQ(history().rows.size(), 5u);
  EXPECT_EQ(fake.gadget(window.kindList()).state, -1);
}

TEST_F(StatisticsWindowTest, TheGraphIsAPictureInTheLookChosenWithItsWordsBeside) {
  keep(knownHistory());
  look = {render::ThemeId::Dark, 2};
  now = firstStart + 2 * 86'400;  // a Thursday; the games were played on Tuesday
  window.open();
  const fake::Gadget& picture = fake.gadget(window.graphs().picture());
  EXPECT_EQ(picture.pixels.size(), static_cast<std::size_t>(app::graphWidth) * app::graphHeight);
  EXPECT_EQ(picture.scale, 2);
  EXPECT_EQ(picture.pixels.front() & 0xFFFFFFu, 0x202024u) << "the dark theme's background";
  EXPECT_EQ(picture.text.rfind("Progress of time: 5 games, 3 won, from 1.000 to 1:05.000.", 0), 0u) << picture.text;
  EXPECT_EQ(fake.gadget(window.graphs().summary()).text, picture.text) << "the same words for every reader";

  const std::vector<std::pair<std::size_t, std::string>> choices{
      {5, "Winning times: 3 wins."}, {7, "Best time by 3BV: 2 values of 3BV won."}};
  for (const auto& [choice, words] : choices) {
    fake.click(window.graphs().choices()[choice]);
    deliver();
    EXPECT_EQ(fake.gadget(window.graphs().summary()).text, words);
  }
  fake.click(window.graphs().choices()[8]);
  deliver();
  EXPECT_EQ(fake.gadget(window.graphs().summary()).text.rfind("Today: 0 games, 0 won; this week: 5 games, 3 won, best 2.000;", 0), 0u)
      << fake.gadget(window.graphs().summary()).text;
  fake.click(window.closeButton());
  deliver();
  EXPECT_EQ(window.graphs().target(), nullptr) << "a closed window keeps no picture";
}

TEST_F(StatisticsWindowTest, ExportWritesTheGamesShownAsCsv) {
  keep(knownHistory());
  window.open();
  fake.fileAnswer = (fs::current_path() / "games.csv").string();
  fake.click(window.exportButton());
  deliver();
  ASSERT_EQ(fake.fileDialogs.size(), 1u);
  EXPECT_EQ(fake.fileDialogs[0].filters, std::vector<std::string>{"CSV tables (*.csv)"});
  EXPECT_EQ(fileText(fs::current_path() / "games.csv"),
            "Date,Board,Result,Time,3BV,3BV/s,IOE,Clicks,NF,Keyboard,Hint,Board ID\r\n"
            "2023-11-14 22:20:00,\"Infinite, level 10\",Lost,65.000,,,,,,no,no,\r\n"
            "2023-11-14 22:18:20,\"Custom 5 x 5, 5 mines\",Won,9.000,2,0.222,0.500,4,no,no,no,\r\n"
            "2023-11-14 22:16:40,\"Custom 5 x 5, 5 mines\",Lost,1.000,2,1.000,0.500,2,no,no,no,\r\n"
            "2023-11-14 22:15:00,\"Custom 5 x 5, 3 mines\",Won,2.000,1,0.500,1.000,1,yes,no,no,\r\n"
            "2023-11-14 22:13:20,\"Custom 5 x 5, 5 mines\",Won,3.000,2,0.667,0.500,4,no,no,no,\r\n");
  fake.chooseListRow(window.kindList(), 0);
  deliver();
  fake.click(window.exportButton());
  deliver();
  const std::string one = fileText(fs::current_path() / "games.csv");
  EXPECT_EQ(std::count(one.begin(), one.end(), '\n'), 2) << "the header and the one game shown:\n" << one;
  EXPECT_TRUE(fake.notices.empty());
}

// Boards played from an ID or as a daily board say so, with their IDs; the
// first attempt at a daily board is the one that counts.
TEST_F(StatisticsWindowTest, ChosenBoardsShowWhereTheyCameFromAndTheirIds) {
  const int32_t today = game::dayOfSeconds(now);
  game::GameRecord fromId = cornerWon(firstStart, 2000);
  fromId.origin = {game::BoardSource::FromId};
  fromId.boardId = "S-5x5x3-7-ABC";
  std::vector<game::GameRecord> games{fromId};
  for (const auto& [at, result] : {std::pair{100, GameResult::Lost}, std::pair{200, GameResult::Won}}) {
    game::GameRecord daily = wallGame(firstStart + at, result, 3000, {move(Action::Reveal, 0, 0, 0)});
    daily.kind = "beginner";
    daily.origin = {game::BoardSource::Daily, today};
    daily.boardId = "L-5x5x5-ID-XYZ";
    games.push_back(daily);
  }
  keep(games);
  window.open();
  EXPECT_EQ(column(app::ColumnBoard), (std::vector<std::string>{"Beginner, daily 2023-11-14, again",
                                                                 "Beginner, daily 2023-11-14",
                                                                 "Custom 5 x 5, 3 mines, from an ID"}));
  EXPECT_EQ(column(app::ColumnBoardId), (std::vector<std::string>{"L-5x5x5-ID-XYZ", "L-5x5x5-ID-XYZ", "S-5x5x3-7-ABC"}));
  const fake::Gadget& daily = fake.gadget(window.dailyLine());
  EXPECT_EQ(daily.text, "Daily boards: 1 day in a row");
  EXPECT_EQ(daily.tooltip, "Today (2023-11-14): Beginner lost, Intermediate not played yet, Expert not played yet.");
  fake.fileAnswer = (fs::current_path() / "games.csv").string();
  fake.click(window.exportButton());
  deliver();
  const std::string csv = fileText(fs::current_path() / "games.csv");
  EXPECT_NE(csv.find(",\"Custom 5 x 5, 3 mines, from an ID\",Won,2.000,1,0.500,1.000,1,yes,no,no,S-5x5x3-7-ABC\r\n"),
            std::string::npos)
      << csv;
}

TEST_F(StatisticsWindowTest, ExportHistoryCopiesTheWholeFileWhateverIsShown) {
  keep(knownHistory());
  window.open();
  fake.chooseListRow(window.kindList(), 0);
  deliver();
  fake.fileAnswer = (fs::current_path() / "mine.history").string();
  fake.click(window.exportHistoryButton());
  deliver();
  EXPECT_EQ(fileText(fs::current_path() / "mine.history"), fileText(directory.gameData() / "history"));
  EXPECT_TRUE(fake.notices.empty());
}

TEST_F(StatisticsWindowTest, AnExportThatCannotBeWrittenSaysWhyAndOneCancelledWritesNothing) {
  keep(knownHistory());
  window.open();
  fake.fileAnswer = "";
  fake.click(window.exportButton());
  fake.click(window.exportHistoryButton());
  deliver();
  EXPECT_EQ(fake.fileDialogs.size(), 2u);
  EXPECT_TRUE(fake.notices.empty());
  fake.fileAnswer = (fs::current_path() / "missing" / "games.csv").string();
  fake.click(window.exportButton());
  fake.click(window.exportHistoryButton());
  deliver();
  ASSERT_EQ(fake.notices.size(), 2u);
  EXPECT_EQ(fake.notices[0].rfind("The games could not be written to " + fake.fileAnswer + ": ", 0), 0u) << fake.notices[0];
  EXPECT_EQ(fake.notices[1].rfind("The history could not be written to " + fake.fileAnswer + ": ", 0), 0u) << fake.notices[1];
  EXPECT_FALSE(fs::exists(fs::current_path() / "missing"));
}

TEST_F(StatisticsWindowTest, WithNoGameThereIsNothingToExport) {
  window.open();
  EXPECT_FALSE(fake.gadgetEnabled(window.exportButton()));
  fake.fileAnswer = (fs::current_path() / "mine.history").string();
  fake.click(window.exportHistoryButton());
  deliver();
  ASSERT_EQ(fake.notices.size(), 1u);
  EXPECT_FALSE(fs::exists(fs::current_path() / "mine.history"));
}

class StatisticsMenuTest : public ShellTest {};

TEST_F(StatisticsMenuTest, F5OpensTheWindowAfterTheOriginalItemsAndAGameIsWatchedFromIt) {
  const fake::Gadget& item = fake.gadget(fake.menuItem(app::TagStatistics));
  EXPECT_EQ(item.text, "Statistics...");
  EXPECT_EQ(item.hotKey, gui::KeyF5);
  const std::vector<gui::GadgetId> commands = fake.children(app->menus().commandsMenu);
  const auto theme = std::find(commands.begin(), commands.end(), app->menus().themeMenu);
  EXPECT_NE(std::find(theme, commands.end(), fake.menuItem(app::TagStatistics)), commands.end())
      << "after the Theme submenu that follows the original items";

  app::GameHistory(fake).append(cornerWon(firstStart, 2000));
  fake.chooseMenu(app::TagStatistics);
  passes();
  app::StatisticsWindow& window = app->statisticsWindow();
  ASSERT_TRUE(fake.gadgetVisible(window.window()));
  EXPECT_TRUE(app->gameClock().held()) << "the board waits while the window is open";
  fake.activateListRow(window.historyList(), 0);
  passes(2);
  EXPECT_FALSE(fake.gadgetVisible(window.window()));
  ASSERT_NE(app->replayViewer(), nullptr);
  EXPECT_TRUE(fake.notices.empty());
}

}  // namespace
}  // namespace apptest
