// Boards chosen rather than dealt: a board's ID copied and played again, and
// the daily boards.
#include <chrono>

#include "app/shell/game_app.h"
#include "app/windows/board_id_fault_text.h"
#include "game/board/game_board_id.h"
#include "game/kept/daily_board.h"

namespace app {
namespace {

const char* const boardIdPrompt = "The board ID to play (Commands > Copy board ID gives a game's):";
const char* const noIdForInfiniteText = "An infinite board has no board ID: only classic boards have one.";
const char* const noIdYetText =
    "A no-guess board is laid out at the first click: its ID can be copied once the game has begun.";
const char* const noIdForReplayText = "The game watched was kept without its board ID.";
// A seeded ID is short enough to read in the message; a layout is not.
constexpr std::size_t longestIdShown = 40;

int32_t todayUtc() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return game::dayOfSeconds(std::chrono::duration_cast<std::chrono::seconds>(now).count());
}

std::string copiedText(const std::string& id) {
  if (id.size() <= longestIdShown) return "The board ID " + id + " is copied to the clipboard.";
  return "The board ID (the board's layout, " + std::to_string(id.size()) + " characters) is copied to the clipboard.";
}

}  // namespace

void GameApp::copyBoardId() {
  std::string id;
  if (const ReplayViewer* viewer = replay_.viewer()) {
    id = viewer->replay().record().boardId;
    if (id.empty()) return tell(noIdForReplayText);
  } else if (const std::optional<game::BoardId> current = game::boardIdOf(session_.game())) {
    id = game::boardIdText(*current);
  } else {
    return tell(session_.game().classic() ? noIdYetText : noIdForInfiniteText);
  }
  gui_.copyText(id);
  tell(copiedText(id));
}

void GameApp::playBoardById() {
  gameClock_.hold(GameClock::MessageShown, true);
  const std::optional<std::string> typed = gui_.askText(boardIdPrompt);
  gameClock_.hold(GameClock::MessageShown, false);
  replay_.passOver(gui_.millisecs());
  if (!typed) return;
  const game::BoardIdRead read = game::parseBoardId(*typed);
  if (!read.id) return tell(boardIdFaultText(read.fault));
  startChosenBoard(*read.id, {game::BoardSource::FromId});
}

void GameApp::playDailyBoard(const game::NamedBoard& board) {
  const int32_t today = todayUtc();
  startChosenBoard(game::dailyBoardId(today, board), {game::BoardSource::Daily, today});
}

void GameApp::startChosenBoard(const game::BoardId& id, game::BoardOrigin origin) {
  leaveReplay();
  session_.startFromId(id, origin);
  centreOnCurrentGame();
}

}  // namespace app
