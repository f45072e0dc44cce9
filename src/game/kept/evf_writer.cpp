/*
 * Writes a GameRecord as an EVF version 4 file: the header, the board bits, an empty list of
 * figure names, then the events, an end code and a zero-length checksum. A game that fails the
 * classic replay check, or whose path exceeds the RMV event rate, gives no bytes and a fault.
 * Preset flags go first, as code 8 events at time 0, followed by the pointer path from
 * evfPointerPath. Each event has a 1-byte time step, with pause events put in for longer gaps, and
 * 2-byte position steps from the event before it.
 */
#include <algorithm>
#include <span>
#include <string_view>

#include "game/board/three_bv.h"
#include "game/kept/bytes.h"
#include "game/kept/evf.h"
#include "game/kept/evf_codes.h"
#include "game/kept/export_events.h"
#include "game/kept/history_format.h"
#include "game/kept/rmv_buttons.h"
#include "game/kept/rmv_codes.h"

namespace game {
namespace {

using namespace evf;

constexpr uint64_t microsPerSecond = 1'000'000;

void text(ByteWriter& out, std::string_view value) {
  out.append({reinterpret_cast<const uint8_t*>(value.data()), value.size()});
  out.u8(0);
}

void u64be(ByteWriter& out, uint64_t value) {
  out.u32be(static_cast<uint32_t>(value >> 32));
  out.u32be(static_cast<uint32_t>(value));
}

Code codeOf(PointerEvent event) {
  switch (event) {
    case PointerEvent::Move: return MouseMove;
    case PointerEvent::LeftDown: return LeftPress;
    case PointerEvent::LeftUp: return LeftRelease;
    case PointerEvent::RightDown: return RightPress;
    case PointerEvent::RightUp: return RightRelease;
    case PointerEvent::MiddleDown: return MiddlePress;
    case PointerEvent::MiddleUp: return MiddleRelease;
  }
  return MouseMove;
}

bool noFlags(const GameRecord& game) {
  return std::none_of(game.moves.begin(), game.moves.end(), [](const Move& m) { return m.action == Action::Mark; });
}

// A no-guess board is recognised by "noguess" anywhere in its kind.
bool noGuess(const GameRecord& game) { return game.kind.find("noguess") != std::string::npos; }

uint8_t summaryOf(const GameRecord& game, bool transcoded) {
  // Fair means won without a hint, and Official also needs a board that is not no-guess: a won
  // no-guess game with no hint is Fair but not Official.
  const bool won = game.result == GameResult::Won, fair = won && !game.hintUsed;
  uint8_t summary = 0;
  if (won) summary |= Completed;
  if (fair && !noGuess(game)) summary |= Official;
  if (fair) summary |= Fair;
  if (noFlags(game)) summary |= NoFlag;
  if (transcoded) summary |= Transcoded;
  return summary;
}

void header(ByteWriter& out, const GameRecord& game, bool transcoded) {
  const BoardShape& shape = game.layout.shape;
  out.u8(latestEvfVersion);
  out.u8(summaryOf(game, transcoded));
  out.u8(game.questionMarks ? QuestionMarks : 0);
  out.u8(static_cast<uint8_t>(shape.height));
  out.u8(static_cast<uint8_t>(shape.width));
  out.u16be(static_cast<uint16_t>(game.layout.mineCount()));
  out.u8(squarePixels);
  out.u16be(noGuess(game) ? modeStrongSolvable : modeStandard);
  // Clamped so that it fits in two bytes.
  out.u16be(static_cast<uint16_t>(std::min(threeBV(game.layout), int32_t{0xFFFF})));
  out.u32be(game.playedMs);
  out.u8('X');  // the country, two letters: unknown
  out.u8('X');
  // A negative start is written as 0, and the end is the start plus the played time: 3 s and 1500
  // ms played give 3,000,000 and 4,500,000 µs.
  const uint64_t start = static_cast<uint64_t>(std::max<int64_t>(game.startedAt, 0)) * microsPerSecond;
  u64be(out, start);
  u64be(out, start + uint64_t{game.playedMs} * 1000);
  // A transcoded file names the program that recorded it first; this game
  // does not keep that name.
  text(out, transcoded ? "" : rmv::cloneName);
  if (transcoded) {
    text(out, rmv::cloneName);
    text(out, "utf-8");
  }
  for (int i = 0; i < 3; ++i) text(out, "");  // player, race, uniqueness
  out.u16be(0);                               // no device id
}

void board(ByteWriter& out, const MineField& layout) {
  uint8_t byte = 0;
  size_t bits = 0;
  for (const uint8_t mine : layout.mines) {
    // Bits shift in from the right, so the first cell ends up as the high bit.
    byte = static_cast<uint8_t>(byte << 1 | (mine != 0 ? 1 : 0));
    if (++bits % 8 == 0) out.u8(byte), byte = 0;
  }
  // The last partial byte is shifted so that its cells keep the high bits: 81 cells leave 1 bit,
  // shifted by 7.
  if (bits % 8 != 0) out.u8(static_cast<uint8_t>(byte << (8 - bits % 8)));
}

class EventWriter {
 public:
  void event(Code code, uint32_t time, int32_t x, int32_t y);
  std::vector<uint8_t>& bytes() { return out_.bytes(); }

