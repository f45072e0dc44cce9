/*
 * Saved games are checked by saving and loading them. Infinite, classic, wrap-around and
 * not-yet-started games must come back equal field by field and chunk by chunk, with parent and
 * neighbour pointers rebuilt for the new game, and must keep playing, growing and timing as the
 * original would. The offset helpers locate each part of the saved layout so that tests can damage
 * chosen bytes. resealed recomputes the checksum afterwards, so a damaged file gets past the
 * checksum and reaches the content checks behind it. playSafely and growTo make play that repeats
 * exactly on two games, which lets a game kept in memory and its reloaded copy be played on and
 * compared.
 */
#include "game/kept/saved_game.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "../game_fixture.h"

namespace game::testing {
namespace {

using SavedGame = GameTest;

// Where the format keeps things, counted from the start of the file.
constexpr size_t headerSize = 20;
// The checksum is a four-byte word inside the 20-byte header. resealed's hash starts after the
// header, so writing the checksum does not change it.
constexpr size_t checksumAt = 16;
// Each field takes four little-endian bytes, so field i begins at 20 + 4i.
constexpr size_t fieldAt(size_t i) { return headerSize + 4 * i; }  // the 14 fields in the format's order
// This comes to 20 + 56 + 4 = 80. viewAt is then 84, the view's two doubles take 16 bytes, countAt
// is 100, and the chunks start at 104.
constexpr size_t randomAt = headerSize + 14 * 4 + 4;
constexpr size_t viewAt = randomAt + 4;
constexpr size_t countAt = viewAt + 16;
// Each chunk is 62 bytes: 12 bytes before the cells, then 25 cells of 2 bytes.
constexpr size_t chunkAt(size_t i) { return countAt + 4 + 62 * i; }
// Cells are stored row by row. For example, cellAt(2, 1, 1) = 104 + 124 + 12 + 2 * 6 = 252.
constexpr size_t cellAt(size_t chunk, size_t x, size_t y) { return chunkAt(chunk) + 12 + 2 * (y * 5 + x); }

// Writes little-endian, as the format stores its words.
void put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t get32(const std::vector<uint8_t>& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= uint32_t{bytes[at + i]} << (8 * i);
  return value;
}

// Gives altered bytes a checksum that fits them, so that the checks behind it are reached.
std::vector<uint8_t> resealed(std::vector<uint8_t> bytes) {
  // This is 32-bit FNV-1a (standard offset basis and prime) over every byte after the header. The
  // magic, version and length are not covered, so damage to them must be caught by their own
  // checks.
  uint32_t hash = 2166136261u;
  for (size_t i = headerSize; i < bytes.size(); ++i) hash = (hash ^ bytes[i]) * 16777619u;
  put32(bytes, checksumAt, hash);
  return bytes;
}

// parent is left out because it must point into each cell's own game; expectSameChunk checks it
// against the restored chunk.
void expectSameCell(const cell& a, const cell& b) {
  EXPECT_EQ(a.x, b.x);
  EXPECT_EQ(a.y, b.y);
  EXPECT_EQ(a.uncovered, b.uncovered);
  EXPECT_EQ(a.marked, b.marked);
  EXPECT_EQ(a.unknown, b.unknown);
  EXPECT_EQ(a.mine, b.mine);
  EXPECT_EQ(a.minearound, b.minearound);
  EXPECT_EQ(a.clickable, b.clickable);
}

// The same chunk at the same place, cells and neighbour links alike.
void expectSameChunk(const minesweeper& a, const minesweeper& b) {
  // Names the chunk in any failure below, since many chunks are compared in one loop.
  SCOPED_TRACE("chunk " + std::to_string(a.px) + "," + std::to_string(a.py));
  // ASSERT stops the comparison when the positions differ, since comparing cells of different
  // chunks would only add noise.
  ASSERT_EQ(a.px, b.px);
  ASSERT_EQ(a.py, b.py);
  EXPECT_EQ(a.level, b.level);
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  for (int32_t x = 0; x < 5; ++x) {
    for (int32_t y = 0; y < 5; ++y) {
      expectSameCell(a.map[x][y], b.map[x][y]);
      // Each restored cell must point to its new chunk, not to the chunk it was copied from.
      EXPECT_EQ(b.map[x][y].parent, &b);
    }
  }
  // The pointers of the two games always differ, so links are compared by the position of the
  // chunk they reach, and must be null in the same places.
  for (int32_t dx = 0; dx < 3; ++dx) {
    for (int32_t dy = 0; dy < 3; ++dy) {
      const minesweeper* linkA = a.grid[dx][dy];
      const minesweeper* linkB = b.grid[dx][dy];
      ASSERT_EQ(linkA == nullptr, linkB == nullptr);
      if (linkB) {
        EXPECT_TRUE(linkB->px == linkA->px && linkB->py == linkA->py);
      }
    }
  }
}

void expectSameGame(const minesweeperindex& a, const minesweeperindex& b) {
  EXPECT_EQ(a.width, b.width);
  EXPECT_EQ(a.height, b.height);
  EXPECT_EQ(a.levelorigin, b.levelorigin);
  EXPECT_EQ(a.gameover, b.gameover);
  EXPECT_EQ(a.score, b.score);
  EXPECT_EQ(a.scoredisplay, b.scoredisplay);
  EXPECT_EQ(a.uncoveredlevel, b.uncoveredlevel);
  EXPECT_EQ(a.gamemode, b.gamemode);
  EXPECT_EQ(a.totalwidth, b.totalwidth);
  EXPECT_EQ(a.totalheight, b.totalheight);
  EXPECT_EQ(a.totalcells, b.totalcells);
  EXPECT_EQ(a.totalmines, b.totalmines);
  EXPECT_EQ(a.minesplaced, b.minesplaced);
  EXPECT_EQ(a.go, b.go);
  EXPECT_EQ(a.win, b.win);
  EXPECT_EQ(a.noguess, b.noguess);
  // The restored origin must be the first chunk in the list.
  EXPECT_EQ(b.origin, b.gridlist.front().get());
  ASSERT_EQ(a.gridlist.size(), b.gridlist.size());
  for (size_t i = 0; i < a.gridlist.size(); ++i) {
    expectSameChunk(*a.gridlist[i], *b.gridlist[i]);
    EXPECT_EQ(b.gridlist[i]->index, &b);
    EXPECT_EQ(b.gridlist[i]->updated, 1) << "a restored chunk's picture is drawn afresh";
    // Looking up a chunk by its position must find the restored chunk itself.
    EXPECT_EQ(b.getgrid(b.gridlist[i]->px, b.gridlist[i]->py), b.gridlist[i].get());
  }
}

// Plays without losing: opens safe cells the player may touch, flags some
// mines and leaves question marks on others, until `moves` are made.
void playSafely(minesweeperindex& game, int32_t moves) {
  // made also counts covered mines that are left alone. A mine is left alone when made % 3 is 0,
  // flagged when it is 1, and turned into a question mark when it is 2, so two games given the
  // same board get the same moves.
  int32_t made = 0;
  for (size_t i = 0; i < game.gridlist.size() && made < moves; ++i) {
    minesweeper& chunk = *game.gridlist[i];
    for (int32_t y = 0; y < 5 && made < moves; ++y) {
      for (int32_t x = 0; x < 5 && made < moves; ++x) {
        const cell& c = chunk.map[x][y];
        // Only covered, clickable and unmarked cells are touched. Revealing only mine-free cells
        // means the game is never lost.
        if (!chunk.inrange(x, y) || c.uncovered || !c.clickable || c.marked || c.unknown) continue;
        if (c.mine == 0) {
          chunk.reveal(x, y);
        } else if (made % 3 != 0) {
          chunk.mark(x, y);
          if (made % 3 == 2) chunk.mark(x, y);  // a flag becomes a question mark
        }
        ++made;
      }
    }
  }
}

// Walks to a far chunk, creating every chunk on the way.
void growTo(minesweeperindex& game, int32_t px, int32_t py) {
  // getcell at column 5 or -1 (row 2) steps just past the edge of a 5-wide chunk into its
  // neighbour; rows are reached the same way. x is walked first, then y.
  minesweeper* at = game.origin;
  while (at->px != px) at = at->getcell(at->px < px ? 5 : -1, 2)->parent;
  while (at->py != py) at = at->getcell(2, at->py < py ? 5 : -1)->parent;
}

// Uses EXPECT so that the caller's ASSERT on loaded.game decides whether the test stops.
SavedGameLoad reloaded(const minesweeperindex& game, const ViewPosition& view = {}) {
  SavedGameLoad loaded = loadGame(saveGame(game, view), game.services);
  EXPECT_TRUE(loaded.game) << static_cast<int>(loaded.fault.cause);
  return loaded;
}

// The original keeps playing after it is saved, and the loaded copy then does the same growth and
// moves. They can only end up equal if the saved state, the mine generator included, leads to the
// same chunks and mines.
TEST_F(SavedGame, AnInfiniteGameComesBackWholeAndGoesOnGrowingAsItWouldHave) {
  auto game = minesweeper::newgame(5, 5, 10, modeInfinite, services());
  growTo(*game, 12, -9);
  playSafely(*game, 400);
  growTo(*game, -7, 6);
  // Set apart from score so that both fields are checked on their own.
  game->scoredisplay = game->score / 2;
  ASSERT_GT(game->gridlist.size(), 100u);
  ASSERT_GT(game->minesplaced, 0);
  ASSERT_EQ(game->gameover, 0);

  // -1234.5 and 678.25 are exact in binary, so an exact comparison of the loaded view is fair.
  const ViewPosition view{-1234.5, 678.25};
  const std::vector<uint8_t> bytes = saveGame(*game, view);
  growTo(*game, 40, 30);
  playSafely(*game, 1000);

  SavedGameLoad loaded = loadGame(bytes, services());
  ASSERT_TRUE(loaded.game) << static_cast<int>(loaded.fault.cause);
  EXPECT_EQ(loaded.view, view);
  growTo(*loaded.game, 40, 30);
  playSafely(*loaded.game, 1000);
  expectSameGame(*game, *loaded.game);
}

TEST_F(SavedGame, AClassicGameKeepsItsTimePlayedButNotTheTimeAway) {
  // now is the fixture's clock. The game is created at 1000 ms, first clicked at 2000 ms and saved
  // at 5500 ms.
  now = 1000;
  auto game = minesweeper::newgameclassic(16, 16, 40, 0, services());
  now = 2000;
  game->reveal(pixelOf(8), pixelOf(8));
  playSafely(*game, 30);
  ASSERT_EQ(game->gameover, 0);
  now = 5500;
  const std::vector<uint8_t> bytes = saveGame(*game, {});

  // starttime is rebuilt from the time played. With unsigned 32-bit arithmetic, now - starttime
  // gives 3500 even when starttime is set back across the wrap.
  now = 4000000000u;  // hours later, across the clock's wrap too
  SavedGameLoad loaded = loadGame(bytes, services());
  ASSERT_TRUE(loaded.game) << static_cast<int>(loaded.fault.cause);
  expectSameGame(*game, *loaded.game);
  EXPECT_EQ(now - loaded.game->starttime, 3500u);
  now += 10;
  playSafely(*loaded.game, 1000);
  loaded.game->checkwin();
  EXPECT_EQ(loaded.game->win, 1) << "the restored board plays to its end";
}

// Created and first clicked at 100 ms, lost at 7100 ms. Reloaded at 99999 ms, it must still show
// 7000 ms, not the time up to the reload.
TEST_F(SavedGame, AFinishedGameKeepsItsFinalTime) {
  now = 100;
  auto game = minesweeper::newgameclassic(9, 9, 10, 0, services());
  game->reveal(pixelOf(4), pixelOf(4));
  now = 7100;
  for (auto& chunk : game->gridlist) {
    for (int32_t x = 0; x < 5; ++x) {
      for (int32_t y = 0; y < 5; ++y) {
        // Opens the covered mines one by one; the first one ends the game.
        if (chunk->map[x][y].mine && chunk->map[x][y].uncovered == 0) chunk->reveal(x, y);
      }
    }
    // Stops at once when the game is over, so no chunk is touched after the loss.
    if (game->gameover) break;
  }
  ASSERT_EQ(game->gameover, 1);
  now = 99999;
  SavedGameLoad loaded = reloaded(*game);
  ASSERT_TRUE(loaded.game);
  expectSameGame(*game, *loaded.game);
  EXPECT_EQ(loaded.game->endtime - loaded.game->starttime, 7000u);
}

// The last argument to newgameclassic selects the wrap-around board here.
TEST_F(SavedGame, AWrapAroundGameComesBackWhole) {
  auto game = minesweeper::newgameclassic(12, 12, 20, 1, services());
  game->reveal(pixelOf(0), pixelOf(11));
  playSafely(*game, 25);
  // A flag on the origin and a noguess flag set by hand make sure both round-trip.
  game->origin->mark(0, 0);
  game->noguess = 1;
  SavedGameLoad loaded = reloaded(*game, {3.0, -4.0});
  ASSERT_TRUE(loaded.game);
  expectSameGame(*game, *loaded.game);
  EXPECT_EQ(loaded.view, (ViewPosition{3.0, -4.0}));
}

// Before the first click no mines are placed (go is 0). Only an equal generator state makes the
// same first click place the same mines in both games.
TEST_F(SavedGame, AClassicGameNotStartedPlacesTheSameMinesAtItsFirstClick) {
  auto game = minesweeper::newgameclassic(30, 15, 99, 0, services());
  SavedGameLoad loaded = reloaded(*game);
  ASSERT_TRUE(loaded.game);
  EXPECT_EQ(loaded.game->go, 0);
  EXPECT_EQ(loaded.game->random.state(), game->random.state());
  game->reveal(pixelOf(3), pixelOf(7));
  loaded.game->reveal(pixelOf(3), pixelOf(7));
  expectSameGame(*game, *loaded.game);
}

// The cases are damaged in two ways. The flipped ones keep the old checksum, so the checksum or
// header checks must catch them. The with32, withCell and withView ones are resealed, so only the
// content checks can refuse them.
TEST_F(SavedGame, DamagedBytesAreRefused) {
  auto game = minesweeper::newgameclassic(9, 9, 10, 0, services());
  game->reveal(pixelOf(4), pixelOf(4));
  const std::vector<uint8_t> good = saveGame(*game, {});
  // A 9 x 9 board needs 2 x 2 chunks of 5 x 5, so the file ends exactly where a fifth chunk would
  // begin.
  ASSERT_EQ(good.size(), chunkAt(4));

  const auto truncated = [&](size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + size); };
  const auto flipped = [&](size_t at, uint8_t bits) {
    std::vector<uint8_t> bytes = good;
    bytes[at] ^= bits;
    return bytes;
  };
  const auto with32 = [&](size_t at, uint32_t value) {
    std::vector<uint8_t> bytes = good;
    put32(bytes, at, value);
    return resealed(bytes);
  };
  const auto withCell = [&](size_t chunk, size_t x, size_t y, uint8_t flags, uint8_t clue) {
    std::vector<uint8_t> bytes = good;
    bytes[cellAt(chunk, x, y)] = flags;
    bytes[cellAt(chunk, x, y) + 1] = clue;
    return resealed(bytes);
  };
  // Overwrites only the view's first double, little-endian, low word first.
  const auto withView = [&](double x) {
    std::vector<uint8_t> bytes = good;
    const auto bits = std::bit_cast<uint64_t>(x);
    put32(bytes, viewAt, static_cast<uint32_t>(bits));
    put32(bytes, viewAt + 4, static_cast<uint32_t>(bits >> 32));
    return resealed(bytes);
  };
  std::vector<uint8_t> longer = good;
  longer.push_back(0);
  // Zeroes the first word of chunk 1, which the case names two chunks in one place.
  std::vector<uint8_t> twoOrigins = good;
  put32(twoOrigins, chunkAt(1), 0);

  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"magic only", truncated(8)},
      {"header only", truncated(headerSize)},
      {"cut in the record", truncated(countAt)},
      {"cut in a chunk", truncated(chunkAt(3) + 7)},
      {"one byte short", truncated(good.size() - 1)},
      {"one byte more", longer},
      {"another file", flipped(0, 0x20)},
      {"a later version", flipped(8, 1)},
      {"a wrong length", flipped(12, 1)},
      {"a wrong checksum", flipped(checksumAt, 0x80)},
      {"a bit flipped in the record", flipped(fieldAt(4), 0x04)},
      {"a bit flipped in a cell", flipped(cellAt(2, 1, 1), 0x01)},
      {"unknown game mode", with32(fieldAt(0), 5)},
      {"board too small", with32(fieldAt(2), 4)},
      {"too many mines", with32(fieldAt(5), 65)},
      {"counters that do not match the cells", with32(fieldAt(4), 70)},
      {"flags that do not match the cells", with32(fieldAt(6), 1)},
      {"a win without an end", with32(fieldAt(12), 1)},
      {"a no-guess flag that is no flag", with32(fieldAt(13), 2)},
      {"a dead generator", with32(randomAt, 0)},
      {"a generator out of range", with32(randomAt, 2147483647u)},
      {"a view of no number", withView(std::numeric_limits<double>::quiet_NaN())},
      {"a view out of reach", withView(1e300)},
      {"a huge chunk count", with32(countAt, 0xFFFFFFFFu)},
      {"one chunk fewer", with32(countAt, 3)},
      {"a chunk off the board", with32(chunkAt(3), 2)},
      {"two chunks in one place", resealed(twoOrigins)},
      {"a chunk with a level", with32(chunkAt(1) + 8, 1)},
      {"unknown cell bits", withCell(0, 0, 0, 0x30, 0)},
      {"a clue above nine", withCell(0, 4, 4, 0x12, 10)},
      {"a flag on an opened cell", withCell(0, 4, 4, 0x16, 0)},
      {"a flag and a question mark", withCell(1, 0, 0, 0x1C, 0)},
      {"a mine past the board's edge", withCell(3, 4, 4, 0x11, 0)},
  };
  for (const Case& c : cases) {
    const SavedGameLoad loaded = loadGame(c.bytes, services());
    EXPECT_FALSE(loaded.game) << c.what;
    EXPECT_FALSE(loaded.fault.ok()) << c.what;
  }
  // A version change is reported as UnknownVersion at offset 0, before any later check runs.
  EXPECT_EQ(loadGame(flipped(8, 1), services()).fault, (SavedGameFault{SavedGameCause::UnknownVersion, 0}));
  EXPECT_EQ(loadGame(flipped(checksumAt, 0x80), services()).fault.cause, SavedGameCause::ChecksumMismatch);
  // Resealing good bytes gives back the checksum they already have, so the resealed cases fail
  // only through the bytes they change.
  EXPECT_TRUE(loadGame(resealed(good), services()).game) << "resealing alone changes nothing";
}

