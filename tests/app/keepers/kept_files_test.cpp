// The records and the last game as running copies of the game meet them:
// each copy in its own process, all on one data folder.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/keepers/file_fault_text.h"
#include "app/keepers/last_game.h"
#include "app/keepers/player_records.h"
#include "game/board/minesweeper.h"
#include "app/shell_fixture.h"
#include "support/fake_gui.h"
#include "support/processes.h"

namespace apptest {
namespace {

const game::Services stillClock{[] { return 1000u; }, nullptr, std::nullopt};

// A classic game of its own kind, `width` x `20 + copy`, as the records see a
// win in `ms`; as a last game it is one not yet started.
std::unique_ptr<game::minesweeperindex> wonGame(int copy, int32_t width, uint32_t ms) {
  auto won = game::minesweeper::newgameclassic(width, 20 + copy, 10, 0, stillClock);
  won->starttime = 0;
  won->endtime = ms;
  return won;
}

// Two copies each win 100 games of kinds of their own, record an infinite
// best each time and keep their game as the last one, all at once. No
// result is lost, no save fails, and the last game is whole.
TEST(KeptFilesOfTwoCopies, LoseNoResultAndNoSave) {
  WorkingDirectory directory;
  constexpr int32_t games = 100;
  const bool allWell = testsupport::inProcessesAtOnce(2, [](int copy) {
    fake::FakeGui gui;
    app::PlayerRecords records(gui);
    app::LastGame lastGame(gui);
    records.load();
    auto infinite = game::minesweeper::newgame(5, 5, 10 + copy, game::modeInfinite, stillClock);
    for (int32_t i = 0; i < games; ++i) {
      auto won = wonGame(copy, 10 + i, static_cast<uint32_t>(1000 + i));
      if (records.addWin(*won) != 0u) return false;
      infinite->score = i;
      infinite->uncoveredlevel = 10 + i;
      records.addInfinite(*infinite);
      lastGame.keep(*won, {});
      won->disamantle();
    }
    infinite->disamantle();
    return gui.notices.empty();
  });
  ASSERT_TRUE(allWell) << "a save failed or a player was told of trouble";

  fake::FakeGui gui;
  app::PlayerRecords records(gui);
  records.load();
  EXPECT_TRUE(gui.notices.empty());
  std::set<std::string> kinds;
  for (const game::BoardKind& kind : records.records().kinds()) kinds.insert(game::kindKey(kind));
  EXPECT_EQ(kinds.size(), 2u * games + 2);
  for (int copy = 0; copy < 2; ++copy) {
    for (int32_t i = 0; i < games; ++i) {
      const game::BoardKind kind = game::BoardKind::classic(10 + i, 20 + copy, 10, false);
      ASSERT_EQ(records.records().times(kind).size(), 1u) << game::kindKey(kind);
      EXPECT_EQ(records.records().times(kind)[0].milliseconds, static_cast<uint32_t>(1000 + i));
    }
    const game::InfiniteBests bests = records.records().infinite(game::BoardKind::endless(10 + copy));
    EXPECT_EQ(bests.score, games - 1);
    EXPECT_EQ(bests.level, 10 + games - 1);
  }
  app::LastGame lastGame(gui);
  game::SavedGameLoad kept = lastGame.takeOut(stillClock);
  ASSERT_TRUE(kept.game) << app::savedGameFaultText(kept.fault);
  EXPECT_EQ(kept.game->totalwidth, 10 + games - 1) << "the last game of one copy or the other";
  kept.game->disamantle();
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(directory.gameData())) names.insert(entry.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"records", "records.lock", "last-game.lock"}));
}

}  // namespace
}  // namespace apptest
