#include "app/keepers/game_history.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "game/kept/bytes.h"
#include "game/kept/history_format.h"
#include "storage/opened_file.h"

namespace app {
namespace {

// Worked-out summaries of version-1 entries, by where the entry starts and
// its checksum, so an entry changed or moved is worked out again.
//   "MOSSUMS\n", u32 LE version (2), then per entry: v offset, u32 LE
//   Adler-32 of the payload, v summary size, the summary (as an entry of
//   the latest version carries it). A file of version 1 (summaries as
//   entries of version 4 carried them) is worked out again.
constexpr uint8_t summaryMagic[8] = {'M', 'O', 'S', 'S', 'U', 'M', 'S', '\n'};
constexpr std::size_t largestSummaryFile = std::size_t{64} << 20;
constexpr uint32_t summaryFileVersion = 2;

struct WorkedOut {
  uint32_t hash = 0;
  game::GameSummary summary;
};
using WorkedOutTable = std::unordered_map<uint64_t, WorkedOut>;

WorkedOutTable workedOutFrom(std::span<const uint8_t> bytes) {
  WorkedOutTable table;
  game::ByteReader in(bytes);
  const auto magic = in.take(sizeof summaryMagic);
  if (in.failed() || !std::equal(magic.begin(), magic.end(), summaryMagic) || in.u32le() != summaryFileVersion) {
    return table;
  }
  while (in.left() != 0) {
    const uint64_t at = in.varint();
    const uint32_t hash = in.u32le();
    const uint64_t size = in.varint();
    if (in.failed() || size > in.left()) return {};
    std::optional<game::GameSummary> summary = game::decodeSummary(in.take(static_cast<std::size_t>(size)));
    if (!summary) return {};
    table[at] = {hash, std::move(*summary)};
  }
  return table;
}

std::vector<uint8_t> workedOutBytes(const std::vector<std::pair<uint64_t, WorkedOut>>& found) {
  game::ByteWriter out;
  out.append(summaryMagic);
  out.u32le(summaryFileVersion);
  for (const auto& [at, each] : found) {
    out.varint(at);
    out.u32le(each.hash);
    const std::vector<uint8_t> summary = game::encodeSummary(each.summary);
    out.varint(summary.size());
    out.append(summary);
  }
  return std::move(out.bytes());
}

class FileSource : public game::HistorySource {
 public:
  explicit FileSource(const storage::OpenedFile& file) : file_(file) {}
  uint64_t size() const override { return file_.size(); }
  bool read(uint64_t offset, std::span<uint8_t> into) override { return file_.read(offset, into); }
  uint64_t dataFrom(uint64_t offset) override { return file_.dataFrom(offset); }

