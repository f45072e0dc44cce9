/*
 * Tests of the arithmetic that maps pixel positions to board cells and 5 x 5 chunks, and of the
 * chunk and cell lookups built on it. Pixels are divided by cellPixels and cells by 5 with
 * floorDiv and floorMod. Negative positions therefore round toward minus infinity, and the
 * in-chunk index stays between 0 and 4. Classic boards are a fixed grid of chunks laid out row by
 * row from the origin. A lookup past the edge either wraps onto the board or gives a detached
 * blank cell, while infinite games hold only the chunks made so far.
 */
#include "../game_fixture.h"

namespace game::testing {
namespace {

struct PixelCase {
  // A pixel position; the fields below are the expected chunk and the cell within it.
  int32_t bx, by;
  int32_t chunkX, chunkY, cellX, cellY;
};

TEST(Geometry, PixelsMapToCellsAndChunksRoundingDown) {
  const PixelCase cases[] = {
      {0, 0, 0, 0, 0, 0},      {15, 15, 0, 0, 0, 0},    {16, 0, 0, 0, 1, 0},    {-1, 0, -1, 0, 4, 0},
      {-16, -16, -1, -1, 4, 4}, {-17, 0, -1, 0, 3, 0},  {-80, 0, -1, 0, 0, 0},  {-81, 0, -2, 0, 4, 0},
      {-1, -1, -1, -1, 4, 4},   {79, 80, 0, 1, 4, 0},   {80, 79, 1, 0, 0, 4},   {-400, 400, -5, 5, 0, 0},
  };
  for (const PixelCase& c : cases) {
    // Example: bx = -17 gives gx = floorDiv(-17, 16) = -2, which is in chunk floorDiv(-2, 5) = -1
    // at cell floorMod(-2, 5) = 3.
    const int32_t gx = floorDiv(c.bx, cellPixels);
    const int32_t gy = floorDiv(c.by, cellPixels);
    EXPECT_EQ(floorDiv(gx, 5), c.chunkX) << c.bx << "," << c.by;
    EXPECT_EQ(floorDiv(gy, 5), c.chunkY) << c.bx << "," << c.by;
    EXPECT_EQ(floorMod(gx, 5), c.cellX) << c.bx << "," << c.by;
    EXPECT_EQ(floorMod(gy, 5), c.cellY) << c.bx << "," << c.by;
  }
}

TEST(Geometry, ExtremePixelsDoNotOverflow) {
  EXPECT_EQ(floorDiv(INT32_MIN, 16), INT32_MIN / 16);
  // INT32_MIN + 1 is -2147483647. Floor division by 16 gives -134217728, the same as INT32_MIN /
  // 16, and the remainder is -2147483647 + 2147483648 = 1.
  EXPECT_EQ(floorDiv(INT32_MIN + 1, 16), INT32_MIN / 16);
  EXPECT_EQ(floorMod(INT32_MIN + 1, 16), 1);
  EXPECT_EQ(floorDiv(INT32_MAX, 16), INT32_MAX / 16);
}

using CellLookup = GameTest;

struct CellCase {
  // A board cell; the fields below are the chunk that should hold it and the cell within that
  // chunk.
  int32_t gx, gy;
  int32_t chunkX, chunkY, cellX, cellY;
};

// Left of and above the first chunk, division toward zero would land one chunk
// too far right or down, on the wrong side of the origin.
TEST_F(CellLookup, TheCellAtACoordinateIsInTheChunkRoundedDown) {
  auto game = minesweeper::newgame(5, 5, 0, modeInfinite, services());
  // Chunks from -2 to 1 on both axes are made first, so every case below has its chunk.
  for (int32_t py = -2; py <= 1; ++py)
    for (int32_t px = -2; px <= 1; ++px)
      if (!game->getgrid(px, py)) game->makechunk(px, py);
  // Example: (-6, 3) lies in chunk floorDiv(-6, 5) = -2 at cell floorMod(-6, 5) = 4, row 3.
  const CellCase cases[] = {
      {0, 0, 0, 0, 0, 0},    {4, 4, 0, 0, 4, 4},    {5, 0, 1, 0, 0, 0},     {-1, 0, -1, 0, 4, 0},
      {0, -1, 0, -1, 0, 4},  {-1, -1, -1, -1, 4, 4}, {-5, -6, -1, -2, 0, 4}, {-6, 3, -2, 0, 4, 3},
      {-10, -10, -2, -2, 0, 0},
  };
  for (const CellCase& c : cases) {
    EXPECT_EQ(game->cellAt(c.gx, c.gy), &game->getgrid(c.chunkX, c.chunkY)->map[c.cellX][c.cellY])
        << c.gx << "," << c.gy;
  }
}

TEST_F(CellLookup, NoCellWhereNoChunkWasMade) {
  auto infinite = minesweeper::newgame(5, 5, 0, modeInfinite, services());
  // No chunk was ever made near x = -1000, and the lookup returns nullptr rather than making one.
  EXPECT_EQ(infinite->cellAt(-1000, 7), nullptr);
  auto classic = minesweeper::newgameclassic(9, 9, 10, 0, services());
  EXPECT_EQ(classic->cellAt(-1, 0), nullptr);
  EXPECT_EQ(classic->cellAt(0, -1), nullptr);
  // (8, 8) on a 9 x 9 board lies in chunk (1, 1) at cell (3, 3).
  EXPECT_EQ(classic->cellAt(8, 8), &classic->getgrid(1, 1)->map[3][3]);
}

using ActionTargets = GameTest;

// At starting level 100 every chunk around the centre is solid mines, so the
// opening stops at the centre and the ring of cells around it stays covered.
TEST_F(ActionTargets, MarkReachesTheCellUnderThePixel) {
  const PixelCase cases[] = {
      {-1, 0, -1, 0, 4, 0}, {-1, -1, -1, -1, 4, 4}, {79, 80, 0, 1, 4, 0}, {80, 79, 1, 0, 0, 4}, {-8, 70, -1, 0, 4, 4},
  };
  for (const PixelCase& c : cases) {
    // A fresh game is made for each case, so minesplaced starts at 0 and the single flag is the
    // only one.
    auto game = minesweeper::newgame(5, 5, 100, modeInfinite, services());
    game->mark(c.bx, c.by);
    EXPECT_EQ(game->minesplaced, 1) << c.bx << "," << c.by;
    EXPECT_EQ(game->getgrid(c.chunkX, c.chunkY)->map[c.cellX][c.cellY].marked, 1) << c.bx << "," << c.by;
  }
}

TEST_F(ActionTargets, PositionsWithoutAChunkDoNothing) {
  auto infinite = minesweeper::newgame(5, 5, 100, modeInfinite, services());
  const size_t chunks = infinite->gridlist.size();
  // Pixel 2 * 80 + 8 = 168 is cell 10, which is in chunk 2, outside the chunks the new game made.
  // None of the three actions makes a chunk there or places a flag.
  infinite->reveal(2 * 80 + 8, 8);
  infinite->mark(2 * 80 + 8, 8);
  infinite->fastreveal(2 * 80 + 8, 8);
  EXPECT_EQ(infinite->gridlist.size(), chunks);
  EXPECT_EQ(infinite->minesplaced, 0);

  auto classic = minesweeper::newgameclassic(9, 9, 10, 0, services());
  // Pixels 152 and 160 are cells 9 and 10, both past a 9-wide board, and -1 is cell -1. A reveal
  // at any of them leaves the game unstarted.
  for (auto [bx, by] : std::vector<std::pair<int32_t, int32_t>>{{-1, 0}, {0, -1}, {-1, -1}, {160, 8}, {8, 160}, {152, 8}, {8, 152}}) {
    classic->reveal(bx, by);
    EXPECT_EQ(classic->go, 0) << bx << "," << by;
  }
}

struct PresetCase {
  int32_t w, h, mines, wrap;
  int32_t levelorigin, chunksAcross, chunksDown;
};

TEST_F(ActionTargets, PresetBoardsHaveTheirChunksAndMinePercentage) {
  const PresetCase cases[] = {
      {9, 9, 10, 0, 12, 2, 2}, {16, 16, 40, 0, 15, 4, 4}, {30, 15, 99, 0, 22, 6, 3}, {12, 12, 20, 1, 13, 3, 3},
      {5, 5, 0, 0, 0, 1, 1},   {200, 200, 9999, 1, 24, 40, 40},
  };
  for (const PresetCase& c : cases) {
    auto game = minesweeper::newgameclassic(c.w, c.h, c.mines, c.wrap, services());
    EXPECT_EQ(game->levelorigin, c.levelorigin) << c.w << "x" << c.h;
    EXPECT_EQ(game->gamemode, c.wrap ? modeClassicWrap : modeClassic);
    EXPECT_EQ(game->totalcells, c.w * c.h);
    EXPECT_EQ(game->go, 0);
    ASSERT_EQ(game->gridlist.size(), static_cast<size_t>(c.chunksAcross * c.chunksDown));
    EXPECT_EQ(game->origin, game->gridlist.front().get());
    // Row by row, origin first.
    for (size_t i = 0; i < game->gridlist.size(); ++i) {
      // Chunks are listed row by row, so index i lies at column i % chunksAcross and row i /
      // chunksAcross.
      EXPECT_EQ(game->gridlist[i]->px, static_cast<int32_t>(i) % c.chunksAcross);
      EXPECT_EQ(game->gridlist[i]->py, static_cast<int32_t>(i) / c.chunksAcross);
      EXPECT_EQ(game->gridlist[i]->level, 0);
    }
  }
}

using ClassicLookups = GameTest;

TEST_F(ClassicLookups, CellsBeyondANineByNineBoardExistButAreOutOfRangeAndSafe) {
  for (uint32_t reading = 1; reading <= 20; ++reading) {
    now = reading * 7919;
    // 64 mines on the 72 cells outside the protected square still leave cells in row and column 9
    // free of mines. Those cells exist because chunks are 10 cells across, but they are not part
    // of the board.
    auto game = minesweeper::newgameclassic(9, 9, 64, 0, services());
    game->reveal(pixelOf(4), pixelOf(4));
    for (int32_t i = 0; i < 10; ++i) {
      EXPECT_EQ(cellAt(*game, 9, i)->mine, 0);
      EXPECT_EQ(cellAt(*game, i, 9)->mine, 0);
      EXPECT_EQ(cellAt(*game, 9, i)->clickable, 1);
    }
    // Chunk (1, 1) covers cells 5 to 9. Its cell (4, 3) is board cell (9, 8), out of range, and
    // (3, 3) is (8, 8), in range.
    EXPECT_EQ(game->getgrid(1, 1)->inrange(4, 3), 0);
    EXPECT_EQ(game->getgrid(1, 1)->inrange(3, 3), 1);
  }
}

TEST_F(ClassicLookups, OutsideABoardWithoutWrapIsABlankCellOfNoChunk) {
  auto game = minesweeper::newgameclassic(9, 9, 0, 0, services());
  minesweeper* origin = game->origin;
  // Without wrap, a lookup past the edge gives a cell with no parent chunk.
  cell* outside = origin->getcell(-1, 2);
  EXPECT_EQ(outside->parent, nullptr);
  EXPECT_EQ(outside->mine, 0);
  EXPECT_EQ(outside->uncovered, 0);
  outside->clickable = 1;
  outside->mine = 1;
  outside->marked = 1;
  // (5, 0) from chunk (1, 1) is board cell (10, 5), again past the edge. It comes back blank, so
  // the values written into the earlier outside cell did not carry over to it, and no board cell
  // gained a mine.
  cell* again = game->getgrid(1, 1)->getcell(5, 0);
  EXPECT_EQ(again->parent, nullptr);
  EXPECT_EQ(again->mine, 0);
  EXPECT_EQ(again->marked, 0);
  EXPECT_EQ(again->clickable, 0);
  for (auto& chunk : game->gridlist) {
    for (auto& column : chunk->map) {
      for (cell& c : column) EXPECT_EQ(c.mine, 0);
    }
  }
}

struct WrapCase {
  // A chunk and an offset from it, which may lie outside that chunk; gx, gy are the board cell it
  // should wrap to.
  int32_t chunkX, chunkY, x, y;
  int32_t gx, gy;
};

TEST_F(ClassicLookups, WrapAroundLookupsLandOnTheBoardItself) {
  auto game = minesweeper::newgameclassic(12, 12, 0, 1, services());
  const WrapCase cases[] = {
      {0, 0, -1, 0, 11, 0}, {2, 0, 2, 0, 0, 0},   {0, 0, -1, -1, 11, 11}, {2, 2, 2, 2, 0, 0},  {2, 2, 1, 2, 11, 0},
      {1, 0, 5, -1, 10, 11}, {0, 1, 2, 5, 2, 10}, {2, 1, 2, 2, 0, 7},     {0, 2, -1, 2, 11, 0},
  };
  for (const WrapCase& c : cases) {
    cell* found = game->getgrid(c.chunkX, c.chunkY)->getcell(c.x, c.y);
    ASSERT_NE(found->parent, nullptr);
    EXPECT_EQ(globalX(*found), c.gx) << c.chunkX << "," << c.chunkY << " " << c.x << "," << c.y;
    EXPECT_EQ(globalY(*found), c.gy) << c.chunkX << "," << c.chunkY << " " << c.x << "," << c.y;
  }
}

TEST_F(ClassicLookups, GridLinksPointAtTheChunkAtEachOffset) {
  // Odd sizes leave partial chunks at the right and bottom. Border chunks compare their links past
  // the edge with whatever getgrid returns there.
  auto game = minesweeper::newgameclassic(23, 17, 0, 0, services());
  for (auto& chunk : game->gridlist) {
    for (int32_t dy = -1; dy <= 1; ++dy) {
      for (int32_t dx = -1; dx <= 1; ++dx) {
        EXPECT_EQ(chunk->selectneighbour(dx, dy), game->getgrid(chunk->px + dx, chunk->py + dy));
      }
    }
  }
}

}  // namespace
}  // namespace game::testing
