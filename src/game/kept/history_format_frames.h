#pragma once
// Finding the framed entries of a history file (see history_format.h) in one
// forward pass, however the file is damaged: every byte is hashed once, every
// frame head is checked once, and the bytes come from a source read block by
// block, so a file of any size costs a bounded amount of memory. A head whose
// checksum cannot be known yet waits, with the running sums at its payload's
// start, until the pass reaches its end; Adler-32 of any stretch follows from
// those sums, so no payload is hashed twice, even when heads overlap.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace game {

// Where the bytes of a history come from: a file, or bytes in memory.
class HistorySource {
 public:
  virtual ~HistorySource() = default;
  virtual uint64_t size() const = 0;
  // Fills `into` from `offset`; false when the bytes could not be read.
  virtual bool read(uint64_t offset, std::span<uint8_t> into) = 0;
  // The first offset at or after `offset` that may hold a byte other than
  // zero (a file's holes are passed over unread); `offset` when unknown.
  virtual uint64_t dataFrom(uint64_t offset) { return offset; }
};

class BytesSource : public HistorySource {
 public:
  explicit BytesSource(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  uint64_t size() const override { return bytes_.size(); }
  bool read(uint64_t offset, std::span<uint8_t> into) override;

 private:
  std::span<const uint8_t> bytes_;
};

// Why a whole file is not read as a history.
enum class HistoryFileFault : uint8_t { None, NotAHistory, UnknownVersion, Unreadable };

// Why one sound frame holds no game this copy can keep.
enum class EntryFault : uint8_t {
  None,
  Empty,
  UnknownVersion,
  BadKind,
  CutShort,
  UnknownResult,
  UnknownFlags,
  BadTime,
  UnknownBoard,
  BadBoardSize,
  BitsPastTheBoard,
  MineCountMismatch,
  BadInfiniteOutcome,
  BadChunkCount,
  BadChunk,
  BadMoveCount,
  BadMove,
  UnknownMove,
  BadPointerCount,
  BadPointerSample,
  UnknownPointerSample,
  BytesAfterTheEntry,
  BadSummary,
  BadPacking,
  InfiniteWithLayout,
  BadRandomState,
  FirstChunkNotOrigin,
  ChunksOutOfOrder,
  ChunkAfterTheLastMove,
  LayoutDoesNotFit,
  BadLayout,
  MoveOffTheBoard,
  // Found when a kept infinite game is checked before it is played.
  StartLevelOutOfReach,
  ChunkOutOfReach,
};

// A stretch of the file passed over, with where it is.
struct HistoryProblem {
  enum class Kind : uint8_t { DamagedBytes, TornLastEntry, EntryRefused };
  Kind kind = Kind::DamagedBytes;
  uint64_t offset = 0;  // where the stretch, or the refused entry, starts
  uint64_t end = 0;     // where the damaged bytes end
  EntryFault entry = EntryFault::None;
  uint32_t version = 0;  // of an entry refused for its unknown version
  friend bool operator==(const HistoryProblem&, const HistoryProblem&) = default;
};

struct HistoryScan {
  HistoryFileFault fault = HistoryFileFault::None;
  uint32_t fileVersion = 0;  // the version an unknown file gave
  std::vector<HistoryProblem> problems;  // damaged bytes and a torn last entry, in file order
  bool tornTail = false;
  uint64_t bytesRead = 0;  // work done: bytes fetched from the source
};

inline constexpr size_t historyFileHeaderBytes = 12;
inline constexpr size_t historyFrameHeadBytes = 16;

// Hands `entry` every sound frame's payload and the frame's offset, in file
// order. An entry refused by its reader is the caller's to report.
using HistoryEntryVisitor = std::function<void(uint64_t frameOffset, std::span<const uint8_t> payload)>;
HistoryScan scanHistory(HistorySource& source, const HistoryEntryVisitor& entry);

// The frame head and payload of one entry.
std::vector<uint8_t> frameOf(std::span<const uint8_t> payload);

}  // namespace game