 private:
  const storage::OpenedFile& file_;
};

}  // namespace

GameHistory::GameHistory(gui::Gui& gui)
    : file_(gui, "history", largestHistoryFile,
            "Every game that could be read from it is kept, and the games played from now on are added to them."),
      summaryFile_(gui, "history-summaries", largestSummaryFile, "") {}

bool GameHistory::append(const game::GameRecord& game) {
  return file_.append(game::encodeHistoryEntry(game), game::historyHeader());
}

// Reads every entry under the lock. Something unreadable sets the file aside
// and writes back the entries kept, taken as they are, in a second pass.
void GameHistory::read(const EntryReader& reader) {
  file_.updateOpened([&](const storage::OpenedFile* file) {
    if (!file) return Decision{storage::Change::keep()};
    FileSource source(*file);
    std::vector<game::HistoryProblem> problems;
    const game::HistoryScan scan = game::scanHistory(source, [&](uint64_t at, std::span<const uint8_t> payload) {
      game::HistoryProblem refused{game::HistoryProblem::Kind::EntryRefused, at, at};
      if (!reader(at, payload, refused, true)) problems.push_back(refused);
    });
    if (scan.fault == game::HistoryFileFault::None && scan.problems.empty() && problems.empty()) {
      return Decision{storage::Change::keep()};
    }
    problems.insert(problems.end(), scan.problems.begin(), scan.problems.end());
    std::stable_sort(problems.begin(), problems.end(),
                     [](const game::HistoryProblem& a, const game::HistoryProblem& b) { return a.offset < b.offset; });
    std::vector<uint8_t> kept = game::historyHeader();
    if (scan.fault == game::HistoryFileFault::None) {
      game::scanHistory(source, [&](uint64_t at, std::span<const uint8_t> payload) {
        game::HistoryProblem refused;
        if (!reader(at, payload, refused, false)) return;
        const std::vector<uint8_t> frame = game::frameOf(payload);
        kept.insert(kept.end(), frame.begin(), frame.end());
      });
    }
    return Decision{storage::Change::replace(std::move(kept)),
                    HistoryDamage{scan.fault, scan.fileVersion, std::move(problems)}};
  });
}

std::optional<std::vector<uint8_t>> GameHistory::wholeFile() {
  std::vector<uint8_t> bytes;
  bool read = true;
  const bool done = file_.updateOpened([&](const storage::OpenedFile* file) {
    if (file) {
      bytes.resize(static_cast<std::size_t>(file->size()));
      read = file->read(0, bytes);
    }
    return Decision{storage::Change::keep()};
  });
  if (!done || !read) return std::nullopt;
  return bytes;
}

std::vector<game::GameRecord> GameHistory::load() {
  std::vector<game::GameRecord> games;
  read([&](uint64_t, std::span<const uint8_t> payload, game::HistoryProblem& refused, bool first) {
    game::EntryDecode entry = game::decodeHistoryPayload(payload);
    if (!entry.game) {
      refused.entry = entry.fault;
      refused.version = entry.version;
      return false;
    }
    if (first) games.push_back(std::move(*entry.game));
    return true;
  });
  return games;
}

void GameHistory::summaries(const SummaryVisitor& each) {
  WorkedOutTable known;
  summaryFile_.update(
      [&](const storage::Contents& found) {
        if (found.present) known = workedOutFrom(found.bytes);
        return storage::Change::keep();
      },
      false);
  std::vector<std::pair<uint64_t, WorkedOut>> workedOut;
  bool anyNew = false;
  read([&](uint64_t at, std::span<const uint8_t> payload, game::HistoryProblem& refused, bool first) {
    const bool older = payload.size() > 0 && !game::carriesSummary(payload[0]);
    const uint32_t hash = older ? game::adler32(payload) : 0;
    if (const auto found = known.find(at); older && found != known.end() && found->second.hash == hash) {
      if (first) {
        workedOut.emplace_back(at, found->second);
        each(at, game::GameSummary(found->second.summary));
      }
      return true;
    }
    game::SummaryDecode entry = game::decodeHistorySummary(payload);
    if (!entry.summary) {
      refused.entry = entry.fault;
      refused.version = entry.version;
      return false;
    }
    if (!first) return true;
    if (entry.workedOut) {
      anyNew = true;
      workedOut.emplace_back(at, WorkedOut{hash, *entry.summary});
    }
    each(at, std::move(*entry.summary));
    return true;
  });
  // Kept only when it changed: reading the statistics writes nothing else.
  if (anyNew || workedOut.size() != known.size()) summaryFile_.replace(workedOutBytes(workedOut));
}

std::optional<game::GameRecord> GameHistory::gameAt(uint64_t entryAt) {
  std::optional<game::GameRecord> game;
  file_.updateOpened([&](const storage::OpenedFile* file) {
    if (!file || entryAt + game::historyFrameHeadBytes > file->size()) return storage::Change::keep();
    uint8_t head[game::historyFrameHeadBytes];
    if (!file->read(entryAt, head)) return storage::Change::keep();
    game::ByteReader fields{std::span<const uint8_t>(head).subspan(4)};
    const uint32_t size = fields.u32le(), check = fields.u32le(), hash = fields.u32le();
    if (head[0] != 0xF0 || (size ^ check) != 0xFFFFFFFFu || size > game::largestHistoryEntry ||
        size > file->size() - entryAt - sizeof head) {
      return storage::Change::keep();
    }
    std::vector<uint8_t> payload(size);
    if (!file->read(entryAt + sizeof head, payload) || game::adler32(payload) != hash) return storage::Change::keep();
    game = game::decodeHistoryPayload(payload).game;
    return storage::Change::keep();
  });
  return game;
}

}  // namespace app
