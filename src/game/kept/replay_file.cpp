#include "game/kept/replay_file.h"

#include <algorithm>

#include "game/kept/bytes.h"
#include "game/kept/evf.h"
#include "game/kept/rawvf.h"
#include "game/kept/history_format.h"
#include "game/kept/rmv.h"
#include "game/kept/rmv_codes.h"

namespace game {
namespace {

// The frame of a history entry, as history_format.h lays it out: a mark,
// the payload's size, the size inverted, the payload's Adler-32.
constexpr uint8_t entryMark[4] = {0xF0, 'M', 'G', 0x0F};
constexpr size_t frameBytes = sizeof entryMark + 3 * 4;

bool startsWithMark(std::span<const uint8_t> bytes) {
  return std::equal(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(bytes.size(), sizeof entryMark)),
                    entryMark);
}

ReplayRead fault(ReplayCause cause, uint64_t offset = 0, uint64_t value = 0, EntryFault entry = EntryFault::None) {
  return {std::nullopt, {cause, offset, value, 0, entry}};
}

// The one entry after the header; nothing else may follow it.
ReplayRead readOwnFile(std::span<const uint8_t> file) {
  const std::vector<uint8_t> header = historyHeader();
  if (file.empty()) return fault(ReplayCause::NoGame);
  if (file.size() < header.size() || !std::equal(header.begin(), header.end(), file.begin())) {
    return fault(ReplayCause::NotReplayFile);
  }
  const size_t at = header.size();
  const std::span<const uint8_t> rest = file.subspan(at);
  if (rest.empty()) return fault(ReplayCause::NoGame);
  if (!startsWithMark(rest)) return fault(ReplayCause::DamagedBytes, at, file.size());
  if (rest.size() < sizeof entryMark + 8) return fault(ReplayCause::TornEntry, at);
  ByteReader head(rest.subspan(sizeof entryMark, rest.size() < frameBytes ? 8 : 12));
  const uint32_t size = head.u32le(), check = head.u32le(), hash = head.u32le();
  if ((size ^ check) != 0xFFFFFFFFu || size > largestHistoryEntry) return fault(ReplayCause::DamagedBytes, at, file.size());
  if (uint64_t{size} + frameBytes > rest.size()) return fault(ReplayCause::TornEntry, at);
  const std::span<const uint8_t> payload = rest.subspan(frameBytes, size);
  if (adler32(payload) != hash) return fault(ReplayCause::DamagedBytes, at, file.size());
  EntryDecode entry = decodeHistoryPayload(payload);
  if (!entry.game) return fault(ReplayCause::EntryUnreadable, at, entry.version, entry.fault);
  const size_t end = at + frameBytes + size;
  if (end < file.size()) {
    return startsWithMark(file.subspan(end)) ? fault(ReplayCause::MoreThanOneGame)
                                             : fault(ReplayCause::DamagedBytes, end, file.size());
  }
  return {std::move(entry.game), {}};
}

}  // namespace

bool keptAsClassicReplay(const GameRecord& game) { return !game.infinite && !game.layout.shape.wrap; }

ReplayFile replayFileOf(const GameRecord& game, ReplayFormat classic) {
  if (const EntryFault unsound = recordCheck(game); unsound != EntryFault::None) {
    return {{}, ReplayFormat::Own, RmvWriteFault::UnsoundRecord, unsound};
  }
  if (keptAsClassicReplay(game)) {
    const auto file = [classic](auto written) {
      return ReplayFile{std::move(written.bytes), classic, written.fault, written.unsound};
    };
    if (classic == ReplayFormat::Evf) return file(writeEvf(game));
    if (classic == ReplayFormat::Rawvf) return file(writeRawvf(game));
    return file(writeRmv(game));
  }
  std::vector<uint8_t> bytes = historyHeader();
  const std::vector<uint8_t> entry = encodeHistoryEntry(game);
  bytes.insert(bytes.end(), entry.begin(), entry.end());
  return {std::move(bytes), ReplayFormat::Own, RmvWriteFault::None, EntryFault::None};
}

ReplayRead readReplayFile(std::span<const uint8_t> bytes) {
  const auto startsWith = [bytes](std::span<const uint8_t> start) {
    return bytes.size() >= start.size() && std::equal(start.begin(), start.end(), bytes.begin());
  };
  const auto read = [](auto found) { return ReplayRead{std::move(found.game), std::move(found.fault)}; };
  if (startsWith(rmv::signature)) return read(readRmv(bytes));
  if (startsWith(historyHeader())) return readOwnFile(bytes);
  if (looksLikeRawvf(bytes)) return read(readRawvf(bytes));
  if (!bytes.empty() && bytes.front() <= latestEvfVersion) return read(readEvf(bytes));
  return readOwnFile(bytes);
}

}  // namespace game
