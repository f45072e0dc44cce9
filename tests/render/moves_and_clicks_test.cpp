// A game played by pixel clicks and the same game played by moves end alike:
// the same board, counters and clock, and the same frames on the way.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "game/board/geometry.h"
#include "game/board/move.h"
#include "game/kept/saved_game.h"
#include "render_fixture.h"

namespace render_test {
namespace {

// A click as the shell makes it: a board pixel and what the buttons asked for.
struct Click {
  game::Action action;
  int32_t bx, by;
};

class MovesAndClicksTest : public RenderTest {
 protected:
  // Both games start on the same clock, so they lay the same mines.
  void startBoth(bool classic) {
    clicked = classic ? game::minesweeper::newgameclassic(16, 16, 40, 0, services())
                      : game::minesweeper::newgame(5, 5, 10, game::modeInfinite, services());
    moved = classic ? game::minesweeper::newgameclassic(16, 16, 40, 0, services())
                    : game::minesweeper::newgame(5, 5, 10, game::modeInfinite, services());
    movedRenderer = std::make_unique<render::Renderer>(canvasWidth, canvasHeight);
    movedRenderer->loadAssets();
    movedRenderer->loadColourTiles(colourTilesFile());
    movedRenderer->prepare();
  }

  // One pass of the shell: the click on one game, its move on the other, each
  // followed by the win check.
  void play(const Click& click) {
    fakeNow += 137;
    clicked->action(click.bx, click.by, click.action);
    clicked->checkwin();
    const game::Move move{click.action, game::floorDiv(click.bx, game::cellPixels),
                          game::floorDiv(click.by, game::cellPixels), moved->timePlayed(), game::MoveSource::Replay};
    moved->play(move);
    moved->checkwin();
    ++played;
  }

  void expectSameFrame() {
    renderer->drawFrame(*clicked, view, pointer, options);
    movedRenderer->drawFrame(*moved, view, pointer, options);
    ASSERT_EQ(renderer->graphics().backBuffer(), movedRenderer->graphics().backBuffer()) << "after " << played << " moves";
  }

  void expectSameGame() {
    EXPECT_EQ(game::saveGame(*clicked, {}), game::saveGame(*moved, {}));
    EXPECT_EQ(clicked->starttime, moved->starttime);
    EXPECT_EQ(clicked->endtime, moved->endtime);
    EXPECT_EQ(clicked->gameover, moved->gameover);
    EXPECT_EQ(clicked->win, moved->win);
  }

  // A click somewhere inside the cell, never always at its centre.
  Click clickOn(game::Action action, int32_t gx, int32_t gy) {
    std::uniform_int_distribution<int32_t> inside(0, game::cellPixels - 1);
    return {action, gx * game::cellPixels + inside(random), gy * game::cellPixels + inside(random)};
  }

  game::cell& cellOf(game::minesweeperindex& g, int32_t gx, int32_t gy) {
    return g.getgrid(game::floorDiv(gx, 5), game::floorDiv(gy, 5))->map[game::floorMod(gx, 5)][game::floorMod(gy, 5)];
  }

  std::unique_ptr<game::minesweeperindex> clicked, moved;
  std::unique_ptr<render::Renderer> movedRenderer;
  std::mt19937 random{20240611};
  int played = 0;
};

// Reveals, flags and question marks on mines, chords, then every safe cell:
// a whole classic game to its win.
TEST_F(MovesAndClicksTest, ClassicGameToItsWin) {
  startBoth(true);
  view.scrollX = -100;
  view.scrollY = -30;
  play(clickOn(game::Action::Reveal, 8, 8));
  ASSERT_EQ(clicked->go, 1);
  std::uniform_int_distribution<int32_t> anyCell(0, 15);
  for (int i = 0; i < 150; ++i) {
    const int32_t gx = anyCell(random), gy = anyCell(random);
    const game::cell& c = cellOf(*clicked, gx, gy);
    if (c.mine) {
      play(clickOn(game::Action::Mark, gx, gy));
    } else if (c.uncovered) {
      play(clickOn(game::Action::Chord, gx, gy));
    } else {
      play(clickOn(game::Action::Reveal, gx, gy));
    }
    if (i % 25 == 0) expectSameFrame();
  }
  for (int32_t gy = 0; gy < 16; ++gy) {
    for (int32_t gx = 0; gx < 16; ++gx) {
      game::cell& c = cellOf(*clicked, gx, gy);
      if (c.unknown || c.marked) {
        while (c.unknown || c.marked) play(clickOn(game::Action::Mark, gx, gy));
      }
      if (!c.mine && !c.uncovered) play(clickOn(game::Action::Reveal, gx, gy));
    }
  }
  ASSERT_EQ(clicked->win, 1);
  expectSameGame();
  expectSameFrame();
}

// Clicks at negative and positive cells around the start, chords and marks,
// until a mine ends the game.
TEST_F(MovesAndClicksTest, InfiniteGameToItsLoss) {
  startBoth(false);
  std::uniform_int_distribution<int32_t> near(-12, 16);
  std::uniform_int_distribution<int> what(0, 9);
  while (clicked->gameover == 0 && played < 2000) {
    const int32_t gx = near(random), gy = near(random);
    const int roll = what(random);
    const game::Action action = roll < 6 ? game::Action::Reveal : (roll < 8 ? game::Action::Mark : game::Action::Chord);
    // For a while mines are neither revealed nor missed by a flag, so that
    // the board grows first.
    const bool inChunk = clicked->getgrid(game::floorDiv(gx, 5), game::floorDiv(gy, 5)) != nullptr;
    if (played < 300 && inChunk && action != game::Action::Chord &&
        (cellOf(*clicked, gx, gy).mine != 0) != (action == game::Action::Mark)) {
      continue;
    }
    play(clickOn(action, gx, gy));
    if (played % 40 == 0) expectSameFrame();
  }
  ASSERT_EQ(clicked->gameover, 1);
  EXPECT_GT(clicked->gridlist.size(), 9u);
  expectSameGame();
  expectSameFrame();
}

}  // namespace
}  // namespace render_test
