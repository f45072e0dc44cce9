#pragma once
// The line under the board for players who compare their games: when a
// classic game ends, its figures (game/kept/figures.h); and, when the player
// asks for them, live counters while it runs. It shows only under a classic
// board, and only while one of its two options is on, so the window keeps
// its usual size otherwise.
#include <cstdint>
#include <optional>
#include <string>

#include "app/choices/player_choices.h"
#include "app/session/game_session.h"
#include "app/keepers/history_keeper.h"
#include "game/board/three_bv.h"
#include "game/kept/figures.h"
#include "platform/gui/gui.h"

namespace app {

// "Time 36.52  3BV 45/45  3BV/s 1.23 ..." with every figure the game has.
std::string figuresText(const game::ClassicFigures& figures);
// "Time 12  3BV 20/45  3BV/s 1.67  Est. 27  Clicks 25"; before the first
// reveal, when the board is not yet dealt, only the time and the clicks.
struct LiveCounts {
  uint32_t ms = 0;
  std::optional<int32_t> solved, total;  // 3BV solved and 3BV
  int32_t clicks = 0;
};
std::string liveText(const LiveCounts& counts);

class FiguresLine : public GameListener {
 public:
  // The moves come from `history`, which records the game: it must hear the
  // session's games before this line does.
  FiguresLine(gui::Gui& gui, PlayerChoices& choices, gui::GadgetId window, const HistoryKeeper& history);

  // Each a kept choice: the figures after a game (on unless the
  // player turned them off), the live counters (off unless turned on).
  void setShowFigures(bool on);
  void setShowLive(bool on);
  bool showFigures() const { return showFigures_; }
  bool showLive() const { return showLive_; }

  void started(const game::minesweeperindex& game, bool continued) override;
  void movePlayed(const game::minesweeperindex& game, const game::Move& move,
                  const game::MoveResult& result) override;
  void ended(const game::minesweeperindex& game) override;
  // Once a pass: the live time, only when its whole second changed.
  void tick(const game::minesweeperindex& game);
  // The line shows `text` instead (a replay's state) until it is given an
  // empty one, then its own again.
  void lend(const std::string& text);

 private:
  void showLiveCounts(const game::minesweeperindex& game);
  void show(const std::string& text);
  void followOptions();

  gui::Gui& gui_;
  PlayerChoices& choices_;
  gui::GadgetId window_;
  const HistoryKeeper& history_;
  bool showFigures_, showLive_;
  bool classic_ = false;
  bool continued_ = false;  // its moves before the continue are not known: no figures at its end
  std::optional<game::ThreeBVMap> map_;  // the board's 3BV units, once its mines are down
  uint32_t shownSecond_ = 0;
  std::string text_;
  std::string lentText_;
};

}  // namespace app
