/*
 * Methods of the game record. adopt, registerchunk and makechunk keep gridlist and the chunk table
 * in step and link neighbours both ways. Lookups reach a cell from global coordinates by floor
 * division. play sends every player action to its chunk and reports the changes by comparing
 * counters before and after. disamantle unlinks every chunk and empties the table.
 */
#include "game/board/minesweeperindex.h"

#include "game/board/board_kind.h"
#include "game/board/geometry.h"

namespace game {

void minesweeperindex::init(minesweeper* originChunk, int32_t w, int32_t h, int32_t startlevel, int32_t mode) {
  width = w;
  height = h;
  origin = originChunk;
  levelorigin = startlevel;
  gamemode = mode;
  adopt(originChunk);
  // An infinite game is under way at once, unlike a classic one.
  go = 1;
  starttime = millisecs();
  uncoveredlevel = startlevel;
}

void minesweeperindex::registerchunk(minesweeper* chunk) {
  // Links go both ways, so chunks made earlier also gain the new chunk as a neighbour.
  for (int32_t dy = -1; dy <= 1; ++dy) {
    for (int32_t dx = -1; dx <= 1; ++dx) {
      if (dx == 0 && dy == 0) continue;
      minesweeper* s = chunkAt_.find(chunk->px + dx, chunk->py + dy);
      if (!s) continue;
      // s lies at (dx, dy) from the new chunk, so the new chunk lies at (-dx, -dy) from s.
      s->placeneighbour(-dx, -dy, chunk);
      chunk->placeneighbour(dx, dy, s);
    }
  }
  // Inserting the chunk into the table lets chunks registered later find it.
  adopt(chunk);
}

minesweeper* minesweeperindex::makechunk(int32_t px, int32_t py) {
  auto chunk = std::make_unique<minesweeper>();
  chunk->init(width, height, chunkLevel(levelorigin, px, py), this, px, py, 0);
  // The pointer is kept before release hands ownership to registerchunk.
  minesweeper* made = chunk.get();
  registerchunk(chunk.release());
  return made;
}

void minesweeperindex::adopt(minesweeper* chunk) {
  gridlist.emplace_back(chunk);
  chunkAt_.insert(chunk->px, chunk->py, chunk);
}

void minesweeperindex::reserveChunks(size_t count) {
  gridlist.reserve(count);
  chunkAt_.reserve(count);
}

minesweeper* minesweeperindex::getgrid(int32_t x, int32_t y) const {
  // A classic board has no negative chunk indices. Indices past its far edge simply miss in the
  // table.
  if (classic() && (x < 0 || y < 0)) return nullptr;
  return chunkAt_.find(x, y);
}

cell* minesweeperindex::cellAt(int32_t x, int32_t y) const {
  // x = -1 gives chunk -1, place 4; x = 12 gives chunk 2, place 2.
  minesweeper* chunk = getgrid(floorDiv(x, width), floorDiv(y, height));
  return chunk ? &chunk->map[floorMod(x, width)][floorMod(y, height)] : nullptr;
}

void minesweeperindex::setNoGuess(bool on) {
  // A board from an ID or a daily one is that board, whatever the option says.
  if (classic() && go == 0 && boardOrigin.source == BoardSource::New) noguess = on ? 1 : 0;
}

bool minesweeperindex::takeNoGuessNotFound() {
  // Reading the flag clears it, so the shell reports it only once.
  const bool notFound = noGuessNotFound;
  noGuessNotFound = false;
  return notFound;
}

void minesweeperindex::doimageupdate(int32_t all) {
  if (all == 0) return;
  for (auto& chunk : gridlist) chunk->updated = 1;
}

void minesweeperindex::progressStatus(const char* text) const {
  if (services.progress) services.progress->status(text);
}

void minesweeperindex::progressStep(double fraction) const {
  if (services.progress) services.progress->step(fraction);
}

void minesweeperindex::progressHide() const {
  if (services.progress) services.progress->hide();
}

uint32_t minesweeperindex::timePlayed() const {
  if (go == 0) return 0;
  // Unsigned subtraction still gives the right span if the clock passes its maximum. For example,
  // starttime 4294967000 and a reading of 296 give 592.
  return (gameover != 0 ? endtime : millisecs()) - starttime;
}

void minesweeperindex::reveal(int32_t bx, int32_t by) { action(bx, by, Action::Reveal); }
void minesweeperindex::mark(int32_t bx, int32_t by, bool questionMarks) {
  action(bx, by, Action::Mark, questionMarks);
}
void minesweeperindex::fastreveal(int32_t bx, int32_t by) { action(bx, by, Action::Chord); }

cell* minesweeperindex::action(int32_t bx, int32_t by, Action what, bool questionMarks) {
  // Pixel -1 lies in cell -1, and pixel 31 in cell 1.
  play(Move{.action = what, .x = floorDiv(bx, cellPixels), .y = floorDiv(by, cellPixels)}, questionMarks);
  return nullptr;
}

MoveResult minesweeperindex::play(const Move& move, bool questionMarks) {
  MoveResult result;
  minesweeper* chunk = getgrid(floorDiv(move.x, width), floorDiv(move.y, height));
  // Where there is no chunk, reached stays false and every count is zero.
  if (!chunk) return result;
  const int32_t x = floorMod(move.x, width);
  const int32_t y = floorMod(move.y, height);
  const cell& target = chunk->map[x][y];
  // The flag counts 2 and the question mark 1, so a change in either one changes this number.
  const int32_t markBefore = target.marked * 2 + target.unknown;
  const int64_t uncoveredBefore = uncoveredcells;
  const int32_t flagsBefore = minesplaced;
  const int32_t overBefore = gameover;
  progressStatus("processing...");
  switch (move.action) {
    case Action::Reveal: chunk->reveal(x, y); break;
    case Action::Mark: chunk->mark(x, y, questionMarks); break;
    case Action::Chord: chunk->fastreveal(x, y); break;
  }
  progressHide();
  result.reached = true;
  result.opened = static_cast<int32_t>(uncoveredcells - uncoveredBefore);
  result.flags = minesplaced - flagsBefore;
  // target refers into the chunk's map, so here it shows the cell after the move.
  result.marked = target.marked * 2 + target.unknown != markBefore;
  // Ended is true only when this move is the one that ended the game.
  result.ended = overBefore == 0 && gameover != 0;
  result.won = result.ended && win != 0;
  return result;
}

void minesweeperindex::disamantle() {
  for (auto& chunk : gridlist) {
    // Back pointers are cleared so that no chunk or cell still reaches the game once it is freed.
    chunk->index = nullptr;
    for (int32_t dy = -1; dy <= 1; ++dy) {
      for (int32_t dx = -1; dx <= 1; ++dx) chunk->placeneighbour(dx, dy, nullptr);
    }
    for (auto& column : chunk->map) {
      for (cell& c : column) c.parent = nullptr;
    }
  }
  origin = nullptr;
  // gridlist is kept as it is, so the game still owns every chunk.
  chunkAt_.clear();
}

}  // namespace game
