#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <iterator>
#include <utility>

#include "app/shell/game_app.h"
#include "app/play/view.h"
#include "game/kept/game_replay.h"
#include "game/kept/replay_file.h"
#include "game/kept/rmv.h"
#include "render/replay_pointer.h"
#include "storage/atomic_write.h"
#include "storage/read_file.h"

namespace app {
namespace {

constexpr const char* rmvFilter = "RMV replays (*.rmv)";
constexpr const char* ownFilter = "Minesweeper Orlendis replays (*.mosreplay)";

// "expert-20261213-233000.rmv": the kind and the start, in UTC.
std::string suggestedName(const game::GameRecord& record, bool rmv) {
  const std::time_t started = static_cast<std::time_t>(record.startedAt);
  std::tm utc{};
  char stamp[32] = "game";
  if (gmtime_r(&started, &utc)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return record.kind + "-" + stamp + (rmv ? ".rmv" : ".mosreplay");
}

// Canvas pixels of a board point, kept far inside what an int holds.
int32_t onCanvas(int32_t board, double scroll) {
  return static_cast<int32_t>(std::clamp(std::floor(board - scroll), -1e6, 1e6));
}

}  // namespace

void GameApp::watch(const game::GameRecord& record) {
  if (const std::string fault = game::replayFault(record); !fault.empty()) {
    tell("This game cannot be replayed: " + fault + ".");
    return;
  }
  if (!replay_) sessionView_ = view_;
  // Keys held now are released while watching, where the replay takes them.
  clearKeyStates(input_);
  renderer_.releaseChunkPictures();
  replay_ = std::make_unique<ReplayViewer>(record, &progress_, gui_.millisecs());
  gameClock_.hold(GameClock::Watching, true);
  centreView(view_, replay_->replay().game(), gui_.clientWidth(boardCanvas_), gui_.clientHeight(boardCanvas_));
  enableReplayItems();
  showReplayState();
}

void GameApp::leaveReplay() {
  if (!replay_) return;
  // No picture may stay tied to a chunk of the board that goes.
  renderer_.releaseChunkPictures();
  replay_.reset();
  session_.game().doimageupdate(1);
  view_ = sessionView_;
  gameClock_.hold(GameClock::Watching, false);
  enableReplayItems();
  showReplayState();
}

// The game watched, else the game played last.
const game::GameRecord* GameApp::shownGame() const {
  if (replay_) return &replay_->replay().record();
  const std::optional<game::GameRecord>& kept = historyKeeper_->lastKept();
  return kept ? &*kept : nullptr;
}

void GameApp::exportShownGame() {
  if (const game::GameRecord* game = shownGame()) exportReplay(*game);
}

void GameApp::enableReplayItems() {
  gui_.enableGadget(menus_.item(TagExportReplay), shownGame() != nullptr);
  gui_.enableGadget(menus_.item(TagLeaveReplay), replay_ != nullptr);
}

// A replay plays on whichever window has the keys, as a film would.
void GameApp::advanceReplay() {
  if (!replay_) return;
  replay_->advance(gui_.millisecs());
  showReplayState();
}

void GameApp::showReplayState() {
  const std::string text = replay_ ? replay_->statusText() : std::string();
  if (text == replayStatus_) return;
  replayStatus_ = text;
  figuresLine_->lend(text);
}

// The replay's board under the pointer as it was played; the view follows
// the pointer when it leaves the canvas.
void GameApp::drawReplayFrame() {
  game::GameReplay& replay = replay_->replay();
  const game::ReplayPointer played = replay.pointerAt(replay.time());
  render::Pointer pointer;
  if (played.known) {
    const int w = gui_.clientWidth(boardCanvas_), h = gui_.clientHeight(boardCanvas_);
    int32_t x = onCanvas(played.x, view_.scrollX), y = onCanvas(played.y, view_.scrollY);
    if (x < 0 || y < 0 || x >= w || y >= h) {
      view_.scrollX = played.x - w / 2.0;
      view_.scrollY = played.y - h / 2.0;
      x = onCanvas(played.x, view_.scrollX);
      y = onCanvas(played.y, view_.scrollY);
    }
    pointer = render::Pointer{x, y, played.leftDown, played.rightDown, played.middleDown};
  }
  renderer_.drawFrame(replay.game(), view_, pointer, options_, &progress_);
  if (played.known) render::drawReplayPointer(renderer_.graphics(), pointer.mouseX, pointer.mouseY);
}

// The replay's keys take the place of their usual meaning while watching:
// Escape leaves the replay, never the program, and the arrows step instead
// of scrolling. Their releases are taken too, so no key stays held.
bool GameApp::replayKey(const gui::Event& event) {
  if (!replay_ || (event.id != gui::KeyDown && event.id != gui::KeyUp)) return false;
  constexpr int keyHome = 36, keyEnd = 35;
  ReplayViewer& viewer = *replay_;
  const uint32_t now = gui_.millisecs();
  const std::pair<int, std::function<void()>> keys[] = {
      {gui::KeySpace, [&] { viewer.togglePlaying(now); }},
      {gui::KeyRight, [&] { viewer.step(); }},
      {gui::KeyLeft, [&] { viewer.stepBack(); }},
      {gui::KeyAdd, [&] { viewer.faster(); }},
      {gui::KeyEquals, [&] { viewer.faster(); }},
      {gui::KeyMinus, [&] { viewer.slower(); }},
      {keyHome, [&] { viewer.toStart(); }},
      {keyEnd, [&] { viewer.toEnd(); }},
      {gui::KeyEscape, [this] { leaveReplay(); }},
  };
  const auto key = std::find_if(std::begin(keys), std::end(keys), [&](const auto& k) { return k.first == event.data; });
  if (key == std::end(keys)) return false;
  if (event.id == gui::KeyDown) {
    key->second();
    showReplayState();
  }
  return true;
}

// The game's clock stands while a file dialog is open, and the replay waits.
std::string GameApp::askForFile(const std::function<std::string()>& dialog) {
  gameClock_.hold(GameClock::MessageShown, true);
  std::string path = dialog();
  gameClock_.hold(GameClock::MessageShown, false);
  if (replay_) replay_->passOver(gui_.millisecs());
  return path;
}

void GameApp::openReplay() {
  const std::string path = askForFile([this] {
    return gui_.openFileName("Open replay", {"Replays (*.rmv *.mosreplay)", rmvFilter, ownFilter, "All files (*)"});
  });
  if (path.empty()) return;
  const storage::ReadResult file = storage::readRegularFile(path, game::largestRmvFile);
  if (!file.status.ok()) {
    tell("The replay " + path + " cannot be opened: " + file.status.reason + ".");
    return;
  }
  const game::ReplayRead read = game::readReplayFile(file.bytes);
  const std::string fault = read.game ? game::replayFault(*read.game) : read.error;
  if (!fault.empty()) {
    tell("The replay " + path + " cannot be played: " + fault + ".");
    return;
  }
  watch(*read.game);
}

void GameApp::exportReplay(const game::GameRecord& record) {
  const game::ReplayFile file = game::replayFileOf(record);
  if (!file.error.empty()) {
    tell("This game cannot be exported: " + file.error + ".");
    return;
  }
  const std::string path = askForFile([&] {
    return gui_.saveFileName("Export replay", {file.rmv ? rmvFilter : ownFilter}, suggestedName(record, file.rmv));
  });
  if (path.empty()) return;
  if (const storage::Status written = storage::writeFileAtomically(path, file.bytes); !written.ok())
    tell("The replay could not be written to " + path + ": " + written.reason + ".");
}

}  // namespace app
