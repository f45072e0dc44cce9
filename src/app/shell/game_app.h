#pragma once
// The game's shell: start-up, the main loop, menus, input and the windows
// around the board, all through the toolkit-neutral gui::Gui.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "app/windows/best_times_window.h"
#include "app/access/board_reading.h"
#include "app/windows/custom_board_dialog.h"
#include "app/windows/figures_line.h"
#include "app/session/game_clock.h"
#include "app/keepers/game_history.h"
#include "app/session/game_session.h"
#include "app/windows/help_texts.h"
#include "app/play/hint_finder.h"
#include "app/keepers/history_keeper.h"
#include "app/play/input.h"
#include "app/play/key_bindings.h"
#include "app/play/keyboard_cursor.h"
#include "app/windows/keys_window.h"
#include "app/keepers/last_game.h"
#include "app/keepers/last_game_keeper.h"
#include "app/shell/menus.h"
#include "app/windows/options_dialog.h"
#include "app/windows/please_wait.h"
#include "app/replay/replay_viewer.h"
#include "app/keepers/player_records.h"
#include "app/keepers/records_keeper.h"
#include "app/access/screen_reader_feed.h"
#include "app/shell/shell_state.h"
#include "app/windows/statistics_window.h"
#include "game/board/board_kind.h"
#include "game/board/services.h"
#include "game/kept/game_record.h"
#include "options/options.h"
#include "platform/gfx/graphics.h"
#include "platform/gui/gui.h"
#include "render/frame_input.h"
#include "render/renderer.h"

namespace app {

inline constexpr int canvasWidth = 494, canvasHeight = 323;

// What Hint says when it marks no cell.
extern const char* const guessNeededText;
extern const char* const hintUndecidedText;
extern const char* const nothingLeftText;
extern const char* const wrongFlagText;

// The session owns the game; the shell owns the loop, the windows, the view,
// the zoom and the renderer, and turns the player's input into the session's moves.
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
  const std::optional<render::CellSpot>& hintCell() const { return hintCell_; }

  // Watching a kept game in the main window, in place of the game in play,
  // whose clock stands meanwhile; a record that cannot be played is refused
  // with a message. Nothing of the session changes.
  void watch(const game::GameRecord& record);
  void leaveReplay();
  const ReplayViewer* replayViewer() const { return replay_.get(); }
  // Asks where, then writes the game as RMV when RMV can hold it, else in
  // the program's own replay format.
  void exportReplay(const game::GameRecord& record);
  // Asks for a replay file and watches it.
  void openReplay();

  game::minesweeperindex& currentGame() { return session_.game(); }
  const GameSession& session() const { return session_; }
  const ShellState& state() const { return state_; }
  const InputState& input() const { return input_; }
  const HelpTexts& helpTexts() const { return helpTexts_; }
  OptionsDialog& optionsDialog() { return *optionsDialog_; }
  CustomBoardDialog& customBoardDialog() { return *customBoardDialog_; }
  BestTimesWindow& bestTimesWindow() { return *bestTimesWindow_; }
  StatisticsWindow& statisticsWindow() { return *statisticsWindow_; }
  const PlayerRecords& records() const { return records_; }
  GameHistory& history() { return history_; }
  const FiguresLine& figuresLine() const { return *figuresLine_; }
  const Menus& menus() const { return menus_; }
  const PleaseWaitWindow& pleaseWaitWindow() const { return *pleaseWait_; }
  settings::Options& options() { return options_; }
  render::View& view() { return view_; }
  render::Renderer& renderer() { return renderer_; }
  gfx::Graphics& graphics() { return renderer_.graphics(); }
  // data/tiles.bmp could not be loaded: grey mode for the whole run.
  bool tilesMissing() const { return tilesMissing_; }
  int zoom() const { return zoom_; }
  // The board is hidden and the game's clock stands until the player resumes.
  bool paused() const { return paused_; }
  const GameClock& gameClock() const { return gameClock_; }
  gui::GadgetId mainWindow() const { return mainWindow_; }
  gui::GadgetId boardCanvas() const { return boardCanvas_; }

  // Keyboard play: the cursor's cell (global cell coordinates) is read here,
  // and keyboardCursor().addListener() hears each of its moves.
  const KeyboardCursor& keyboardCursor() const { return cursor_; }
  KeyboardCursor& keyboardCursor() { return cursor_; }
  bool keyboardPlay() const { return keyboardPlay_; }
  void setKeyboardPlay(bool on);
  // Z and X act at the mouse pointer while keyboard play is off.
  bool pointerKeys() const { return pointerKeys_; }
  void setPointerKeys(bool on);
  const KeyBindings& keyBindings() const { return keys_; }
  // The keys the player may not give an action: the menus', scrolling, Escape.
  std::vector<FixedKey> fixedKeys() const;
  KeysWindow& keysWindow() { return *keysWindow_; }