TEST_F(SavedGame, AnInfiniteGameMustStartAtItsOriginAndFollowTheDensityLaw) {
  auto game = minesweeper::newgame(5, 5, 10, modeInfinite, services());
  const std::vector<uint8_t> good = saveGame(*game, {});
  // The cases below change chunk 1, so a fresh infinite game must save more than one chunk.
  ASSERT_GE(get32(good, countAt), 9u);
  // Writes 100 into chunk 0's first word and 110 into the word at +8, the word that "a chunk with
  // a level" also changes.
  std::vector<uint8_t> movedOrigin = good;
  put32(movedOrigin, chunkAt(0), 100);
  put32(movedOrigin, chunkAt(0) + 8, 110);
  std::vector<uint8_t> denser = good;
  // The word at +8 of chunk 1 is raised by one, which is the density change this case is named
  // for.
  put32(denser, chunkAt(1) + 8, get32(good, chunkAt(1) + 8) + 1);
  std::vector<uint8_t> farAway = good;
  put32(farAway, chunkAt(1), 0x80000000u);
  std::vector<uint8_t> withBoardSize = good;
  // The 9 is written into the same field that "board too small" damages, here in an infinite game.
  put32(withBoardSize, fieldAt(2), 9);
  std::vector<uint8_t> absurdLevel = good;
  put32(absurdLevel, fieldAt(1), 0x80000000u);
  for (const std::vector<uint8_t>& bytes : {movedOrigin, denser, farAway, withBoardSize, absurdLevel}) {
    // Each one is resealed, so only the content checks can refuse it.
    EXPECT_FALSE(loadGame(resealed(bytes), services()).game);
  }
}

// No chunk of a game lies beyond level 102 (two steps past the all-mines
// level 100), which is what bounds the size of a saved game.
TEST_F(SavedGame, AChunkBeyondThePlayersReachIsRefused) {
  auto game = minesweeper::newgame(5, 5, 10, modeInfinite, services());
  // Chunks up to column highestChunkLevel - 10 are accepted. One step farther is refused as lying
  // outside the board.
  growTo(*game, highestChunkLevel - 10, 0);
  const std::vector<uint8_t> farthest = saveGame(*game, {});
  EXPECT_TRUE(loadGame(farthest, services()).game);
  growTo(*game, highestChunkLevel - 9, 0);
  const SavedGameLoad beyond = loadGame(saveGame(*game, {}), services());
  EXPECT_FALSE(beyond.game);
  EXPECT_EQ(beyond.fault.cause, SavedGameCause::ChunkOutsideTheBoard);

  // Padding the accepted file past largestSavedGame gives TooLarge even though its first bytes
  // would load.
  std::vector<uint8_t> huge = farthest;
  huge.resize(largestSavedGame + 1);
  EXPECT_EQ(loadGame(huge, services()).fault.cause, SavedGameCause::TooLarge);
}

}  // namespace
}  // namespace game::testing
