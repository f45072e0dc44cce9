/*
 * Tests the best-times records, kept as text lines in a records file under the test's game-data
 * folder. A won classic game writes a "time <kind> <time>" line and opens the best-times window at
 * its row, and F4 opens one page per kind. Another test shows that leaving a played infinite game
 * writes its score and level. Other tests cover a full list, damaged, empty or meanwhile changed
 * files, and a data folder whose place is taken. Most tests write records as text and then call
 * restartApp so the shell reads them at start.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/shell/menus.h"
#include "render/time_format.h"
#include "app/shell_fixture.h"

namespace apptest {
namespace {

// Streams the file's whole buffer into a string, so tests can search the text or compare it with
// what they wrote.
std::string fileText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class BestTimesTest : public ShellTest {
 protected:
  fs::path recordsPath() const { return directory.gameData() / "records"; }
  app::BestTimesWindow& window() { return app->bestTimesWindow(); }
  const fake::Gadget& kinds() { return fake.gadget(window().kindList()); }
  const fake::Gadget& rows() { return fake.gadget(window().rowList()); }
  void choose(int tag) {
    fake.chooseMenu(tag);
    passes();
  }
  // The folder is made first because the shell may not have made it yet. The temporary stream
  // closes at the end of the statement, so the file is complete before the shell reads it.
  void writeRecords(const std::string& text) {
    fs::create_directories(directory.gameData());
    std::ofstream(recordsPath()) << text;
  }
};

TEST_F(BestTimesTest, AWonBeginnerGameIsKeptAndShownAtItsHighlightedRow) {
  choose(app::TagClassicBeginner);
  winClassicGame();
  const game::minesweeperindex& game = app->currentGame();
  // winClassicGame adds 5000 to the fake clock between its two clicks, so this time comes from
  // that step.
  const uint32_t time = game.endtime - game.starttime;

  // The search text ends in a space, so a longer number that starts with the same digits does not
  // match.
  EXPECT_NE(fileText(recordsPath()).find("time beginner " + std::to_string(time) + " "), std::string::npos)
      << fileText(recordsPath());
  EXPECT_TRUE(fake.gadgetVisible(window().window()));
  ASSERT_EQ(kinds().rows.size(), 1u);
  EXPECT_EQ(kinds().rows[0][0], "Beginner");
  // State 0 on both lists selects their first rows, the only kind and the only time.
  EXPECT_EQ(kinds().state, 0);
  ASSERT_EQ(rows().rows.size(), 1u);
  EXPECT_EQ(rows().rows[0][1], render::formatTime(static_cast<int32_t>(time)));
  EXPECT_EQ(rows().state, 0) << "the new row is highlighted";
}

TEST_F(BestTimesTest, AWinThatMissesTheListOpensNothingAndChangesNothing) {
  std::string text = "minesweeper-orlendis records 1\n";
  // Ten beginner times, 100 to 109, fill the list. The fixture's win takes its time across a 5000
  // step of the clock, so it ranks below all ten. The day is i % 9 + 1, which wraps to 1 on the
  // tenth line.
  for (int i = 0; i < 10; ++i) text += "time beginner " + std::to_string(100 + i) + " 2025-01-0" + std::to_string(i % 9 + 1) + "\n";
  writeRecords(text);
  restartApp();
  choose(app::TagClassicBeginner);
  winClassicGame();
  EXPECT_FALSE(fake.gadgetVisible(window().window()));
  // The file must be byte for byte what was written, so a win that misses the list does not
  // rewrite it.
  EXPECT_EQ(fileText(recordsPath()), text);
}

TEST_F(BestTimesTest, F4ShowsAPagePerKindAndTheChosenPagesRows) {
  // One expert time, two custom times for the same size and an infinite-10 score and level give
  // three kinds.
  writeRecords(
      "minesweeper-orlendis records 1\n"
      "time expert 99000 2025-03-01\n"
      "time custom-40x25x150 123456 2025-03-02\n"
      "time custom-40x25x150 100000 2025-03-03\n"
      "score infinite-10 4200 2025-01-01\n"
      "level infinite-10 17 2025-01-02\n");
  restartApp();
  choose(app::TagBestTimes);
  ASSERT_TRUE(fake.gadgetVisible(window().window()));
  ASSERT_EQ(kinds().rows.size(), 3u);
  EXPECT_EQ(rows().state, -1) << "nothing new to highlight";
  // Page order is not assumed; each page is checked by the name in its first column.
  for (int page = 0; page < 3; ++page) {
    fake.chooseListRow(window().kindList(), page);
    passes();
    const std::string& name = kinds().rows[static_cast<std::size_t>(page)][0];
    if (name == "Expert") {
      ASSERT_EQ(rows().rows.size(), 1u);
      EXPECT_EQ(rows().rows[0][1], render::formatTime(99000));
    } else if (name.starts_with("Custom")) {
      ASSERT_EQ(rows().rows.size(), 2u);
      // 100000 was written after 123456 but is listed first. Column 2 holds the date, so the
      // second row is the older entry.
      EXPECT_EQ(rows().rows[0][1], render::formatTime(100000)) << "best first";
      EXPECT_EQ(rows().rows[1][2], "2025-03-02");
    } else {
      ASSERT_EQ(rows().rows.size(), 2u) << name;
      EXPECT_EQ(rows().rows[0], (std::vector<std::string>{"Best score", "4200", "2025-01-01"}));
      EXPECT_EQ(rows().rows[1], (std::vector<std::string>{"Highest LEVEL", "17", "2025-01-02"}));
    }
  }
  fake.click(window().closeButton());
  passes();
  EXPECT_FALSE(fake.gadgetVisible(window().window()));
}

TEST_F(BestTimesTest, AnInfiniteGameLeftForANewOneRecordsItsScoreAndLevel) {
  // Two clicks on the default infinite game give it a score and a level without ending it.
  clickCell(0, 0);
  clickCell(4, 3);
  const game::minesweeperindex& game = app->currentGame();
  ASSERT_EQ(game.gameover, 0);
  const std::string score = std::to_string(game.score), level = std::to_string(game.uncoveredlevel);
  // Leaving the played game for Infinite Normal writes both its records under infinite-10.
  choose(app::TagInfiniteNormal);
  const std::string text = fileText(recordsPath());
  EXPECT_NE(text.find("score infinite-10 " + score + " "), std::string::npos) << text;
  EXPECT_NE(text.find("level infinite-10 " + level + " "), std::string::npos) << text;
  // A new game that is left unplayed adds nothing to the file.
  choose(app::TagStartNewGame);
  EXPECT_EQ(fileText(recordsPath()), text) << "an untouched game records nothing";
}

class DamagedRecordsTest : public BestTimesTest {
 protected:
  void SetUp() override {
    writeRecords("minesweeper-orlendis records 1\ntime beginner soon 2025-01-01\ntime expert 99000 2025-01-02\n");
    BestTimesTest::SetUp();
  }
};

TEST_F(DamagedRecordsTest, AreSetAsideWholeAndToldOnceAndTheirSoundLinesKept) {
  // Exactly one notice gives the line and reason and the .damaged.1 name. The whole file is moved
  // there, and the sound expert line is kept in a new records file.
  ASSERT_EQ(fake.notices.size(), 1u);
  EXPECT_NE(fake.notices[0].find(recordsPath().string() + " cannot be used (line 2: bad time)"), std::string::npos)
      << fake.notices[0];
  EXPECT_NE(fake.notices[0].find("moved aside as " + recordsPath().string() + ".damaged.1"), std::string::npos)
      << fake.notices[0];
  EXPECT_NE(fileText(recordsPath().string() + ".damaged.1").find("soon"), std::string::npos);
  EXPECT_NE(fileText(recordsPath()).find("time expert 99000 2025-01-02\n"), std::string::npos);
  choose(app::TagBestTimes);
  EXPECT_EQ(kinds().rows, (std::vector<std::vector<std::string>>{{"Expert"}}));
  fake.closeWindow(window().window());
  passes();

  choose(app::TagClassicBeginner);
  winClassicGame();
  EXPECT_NE(fileText(recordsPath()).find("time beginner "), std::string::npos);
  EXPECT_NE(fileText(recordsPath()).find("time expert 99000 "), std::string::npos);
  // The later win adds its line beside the kept one and brings no second notice.
  EXPECT_EQ(fake.notices.size(), 1u);
}

TEST_F(BestTimesTest, AnEmptyFileIsAnEmptyTable) {
  writeRecords("");
  restartApp();
  EXPECT_TRUE(fake.notices.empty());
  // An empty file counts as no records, so no notice is given and nothing is moved aside.
  EXPECT_FALSE(fs::exists(recordsPath().string() + ".damaged.1"));
}

// A result another running copy recorded after this one started is merged
// in, not written over.
TEST_F(BestTimesTest, AWinIsMergedWithWhatAnotherCopyRecordedMeanwhile) {
  // Written after the fixture has already started the shell, standing for another copy's result.
  // The win must keep this line.
  writeRecords("minesweeper-orlendis records 1\nlevel infinite-15 30 2025-01-02\n");
  choose(app::TagClassicBeginner);
  winClassicGame();
  const std::string text = fileText(recordsPath());
  EXPECT_NE(text.find("time beginner "), std::string::npos) << text;
  EXPECT_NE(text.find("level infinite-15 30 2025-01-02\n"), std::string::npos) << text;
  EXPECT_TRUE(fake.notices.empty());
}

// When the data folder's place is taken, the player is told which folder is
// wrong, not that a records file that does not exist cannot be moved aside.
TEST(KeptFilesFolder, AWrongDataFolderIsNamedAtStartUp) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    std::string reason;
  };
  // Each case puts something other than a usable folder where the data home should be. The loop
  // gives every case its own directory, toolkit and shell.
  const Case cases[] = {
      {"a file", [](const fs::path& p) { std::ofstream(p) << "x"; }, "it is not a folder"},
      {"a loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }, "Too many levels of symbolic links"},
      {"a dangling link", [](const fs::path& p) { fs::create_symlink("/nowhere/at/all", p); },
       "it is a link to /nowhere/at/all, which does not exist"},
  };
  for (const Case& c : cases) {
    WorkingDirectory directory;
    directory.addColourTiles();
    const fs::path dataHome = directory.gameData().parent_path();
    c.make(dataHome);
    fake::FakeGui fake;
    auto app = std::make_unique<app::GameApp>(fake);
    app->startUp();
    // Only one notice may appear. It names the wrong folder, the reason and the records path that
    // cannot be used.
    ASSERT_EQ(fake.notices.size(), 1u) << c.what << ": " << fake.notices.back();
    EXPECT_EQ(fake.notices[0], "The folder " + dataHome.string() + " cannot be used (" + c.reason + "), so " +
                                   (directory.gameData() / "records").string() +
                                   " can be neither read nor saved. The game goes on without it.")
        << c.what;
  }
}

}  // namespace
}  // namespace apptest
