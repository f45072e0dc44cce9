// The model's flood opening runs on an explicit stack. Here it is checked
// against the opening written the plain way, one reveal nested in another,
// on many fixed clocks: the same cells, the same chunks made in the same order
// (and so the same random draws), the same counters.
#include <random>

#include "../game_fixture.h"
#include "../small_stack.h"

namespace game::testing {
namespace {

// The reference reveal, written recursively. It skips cells that are out of range, open,
// unreachable, flagged or question-marked. It counts the mines in the 3 x 3 square and makes every
// neighbour clickable, then recurses into each neighbour row by row when the clue is 0. The chunks
// made by getcell follow that visiting order.
void nestedReveal(minesweeper& chunk, int32_t x, int32_t y) {
  minesweeperindex& game = *chunk.index;
  if (chunk.inrange(x, y) == 0) return;
  // On a classic board the first reveal lays the mines before the cell is read.
  if (game.go == 0 && game.classic()) chunk.startgameclassic(x, y);
  cell* c = chunk.getcell(x, y);
  if (c->uncovered || !c->clickable || c->marked || c->unknown) return;
  int32_t count = 0;
  for (int32_t yy = y - 1; yy <= y + 1; ++yy) {
    for (int32_t xx = x - 1; xx <= x + 1; ++xx) {
      cell* n = chunk.getcell(xx, yy);
      // Looking up a neighbour can make its chunk in an infinite game. Marking it clickable is
      // what lets a later reveal reach it.
      n->clickable = 1;
      count += n->mine;
    }
  }
  c->minearound = count;
  c->uncovered = 1;
  if (!c->mine) {
    --game.totalcells;
    // The score adds clue times start level, computed in 64 bits and then narrowed; for example,
    // clue 2 at level origin 10 adds 20.
    if (!game.classic()) game.score = static_cast<int32_t>(int64_t{game.score} + int64_t{count} * game.levelorigin);
    if (chunk.level > game.uncoveredlevel) game.uncoveredlevel = chunk.level;
  } else {
    game.gameover = 1;
    game.win = 0;
    game.endtime = game.millisecs();
    // A loss marks every chunk stale.
    game.doimageupdate(1);
  }
  if (count == 0) {
    for (int32_t yy = y - 1; yy <= y + 1; ++yy) {
      for (int32_t xx = x - 1; xx <= x + 1; ++xx) {
        if (chunk.inrange(xx, yy) || game.gamemode == modeClassicWrap) {
          cell* n = chunk.getcell(xx, yy);
          // The recursion continues in the neighbour's own chunk with its own coordinates. A step
          // across a chunk border, or across a wrapped edge, therefore carries on there.
          if (!n->uncovered) nestedReveal(*n->parent, n->x, n->y);
        }
      }
    }
  }
  // The chunk is marked stale only after all floods nested under this cell have finished.
  c->parent->updated = 1;
}

// The reference chord. It acts only on an uncovered cell of a started game, and only when the
// flags in its square equal its clue. It then reveals each cell of the square, reaching across a
// wrapped edge through game.getcell.
void nestedChord(minesweeper& chunk, int32_t x, int32_t y) {
  minesweeperindex& game = *chunk.index;
  if (chunk.inrange(x, y) == 0 || game.go == 0) return;
  const cell* c = chunk.getcell(x, y);
  if (!c->uncovered) return;
  int32_t flags = 0;
  for (int32_t yy = y - 1; yy <= y + 1; ++yy) {
    for (int32_t xx = x - 1; xx <= x + 1; ++xx) flags += chunk.getcell(xx, yy)->marked;
  }
  if (flags != c->minearound) return;
  for (int32_t yy = y - 1; yy <= y + 1; ++yy) {
    for (int32_t xx = x - 1; xx <= x + 1; ++xx) {
      if (chunk.inrange(xx, yy)) {
        nestedReveal(chunk, xx, yy);
      } else if (game.gamemode == modeClassicWrap) {
        cell* n = game.getcell(&chunk, xx, yy);
        nestedReveal(*n->parent, n->x, n->y);
      }
    }
  }
}

// newgame, with the starting chunk's own reveal done the nested way.
std::unique_ptr<minesweeperindex> nestedNewgame(int32_t startlevel, const Services& services) {
  auto game = std::make_unique<minesweeperindex>();
  auto owned = std::make_unique<minesweeper>();
  minesweeper& origin = *owned;
  origin.index = game.get();
  game->services = services;
  // The generator is seeded from millisecs, so setting now to the same reading before each play
  // gives both games matching draws.
  game->random.seed(game->millisecs());
  game->init(owned.release(), 5, 5, startlevel, modeInfinite);
  origin.width = origin.height = 5;
  origin.level = startlevel;
  origin.updated = 1;
  for (int32_t y = 0; y < 5; ++y) {
    for (int32_t x = 0; x < 5; ++x) {
      origin.map[x][y].parent = &origin;
      origin.map[x][y].x = x;
      origin.map[x][y].y = y;
    }
  }
  // The origin's centre neighbour link points at itself.
  origin.grid[1][1] = &origin;
  origin.map[1][1].clickable = 1;
  // Reveals the centre cell (1, 1) of the origin chunk, which floods from there.
  nestedReveal(origin, 1, 1);
  // The opening earns no score and leaves uncoveredlevel at the start level.
  game->score = 0;
  game->uncoveredlevel = startlevel;
  return game;
}

struct Board {
  int32_t kind;  // modeInfinite, modeClassic or modeClassicWrap
  int32_t w, h, mines, startlevel;
};

Board boardFor(uint32_t seed) {
  std::mt19937 pick(seed);
  const int32_t kinds[] = {modeInfinite, modeClassic, modeClassicWrap};
  // seed % 3 picks the kind. Classic sizes run from 5 to 64.
  Board board{kinds[seed % 3], 0, 0, 0, 0};
  if (board.kind == modeInfinite) {
    const int32_t levels[] = {0, 5, 10, 15};
    board.startlevel = levels[pick() % 4];
  } else {
    board.w = 5 + static_cast<int32_t>(pick() % 60);
    board.h = 5 + static_cast<int32_t>(pick() % 60);
    // Mines are drawn from 0 up to (w - 1) * (h - 1) / 4; for example, a 9 x 9 board allows 0 to
    // 16.
    board.mines = static_cast<int32_t>(pick() % static_cast<uint32_t>((board.w - 1) * (board.h - 1) / 4 + 1));
  }
  return board;
}

// Plays a fixed script of actions chosen from the board itself, either
// through the model or through the nested reference.
std::unique_ptr<minesweeperindex> play(const Board& board, uint32_t seed, bool nested, const Services& services) {
  std::unique_ptr<minesweeperindex> game;
  if (board.kind == modeInfinite) {
    game = nested ? nestedNewgame(board.startlevel, services)
                  : minesweeper::newgame(5, 5, board.startlevel, modeInfinite, services);
  } else {
    game = minesweeper::newgameclassic(board.w, board.h, board.mines, board.kind == modeClassicWrap, services);
  }
  // The script has its own generator, so its choices do not draw from the game's.
  std::mt19937 pick(seed * 7 + 1);
  for (int step = 0; step < 40 && game->gameover == 0; ++step) {
    // gridlist grows as chunks are made, so both runs pick the same chunk only if they made chunks
    // in the same order.
    minesweeper& chunk = *game->gridlist[pick() % game->gridlist.size()];
    const auto x = static_cast<int32_t>(pick() % 5);
    const auto y = static_cast<int32_t>(pick() % 5);
    const auto what = pick() % 10;
    // The top-left pixel of the chosen cell.
    const int32_t bx = (chunk.px * 5 + x) * cellPixels;
    const int32_t by = (chunk.py * 5 + y) * cellPixels;
    // A draw of 0 to 5 reveals, 6 or 7 marks, and 8 or 9 chords. Marks go through the model in
    // both runs.
    if (what < 6) {
      if (nested) {
        nestedReveal(chunk, x, y);
      } else {
        game->reveal(bx, by);
      }
    } else if (what < 8) {
      game->mark(bx, by);
    } else if (nested) {
      nestedChord(chunk, x, y);
    } else {
      game->fastreveal(bx, by);
    }
  }
  return game;
}

void expectSameBoard(const minesweeperindex& a, const minesweeperindex& b, uint32_t seed) {
  // Chunks are compared by their place in gridlist, so their creation order must match as well.
  ASSERT_EQ(a.gridlist.size(), b.gridlist.size()) << "seed " << seed;
  EXPECT_EQ(a.totalcells, b.totalcells) << "seed " << seed;
  EXPECT_EQ(a.score, b.score) << "seed " << seed;
  EXPECT_EQ(a.uncoveredlevel, b.uncoveredlevel) << "seed " << seed;
  EXPECT_EQ(a.gameover, b.gameover) << "seed " << seed;
  EXPECT_EQ(a.minesplaced, b.minesplaced) << "seed " << seed;
  for (size_t i = 0; i < a.gridlist.size(); ++i) {
    const minesweeper& ca = *a.gridlist[i];
    const minesweeper& cb = *b.gridlist[i];
    ASSERT_EQ(ca.px, cb.px) << "seed " << seed << " chunk " << i;
    ASSERT_EQ(ca.py, cb.py) << "seed " << seed << " chunk " << i;
    EXPECT_EQ(ca.level, cb.level);
    EXPECT_EQ(ca.updated, cb.updated) << "seed " << seed << " chunk " << i;
    for (int32_t x = 0; x < 5; ++x) {
      for (int32_t y = 0; y < 5; ++y) {
        const cell& p = ca.map[x][y];
        const cell& q = cb.map[x][y];
        ASSERT_TRUE(p.mine == q.mine && p.uncovered == q.uncovered && p.minearound == q.minearound &&
                    p.clickable == q.clickable && p.marked == q.marked && p.unknown == q.unknown)
            << "seed " << seed << " chunk " << i << " cell " << x << "," << y;
      }
    }
  }
}

using FloodOrder = GameTest;

TEST_F(FloodOrder, TheExplicitStackOpensLikeNestedReveals) {
  // The nested reference recurses deeply, so it runs on a 256 MiB stack.
  ASSERT_TRUE(runWithStack(256u << 20, [&] {
    for (uint32_t seed = 1; seed <= 300; ++seed) {
      const Board board = boardFor(seed);
      now = seed * 2654435761u;
      auto model = play(board, seed, false, services());
      now = seed * 2654435761u;
      auto nested = play(board, seed, true, services());
      expectSameBoard(*model, *nested, seed);
      // Stops at the first fatal mismatch rather than reporting every later seed.
      if (::testing::Test::HasFatalFailure()) return;
    }
  }));
}

}  // namespace
}  // namespace game::testing
