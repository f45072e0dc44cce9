#include "game/kept/history_format_frames.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <queue>

#include "game/kept/bytes.h"
#include "game/kept/history_format.h"

namespace game {
namespace {

constexpr uint8_t fileMagic[8] = {'M', 'O', 'S', 'H', 'I', 'S', 'T', '\n'};
constexpr uint8_t entryMark[4] = {0xF0, 'M', 'G', 0x0F};
constexpr uint32_t modulus = 65521;
constexpr size_t blockBytes = size_t{1} << 20;

// Running sums over every byte before the pass's position p, from which
// Adler-32 of any stretch follows:
//   s1 = sum of x[i],  s2 = sum of i * x[i]  (both modulo 65521).
struct Sums {
  uint32_t s1 = 0, s2 = 0;

  // As Adler-32 runs: a the sum of the bytes, b the sum of the running a's,
  // from which the sum of j * x[j] over a run of n bytes is n * a - b.
  void add(uint64_t at, std::span<const uint8_t> bytes) {
    // The most bytes whose sums cannot overflow 32 bits before the modulo.
    constexpr size_t run = 5552;
    while (!bytes.empty()) {
      const size_t count = std::min(run, bytes.size());
      uint32_t a = 0, b = 0;
      for (const uint8_t byte : bytes.first(count)) {
        a += byte;
        b += a;
      }
      const uint64_t sum = a % modulus, weighted = b % modulus;
      const uint64_t within = (count * sum + modulus - weighted) % modulus;
      s1 = static_cast<uint32_t>((s1 + sum) % modulus);
      s2 = static_cast<uint32_t>((s2 + (at % modulus) * sum + within) % modulus);
      at += count;
      bytes = bytes.subspan(count);
    }
  }
};

// Adler-32 of the bytes from `from` to `to`, given the sums at both ends.
uint32_t adlerBetween(uint64_t from, const Sums& atFrom, uint64_t to, const Sums& atTo) {
  const uint64_t d1 = (atTo.s1 + modulus - atFrom.s1) % modulus;
  const uint64_t d2 = (atTo.s2 + modulus - atFrom.s2) % modulus;
  const uint64_t a = (1 + d1) % modulus;
  const uint64_t b = ((to - from) % modulus + (to % modulus) * d1 + modulus - d2) % modulus;
  return static_cast<uint32_t>(b << 16 | a);
}

struct Candidate {
  uint64_t start = 0, end = 0;  // the frame head's offset and its payload's end
  Sums atPayload;               // the sums at the payload's start
  uint32_t hash = 0;
  enum class State : uint8_t { Waiting, Sound, Damaged } state = State::Waiting;
};

class Scanner {
 public:
  Scanner(HistorySource& source, const HistoryEntryVisitor& entry, HistoryScan& scan)
      : source_(source), size_(source.size()), entry_(entry), scan_(scan) {}

  void run(uint64_t from);

 private:
  bool fill(uint64_t offset, size_t want);
  void step();
  void checkHead(uint64_t at);
  void resolveAt(uint64_t at);
  void settle();
  void emit(const Candidate& frame);
  void finishTail();
  bool tornFrameAt(uint64_t at);

  HistorySource& source_;
  const uint64_t size_;
  const HistoryEntryVisitor& entry_;
  HistoryScan& scan_;

  std::vector<uint8_t> block_;
  uint64_t blockAt_ = 0;
  bool failed_ = false;