 private:
  game::Services gameServices();
  void createMainWindow();
  void createDialogs();
  void listenToSession();
  bool passContinues();
  void startGame(const game::BoardKind& kind);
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
  void showZoom(int wanted);
  void changeZoom(int wanted);
  void showTheme(render::ThemeId id);
  void changeTheme(render::ThemeId id);
  void actOnGame(gui::GadgetId focus);
  // Keyboard play and the keys at the pointer, on the pass after their key went down.
  void loadKeys();
  void showKeyboardPlay(bool on);
  void showRecentreKey();
  void addKeyMove(PassMoves& moves, uint32_t time);
  std::optional<game::Move> keyMove(game::Action action, CursorCell at, uint32_t time);
  void moveCursorByKey(CursorCell step, int repeatKey);
  void repeatCursorKey();
  void followCursorView(double elapsedMs);
  render::Cursor cursorShown() const;
  void handleEvent(const gui::Event& event);
  void keepPointer(const gui::Event& event);
  void handleMenu(int tag);
  void handleWindowClose(gui::GadgetId source);
  // The windows over the game, which every gadget action and window close is offered to.
  std::array<Dialog*, 5> dialogs();
  void centreOnCurrentGame();
  void setPaused(bool on);
  // The game's clock stands while a window that keeps the player from the board is open.
  void followModalWindows();
  // A message box; the game's clock stands while it is open.
  void tell(const std::string& text);
  render::CellSpot hintNear(const CellArea& view) const;
  void markHint(render::CellSpot cell, const CellArea& view, int width, int height);
  void clearHint();
  // A key of the replay controls while watching; true when it was one.
  bool replayKey(const gui::Event& event);
  void advanceReplay();
  void showReplayState();
  void drawReplayFrame();
  void enableReplayItems();
  const game::GameRecord* shownGame() const;
  void focusScreenReaderOn(CursorCell cell);
  void exportShownGame();
  std::string askForFile(const std::function<std::string()>& dialog);

  gui::Gui& gui_;
  GameClock gameClock_{[this] { return gui_.millisecs(); }};
  bool paused_ = false;
  settings::Options options_;
  bool tilesMissing_ = false;
  render::View view_;
  game::Progress progress_;  // the please-wait window once it exists; every game reports here
  render::Renderer renderer_{canvasWidth, canvasHeight};
  // The drawing layer keeps its viewport inside the canvas, so the viewport
  // the paint hook asked for is remembered here: only the first paint moves the view.
  gfx::Rect paintViewport_{0, 0, canvasWidth, canvasHeight};
  ShellState state_;
  InputState input_;
  HelpTexts helpTexts_;
  Menus menus_;
  int zoom_ = 1;
  // The frame on screen stays right for this long after stillSince_ (ms; -1:
  // until an event, 0: the next pass draws).
  int stillFor_ = 0;
  uint32_t stillSince_ = 0;
  gui::GadgetId mainWindow_ = 0, boardCanvas_ = 0;
  std::unique_ptr<OptionsDialog> optionsDialog_;
  std::unique_ptr<PleaseWaitWindow> pleaseWait_;
  std::unique_ptr<CustomBoardDialog> customBoardDialog_;
  std::unique_ptr<BestTimesWindow> bestTimesWindow_;
  std::unique_ptr<StatisticsWindow> statisticsWindow_;
  std::unique_ptr<KeysWindow> keysWindow_;
  PlayerRecords records_;
  LastGame lastGame_;
  std::optional<render::CellSpot> hintCell_;      // marked until the next move
  std::optional<render::CellSpot> lastMoveCell_;  // where a hint looks first
  std::optional<uint32_t> fixedSeed_;  // a debugging aid; normally the clock seeds each game
  std::unique_ptr<RecordsKeeper> recordsKeeper_;
  std::unique_ptr<LastGameKeeper> lastGameKeeper_;
  // What screen readers read of the board; it reads the session, which it must not outlive.
  BoardReading boardReading_{session_, view_, options_, canvasWidth, canvasHeight};
  std::unique_ptr<ScreenReaderFeed> screenReaderFeed_;
  std::unique_ptr<ReplayViewer> replay_;
  render::View sessionView_;  // the view of the game in play, back when the replay is left
  std::string replayStatus_;  // shown in the status bar
  GameHistory history_;
  std::unique_ptr<HistoryKeeper> historyKeeper_;
  std::unique_ptr<FiguresLine> figuresLine_;
  KeyBindings keys_;
  KeyboardCursor cursor_;
  bool keyboardPlay_ = false;
  bool pointerKeys_ = true;
  bool followingCursor_ = false;  // the view glides towards the cursor
  // A cursor key held repeats its step from nextRepeat_ on.
  int repeatKey_ = 0;
  CursorCell repeatStep_;
  uint32_t nextRepeat_ = 0;
  // Last, so that its game goes first, while the renderer still holds the pictures of its chunks.
  GameSession session_;
};

// Start-up and the main loop; returns the exit code.
int runGame(gui::Gui& gui);

}  // namespace app
