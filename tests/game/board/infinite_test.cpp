/*
 * Tests of the boundless mode. A new game opens a mine-free origin chunk, and each chunk's level
 * is the start level plus its row and column distance from the origin. Level is roughly the
 * percentage of mines in a chunk: level 100 gives solid mines and levels below 0 give none. Chunks
 * are made on demand when a lookup steps past an edge and are linked both ways to their
 * neighbours. Scoring adds clue times the start level, uncoveredlevel only rises, flags are
 * unlimited, a loss keeps the score, and checkwin never ends the game.
 */
#include <cstdlib>

#include "../game_fixture.h"

namespace game::testing {
namespace {

using Infinite = GameTest;

// Walks chunk by chunk through cell look-ups, creating what is missing.
minesweeper* walkTo(minesweeper* from, int32_t px, int32_t py) {
  minesweeper* at = from;
  while (at->px != px) at = at->getcell(at->px < px ? 5 : -1, 2)->parent;
  while (at->py != py) at = at->getcell(2, at->py < py ? 5 : -1)->parent;
  return at;
}

int32_t minesIn(const minesweeper& chunk) {
  int32_t count = 0;
  for (const auto& column : chunk.map) {
    for (const cell& c : column) count += c.mine;
  }
  return count;
}

// Turns a chunk into a known patch: the given level, one mine at (3, 3),
// cell (2, 2) clickable with clue 1.
void rigPatch(minesweeper& chunk, int32_t level) {
  chunk.level = level;
  for (auto& column : chunk.map) {
    for (cell& c : column) c.mine = 0;
  }
  chunk.map[3][3].mine = 1;
  // Only (2, 2) is made reachable. Since its clue is 1, a reveal there opens just that cell.
  chunk.map[2][2].clickable = 1;
}

TEST_F(Infinite, ANewGameOpensItsCentreWithoutScoreOrLevel) {
  for (int32_t start : {10, 15}) {
    for (uint32_t reading = 1; reading <= 30; ++reading) {
      now = reading * 65537;
      // A new game is made for each reading; its start time is taken from that reading.
      auto game = minesweeper::newgame(5, 5, start, modeInfinite, services());
      EXPECT_EQ(game->gamemode, modeInfinite);
      EXPECT_EQ(game->go, 1);
      EXPECT_EQ(game->starttime, now);
      EXPECT_EQ(game->score, 0);
      EXPECT_EQ(game->uncoveredlevel, start);
      EXPECT_EQ(game->levelorigin, start);
      EXPECT_EQ(game->gameover, 0);
      EXPECT_EQ(game->origin, game->gridlist.front().get());
      EXPECT_EQ(minesIn(*game->origin), 0);
      for (const auto& column : game->origin->map) {
        for (const cell& c : column) EXPECT_EQ(c.uncovered, 1);
      }
      for (int32_t dy = -1; dy <= 1; ++dy) {
        for (int32_t dx = -1; dx <= 1; ++dx) {
          ASSERT_NE(game->getgrid(dx, dy), nullptr);
          // Level grows with row and column distance; for example, start 10 gives 12 at (1, 1).
          EXPECT_EQ(game->getgrid(dx, dy)->level, start + std::abs(dx) + std::abs(dy));
        }
      }
    }
  }
}

TEST_F(Infinite, ChunksFollowTheDensityLaw) {
  auto game = minesweeper::newgame(5, 5, 10, modeInfinite, services());
  // (3, -4) is 3 + 4 = 7 chunk steps away, so its level is 10 + 7 = 17.
  EXPECT_EQ(walkTo(game->origin, 3, -4)->level, 17);
  minesweeper* far = walkTo(game->origin, 90, 0);
  // 90 steps from level 10 gives level 100, where all 25 cells are mines.
  EXPECT_EQ(far->level, 100);
  EXPECT_EQ(minesIn(*far), 25);
  EXPECT_EQ(minesIn(*walkTo(far, 45, 45)), 25);

  auto calm = minesweeper::newgame(5, 5, -10, modeInfinite, services());
  // (5, 4) is 9 steps from -10, so its level is -1 and it holds no mines.
  EXPECT_EQ(minesIn(*walkTo(calm->origin, 5, 4)), 0);

  // Over many chunks the share of mines follows the levels.
  auto game40 = minesweeper::newgame(5, 5, 40, modeInfinite, services());
  int64_t mines = 0, expected = 0;
  minesweeper* at = game40->origin;
  // Each step moves one chunk right of the previous one.
  for (int32_t step = 0; step < 59; ++step) {  // levels 41 to 99
    at = at->getcell(5, 2)->parent;
    mines += minesIn(*at);
    expected += 25 * at->level;
  }
  // The expected count is 25 * level, so mines * 100 / expected near 1 means about level percent
  // of each chunk is mines, within 5%.
  EXPECT_NEAR(static_cast<double>(mines) * 100.0 / static_cast<double>(expected), 1.0, 0.05);
}

TEST_F(Infinite, ALookUpPastAMissingNeighbourCreatesAndLinksIt) {
  auto game = minesweeper::newgame(5, 5, 100, modeInfinite, services());
  minesweeper* right = game->getgrid(1, 0);
  ASSERT_EQ(game->getgrid(2, 0), nullptr);
  const size_t before = game->gridlist.size();
  // Offset (5, 0) from chunk (1, 0) is cell (0, 0) of chunk (2, 0), which is made here and
  // appended to gridlist.
  cell* c = right->getcell(5, 0);
  ASSERT_EQ(game->gridlist.size(), before + 1);
  minesweeper* made = game->gridlist.back().get();
  EXPECT_EQ(c, &made->map[0][0]);
  EXPECT_EQ(made->px, 2);
  EXPECT_EQ(made->py, 0);
  EXPECT_EQ(made->updated, 1);
  EXPECT_EQ(made->index, game.get());
  EXPECT_EQ(right->selectneighbour(1, 0), made);
  EXPECT_EQ(made->selectneighbour(-1, 0), right);
  EXPECT_EQ(made->selectneighbour(-1, -1), game->getgrid(1, -1));
  EXPECT_EQ(game->getgrid(1, 1)->selectneighbour(1, -1), made);
  // Chunk (3, 0) does not exist, so that link stays null.
  EXPECT_EQ(made->selectneighbour(1, 0), nullptr);
}

TEST_F(Infinite, ScoreIsClueTimesStartLevelAndLevelOnlyRises) {
  auto game = minesweeper::newgame(5, 5, 100, modeInfinite, services());
  rigPatch(*game->getgrid(1, 0), 14);
  rigPatch(*game->getgrid(0, 1), 11);
  game->uncoveredlevel = 12;
  // The clue 1 at level origin 100 scores 1 * 100 = 100, and the chunk's level 14 raises
  // uncoveredlevel from 12.
  game->reveal(pixelOf(5 + 2), pixelOf(2));
  EXPECT_EQ(game->score, 100);
  EXPECT_EQ(game->uncoveredlevel, 14);
  game->reveal(pixelOf(2), pixelOf(5 + 2));
  EXPECT_EQ(game->score, 200);
  // The second chunk's level 11 is below 14, so uncoveredlevel stays.
  EXPECT_EQ(game->uncoveredlevel, 14);
  // totalcells counts down from 0 in this mode: 25 origin cells plus these 2 reveals gives -27.
  EXPECT_EQ(game->totalcells, -27);
}

TEST_F(Infinite, UntouchedCellsIgnoreRevealAndMark) {
  auto game = minesweeper::newgame(5, 5, 100, modeInfinite, services());
  minesweeper& right = *game->getgrid(1, 0);
  right.map[3][2].mine = 0;
  // (3, 2) of chunk (1, 0) is two columns past the origin, not next to any opened cell, so it is
  // not clickable and both actions are ignored.
  game->reveal(pixelOf(5 + 3), pixelOf(2));
  game->mark(pixelOf(5 + 3), pixelOf(2));
  EXPECT_EQ(right.map[3][2].uncovered, 0);
  EXPECT_EQ(right.map[3][2].marked, 0);
  EXPECT_EQ(game->minesplaced, 0);
}

TEST_F(Infinite, FlagsHaveNoLimitAndLosingKeepsTheScore) {
  auto game = minesweeper::newgame(5, 5, 100, modeInfinite, services());
  for (int32_t gy = -1; gy <= 5; ++gy) {
    game->mark(pixelOf(-1), pixelOf(gy));
    // Columns -1 and 5, rows -1 to 5, give 2 * 7 = 14 flags on the clickable ring around the
    // origin.
    game->mark(pixelOf(5), pixelOf(gy));
  }
  EXPECT_EQ(game->minesplaced, 14);
  game->score = 4321;
  now += 50;
  // (2, -1) is a mine in a level-100 chunk and lies in the clickable ring.
  game->reveal(pixelOf(2), pixelOf(-1));
  EXPECT_EQ(game->gameover, 1);
  EXPECT_EQ(game->win, 0);
  EXPECT_EQ(game->endtime, now);
  EXPECT_EQ(game->score, 4321);
  game->checkwin();
  EXPECT_EQ(game->win, 0);
}

TEST_F(Infinite, AWrongChordStillScoresTheRestOfItsSquare) {
  auto game = minesweeper::newgame(5, 5, 100, modeInfinite, services());
  minesweeper& right = *game->getgrid(1, 0);
  rigPatch(right, 30);
  // Moving the mine to (1, 1) keeps the clue of (2, 2) at 1, so one wrong flag on (3, 3) satisfies
  // the chord.
  right.map[1][1].mine = 1;
  right.map[3][3].mine = 0;
  for (auto& column : right.map) {
    for (cell& c : column) c.clickable = 1;
  }
  game->reveal(pixelOf(5 + 2), pixelOf(2));
  ASSERT_EQ(right.map[2][2].minearound, 1);
  const int32_t before = game->score;
  game->mark(pixelOf(5 + 3), pixelOf(3));
  game->fastreveal(pixelOf(5 + 2), pixelOf(2));
  EXPECT_EQ(game->gameover, 1);
  EXPECT_EQ(right.map[2][1].uncovered, 1);
  // The chord uncovers the mine at (1, 1) and loses, but the safe cells of the square are still
  // opened and scored.
  EXPECT_GT(game->score, before);
}

// At starting level 100 the chunks right (1, 0) and below it (1, 1) are solid
// mines. Cell (2, 4) of the right chunk and the cell under it, (2, 0) of the
// lower chunk, are made safe; with the other seven neighbours flagged, a chord
// on (2, 4) reveals only the cell across the border, which has a clue and so
// opens nothing further.
struct BorderChordCase {
  // The levels given to the chunk holding the chorded cell and to the chunk below it.
  int32_t chordedLevel, acrossLevel;
};

TEST_F(Infinite, AChordAcrossAChunkBorderCountsTheChordedChunksLevel) {
  const BorderChordCase cases[] = {{20, 40}, {40, 20}};
  for (const BorderChordCase& c : cases) {
    auto game = minesweeper::newgame(5, 5, 100, modeInfinite, services());
    minesweeper& chorded = *game->getgrid(1, 0);
    minesweeper& across = *game->getgrid(1, 1);
    chorded.level = c.chordedLevel;
    across.level = c.acrossLevel;
    chorded.map[2][4].mine = 0;
    chorded.map[2][4].clickable = 1;
    across.map[2][0].mine = 0;
    game->uncoveredlevel = 0;
    game->reveal(pixelOf(5 + 2), pixelOf(4));
    // Of the 8 neighbours of (7, 4), only (7, 5) was made safe, so the clue is 7.
    ASSERT_EQ(chorded.map[2][4].minearound, 7);
    for (int32_t gy = 3; gy <= 5; ++gy) {
      for (int32_t gx = 6; gx <= 8; ++gx) {
        // This flags exactly the seven mines around (7, 4).
        if (cellAt(*game, gx, gy)->mine) game->mark(pixelOf(gx), pixelOf(gy));
      }
    }
    ASSERT_EQ(game->minesplaced, 7);
    across.updated = 0;
    const int32_t scoreBefore = game->score;
    game->fastreveal(pixelOf(5 + 2), pixelOf(4));
    ASSERT_EQ(across.map[2][0].uncovered, 1) << c.chordedLevel;
    // uncoveredlevel ends at the chorded chunk's level in both cases. In the {20, 40} case, the
    // level 40 of the chunk across the border is not taken.
    EXPECT_EQ(game->uncoveredlevel, c.chordedLevel) << c.chordedLevel;
    // The score rises by the clue of the revealed cell times the start level 100.
    EXPECT_EQ(game->score - scoreBefore, across.map[2][0].minearound * 100) << c.chordedLevel;
    EXPECT_EQ(across.updated, 1) << c.chordedLevel;
    EXPECT_EQ(game->gameover, 0);
  }
}

TEST_F(Infinite, CheckwinNeverEndsABoundlessGame) {
  auto game = minesweeper::newgame(5, 5, 10, modeInfinite, services());
  // Even with totalcells at 0, an infinite game is not won.
  game->totalcells = 0;
  game->checkwin();
  EXPECT_EQ(game->gameover, 0);
  EXPECT_EQ(game->win, 0);
}

TEST_F(Infinite, ScoresSaturateInsteadOfOverflowing) {
  auto game = minesweeper::newgame(5, 5, 100, modeInfinite, services());
  rigPatch(*game->getgrid(1, 0), 14);
  game->score = INT32_MAX - 10;
  // Adding 1 * 100 would pass INT32_MAX, so the score stops at INT32_MAX.
  game->reveal(pixelOf(5 + 2), pixelOf(2));
  EXPECT_EQ(game->score, INT32_MAX);
}

}  // namespace
}  // namespace game::testing