  uint64_t pos_ = 0;  // every byte before it is in sums_
  Sums sums_;
  uint64_t expect_ = 0;  // where the next entry should start
  std::deque<Candidate> candidates_;  // by start
  // The ends still to reach, soonest first, with the candidate's start.
  std::priority_queue<std::pair<uint64_t, uint64_t>, std::vector<std::pair<uint64_t, uint64_t>>, std::greater<>>
      ends_;
  std::vector<uint8_t> payload_;
};

bool Scanner::fill(uint64_t offset, size_t want) {
  if (offset >= blockAt_ && offset + want <= blockAt_ + block_.size()) return true;
  const uint64_t count = std::min<uint64_t>(std::max(want, blockBytes), size_ - offset);
  block_.resize(static_cast<size_t>(count));
  blockAt_ = offset;
  scan_.bytesRead += count;
  if (!source_.read(offset, block_)) {
    failed_ = true;
    block_.clear();
    return false;
  }
  return count >= want;
}

void Scanner::run(uint64_t from) {
  pos_ = expect_ = from;
  while (pos_ < size_ && !failed_) step();
  resolveAt(pos_);
  settle();
  if (failed_) {
    scan_.fault = HistoryFileFault::Unreadable;
    return;
  }
  finishTail();
}

// Moves the pass on: over a hole at once, else up to the next frame mark or
// the next end a waiting head needs its sums at.
void Scanner::step() {
  const uint64_t limit = ends_.empty() ? size_ : std::min(size_, ends_.top().first);
  if (pos_ < limit && (pos_ < blockAt_ || pos_ >= blockAt_ + block_.size())) {
    // Zeros add nothing to either sum and hold no mark.
    const uint64_t data = source_.dataFrom(pos_);
    if (data > pos_) {
      pos_ = std::min(data, limit);
      resolveAt(pos_);
      settle();
      return;
    }
  }
  if (pos_ < limit) {
    if (!fill(pos_, 1)) {
      if (failed_) return;
    }
    const size_t first = static_cast<size_t>(pos_ - blockAt_);
    const size_t last = static_cast<size_t>(std::min<uint64_t>(limit - blockAt_, block_.size()));
    const auto* found = static_cast<const uint8_t*>(std::memchr(block_.data() + first, entryMark[0], last - first));
    const size_t stop = found ? static_cast<size_t>(found - block_.data()) : last;
    sums_.add(pos_, std::span(block_).subspan(first, stop - first));
    pos_ = blockAt_ + stop;
    if (found) {
      const uint64_t mark = pos_;
      const uint8_t byte = *found;
      checkHead(mark);
      sums_.add(mark, std::span(&byte, 1));
      pos_ = mark + 1;
    }
  }
  resolveAt(pos_);
  settle();
}

// A head is taken when its mark, size and size check hold and its payload
// fits in the file; it then waits for its checksum.
void Scanner::checkHead(uint64_t at) {
  if (size_ - at < historyFrameHeadBytes) return;
  if (!fill(at, historyFrameHeadBytes)) return;
  const auto head = std::span(block_).subspan(static_cast<size_t>(at - blockAt_), historyFrameHeadBytes);
  if (!std::equal(entryMark, entryMark + sizeof entryMark, head.begin())) return;
  ByteReader fields(head.subspan(sizeof entryMark));
  const uint32_t size = fields.u32le(), check = fields.u32le(), hash = fields.u32le();
  if ((size ^ check) != 0xFFFFFFFFu || size > largestHistoryEntry) return;
  if (size > size_ - at - historyFrameHeadBytes) return;
  Candidate candidate{at, at + historyFrameHeadBytes + size, sums_, hash};
  candidate.atPayload.add(at, head);
  candidates_.push_back(candidate);
  ends_.emplace(candidate.end, at);
}

// Heads whose payload ends here learn whether their checksum holds.
void Scanner::resolveAt(uint64_t at) {
  while (!ends_.empty() && ends_.top().first <= at) {
    const uint64_t start = ends_.top().second;
    ends_.pop();
    const auto found = std::lower_bound(candidates_.begin(), candidates_.end(), start,
                                        [](const Candidate& c, uint64_t s) { return c.start < s; });
    if (found == candidates_.end() || found->start != start) continue;  // inside an entry already taken
    const uint64_t payloadStart = found->start + historyFrameHeadBytes;
    const bool sound = adlerBetween(payloadStart, found->atPayload, found->end, sums_) == found->hash;
    found->state = sound ? Candidate::State::Sound : Candidate::State::Damaged;
  }
}

// The first head from where the next entry should start decides: a sound
// one is the next entry (after the damaged bytes before it, if any), a
// damaged one is passed over; a waiting one waits for the pass.
void Scanner::settle() {
  while (!candidates_.empty()) {
    const Candidate& front = candidates_.front();
    if (front.start < expect_ || front.state == Candidate::State::Damaged) {
      candidates_.pop_front();
      continue;
    }
    if (front.state == Candidate::State::Waiting) return;
    const Candidate frame = front;
    candidates_.pop_front();
    if (frame.start > expect_) {
      scan_.problems.push_back({HistoryProblem::Kind::DamagedBytes, expect_, frame.start});
    }
    emit(frame);
    expect_ = frame.end;
  }
}

// A payload still in the block is handed on from there: the bytes that were
// hashed, read once.
void Scanner::emit(const Candidate& frame) {
  const uint64_t payloadStart = frame.start + historyFrameHeadBytes;
  if (payloadStart >= blockAt_ && frame.end <= blockAt_ + block_.size()) {
    entry_(frame.start, std::span(block_).subspan(static_cast<size_t>(payloadStart - blockAt_),
                                                  static_cast<size_t>(frame.end - payloadStart)));
    return;
  }
  payload_.resize(static_cast<size_t>(frame.end - payloadStart));
  scan_.bytesRead += payload_.size();
  if (!source_.read(payloadStart, payload_)) {
    failed_ = true;
    return;
  }
  entry_(frame.start, payload_);
}

bool Scanner::tornFrameAt(uint64_t at) {
  const uint64_t left = size_ - at;
  const size_t head = static_cast<size_t>(std::min<uint64_t>(left, historyFrameHeadBytes));
  if (!fill(at, head)) return false;
  const auto bytes = std::span(block_).subspan(static_cast<size_t>(at - blockAt_), head);
  if (!std::equal(bytes.begin(), bytes.begin() + std::min<size_t>(head, sizeof entryMark), entryMark)) return false;
  if (left < sizeof entryMark + 8) return true;
  ByteReader fields(bytes.subspan(sizeof entryMark, 8));
  const uint32_t size = fields.u32le(), check = fields.u32le();
  return (size ^ check) == 0xFFFFFFFFu && size <= largestHistoryEntry && uint64_t{size} + historyFrameHeadBytes > left;
}

void Scanner::finishTail() {
  if (expect_ >= size_) return;
  if (tornFrameAt(expect_)) {
    scan_.tornTail = true;
    scan_.problems.push_back({HistoryProblem::Kind::TornLastEntry, expect_, size_});
  } else {
    scan_.problems.push_back({HistoryProblem::Kind::DamagedBytes, expect_, size_});
  }
}

}  // namespace

bool BytesSource::read(uint64_t offset, std::span<uint8_t> into) {
  if (offset > bytes_.size() || into.size() > bytes_.size() - offset) return false;
  std::copy_n(bytes_.begin() + static_cast<ptrdiff_t>(offset), into.size(), into.begin());
  return true;
}

HistoryScan scanHistory(HistorySource& source, const HistoryEntryVisitor& entry) {
  HistoryScan scan;
  const uint64_t size = source.size();
  if (size == 0) return scan;
  uint8_t header[historyFileHeaderBytes];
  if (size < sizeof header) {
    scan.fault = HistoryFileFault::NotAHistory;
    return scan;
  }
  scan.bytesRead += sizeof header;
  if (!source.read(0, header)) {
    scan.fault = HistoryFileFault::Unreadable;
    return scan;
  }
  if (!std::equal(fileMagic, fileMagic + sizeof fileMagic, header)) {
    scan.fault = HistoryFileFault::NotAHistory;
    return scan;
  }
  if (const uint32_t version = ByteReader(std::span(header).subspan(sizeof fileMagic)).u32le();
      version != historyFileVersion) {
    scan.fault = HistoryFileFault::UnknownVersion;
    scan.fileVersion = version;
    return scan;
  }
  Scanner(source, entry, scan).run(sizeof header);
  return scan;
}

std::vector<uint8_t> frameOf(std::span<const uint8_t> payload) {
  ByteWriter out;
  out.append(entryMark);
  const auto size = static_cast<uint32_t>(payload.size());
  out.u32le(size);
  out.u32le(~size);
  out.u32le(adler32(payload));
  out.append(payload);
  return std::move(out.bytes());
}

}  // namespace game
