#include <algorithm>
#include <string_view>
#include <utility>

#include "game/kept/bytes.h"
#include "game/kept/rmv.h"
#include "game/kept/rmv_buttons.h"
#include "game/kept/rmv_codes.h"

namespace game {
namespace {

using namespace rmv;

// The section sizes of the header.
struct Header {
  uint16_t version = 0;
  uint8_t cloneId = 0;
  uint16_t resultText = 0, versionInfo = 0, playerInfo = 0, board = 0, preflagged = 0, properties = 0;
  uint16_t extensions = 0;
};

int32_t floorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return static_cast<int32_t>(q * b > a ? q - 1 : q);
}

PointerEvent pointerEventOf(Event event) {
  switch (event) {
    case LeftDown: return PointerEvent::LeftDown;
    case LeftUp: return PointerEvent::LeftUp;
    case RightDown: return PointerEvent::RightDown;
    case RightUp: return PointerEvent::RightUp;
    case MiddleDown: return PointerEvent::MiddleDown;
    case MiddleUp: return PointerEvent::MiddleUp;
    default: return PointerEvent::Move;
  }
}

ReplayFault fault(ReplayCause cause, uint64_t offset = 0, uint64_t value = 0, uint64_t limit = 0) {
  return {cause, offset, value, limit, {}};
}

class RmvReader {
 public:
  explicit RmvReader(std::span<const uint8_t> bytes) : in_(bytes) {}

  ReplayFault read(GameRecord& game);

 private:
  ReplayFault readHeader();
  ReplayFault readTexts();
  ReplayFault readBoard(GameRecord& game);
  ReplayFault readPreflags(GameRecord& game);
  ReplayFault readProperties(GameRecord& game);
  ReplayFault readExtensions();
  ReplayFault readEvents(GameRecord& game);
  ReplayFault readMouse(Event event, size_t start, GameRecord& game);
  uint32_t u24() { return uint32_t{in_.u8()} << 16 | in_.u16be(); }

