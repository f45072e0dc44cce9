#include "app/access/screen_reader_feed.h"

namespace app {

void ScreenReaderFeed::started(const game::minesweeperindex&, bool) { gui_.boardChanged(canvas_); }

// Only a move that changed the board can change what is read.
void ScreenReaderFeed::movePlayed(const game::minesweeperindex&, const game::Move& move,
                                  const game::MoveResult& result) {
  if (result.changed()) gui_.boardChanged(canvas_);
  if (result.reached) gui_.setBoardFocus(canvas_, move.y, move.x);
}

// A win is found after the pass's moves, and every end changes the status.
void ScreenReaderFeed::ended(const game::minesweeperindex&) { gui_.boardChanged(canvas_); }

}  // namespace app
