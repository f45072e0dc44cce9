#pragma once
// Tells the toolkit when what a screen reader reads of the board may have
// changed, and which cell it follows: the last one a move was played on.
#include "app/session/game_session.h"
#include "platform/gui/gui.h"

namespace app {

class ScreenReaderFeed : public GameListener {
 public:
  ScreenReaderFeed(gui::Gui& gui, gui::GadgetId canvas) : gui_(gui), canvas_(canvas) {}

  void started(const game::minesweeperindex& game, bool continued) override;
  void movePlayed(const game::minesweeperindex& game, const game::Move& move,
                  const game::MoveResult& result) override;
  void ended(const game::minesweeperindex& game) override;

 private:
  gui::Gui& gui_;
  gui::GadgetId canvas_;
};

}  // namespace app
