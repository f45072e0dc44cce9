#pragma once
// Daily boards: one beginner, one intermediate and one expert board a UTC
// date, the same for every player, worked out from the date and the level
// alone.
//
// Version 1: the text "minesweeper-orlendis daily 1 <yyyy-mm-dd> <level>"
// (level "beginner", "intermediate" or "expert") is hashed by 64-bit FNV-1a
// and the hash mixed by one SplitMix64 step; the seed is 1 + that mod
// (2^31 - 2), a state of game::Random. The mines are drawn from it as a new
// game draws them (classic_draw.h) for a first click at the middle cell
// (width / 2, height / 2), which is the board's start. A later version
// changes the text, so no old date's board ever changes.
#include <array>
#include <cstdint>

#include "game/board/board_id.h"
#include "game/board/board_kind.h"
#include "game/kept/records.h"

namespace game {

inline constexpr int32_t dailyBoardVersion = 1;
inline constexpr std::array<NamedBoard, 3> dailyBoards{beginnerBoard, intermediateBoard, expertBoard};

uint32_t dailySeed(int32_t day, const NamedBoard& board);
BoardId dailyBoardId(int32_t day, const NamedBoard& board);

// Days since 1970-01-01 and the calendar date, both ways (proleptic
// Gregorian, as UTC counts them).
Date dateOfDay(int32_t day);
int32_t dayOfDate(const Date& date);
// The UTC day of a time in seconds since 1970-01-01 UTC.
int32_t dayOfSeconds(int64_t seconds);

}  // namespace game
