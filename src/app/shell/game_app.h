#pragma once
// The game's shell: start-up, the main loop, the menus and the commands, all
// through the toolkit-neutral gui::Gui. Each mode and feature is a room of
// its own (keyboard play, replay watching, hints, the look, the keepers, the
// windows, the screen reader); the shell builds them in the order they
// depend on each other and wires them together.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/choices/player_choices.h"
#include "app/keepers/keepers.h"
#include "app/play/hints.h"
#include "app/play/input.h"
#include "app/play/key_map.h"
#include "app/play/keyboard_play.h"
#include "app/play/touch_play.h"
#include "app/replay/replay_watching.h"
#include "app/session/game_clock.h"
#include "app/session/game_session.h"
#include "app/shell/look.h"
#include "app/shell/menus.h"
#include "app/shell/shell_state.h"
#include "app/windows/shell_windows.h"
#include "game/board/board_id.h"
#include "game/board/board_kind.h"
#include "game/board/services.h"
#include "game/kept/game_record.h"
#include "options/options.h"
#include "platform/gfx/graphics.h"
#include "platform/gui/gui.h"
#include "render/frame_input.h"
#include "render/renderer.h"

namespace app {

// What Hint says when it marks no cell.
extern const char* const guessNeededText;
extern const char* const hintUndecidedText;
extern const char* const nothingLeftText;
extern const char* const wrongFlagText;

// The session owns the game; the shell owns the loop, the windows, the view
// and the renderer, and turns the player's input into the session's moves.
class GameApp : private GameListener {
 public:
  explicit GameApp(gui::Gui& gui);
  ~GameApp();
  GameApp(const GameApp&) = delete;
  GameApp& operator=(const GameApp&) = delete;

  // Builds assets, windows, menus and the first game, in the order the later steps rely on.
  void startUp();
  // One pass of the main loop; false once the program is to end.
  bool runPass();
  // Passes until the end; the exit code.
  int run();

  // A negative type starts a new game of the current kind (F2); otherwise an
  // infinite game at `newLevel`.
  void startInfiniteGame(int32_t newType, int32_t newLevel);
  // A classic board, its numbers brought within what the game can build.
  void startClassicGame(int32_t width, int32_t height, int32_t mines, int32_t wrap);
  void setNoGuessBoards(bool on);
  // F3: the kept game comes back; the game left for it is kept in its place.
  void continueLastGame();
  void showGreyModeWarning();
  // Hint: marks a cell logic proves safe near the cursor or the last move, or says why none is.
  void showHint();
  const std::optional<render::CellSpot>& hintCell() const { return hints_.cell(); }

  // Watching a kept game in the main window, in place of the game in play,
  // whose clock stands meanwhile; a record that cannot be played is refused
  // with a message. Nothing of the session changes.
  void watch(const game::GameRecord& record);
  void leaveReplay();
  // The watched game's guesses and its luck, in a message.
  void showGuesses();
  const ReplayViewer* replayViewer() const { return replay_.viewer(); }
  // Asks where, then writes the game as RMV when RMV can hold it, else in
  // the program's own replay format.
  void exportReplay(const game::GameRecord& record);
  // Asks for a replay file and watches it.
  void openReplay();

  // Commands > Copy board ID: the ID of the game watched, else of the game in play.
  void copyBoardId();
  // Classic > Play board by ID...: asks for an ID and plays that board, or says why it cannot.
  void playBoardById();
  // Classic > Daily board: today's board (UTC) of that level.
  void playDailyBoard(const game::NamedBoard& board);

  // Who the keys go to now, as the key map reads them.
  InputMode keyMode() const;
  // The mode of the board under any window: a replay, keyboard play or ordinary play.
  InputMode boardMode() const;
  const KeyMap& keyMap() const { return keyMap_; }

  game::minesweeperindex& currentGame() { return session_.game(); }
  const GameSession& session() const { return session_; }
  const ShellState& state() const { return state_; }
  const InputState& input() const { return state_.input; }
  const HelpTexts& helpTexts() const { return windows_.helpTexts; }
  OptionsDialog& optionsDialog() { return *windows_.options; }
  CustomBoardDialog& customBoardDialog() { return *windows_.customBoard; }
  BestTimesWindow& bestTimesWindow() { return *windows_.bestTimes; }
  StatisticsWindow& statisticsWindow() { return *windows_.statistics; }
  const PlayerRecords& records() const { return keepers_.records; }
  GameHistory& history() { return keepers_.history; }
  const FiguresLine& figuresLine() const { return *windows_.figuresLine; }
  const Menus& menus() const { return menus_; }
  const PleaseWaitWindow& pleaseWaitWindow() const { return *windows_.pleaseWait; }
  settings::Options& options() { return choices_.options(); }
  render::View& view() { return view_; }
  render::Renderer& renderer() { return renderer_; }
  gfx::Graphics& graphics() { return renderer_.graphics(); }
  // data/tiles.bmp could not be loaded: grey mode for the whole run.
  bool tilesMissing() const { return look_.tilesMissing(); }
  int zoom() const { return look_.zoom(); }
  // The board is hidden and the game's clock stands until the player resumes.
  bool paused() const { return gameClock_.heldFor(GameClock::Paused); }
  const GameClock& gameClock() const { return gameClock_; }
  gui::GadgetId mainWindow() const { return windows_.main; }
  gui::GadgetId boardCanvas() const { return windows_.canvas; }