 private:
  ByteWriter out_;
  uint32_t time_ = 0;
  int32_t x_ = 0, y_ = 0;
};

void EventWriter::event(Code code, uint32_t time, int32_t x, int32_t y) {
  // Gaps above 255 ms are split off into pause events of at most 65535 ms, and what is left, at
  // most 255, goes in the event's own byte: a 300 ms gap writes a pause of 300, then a step of 0.
  // Times must not go backward, since the subtraction is unsigned.
  uint32_t step = time - time_;
  while (step > 0xFF) {
    const auto pause = static_cast<uint16_t>(std::min<uint32_t>(step, 0xFFFF));
    out_.u8(Pause);
    out_.u16be(pause);
    step -= pause;
  }
  out_.u8(code);
  out_.u8(static_cast<uint8_t>(step));
  // Position steps wrap into two bytes, and the reader adds them back modulo 2^16.
  out_.u16be(static_cast<uint16_t>(x - x_));
  out_.u16be(static_cast<uint16_t>(y - y_));
  time_ = time, x_ = x, y_ = y;
}

}  // namespace

std::vector<PointerSample> evfPointerPath(const GameRecord& game) {
  const BoardShape& shape = game.layout.shape;
  const int32_t right = shape.width * squarePixels, bottom = shape.height * squarePixels;
  std::vector<PointerSample> path;
  for (PointerSample sample : exportedPath(game, rmvPointerStepMs)) {
    // Off the board on either axis means the far corner, as the reader maps such positions.
    if (sample.x < 0 || sample.x >= right || sample.y < 0 || sample.y >= bottom) sample.x = right, sample.y = bottom;
    // Times only go forward, in steps.
    if (!path.empty()) sample.time = std::max(sample.time, path.back().time);
    path.push_back(sample);
  }
  // The library's reader takes a move or a press first, within 255 ms.
  if (!path.empty()) {
    const PointerSample& first = path.front();
    const bool startsWell = first.event == PointerEvent::Move || first.event == PointerEvent::LeftDown ||
                            first.event == PointerEvent::RightDown;
    // A Move at time 0 is put first when the path starts with another event or later than 255 ms.
    if (!startsWell || first.time > 0xFF) path.insert(path.begin(), {0, first.x, first.y, PointerEvent::Move});
  }
  return path;
}

EvfWrite writeEvf(const GameRecord& game) {
  if (const RmvWriteFault fault = classicReplayFault(game); fault != RmvWriteFault::None) {
    // The record check is returned alongside the fault for the caller.
    return {{}, fault, recordCheck(game)};
  }
  const std::vector<PointerSample> path = evfPointerPath(game);
  // The same test the reader makes at each pointer event; path times are nondecreasing, so each
  // one is the running maximum.
  for (size_t i = 0; i < path.size(); ++i) {
    if (!rmvEventsWithinRate(i + 1, path[i].time)) return {{}, RmvWriteFault::TooManyMouseEvents, EntryFault::None};
  }
  // Marked transcoded so that a reader replays the moves by the recording programs' rules again.
  const bool transcoded = rmv::movesFollowRecordingProgram(game);
  ByteWriter out;
  header(out, game, transcoded);
  board(out, game.layout);
  out.u16be(0);  // no custom figures
  EventWriter events;
  for (const Move& preflag : std::span(game.moves).first(game.preflags)) {
    // Only the first preflags moves are preset flags, each written at its cell's middle.
    events.event(PresetFlag, 0, cellMiddle(preflag.x), cellMiddle(preflag.y));
  }
  for (const PointerSample& sample : path) events.event(codeOf(sample.event), sample.time, sample.x, sample.y);
  out.append(events.bytes());
  out.u8(EventsEnd);
  out.u16be(0);  // no checksum: nothing is claimed
  return {std::move(out.bytes()), RmvWriteFault::None, EntryFault::None};
}

}  // namespace game
