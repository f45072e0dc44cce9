/*
 * Tests the best-times records through the shell: a won beginner game writes a "time" line and
 * opens the window at its highlighted row, a win that misses a full list changes nothing, F4 shows
 * a page per kind, leaving an infinite game records its score and level, and a damaged file is set
 * aside with one notice. writeRecords seeds the records file in the game's data folder and
 * fileText reads it back; restartApp makes a seeded file load.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/menus.h"
#include "render/time_format.h"
#include "shell_fixture.h"

namespace apptest {
namespace {

// A file that can't be opened reads as empty text.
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
  void writeRecords(const std::string& text) {
    // The folder may not exist yet when a test seeds the file before the app starts.
    fs::create_directories(directory.gameData());
    std::ofstream(recordsPath()) << text;
  }
};

TEST_F(BestTimesTest, AWonBeginnerGameIsKeptAndShownAtItsHighlightedRow) {
  choose(app::TagClassicBeginner);
  winClassicGame();
  const game::minesweeperindex& game = app->currentGame();
  // The kept time is the end minus the start; the trailing space in the search below stops "12"
  // matching "123".
  const uint32_t time = game.endtime - game.starttime;

  EXPECT_NE(fileText(recordsPath()).find("time beginner " + std::to_string(time) + " "), std::string::npos)
      << fileText(recordsPath());
  EXPECT_TRUE(fake.gadgetVisible(window().window()));
  ASSERT_EQ(kinds().rows.size(), 1u);
  EXPECT_EQ(kinds().rows[0][0], "Beginner");
  EXPECT_EQ(kinds().state, 0);
  ASSERT_EQ(rows().rows.size(), 1u);
  EXPECT_EQ(rows().rows[0][1], render::formatTime(static_cast<int32_t>(time)));
  // state holds the index of the highlighted row.
  EXPECT_EQ(rows().state, 0) << "the new row is highlighted";
}

TEST_F(BestTimesTest, AWinThatMissesTheListOpensNothingAndChangesNothing) {
  std::string text = "minesweeper-orlendis records 1\n";
  // Ten beginner times from 100 to 109 already fill the list.
  for (int i = 0; i < 10; ++i) text += "time beginner " + std::to_string(100 + i) + " 2025-01-0" + std::to_string(i % 9 + 1) + "\n";
  writeRecords(text);
  // The app reads the records at start, so the seeded file needs a restart.
  restartApp();
  choose(app::TagClassicBeginner);
  winClassicGame();
  EXPECT_FALSE(fake.gadgetVisible(window().window()));
  EXPECT_EQ(fileText(recordsPath()), text);
}

TEST_F(BestTimesTest, F4ShowsAPagePerKindAndTheChosenPagesRows) {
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
  // -1 means no row is highlighted.
  EXPECT_EQ(rows().state, -1) << "nothing new to highlight";
  // Pages are found by their names, so their order isn't assumed.
  for (int page = 0; page < 3; ++page) {
    fake.chooseListRow(window().kindList(), page);
    passes();
    const std::string& name = kinds().rows[static_cast<std::size_t>(page)][0];
    if (name == "Expert") {
      ASSERT_EQ(rows().rows.size(), 1u);
      EXPECT_EQ(rows().rows[0][1], render::formatTime(99000));
    } else if (name.starts_with("Custom")) {
      ASSERT_EQ(rows().rows.size(), 2u);
      // Rows go best first, so 100000 comes before 123456, whose date follows in column 2.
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
  clickCell(0, 0);
  clickCell(4, 3);
  const game::minesweeperindex& game = app->currentGame();
  ASSERT_EQ(game.gameover, 0);
  // The game is still running; its score and level are taken before it is left.
  const std::string score = std::to_string(game.score), level = std::to_string(game.uncoveredlevel);
  choose(app::TagInfiniteNormal);
  const std::string text = fileText(recordsPath());
  EXPECT_NE(text.find("score infinite-10 " + score + " "), std::string::npos) << text;
  EXPECT_NE(text.find("level infinite-10 " + level + " "), std::string::npos) << text;
  choose(app::TagStartNewGame);
  // Leaving the new, untouched game adds nothing.
  EXPECT_EQ(fileText(recordsPath()), text) << "an untouched game records nothing";
}

class DamagedRecordsTest : public BestTimesTest {
 protected:
  // The records are seeded before the base SetUp so the app meets the damaged file ("soon" is no
  // time) at its start.
  void SetUp() override {
    writeRecords("minesweeper-orlendis records 1\ntime beginner soon 2025-01-01\n");
    BestTimesTest::SetUp();
  }
};

TEST_F(DamagedRecordsTest, AreSetAsideAndToldOnceAndTheTableStartsEmpty) {
  ASSERT_EQ(fake.notices.size(), 1u);
  EXPECT_NE(fake.notices[0].find(recordsPath().string()), std::string::npos) << fake.notices[0];
  EXPECT_TRUE(fs::exists(recordsPath().string() + ".damaged"));
  choose(app::TagBestTimes);
  EXPECT_EQ(kinds().rows, (std::vector<std::vector<std::string>>{{"No records yet"}}));
  EXPECT_TRUE(rows().rows.empty());
  fake.closeWindow(window().window());
  passes();

  choose(app::TagClassicBeginner);
  winClassicGame();
  EXPECT_NE(fileText(recordsPath()).find("time beginner "), std::string::npos);
  // Later saves write a fresh file without another notice.
  EXPECT_EQ(fake.notices.size(), 1u);
}

}  // namespace
}  // namespace apptest
