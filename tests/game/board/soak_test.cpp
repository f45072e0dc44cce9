// Thousands of random actions on random boards of every kind; after each one
// the board's invariants hold and its counters agree with a recount.
#include <random>
#include <sstream>

#include "../game_fixture.h"

namespace game::testing {
namespace {

// The cell at global coordinates as the rules see it: wrapped on a
// wrap-around board, none off a bounded board or where no chunk exists.
const cell* neighbourAt(minesweeperindex& game, int32_t gx, int32_t gy) {
  // On a wrap-around board the coordinates are reduced first, so gx -1 on a width of 9 becomes 8.
  if (game.gamemode == modeClassicWrap) {
    gx = floorMod(gx, game.totalwidth);
    gy = floorMod(gy, game.totalheight);
  }
  return cellAt(game, gx, gy);
}

// Returns an empty string when every invariant holds. A broken chunk link returns at once; the
// per-cell faults accumulate.
std::string invariantBroken(minesweeperindex& game) {
  std::ostringstream fault;
  int32_t flags = 0, coveredSafe = 0;
  for (auto& owned : game.gridlist) {
    minesweeper& chunk = *owned;
    for (int32_t dy = -1; dy <= 1; ++dy) {
      for (int32_t dx = -1; dx <= 1; ++dx) {
        // Each chunk's link to every offset, itself included, must be the chunk that the index
        // finds at that position.
        if (chunk.selectneighbour(dx, dy) != game.getgrid(chunk.px + dx, chunk.py + dy)) {
          fault << "link " << dx << "," << dy << " of chunk " << chunk.px << "," << chunk.py;
          return fault.str();
        }
      }
    }
    for (int32_t x = 0; x < 5; ++x) {
      for (int32_t y = 0; y < 5; ++y) {
        const cell& c = chunk.map[x][y];
        // Chunks are 5 by 5 cells, so the global coordinate is the chunk position times 5 plus the
        // local one.
        const int32_t gx = chunk.px * 5 + x, gy = chunk.py * 5 + y;
        if (c.parent != &chunk || c.x != x || c.y != y) fault << "parent of " << gx << "," << gy;
        if (c.marked && c.unknown) fault << "flag and question mark on " << gx << "," << gy;
        if (c.uncovered && (c.marked || c.unknown)) fault << "mark on uncovered " << gx << "," << gy;
        // A mine may be uncovered only after the game has ended.
        if (c.uncovered && c.mine && !game.gameover) fault << "mine uncovered in play " << gx << "," << gy;
        if (c.uncovered && !c.mine) {
          int32_t mines = 0;
          for (int32_t ny = gy - 1; ny <= gy + 1; ++ny) {
            for (int32_t nx = gx - 1; nx <= gx + 1; ++nx) {
              const cell* n = neighbourAt(game, nx, ny);
              // Classic boards count a missing neighbour as no mine. On other boards an open cell
              // must have chunks on all sides.
              if (game.classic() || n) mines += n ? n->mine : 0;
              else fault << "missing chunk next to uncovered " << gx << "," << gy;
            }
          }
          if (mines != c.minearound) fault << "clue of " << gx << "," << gy;
        }
        flags += c.marked;
        const bool onBoard = gx < game.totalwidth && gy < game.totalheight;
        // Chunks cover whole 5-cell blocks, so a board 7 wide also has columns 7 to 9; those cells
        // must never hold a mine.
        if (game.classic() && !onBoard && c.mine) fault << "mine beyond the board at " << gx << "," << gy;
        if (game.classic() && onBoard && !c.uncovered && !c.mine) ++coveredSafe;
      }
    }
  }
  // minesplaced must equal the number of flags across all chunks.
  if (flags != game.minesplaced) fault << "minesplaced " << game.minesplaced << " but " << flags << " flags";
  // Once play has begun, totalcells must equal the covered safe cells on the board; before play it
  // equals the board's area.
  if (game.classic() && game.go && coveredSafe != game.totalcells) {
    fault << "totalcells " << game.totalcells << " but " << coveredSafe << " covered safe cells";
  }
  if (game.classic() && !game.go && game.totalcells != game.totalwidth * game.totalheight) fault << "totalcells before play";
  return fault.str();
}

std::unique_ptr<minesweeperindex> randomBoard(std::mt19937& pick, const Services& services) {
  // One board in three is infinite and two in three are classic.
  switch (pick() % 3) {
    case 0: {
      const int32_t levels[] = {5, 10, 15, 20};
      return minesweeper::newgame(5, 5, levels[pick() % 4], modeInfinite, services);
    }
    default: {
      const auto w = static_cast<int32_t>(5 + pick() % 36);
      const auto h = static_cast<int32_t>(5 + pick() % 36);
      // Caps the mines at (w-1)(h-1)/3, so a 5 by 5 board gets 0 to 5 mines.
      const auto mines = static_cast<int32_t>(pick() % static_cast<uint32_t>((w - 1) * (h - 1) / 3 + 1));
      return minesweeper::newgameclassic(w, h, mines, static_cast<int32_t>(pick() % 2), services);
    }
  }
}

// A board pixel near the explored part: a random chunk, a random cell, one
// cell beyond now and then.
std::pair<int32_t, int32_t> randomPixel(minesweeperindex& game, std::mt19937& pick) {
  const minesweeper& chunk = *game.gridlist[pick() % game.gridlist.size()];
  // Offsets run from -1 to 5, one cell beyond the chunk on each side.
  const auto x = static_cast<int32_t>(pick() % 7) - 1;
  const auto y = static_cast<int32_t>(pick() % 7) - 1;
  return {(chunk.px * 5 + x) * cellPixels + static_cast<int32_t>(pick() % 16),
          (chunk.py * 5 + y) * cellPixels + static_cast<int32_t>(pick() % 16)};
}

using Soak = GameTest;

TEST_F(Soak, InvariantsHoldAfterEveryAction) {
  std::mt19937 pick(20240601);
  int actions = 0, boards = 0, losses = 0, wins = 0;
  while (actions < 6000) {
    // A random clock value gives every board a different layout.
    now = static_cast<uint32_t>(pick());
    auto game = randomBoard(pick, services());
    ++boards;
    // At most 120 actions per board; an action that ends the game moves on to the next board.
    for (int step = 0; step < 120 && !game->gameover; ++step, ++actions) {
      const bool questionMarks = pick() % 5 != 0;
      const auto [bx, by] = randomPixel(*game, pick);
      // Half the actions are reveals, three in ten are marks and two in ten are fast reveals.
      const auto what = pick() % 10;
      if (what < 5) game->reveal(bx, by);
      else if (what < 8) game->mark(bx, by, questionMarks);
      else game->fastreveal(bx, by);
      // play does not set the win, so checkwin runs after every action.
      game->checkwin();
      now += 17;
      const std::string fault = invariantBroken(*game);
      ASSERT_TRUE(fault.empty()) << fault << " (board " << boards << ", step " << step << ", action " << what << ")";
    }
    if (game->gameover) (game->win ? wins : losses) += 1;
    game->disamantle();
  }
  // The run must actually reach losses and at least one win, so that the end-of-game states get
  // checked.
  EXPECT_GT(losses, 10);
  EXPECT_GT(wins, 0);
}

}  // namespace
}  // namespace game::testing
