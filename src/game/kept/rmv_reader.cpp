#include <algorithm>

#include "game/kept/bytes.h"
#include "game/kept/rmv.h"
#include "game/kept/rmv_codes.h"

namespace game {
namespace {

using namespace rmv;

// The section sizes of the header.
struct Header {
  uint16_t version = 0;
  uint16_t resultText = 0, versionInfo = 0, playerInfo = 0, board = 0, preflagged = 0, properties = 0;
  uint16_t extensions = 0;
};

int32_t floorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return static_cast<int32_t>(q * b > a ? q - 1 : q);
}

// Turns the buttons of the mouse events into moves, as a classic program does.
class ButtonReader {
 public:
  explicit ButtonReader(GameRecord& game) : game_(game) {}

  void press(Event event, int32_t x, int32_t y, uint32_t time);

 private:
  void move(Action action, int32_t x, int32_t y, uint32_t time);
  void endChord(int32_t x, int32_t y, uint32_t time);

  GameRecord& game_;
  bool left_ = false, right_ = false, chording_ = false, chorded_ = false;
};

void ButtonReader::move(Action action, int32_t x, int32_t y, uint32_t time) {
  const int32_t cx = floorDiv(x, squarePixels), cy = floorDiv(y, squarePixels);
  const BoardShape& shape = game_.layout.shape;
  if (cx < 0 || cx >= shape.width || cy < 0 || cy >= shape.height) return;
  game_.moves.push_back({action, cx, cy, time, MoveSource::Mouse});
}

// The first release of a two-button press chords; the second does nothing.
void ButtonReader::endChord(int32_t x, int32_t y, uint32_t time) {
  if (!chorded_) move(Action::Chord, x, y, time);
  chorded_ = true;
  if (!left_ && !right_) chording_ = chorded_ = false;
}

void ButtonReader::press(Event event, int32_t x, int32_t y, uint32_t time) {
  switch (event) {
    case LeftDown:
      left_ = true;
      chording_ = chording_ || right_;
      break;
    case RightDown:
      if (!left_ && !chording_) move(Action::Mark, x, y, time);
      right_ = true;
      chording_ = chording_ || left_;
      break;
    case LeftUp:
      if (!left_) break;
      left_ = false;
      if (chording_) {
        endChord(x, y, time);
      } else {
        move(Action::Reveal, x, y, time);
      }
      break;
    case RightUp:
      if (!right_) break;
      right_ = false;
      if (chording_) endChord(x, y, time);
      break;
    case MiddleUp:
      move(Action::Chord, x, y, time);
      break;
    default:
      break;
  }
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

std::string kindOf(const MineField& layout) {
  const int32_t mines = layout.mineCount();
  const uint8_t level = levelOf(layout.shape, mines);
  if (level != levelCustom) return rankedBoards[level].kind;
  return "custom-" + std::to_string(layout.shape.width) + "x" + std::to_string(layout.shape.height) + "x" +
         std::to_string(mines);
}

class RmvReader {
 public:
  explicit RmvReader(std::span<const uint8_t> bytes) : in_(bytes) {}

  std::string read(GameRecord& game);

 private:
  std::string readHeader();
  std::string readTexts();
  std::string readBoard(GameRecord& game);
  std::string readProperties(GameRecord& game);
  std::string readExtensions();
  std::string readEvents(GameRecord& game);
  std::string readMouse(Event event, GameRecord& game, ButtonReader& buttons);
  std::string at(const char* what) const { return std::string(what) + " at byte " + std::to_string(in_.at()); }
  uint32_t u24() { return uint32_t{in_.u8()} << 16 | in_.u16be(); }

  ByteReader in_;
  Header header_;
  int32_t square_ = squarePixels;
  // The last mouse event, which a reduced move is relative to.
  int64_t mouseX_ = 0, mouseY_ = 0, mouseTime_ = 0;
};

std::string RmvReader::read(GameRecord& game) {
  std::string fault = readHeader();
  if (fault.empty()) fault = readTexts();
  if (fault.empty()) fault = readBoard(game);
  if (fault.empty() && header_.preflagged != 0) fault = "flags placed before the start are not supported";
  if (fault.empty()) fault = readProperties(game);
  if (fault.empty() && header_.version == 2) fault = readExtensions();
  if (fault.empty()) fault = readEvents(game);
  return fault;
}

std::string RmvReader::readHeader() {
  const auto magic = in_.take(sizeof signature);
  if (in_.failed() || !std::equal(magic.begin(), magic.end(), signature)) return "not an RMV file";
  header_.version = in_.u16be();
  if (header_.version != 1 && header_.version != 2) {
    return "RMV version " + std::to_string(header_.version) + " is not known";
  }
  if (header_.version == 2) in_.take(2);  // clone id and its major version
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
  return in_.failed() ? "file cut short in its header" : "";
}

// The result text (version 1), the version text and the player fields.
std::string RmvReader::readTexts() {
  in_.take(header_.resultText);
  in_.take(header_.versionInfo);
  const uint16_t fields = in_.u16be();
  for (uint16_t i = 0; i < fields && !in_.failed(); ++i) in_.take(in_.u8());
  return in_.failed() ? "file cut short in its texts" : "";
}

std::string RmvReader::readBoard(GameRecord& game) {
  const uint32_t timestamp = in_.u32be();
  const uint8_t cols = in_.u8(), rows = in_.u8();
  const uint16_t mines = in_.u16be();
  if (in_.failed()) return "file cut short in the board";
  if (cols == 0 || rows == 0) return "empty board";
  if (header_.board != 8 + 2 * uint32_t{mines}) return "board size does not match its mines";
  if (mines > cols * rows) return "more mines than cells";
  game.startedAt = timestamp;
  game.layout = MineField{{cols, rows, false}, std::vector<uint8_t>(size_t{cols} * rows, 0)};
  for (uint16_t i = 0; i < mines; ++i) {
    const uint8_t col = in_.u8(), row = in_.u8();
    if (in_.failed()) return "file cut short in the board";
    if (col >= cols || row >= rows) return "a mine off the board";
    uint8_t& cell = game.layout.mines[size_t{row} * cols + col];
    if (cell != 0) return "two mines on one cell";
    cell = 1;
  }
  game.kind = kindOf(game.layout);
  return {};
}

std::string RmvReader::readProperties(GameRecord& game) {
  const auto properties = in_.take(header_.properties);
  if (in_.failed()) return "file cut short in the properties";
  game.questionMarks = properties.size() > Marks && properties[Marks] != 0;
  if (header_.version == 2 && properties.size() > SquareSize) square_ = properties[SquareSize];
  return square_ == 0 ? "square size 0" : "";
}

std::string RmvReader::readExtensions() {
  const uint16_t count = in_.u16be();
  for (uint16_t i = 0; i < count && !in_.failed(); ++i) {
    in_.take(in_.u8());  // name
    in_.take(in_.u8());  // value
  }
  return in_.failed() ? "file cut short in the extension properties" : "";
}

std::string RmvReader::readMouse(Event event, GameRecord& game, ButtonReader& buttons) {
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
  if (in_.failed()) return "file cut short in a mouse event";
  if (mouseTime_ > longestTime) return at("a mouse event past the longest time");
  const int32_t x = floorDiv(mouseX_ * squarePixels, square_), y = floorDiv(mouseY_ * squarePixels, square_);
  const auto time = static_cast<uint32_t>(mouseTime_);
  game.pointer.push_back({time, x, y, pointerEventOf(event)});
  buttons.press(event, x, y, time);
  return {};
}

std::string RmvReader::readEvents(GameRecord& game) {
  ButtonReader buttons(game);
  for (;;) {
    const size_t start = in_.at();
    const auto event = static_cast<Event>(in_.u8());
    if (in_.failed()) return "the events end before the game does";
    if (event == TimestampChange && header_.version == 1) {
      in_.u32be();
    } else if ((event >= MouseMove && event <= MiddleUp) || (event == ReducedMove && header_.version == 2)) {
      if (std::string fault = readMouse(event, game, buttons); !fault.empty()) return fault;
    } else if ((event >= Pressed && event <= Open) || (event >= OpenZero && event <= OpenBlast)) {
      in_.take(2);  // the cell: the moves are played again instead
    } else if (event >= Blast && event <= OtherEnd) {
      game.playedMs = u24();
      game.result = event == Win ? GameResult::Won : (event == Blast ? GameResult::Lost : GameResult::Left);
      return in_.failed() ? "file cut short in the termination event" : "";
    } else {
      return "unknown event " + std::to_string(event) + " at byte " + std::to_string(start);
    }
  }
}

}  // namespace

RmvRead readRmv(std::span<const uint8_t> bytes) {
  if (bytes.size() > largestRmvFile) return {std::nullopt, "file too large for a replay"};
  GameRecord game;
  std::string fault = RmvReader(bytes).read(game);
  if (!fault.empty()) return {std::nullopt, std::move(fault)};
  return {std::move(game), {}};
}

}  // namespace game
