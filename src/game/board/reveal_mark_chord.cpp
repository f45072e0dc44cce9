#include <vector>

#include "game/board/minesweeperindex.h"

namespace game {
namespace {

// The outside of a bounded board: a safe, covered cell of no chunk. Callers
// may set its clickable; that must reach nothing, so it is blanked again at
// every lookup.
cell* blankCell() {
  thread_local cell blank;
  blank = cell{};
  return &blank;
}

// A look-up one cell past the border towards a chunk that is not linked.
cell* cellOfMissingNeighbour(minesweeper& chunk, int32_t x, int32_t y, int32_t dx, int32_t dy) {
  if (chunk.index->gamemode == modeClassic) return blankCell();
  chunk.request(dx, dy);
  return &chunk.grid[dx + 1][dy + 1]->map[x - dx * chunk.width][y - dy * chunk.height];
}

// The accessors of the model, kept small and beside the flood opening so the
// compiler inlines them into its inner loop, which calls them some twenty
// times a cell.
inline cell* linkedCell(minesweeper& chunk, int32_t x, int32_t y) {
  const int32_t dx = x >= chunk.width ? 1 : (x < 0 ? -1 : 0);
  const int32_t dy = y >= chunk.height ? 1 : (y < 0 ? -1 : 0);
  if (dx == 0 && dy == 0) return &chunk.map[x][y];
  minesweeper* n = chunk.grid[dx + 1][dy + 1];
  if (!n) return cellOfMissingNeighbour(chunk, x, y, dx, dy);
  // One cell past the border at most, so a single correction per axis wraps it.
  return &n->map[x - dx * chunk.width][y - dy * chunk.height];
}

inline bool onBoard(const minesweeper& chunk, int32_t x, int32_t y) {
  const minesweeperindex& game = *chunk.index;
  const int64_t gx = int64_t{x} + int64_t{chunk.px} * chunk.width;
  const int64_t gy = int64_t{y} + int64_t{chunk.py} * chunk.height;
  return gx >= 0 && gx < game.totalwidth && gy >= 0 && gy < game.totalheight;
}

inline cell* cellOf(minesweeper& chunk, int32_t x, int32_t y) {
  // A wrap-around board wraps only what lies beyond its edges.
  if (chunk.index->gamemode == modeClassicWrap && !onBoard(chunk, x, y)) return chunk.index->getcell(&chunk, x, y);
  return linkedCell(chunk, x, y);
}

inline bool inRange(const minesweeper& chunk, int32_t x, int32_t y) {
  return !chunk.index->classic() || onBoard(chunk, x, y);
}

int32_t saturate(int64_t value) {
  if (value > INT32_MAX) return INT32_MAX;
  if (value < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(value);
}

constexpr size_t keptFloodFrames = 1 << 16;

// A revealed cell whose clue is 0 and whose neighbours the flood is still visiting.
struct PendingFlood {
  cell* around[9];  // the cell's 3 x 3 square in row order, as its chunk sees it
  cell* revealed;
  uint32_t floodable;  // bit k: neighbour k may be opened from here
  int32_t next;        // next neighbour to visit, 0..8
};

// The 3 x 3 square around (x, y) in row order. Look-ups that create chunks
// happen in that order too, because it decides each chunk's random draws.
void lookAround(minesweeper& chunk, int32_t x, int32_t y, cell** around) {
  int32_t k = 0;
  const bool wraps = chunk.index->gamemode == modeClassicWrap;
  if (!wraps || (onBoard(chunk, x - 1, y - 1) && onBoard(chunk, x + 1, y + 1))) {
    // Through the links while every chunk of the square is already there.
    int32_t column[3], columnChunk[3], row[3], rowChunk[3];
    for (int32_t i = 0; i < 3; ++i) {
      const int32_t xx = x - 1 + i, yy = y - 1 + i;
      columnChunk[i] = xx < 0 ? -1 : (xx >= chunk.width ? 1 : 0);
      rowChunk[i] = yy < 0 ? -1 : (yy >= chunk.height ? 1 : 0);
      column[i] = xx - columnChunk[i] * chunk.width;
      row[i] = yy - rowChunk[i] * chunk.height;
    }
    for (; k < 9; ++k) {
      minesweeper* holder = chunk.grid[columnChunk[k % 3] + 1][rowChunk[k / 3] + 1];
      if (!holder) break;
      around[k] = &holder->map[column[k % 3]][row[k / 3]];
    }
  }
  for (; k < 9; ++k) around[k] = cellOf(chunk, x - 1 + k % 3, y - 1 + k / 3);
}

// Which neighbours of (x, y) the flood may open: all of them on a boundless or
// wrap-around board, those on the board otherwise.
uint32_t floodableAround(const minesweeper& chunk, int32_t x, int32_t y) {
  const minesweeperindex& game = *chunk.index;
  if (game.gamemode != modeClassic) return 0x1FF;
  const int64_t left = int64_t{chunk.px} * chunk.width + x - 1;
  const int64_t top = int64_t{chunk.py} * chunk.height + y - 1;
  uint32_t columns = 0, rows = 0;
  for (int32_t i = 0; i < 3; ++i) {
    if (left + i >= 0 && left + i < game.totalwidth) columns |= 0x49u << i;  // bits i, i + 3, i + 6
    if (top + i >= 0 && top + i < game.totalheight) rows |= 0x7u << (3 * i);
  }
  return columns & rows;
}

bool revealable(const cell& c) { return c.uncovered == 0 && c.clickable != 0 && c.marked == 0 && c.unknown == 0; }

void countSafeCell(minesweeper& chunk, int32_t clue) {
  minesweeperindex& game = *chunk.index;
  if (game.totalcells > INT32_MIN) --game.totalcells;
  const int64_t board = int64_t{game.totalwidth} * game.totalheight;
  if (game.services.progress) {
    // A boundless board has no size to measure progress against.
    game.progressStep(board > 0 ? 1.0 - static_cast<double>(game.totalcells) / static_cast<double>(board) : -1.0);
  }
  if (!game.classic()) game.score = saturate(int64_t{game.score} + int64_t{clue} * game.levelorigin);
  if (chunk.level > game.uncoveredlevel) game.uncoveredlevel = chunk.level;
}

void explode(minesweeperindex& game) {
  game.gameover = 1;
  game.win = 0;
  game.endtime = game.millisecs();
  game.doimageupdate(1);
}

// Uncovers c, which the chunk sees at (x, y): its clue, the touch of its
// square, then score and level or the loss. `around` receives the square.
// Returns whether the clue is 0, so that the flood goes on from the cell.
bool uncover(minesweeper& chunk, cell& c, int32_t x, int32_t y, cell** around) {
  lookAround(chunk, x, y, around);
  int32_t count = 0;
  for (int32_t k = 0; k < 9; ++k) {
    around[k]->clickable = 1;
    count += around[k]->mine;
  }
  c.minearound = count;
  c.uncovered = 1;
  ++chunk.index->uncoveredcells;
  if (c.mine == 0) countSafeCell(chunk, count);
  if (c.mine != 0) explode(*chunk.index);
  if (count == 0) return true;
  c.parent->updated = 1;
  return false;
}

}  // namespace

cell* minesweeper::getcell(int32_t x, int32_t y) { return cellOf(*this, x, y); }

int32_t minesweeper::inrange(int32_t x, int32_t y) const { return inRange(*this, x, y) ? 1 : 0; }

cell* minesweeperindex::getcell(minesweeper* chunk, int32_t x, int32_t y) {
  int32_t gx = x + chunk->px * width;
  int32_t gy = y + chunk->py * height;
  if (gx < 0) gx += totalwidth;
  if (gy < 0) gy += totalheight;
  if (gx >= totalwidth) gx -= totalwidth;
  if (gy >= totalheight) gy -= totalheight;
  // Chunks are always 5 x 5; the constant divisor keeps this the cheap kind of division.
  constexpr int32_t side = minesweeper::side;
  const int32_t cx = gx / side;
  const int32_t cy = gy / side;
  // Every chunk of a classic board exists and is linked, so a target next to
  // the asking chunk is one link away; only a wrap across an edge needs the map.
  const int32_t dx = cx - chunk->px;
  const int32_t dy = cy - chunk->py;
  minesweeper* target = (dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1) ? chunk->grid[dx + 1][dy + 1] : getgrid(cx, cy);
  return &target->map[gx % side][gy % side];
}

// The flood opening runs on an explicit stack: each pending frame visits its
// neighbours in row order and a neighbour's own flood completes before the
// next neighbour is looked at, the same depth-first order as nesting the
// reveals, without the nesting's unbounded call depth.
void minesweeper::reveal(int32_t x, int32_t y) {
  if (!inRange(*this, x, y)) return;
  if (index->go == 0 && index->classic()) startgameclassic(x, y);
  cell* c = cellOf(*this, x, y);
  if (!revealable(*c)) return;
  // The stack keeps its storage between openings, up to the size of the
  // largest classic opening; growing it afresh each time costs more than the
  // opening itself.
  thread_local std::vector<PendingFlood> spare;
  std::vector<PendingFlood> pending;
  pending.swap(spare);
  pending.clear();
  pending.emplace_back();
  if (!uncover(*this, *c, x, y, pending.back().around)) {
    pending.swap(spare);
    return;
  }
  pending.back().revealed = c;
  pending.back().floodable = floodableAround(*this, x, y);
  pending.back().next = 0;
  while (!pending.empty()) {
    PendingFlood& top = pending.back();
    if (top.next == 9) {
      top.revealed->parent->updated = 1;
      pending.pop_back();
      continue;
    }
    const int32_t k = top.next++;
    if ((top.floodable >> k & 1u) == 0) continue;
    cell& n = *top.around[k];
    // The neighbour is revealed by its own chunk at its own coordinates. It
    // lies on the board and the game is under way, so only its state can
    // refuse it.
    if (!revealable(n)) continue;
    minesweeper& owner = *n.parent;
    PendingFlood& opened = pending.emplace_back();
    if (uncover(owner, n, n.x, n.y, opened.around)) {
      opened.revealed = &n;
      opened.floodable = floodableAround(owner, n.x, n.y);
      opened.next = 0;
    } else {
      pending.pop_back();
    }
  }
  if (pending.capacity() <= keptFloodFrames) pending.swap(spare);
}

void minesweeper::mark(int32_t x, int32_t y, bool questionMarks) {
  if (inrange(x, y) == 0 || index->go == 0) return;
  cell* c = getcell(x, y);
  if (c->uncovered != 0 || c->clickable == 0) return;
  if (c->marked != 0) {
    c->marked = 0;
    if (questionMarks) c->unknown = 1;
    --index->minesplaced;
  } else if (c->unknown != 0) {
    c->unknown = 0;
  } else if (!index->classic() || index->minesplaced < index->totalmines) {
    c->marked = 1;
    ++index->minesplaced;
  }
  updated = 1;
}

void minesweeper::fastreveal(int32_t x, int32_t y) {
  if (inrange(x, y) == 0 || index->go == 0) return;
  const cell* c = getcell(x, y);
  if (c->uncovered == 0) return;
  const int32_t clue = c->minearound;
  int32_t flags = 0;
  for (int32_t yy = y - 1; yy <= y + 1; ++yy) {
    for (int32_t xx = x - 1; xx <= x + 1; ++xx) flags += getcell(xx, yy)->marked;
  }
  if (flags != clue) return;
  for (int32_t yy = y - 1; yy <= y + 1; ++yy) {
    for (int32_t xx = x - 1; xx <= x + 1; ++xx) {
      if (inrange(xx, yy) != 0) {
        reveal(xx, yy);
      } else if (index->gamemode == modeClassicWrap) {
        cell* n = index->getcell(this, xx, yy);
        n->parent->reveal(n->x, n->y);
      }
    }
  }
}

}  // namespace game
