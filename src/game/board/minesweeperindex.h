#pragma once
// The board model. Its names are the game's own, fixed long ago:
//   minesweeperindex  the game: every chunk, the mode, counters, times, outcome
//   minesweeper       one chunk of 5 x 5 cells, linked to its eight neighbours
//   gridlist          the game's chunks in creation order; the game owns them
//   go                1 once the game is under way (a classic board places its
//                     mines at the first reveal, so it starts at 0)
//   updated           the chunk changed since the renderer last drew its picture (stale)
//   disamantle        unlinks everything before the game is freed
// The model is called, never calling: option values arrive as arguments, and
// the clock and the progress display come in as `Services` at creation.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/board/board_id.h"
#include "game/board/chunk_table.h"
#include "game/board/minesweeper.h"
#include "game/board/random.h"
#include "game/board/services.h"
#include "game/board/move.h"

namespace game {

inline constexpr int32_t modeInfinite = 0;
inline constexpr int32_t modeClassic = 10;
inline constexpr int32_t modeClassicWrap = 11;

// The game: every chunk, the mode, the counters, the times and the outcome.
struct minesweeperindex {
  int32_t width = 0, height = 0;  // chunk size, 5 x 5
  minesweeper* origin = nullptr;
  int32_t levelorigin = 0;
  std::vector<std::unique_ptr<minesweeper>> gridlist;  // creation order, origin first
  int32_t gameover = 0;
  int32_t score = 0;
  int32_t scoredisplay = 0;
  int32_t uncoveredlevel = 0;
  int32_t gamemode = 0;
  int32_t totalwidth = 0, totalheight = 0;
  int32_t totalcells = 0;
  int32_t totalmines = 0;
  int32_t minesplaced = 0;
  uint32_t starttime = 0, endtime = 0;  // clock readings; subtract as unsigned
  int32_t go = 0;
  int32_t win = 0;
  int32_t noguess = 0;  // 1: mines placed so the board opens without a guess
  int32_t ranked = 0;   // 1: started as a ranked board (see board_kind.h)
  Services services;  // clock and progress display, from whoever started the game
  Random random;      // seeded from the clock when the game starts
  // The generator's state right after seeding: with the order the chunks
  // were made in, it grows the same infinite board again.
  uint32_t startRandomState = 1;
  // Where the board came from. A board laid out in advance (from its ID, or
  // a daily board) puts these mines down at the first reveal instead of
  // drawing them; its start cell is where it is meant to be opened.
  BoardOrigin boardOrigin;
  std::optional<MineField> presetLayout;
  int32_t startX = -1, startY = -1;  // the preset's start, else the first reveal
  // The mines were drawn from startRandomState at the first reveal, so the
  // seed and that cell say the whole board.
  bool seededDraw = false;
  // A no-guess board was asked for and none was found in time, so the mines
  // were placed as usual (and noguess cleared); the shell tells the player.
  bool noGuessNotFound = false;
  // Cells uncovered since this object was made, mines included; a move's
  // result is the change it makes. Not part of a kept game.
  int64_t uncoveredcells = 0;

  void init(minesweeper* origin, int32_t width, int32_t height, int32_t levelorigin, int32_t gamemode);
  void initclassic(minesweeper* origin, int32_t totalwidth, int32_t totalheight, int32_t totalmines,
                   int32_t wrap);
  void placeminesclassic(int32_t gx, int32_t gy);
  void checkwin();
  void registerchunk(minesweeper* chunk);  // takes ownership; links it with its neighbours
  // A new chunk of an infinite board at chunk index (px, py), its mines drawn
  // now at the density of its place, as a flood reaching it would make it.
  minesweeper* makechunk(int32_t px, int32_t py);
  minesweeper* getgrid(int32_t x, int32_t y) const;
  // The cell at global cell coordinates: chunk and place by division rounding
  // toward minus infinity, so cell -1 is the last of chunk -1. Null where no
  // chunk has been made (or off a classic board).
  cell* cellAt(int32_t x, int32_t y) const;
  cell* getcell(minesweeper* chunk, int32_t x, int32_t y);
  // all = 1 marks every chunk stale; the renderer redraws stale pictures as it draws them.
  void doimageupdate(int32_t all);
  // The one entry of the player's actions: the move's action on its cell,
  // found as the pixel entry points find theirs. It does not check for a win
  // (the shell does, once per pass) nor refuse a game that is over.
  MoveResult play(const Move& move, bool questionMarks = true);
  // Board-pixel entry points of the player's clicks, thin wrappers over play.
  void reveal(int32_t bx, int32_t by);
  void mark(int32_t bx, int32_t by, bool questionMarks = true);
  void fastreveal(int32_t bx, int32_t by);
  cell* action(int32_t bx, int32_t by, Action what, bool questionMarks = true);
  void disamantle();
  void reserveChunks(size_t count);  // room for that many chunks, so that adding them never rehashes

  bool classic() const { return gamemode >= modeClassic; }
  // No-guess placement asked for or not; only a classic board still waiting
  // for its first reveal changes, as one under way has its mines.
  void setNoGuess(bool on);
  void setRanked(bool on) { ranked = on ? 1 : 0; }
  // Whether a no-guess board was asked for and none found, told once.
  bool takeNoGuessNotFound();
  uint32_t millisecs() const { return services.clock(); }
  // The game's clock: milliseconds since its timer started, stopped at the
  // end; 0 on a classic board before its first reveal.
  uint32_t timePlayed() const;
  // What a new game seeds its generator with: the clock, unless a seed is fixed.
  uint32_t startSeed() const { return services.fixedSeed ? *services.fixedSeed : millisecs(); }
  // Progress of long operations; nothing happens without a display.
  void progressStatus(const char* text) const;
  void progressStep(double fraction) const;
  void progressHide() const;

 private:
  void adopt(minesweeper* chunk);  // takes ownership without linking (the origin)
  ChunkTable chunkAt_;  // (px, py) -> chunk, beside gridlist
};

}  // namespace game
