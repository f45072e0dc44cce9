#include "app/keepers/history_fault_text.h"

namespace app {

using game::EntryFault;

std::string historyFileFaultText(game::HistoryFileFault fault, uint32_t version) {
  switch (fault) {
    case game::HistoryFileFault::None: return {};
    case game::HistoryFileFault::NotAHistory: return "not a history file";
    case game::HistoryFileFault::UnknownVersion:
      return "history file version " + std::to_string(version) + " is not known";
    case game::HistoryFileFault::Unreadable: return "the file could not be read to its end";
  }
  return {};
}

std::string entryFaultText(EntryFault fault, uint32_t version) {
  switch (fault) {
    case EntryFault::None: return {};
    case EntryFault::Empty: return "empty entry";
    case EntryFault::UnknownVersion: return "entry version " + std::to_string(version) + " is not known";
    case EntryFault::BadKind: return "bad kind";
    case EntryFault::CutShort: return "entry cut short";
    case EntryFault::UnknownResult: return "unknown result";
    case EntryFault::UnknownFlags: return "unknown flags";
    case EntryFault::BadTime: return "bad time";
    case EntryFault::UnknownBoard: return "unknown board";
    case EntryFault::BadBoardSize: return "bad board size";
    case EntryFault::BitsPastTheBoard: return "bits past the board";
    case EntryFault::MineCountMismatch: return "mine count does not match the layout";
    case EntryFault::BadInfiniteOutcome: return "bad infinite outcome";
    case EntryFault::BadChunkCount: return "bad chunk count";
    case EntryFault::BadChunk: return "bad chunk";
    case EntryFault::BadMoveCount: return "bad move count";
    case EntryFault::BadMove: return "bad move";
    case EntryFault::UnknownMove: return "unknown move";
    case EntryFault::BadPointerCount: return "bad pointer sample count";
    case EntryFault::BadPointerSample: return "bad pointer sample";
    case EntryFault::UnknownPointerSample: return "unknown pointer sample";
    case EntryFault::BytesAfterTheEntry: return "bytes after the entry";
    case EntryFault::BadSummary: return "bad summary";
    case EntryFault::BadPacking: return "bad packing";
    case EntryFault::InfiniteWithLayout: return "an infinite board with a layout";
    case EntryFault::BadRandomState: return "bad random state";
    case EntryFault::FirstChunkNotOrigin: return "the first chunk is not the origin";
    case EntryFault::ChunksOutOfOrder: return "chunks out of order";
    case EntryFault::ChunkAfterTheLastMove: return "a chunk made after the last move";
    case EntryFault::LayoutDoesNotFit: return "layout does not fit the board";
    case EntryFault::BadLayout: return "bad layout";
    case EntryFault::MoveOffTheBoard: return "a move off the board";
    case EntryFault::StartLevelOutOfReach: return "bad starting level";
    case EntryFault::ChunkOutOfReach: return "a chunk off the board";
  }
  return {};
}

std::string historyProblemText(const game::HistoryProblem& problem) {
  switch (problem.kind) {
    case game::HistoryProblem::Kind::DamagedBytes:
      return "damaged bytes " + std::to_string(problem.offset) + " to " + std::to_string(problem.end) +
             " passed over";
    case game::HistoryProblem::Kind::TornLastEntry:
      return "incomplete last entry at byte " + std::to_string(problem.offset) + " dropped";
    case game::HistoryProblem::Kind::EntryRefused:
      return "entry at byte " + std::to_string(problem.offset) +
             " passed over: " + entryFaultText(problem.entry, problem.version);
  }
  return {};
}

std::string historyProblemsText(std::span<const game::HistoryProblem> problems) {
  std::string text;
  for (const game::HistoryProblem& problem : problems) text += (text.empty() ? "" : "; ") + historyProblemText(problem);
  return text;
}

}  // namespace app
