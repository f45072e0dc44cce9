#pragma once
// The board as a screen reader reads it: the cells in view by state and
// place, the HUD's figures with their labels, and how the game stands. It
// reads the game and the view and decides nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "app/session/game_session.h"
#include "game/board/minesweeperindex.h"
#include "options/options.h"
#include "platform/gui/gui.h"
#include "render/frame_input.h"

namespace app {

// What the cell at (row, column) of the board's plane shows: "covered",
// "flagged", "question mark", "empty", "mine" or its number. A wrap-around
// board's copies show the cells they copy.
std::string cellState(const game::minesweeperindex& game, int32_t row, int32_t column);
// The state, then the place as the player counts it: "3, row 4, column 7".
std::string cellName(const game::minesweeperindex& game, int32_t row, int32_t column);
// The cells a canvas of that size shows; a bounded board's area ends at its edges.
gui::BoardArea boardAreaInView(const game::minesweeperindex& game, const render::View& view, int width, int height);

class BoardReading : public gui::BoardReader {
 public:
  // Reads what is current at each question; everything given must outlive it.
  BoardReading(const GameSession& session, const render::View& view, const settings::Options& options,
               int canvasWidth, int canvasHeight);

  // A paused game hides its board, from screen readers too.
  void setHidden(bool hidden) { hidden_ = hidden; }

  gui::BoardArea area() const override;
  std::string cellName(int row, int column) const override;
  std::vector<std::string> figures() const override;
  std::string status() const override;

 private:
  bool hasGame() const;

  const GameSession& session_;
  const render::View& view_;
  const settings::Options& options_;
  int canvasWidth_, canvasHeight_;
  bool hidden_ = false;
};

}  // namespace app
