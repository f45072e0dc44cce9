// Watching a kept game in the main window: the game in play, its clock, the
// records and the last game stay as they were; the keys step, seek, change
// speed and leave; replay files are written and read through the file
// dialogs, and a bad one is refused with a message naming it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/shell/menus.h"
#include "game/kept/game_replay.h"
#include "app/shell_fixture.h"
#include "app/replay/kept_games.h"
#include "game/layouts.h"

namespace apptest {
namespace {

game::GameRecord infiniteGame() {
  game::GameRecord record;
  record.kind = "infinite-10";
  record.infinite.emplace();
  record.infinite->startLevel = 10;
  record.infinite->randomState = 4242;
  // The origin and every chunk its opening makes, in their order.
  auto probe = game::minesweeper::newgame(5, 5, 10, game::modeInfinite, {[] { return 0u; }, nullptr, 4242u});
  for (const auto& chunk : probe->gridlist) record.infinite->chunks.push_back({chunk->px, chunk->py, 0});
  probe->disamantle();
  record.moves = {{game::Action::Reveal, 2, 5, 300}, {game::Action::Mark, -1, 2, 900}};
  return record;
}

class ReplayViewerTest : public ShellTest {
 protected:
  const app::ReplayViewer& viewer() { return *app->replayViewer(); }
  void key(int code) {
    emit(gui::KeyDown, code);
    emit(gui::KeyUp, code);
    passes(3);
  }
  std::string path(const char* name) { return (fs::current_path() / name).string(); }
  void writeFile(const std::string& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
};

TEST_F(ReplayViewerTest, WatchingLeavesTheGameInPlayItsClockAndTheKeptFilesAlone) {
  fake.chooseMenu(app::TagClassicBeginner);
  passes(2);
  clickCell(4, 4);
  fake.now += 3000;
  passes(1);
  const game::minesweeperindex& played = app->currentGame();
  const uint32_t timer = played.timePlayed();
  const int64_t opened = played.uncoveredcells;
  const double scrollX = view().scrollX;
  const bool lastGameKept = fs::exists(directory.gameData());

  app->watch(beginnerGame());
  ASSERT_NE(app->replayViewer(), nullptr);
  for (int i = 0; i < 10; ++i) {
    fake.now += 700;
    passes(1);
  }
  EXPECT_EQ(viewer().replay().movesPlayed(), 4u);
  EXPECT_FALSE(viewer().playing()) << "stops at the end";
  // Clicks while watching reach no game.
  clickCell(2, 2);
  EXPECT_EQ(&app->currentGame(), &played);
  EXPECT_EQ(played.timePlayed(), timer);
  EXPECT_EQ(played.uncoveredcells, opened);
  EXPECT_EQ(fs::exists(directory.gameData()), lastGameKept);

  key(gui::KeyEscape);  // leaves the replay, not the program
  EXPECT_EQ(app->replayViewer(), nullptr);
  EXPECT_EQ(view().scrollX, scrollX);
  EXPECT_EQ(fake.statusText(app->mainWindow()), "");
  fake.now += 2000;
  passes(1);
  EXPECT_GE(played.timePlayed(), timer + 2000) << "the clock goes on once the replay is left";
}

TEST_F(ReplayViewerTest, KeysStepSeekAndChangeTheSpeed) {
  app->watch(beginnerGame());
  key(gui::KeySpace);
  EXPECT_FALSE(viewer().playing());
  key(36);  // Home
  EXPECT_EQ(viewer().replay().movesPlayed(), 0u);
  key(gui::KeyRight);
  key(gui::KeyRight);
  EXPECT_EQ(viewer().replay().movesPlayed(), 2u);
  EXPECT_EQ(viewer().replay().game().minesplaced, 1) << "the flag of the second move";
  key(gui::KeyLeft);
  EXPECT_EQ(viewer().replay().movesPlayed(), 1u);
  EXPECT_EQ(viewer().replay().game().minesplaced, 0);
  key(35);  // End
  EXPECT_EQ(viewer().replay().movesPlayed(), 4u);
  key(36);  // Home
  EXPECT_EQ(viewer().replay().movesPlayed(), 0u);
  key(gui::KeyAdd);
  key(gui::KeyAdd);
  EXPECT_EQ(viewer().speed(), 4.0);
  for (int i = 0; i < 6; ++i) key(gui::KeyMinus);
  EXPECT_EQ(viewer().speed(), 0.25);
  EXPECT_NE(fake.statusText(app->mainWindow()).find("0.25x paused - move 0 of 4"), std::string::npos);
  // Space reaches a real window as the re-centre item's hot key.
  fake.chooseMenu(app::TagRecentre);
  passes(1);
  EXPECT_TRUE(viewer().playing());
  fake.now += 4000;
  passes(1);
  // A quarter of the time passed, and the few milliseconds the passes wait.
  EXPECT_GE(viewer().replay().time(), 1000u);
  EXPECT_LT(viewer().replay().time(), 1100u);
  EXPECT_EQ(viewer().replay().movesPlayed(), 1u);
  fake.chooseMenu(app::TagLeaveReplay);
  passes(1);
  EXPECT_EQ(app->replayViewer(), nullptr);
}

TEST_F(ReplayViewerTest, ThePointerIsDrawnWherePlayed) {
  app->watch(beginnerGame());
  key(gui::KeySpace);
  key(gui::KeyRight);  // at 0 ms: the pointer over cell (0, 0)
  const std::vector<uint32_t> before = fake.lastFrame;
  key(gui::KeyRight);  // at 1200 ms: over cell (8, 0), right button down
  EXPECT_NE(fake.lastFrame, before);
}

TEST_F(ReplayViewerTest, TimeSpentInAMessageOrAFileDialogPlaysNothing) {
  app->watch(beginnerGame());
  fake.duringNotice = [this] { fake.now += 10000; };
  fake.chooseMenu(app::TagAbout);
  passes(2);
  fake.chooseMenu(app::TagOpenReplay);  // a long look, then cancelled
  passes(2);
  EXPECT_LT(viewer().replay().time(), 1000u);
  EXPECT_TRUE(viewer().playing());
}

TEST_F(ReplayViewerTest, StartingAGameLeavesTheReplay) {
  app->watch(infiniteGame());
  ASSERT_NE(app->replayViewer(), nullptr);
  fake.chooseMenu(app::TagClassicExpert);
  passes(2);
  EXPECT_EQ(app->replayViewer(), nullptr);
  EXPECT_EQ(app->currentGame().totalwidth, 30);
}

// The game watched, or else the last game played, is the one exported.
TEST_F(ReplayViewerTest, ExportIsOfferedWhileWatchingAndOnceAGameWasPlayed) {
  const auto exportOffered = [&] { return fake.gadget(app->menus().item(app::TagExportReplay)).enabled; };
  EXPECT_FALSE(exportOffered());
  app->watch(beginnerGame());
  EXPECT_TRUE(exportOffered());
  app->leaveReplay();
  EXPECT_FALSE(exportOffered());

  fake.chooseMenu(app::TagClassicBeginner);
  passes();
  clickCell(4, 4);
  fake.chooseMenu(app::TagStartNewGame);
  passes();
  ASSERT_TRUE(exportOffered());
  fake.fileAnswer = path("played.rmv");
  fake.chooseMenu(app::TagExportReplay);
  passes();
  ASSERT_TRUE(fs::exists(fake.fileAnswer));
  EXPECT_EQ(fake.fileDialogs.back().suggestedName.rfind("beginner-", 0), 0u);
}

TEST_F(ReplayViewerTest, ExportedGamesOpenAsTheSameBoardMovesAndTimes) {
  struct Case {
    game::GameRecord record;
    const char* file;
    const char* suggested;
  };
  const Case cases[] = {{beginnerGame(), "a.rmv", "beginner-20251206-054640.rmv"},
                        {infiniteGame(), "b.mosreplay", "infinite-10-19700101-000000.mosreplay"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    app->watch(c.record);
    fake.fileAnswer = path(c.file);
    fake.chooseMenu(app::TagExportReplay);
    passes(1);
    ASSERT_TRUE(fs::exists(fake.fileAnswer));
    EXPECT_EQ(fake.fileDialogs.back().suggestedName, c.suggested);
    app->leaveReplay();
    fake.chooseMenu(app::TagOpenReplay);
    passes(1);
    ASSERT_NE(app->replayViewer(), nullptr);
    const game::GameRecord& back = viewer().replay().record();
    EXPECT_EQ(back.layout.mines, c.record.layout.mines);
    EXPECT_EQ(back.moves, c.record.moves);
    EXPECT_EQ(back.infinite, c.record.infinite);
    app->leaveReplay();
  }
  EXPECT_TRUE(fake.notices.empty());
}

// The save dialog offers the classic formats, RMV first; the name takes the
// chosen type's extension, and the file opens as the same board and moves.
TEST_F(ReplayViewerTest, AClassicGameIsExportedInTheTypeChosen) {
  struct Case {
    size_t type;
    const char* answer;
    const char* written;
  };
  const Case cases[] = {{1, "c.rmv", "c.evf"}, {2, "d.evf", "d.txt"}, {1, "e", "e.evf"}, {0, "f.game", "f.game.rmv"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    app->watch(beginnerGame());
    fake.fileAnswer = path(c.answer);
    fake.fileType = c.type;
    fake.chooseMenu(app::TagExportReplay);
    passes(1);
    EXPECT_EQ(fake.fileDialogs.back().filters,
              (std::vector<std::string>{"RMV replays (*.rmv)", "EVF replays (*.evf)", "RAWVF replay texts (*.txt)"}));
    ASSERT_TRUE(fs::exists(path(c.written)));
    app->leaveReplay();
    fake.fileAnswer = path(c.written);
    fake.chooseMenu(app::TagOpenReplay);
    passes(1);
    ASSERT_NE(app->replayViewer(), nullptr);
    const game::GameRecord& back = viewer().replay().record();
    EXPECT_EQ(back.layout.mines, beginnerGame().layout.mines);
    EXPECT_EQ(back.moves, beginnerGame().moves);
    app->leaveReplay();
  }
  EXPECT_TRUE(fake.notices.empty());
}

TEST_F(ReplayViewerTest, ABadFileIsRefusedWithAMessageNamingIt) {
  writeFile(path("garbage.rmv"), "this is no replay at all");
  writeFile(path("short.rmv"), std::string("*rmv\0\1\0\0", 8));
  const char* names[] = {"garbage.rmv", "short.rmv", "missing.rmv"};
  for (const char* name : names) {
    fake.fileAnswer = path(name);
    fake.chooseMenu(app::TagOpenReplay);
    passes(1);
    EXPECT_EQ(app->replayViewer(), nullptr) << name;
    ASSERT_FALSE(fake.notices.empty()) << name;
    EXPECT_NE(fake.notices.back().find(path(name)), std::string::npos) << fake.notices.back();
  }
  EXPECT_EQ(fake.notices.size(), std::size(names));
}

TEST_F(ReplayViewerTest, ARecordThatCannotBePlayedIsRefused) {
  game::GameRecord record = beginnerGame();
  record.moves.push_back({game::Action::Reveal, 9, 0, 5000});
  app->watch(record);
  EXPECT_EQ(app->replayViewer(), nullptr);
  ASSERT_EQ(fake.notices.size(), 1u);
  EXPECT_NE(fake.notices[0].find("a move off the board"), std::string::npos);
}

TEST_F(ReplayViewerTest, CancellingTheDialogsDoesNothing) {
  fake.chooseMenu(app::TagOpenReplay);
  passes(1);
  app->watch(beginnerGame());
  fake.chooseMenu(app::TagExportReplay);
  passes(1);
  EXPECT_EQ(fake.fileDialogs.size(), 2u);
  EXPECT_TRUE(fake.notices.empty());
  EXPECT_NE(app->replayViewer(), nullptr);
}

}  // namespace
}  // namespace apptest