  // Keyboard play: the cursor's cell (global cell coordinates) is read here,
  // and keyboardCursor().addListener() hears each of its moves.
  const KeyboardCursor& keyboardCursor() const { return keyboard_.cursor(); }
  KeyboardCursor& keyboardCursor() { return keyboard_.cursor(); }
  bool keyboardPlay() const { return keyboard_.on(); }
  void setKeyboardPlay(bool on);
  // Z and X act at the mouse pointer while keyboard play is off.
  bool pointerKeys() const { return keyboard_.pointerKeys(); }
  void setPointerKeys(bool on);
  const KeyBindings& keyBindings() const { return keyboard_.keys(); }
  // The keys the player may not give an action: the menus', scrolling, Escape.
  std::vector<FixedKey> fixedKeys() const;
  KeysWindow& keysWindow() { return *windows_.keys; }

  // Touch play: taps, holds, drags and pinches on the canvas.
  const TouchPlay& touchPlay() const { return touch_; }
  void setTouchMapping(TouchMapping mapping);

 private:
  game::Services gameServices();
  void createMainWindow();
  void createWindows();
  void listenToSession();
  bool passContinues();
  void startGame(const game::BoardKind& kind);
  void startChosenBoard(const game::BoardId& id, game::BoardOrigin origin);
  void showContinueAvailable();
  void started(const game::minesweeperindex& game, bool continued) override;
  // A game kept in the history can be exported from now on.
  void ended(const game::minesweeperindex& game) override;
  // A move ends a hint's mark; the first click of a no-guess board that had
  // to be placed as usual says so.
  void movePlayed(const game::minesweeperindex& game, const game::Move& move,
                  const game::MoveResult& result) override;
  void canvasEventHook(const gui::Event& event);
  void drawFrame();
  int idleWait(bool tookEvent) const;
  void pauseAfterPass(bool tookEvent);
  bool frameStillCurrent() const;
  void actOnGame(gui::GadgetId focus);
  // The player's keys and keys at the pointer, before the windows that show them.
  void loadKeys();
  void showKeptKeyboardPlay();
  void showKeyboardPlay(bool on);
  void showRecentreKey();
  void focusScreenReaderOn(CursorCell cell);
  void handleEvent(const gui::Event& event);
  void touchEvent(const gui::Event& event);
  // Once, at the first touch where a cell is small for a finger: true when asked.
  bool offerFingerZoom();
  // A key the replay takes while watching; true when it was one.
  bool replayKey(const gui::Event& event);
  void keepPointer(const gui::Event& event);
  void handleMenu(int tag);
  // What a key or a menu item means in the current mode, done.
  void perform(KeyMeaning meaning);
  void performMenuItem(int tag);
  void handleWindowClose(gui::GadgetId source);
  void centreOnCurrentGame();
  void setPaused(bool on);
  // The game's clock stands while a window that keeps the player from the board is open.
  void followModalWindows();
  // A message box; the game's clock stands while it is open.
  void tell(const std::string& text);
  bool ask(const std::string& text);
  void enableReplayItems();
  const game::GameRecord* shownGame() const;
  void exportShownGame();
  void askForFile(const std::function<void()>& dialog);

  gui::Gui& gui_;
  GameClock gameClock_{[this] { return gui_.millisecs(); }};
  PlayerChoices choices_{gui_};
  render::View view_;
  render::Renderer renderer_{canvasWidth, canvasHeight};
  ShellState state_;
  Menus menus_;
  Look look_{gui_, choices_, renderer_, menus_};
  ShellWindows windows_;
  Keepers keepers_;
  KeyboardPlay keyboard_{[this] { return gui_.millisecs(); }};
  KeyMap keyMap_{keyboard_.keys(), [this] { return keyboard_.pointerKeys(); }};
  TouchPlay touch_{[this](int wanted) {
    look_.changeZoom(windows_.canvas, wanted);
    return look_.zoom();
  }};
  Hints hints_{renderer_};
  ReplayWatching replay_;
  // Last, so that its game goes first, while the renderer still holds the pictures of its chunks.
  GameSession session_;
};

// Start-up and the main loop; returns the exit code.
int runGame(gui::Gui& gui);

}  // namespace app
