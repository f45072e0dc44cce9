/*
 * Parses an EVF replay into a GameRecord in file order: header, texts, board, then (version 4
 * only) figure names, then events, stopping at the first fault. Mouse events become pointer
 * samples rescaled to 16-pixel cells, and Buttons resolves the ambiguous button codes against the
 * buttons held so far. Flags placed before the start become Mark moves, counted as the record's
 * preflags. Other kinds of event are skipped, but their time steps still advance the clock. Once
 * all bytes are read, the moves are derived from the pointer by the recording programs' button
 * rules or this game's own, and times are counted from the first reveal.
 */
#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "game/kept/bytes.h"
#include "game/kept/evf.h"
#include "game/kept/evf_codes.h"
#include "game/kept/pointer_replay.h"
#include "game/kept/rmv_codes.h"

namespace game {
namespace {

using namespace evf;

// Builds a fault from only the fields a caller gives; the trailing member is left
// default-constructed.
ReplayFault fault(ReplayCause cause, uint64_t offset = 0, uint64_t value = 0, uint64_t limit = 0) {
  return {cause, offset, value, limit, {}};
}

// Which button a press or release of an ambiguous code moves.
class Buttons {
 public:
  // The pointer event of a mouse code, or none for a button that cannot move so.
  std::optional<PointerEvent> eventOf(uint8_t code);

 private:
  // Which buttons are down now, changed by each plain press or release; all start up.
  bool left_ = false, right_ = false, middle_ = false;
};

// Toggle and other-button codes recurse into the plain press or release code, so the held state
// changes in one place. Code 9 presses left if left is up, else right if right is up; with both
// down it gives nothing and the event is dropped. For example, a left press followed by code 10
// gives LeftUp.
std::optional<PointerEvent> Buttons::eventOf(uint8_t code) {
  switch (code) {
    case MouseMove: return PointerEvent::Move;
    case LeftPress: left_ = true; return PointerEvent::LeftDown;
    case LeftRelease: left_ = false; return PointerEvent::LeftUp;
    case RightPress: right_ = true; return PointerEvent::RightDown;
    case RightRelease: right_ = false; return PointerEvent::RightUp;
    case MiddlePress: middle_ = true; return PointerEvent::MiddleDown;
    case MiddleRelease: middle_ = false; return PointerEvent::MiddleUp;
    case OtherButtonPress:
      if (!left_) return eventOf(LeftPress);
      if (!right_) return eventOf(RightPress);
      return std::nullopt;
    case LeftToggle: return eventOf(left_ ? LeftRelease : LeftPress);
    case RightToggle: return eventOf(right_ ? RightRelease : RightPress);
    case MiddleToggle: return eventOf(middle_ ? MiddleRelease : MiddlePress);
    default: return std::nullopt;
  }
}

class EvfReader {
 public:
  explicit EvfReader(std::span<const uint8_t> bytes) : in_(bytes) {}

  ReplayFault read(GameRecord& game);

 private:
  ReplayFault readHeader(GameRecord& game);
  ReplayFault readTexts(GameRecord& game);
  ReplayFault readBoard(GameRecord& game);
  ReplayFault readFigureNames();
  ReplayFault readEvents(GameRecord& game);
  ReplayFault readOldEvents(GameRecord& game);
  ReplayFault mouse(uint8_t code, size_t start, GameRecord& game);
  ReplayFault skipOther(uint8_t code, size_t start);
  std::string text();
  uint32_t u24() { return uint32_t{in_.u8()} << 16 | in_.u16be(); }
  uint64_t u64be() { return uint64_t{in_.u32be()} << 32 | in_.u32be(); }
  bool fourth() const { return version_ == 4; }

