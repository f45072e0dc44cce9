#pragma once
// The numbers of the RMV format shared by its reader and its writer.
#include <cstdint>
#include <string>

#include "game/board/move.h"
#include "game/board/mine_field.h"

namespace game::rmv {

inline constexpr uint8_t signature[4] = {'*', 'r', 'm', 'v'};

enum Event : uint8_t {
  TimestampChange = 0,
  MouseMove = 1,
  LeftDown = 2,
  LeftUp = 3,
  RightDown = 4,
  RightUp = 5,
  MiddleDown = 6,
  MiddleUp = 7,
  Pressed = 9,
  PressedQuestion = 10,
  Closed = 11,
  QuestionMark = 12,
  Flag = 13,
  Open = 14,
  Blast = 15,
  Win = 16,
  OtherEnd = 17,
  OpenZero = 18,  // open_0 .. open_8 follow
  OpenBlast = 27,
  ReducedMove = 28,
};

// Position of each property in the properties section.
enum Property : uint8_t { Marks, NonFlagging, Mode, Level, BbbvLow, BbbvHigh, SquareSize };

inline constexpr uint8_t modeNormal = 0, modeStrongSolvable = 6;
inline constexpr uint8_t levelCustom = 3;
inline constexpr int32_t squarePixels = 16;
// Version 1 positions count from the window's client area.
inline constexpr int32_t version1OffsetX = 12, version1OffsetY = 56;
// Game times are three bytes of milliseconds.
inline constexpr uint32_t longestTime = (1u << 24) - 1;
// The game's own files name it in the clone_name extension property; its
// buttons are read by its own rules.
inline constexpr char cloneName[] = "Minesweeper Orlendis Demo";
// nFlags: the buttons held.
inline constexpr uint8_t leftHeld = 1, rightHeld = 2, middleHeld = 16;

// The three ranked boards' level numbers (0, 1, 2) and kinds.
struct RankedBoard {
  int32_t width, height, mines;
  const char* kind;
};
inline constexpr RankedBoard rankedBoards[3] = {
    {8, 8, 10, "beginner-ranked"}, {16, 16, 40, "intermediate-ranked"}, {30, 16, 99, "expert-ranked"}};

// The level of a board: 0 to 2 for the ranked boards, else custom.
inline uint8_t levelOf(const BoardShape& shape, int32_t mines) {
  for (uint8_t level = 0; level < 3; ++level) {
    const RankedBoard& ranked = rankedBoards[level];
    if (!shape.wrap && shape.width == ranked.width && shape.height == ranked.height && mines == ranked.mines) {
      return level;
    }
  }
  return levelCustom;
}

// The kind a replay file's board is kept as: a ranked board's name, else
// "custom-WxHxM".
inline std::string kindOfPlainBoard(const MineField& layout) {
  const int32_t mines = layout.mineCount();
  const uint8_t level = levelOf(layout.shape, mines);
  if (level != levelCustom) return rankedBoards[level].kind;
  return "custom-" + std::to_string(layout.shape.width) + "x" + std::to_string(layout.shape.height) + "x" +
         std::to_string(mines);
}

}  // namespace game::rmv
