#pragma once
// The files the player keeps and the session's listeners that keep them: best
// times, the game left unfinished, the history of games.
#include <functional>
#include <utility>

#include "app/keepers/game_history.h"
#include "app/keepers/history_keeper.h"
#include "app/keepers/last_game.h"
#include "app/keepers/last_game_keeper.h"
#include "app/keepers/player_records.h"
#include "app/keepers/records_keeper.h"
#include "app/session/game_session.h"
#include "options/options.h"
#include "platform/gui/gui.h"
#include "render/frame_input.h"

namespace app {

struct Keepers {
  Keepers(gui::Gui& gui, const GameSession& session, const render::View& view, const settings::Options& options,
          RecordsKeeper::NewRecord newRecord, std::function<void()> lastGameKept)
      : records(gui),
        lastGame(gui),
        history(gui),
        recordsKeeper(records, session, std::move(newRecord)),
        lastGameKeeper(lastGame, view, std::move(lastGameKept)),
        historyKeeper(history, session, options) {}

  PlayerRecords records;
  LastGame lastGame;
  GameHistory history;
  RecordsKeeper recordsKeeper;
  LastGameKeeper lastGameKeeper;
  HistoryKeeper historyKeeper;
};

}  // namespace app
