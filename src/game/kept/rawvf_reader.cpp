#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "game/kept/pointer_replay.h"
#include "game/kept/rawvf.h"
#include "game/kept/rmv_codes.h"

namespace game {
namespace {

constexpr std::string_view signature = "rawvf_version";
constexpr size_t longestSide = 255;  // as RMV and EVF hold

ReplayFault fault(ReplayCause cause, uint64_t offset = 0, uint64_t value = 0, uint64_t limit = 0) {
  return {cause, offset, value, limit, {}};
}

bool sameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// A whole number of at most 18 digits, or none.
std::optional<int64_t> number(std::string_view text) {
  text = trimmed(text);
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  int64_t value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  return negative ? -value : value;
}

// Seconds with up to three decimals as ms, or none; a time before the
// start is 0.
std::optional<int64_t> milliseconds(std::string_view text) {
  const size_t point = text.find('.');
  const std::optional<int64_t> whole = number(text.substr(0, point));
  if (!whole) return std::nullopt;
  int64_t ms = std::abs(*whole) * 1000;
  if (point != std::string_view::npos) {
    std::string_view fraction = text.substr(point + 1);
    if (fraction.empty() || fraction.size() > 3 || !std::all_of(fraction.begin(), fraction.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return std::nullopt;
    }
    int64_t scale = 100;
    for (const char c : fraction) ms += (c - '0') * scale, scale /= 10;
  }
  return text.front() == '-' ? 0 : ms;
}

class Lines {
 public:
  explicit Lines(std::span<const uint8_t> bytes) : text_(reinterpret_cast<const char*>(bytes.data()), bytes.size()) {}

  bool next(std::string_view& line) {
    if (at_ >= text_.size()) {
      start_ = text_.size();
      return false;
    }
    start_ = at_;
    const size_t end = std::min(text_.find('\n', at_), text_.size());
    line = trimmed(text_.substr(at_, end - at_));
    at_ = end + 1;
    return true;
  }
  // Where the line last read starts; the end once none is left.
  size_t start() const { return start_; }

 private:
  std::string_view text_;
  size_t at_ = 0, start_ = 0;
};

class RawvfReader {
 public:
  explicit RawvfReader(std::span<const uint8_t> bytes) : lines_(bytes) {}

  ReplayFault read(GameRecord& game);

 private:
  ReplayFault readHeader(GameRecord& game);
  ReplayFault readBoard(GameRecord& game);
  ReplayFault readEvents(GameRecord& game);
  ReplayFault mouse(std::string_view line, GameRecord& game);
  void headerLine(std::string_view key, std::string_view value, GameRecord& game);

  Lines lines_;
  std::optional<int64_t> width_, height_, mines_, played_;
  bool ownProgram_ = false, recordingButtons_ = false;
  bool shiftChord_ = false;  // a Shift press: its left release chords
  uint32_t latest_ = 0;
};

ReplayFault RawvfReader::read(GameRecord& game) {
  ReplayFault found = readHeader(game);
  if (found.ok()) found = readBoard(game);
  if (found.ok()) found = readEvents(game);
  if (!found.ok()) return found;
  addPointerMoves(game, ownProgram_ && !recordingButtons_ ? rmv::ButtonRules::ThisGame : rmv::ButtonRules::RecordingProgram);
  // Marks before the first reveal are the flags placed before the start.
  std::vector<uint8_t> flagged(game.layout.mines.size(), 0);
  for (Move& move : game.moves) {
    if (move.action != Action::Mark) break;
    if (std::exchange(flagged[static_cast<size_t>(game.layout.shape.index(move.x, move.y))], 1) != 0) break;
    move.time = 0;
    ++game.preflags;
  }
  if (played_) {
    if (*played_ > longestRmvGameMs) return fault(ReplayCause::GameTooLong, 0, static_cast<uint64_t>(*played_), longestRmvGameMs);
    game.playedMs = static_cast<uint32_t>(*played_);
  } else {
    game.playedMs = latest_;
  }
  return {};
}

void RawvfReader::headerLine(std::string_view key, std::string_view value, GameRecord& game) {
  if (sameWord(key, "Width")) width_ = number(value);
  if (sameWord(key, "Height")) height_ = number(value);
  if (sameWord(key, "Mines")) mines_ = number(value);
  if (sameWord(key, "Marks")) game.questionMarks = sameWord(value, "On");
  if (sameWord(key, "Time")) played_ = milliseconds(value);
  if (sameWord(key, "Program")) ownProgram_ = value == rmv::cloneName;
  if (sameWord(key, "Buttons")) recordingButtons_ = value == rmv::recordingProgramButtons;
  if (sameWord(key, "Timestamp")) {
    if (const std::optional<int64_t> started = number(value); started && *started >= 0) game.startedAt = *started;
  }
}

ReplayFault RawvfReader::readHeader(GameRecord& game) {
  game.questionMarks = false;
  std::string_view line;
  while (lines_.next(line)) {
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string_view key = trimmed(line.substr(0, colon));
    if (sameWord(key, "Board")) return {};
    headerLine(key, trimmed(line.substr(colon + 1)), game);
  }
  return fault(ReplayCause::NoBoard);
}

ReplayFault RawvfReader::readBoard(GameRecord& game) {
  const auto side = [](const std::optional<int64_t>& value) { return value && *value >= 1 && *value <= int64_t{longestSide}; };
  if (!side(width_)) return fault(ReplayCause::BadBoardSize, lines_.start(), static_cast<uint64_t>(width_.value_or(0)));
  if (!side(height_)) return fault(ReplayCause::BadBoardSize, lines_.start(), static_cast<uint64_t>(height_.value_or(0)));
  const auto width = static_cast<int32_t>(*width_), height = static_cast<int32_t>(*height_);
  game.layout = MineField{{width, height, false}, std::vector<uint8_t>(static_cast<size_t>(width * height), 0)};
  std::string_view line;
  for (int32_t y = 0; y < height; ++y) {
    if (!lines_.next(line) || line.size() < static_cast<size_t>(width)) return fault(ReplayCause::CutShortBoardRow, lines_.start());
    for (int32_t x = 0; x < width; ++x) game.layout.mines[static_cast<size_t>(game.layout.shape.index(x, y))] = line[static_cast<size_t>(x)] == '*';
  }
  const int32_t mines = game.layout.mineCount();
  if (mines_ && *mines_ != mines) return fault(ReplayCause::MineCountMismatch, lines_.start(), static_cast<uint64_t>(mines), static_cast<uint64_t>(*mines_));
  game.kind = rmv::kindOfPlainBoard(game.layout);
  while (lines_.next(line)) {
    if (line.empty()) continue;
    return sameWord(line, "Events:") ? ReplayFault{} : fault(ReplayCause::NoEvents, lines_.start());
  }
  return fault(ReplayCause::NoEvents, lines_.start());
}

ReplayFault RawvfReader::readEvents(GameRecord& game) {
  std::string_view line;
  while (lines_.next(line)) {
    // Board events and the end are passed over: the moves are played again.
    if (line.empty() || !(std::isdigit(static_cast<unsigned char>(line.front())) || line.front() == '-')) continue;
    if (ReplayFault found = mouse(line, game); !found.ok()) return found;
  }
  return {};
}

ReplayFault RawvfReader::mouse(std::string_view line, GameRecord& game) {
  const size_t at = lines_.start();
  const size_t space = line.find(' ');
  const std::optional<int64_t> time = milliseconds(line.substr(0, space));
  if (!time || space == std::string_view::npos) return fault(ReplayCause::BadEventLine, at);
  const std::string_view rest = trimmed(line.substr(space));
  const std::string_view name = rest.substr(0, std::min(rest.find(' '), rest.size()));
  static constexpr std::pair<std::string_view, PointerEvent> names[] = {
      {"mv", PointerEvent::Move},      {"lc", PointerEvent::LeftDown},   {"lr", PointerEvent::LeftUp},
      {"rc", PointerEvent::RightDown}, {"rr", PointerEvent::RightUp},    {"mc", PointerEvent::MiddleDown},
      {"mr", PointerEvent::MiddleUp},  {"sc", PointerEvent::MiddleDown}};
  const auto known = std::find_if(std::begin(names), std::end(names), [&](const auto& n) { return n.first == name; });
  // Other words after a time (start, won, blast, mt, scrolling) are passed over.
  if (known == std::end(names)) return {};
  PointerEvent event = known->second;
  if (name == "sc") shiftChord_ = true;
  if (event == PointerEvent::LeftUp && std::exchange(shiftChord_, false)) event = PointerEvent::MiddleUp;
  const size_t open = rest.find('('), close = rest.find(')');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open) return fault(ReplayCause::BadEventLine, at);
  const std::string_view place = trimmed(rest.substr(open + 1, close - open - 1));
  const size_t gap = place.find(' ');
  if (gap == std::string_view::npos) return fault(ReplayCause::BadEventLine, at);
  const std::optional<int64_t> x = number(place.substr(0, gap)), y = number(place.substr(gap));
  const auto fits = [](const std::optional<int64_t>& v) {
    return v && *v >= std::numeric_limits<int32_t>::min() && *v <= std::numeric_limits<int32_t>::max();
  };
  if (!fits(x) || !fits(y)) return fault(ReplayCause::BadEventLine, at);
  if (*time > longestRmvGameMs) return fault(ReplayCause::MouseEventTooLate, at, 0, longestRmvGameMs);
  latest_ = std::max(latest_, static_cast<uint32_t>(*time));
  if (!rmvEventsWithinRate(game.pointer.size() + 1, latest_)) {
    return fault(ReplayCause::TooManyEvents, at, game.pointer.size() + 1, rmvMouseEventsPerSecond);
  }
  game.pointer.push_back({static_cast<uint32_t>(*time), static_cast<int32_t>(*x), static_cast<int32_t>(*y), event});
  return {};
}

}  // namespace

bool looksLikeRawvf(std::span<const uint8_t> bytes) {
  constexpr uint8_t bom[] = {0xEF, 0xBB, 0xBF};
  if (bytes.size() >= 3 && std::equal(bom, bom + 3, bytes.begin())) bytes = bytes.subspan(3);
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), std::min(bytes.size(), signature.size()));
  return sameWord(text, signature);
}

RawvfRead readRawvf(std::span<const uint8_t> bytes) {
  if (bytes.size() > largestRmvFile) return {std::nullopt, fault(ReplayCause::TooLarge, 0, bytes.size(), largestRmvFile)};
  GameRecord game;
  ReplayFault found = RawvfReader(bytes).read(game);
  if (!found.ok()) return {std::nullopt, std::move(found)};
  return {std::move(game), {}};
}

}  // namespace game