  ByteReader in_;
  Header header_;
  int32_t square_ = squarePixels;
  bool ownButtons_ = false;  // written by this program from its own buttons
  // The last mouse event, which a reduced move is relative to.
  int64_t mouseX_ = 0, mouseY_ = 0, mouseTime_ = 0;
  uint32_t latest_ = 0;  // the latest mouse event's time
};

ReplayFault RmvReader::read(GameRecord& game) {
  ReplayFault found = readHeader();
  if (found.ok()) found = readTexts();
  if (found.ok()) found = readBoard(game);
  if (found.ok()) found = readPreflags(game);
  if (found.ok()) found = readProperties(game);
  if (found.ok() && header_.version == 2) found = readExtensions();
  if (found.ok()) found = readEvents(game);
  return found;
}

ReplayFault RmvReader::readHeader() {
  const auto magic = in_.take(sizeof signature);
  if (in_.failed() || !std::equal(magic.begin(), magic.end(), signature)) return fault(ReplayCause::NotRmv);
  header_.version = in_.u16be();
  if (header_.version != 1 && header_.version != 2) return fault(ReplayCause::UnknownRmvVersion, 4, header_.version);
  if (header_.version == 2) header_.cloneId = in_.u8(), in_.u8();  // and the clone's major version
  in_.u32be();                             // the file's size, which nothing needs
  if (header_.version == 1) header_.resultText = in_.u16be();
  header_.versionInfo = in_.u16be();
  header_.playerInfo = in_.u16be();
  header_.board = in_.u16be();
  header_.preflagged = in_.u16be();
  header_.properties = in_.u16be();
  if (header_.version == 2) header_.extensions = in_.u16be();
  in_.u32be();  // the events' size: they end at the termination event
  in_.u16be();  // the checksum's size: it is not checked
  return in_.failed() ? fault(ReplayCause::CutShortHeader, in_.at()) : ReplayFault{};
}

// The result text (version 1), the version text and the player fields.
ReplayFault RmvReader::readTexts() {
  in_.take(header_.resultText);
  in_.take(header_.versionInfo);
  const uint16_t fields = in_.u16be();
  for (uint16_t i = 0; i < fields && !in_.failed(); ++i) in_.take(in_.u8());
  return in_.failed() ? fault(ReplayCause::CutShortTexts, in_.at()) : ReplayFault{};
}

ReplayFault RmvReader::readBoard(GameRecord& game) {
  const size_t start = in_.at();
  const uint32_t timestamp = in_.u32be();
  const uint8_t cols = in_.u8(), rows = in_.u8();
  const uint16_t mines = in_.u16be();
  if (in_.failed()) return fault(ReplayCause::CutShortBoard, start);
  if (cols == 0 || rows == 0) return fault(ReplayCause::EmptyBoard, start);
  if (header_.board != 8 + 2 * uint32_t{mines}) return fault(ReplayCause::BoardSizeMismatch, start, header_.board);
  if (mines > cols * rows) return fault(ReplayCause::MoreMinesThanCells, start, mines);
  game.startedAt = timestamp;
  game.layout = MineField{{cols, rows, false}, std::vector<uint8_t>(size_t{cols} * rows, 0)};
  for (uint16_t i = 0; i < mines; ++i) {
    const size_t at = in_.at();
    const uint8_t col = in_.u8(), row = in_.u8();
    if (in_.failed()) return fault(ReplayCause::CutShortBoard, at);
    if (col >= cols || row >= rows) return fault(ReplayCause::MineOffBoard, at);
    uint8_t& cell = game.layout.mines[size_t{row} * cols + col];
    if (cell != 0) return fault(ReplayCause::TwoMinesOnOneCell, at);
    cell = 1;
  }
  game.kind = kindOfPlainBoard(game.layout);
  return {};
}

// Flags placed before the clock started: the first moves, marks at time 0.
ReplayFault RmvReader::readPreflags(GameRecord& game) {
  if (header_.preflagged == 0) return {};
  const size_t start = in_.at();
  const uint16_t count = in_.u16be();
  if (in_.failed()) return fault(ReplayCause::CutShortPreflags, start);
  if (header_.preflagged != 2 + 2 * uint32_t{count}) {
    return fault(ReplayCause::PreflagSizeMismatch, start, header_.preflagged);
  }
  const BoardShape& shape = game.layout.shape;
  std::vector<uint8_t> flagged(game.layout.mines.size(), 0);
  for (uint16_t i = 0; i < count; ++i) {
    const size_t at = in_.at();
    const uint8_t col = in_.u8(), row = in_.u8();
    if (in_.failed()) return fault(ReplayCause::CutShortPreflags, at);
    if (col >= shape.width || row >= shape.height) return fault(ReplayCause::PreflagOffBoard, at);
    // A second mark would take the flag away: no program records one.
    if (std::exchange(flagged[static_cast<size_t>(shape.index(col, row))], 1) != 0) {
      return fault(ReplayCause::TwoPreflagsOnOneCell, at);
    }
    game.moves.push_back({Action::Mark, col, row, 0, MoveSource::Mouse});
  }
  game.preflags = count;
  return {};
}

ReplayFault RmvReader::readProperties(GameRecord& game) {
  const size_t start = in_.at();
  const auto properties = in_.take(header_.properties);
  if (in_.failed()) return fault(ReplayCause::CutShortProperties, start);
  game.questionMarks = properties.size() > Marks && properties[Marks] != 0;
  if (header_.version == 2 && properties.size() > SquareSize) square_ = properties[SquareSize];
  return square_ == 0 ? fault(ReplayCause::SquareSizeZero, start + SquareSize) : ReplayFault{};
}

// Only clone_name and this program's own property are looked at: they tell
// the rules the buttons were pressed under.
ReplayFault RmvReader::readExtensions() {
  const auto asText = [](std::span<const uint8_t> bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  };
  const size_t start = in_.at();
  const uint16_t count = in_.u16be();
  bool ownName = false, recordingButtons = false;
  for (uint16_t i = 0; i < count && !in_.failed(); ++i) {
    const std::string_view name = asText(in_.take(in_.u8()));
    const std::string_view value = asText(in_.take(in_.u8()));
    if (in_.failed()) break;
    if (name == "clone_name") ownName = header_.cloneId == 0 && value == std::string_view(cloneName);
    if (name == buttonsProperty) recordingButtons = value == std::string_view(recordingProgramButtons);
  }
  ownButtons_ = ownName && !recordingButtons;
  return in_.failed() ? fault(ReplayCause::CutShortExtensions, start) : ReplayFault{};
}

ReplayFault RmvReader::readMouse(Event event, size_t start, GameRecord& game) {
  if (event == ReducedMove) {
    mouseTime_ += in_.u8();
    const uint8_t steps = in_.u8();
    mouseX_ += static_cast<int8_t>(steps & 0xF0) >> 4;
    mouseY_ += static_cast<int8_t>(steps << 4) >> 4;
    event = MouseMove;
  } else {
    mouseTime_ = u24();
    in_.u8();  // nFlags: the buttons are followed through their own events
    if (header_.version == 1) {
      mouseX_ = int64_t{in_.u16be()} - version1OffsetX;
      mouseY_ = int64_t{in_.u16be()} - version1OffsetY;
    } else {
      mouseX_ = static_cast<int16_t>(in_.u16be());
      mouseY_ = static_cast<int16_t>(in_.u16be());
    }
  }
  if (in_.failed()) return fault(ReplayCause::CutShortMouseEvent, start);
  if (mouseTime_ > longestRmvGameMs) return fault(ReplayCause::MouseEventTooLate, start, 0, longestRmvGameMs);
  const auto time = static_cast<uint32_t>(mouseTime_);
  latest_ = std::max(latest_, time);
  if (!rmvEventsWithinRate(game.pointer.size() + 1, latest_)) {
    return fault(ReplayCause::TooManyEvents, start, game.pointer.size() + 1, rmvMouseEventsPerSecond);
  }
  const int32_t x = floorDiv(mouseX_ * squarePixels, square_), y = floorDiv(mouseY_ * squarePixels, square_);
  game.pointer.push_back({time, x, y, pointerEventOf(event)});
  return {};
}

ReplayFault RmvReader::readEvents(GameRecord& game) {
  // The smallest mouse event takes three bytes; the limits bound the rest.
  game.pointer.reserve(std::min<size_t>(in_.left() / 3, rmvMouseEventsAtStart + size_t{rmvMouseEventsPerSecond} *
                                                                                   (longestRmvGameMs / 1000)));
  for (;;) {
    const size_t start = in_.at();
    const auto event = static_cast<Event>(in_.u8());
    if (in_.failed()) return fault(ReplayCause::EventsEndEarly, start);
    if (event == TimestampChange && header_.version == 1) {
      in_.u32be();
    } else if ((event >= MouseMove && event <= MiddleUp) || (event == ReducedMove && header_.version == 2)) {
      if (ReplayFault found = readMouse(event, start, game); !found.ok()) return found;
    } else if ((event >= Pressed && event <= Open) || (event >= OpenZero && event <= OpenBlast)) {
      in_.take(2);  // the cell: the moves are played again instead
    } else if (event >= Blast && event <= OtherEnd) {
      game.playedMs = u24();
      game.result = event == Win ? GameResult::Won : (event == Blast ? GameResult::Lost : GameResult::Left);
      if (in_.failed()) return fault(ReplayCause::CutShortEnd, start);
      if (game.playedMs > longestRmvGameMs) return fault(ReplayCause::GameTooLong, start, 0, longestRmvGameMs);
      const std::vector<Move> moves = movesOfPointer(game, ownButtons_ ? ButtonRules::ThisGame : ButtonRules::RecordingProgram);
      game.moves.insert(game.moves.end(), moves.begin(), moves.end());
      return {};
    } else {
      return fault(ReplayCause::UnknownEvent, start, event);
    }
  }
}

}  // namespace

RmvRead readRmv(std::span<const uint8_t> bytes) {
  if (bytes.size() > largestRmvFile) return {std::nullopt, fault(ReplayCause::TooLarge, 0, bytes.size(), largestRmvFile)};
  GameRecord game;
  ReplayFault found = RmvReader(bytes).read(game);
  if (!found.ok()) return {std::nullopt, std::move(found)};
  return {std::move(game), {}};
}

}  // namespace game
