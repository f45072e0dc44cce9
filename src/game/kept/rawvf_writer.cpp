#include <algorithm>
#include <cstdio>
#include <span>
#include <string>

#include "game/board/three_bv.h"
#include "game/kept/export_events.h"
#include "game/kept/history_format.h"
#include "game/kept/rawvf.h"
#include "game/kept/rmv_buttons.h"
#include "game/kept/rmv_codes.h"

namespace game {
namespace {

int32_t floorDiv(int32_t a, int32_t b) {
  const int32_t q = a / b;
  return q * b > a ? q - 1 : q;
}

std::string seconds(uint32_t ms) {
  char text[24];
  std::snprintf(text, sizeof text, "%u.%03u", ms / 1000, ms % 1000);
  return text;
}

const char* levelName(const GameRecord& game) {
  constexpr const char* names[] = {"Beginner", "Intermediate", "Expert", "Custom"};
  return names[rmv::levelOf(game.layout.shape, game.layout.mineCount())];
}

const char* statusOf(GameResult result) {
  return result == GameResult::Won ? "won" : (result == GameResult::Lost ? "lost" : "nonstandard");
}

const char* mouseName(PointerEvent event) {
  switch (event) {
    case PointerEvent::Move: return "mv";
    case PointerEvent::LeftDown: return "lc";
    case PointerEvent::LeftUp: return "lr";
    case PointerEvent::RightDown: return "rc";
    case PointerEvent::RightUp: return "rr";
    case PointerEvent::MiddleDown: return "mc";
    case PointerEvent::MiddleUp: return "mr";
  }
  return "mv";
}

std::string boardName(const ExportEvent& event) {
  switch (event.shows) {
    case CellShows::Closed: return "closed";
    case CellShows::Flag: return "flag";
    case CellShows::Question: return "questionmark";
    case CellShows::Number: return "number" + std::to_string(event.number);
    case CellShows::Blast: return "blast";
  }
  return "closed";
}

void line(std::string& out, const std::string& key, const std::string& value) { out += key + ": " + value + "\n"; }

void header(std::string& out, const GameRecord& game) {
  const bool marked = std::any_of(game.moves.begin(), game.moves.end(), [](const Move& m) { return m.action == Action::Mark; });
  line(out, "RawVF_Version", "Rev6");
  line(out, "Program", rmv::cloneName);
  line(out, "Player", "");
  line(out, "Level", levelName(game));
  line(out, "Width", std::to_string(game.layout.shape.width));
  line(out, "Height", std::to_string(game.layout.shape.height));
  line(out, "Mines", std::to_string(game.layout.mineCount()));
  line(out, "Marks", game.questionMarks ? "On" : "Off");
  line(out, "Time", seconds(game.playedMs));
  line(out, "BBBV", std::to_string(threeBV(game.layout)));
  line(out, "Status", statusOf(game.result));
  line(out, "Timestamp", std::to_string(game.startedAt));
  line(out, "Mode", game.kind.find("noguess") != std::string::npos ? "No guess" : "Classic");
  line(out, "Style", marked ? "FL" : "NF");
  // Another program's file written again keeps that program's buttons.
  if (rmv::movesFollowRecordingProgram(game)) line(out, "Buttons", "recording-program");
}

void board(std::string& out, const MineField& layout) {
  out += "Board:\n";
  for (int32_t y = 0; y < layout.shape.height; ++y) {
    for (int32_t x = 0; x < layout.shape.width; ++x) out += layout.mines[static_cast<size_t>(layout.shape.index(x, y))] != 0 ? '*' : '0';
    out += '\n';
  }
}

void mouse(std::string& out, PointerEvent event, uint32_t time, int32_t x, int32_t y) {
  out += seconds(time) + " " + mouseName(event) + " " + std::to_string(floorDiv(x, 16) + 1) + " " +
         std::to_string(floorDiv(y, 16) + 1) + " (" + std::to_string(x) + " " + std::to_string(y) + ")\n";
}

// The flags placed before the start go out as right clicks at time 0,
// unless the pointer made them (a RAWVF text read before).
std::vector<PointerSample> preflagClicks(const GameRecord& game) {
  const bool inPath = rmv::pointerMakesMoves(game, rmv::ButtonRules::ThisGame, true) ||
                      rmv::pointerMakesMoves(game, rmv::ButtonRules::RecordingProgram, true);
  std::vector<PointerSample> clicks;
  if (game.preflags == 0 || inPath) return clicks;
  for (const Move& preflag : std::span(game.moves).first(game.preflags)) {
    clicks.push_back({0, cellMiddle(preflag.x), cellMiddle(preflag.y), PointerEvent::RightDown});
    clicks.push_back({0, cellMiddle(preflag.x), cellMiddle(preflag.y), PointerEvent::RightUp});
  }
  return clicks;
}

}  // namespace

std::vector<PointerSample> rawvfPointerPath(const GameRecord& game) {
  std::vector<PointerSample> path = preflagClicks(game);
  const std::vector<PointerSample> exported = exportedPath(game, rmvPointerStepMs);
  path.insert(path.end(), exported.begin(), exported.end());
  return path;
}

RawvfWrite writeRawvf(const GameRecord& game) {
  if (const RmvWriteFault fault = classicReplayFault(game); fault != RmvWriteFault::None) {
    return {{}, fault, recordCheck(game)};
  }
  uint64_t mouseEvents = 0;
  uint32_t latest = 0;
  std::string out;
  header(out, game);
  board(out, game.layout);
  out += "Events:\n";
  const auto click = [&](const PointerSample& p) {
    latest = std::max(latest, p.time);
    mouse(out, p.event, p.time, p.x, p.y);
    return rmvEventsWithinRate(++mouseEvents, latest);
  };
  bool withinRate = true;
  for (const PointerSample& p : preflagClicks(game)) withinRate = click(p) && withinRate;
  for (const ExportEvent& event : exportEventsOf(game, rmvPointerStepMs)) {
    if (event.mouse) {
      withinRate = click(event.pointer) && withinRate;
      continue;
    }
    const int32_t width = game.layout.shape.width;
    out += boardName(event) + " " + std::to_string(event.cell % width + 1) + " " + std::to_string(event.cell / width + 1) + "\n";
  }
  if (!withinRate) return {{}, RmvWriteFault::TooManyMouseEvents, EntryFault::None};
  out += std::string(statusOf(game.result)) + "\n";
  return {std::vector<uint8_t>(out.begin(), out.end()), RmvWriteFault::None, EntryFault::None};
}

}  // namespace game
