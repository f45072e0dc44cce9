#include "game/kept/daily_board.h"

#include <string>

#include "game/board/classic_draw.h"
#include "game/board/random.h"

namespace game {
namespace {

uint64_t fnv1a64(const std::string& text) {
  uint64_t hash = 14695981039346656037ull;
  for (const char c : text) hash = (hash ^ static_cast<uint8_t>(c)) * 1099511628211ull;
  return hash;
}

uint64_t splitMix64(uint64_t x) {
  x += 0x9e3779b97f4a7c15ull;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ull;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

}  // namespace

uint32_t dailySeed(int32_t day, const NamedBoard& board) {
  const std::string text = "minesweeper-orlendis daily " + std::to_string(dailyBoardVersion) + " " +
                           dateText(dateOfDay(day)) + " " + board.key;
  return static_cast<uint32_t>(1 + splitMix64(fnv1a64(text)) % 2147483646u);
}

BoardId dailyBoardId(int32_t day, const NamedBoard& board) {
  Random random;
  random.seed(dailySeed(day, board));
  const BoardShape shape{board.width, board.height, board.wrap};
  const int32_t startX = board.width / 2, startY = board.height / 2;
  return laidOutBoardId(drawClassicMines(shape, board.mines, random, startX, startY), startX, startY, false);
}

// Howard Hinnant's civil-from-days and days-from-civil.
Date dateOfDay(int32_t day) {
  const int64_t z = int64_t{day} + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp < 10 ? mp + 3 : mp - 9;
  const int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
  return {static_cast<int32_t>(y), static_cast<int32_t>(m), static_cast<int32_t>(d)};
}

int32_t dayOfDate(const Date& date) {
  const int64_t y = int64_t{date.year} - (date.month <= 2 ? 1 : 0);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t mp = date.month > 2 ? date.month - 3 : date.month + 9;
  const int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<int32_t>(era * 146097 + doe - 719468);
}

int32_t dayOfSeconds(int64_t seconds) {
  constexpr int64_t secondsADay = 86400;
  return static_cast<int32_t>((seconds >= 0 ? seconds : seconds - secondsADay + 1) / secondsADay);
}

}  // namespace game
