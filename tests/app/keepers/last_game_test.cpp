/*
 * Tests the last-game keeper through the running app: what is saved when a game is left, what
 * Continue brings back, and how a bad file is set aside. LastGameTest adds a restart that destroys
 * the app and builds a new one on a fresh fake GUI over the same working directory, an hour later
 * on the fake clock. expectSameGame compares two games field by field and chunk by chunk, leaving
 * out the clock. DamagedLastGameTest writes a bad file before the shell starts, so start-up meets
 * it.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/shell/menus.h"
#include "game/kept/saved_game.h"
#include "app/shell_fixture.h"

namespace apptest {
namespace {

// A file that is not there gives an empty vector, because the failed stream yields no bytes.
std::vector<uint8_t> fileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Everything F3 must bring back, but the clock: the same record, chunks and cells.
void expectSameGame(const game::minesweeperindex& a, const game::minesweeperindex& b) {
  EXPECT_EQ(a.gamemode, b.gamemode);
  EXPECT_EQ(a.levelorigin, b.levelorigin);
  EXPECT_EQ(a.totalwidth, b.totalwidth);
  EXPECT_EQ(a.totalheight, b.totalheight);
  EXPECT_EQ(a.totalmines, b.totalmines);
  EXPECT_EQ(a.totalcells, b.totalcells);
  EXPECT_EQ(a.minesplaced, b.minesplaced);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.scoredisplay, b.scoredisplay);
  EXPECT_EQ(a.uncoveredlevel, b.uncoveredlevel);
  EXPECT_EQ(a.go, b.go);
  // The random state is compared too, so mines placed after the game comes back fall as they would
  // have before it was kept.
  EXPECT_EQ(a.random.state(), b.random.state());
  // ASSERT stops here when the chunk counts differ, so the loop never indexes past the shorter
  // list.
  ASSERT_EQ(a.gridlist.size(), b.gridlist.size());
  for (std::size_t i = 0; i < a.gridlist.size(); ++i) {
    const game::minesweeper &ca = *a.gridlist[i], &cb = *b.gridlist[i];
    ASSERT_TRUE(ca.px == cb.px && ca.py == cb.py && ca.level == cb.level) << "chunk " << i;
    // Each chunk's map is compared over all of its 5 by 5 cells.
    for (int x = 0; x < 5; ++x) {
      for (int y = 0; y < 5; ++y) {
        const game::cell &p = ca.map[x][y], &q = cb.map[x][y];
        ASSERT_TRUE(p.mine == q.mine && p.uncovered == q.uncovered && p.marked == q.marked &&
                    p.unknown == q.unknown && p.minearound == q.minearound)
            << "chunk " << i << " cell " << x << "," << y;
      }
    }
  }
}

class LastGameTest : public ShellTest {
 protected:
  fs::path keptPath() const { return directory.gameData() / "last-game"; }
  bool continueEnabled() const { return fake.gadgetEnabled(fake.menuItem(app::TagContinue)); }
  void choose(int tag) {
    fake.chooseMenu(tag);
    passes();
  }
  // A fresh run of the program on the same files; the old one is gone.
  void restart() {
    // The old app is destroyed before the new one is built, so the two never run at once on the
    // same files.
    app.reset();
    fresh = std::make_unique<fake::FakeGui>();
    // The hour ahead lets a restored classic game show that time spent away is not added to its
    // clock.
    fresh->now = fake.now + 3600000;  // an hour away
    app = std::make_unique<app::GameApp>(*fresh);
    app->startUp();
  }
  void chooseAfterRestart(int tag) {
    fresh->chooseMenu(tag);
    passes();
  }
  // An infinite game with some cells opened and flagged, and the view moved.
  std::vector<uint8_t> playInfinite() {
    // Two clicks open cells, a right click sets a flag, and holding the right arrow for five
    // passes moves the view.
    clickCell(0, 0);
    clickCell(3, -4);
    emit(gui::MouseDown, gui::ButtonRight);
    emit(gui::MouseUp, gui::ButtonRight);
    passes(3);
    emit(gui::KeyDown, gui::KeyRight);
    passes(5);
    emit(gui::KeyUp, gui::KeyRight);
    passes();
    EXPECT_EQ(app->currentGame().gameover, 0);
    return game::saveGame(app->currentGame(), {});
  }

  std::unique_ptr<fake::FakeGui> fresh;
};

TEST_F(LastGameTest, WithNothingKeptTheItemIsGreyedAndDoesNothing) {
  EXPECT_FALSE(continueEnabled());
  const game::minesweeperindex* before = &app->currentGame();
  choose(app::TagContinue);
  EXPECT_EQ(&app->currentGame(), before);
  EXPECT_TRUE(fake.notices.empty());
}

TEST_F(LastGameTest, AnInfiniteGameLeftByEscapeComesBackWholeAfterARestart) {
  playInfinite();
  const render::View seen = view();
  // A save and load round trip copies the game before Escape ends it, giving the restored game
  // something to be compared with.
  auto left = game::loadGame(game::saveGame(app->currentGame(), {}), app->currentGame().services);
  emit(gui::KeyDown, gui::KeyEscape);
  EXPECT_EQ(passesToEnd(), 1);
  ASSERT_TRUE(fs::exists(keptPath()));

  restart();
  EXPECT_EQ(app->currentGame().gamemode, game::modeInfinite) << "start-up stays a new infinite game";
  EXPECT_TRUE(fresh->gadgetEnabled(fresh->menuItem(app::TagContinue)));
  chooseAfterRestart(app::TagContinue);
  expectSameGame(*left.game, app->currentGame());
  EXPECT_EQ(view().scrollX, seen.scrollX);
  EXPECT_EQ(view().scrollY, seen.scrollY);
  EXPECT_FALSE(fs::exists(keptPath())) << "a continued game is taken out of the file";
  EXPECT_FALSE(fresh->gadgetEnabled(fresh->menuItem(app::TagContinue)));
  left.game->disamantle();
}

TEST_F(LastGameTest, ExitAndTheCloseBoxKeepTheGameToo) {
  // The game is played and left both ways. After each, the kept file is removed and the app
  // restarted, so the second round starts with nothing kept.
  for (const bool byCloseBox : {false, true}) {
    SCOPED_TRACE(byCloseBox ? "close box" : "Exit");
    clickCell(1, 1);
    if (byCloseBox) fake.closeWindow(app->mainWindow());
    else fake.chooseMenu(app::TagExit);
    EXPECT_EQ(passesToEnd(), 1);
    EXPECT_TRUE(fs::exists(keptPath()));
    fs::remove(keptPath());
    restartApp();
  }
}

TEST_F(LastGameTest, OnlyLeavingAGameThePlayerTouchedReplacesTheKeptOne) {
  playInfinite();
  choose(app::TagStartNewGame);
  // The first touched game that was left is now kept. Everything left after it must leave these
  // bytes as they are.
  const std::vector<uint8_t> kept = fileBytes(keptPath());
  ASSERT_FALSE(kept.empty());
  EXPECT_TRUE(continueEnabled());

  choose(app::TagStartNewGame);  // an untouched game is left
  choose(app::TagClassicBeginner);
  moveMouse(200, 150);  // a flag before the first reveal: still nothing to lose
  emit(gui::MouseDown, gui::ButtonRight);
  emit(gui::MouseUp, gui::ButtonRight);
  passes(3);
  // The session counts as touched after the flag, yet the kept file is not replaced, so a flag
  // alone is not enough to replace it.
  ASSERT_TRUE(app->session().touched());
  choose(app::TagClassicExpert);  // a classic board never clicked is left
  emit(gui::KeyDown, gui::KeyEscape);
  passesToEnd();
  EXPECT_EQ(fileBytes(keptPath()), kept);
}

TEST_F(LastGameTest, AClassicGameComesBackWithItsTimeButNotTheTimeAwayAndF2ReplaysItsBoard) {
  app->startClassicGame(40, 25, 150, 0);
  clickCell(20, 12);
  const game::minesweeperindex& game = app->currentGame();
  ASSERT_EQ(game.go, 1);
  fake.now += 7000;
  // played is 7000 ms: the game time at the moment of Exit.
  const uint32_t played = fake.now - game.starttime;
  fake.chooseMenu(app::TagExit);
  passesToEnd();

  restart();
  chooseAfterRestart(app::TagContinue);
  const game::minesweeperindex& back = app->currentGame();
  EXPECT_EQ(back.totalwidth, 40);
  EXPECT_EQ(back.totalmines, 150);
  // The fresh GUI's clock is an hour later, but the start time is moved with it, so now minus
  // start stays within 5 ms of the time played.
  EXPECT_NEAR(static_cast<double>(fresh->now - back.starttime), played, 5.0);
  // Start New Game after Continue makes a fresh, unstarted board with the same width, height and
  // mines.
  chooseAfterRestart(app::TagStartNewGame);
  EXPECT_EQ(app->currentGame().totalwidth, 40);
  EXPECT_EQ(app->currentGame().totalheight, 25);
  EXPECT_EQ(app->currentGame().totalmines, 150);
  EXPECT_EQ(app->currentGame().go, 0);
}

TEST_F(LastGameTest, ContinuingKeepsTheUnfinishedGameItLeavesInItsPlace) {
  playInfinite();
  choose(app::TagStartNewGame);
  clickCell(2, 2);
  // The second game is saved with its view position, as leaving it would keep it.
  const std::vector<uint8_t> second = game::saveGame(app->currentGame(), {view().scrollX, view().scrollY});
  // Continuing leaves the second game, and that game takes the first one's place in the file, so
  // Continue stays enabled and a second Continue brings it back.
  choose(app::TagContinue);
  EXPECT_TRUE(fs::exists(keptPath()));
  EXPECT_TRUE(continueEnabled());
  choose(app::TagContinue);
  auto back = game::loadGame(second, app->currentGame().services);
  expectSameGame(*back.game, app->currentGame());
  back.game->disamantle();
}

class DamagedLastGameTest : public LastGameTest {
 protected:
  void SetUp() override {
    fs::create_directories(directory.gameData());
    // The file opens with a header line but is followed by text that is not a game. It is written
    // before the base SetUp, so the app starts with it already present.
    std::ofstream(directory.gameData() / "last-game") << "MOSGAME\nnot a game at all";
    LastGameTest::SetUp();
  }
};

TEST_F(DamagedLastGameTest, IsSetAsideAndToldOnceAndThePlayGoesOn) {
  EXPECT_TRUE(continueEnabled()) << "only reading it tells it is damaged";
  const game::minesweeperindex* before = &app->currentGame();
  choose(app::TagContinue);
  EXPECT_EQ(&app->currentGame(), before);
  ASSERT_EQ(fake.notices.size(), 1u);
  // The notice names both the file and the copy it was moved to.
  EXPECT_NE(fake.notices[0].find(keptPath().string()), std::string::npos) << fake.notices[0];
  EXPECT_NE(fake.notices[0].find("last-game.damaged.1"), std::string::npos) << fake.notices[0];
  EXPECT_FALSE(fs::exists(keptPath()));
  EXPECT_TRUE(fs::exists(keptPath().string() + ".damaged.1"));
  EXPECT_FALSE(continueEnabled());
  // With the file gone, a second Continue does nothing and tells nothing more.
  choose(app::TagContinue);
  EXPECT_EQ(fake.notices.size(), 1u);
  passes(3);
}

TEST_F(LastGameTest, AnEmptyFileIsNothingToContinue) {
  fs::create_directories(directory.gameData());
  // An empty file is removed silently and is not counted as damage.
  std::ofstream(keptPath()).close();
  const game::minesweeperindex* before = &app->currentGame();
  choose(app::TagContinue);
  EXPECT_EQ(&app->currentGame(), before);
  EXPECT_TRUE(fake.notices.empty());
  EXPECT_FALSE(fs::exists(keptPath()));
  EXPECT_FALSE(continueEnabled());
}

TEST_F(LastGameTest, AFolderInPlaceOfTheFileIsSetAsideToo) {
  // A directory at the file's path is moved aside whole, as a damaged file is.
  fs::create_directories(keptPath());
  app->startInfiniteGame(-1, -1);
  // The queued events are cleared so the only event the passes handle is the Continue chosen next.
  fake.events().clear();
  choose(app::TagContinue);
  EXPECT_EQ(fake.notices.size(), 1u);
  EXPECT_TRUE(fs::is_directory(keptPath().string() + ".damaged.1"));
}

}  // namespace
}  // namespace apptest
