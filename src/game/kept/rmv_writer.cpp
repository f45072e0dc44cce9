#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <string_view>

#include "game/board/three_bv.h"
#include "game/kept/bytes.h"
#include "game/kept/export_events.h"
#include "game/kept/history_format.h"
#include "game/kept/rmv.h"
#include "game/kept/rmv_buttons.h"
#include "game/kept/rmv_codes.h"

namespace game {
namespace {

using namespace rmv;

constexpr std::string_view ownName = cloneName;

void u24(ByteWriter& out, uint32_t value) {
  out.u8(static_cast<uint8_t>(value >> 16));
  out.u16be(static_cast<uint16_t>(value));
}

void text(ByteWriter& out, std::string_view value) {
  out.append({reinterpret_cast<const uint8_t*>(value.data()), value.size()});
}

// The events section: mouse events, the board events each move made, and
// the end.
class EventWriter {
 public:
  void mouse(Event event, uint32_t time, int32_t x, int32_t y);
  void board(Event event, int32_t cell, int32_t width);
  void end(GameResult result, uint32_t time);
  std::vector<uint8_t>& bytes() { return out_.bytes(); }
  // Whether every mouse event came within the rate a reader takes.
  bool withinRate() const { return withinRate_; }

 private:
  ByteWriter out_;
  uint64_t mouseEvents_ = 0;
  uint32_t latest_ = 0;  // as the reader counts: the latest time so far
  bool withinRate_ = true;
  bool anyMouse_ = false;
  uint32_t time_ = 0;
  int32_t x_ = 0, y_ = 0;
  uint8_t held_ = 0, lastHeld_ = 0;
};

uint8_t heldAfter(Event event, uint8_t held) {
  switch (event) {
    case LeftDown: return held | leftHeld;
    case LeftUp: return held & ~leftHeld;
    case RightDown: return held | rightHeld;
    case RightUp: return held & ~rightHeld;
    case MiddleDown: return held | middleHeld;
    case MiddleUp: return held & ~middleHeld;
    default: return held;
  }
}

void EventWriter::mouse(Event event, uint32_t time, int32_t x, int32_t y) {
  held_ = heldAfter(event, held_);
  const int32_t dx = x - x_, dy = y - y_;
  const bool small = dx >= -8 && dx <= 7 && dy >= -8 && dy <= 7 && time >= time_ && time - time_ <= 255;
  if (event == MouseMove && anyMouse_ && held_ == lastHeld_ && small) {
    out_.u8(ReducedMove);
    out_.u8(static_cast<uint8_t>(time - time_));
    out_.u8(static_cast<uint8_t>((dx & 0xF) << 4 | (dy & 0xF)));
  } else {
    out_.u8(event);
    u24(out_, time);
    out_.u8(held_);
    out_.u16be(static_cast<uint16_t>(x));
    out_.u16be(static_cast<uint16_t>(y));
  }
  anyMouse_ = true;
  latest_ = std::max(latest_, time);
  withinRate_ = withinRate_ && rmvEventsWithinRate(++mouseEvents_, latest_);
  time_ = time;
  x_ = x, y_ = y;
  lastHeld_ = held_;
}

void EventWriter::board(Event event, int32_t cell, int32_t width) {
  out_.u8(event);
  out_.u8(static_cast<uint8_t>(cell % width));
  out_.u8(static_cast<uint8_t>(cell / width));
}

void EventWriter::end(GameResult result, uint32_t time) {
  out_.u8(result == GameResult::Won ? Win : (result == GameResult::Lost ? Blast : OtherEnd));
  u24(out_, time);
}

Event boardEventOf(const ExportEvent& event) {
  switch (event.shows) {
    case CellShows::Closed: return Closed;
    case CellShows::Flag: return Flag;
    case CellShows::Question: return QuestionMark;
    case CellShows::Number: return static_cast<Event>(OpenZero + event.number);
    case CellShows::Blast: return OpenBlast;
  }
  return Closed;
}

// The events, or nothing when they would pass the rate a reader takes.
std::optional<std::vector<uint8_t>> eventsOf(const GameRecord& game) {
  EventWriter events;
  for (const ExportEvent& event : exportEventsOf(game, rmvPointerStepMs)) {
    if (event.mouse) {
      events.mouse(eventOf(event.pointer.event), event.pointer.time, event.pointer.x, event.pointer.y);
    } else {
      events.board(boardEventOf(event), event.cell, game.layout.shape.width);
    }
  }
  events.end(game.result, game.playedMs);
  if (!events.withinRate()) return std::nullopt;
  return std::move(events.bytes());
}

std::vector<uint8_t> boardSection(const GameRecord& game) {
  ByteWriter out;
  const auto started = std::clamp<int64_t>(game.startedAt, 0, std::numeric_limits<uint32_t>::max());
  out.u32be(static_cast<uint32_t>(started));
  const BoardShape& shape = game.layout.shape;
  out.u8(static_cast<uint8_t>(shape.width));
  out.u8(static_cast<uint8_t>(shape.height));
  out.u16be(static_cast<uint16_t>(game.layout.mineCount()));
  for (int32_t y = 0; y < shape.height; ++y) {
    for (int32_t x = 0; x < shape.width; ++x) {
      if (game.layout.mines[static_cast<size_t>(shape.index(x, y))] == 0) continue;
      out.u8(static_cast<uint8_t>(x));
      out.u8(static_cast<uint8_t>(y));
    }
  }
  return std::move(out.bytes());
}

std::vector<uint8_t> preflagSection(const GameRecord& game) {
  if (game.preflags == 0) return {};
  ByteWriter out;
  out.u16be(static_cast<uint16_t>(game.preflags));
  for (const Move& move : std::span(game.moves).first(game.preflags)) {
    out.u8(static_cast<uint8_t>(move.x));
    out.u8(static_cast<uint8_t>(move.y));
  }
  return std::move(out.bytes());
}

std::vector<uint8_t> propertiesSection(const GameRecord& game) {
  const int32_t bbbv = threeBV(game.layout);
  const bool marked = std::any_of(game.moves.begin(), game.moves.end(), [](const Move& m) { return m.action == Action::Mark; });
  const bool noGuess = game.kind.find("noguess") != std::string::npos;
  return {static_cast<uint8_t>(game.questionMarks ? 1 : 0),
          static_cast<uint8_t>(marked ? 0 : 1),
          noGuess ? modeStrongSolvable : modeNormal,
          levelOf(game.layout.shape, game.layout.mineCount()),
          static_cast<uint8_t>(bbbv & 0xFF),
          static_cast<uint8_t>(bbbv >> 8 & 0xFF),
          static_cast<uint8_t>(squarePixels)};
}

void property(ByteWriter& out, std::string_view name, std::string_view value) {
  out.u8(static_cast<uint8_t>(name.size()));
  text(out, name);
  out.u8(static_cast<uint8_t>(value.size()));
  text(out, value);
}

std::vector<uint8_t> extensionsSection(const GameRecord& game) {
  ByteWriter out;
  const bool recordingButtons = movesFollowRecordingProgram(game);
  out.u16be(recordingButtons ? 2 : 1);
  property(out, "clone_name", ownName);
  if (recordingButtons) property(out, buttonsProperty, recordingProgramButtons);
  return std::move(out.bytes());
}

}  // namespace

RmvWriteFault classicReplayFault(const GameRecord& game) {
  if (recordCheck(game) != EntryFault::None) return RmvWriteFault::UnsoundRecord;
  if (game.infinite) return RmvWriteFault::InfiniteBoard;
  if (game.layout.shape.wrap) return RmvWriteFault::WrapBoard;
  if (game.layout.shape.width > 255 || game.layout.shape.height > 255) return RmvWriteFault::BoardTooLarge;
  // The board section's size is two bytes: eight of them and two a mine.
  if (game.layout.mineCount() > (0xFFFF - 8) / 2) return RmvWriteFault::TooManyMines;
  const auto preflags = std::span(game.moves).first(std::min<size_t>(game.preflags, game.moves.size()));
  if (game.preflags != preflags.size() || preflags.size() > (0xFFFF - 2) / 2 ||
      std::any_of(preflags.begin(), preflags.end(), [](const Move& m) { return m.action != Action::Mark; })) {
    return RmvWriteFault::PreflagsNotMarks;
  }
  const auto late = [](uint32_t time) { return time > longestRmvGameMs; };
  if (late(game.playedMs) || std::any_of(game.moves.begin(), game.moves.end(), [&](const Move& m) { return late(m.time); }) ||
      std::any_of(game.pointer.begin(), game.pointer.end(), [&](const PointerSample& p) { return late(p.time); })) {
    return RmvWriteFault::GameTooLong;
  }
  const auto offRange = [](const PointerSample& p) {
    return p.x < std::numeric_limits<int16_t>::min() || p.x > std::numeric_limits<int16_t>::max() ||
           p.y < std::numeric_limits<int16_t>::min() || p.y > std::numeric_limits<int16_t>::max();
  };
  if (std::any_of(game.pointer.begin(), game.pointer.end(), offRange)) return RmvWriteFault::PointerTooFar;
  return RmvWriteFault::None;
}

RmvWrite writeRmv(const GameRecord& game) {
  if (const RmvWriteFault fault = classicReplayFault(game); fault != RmvWriteFault::None) return {{}, fault, recordCheck(game)};
  const std::optional<std::vector<uint8_t>> events = eventsOf(game);
  if (!events) return {{}, RmvWriteFault::TooManyMouseEvents, EntryFault::None};
  const std::vector<uint8_t> board = boardSection(game), preflags = preflagSection(game),
                             properties = propertiesSection(game), extensions = extensionsSection(game);
  constexpr size_t headerBytes = 30, playerBytes = 2;
  ByteWriter out;
  out.append(signature);
  out.u16be(2);
  out.u8(0);  // no clone id assigned: the clone_name extension property names this program
  out.u8(1);  // its major version
  out.u32be(static_cast<uint32_t>(headerBytes + ownName.size() + playerBytes + board.size() + preflags.size() +
                                  properties.size() + extensions.size() + events->size()));
  out.u16be(static_cast<uint16_t>(ownName.size()));  // version text
  out.u16be(playerBytes);
  out.u16be(static_cast<uint16_t>(board.size()));
  out.u16be(static_cast<uint16_t>(preflags.size()));
  out.u16be(static_cast<uint16_t>(properties.size()));
  out.u16be(static_cast<uint16_t>(extensions.size()));
  out.u32be(static_cast<uint32_t>(events->size()));
  out.u16be(0);  // no checksum, so no claim of a signature
  text(out, ownName);
  out.u16be(0);  // no player fields
  out.append(board);
  out.append(preflags);
  out.append(properties);
  out.append(extensions);
  out.append(*events);
  return {std::move(out.bytes()), RmvWriteFault::None, EntryFault::None};
}

}  // namespace game
