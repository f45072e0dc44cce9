#include "game/kept/history_format.h"

#include <algorithm>
#include <limits>

#include "game/kept/bytes.h"

namespace game {
namespace {

constexpr uint8_t fileMagic[8] = {'M', 'O', 'S', 'H', 'I', 'S', 'T', '\n'};
constexpr size_t fileHeaderBytes = sizeof fileMagic + 4;
constexpr uint8_t entryMark[4] = {0xF0, 'M', 'G', 0x0F};
constexpr size_t frameBytes = sizeof entryMark + 3 * 4;

constexpr uint8_t boardClassic = 0, boardWrap = 1, boardInfinite = 2;
constexpr size_t longestKind = 64;
// Boards far past anything played, small enough that a layout stays cheap.
constexpr int32_t largestSide = 1024;

bool fitsInt32(int64_t value) {
  return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

// Readers of the payload: each returns an error text, empty when all is well.
class PayloadReader {
 public:
  explicit PayloadReader(std::span<const uint8_t> payload) : in_(payload) {}

  std::string read(GameRecord& game);

 private:
  std::string readHead(GameRecord& game);
  std::string readClassic(GameRecord& game, bool wrap);
  std::string readInfinite(GameRecord& game);
  std::string readMoves(GameRecord& game);
  std::string readPointer(GameRecord& game);
  template <class Item, class Make>
  std::string readTrack(std::vector<Item>& items, const char* what, Make make);
  // A count of items of at least `smallest` bytes each, bounded by what is left.
  std::optional<size_t> countOf(size_t smallest);
  std::optional<int32_t> int32Sum(int64_t& sum);
  std::optional<uint32_t> timeSum(int64_t& sum);

  ByteReader in_;
};

std::optional<size_t> PayloadReader::countOf(size_t smallest) {
  const uint64_t value = in_.varint();
  if (in_.failed() || value > in_.left() / smallest) return std::nullopt;
  return static_cast<size_t>(value);
}

// Deltas between 32-bit values need 33 bits; anything larger is damage, and
// keeping it out keeps the sums far from overflow.
bool sensibleStep(int64_t step) { return step >= -(int64_t{1} << 33) && step <= int64_t{1} << 33; }

std::optional<int32_t> PayloadReader::int32Sum(int64_t& sum) {
  const int64_t step = in_.zigzag();
  if (in_.failed() || !sensibleStep(step) || !fitsInt32(sum + step)) return std::nullopt;
  sum += step;
  return static_cast<int32_t>(sum);
}

std::optional<uint32_t> PayloadReader::timeSum(int64_t& sum) {
  const int64_t step = in_.zigzag();
  if (in_.failed() || !sensibleStep(step) || sum + step < 0 || sum + step > std::numeric_limits<uint32_t>::max()) {
    return std::nullopt;
  }
  sum += step;
  return static_cast<uint32_t>(sum);
}

std::string PayloadReader::read(GameRecord& game) {
  if (const uint8_t version = in_.u8(); version != historyEntryVersion) {
    return in_.failed() ? "empty entry" : "entry version " + std::to_string(version) + " is not known";
  }
  std::string fault = readHead(game);
  if (!fault.empty()) return fault;
  const uint8_t board = in_.u8();
  if (board == boardInfinite) {
    fault = readInfinite(game);
  } else if (board == boardClassic || board == boardWrap) {
    fault = readClassic(game, board == boardWrap);
  } else {
    fault = "unknown board";
  }
  if (fault.empty()) fault = readMoves(game);
  if (fault.empty()) fault = readPointer(game);
  if (fault.empty() && in_.left() != 0) fault = "bytes after the entry";
  if (fault.empty()) fault = recordFault(game);
  return fault;
}

std::string PayloadReader::readHead(GameRecord& game) {
  const uint64_t kindLength = in_.varint();
  if (in_.failed() || kindLength == 0 || kindLength > longestKind) return "bad kind";
  const auto kind = in_.take(static_cast<size_t>(kindLength));
  game.kind.assign(kind.begin(), kind.end());
  game.startedAt = in_.zigzag();
  const uint8_t result = in_.u8();
  const uint8_t flags = in_.u8();
  const uint64_t played = in_.varint();
  if (in_.failed()) return "entry cut short";
  if (result > static_cast<uint8_t>(GameResult::Left)) return "unknown result";
  if ((flags & ~7u) != 0) return "unknown flags";
  if (played > std::numeric_limits<uint32_t>::max()) return "bad time";
  game.result = static_cast<GameResult>(result);
  game.hintUsed = (flags & 1) != 0;
  game.keyboardUsed = (flags & 2) != 0;
  game.questionMarks = (flags & 4) != 0;
  game.playedMs = static_cast<uint32_t>(played);
  return {};
}

std::string PayloadReader::readClassic(GameRecord& game, bool wrap) {
  const uint64_t width = in_.varint(), height = in_.varint(), mines = in_.varint();
  if (in_.failed()) return "entry cut short";
  if (width == 0 || height == 0 || width > largestSide || height > largestSide) return "bad board size";
  game.layout.shape = {static_cast<int32_t>(width), static_cast<int32_t>(height), wrap};
  const size_t cells = static_cast<size_t>(width * height);
  const auto bits = in_.take((cells + 7) / 8);
  if (in_.failed()) return "entry cut short";
  game.layout.mines.resize(cells);
  for (size_t cell = 0; cell < cells; ++cell) game.layout.mines[cell] = (bits[cell / 8] >> (cell % 8)) & 1;
  if (cells % 8 != 0 && (bits.back() >> (cells % 8)) != 0) return "bits past the board";
  if (static_cast<uint64_t>(game.layout.mineCount()) != mines) return "mine count does not match the layout";
  return {};
}

std::string PayloadReader::readInfinite(GameRecord& game) {
  InfiniteGame& endless = game.infinite.emplace();
  const int64_t level = in_.zigzag();
  const uint64_t state = in_.varint();
  const int64_t score = in_.zigzag(), highest = in_.zigzag();
  const uint64_t opened = in_.varint();
  if (in_.failed()) return "entry cut short";
  if (!fitsInt32(level) || !fitsInt32(score) || !fitsInt32(highest)) return "bad infinite outcome";
  if (state > std::numeric_limits<uint32_t>::max() || opened > std::numeric_limits<uint32_t>::max()) {
    return "bad infinite outcome";
  }
  endless.startLevel = static_cast<int32_t>(level);
  endless.randomState = static_cast<uint32_t>(state);
  endless.score = static_cast<int32_t>(score);
  endless.highestLevel = static_cast<int32_t>(highest);
  endless.cellsOpened = static_cast<uint32_t>(opened);
  const auto chunks = countOf(3);
  if (!chunks) return "bad chunk count";
  endless.chunks.resize(*chunks);
  int64_t px = 0, py = 0;
  uint64_t moves = 0;
  for (ChunkMade& chunk : endless.chunks) {
    const auto x = int32Sum(px), y = int32Sum(py);
    const uint64_t after = in_.varint();
    if (!x || !y || in_.failed() || after > std::numeric_limits<uint32_t>::max() - moves) return "bad chunk";
    moves += after;
    chunk = {*x, *y, static_cast<uint32_t>(moves)};
  }
  return {};
}

// Moves and pointer samples are both a code and a cell or pixel at a time,
// each kept as its change from the one before.
template <class Item, class Make>
std::string PayloadReader::readTrack(std::vector<Item>& items, const char* what, Make make) {
  const auto count = countOf(4);
  if (!count) return std::string("bad ") + what + " count";
  items.resize(*count);
  int64_t x = 0, y = 0, time = 0;
  for (Item& item : items) {
    const uint8_t code = in_.u8();
    const auto ix = int32Sum(x), iy = int32Sum(y);
    const auto at = timeSum(time);
    if (!ix || !iy || !at) return std::string("bad ") + what;
    if (!make(code, *ix, *iy, *at, item)) return std::string("unknown ") + what;
  }
  return {};
}

std::string PayloadReader::readMoves(GameRecord& game) {
  return readTrack(game.moves, "move", [](uint8_t code, int32_t x, int32_t y, uint32_t time, Move& move) {
    if ((code & 3) > static_cast<uint8_t>(Action::Chord) || code >> 4 != 0) return false;
    move = {static_cast<Action>(code & 3), x, y, time, static_cast<MoveSource>(code >> 2)};
    return true;
  });
}

std::string PayloadReader::readPointer(GameRecord& game) {
  return readTrack(game.pointer, "pointer sample",
                   [](uint8_t code, int32_t x, int32_t y, uint32_t time, PointerSample& sample) {
                     if (code > static_cast<uint8_t>(PointerEvent::MiddleUp)) return false;
                     sample = {time, x, y, static_cast<PointerEvent>(code)};
                     return true;
                   });
}

void writeClassic(ByteWriter& out, const MineField& layout) {
  out.u8(layout.shape.wrap ? boardWrap : boardClassic);
  out.varint(static_cast<uint64_t>(layout.shape.width));
  out.varint(static_cast<uint64_t>(layout.shape.height));
  out.varint(static_cast<uint64_t>(layout.mineCount()));
  std::vector<uint8_t> bits((layout.mines.size() + 7) / 8, 0);
  for (size_t cell = 0; cell < layout.mines.size(); ++cell) {
    bits[cell / 8] = static_cast<uint8_t>(bits[cell / 8] | (layout.mines[cell] & 1) << (cell % 8));
  }
  out.append(bits);
}

void writeInfinite(ByteWriter& out, const InfiniteGame& endless) {
  out.u8(boardInfinite);
  out.zigzag(endless.startLevel);
  out.varint(endless.randomState);
  out.zigzag(endless.score);
  out.zigzag(endless.highestLevel);
  out.varint(endless.cellsOpened);
  out.varint(endless.chunks.size());
  ChunkMade previous;
  for (const ChunkMade& chunk : endless.chunks) {
    out.zigzag(int64_t{chunk.px} - previous.px);
    out.zigzag(int64_t{chunk.py} - previous.py);
    out.varint(chunk.afterMoves - previous.afterMoves);
    previous = chunk;
  }
}

template <class Item, class Code>
void writeTrack(ByteWriter& out, const std::vector<Item>& items, Code code) {
  out.varint(items.size());
  Item previous{};
  for (const Item& item : items) {
    out.u8(code(item));
    out.zigzag(int64_t{item.x} - previous.x);
    out.zigzag(int64_t{item.y} - previous.y);
    out.zigzag(int64_t{item.time} - previous.time);
    previous = item;
  }
}

std::vector<uint8_t> payloadOf(const GameRecord& game) {
  ByteWriter out;
  out.u8(historyEntryVersion);
  out.varint(game.kind.size());
  out.append({reinterpret_cast<const uint8_t*>(game.kind.data()), game.kind.size()});
  out.zigzag(game.startedAt);
  out.u8(static_cast<uint8_t>(game.result));
  out.u8(static_cast<uint8_t>((game.hintUsed ? 1 : 0) | (game.keyboardUsed ? 2 : 0) | (game.questionMarks ? 4 : 0)));
  out.varint(game.playedMs);
  if (game.infinite) {
    writeInfinite(out, *game.infinite);
  } else {
    writeClassic(out, game.layout);
  }
  writeTrack(out, game.moves, [](const Move& move) {
    return static_cast<uint8_t>(static_cast<uint8_t>(move.action) | static_cast<uint8_t>(move.source) << 2);
  });
  writeTrack(out, game.pointer, [](const PointerSample& sample) { return static_cast<uint8_t>(sample.event); });
  return std::move(out.bytes());
}

// The payload of a whole, sound frame at `at`, if one is there.
std::optional<std::span<const uint8_t>> frameAt(std::span<const uint8_t> file, size_t at) {
  if (file.size() - at < frameBytes || !std::equal(entryMark, entryMark + sizeof entryMark, file.begin() + at)) {
    return std::nullopt;
  }
  ByteReader head(file.subspan(at + sizeof entryMark, 12));
  const uint32_t size = head.u32le(), check = head.u32le(), hash = head.u32le();
  if ((size ^ check) != 0xFFFFFFFFu || size > largestHistoryEntry || size > file.size() - at - frameBytes) {
    return std::nullopt;
  }
  const auto payload = file.subspan(at + frameBytes, size);
  if (adler32(payload) != hash) return std::nullopt;
  return payload;
}

// Where the next sound frame after `at` starts, or the end of the file.
size_t nextFrame(std::span<const uint8_t> file, size_t at) {
  for (size_t next = at + 1; next < file.size(); ++next) {
    if (file[next] == entryMark[0] && frameAt(file, next)) return next;
  }
  return file.size();
}

// Whether the bytes from `at` to the end are the start of a frame cut short:
// a mark (or part of one) and a size that runs past the end.
bool tornFrame(std::span<const uint8_t> file, size_t at) {
  const size_t left = file.size() - at;
  if (!std::equal(entryMark, entryMark + std::min(left, sizeof entryMark), file.begin() + at)) return false;
  if (left < sizeof entryMark + 8) return true;
  ByteReader head(file.subspan(at + sizeof entryMark, 8));
  const uint32_t size = head.u32le(), check = head.u32le();
  return (size ^ check) == 0xFFFFFFFFu && size <= largestHistoryEntry && uint64_t{size} + frameBytes > left;
}

// How many frames follow one another from `at`, by their sizes alone: room
// for the games, so that a long history is not moved as it grows.
size_t framesFrom(std::span<const uint8_t> file, size_t at) {
  size_t frames = 0;
  while (file.size() - at >= frameBytes && std::equal(entryMark, entryMark + sizeof entryMark, file.begin() + at)) {
    const uint64_t size = ByteReader(file.subspan(at + sizeof entryMark, 4)).u32le();
    if (size > file.size() - at - frameBytes) break;
    at += frameBytes + static_cast<size_t>(size);
    ++frames;
  }
  return frames;
}

}  // namespace

std::vector<uint8_t> historyHeader() {
  ByteWriter out;
  out.append(fileMagic);
  out.u32le(historyFileVersion);
  return std::move(out.bytes());
}

std::vector<uint8_t> encodeHistoryEntry(const GameRecord& game) {
  const std::vector<uint8_t> payload = payloadOf(game);
  ByteWriter out;
  out.append(entryMark);
  const auto size = static_cast<uint32_t>(payload.size());
  out.u32le(size);
  out.u32le(~size);
  out.u32le(adler32(payload));
  out.append(payload);
  return std::move(out.bytes());
}

EntryDecode decodeHistoryPayload(std::span<const uint8_t> payload) {
  GameRecord game;
  std::string fault = PayloadReader(payload).read(game);
  if (!fault.empty()) return {std::nullopt, std::move(fault)};
  return {std::move(game), {}};
}

HistoryLoad decodeHistory(std::span<const uint8_t> file) {
  HistoryLoad load;
  if (file.empty()) return load;
  if (file.size() < fileHeaderBytes || !std::equal(fileMagic, fileMagic + sizeof fileMagic, file.begin())) {
    load.error = "not a history file";
    return load;
  }
  if (const uint32_t version = ByteReader(file.subspan(sizeof fileMagic, 4)).u32le(); version != historyFileVersion) {
    load.error = "history file version " + std::to_string(version) + " is not known";
    return load;
  }
  load.games.reserve(framesFrom(file, fileHeaderBytes));
  size_t at = fileHeaderBytes;
  while (at < file.size()) {
    if (const auto payload = frameAt(file, at)) {
      EntryDecode entry = decodeHistoryPayload(*payload);
      if (entry.game) {
        load.games.push_back(std::move(*entry.game));
      } else {
        load.problems.push_back("entry at byte " + std::to_string(at) + " passed over: " + entry.error);
      }
      at += frameBytes + payload->size();
      continue;
    }
    const size_t next = nextFrame(file, at);
    if (next == file.size() && tornFrame(file, at)) {
      load.tornTail = true;
      load.problems.push_back("incomplete last entry at byte " + std::to_string(at) + " dropped");
    } else {
      load.problems.push_back("damaged bytes " + std::to_string(at) + " to " + std::to_string(next) + " passed over");
    }
    at = next;
  }
  return load;
}

std::string recordFault(const GameRecord& game) {
  if (game.kind.empty() || game.kind.size() > longestKind) return "bad kind";
  if (!std::all_of(game.kind.begin(), game.kind.end(), [](char c) { return c > ' ' && c < 127; })) return "bad kind";
  for (const Move& move : game.moves) {
    if (move.action > Action::Chord || move.source > MoveSource::Replay) return "unknown move";
  }
  if (game.infinite) {
    const InfiniteGame& endless = *game.infinite;
    if (!game.layout.mines.empty()) return "an infinite board with a layout";
    if (endless.randomState == 0 || endless.randomState >= 2147483647u) return "bad random state";
    if (endless.chunks.empty() || endless.chunks.front() != ChunkMade{}) return "the first chunk is not the origin";
    for (size_t i = 1; i < endless.chunks.size(); ++i) {
      if (endless.chunks[i].afterMoves < endless.chunks[i - 1].afterMoves) return "chunks out of order";
    }
    if (endless.chunks.back().afterMoves > game.moves.size()) return "a chunk made after the last move";
    return {};
  }
  const BoardShape& shape = game.layout.shape;
  if (shape.width < 1 || shape.height < 1 || shape.width > largestSide || shape.height > largestSide) {
    return "bad board size";
  }
  if (shape.wrap && (shape.width < 3 || shape.height < 3)) return "bad board size";
  if (game.layout.mines.size() != static_cast<size_t>(shape.cells())) return "layout does not fit the board";
  if (std::any_of(game.layout.mines.begin(), game.layout.mines.end(), [](uint8_t m) { return m > 1; })) {
    return "bad layout";
  }
  for (const Move& move : game.moves) {
    if (move.x < 0 || move.x >= shape.width || move.y < 0 || move.y >= shape.height) return "a move off the board";
  }
  return {};
}

}  // namespace game
