#pragma once
// The session's listener that keeps the game the player leaves unfinished in
// the last-game file, with the view as it was, so that F3 brings it back.
#include <functional>

#include "app/session/game_session.h"
#include "app/keepers/last_game.h"
#include "render/frame_input.h"

namespace app {

class LastGameKeeper : public GameListener {
 public:
  // `kept` runs after the file changed, so the Continue item can follow it.
  LastGameKeeper(LastGame& file, const render::View& view, std::function<void()> kept)
      : file_(file), view_(view), kept_(std::move(kept)) {}

  void left(const game::minesweeperindex& game, Leaving how) override;

 private:
  LastGame& file_;
  const render::View& view_;
  std::function<void()> kept_;
};

}  // namespace app
