#include "app/access/board_reading.h"

#include <algorithm>

#include "game/board/geometry.h"
#include "render/board_geometry.h"
#include "render/time_format.h"

namespace app {
namespace {

// Every copy of a wrap-around board shows the board itself.
void wrapOntoBoard(const game::minesweeperindex& game, int32_t& row, int32_t& column) {
  if (game.gamemode != game::modeClassicWrap || game.totalwidth <= 0 || game.totalheight <= 0) return;
  row = game::floorMod(row, game.totalheight);
  column = game::floorMod(column, game.totalwidth);
}

// The cells of one axis whose squares overlap [0, extent) of the canvas.
struct Span {
  int first = 0, count = 0, start = 0;  // start: canvas pixel of the first cell
};
Span cellsInView(double scroll, int extent) {
  const int origin = render::screenOrigin(render::viewOffset(scroll));
  const int first = game::floorDiv(-origin, game::cellPixels);
  const int last = game::floorDiv(extent - 1 - origin, game::cellPixels);
  return {first, last - first + 1, origin + first * game::cellPixels};
}

// A bounded board shows nothing past its edges.
void clipToBoard(Span& span, int boardCells) {
  const int first = std::max(span.first, 0);
  const int end = std::min(span.first + span.count, boardCells);
  span.start += (first - span.first) * game::cellPixels;
  span.first = first;
  span.count = std::max(end - first, 0);
}

std::string seconds(int64_t count) { return std::to_string(count) + (count == 1 ? " second" : " seconds"); }

std::string timeFigure(const game::minesweeperindex& game) {
  const uint32_t played = game.timePlayed();
  if (game.gameover != 0 && game.win != 0) return "Time: " + render::formatTime(static_cast<int32_t>(played));
  return "Time: " + seconds(played / 1000);
}

}  // namespace

std::string cellState(const game::minesweeperindex& game, int32_t row, int32_t column) {
  wrapOntoBoard(game, row, column);
  // An infinite board's chunk that nobody has looked at yet is still covered.
  const game::cell* c = game.cellAt(column, row);
  if (!c) return "covered";
  if (c->uncovered == 0) {
    if (c->marked != 0) return "flagged";
    return c->unknown != 0 ? "question mark" : "covered";
  }
  if (c->mine != 0) return "mine";
  return c->minearound == 0 ? "empty" : std::to_string(c->minearound);
}

std::string cellName(const game::minesweeperindex& game, int32_t row, int32_t column) {
  std::string state = cellState(game, row, column);
  wrapOntoBoard(game, row, column);
  // Counted from 1, as a player counts; int64 so the farthest cell cannot overflow.
  return state + ", row " + std::to_string(int64_t{row} + 1) + ", column " + std::to_string(int64_t{column} + 1);
}

gui::BoardArea boardAreaInView(const game::minesweeperindex& game, const render::View& view, int width, int height) {
  Span columns = cellsInView(view.scrollX, width);
  Span rows = cellsInView(view.scrollY, height);
  if (game.gamemode == game::modeClassic) {
    clipToBoard(columns, game.totalwidth);
    clipToBoard(rows, game.totalheight);
  }
  return {rows.first, columns.first, rows.count, columns.count, columns.start, rows.start, game::cellPixels};
}

BoardReading::BoardReading(const GameSession& session, const render::View& view, const settings::Options& options,
                           int canvasWidth, int canvasHeight)
    : session_(session), view_(view), options_(options), canvasWidth_(canvasWidth), canvasHeight_(canvasHeight) {}

// Between two games the session holds none; nothing can be read then.
bool BoardReading::hasGame() const { return session_.currentOrigin() != nullptr; }

gui::BoardArea BoardReading::area() const {
  if (hidden_ || !hasGame()) return {};
  return boardAreaInView(session_.game(), view_, canvasWidth_, canvasHeight_);
}

std::string BoardReading::cellName(int row, int column) const {
  return hasGame() ? app::cellName(session_.game(), row, column) : std::string();
}

// The figures the HUD shows, in its order from left to right.
std::vector<std::string> BoardReading::figures() const {
  if (!hasGame()) return {};
  const game::minesweeperindex& game = session_.game();
  if (!game.classic()) {
    return {"Level: " + std::to_string(game.uncoveredlevel), "Score: " + std::to_string(game.score)};
  }
  std::vector<std::string> shown{"Mines left: " + std::to_string(int64_t{game.totalmines} - game.minesplaced)};
  if (options_.hideTimerHud == 0 || game.gameover != 0) shown.push_back(timeFigure(game));
  return shown;
}

std::string BoardReading::status() const {
  if (!hasGame()) return {};
  const game::minesweeperindex& game = session_.game();
  if (game.gameover == 0) return hidden_ ? "Paused" : "Playing";
  if (game.win != 0) return "You won. Time: " + render::formatTime(static_cast<int32_t>(game.timePlayed()));
  return "A mine went off. Game over.";
}

}  // namespace app
