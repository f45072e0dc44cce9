// The replay commands: watching a kept game or a replay file, leaving it,
// and exporting the game shown.
#include <algorithm>
#include <ctime>
#include <iterator>
#include <vector>
#include <functional>

#include "app/keepers/file_fault_text.h"
#include "app/replay/guess_list_text.h"
#include "app/shell/game_app.h"
#include "app/windows/replay_fault_text.h"
#include "game/kept/game_replay.h"
#include "game/kept/replay_file.h"
#include "game/kept/rmv.h"
#include "storage/atomic_write.h"
#include "storage/read_file.h"

namespace app {
namespace {

constexpr const char* ownFilter = "Minesweeper Orlendis replays (*.mosreplay)";
constexpr const char* ownExtension = ".mosreplay";

// The formats of a plain classic game, the first the default.
struct ClassicType {
  game::ReplayFormat format;
  const char* filter;
  const char* extension;
};
constexpr ClassicType classicTypes[] = {
    {game::ReplayFormat::Rmv, "RMV replays (*.rmv)", ".rmv"},
    {game::ReplayFormat::Evf, "EVF replays (*.evf)", ".evf"},
    {game::ReplayFormat::Rawvf, "RAWVF replay texts (*.txt)", ".txt"},
};

// "expert-20261213-233000.rmv": the kind and the start, in UTC.
std::string suggestedName(const game::GameRecord& record, const char* extension) {
  const std::time_t started = static_cast<std::time_t>(record.startedAt);
  std::tm utc{};
  char stamp[32] = "game";
  if (gmtime_r(&started, &utc)) std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return record.kind + "-" + stamp + extension;
}

// The path with the chosen type's extension: in place of another replay
// type's, else added.
std::string withReplayExtension(const std::string& path, const std::string& extension) {
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
    const std::string current = path.substr(dot);
    if (current == extension) return path;
    const bool replayType = current == ownExtension || std::any_of(std::begin(classicTypes), std::end(classicTypes), [&](const ClassicType& t) { return current == t.extension; });
    if (replayType) return path.substr(0, dot) + extension;
  }
  return path + extension;
}

}  // namespace

void GameApp::watch(const game::GameRecord& record) {
  if (const game::EntryFault fault = game::replayCheck(record); fault != game::EntryFault::None) {
    tell("This game cannot be replayed: " + unplayableText(fault) + ".");
    return;
  }
  // Keys held now are released while watching, where the replay takes them.
  clearKeyStates(state_.input);
  replay_.watch(record, gui_.millisecs(), gui_.clientWidth(windows_.canvas), gui_.clientHeight(windows_.canvas));
  enableReplayItems();
  showRecentreKey();
}

void GameApp::leaveReplay() {
  if (!replay_.leave()) return;
  session_.game().doimageupdate(1);
  enableReplayItems();
  showRecentreKey();
}

void GameApp::showGuesses() {
  if (const ReplayViewer* viewer = replay_.viewer()) tell(guessListText(viewer->judgement()));
}

// The game watched, else the game played last.
const game::GameRecord* GameApp::shownGame() const {
  if (const ReplayViewer* viewer = replay_.viewer()) return &viewer->replay().record();
  const std::optional<game::GameRecord>& kept = keepers_.historyKeeper.lastKept();
  return kept ? &*kept : nullptr;
}

void GameApp::exportShownGame() {
  if (const game::GameRecord* game = shownGame()) exportReplay(*game);
}

void GameApp::enableReplayItems() {
  gui_.enableGadget(menus_.item(TagExportReplay), shownGame() != nullptr);
  gui_.enableGadget(menus_.item(TagLeaveReplay), replay_.active());
  gui_.enableGadget(menus_.item(TagReplayGuesses), replay_.active());
}

// The game's clock stands while a file dialog is open, and the replay waits.
void GameApp::askForFile(const std::function<void()>& dialog) {
  gameClock_.hold(GameClock::MessageShown, true);
  dialog();
  gameClock_.hold(GameClock::MessageShown, false);
  replay_.passOver(gui_.millisecs());
}

void GameApp::openReplay() {
  std::string path;
  askForFile([&] {
    std::vector<std::string> filters = {"Replays (*.rmv *.evf *.txt *.mosreplay)"};
    for (const ClassicType& type : classicTypes) filters.push_back(type.filter);
    filters.insert(filters.end(), {ownFilter, "All files (*)"});
    path = gui_.openFileName("Open replay", filters);
  });
  if (path.empty()) return;
  const storage::ReadResult file = storage::readRegularFile(path, game::largestRmvFile);
  if (!file.status.ok()) {
    tell("The replay " + path + " cannot be opened: " + statusText(file.status) + ".");
    return;
  }
  const game::ReplayRead read = game::readReplayFile(file.bytes);
  const std::string fault = read.game ? unplayableText(game::replayCheck(*read.game)) : replayFaultText(read.fault);
  if (!fault.empty()) {
    tell("The replay " + path + " cannot be played: " + fault + ".");
    return;
  }
  watch(*read.game);
}

void GameApp::exportReplay(const game::GameRecord& record) {
  // The classic formats share their limits: a game that goes out as RMV goes out as any of them.
  const game::ReplayFile checked = game::replayFileOf(record);
  if (checked.fault != game::RmvWriteFault::None) {
    tell("This game cannot be exported: " + exportFaultText(checked.fault, checked.unsound) + ".");
    return;
  }
  std::string path;
  game::ReplayFormat format = checked.format;
  askForFile([&] {
    if (format == game::ReplayFormat::Own) {
      path = gui_.saveFileName("Export replay", {ownFilter}, suggestedName(record, ownExtension));
      return;
    }
    std::vector<std::string> filters;
    for (const ClassicType& type : classicTypes) filters.push_back(type.filter);
    const gui::Gui::SavedAs saved = gui_.saveFileAs("Export replay", filters, suggestedName(record, classicTypes[0].extension));
    if (saved.path.empty() || saved.type >= std::size(classicTypes)) return;
    format = classicTypes[saved.type].format;
    path = withReplayExtension(saved.path, classicTypes[saved.type].extension);
  });
  if (path.empty()) return;
  const game::ReplayFile file = format == checked.format ? checked : game::replayFileOf(record, format);
  if (file.fault != game::RmvWriteFault::None) {
    tell("This game cannot be exported: " + exportFaultText(file.fault, file.unsound) + ".");
    return;
  }
  if (const storage::Status written = storage::writeFileAtomically(path, file.bytes); !written.ok())
    tell("The replay could not be written to " + path + ": " + statusText(written) + ".");
}

}  // namespace app
