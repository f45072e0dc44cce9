#include "game/kept/saved_game.h"

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "game/board/board_kind.h"
#include "game/board/geometry.h"

namespace game {
namespace {

constexpr char magic[8] = {'M', 'O', 'S', 'G', 'A', 'M', 'E', '\n'};
constexpr size_t headerBytes = sizeof magic + 3 * 4;
constexpr size_t gameBytes = 14 * 4 + 4 + 4 + 2 * 8 + 4;
constexpr int32_t side = minesweeper::side;
constexpr size_t cellsPerChunk = side * side;
constexpr size_t chunkBytes = 3 * 4 + cellsPerChunk * 2;
static_assert(headerBytes == savedGameHeaderBytes && gameBytes == savedGameRecordBytes &&
              chunkBytes == savedChunkBytes);
static_assert(headerBytes + gameBytes + chunkBytes * 40 * 40 <= largestSavedGame);

constexpr uint8_t mineBit = 1, uncoveredBit = 2, flagBit = 4, questionBit = 8, clickableBit = 16;
constexpr uint8_t knownBits = mineBit | uncoveredBit | flagBit | questionBit | clickableBit;

// Chunk indices that keep every board pixel of the board in 32 bits.
constexpr int32_t farthestChunk = INT32_MAX / (side * cellPixels);

uint32_t fnv1a(std::span<const uint8_t> bytes) {
  uint32_t hash = 2166136261u;
  for (const uint8_t byte : bytes) {
    hash ^= byte;
    hash *= 16777619u;
  }
  return hash;
}

class Writer {
 public:
  explicit Writer(size_t size) { bytes_.reserve(size); }
  void u8(uint8_t value) { bytes_.push_back(value); }
  void u32(uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<uint8_t>(value >> shift));
  }
  void i32(int32_t value) { u32(static_cast<uint32_t>(value)); }
  void f64(double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    u32(static_cast<uint32_t>(bits));
    u32(static_cast<uint32_t>(bits >> 32));
  }
  void text(const char* data, size_t size) { bytes_.insert(bytes_.end(), data, data + size); }
  std::vector<uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Reads from bytes whose size has been checked beforehand.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  uint8_t u8() { return bytes_[at_++]; }
  uint32_t u32() {
    uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= uint32_t{bytes_[at_++]} << shift;
    return value;
  }
  int32_t i32() { return static_cast<int32_t>(u32()); }
  double f64() {
    const uint64_t low = u32();
    const uint64_t high = u32();
    return std::bit_cast<double>(high << 32 | low);
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

uint8_t cellFlags(const cell& c) {
  return static_cast<uint8_t>((c.mine ? mineBit : 0) | (c.uncovered ? uncoveredBit : 0) | (c.marked ? flagBit : 0) |
                              (c.unknown ? questionBit : 0) | (c.clickable ? clickableBit : 0));
}

void writeChunk(Writer& out, const minesweeper& chunk) {
  out.i32(chunk.px);
  out.i32(chunk.py);
  out.i32(chunk.level);
  for (int32_t y = 0; y < side; ++y) {
    for (int32_t x = 0; x < side; ++x) {
      const cell& c = chunk.map[x][y];
      out.u8(cellFlags(c));
      out.u8(static_cast<uint8_t>(c.minearound));
    }
  }
}

// The game record's fields as read, before they are trusted.
struct GameFields {
  int32_t gamemode, levelorigin, totalwidth, totalheight, totalcells, totalmines, minesplaced, score, scoredisplay,
      uncoveredlevel, gameover, go, win, noguess;
  uint32_t played, randomState;
  ViewPosition view;
  uint32_t chunkCount;
};

GameFields readFields(Reader& in) {
  GameFields f{};
  for (int32_t* field : {&f.gamemode, &f.levelorigin, &f.totalwidth, &f.totalheight, &f.totalcells, &f.totalmines,
                         &f.minesplaced, &f.score, &f.scoredisplay, &f.uncoveredlevel, &f.gameover, &f.go, &f.win,
                         &f.noguess}) {
    *field = in.i32();
  }
  f.played = in.u32();
  f.randomState = in.u32();
  f.view.scrollX = in.f64();
  f.view.scrollY = in.f64();
  f.chunkCount = in.u32();
  return f;
}

bool isFlag(int32_t value) { return value == 0 || value == 1; }

// -limit <= value <= limit, without taking the size of INT32_MIN.
bool within(int32_t value, int32_t limit) { return value >= -limit && value <= limit; }

bool classicMode(int32_t gamemode) { return gamemode == modeClassic || gamemode == modeClassicWrap; }

int32_t chunksAcross(int32_t cells) { return (cells - 1) / side + 1; }

// What the record says on its own, before any chunk is read.
SavedGameCause fieldsFault(const GameFields& f) {
  if (f.gamemode != modeInfinite && !classicMode(f.gamemode)) return SavedGameCause::UnknownGameMode;
  if (!isFlag(f.gameover) || !isFlag(f.go) || !isFlag(f.win) || !isFlag(f.noguess) || (f.win == 1 && f.gameover == 0)) {
    return SavedGameCause::BadGameState;
  }
  if (f.go == 0 && f.played != 0) return SavedGameCause::TimePlayedBeforeStart;
  if (f.randomState == 0 || f.randomState >= 2147483647u) return SavedGameCause::BadRandomState;
  const auto viewable = [](double v) { return std::isfinite(v) && std::fabs(v) <= farthestView; };
  if (!viewable(f.view.scrollX) || !viewable(f.view.scrollY)) return SavedGameCause::BadViewPosition;
  if (classicMode(f.gamemode)) {
    const int32_t w = f.totalwidth, h = f.totalheight;
    if (w < smallestSide || w > largestSide || h < smallestSide || h > largestSide) return SavedGameCause::BadBoardSize;
    if (f.totalmines < 0 || f.totalmines > mostMines(w, h)) return SavedGameCause::BadMineCount;
    if (f.levelorigin != classicDensity(w, h, f.totalmines)) return SavedGameCause::BadMineDensity;
    if (int64_t{f.chunkCount} != int64_t{chunksAcross(w)} * chunksAcross(h)) return SavedGameCause::BadChunkCount;
    if (f.go == 0 && f.gameover != 0) return SavedGameCause::BadGameState;
  } else {
    if (f.totalwidth != 0 || f.totalheight != 0 || f.totalmines != 0) return SavedGameCause::BadBoardSize;
    if (!within(f.levelorigin, farthestStartLevel)) return SavedGameCause::BadStartingLevel;
    if (f.go != 1 || f.chunkCount == 0) return SavedGameCause::BadGameState;
  }
  return SavedGameCause::None;
}

int32_t expectedLevel(const GameFields& f, int32_t px, int32_t py) {
  return classicMode(f.gamemode) ? 0 : chunkLevel(f.levelorigin, px, py);
}

bool chunkPlaceFits(const GameFields& f, int32_t px, int32_t py) {
  if (classicMode(f.gamemode)) {
    return px >= 0 && px < chunksAcross(f.totalwidth) && py >= 0 && py < chunksAcross(f.totalheight);
  }
  return within(px, farthestChunk) && within(py, farthestChunk) &&
         int64_t{f.levelorigin} + std::abs(px) + std::abs(py) <= highestChunkLevel;
}

// Counts over the cells read, checked against the record once all are in.
struct CellTally {
  int64_t mines = 0, flags = 0, revealedSafe = 0;
};

// One cell's two bytes; false when they cannot come from a game.
bool readCell(Reader& in, cell& c, bool onBoard, CellTally& tally) {
  const uint8_t flags = in.u8();
  const uint8_t clue = in.u8();
  if ((flags & ~knownBits) != 0 || clue > 9) return false;
  c.mine = (flags & mineBit) != 0;
  c.uncovered = (flags & uncoveredBit) != 0;
  c.marked = (flags & flagBit) != 0;
  c.unknown = (flags & questionBit) != 0;
  c.clickable = (flags & clickableBit) != 0;
  c.minearound = clue;
  // A flag, a question mark and an opened cell exclude one another.
  if (c.marked + c.unknown + c.uncovered > 1) return false;
  // Past the edge of a classic board nothing is ever placed, opened or marked.
  if (!onBoard && (c.mine || c.uncovered || c.marked || c.unknown)) return false;
  tally.mines += c.mine;
  tally.flags += c.marked;
  tally.revealedSafe += c.uncovered && !c.mine;
  return true;
}

std::unique_ptr<minesweeper> readChunk(Reader& in, const GameFields& f, minesweeperindex& game, CellTally& tally,
                                       SavedGameCause& fault) {
  auto chunk = std::make_unique<minesweeper>();
  chunk->width = side;
  chunk->height = side;
  chunk->px = in.i32();
  chunk->py = in.i32();
  chunk->level = in.i32();
  chunk->index = &game;
  chunk->grid[1][1] = chunk.get();
  chunk->updated = 1;
  if (!chunkPlaceFits(f, chunk->px, chunk->py)) fault = SavedGameCause::ChunkOutsideTheBoard;
  else if (game.getgrid(chunk->px, chunk->py)) fault = SavedGameCause::TwoChunksInOnePlace;
  else if (chunk->level != expectedLevel(f, chunk->px, chunk->py)) fault = SavedGameCause::BadChunkLevel;
  if (fault != SavedGameCause::None) return nullptr;
  const bool classic = classicMode(f.gamemode);
  for (int32_t y = 0; y < side; ++y) {
    for (int32_t x = 0; x < side; ++x) {
      cell& c = chunk->map[x][y];
      c.parent = chunk.get();
      c.x = x;
      c.y = y;
      const bool onBoard = !classic || (chunk->px * side + x < f.totalwidth && chunk->py * side + y < f.totalheight);
      if (!readCell(in, c, onBoard, tally)) {
        fault = SavedGameCause::BadCell;
        return nullptr;
      }
    }
  }
  return chunk;
}

// The counters the record holds must be those of its cells.
SavedGameCause tallyFault(const GameFields& f, const CellTally& tally) {
  if (tally.flags != f.minesplaced) return SavedGameCause::FlagCountMismatch;
  if (!classicMode(f.gamemode)) return SavedGameCause::None;
  if (tally.mines != (f.go != 0 ? f.totalmines : 0)) return SavedGameCause::MineCountMismatch;
  const int64_t covered = int64_t{f.totalwidth} * f.totalheight - tally.mines - tally.revealedSafe;
  if (covered != f.totalcells) return SavedGameCause::SafeCellCountMismatch;
  return SavedGameCause::None;
}

void restoreRecord(minesweeperindex& game, const GameFields& f) {
  game.width = side;
  game.height = side;
  game.origin = game.gridlist.front().get();
  game.levelorigin = f.levelorigin;
  game.gameover = f.gameover;
  game.score = f.score;
  game.scoredisplay = f.scoredisplay;
  game.uncoveredlevel = f.uncoveredlevel;
  game.gamemode = f.gamemode;
  game.totalwidth = f.totalwidth;
  game.totalheight = f.totalheight;
  game.totalcells = f.totalcells;
  game.totalmines = f.totalmines;
  game.minesplaced = f.minesplaced;
  game.go = f.go;
  game.win = f.win;
  game.noguess = f.noguess;
  const uint32_t now = game.millisecs();
  game.starttime = now - f.played;
  game.endtime = f.gameover != 0 ? now : 0;
}

SavedGameLoad failure(SavedGameFault fault) { return SavedGameLoad{nullptr, {}, fault}; }
SavedGameLoad failure(SavedGameCause cause) { return failure(SavedGameFault{cause, 0}); }

}  // namespace

std::vector<uint8_t> saveGame(const minesweeperindex& game, const ViewPosition& view) {
  const size_t payloadBytes = gameBytes + game.gridlist.size() * chunkBytes;
  Writer out(headerBytes + payloadBytes);
  out.text(magic, sizeof magic);
  out.u32(savedGameVersion);
  out.u32(static_cast<uint32_t>(payloadBytes));
  out.u32(0);  // the checksum, once the payload is written
  for (int32_t field : {game.gamemode, game.levelorigin, game.totalwidth, game.totalheight, game.totalcells,
                        game.totalmines, game.minesplaced, game.score, game.scoredisplay, game.uncoveredlevel,
                        game.gameover, game.go, game.win, game.noguess}) {
    out.i32(field);
  }
  out.u32(game.timePlayed());
  out.u32(game.random.state());
  out.f64(view.scrollX);
  out.f64(view.scrollY);
  out.u32(static_cast<uint32_t>(game.gridlist.size()));
  for (const auto& chunk : game.gridlist) writeChunk(out, *chunk);
  std::vector<uint8_t>& bytes = out.bytes();
  const uint32_t checksum = fnv1a(std::span(bytes).subspan(headerBytes));
  for (int i = 0; i < 4; ++i) bytes[headerBytes - 4 + i] = static_cast<uint8_t>(checksum >> (8 * i));
  return std::move(bytes);
}

SavedGameLoad loadGame(std::span<const uint8_t> bytes, const Services& services) {
  if (bytes.size() > largestSavedGame) return failure(SavedGameCause::TooLarge);
  if (bytes.size() < headerBytes || std::memcmp(bytes.data(), magic, sizeof magic) != 0) {
    return failure(SavedGameCause::NotASavedGame);
  }
  Reader header(bytes.subspan(sizeof magic));
  const uint32_t version = header.u32();
  if (version != savedGameVersion) return failure({SavedGameCause::UnknownVersion, version});
  const uint32_t payloadBytes = header.u32();
  const uint32_t checksum = header.u32();
  const std::span<const uint8_t> payload = bytes.subspan(headerBytes);
  if (payload.size() != payloadBytes) return failure(SavedGameCause::WrongLength);
  if (fnv1a(payload) != checksum) return failure(SavedGameCause::ChecksumMismatch);
  if (payload.size() < gameBytes) return failure(SavedGameCause::WrongLength);

  Reader in(payload);
  const GameFields f = readFields(in);
  if (uint64_t{f.chunkCount} * chunkBytes != payload.size() - gameBytes) return failure(SavedGameCause::WrongChunkCount);
  if (const SavedGameCause fault = fieldsFault(f); fault != SavedGameCause::None) return failure(fault);

  auto game = std::make_unique<minesweeperindex>();
  game->services = services;
  game->gamemode = f.gamemode;  // getgrid's answers depend on the mode
  game->reserveChunks(f.chunkCount);
  CellTally tally;
  for (uint32_t i = 0; i < f.chunkCount; ++i) {
    SavedGameCause fault = SavedGameCause::None;
    std::unique_ptr<minesweeper> chunk = readChunk(in, f, *game, tally, fault);
    if (!chunk) return failure(fault);
    if (i == 0 && (chunk->px != 0 || chunk->py != 0)) return failure(SavedGameCause::FirstChunkNotOrigin);
    game->registerchunk(chunk.release());
  }
  if (const SavedGameCause fault = tallyFault(f, tally); fault != SavedGameCause::None) return failure(fault);
  restoreRecord(*game, f);
  game->random.seed(f.randomState);
  return SavedGameLoad{std::move(game), f.view, {}};
}

}  // namespace game
