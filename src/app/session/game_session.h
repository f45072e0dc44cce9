#pragma once
// The game session: the current game and its kind, and a game's life from
// start to end. Every player action reaches the game here, as a move, and
// what happens is told to the listeners, so nothing polls the game for it.
//
// A game's life as the listeners hear it:
//   started     a new game, or a kept one continued
//   movePlayed  once per move, after the win check of the pass that played it
//   ended       the move that found a mine or opened the last safe cell
//   left        the player left a game in play, for another game or by quitting
// A game nobody has played yet, or one already over, is never told as left.
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "game/board/board_id.h"
#include "game/board/board_kind.h"
#include "game/board/minesweeperindex.h"
#include "game/board/move.h"
#include "game/board/services.h"

namespace app {

enum class Leaving { ForAnotherGame, Quitting };

// Every call comes after the game has changed; the game is the session's and
// may be read, not kept, during the call.
class GameListener {
 public:
  virtual ~GameListener() = default;
  virtual void started(const game::minesweeperindex& /*game*/, bool /*continued*/) {}
  virtual void movePlayed(const game::minesweeperindex& /*game*/, const game::Move& /*move*/,
                          const game::MoveResult& /*result*/) {}
  // game.win says whether it was won.
  virtual void ended(const game::minesweeperindex& /*game*/) {}
  virtual void left(const game::minesweeperindex& /*game*/, Leaving /*how*/) {}
};

class GameSession {
 public:
  // Runs just before a game is freed, so that nothing refers to its chunks.
  using Dismantling = std::function<void()>;

  // Every game runs on `services`. The session starts without a game: start one first.
  GameSession(game::Services services, Dismantling dismantling);
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  // Listeners are told in the order they were added; they must outlive the session's games.
  void addListener(GameListener& listener);

  // A new game of `kind`; the game in play, if any, is left for it.
  void start(const game::BoardKind& kind);
  // A new game on exactly the board of `id` (played from its ID, or a daily
  // board); F2 then starts an ordinary board of its size.
  void startFromId(const game::BoardId& id, game::BoardOrigin origin);
  // A new game of the current kind (F2).
  void restart() { start(kind_); }
  // A kept game takes the place of the current one, which is left for it.
  void continueGame(std::unique_ptr<game::minesweeperindex> kept);
  // The program ends: a game in play is told as left.
  void quit();

  // One pass of the player's moves, played in order while the game is not
  // over, then the win check; each pass runs it even without a move, as the
  // main loop always has. `questionMarks`: marks cycle through a question mark.
  void playPass(std::span<const game::Move> moves, bool questionMarks);
  // A single move, as a pass of its own; nothing happens once the game is over.
  game::MoveResult play(const game::Move& move, bool questionMarks);

  // No-guess boards for the classic games started from now on, and for a
  // classic board still waiting for its first click.
  void setNoGuessBoards(bool on);
  bool noGuessBoards() const { return noGuessBoards_; }
  // The current game asked for a no-guess board and got an ordinary one: true once.
  bool takeNoGuessNotFound() { return game_ && game_->takeNoGuessNotFound(); }

  game::minesweeperindex& game() { return *game_; }
  const game::minesweeperindex& game() const { return *game_; }
  game::minesweeper* currentOrigin() const { return game_ ? game_->origin : nullptr; }
  // What F2 starts again; its noGuess is left to noGuessBoards().
  const game::BoardKind& kind() const { return kind_; }
  // The player has played a move on the current game.
  bool touched() const { return touched_; }
  // A hint was shown during the current game: a win then enters no best times.
  void noteHintShown() { hintUsed_ = true; }
  bool hintUsed() const { return hintUsed_; }
  // A move of the current game came from the keyboard: its best time says so.
  bool keyboardUsed() const { return keyboardUsed_; }
  // The same for a move made on a touch screen.
  bool touchUsed() const { return touchUsed_; }
  // Not over, and the player has something to lose: a move was played, and a
  // classic board has had its first reveal.
  bool inPlay() const;
  const game::Services& services() const { return services_; }

 private:
  void leave(Leaving how);
  void notePlayed(std::span<const game::Move> moves);
  void replace(std::unique_ptr<game::minesweeperindex> next, bool continued);
  std::unique_ptr<game::minesweeperindex> newGame() const;

  game::Services services_;
  Dismantling dismantling_;
  std::vector<GameListener*> listeners_;
  std::unique_ptr<game::minesweeperindex> game_;
  game::BoardKind kind_ = game::BoardKind::endless(game::infiniteBeginnerLevel);
  bool noGuessBoards_ = false;
  bool touched_ = false;
  bool hintUsed_ = false;
  bool keyboardUsed_ = false;
  bool touchUsed_ = false;
  std::vector<game::MoveResult> results_;  // the pass's, kept to spare an allocation per pass
};

}  // namespace app
