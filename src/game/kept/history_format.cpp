#include "game/kept/history_format.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "game/kept/bytes.h"
#include "game/kept/history_format_packing.h"
#include "game/kept/history_format_pointer.h"
#include "game/kept/history_format_pointer_version2.h"
#include "game/kept/history_format_pointer_version3.h"
#include "game/kept/history_format_track.h"

namespace game {
namespace {

constexpr uint8_t fileMagic[8] = {'M', 'O', 'S', 'H', 'I', 'S', 'T', '\n'};

constexpr uint8_t boardClassic = 0, boardWrap = 1, boardInfinite = 2;
constexpr uint8_t packedPlain = 0, packedDeflated = 1;
constexpr size_t smallestPacked = 128;
constexpr size_t longestKind = 64;
// A laid-out ID of the largest board a game takes is about 8,000 characters.
constexpr size_t longestBoardId = 16384;
constexpr uint8_t firstWithOrigin = 5;
// The summary's play flags, from version 5 on.
constexpr uint8_t markedBit = 1;
// Boards far past anything played, small enough that a layout stays cheap.
constexpr int32_t largestSide = 1024;

bool fitsInt32(int64_t value) {
  return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

// Deltas between 32-bit values need 33 bits; anything larger is damage, and
// keeping it out keeps the sums far from overflow.
bool sensibleStep(int64_t step) { return step >= -(int64_t{1} << 33) && step <= int64_t{1} << 33; }

// Readers of the payload's parts: each returns the fault, None when all is well.
class PayloadReader {
 public:
  explicit PayloadReader(std::span<const uint8_t> payload) : in_(payload) {}

  EntryFault readVersion1(GameRecord& game);
  EntryFault readSummary(GameSummary& summary, uint8_t version);
  EntryFault readBody(const GameSummary& summary, uint8_t version, GameRecord& game);
  ByteReader& in() { return in_; }

 private:
  EntryFault readHead(GameRecord& game);
  EntryFault readBoardSummary(GameSummary& summary);
  EntryFault readOrigin(GameSummary& summary);
  EntryFault readShape(BoardShape& shape, uint64_t& mines, bool wrap);
  EntryFault readLayout(GameRecord& game, uint64_t mines);
  EntryFault readChunks(InfiniteGame& endless);
  EntryFault readTrack1(std::vector<Move>& moves);
  EntryFault readPointer1(std::vector<PointerSample>& pointer);
  EntryFault readMoves2(std::vector<Move>& moves);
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

EntryFault PayloadReader::readHead(GameRecord& game) {
  const uint64_t kindLength = in_.varint();
  if (in_.failed() || kindLength == 0 || kindLength > longestKind) return EntryFault::BadKind;
  const auto kind = in_.take(static_cast<size_t>(kindLength));
  game.kind.assign(kind.begin(), kind.end());
  game.startedAt = in_.zigzag();
  const uint8_t result = in_.u8();
  const uint8_t flags = in_.u8();
  const uint64_t played = in_.varint();
  if (in_.failed()) return EntryFault::CutShort;
  if (result > static_cast<uint8_t>(GameResult::Left)) return EntryFault::UnknownResult;
  if ((flags & ~7u) != 0) return EntryFault::UnknownFlags;
  if (played > std::numeric_limits<uint32_t>::max()) return EntryFault::BadTime;
  game.result = static_cast<GameResult>(result);
  game.hintUsed = (flags & 1) != 0;
  game.keyboardUsed = (flags & 2) != 0;
  game.questionMarks = (flags & 4) != 0;
  game.playedMs = static_cast<uint32_t>(played);
  return EntryFault::None;
}

EntryFault PayloadReader::readShape(BoardShape& shape, uint64_t& mines, bool wrap) {
  const uint64_t width = in_.varint(), height = in_.varint();
  mines = in_.varint();
  if (in_.failed()) return EntryFault::CutShort;
  if (width == 0 || height == 0 || width > largestSide || height > largestSide) return EntryFault::BadBoardSize;
  shape = {static_cast<int32_t>(width), static_cast<int32_t>(height), wrap};
  return EntryFault::None;
}

EntryFault PayloadReader::readLayout(GameRecord& game, uint64_t mines) {
  const size_t cells = static_cast<size_t>(game.layout.shape.cells());
  const auto bits = in_.take((cells + 7) / 8);
  if (in_.failed()) return EntryFault::CutShort;
  game.layout.mines.resize(cells);
  for (size_t cell = 0; cell < cells; ++cell) game.layout.mines[cell] = (bits[cell / 8] >> (cell % 8)) & 1;
  if (cells % 8 != 0 && (bits.back() >> (cells % 8)) != 0) return EntryFault::BitsPastTheBoard;
  if (static_cast<uint64_t>(game.layout.mineCount()) != mines) return EntryFault::MineCountMismatch;
  return EntryFault::None;
}

EntryFault PayloadReader::readChunks(InfiniteGame& endless) {
  const auto chunks = countOf(3);
  if (!chunks) return EntryFault::BadChunkCount;
  endless.chunks.resize(*chunks);
  int64_t px = 0, py = 0;
  uint64_t moves = 0;
  for (ChunkMade& chunk : endless.chunks) {
    const auto x = int32Sum(px), y = int32Sum(py);
    const uint64_t after = in_.varint();
    if (!x || !y || in_.failed() || after > std::numeric_limits<uint32_t>::max() - moves) return EntryFault::BadChunk;
    moves += after;
    chunk = {*x, *y, static_cast<uint32_t>(moves)};
  }
  return EntryFault::None;
}

std::optional<Move> moveOf(uint8_t code, int32_t x, int32_t y, uint32_t time) {
  if ((code & 3) > static_cast<uint8_t>(Action::Chord) || code >> 2 > static_cast<uint8_t>(MoveSource::Touch)) {
    return std::nullopt;
  }
  return Move{static_cast<Action>(code & 3), x, y, time, static_cast<MoveSource>(code >> 2)};
}

EntryFault PayloadReader::readTrack1(std::vector<Move>& moves) {
  const auto count = countOf(4);
  if (!count) return EntryFault::BadMoveCount;
  moves.resize(*count);
  int64_t x = 0, y = 0, time = 0;
  for (Move& move : moves) {
    const uint8_t code = in_.u8();
    const auto ix = int32Sum(x), iy = int32Sum(y);
    const auto at = timeSum(time);
    if (!ix || !iy || !at) return EntryFault::BadMove;
    const auto made = moveOf(code, *ix, *iy, *at);
    if (!made) return EntryFault::UnknownMove;
    move = *made;
  }
  return EntryFault::None;
}

EntryFault PayloadReader::readPointer1(std::vector<PointerSample>& pointer) {
  const auto count = countOf(4);
  if (!count) return EntryFault::BadPointerCount;
  pointer.resize(*count);
  int64_t x = 0, y = 0, time = 0;
  for (PointerSample& sample : pointer) {
    const uint8_t code = in_.u8();
    const auto ix = int32Sum(x), iy = int32Sum(y);
    const auto at = timeSum(time);
    if (!ix || !iy || !at) return EntryFault::BadPointerSample;
    if (code > static_cast<uint8_t>(PointerEvent::MiddleUp)) return EntryFault::UnknownPointerSample;
    sample = {*at, *ix, *iy, static_cast<PointerEvent>(code)};
  }
  return EntryFault::None;
}

EntryFault PayloadReader::readVersion1(GameRecord& game) {
  if (EntryFault fault = readHead(game); fault != EntryFault::None) return fault;
  const uint8_t board = in_.u8();
  EntryFault fault = EntryFault::None;
  if (board == boardInfinite) {
    InfiniteGame& endless = game.infinite.emplace();
    const int64_t level = in_.zigzag();
    const uint64_t state = in_.varint();
    const int64_t score = in_.zigzag(), highest = in_.zigzag();
    const uint64_t opened = in_.varint();
    if (in_.failed()) return EntryFault::CutShort;
    if (!fitsInt32(level) || !fitsInt32(score) || !fitsInt32(highest) ||
        state > std::numeric_limits<uint32_t>::max() || opened > std::numeric_limits<uint32_t>::max()) {
      return EntryFault::BadInfiniteOutcome;
    }
    endless = {static_cast<int32_t>(level), static_cast<uint32_t>(state), {}, static_cast<int32_t>(score),
               static_cast<int32_t>(highest), static_cast<uint32_t>(opened)};
    fault = readChunks(endless);
  } else if (board == boardClassic || board == boardWrap) {
    uint64_t mines = 0;
    fault = readShape(game.layout.shape, mines, board == boardWrap);
    if (fault == EntryFault::None) fault = readLayout(game, mines);
  } else {
    fault = EntryFault::UnknownBoard;
  }
  if (fault == EntryFault::None) fault = readTrack1(game.moves);
  if (fault == EntryFault::None) fault = readPointer1(game.pointer);
  if (fault == EntryFault::None && in_.left() != 0) fault = EntryFault::BytesAfterTheEntry;
  return fault;
}

EntryFault PayloadReader::readSummary(GameSummary& summary, uint8_t version) {
  if (EntryFault fault = readBoardSummary(summary); fault != EntryFault::None) return fault;
  if (version >= firstWithOrigin) return readOrigin(summary);
  summary.marked = summary.rightClicks > 0;
  return EntryFault::None;
}

EntryFault PayloadReader::readOrigin(GameSummary& summary) {
  const uint8_t source = in_.u8();
  const int64_t day = source == static_cast<uint8_t>(BoardSource::Daily) ? in_.zigzag() : 0;
  const uint64_t idLength = in_.varint();
  if (in_.failed()) return EntryFault::CutShort;
  if (source > static_cast<uint8_t>(BoardSource::Daily) || !fitsInt32(day) || idLength > longestBoardId) {
    return EntryFault::BadSummary;
  }
  const auto id = in_.take(static_cast<size_t>(idLength));
  const uint64_t zini = in_.varint();
  const uint8_t play = in_.u8();
  if (in_.failed()) return EntryFault::CutShort;
  if (!std::all_of(id.begin(), id.end(), [](uint8_t c) { return c > ' ' && c < 127; }) ||
      zini > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()) || (play & ~markedBit) != 0) {
    return EntryFault::BadSummary;
  }
  summary.marked = (play & markedBit) != 0;
  summary.origin = {static_cast<BoardSource>(source), static_cast<int32_t>(day)};
  summary.boardId.assign(id.begin(), id.end());
  summary.zini = static_cast<int32_t>(zini);
  return EntryFault::None;
}

EntryFault PayloadReader::readBoardSummary(GameSummary& summary) {
  GameRecord head;
  if (EntryFault fault = readHead(head); fault != EntryFault::None) return fault;
  if (!std::all_of(head.kind.begin(), head.kind.end(), [](char c) { return c > ' ' && c < 127; })) {
    return EntryFault::BadKind;
  }
  summary.kind = std::move(head.kind);
  summary.startedAt = head.startedAt;
  summary.result = head.result;
  summary.playedMs = head.playedMs;
  summary.hintUsed = head.hintUsed;
  summary.keyboardUsed = head.keyboardUsed;
  summary.questionMarks = head.questionMarks;
  const uint8_t board = in_.u8();
  if (board == boardInfinite) {
    summary.infinite = true;
    const int64_t score = in_.zigzag(), highest = in_.zigzag();
    const uint64_t opened = in_.varint(), moves = in_.varint();
    if (in_.failed()) return EntryFault::CutShort;
    if (!fitsInt32(score) || !fitsInt32(highest) || opened > std::numeric_limits<uint32_t>::max() ||
        moves > std::numeric_limits<uint32_t>::max()) {
      return EntryFault::BadInfiniteOutcome;
    }
    summary.score = static_cast<int32_t>(score);
    summary.highestLevel = static_cast<int32_t>(highest);
    summary.cellsOpened = static_cast<uint32_t>(opened);
    summary.moves = static_cast<uint32_t>(moves);
    return EntryFault::None;
  }
  if (board != boardClassic && board != boardWrap) return EntryFault::UnknownBoard;
  uint64_t mines = 0;
  if (EntryFault fault = readShape(summary.shape, mines, board == boardWrap); fault != EntryFault::None) return fault;
  uint64_t counts[6];
  for (uint64_t& count : counts) count = in_.varint();
  const uint8_t won = in_.u8();
  if (in_.failed()) return EntryFault::CutShort;
  const uint64_t cells = static_cast<uint64_t>(summary.shape.cells());
  if (mines > cells || won > 1 || counts[1] > counts[0] || counts[0] > cells) return EntryFault::BadSummary;
  for (const uint64_t count : counts) {
    if (count > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return EntryFault::BadSummary;
  }
  summary.mines = static_cast<int32_t>(mines);
  summary.threeBV = static_cast<int32_t>(counts[0]);
  summary.threeBVSolved = static_cast<int32_t>(counts[1]);
  summary.leftClicks = static_cast<int32_t>(counts[2]);
  summary.rightClicks = static_cast<int32_t>(counts[3]);
  summary.chordClicks = static_cast<int32_t>(counts[4]);
  summary.wastedClicks = static_cast<int32_t>(counts[5]);
  summary.won = won == 1;
  summary.moves = static_cast<uint32_t>(counts[2] + counts[3] + counts[4]);
  return EntryFault::None;
}

EntryFault PayloadReader::readMoves2(std::vector<Move>& moves) {
  const auto count = countOf(4);
  if (!count) return EntryFault::BadMoveCount;
  const auto codes = in_.take(*count);
  moves.resize(*count);
  int64_t x = 0, y = 0, time = 0;
  for (Move& move : moves) {
    const auto ix = int32Sum(x);
    if (!ix) return EntryFault::BadMove;
    move.x = *ix;
  }
  for (Move& move : moves) {
    const auto iy = int32Sum(y);
    if (!iy) return EntryFault::BadMove;
    move.y = *iy;
  }
  for (size_t i = 0; i < moves.size(); ++i) {
    const auto at = timeSum(time);
    if (!at) return EntryFault::BadMove;
    const auto made = moveOf(codes[i], moves[i].x, moves[i].y, *at);
    if (!made) return EntryFault::UnknownMove;
    moves[i] = *made;
  }
  return EntryFault::None;
}

EntryFault PayloadReader::readBody(const GameSummary& summary, uint8_t version, GameRecord& game) {
  game.kind = summary.kind;
  game.startedAt = summary.startedAt;
  game.result = summary.result;
  game.playedMs = summary.playedMs;
  game.hintUsed = summary.hintUsed;
  game.keyboardUsed = summary.keyboardUsed;
  game.questionMarks = summary.questionMarks;
  game.origin = summary.origin;
  game.boardId = summary.boardId;
  EntryFault fault = EntryFault::None;
  if (summary.infinite) {
    InfiniteGame& endless = game.infinite.emplace();
    const int64_t level = in_.zigzag();
    const uint64_t state = in_.varint();
    if (in_.failed()) return EntryFault::CutShort;
    if (!fitsInt32(level) || state > std::numeric_limits<uint32_t>::max()) return EntryFault::BadInfiniteOutcome;
    endless = {static_cast<int32_t>(level), static_cast<uint32_t>(state), {}, summary.score, summary.highestLevel,
               summary.cellsOpened};
    fault = readChunks(endless);
  } else {
    game.layout.shape = summary.shape;
    fault = readLayout(game, static_cast<uint64_t>(summary.mines));
  }
  if (fault != EntryFault::None) return fault;
  if (version >= 4) return decodeTrack(in_.take(in_.left()), game.moves, game.pointer, version);
  fault = readMoves2(game.moves);
  if (fault == EntryFault::None) {
    const bool path = version == 2 ? readPointerPathVersion2(in_, game.pointer)
                                   : readPointerPathVersion3(in_, game.pointer, game.moves);
    if (!path) fault = EntryFault::BadPointerSample;
  }
  if (fault == EntryFault::None && in_.left() != 0) fault = EntryFault::BytesAfterTheEntry;
  return fault;
}

void writeOrigin(ByteWriter& out, const GameSummary& summary) {
  out.u8(static_cast<uint8_t>(summary.origin.source));
  if (summary.origin.source == BoardSource::Daily) out.zigzag(summary.origin.day);
  out.varint(summary.boardId.size());
  out.append({reinterpret_cast<const uint8_t*>(summary.boardId.data()), summary.boardId.size()});
  out.varint(static_cast<uint64_t>(summary.zini));
  out.u8(summary.marked ? markedBit : 0);
}

void writeBoardSummary(ByteWriter& out, const GameSummary& summary) {
  out.varint(summary.kind.size());
  out.append({reinterpret_cast<const uint8_t*>(summary.kind.data()), summary.kind.size()});
  out.zigzag(summary.startedAt);
  out.u8(static_cast<uint8_t>(summary.result));
  out.u8(static_cast<uint8_t>((summary.hintUsed ? 1 : 0) | (summary.keyboardUsed ? 2 : 0) |
                              (summary.questionMarks ? 4 : 0)));
  out.varint(summary.playedMs);
  if (summary.infinite) {
    out.u8(boardInfinite);
    out.zigzag(summary.score);
    out.zigzag(summary.highestLevel);
    out.varint(summary.cellsOpened);
    out.varint(summary.moves);
    return;
  }
  out.u8(summary.shape.wrap ? boardWrap : boardClassic);
  out.varint(static_cast<uint64_t>(summary.shape.width));
  out.varint(static_cast<uint64_t>(summary.shape.height));
  out.varint(static_cast<uint64_t>(summary.mines));
  for (const int32_t count : {summary.threeBV, summary.threeBVSolved, summary.leftClicks, summary.rightClicks,
                              summary.chordClicks, summary.wastedClicks}) {
    out.varint(static_cast<uint64_t>(count));
  }
  out.u8(summary.won ? 1 : 0);
}

void writeSummary(ByteWriter& out, const GameSummary& summary) {
  writeBoardSummary(out, summary);
  writeOrigin(out, summary);
}

void writeLayout(ByteWriter& out, const MineField& layout) {
  std::vector<uint8_t> bits((layout.mines.size() + 7) / 8, 0);
  for (size_t cell = 0; cell < layout.mines.size(); ++cell) {
    bits[cell / 8] = static_cast<uint8_t>(bits[cell / 8] | (layout.mines[cell] & 1) << (cell % 8));
  }
  out.append(bits);
}

void writeChunks(ByteWriter& out, const InfiniteGame& endless) {
  out.varint(endless.chunks.size());
  ChunkMade previous;
  for (const ChunkMade& chunk : endless.chunks) {
    out.zigzag(int64_t{chunk.px} - previous.px);
    out.zigzag(int64_t{chunk.py} - previous.py);
    out.varint(chunk.afterMoves - previous.afterMoves);
    previous = chunk;
  }
}

std::vector<uint8_t> bodyOf(const GameRecord& game) {
  ByteWriter out;
  if (game.infinite) {
    out.zigzag(game.infinite->startLevel);
    out.varint(game.infinite->randomState);
    writeChunks(out, *game.infinite);
  } else {
    writeLayout(out, game.layout);
  }
  out.append(encodeTrack(game.moves, pathToKeep(game.pointer)));
  return std::move(out.bytes());
}

std::vector<uint8_t> payloadOf(const GameRecord& game, const GameSummary& summary) {
  ByteWriter out;
  out.u8(historyEntryVersion);
  ByteWriter head;
  writeSummary(head, summary);
  out.varint(head.bytes().size());
  out.append(head.bytes());
  const std::vector<uint8_t> body = bodyOf(game);
  // A small body cannot pack to much less; deflating it costs more than it saves.
  const std::vector<uint8_t> packed = body.size() >= smallestPacked ? deflated(body) : std::vector<uint8_t>();
  if (!packed.empty() && packed.size() + 4 < body.size()) {
    out.u8(packedDeflated);
    out.varint(body.size());
    out.append(packed);
  } else {
    out.u8(packedPlain);
    out.append(body);
  }
  return std::move(out.bytes());
}

// The summary of a payload that carries one (version 2 on); the reader is
// left at the packing byte.
EntryFault readHeadOf2(PayloadReader& reader, uint8_t version, GameSummary& summary) {
  ByteReader& in = reader.in();
  const uint64_t size = in.varint();
  if (in.failed() || size > in.left()) return EntryFault::BadSummary;
  PayloadReader inner(in.take(static_cast<size_t>(size)));
  if (EntryFault fault = inner.readSummary(summary, version); fault != EntryFault::None) return fault;
  if (inner.in().left() != 0) return EntryFault::BadSummary;
  return EntryFault::None;
}

EntryDecode decodeWithSummary(std::span<const uint8_t> payload) {
  PayloadReader reader(payload.subspan(1));
  GameSummary summary;
  if (EntryFault fault = readHeadOf2(reader, payload[0], summary); fault != EntryFault::None) {
    return {std::nullopt, fault};
  }
  ByteReader& in = reader.in();
  const uint8_t packing = in.u8();
  std::vector<uint8_t> inflatedBody;
  std::span<const uint8_t> body;
  if (packing == packedPlain) {
    body = in.take(in.left());
  } else if (packing == packedDeflated) {
    const uint64_t size = in.varint();
    if (in.failed() || size > largestHistoryEntry) return {std::nullopt, EntryFault::BadPacking};
    if (!inflated(in.take(in.left()), static_cast<size_t>(size), inflatedBody)) {
      return {std::nullopt, EntryFault::BadPacking};
    }
    body = inflatedBody;
  } else {
    return {std::nullopt, in.failed() ? EntryFault::CutShort : EntryFault::BadPacking};
  }
  GameRecord game;
  EntryFault fault = PayloadReader(body).readBody(summary, payload[0], game);
  if (fault == EntryFault::None) fault = recordCheck(game);
  if (fault == EntryFault::None && !summary.infinite && summary.moves != game.moves.size()) {
    fault = EntryFault::BadSummary;
  }
  if (fault != EntryFault::None) return {std::nullopt, fault};
  return {std::move(game), EntryFault::None};
}

EntryFault infiniteCheck(const GameRecord& game) {
  const InfiniteGame& endless = *game.infinite;
  if (!game.layout.mines.empty()) return EntryFault::InfiniteWithLayout;
  if (endless.randomState == 0 || endless.randomState >= 2147483647u) return EntryFault::BadRandomState;
  if (endless.chunks.empty() || endless.chunks.front() != ChunkMade{}) return EntryFault::FirstChunkNotOrigin;
  for (size_t i = 1; i < endless.chunks.size(); ++i) {
    if (endless.chunks[i].afterMoves < endless.chunks[i - 1].afterMoves) return EntryFault::ChunksOutOfOrder;
  }
  if (endless.chunks.back().afterMoves > game.moves.size()) return EntryFault::ChunkAfterTheLastMove;
  return EntryFault::None;
}

}  // namespace

std::vector<uint8_t> historyHeader() {
  ByteWriter out;
  out.append(fileMagic);
  out.u32le(historyFileVersion);
  return std::move(out.bytes());
}

std::vector<uint8_t> encodeHistoryEntry(const GameRecord& game) { return encodeHistoryEntry(game, summaryOf(game)); }

std::vector<uint8_t> encodeHistoryEntry(const GameRecord& game, const GameSummary& summary) {
  return frameOf(payloadOf(game, summary));
}

EntryDecode decodeHistoryPayload(std::span<const uint8_t> payload) {
  if (payload.empty()) return {std::nullopt, EntryFault::Empty};
  const uint8_t version = payload[0];
  if (carriesSummary(version)) return decodeWithSummary(payload);
  if (version != 1) return {std::nullopt, EntryFault::UnknownVersion, version};
  GameRecord game;
  PayloadReader reader(payload.subspan(1));
  EntryFault fault = reader.readVersion1(game);
  if (fault == EntryFault::None) fault = recordCheck(game);
  if (fault != EntryFault::None) return {std::nullopt, fault};
  return {std::move(game), EntryFault::None};
}

SummaryDecode decodeHistorySummary(std::span<const uint8_t> payload) {
  if (!payload.empty() && carriesSummary(payload[0])) {
    PayloadReader reader(payload.subspan(1));
    GameSummary summary;
    if (EntryFault fault = readHeadOf2(reader, payload[0], summary); fault != EntryFault::None) {
      return {std::nullopt, fault};
    }
    return {std::move(summary), EntryFault::None};
  }
  EntryDecode entry = decodeHistoryPayload(payload);
  if (!entry.game) return {std::nullopt, entry.fault, entry.version};
  return {summaryOf(*entry.game), EntryFault::None, 0, true};
}

HistoryLoad readHistory(HistorySource& source) {
  HistoryLoad load;
  std::vector<HistoryProblem> refused;
  const HistoryScan scan = scanHistory(source, [&](uint64_t at, std::span<const uint8_t> payload) {
    EntryDecode entry = decodeHistoryPayload(payload);
    if (entry.game) {
      load.games.push_back(std::move(*entry.game));
    } else {
      refused.push_back({HistoryProblem::Kind::EntryRefused, at, at, entry.fault, entry.version});
    }
  });
  load.fault = scan.fault;
  load.fileVersion = scan.fileVersion;
  load.tornTail = scan.tornTail;
  load.problems = scan.problems;
  load.problems.insert(load.problems.end(), refused.begin(), refused.end());
  std::stable_sort(load.problems.begin(), load.problems.end(),
                   [](const HistoryProblem& a, const HistoryProblem& b) { return a.offset < b.offset; });
  return load;
}

HistoryLoad decodeHistory(std::span<const uint8_t> file) {
  BytesSource source(file);
  return readHistory(source);
}

EntryFault recordCheck(const GameRecord& game) {
  if (game.kind.empty() || game.kind.size() > longestKind) return EntryFault::BadKind;
  if (!std::all_of(game.kind.begin(), game.kind.end(), [](char c) { return c > ' ' && c < 127; })) {
    return EntryFault::BadKind;
  }
  for (const Move& move : game.moves) {
    if (move.action > Action::Chord || move.source > MoveSource::Touch) return EntryFault::UnknownMove;
  }
  if (game.infinite) return infiniteCheck(game);
  const BoardShape& shape = game.layout.shape;
  if (shape.width < 1 || shape.height < 1 || shape.width > largestSide || shape.height > largestSide) {
    return EntryFault::BadBoardSize;
  }
  if (shape.wrap && (shape.width < 3 || shape.height < 3)) return EntryFault::BadBoardSize;
  if (game.layout.mines.size() != static_cast<size_t>(shape.cells())) return EntryFault::LayoutDoesNotFit;
  if (std::any_of(game.layout.mines.begin(), game.layout.mines.end(), [](uint8_t m) { return m > 1; })) {
    return EntryFault::BadLayout;
  }
  for (const Move& move : game.moves) {
    if (move.x < 0 || move.x >= shape.width || move.y < 0 || move.y >= shape.height) {
      return EntryFault::MoveOffTheBoard;
    }
  }
  return EntryFault::None;
}

std::vector<uint8_t> encodeSummary(const GameSummary& summary) {
  ByteWriter out;
  writeSummary(out, summary);
  return std::move(out.bytes());
}

std::optional<GameSummary> decodeSummary(std::span<const uint8_t> bytes) {
  PayloadReader reader(bytes);
  GameSummary summary;
  if (reader.readSummary(summary, historyEntryVersion) != EntryFault::None || reader.in().left() != 0) {
    return std::nullopt;
  }
  return summary;
}

}  // namespace game
