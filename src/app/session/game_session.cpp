#include "app/session/game_session.h"

#include <algorithm>
#include <utility>

#include "game/board/game_board_id.h"

namespace app {
namespace {

// The win check that follows the pass's moves, then what the listeners hear.
void endPass(game::minesweeperindex& game, std::span<const game::Move> moves, std::span<game::MoveResult> results,
             const std::vector<GameListener*>& listeners) {
  game.checkwin();
  // A win shows only at the check, so it belongs to the pass's last move.
  const bool endedByMove = std::any_of(results.begin(), results.end(), [](const auto& r) { return r.ended; });
  if (game.gameover != 0 && !endedByMove && !results.empty()) {
    results.back().ended = true;
    results.back().won = game.win != 0;
  }
  for (size_t i = 0; i < moves.size(); ++i) {
    for (GameListener* listener : listeners) listener->movePlayed(game, moves[i], results[i]);
  }
  if (game.gameover == 0) return;
  for (GameListener* listener : listeners) listener->ended(game);
}

}  // namespace

GameSession::GameSession(game::Services services, Dismantling dismantling)
    : services_(std::move(services)), dismantling_(std::move(dismantling)) {}

GameSession::~GameSession() { replace(nullptr, false); }

void GameSession::addListener(GameListener& listener) { listeners_.push_back(&listener); }

bool GameSession::inPlay() const {
  return game_ && touched_ && game_->gameover == 0 && (!game_->classic() || game_->go == 1);
}

void GameSession::leave(Leaving how) {
  if (!inPlay()) return;
  for (GameListener* listener : listeners_) listener->left(*game_, how);
}

// The old game is freed before the new one is built, so two large boards never coexist.
void GameSession::replace(std::unique_ptr<game::minesweeperindex> next, bool continued) {
  if (game_) {
    if (dismantling_) dismantling_();
    game_->disamantle();
    game_.reset();
  }
  touched_ = continued;
  hintUsed_ = false;
  keyboardUsed_ = false;
  touchUsed_ = false;
  if (!next) return;
  game_ = std::move(next);
  for (GameListener* listener : listeners_) listener->started(*game_, continued);
}

std::unique_ptr<game::minesweeperindex> GameSession::newGame() const {
  if (kind_.infinite) {
    return game::minesweeper::newgame(game::minesweeper::side, game::minesweeper::side, kind_.startLevel,
                                      game::modeInfinite, services_);
  }
  auto made = game::minesweeper::newgameclassic(kind_.width, kind_.height, kind_.mines, kind_.wrap ? 1 : 0, services_);
  made->setNoGuess(noGuessBoards_);
  made->setRanked(kind_.ranked);
  return made;
}

void GameSession::start(const game::BoardKind& kind) {
  leave(Leaving::ForAnotherGame);
  replace(nullptr, false);
  kind_ = kind;
  kind_.noGuess = false;
  replace(newGame(), false);
}

void GameSession::startFromId(const game::BoardId& id, game::BoardOrigin origin) {
  leave(Leaving::ForAnotherGame);
  replace(nullptr, false);
  kind_ = game::BoardKind::classic(id.shape.width, id.shape.height, id.mines, id.shape.wrap);
  replace(game::newGameFromId(id, origin, services_), false);
}

void GameSession::continueGame(std::unique_ptr<game::minesweeperindex> kept) {
  leave(Leaving::ForAnotherGame);
  replace(nullptr, false);
  kind_ = game::kindOf(*kept);
  kind_.noGuess = false;
  replace(std::move(kept), true);
}

void GameSession::quit() { leave(Leaving::Quitting); }

void GameSession::playPass(std::span<const game::Move> moves, bool questionMarks) {
  game::minesweeperindex& game = *game_;
  if (game.gameover != 0) return;
  notePlayed(moves);
  results_.clear();
  for (const game::Move& move : moves) results_.push_back(game.play(move, questionMarks));
  endPass(game, moves, results_, listeners_);
}

// One move is a pass of its own; it spares the pass's list of results.
game::MoveResult GameSession::play(const game::Move& move, bool questionMarks) {
  game::minesweeperindex& game = *game_;
  if (game.gameover != 0) return {};
  notePlayed(std::span(&move, 1));
  game::MoveResult result = game.play(move, questionMarks);
  endPass(game, std::span(&move, 1), std::span(&result, 1), listeners_);
  return result;
}

void GameSession::notePlayed(std::span<const game::Move> moves) {
  touched_ = touched_ || !moves.empty();
  const auto madeBy = [moves](game::MoveSource source) {
    return std::any_of(moves.begin(), moves.end(), [source](const game::Move& move) { return move.source == source; });
  };
  keyboardUsed_ = keyboardUsed_ || madeBy(game::MoveSource::Keyboard);
  touchUsed_ = touchUsed_ || madeBy(game::MoveSource::Touch);
}

void GameSession::setNoGuessBoards(bool on) {
  noGuessBoards_ = on;
  if (game_) game_->setNoGuess(on);
}

}  // namespace app
