#pragma once
// Board kinds: every number that says what boards the game has, written once.
// The named boards of the menus, the limits of a custom board, how dense a
// classic board and each chunk of a boundless one is, and how far a view may
// stray. The game, the saved game, the records, the dialogs and the renderer
// all read them from here.
#include <array>
#include <compare>
#include <cstdint>

namespace game {

struct minesweeperindex;

// A kind of board: what a new game of the same kind is built from, and what
// records are kept apart by.
struct BoardKind {
  bool infinite = false;
  int32_t width = 0, height = 0, mines = 0;  // classic boards
  bool wrap = false;                          // classic boards
  int32_t startLevel = 0;                     // infinite games
  bool noGuess = false;
  // One of the boards every competition program shares, kept apart from a
  // original board of the same size so that its figures compare with theirs.
  bool ranked = false;

  static BoardKind classic(int32_t width, int32_t height, int32_t mines, bool wrap, bool noGuess = false);
  static BoardKind endless(int32_t startLevel, bool noGuess = false);

  auto operator<=>(const BoardKind&) const = default;
};

// The kind a game is of; its noGuess says how its mines were placed, its
// ranked whether it was started as a ranked board.
BoardKind kindOf(const minesweeperindex& game);

// A classic board of the Classic menu.
struct NamedBoard {
  const char* key;   // in the records file
  const char* name;  // in the records window
  int32_t width, height, mines;
  bool wrap;
  bool ranked = false;

  BoardKind kind() const {
    BoardKind made = BoardKind::classic(width, height, mines, wrap);
    made.ranked = ranked;
    return made;
  }
};

// In the Classic menu's order.
inline constexpr NamedBoard beginnerBoard{"beginner", "Beginner", 9, 9, 10, false};
inline constexpr NamedBoard intermediateBoard{"intermediate", "Intermediate", 16, 16, 40, false};
inline constexpr NamedBoard expertBoard{"expert", "Expert", 30, 15, 99, false};
inline constexpr NamedBoard wrapAroundBoard{"wrap-around", "Wrap-around", 12, 12, 20, true};
inline constexpr std::array<NamedBoard, 4> namedBoards{beginnerBoard, intermediateBoard, expertBoard,
                                                        wrapAroundBoard};

// The Classic menu's "Ranked boards": the sizes the world rankings use.
inline constexpr NamedBoard rankedBeginnerBoard{"beginner-ranked", "Ranked beginner", 8, 8, 10, false, true};
inline constexpr NamedBoard rankedIntermediateBoard{"intermediate-ranked", "Ranked intermediate", 16, 16, 40, false,
                                                    true};
inline constexpr NamedBoard rankedExpertBoard{"expert-ranked", "Ranked expert", 30, 16, 99, false, true};
inline constexpr std::array<NamedBoard, 3> rankedBoards{rankedBeginnerBoard, rankedIntermediateBoard,
                                                         rankedExpertBoard};

// The starting levels of the Infinite menu.
inline constexpr int32_t infiniteBeginnerLevel = 10;
inline constexpr int32_t infiniteNormalLevel = 15;

// The boards a classic game can have: 5 to 200 cells a side and at most
// (width - 1) x (height - 1) mines, never above 9999, which always leaves the
// first click's 3 x 3 square free.
inline constexpr int32_t smallestSide = 5;
inline constexpr int32_t largestSide = 200;
inline constexpr int32_t mostMinesEver = 9999;
int32_t mostMines(int32_t width, int32_t height);
bool validBoard(int32_t width, int32_t height, int32_t mines);
// The nearest board the game can build: sides and mines brought within the limits.
BoardKind limitClassicBoard(int32_t width, int32_t height, int32_t mines, bool wrap);

// A classic board's mine density in whole percent, its `levelorigin`.
int32_t classicDensity(int32_t width, int32_t height, int32_t mines);

// Infinite starting levels: above 100 every chunk is all mines, and far below
// 0 one click would open an endless-seeming field of empty chunks.
inline constexpr int32_t farthestStartLevel = 100;
// The density law of the boundless board: the starting level plus the
// distance of chunk (px, py) from the centre counted across plus down. The
// distance only adds, so only the top can overflow; it saturates there.
int32_t chunkLevel(int32_t startLevel, int32_t px, int32_t py);

// How far from the board's origin a view offset may lie, in board pixels, so
// that screen arithmetic never overflows.
inline constexpr double farthestView = 1e9;

}  // namespace game
