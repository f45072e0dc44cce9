// Two copies of the game given the same ID lay the same mines for the same
// first click, and the daily board of a date is the same everywhere: the
// layouts below were worked out once and are pinned here, so a change to
// the generator, the drawing or the ID's form shows as a failure.
#include <string>
#include <vector>

#include "../game_fixture.h"
#include "game/board/game_board_id.h"
#include "game/kept/daily_board.h"
#include "game/noguess/placement.h"

namespace game::testing {
namespace {

using PlayedBoardId = GameTest;

// The board row by row, '*' a mine.
std::vector<std::string> rowsOf(const MineField& field) {
  std::vector<std::string> rows;
  for (int32_t y = 0; y < field.shape.height; ++y) {
    std::string row;
    for (int32_t x = 0; x < field.shape.width; ++x) row += field.mines[static_cast<size_t>(field.shape.index(x, y))] ? '*' : '.';
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> rowsOf(const minesweeperindex& game) { return rowsOf(mineLayoutOf(game)); }

void firstReveal(minesweeperindex& game, int32_t x, int32_t y) {
  game.play(Move{Action::Reveal, x, y, 0, MoveSource::Mouse});
}

const std::vector<std::string> seededBeginnerAt44{
    ".........", "........*", "**.......", "......*.*", ".........",
    ".........", "....*....", "......*..", "...*.*.*.",
};

TEST_F(PlayedBoardId, ASeedLaysThePinnedMinesForItsFirstClick) {
  const BoardIdRead read = parseBoardId(boardIdText(seededBoardId({9, 9, false}, 10, 20261214)));
  ASSERT_TRUE(read.id);
  for (const uint32_t clock : {1000u, 987654u}) {
    now = clock;
    auto game = newGameFromId(*read.id, {BoardSource::FromId}, services());
    firstReveal(*game, 4, 4);
    EXPECT_EQ(rowsOf(*game), seededBeginnerAt44);
    EXPECT_EQ(boardIdOf(*game), read.id);
  }
}

// An ordinary new game's ID, played again, is the same board.
TEST_F(PlayedBoardId, AnOrdinaryGamesIdPlaysItAgain) {
  auto played = minesweeper::newgameclassic(30, 16, 99, 0, services());
  const std::optional<BoardId> before = boardIdOf(*played);
  firstReveal(*played, 3, 12);
  ASSERT_TRUE(before);
  EXPECT_TRUE(before->seeded());
  EXPECT_EQ(boardIdOf(*played), before);
  now += 5000;
  auto again = newGameFromId(*parseBoardId(boardIdText(*before)).id, {BoardSource::FromId}, services());
  firstReveal(*again, 3, 12);
  EXPECT_EQ(rowsOf(*again), rowsOf(*played));
}

// A no-guess board is known only by its layout: the option cannot turn an
// ID's board into another, and the layout goes down wherever the first click is.
TEST_F(PlayedBoardId, ANoGuessBoardTravelsAsItsLayout) {
  auto played = minesweeper::newgameclassic(9, 9, 10, 0, services());
  played->setNoGuess(true);
  EXPECT_FALSE(boardIdOf(*played)) << "no layout before the first click";
  firstReveal(*played, 2, 6);
  const std::optional<BoardId> id = boardIdOf(*played);
  ASSERT_TRUE(id);
  EXPECT_FALSE(id->seeded());
  EXPECT_TRUE(id->noGuess);
  EXPECT_EQ(std::make_pair(id->startX, id->startY), std::make_pair(2, 6));
  auto again = newGameFromId(*parseBoardId(boardIdText(*id)).id, {BoardSource::FromId}, services());
  again->setNoGuess(false);
  EXPECT_EQ(boardIdOf(*again), id);
  firstReveal(*again, 0, 0);
  EXPECT_EQ(rowsOf(*again), rowsOf(*played));
  EXPECT_EQ(kindOf(*again).noGuess, true);
}

TEST_F(PlayedBoardId, TheNoGuessOptionLeavesASeededIdAlone) {
  const BoardId id = seededBoardId({9, 9, false}, 10, 20261214);
  auto game = newGameFromId(id, {BoardSource::FromId}, services());
  game->setNoGuess(true);
  firstReveal(*game, 4, 4);
  EXPECT_EQ(rowsOf(*game), seededBeginnerAt44);
}

struct DailyCase {
  Date date;
  const NamedBoard* board;
  uint32_t seed;
};

TEST(DailyBoard, SeedsArePinnedForTwoDates) {
  const DailyCase cases[] = {
      {{2026, 12, 14}, &beginnerBoard, 1765621001},     {{2026, 12, 14}, &intermediateBoard, 85934176},
      {{2026, 12, 14}, &expertBoard, 169899952},       {{2027, 3, 1}, &beginnerBoard, 537448640},
      {{2027, 3, 1}, &intermediateBoard, 19361048},   {{2027, 3, 1}, &expertBoard, 405230257},
  };
  for (const DailyCase& each : cases) {
    SCOPED_TRACE(dateText(each.date) + " " + each.board->key);
    EXPECT_EQ(dailySeed(dayOfDate(each.date), *each.board), each.seed);
  }
}

TEST(DailyBoard, LayoutsArePinnedForTwoDates) {
  const BoardId first = dailyBoardId(dayOfDate({2026, 12, 14}), beginnerBoard);
  EXPECT_EQ(rowsOf(MineField{first.shape, first.layout}),
            (std::vector<std::string>{".........", "......*..", "......*..", ".........", "........*", ".**......",
                                      ".*.*.....", "...*.....", "*...*...."}));
  const BoardId second = dailyBoardId(dayOfDate({2027, 3, 1}), beginnerBoard);
  EXPECT_EQ(rowsOf(MineField{second.shape, second.layout}),
            (std::vector<std::string>{".........", "......*..", ".......*.", ".......*.", ".........", ".........",
                                      "..*......", "*..*.....", "*.**.*..."}));
  EXPECT_EQ(boardIdText(dailyBoardId(dayOfDate({2027, 3, 1}), expertBoard)).substr(0, 40), "L-30x15x99-03GJ2G92083K08805404G1S6AP000");
  for (const BoardId& id : {first, second}) {
    EXPECT_EQ(std::make_pair(id.startX, id.startY), std::make_pair(4, 4));
    EXPECT_EQ(id.mines, 10);
  }
}

TEST(DailyBoard, CountsDaysAsTheCalendarDoes) {
  const struct {
    Date date;
    int32_t day;
  } cases[] = {{{1970, 1, 1}, 0}, {{1969, 12, 31}, -1}, {{2000, 2, 29}, 11016}, {{2000, 3, 1}, 11017},
               {{2026, 12, 14}, 20801}, {{2100, 3, 1}, 47541}};
  for (const auto& each : cases) {
    SCOPED_TRACE(dateText(each.date));
    EXPECT_EQ(dayOfDate(each.date), each.day);
    EXPECT_EQ(dateOfDay(each.day), each.date);
  }
  EXPECT_EQ(dayOfSeconds(0), 0);
  EXPECT_EQ(dayOfSeconds(86399), 0);
  EXPECT_EQ(dayOfSeconds(86400), 1);
  EXPECT_EQ(dayOfSeconds(-1), -1);
}

}  // namespace
}  // namespace game::testing