  ByteReader in_;
  // version_ decides the layout of every later section; square_ is the file's pixels per cell,
  // used to rescale positions.
  uint8_t version_ = 0, square_ = 0;
  uint16_t mines_ = 0;
  bool transcoded_ = false;
  std::string program_;
  // In version 4 this sums the steps; in older versions it is the largest absolute time seen so
  // far.
  uint64_t time_ = 0;       // of the last event
  uint16_t x_ = 0, y_ = 0;  // of the last mouse event, in the file's pixels
  // The running maximum of pointer event times, which is what the rate check sees.
  uint32_t latest_ = 0;
  Buttons buttons_;
  // One byte per cell, set when a preset flag lands there, so that a second flag on the same cell
  // is caught.
  std::vector<uint8_t> preflagged_;
};

// A zero-ended text; only its first bytes are kept, the rest read past.
std::string EvfReader::text() {
  // Longer texts are cut to 64 bytes but still read up to their zero byte, so the next field
  // starts in the right place.
  constexpr size_t kept = 64;
  std::string value;
  for (uint8_t byte = in_.u8(); byte != 0 && !in_.failed(); byte = in_.u8()) {
    if (value.size() < kept) value.push_back(static_cast<char>(byte));
  }
  return value;
}

// Each section starts where the previous one ended, so the order is fixed. Until addPointerMoves
// runs, moves holds only the preset flags, which is why its size becomes preflags.
ReplayFault EvfReader::read(GameRecord& game) {
  ReplayFault found = readHeader(game);
  if (found.ok()) found = readTexts(game);
  if (found.ok()) found = readBoard(game);
  if (found.ok() && fourth()) found = readFigureNames();
  if (found.ok()) found = fourth() ? readEvents(game) : readOldEvents(game);
  if (!found.ok()) return found;
  game.preflags = static_cast<uint32_t>(game.moves.size());
  // Only a file naming this game as its program, and not transcoded, is replayed by this game's
  // own button rules.
  const bool ownButtons = program_ == rmv::cloneName && !transcoded_;
  addPointerMoves(game, ownButtons ? rmv::ButtonRules::ThisGame : rmv::ButtonRules::RecordingProgram);
  startAtFirstReveal(game);
  return {};
}

ReplayFault EvfReader::readHeader(GameRecord& game) {
  version_ = in_.u8();
  // Versions 0 to 4 are taken; a newer one is refused before any other byte is read.
  if (version_ > latestEvfVersion) return fault(ReplayCause::UnknownEvfVersion, 0, version_);
  // The moves say what the summary says, but for the transcoder's mark.
  const uint8_t summary = in_.u8();
  // Only version 4 has the transcoded bit.
  transcoded_ = fourth() && (summary & Transcoded) != 0;
  // Before 0.3 the question marks were not kept.
  const uint8_t settings = version_ >= 3 ? in_.u8() : 0;
  game.questionMarks = (settings & QuestionMarks) != 0;
  // Faults point at this offset: the rows byte, with the mine count 2 bytes on and the square size
  // 4.
  const size_t rowsAt = in_.at();
  const uint8_t rows = in_.u8(), cols = in_.u8();
  mines_ = in_.u16be();
  square_ = in_.u8();
  in_.u16be();  // the mode
  in_.u16be();  // 3BV, counted again from the board
  const uint32_t played = fourth() ? in_.u32be() : u24();
  // The header reads above are checked together here, before any of their values is used.
  if (in_.failed()) return fault(ReplayCause::CutShortHeader, in_.at());
  if (rows == 0 || cols == 0) return fault(ReplayCause::EmptyBoard, rowsAt);
  // rows * cols is an int product, so even 255 by 255 cannot overflow.
  if (mines_ > rows * cols) return fault(ReplayCause::MoreMinesThanCells, rowsAt + 2, mines_);
  if (square_ == 0) return fault(ReplayCause::SquareSizeZero, rowsAt + 4);
  if (played > longestRmvGameMs) return fault(ReplayCause::GameTooLong, 0, played, longestRmvGameMs);
  game.playedMs = played;
  // The board starts with no mines, cols by rows; readBoard fills it.
  game.layout = MineField{{cols, rows, false}, std::vector<uint8_t>(size_t{cols} * rows, 0)};
  preflagged_.assign(game.layout.mines.size(), 0);
  return {};
}

ReplayFault EvfReader::readTexts(GameRecord& game) {
  if (fourth()) {
    in_.take(2);  // the country
    // Kept in whole seconds, with the remainder cut off: 2,500,000 µs becomes 2 s.
    game.startedAt = static_cast<int64_t>(u64be() / 1'000'000);
    u64be();  // the end
    program_ = text();
    if (transcoded_) text(), text();  // the transcoder and the texts' encoding
    for (int i = 0; i < 3; ++i) text();  // player, race, uniqueness
    in_.take(in_.u16be());               // the device id
  } else {
    program_ = text();
    for (int i = 0; i < 3; ++i) text();
    // The start as the library writes it, µs since 1970; other programs' texts are passed over.
    const std::string start = text();
    // Only an all-digit text of at most 19 digits is parsed; even 19 nines is below 2^64, so
    // stoull cannot go out of range.
    if (!start.empty() && start.size() <= 19 && std::all_of(start.begin(), start.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      game.startedAt = static_cast<int64_t>(std::stoull(start) / 1'000'000);
    }
    text();  // the end
    text();  // the country
    if (version_ >= 2) text();  // the device id
  }
  return in_.failed() ? fault(ReplayCause::CutShortTexts, in_.at()) : ReplayFault{};
}

ReplayFault EvfReader::readBoard(GameRecord& game) {
  const size_t start = in_.at();
  // One bit per cell, rounded up to whole bytes: a 9 by 9 board has 81 cells and takes 11 bytes.
  const std::span<const uint8_t> bits = in_.take((game.layout.mines.size() + 7) / 8);
  if (in_.failed()) return fault(ReplayCause::CutShortBoard, start);
  for (size_t cell = 0; cell < game.layout.mines.size(); ++cell) {
    // Cell 0 is the high bit of the first byte; cell 9 is bit 6 of the second.
    game.layout.mines[cell] = static_cast<uint8_t>(bits[cell / 8] >> (7 - cell % 8) & 1);
  }
  if (game.layout.mineCount() != mines_) return fault(ReplayCause::MineCountMismatch, start, game.layout.mineCount(), mines_);
  game.kind = rmv::kindOfPlainBoard(game.layout);
  return {};
}

ReplayFault EvfReader::readFigureNames() {
  const size_t start = in_.at();
  const uint16_t count = in_.u16be();
  // The loop stops at the first failed read instead of running through the whole count.
  for (uint16_t i = 0; i < count && !in_.failed(); ++i) text();
  return in_.failed() ? fault(ReplayCause::CutShortTexts, start) : ReplayFault{};
}

// Positions are rescaled from the file's square size to 16 pixels: with square 24, x 36 becomes
// 24, which is cell 1. A position past the right or bottom edge on either axis puts both
// coordinates at the far corner.
ReplayFault EvfReader::mouse(uint8_t code, size_t start, GameRecord& game) {
  // Checked before the time is narrowed to 32 bits.
  if (time_ > longestRmvGameMs) return fault(ReplayCause::MouseEventTooLate, start, 0, longestRmvGameMs);
  const auto time = static_cast<uint32_t>(time_);
  const BoardShape& shape = game.layout.shape;
  const bool onBoard = x_ < shape.width * square_ && y_ < shape.height * square_;
  const int32_t x = onBoard ? x_ * squarePixels / square_ : shape.width * squarePixels;
  const int32_t y = onBoard ? y_ * squarePixels / square_ : shape.height * squarePixels;
  if (code == PresetFlag) {
    // A preset flag off the board is dropped without a fault.
    if (!onBoard) return {};
    const int32_t col = x / squarePixels, row = y / squarePixels;
    // exchange marks the cell and returns its earlier mark, which is nonzero on a repeat.
    if (std::exchange(preflagged_[static_cast<size_t>(shape.index(col, row))], 1) != 0) {
      return fault(ReplayCause::TwoPreflagsOnOneCell, start);
    }
    game.moves.push_back({Action::Mark, col, row, 0, MoveSource::Mouse});
    return {};
  }
  const std::optional<PointerEvent> event = buttons_.eventOf(code);
  // Codes with no pointer event are dropped and do not count toward the rate.
  if (!event) return {};
  latest_ = std::max(latest_, time);
  // The count passed includes this event.
  if (!rmvEventsWithinRate(game.pointer.size() + 1, latest_)) {
    return fault(ReplayCause::TooManyEvents, start, game.pointer.size() + 1, rmvMouseEventsPerSecond);
  }
  game.pointer.push_back({time, x, y, *event});
  return {};
}

// Events this reader passes over: the game's state, the board's, figures.
ReplayFault EvfReader::skipOther(uint8_t code, size_t start) {
  // Each skipped kind is read far enough to keep the stream aligned, and its time step is added so
  // that later mouse times stay right.
  if (code >= FirstGameState && code <= LastGameState) {
    time_ += in_.u8();
  } else if (code >= FirstBoardEvent && code <= LastBoardEvent) {
    time_ += in_.u8();
    // The board event's position, which does not move the origin for the next mouse step.
    in_.take(4);
  } else if (code == NumberFigure || code == TextFigure) {
    time_ += in_.u8();
    in_.u16be();
    if (code == NumberFigure) in_.take(8);
    else text();
  } else if (code == Pause) {
    time_ += in_.u16be();
  } else {
    // Codes 13 to 80 and 202 to 254 are refused.
    return fault(ReplayCause::UnknownEvent, start, code);
  }
  return in_.failed() ? fault(ReplayCause::CutShortMouseEvent, start) : ReplayFault{};
}

ReplayFault EvfReader::readEvents(GameRecord& game) {
  // A mouse event takes at least 6 bytes, so the bytes left bound the count; the reservation is
  // also capped by a fixed limit.
  game.pointer.reserve(std::min<size_t>(in_.left() / 6, rmvMouseEventsAtStart));
  for (;;) {
    const size_t start = in_.at();
    const uint8_t code = in_.u8();
    if (in_.failed()) return fault(ReplayCause::EventsEndEarly, start);
    if (code == EventsEnd) break;
    // Codes above 12 are not mouse events.
    if (code > MiddleToggle) {
      if (ReplayFault found = skipOther(code, start); !found.ok()) return found;
      continue;
    }
    time_ += in_.u8();
    // Steps are signed 2-byte values added modulo 2^16: a step of 0xFFFF from x 10 gives 9.
    x_ = static_cast<uint16_t>(x_ + in_.u16be());
    y_ = static_cast<uint16_t>(y_ + in_.u16be());
    if (in_.failed()) return fault(ReplayCause::CutShortMouseEvent, start);
    if (ReplayFault found = mouse(code, start, game); !found.ok()) return found;
  }
  const size_t start = in_.at();
  in_.take(in_.u16be());  // the checksum: not checked
  return in_.failed() ? fault(ReplayCause::CutShortEnd, start) : ReplayFault{};
}

ReplayFault EvfReader::readOldEvents(GameRecord& game) {
  for (;;) {
    const size_t start = in_.at();
    const uint8_t code = in_.u8();
    if (in_.failed()) return fault(ReplayCause::EventsEndEarly, start);
    // Code 0 is followed by a 32-byte checksum and code 255 by nothing; either one ends the
    // events.
    if (code == endWithChecksum || code == endWithoutChecksum) {
      if (code == endWithChecksum) in_.take(oldChecksumBytes);
      return in_.failed() ? fault(ReplayCause::CutShortEnd, start) : ReplayFault{};
    }
    time_ = std::max<uint64_t>(time_, u24());  // times only go forward
    // Old versions keep absolute positions, not steps from the last event.
    x_ = in_.u16be();
    y_ = in_.u16be();
    if (in_.failed()) return fault(ReplayCause::CutShortMouseEvent, start);
    // Codes the text keeps for later are passed over, as the library does.
    if (ReplayFault found = mouse(code, start, game); !found.ok()) return found;
  }
}

}  // namespace

// Oversized input is refused before parsing, and on any fault no partial record is returned.
EvfRead readEvf(std::span<const uint8_t> bytes) {
  if (bytes.size() > largestRmvFile) return {std::nullopt, fault(ReplayCause::TooLarge, 0, bytes.size(), largestRmvFile)};
  GameRecord game;
  ReplayFault found = EvfReader(bytes).read(game);
  if (!found.ok()) return {std::nullopt, std::move(found)};
  return {std::move(game), {}};
}

}  // namespace game
