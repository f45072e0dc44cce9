// The history as the player's games meet it: appended one by one, and read
// back whole after a crash tore the last one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/keepers/game_history.h"
#include "game/kept/bytes.h"
#include "game/kept/history_format.h"
#include "game/kept/history_version1.h"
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

std::vector<game::GameSummary> summariesOf(app::GameHistory& history) {
  std::vector<game::GameSummary> found;
  history.summaries([&](uint64_t, game::GameSummary&& summary) { found.push_back(std::move(summary)); });
  return found;
}

void writeFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

// Entries kept before summaries existed are played once for theirs, which
// are then kept beside the history: the history itself is never written.
TEST_F(GameHistoryTest, OlderEntriesAreSummarisedOnceBesideAHistoryLeftAsItIs) {
  std::vector<uint8_t> file = game::historyHeader();
  const std::vector<uint8_t> first = game::testing::version1Payload(beginnerGame(1));
  for (const std::vector<uint8_t>& payload : {first, game::testing::version1Payload(beginnerGame(2))}) {
    const std::vector<uint8_t> entry = game::frameOf(payload);
    file.insert(file.end(), entry.begin(), entry.end());
  }
  writeFile(historyPath(), file);
  const std::vector<game::GameSummary> expected{game::summaryOf(beginnerGame(1)), game::summaryOf(beginnerGame(2))};
  EXPECT_EQ(summariesOf(history), expected);
  EXPECT_EQ(bytesOf(historyPath()), file);
  const fs::path kept = directory.gameData() / "history-summaries";
  ASSERT_TRUE(fs::exists(kept));

  // What is kept is what is shown: a summary changed there shows changed,
  // so the game was not played again.
  game::GameSummary changed = expected[0];
  changed.playedMs = 1;
  game::ByteWriter summaries;
  summaries.append(std::vector<uint8_t>{'M', 'O', 'S', 'S', 'U', 'M', 'S', '\n'});
  summaries.u32le(2);
  summaries.varint(game::historyFileHeaderBytes);
  summaries.u32le(game::adler32(first));
  const std::vector<uint8_t> bytes = game::encodeSummary(changed);
  summaries.varint(bytes.size());
  summaries.append(bytes);
  writeFile(kept, summaries.bytes());
  EXPECT_EQ(summariesOf(history), (std::vector{changed, expected[1]}));
  // Summaries kept in an older form (without a board's origin) are worked out again.
  std::vector<uint8_t> older = summaries.bytes();
  older[8] = 1;
  writeFile(kept, older);
  EXPECT_EQ(summariesOf(history), expected);

  // A game kept now carries its own summary.
  ASSERT_TRUE(history.append(beginnerGame(3)));
  EXPECT_EQ(summariesOf(history).back(), game::summaryOf(beginnerGame(3)));
  EXPECT_TRUE(gui.notices.empty());
}

// A history of a gibibyte of nothing (a hole on disk) is passed over without
// reading the hole, and set aside as any damaged history is.
TEST_F(GameHistoryTest, ASparseGibibyteIsSetAsideWithoutBeingRead) {
  writeFile(historyPath(), game::historyHeader());
  fs::resize_file(historyPath(), app::largestHistoryFile);
  EXPECT_TRUE(summariesOf(history).empty());
  ASSERT_EQ(gui.notices.size(), 1u);
  EXPECT_NE(gui.notices[0].find("damaged bytes 12 to 1073741824 passed over"), std::string::npos) << gui.notices[0];
  EXPECT_EQ(fs::file_size(directory.gameData() / "history.damaged.1"), app::largestHistoryFile);
  EXPECT_EQ(bytesOf(historyPath()), game::historyHeader());
}

TEST_F(GameHistoryTest, AGameIsReadBackFromWhereItsEntryStarts) {
  ASSERT_TRUE(history.append(beginnerGame(1)));
  ASSERT_TRUE(history.append(beginnerGame(2)));
  std::vector<uint64_t> entries;
  history.summaries([&](uint64_t at, game::GameSummary&&) { entries.push_back(at); });
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(history.gameAt(entries[1]), beginnerGame(2));
  EXPECT_FALSE(history.gameAt(entries[1] + 1)) << "not where an entry starts";
  EXPECT_FALSE(history.gameAt(1u << 20)) << "past the end";
}

}  // namespace
}  // namespace apptest
