// The history as the player's games meet it: appended one by one, and read
// back whole after a crash tore the last one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/keepers/game_history.h"
#include "game/kept/history_format.h"
#include "app/shell_fixture.h"
#include "support/fake_gui.h"

namespace apptest {
namespace {

game::GameRecord beginnerGame(int64_t startedAt) {
  game::GameRecord record;
  record.kind = "beginner";
  record.startedAt = startedAt;
  record.result = game::GameResult::Won;
  record.playedMs = 4321;
  record.layout.shape = {9, 9, false};
  record.layout.mines.assign(81, 0);
  record.layout.mines[80] = 1;
  record.moves = {{game::Action::Reveal, 0, 0, 0, game::MoveSource::Mouse},
                  {game::Action::Mark, 8, 8, 900, game::MoveSource::Keyboard}};
  return record;
}

std::vector<uint8_t> bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class GameHistoryTest : public ::testing::Test {
 protected:
  fs::path historyPath() const { return directory.gameData() / "history"; }
  WorkingDirectory directory;
  fake::FakeGui gui;
  app::GameHistory history{gui};
};

TEST_F(GameHistoryTest, GamesComeBackInTheOrderPlayed) {
  EXPECT_TRUE(history.load().empty());
  ASSERT_TRUE(history.append(beginnerGame(1)));
  ASSERT_TRUE(history.append(beginnerGame(2)));
  EXPECT_EQ(history.load(), (std::vector{beginnerGame(1), beginnerGame(2)}));
  EXPECT_TRUE(gui.notices.empty());
}

// A crash mid-write loses the torn game only; the player hears of it once,
// and the file kept aside holds every byte that was there.
TEST_F(GameHistoryTest, ATornLastGameLosesOnlyItselfAndIsToldOnce) {
  ASSERT_TRUE(history.append(beginnerGame(1)));
  ASSERT_TRUE(history.append(beginnerGame(2)));
  const std::vector<uint8_t> whole = bytesOf(historyPath());
  const std::size_t torn = whole.size() - 5;
  fs::resize_file(historyPath(), torn);

  EXPECT_EQ(history.load(), std::vector{beginnerGame(1)});
  ASSERT_EQ(gui.notices.size(), 1u);
  EXPECT_NE(gui.notices[0].find("incomplete last entry"), std::string::npos) << gui.notices[0];
  EXPECT_EQ(bytesOf(directory.gameData() / "history.damaged.1").size(), torn);

  ASSERT_TRUE(history.append(beginnerGame(3)));
  EXPECT_EQ(history.load(), (std::vector{beginnerGame(1), beginnerGame(3)}));
  EXPECT_EQ(gui.notices.size(), 1u);
}

TEST_F(GameHistoryTest, AFileOfSomethingElseIsSetAsideAndANewHistoryBegins) {
  fs::create_directories(directory.gameData());
  std::ofstream(historyPath()) << "not a history";
  EXPECT_TRUE(history.load().empty());
  EXPECT_EQ(gui.notices.size(), 1u);
  EXPECT_TRUE(fs::exists(directory.gameData() / "history.damaged.1"));
  ASSERT_TRUE(history.append(beginnerGame(4)));
  EXPECT_EQ(history.load(), std::vector{beginnerGame(4)});
}

}  // namespace
}  // namespace apptest
