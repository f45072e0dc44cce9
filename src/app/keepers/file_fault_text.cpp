#include "app/keepers/file_fault_text.h"

#include <cstring>

#include "app/keepers/history_fault_text.h"

namespace app {
namespace {

using game::RecordsCause;
using game::SavedGameCause;

const char* recordsLineText(RecordsCause cause) {
  switch (cause) {
    case RecordsCause::NotARecordsFile: return "not a records file";
    case RecordsCause::ExpectedFourWords: return "expected four words";
    case RecordsCause::UnknownBoardKind: return "unknown board kind";
    case RecordsCause::BadDate: return "bad date";
    case RecordsCause::TooManyBoardKinds: return "too many board kinds";
    case RecordsCause::UnknownRecord: return "unknown record";
    case RecordsCause::BadTime: return "bad time";
    case RecordsCause::TimeForInfiniteGame: return "a time for an infinite game";
    case RecordsCause::MoreThanTenTimes: return "more than ten times";
    case RecordsCause::BadValue: return "bad value";
    case RecordsCause::ScoreForClassicBoard: return "a score for a classic board";
    case RecordsCause::SameBestTwice: return "the same best twice";
    case RecordsCause::None:
    case RecordsCause::TooLarge:
    case RecordsCause::UnknownVersion: break;
  }
  return "";
}

std::string historyDamageText(const HistoryDamage& damage) {
  if (damage.fault != game::HistoryFileFault::None) return historyFileFaultText(damage.fault, damage.fileVersion);
  return historyProblemsText(damage.problems);
}

}  // namespace

std::string statusText(const storage::Status& status) {
  switch (status.cause) {
    case storage::StatusCause::System: return std::strerror(status.error);
    case storage::StatusCause::NotRegularFile: return "Not a regular file";
    case storage::StatusCause::LockHeld: return "another copy of the game holds it";
    case storage::StatusCause::TooManyDamagedCopies:
      return "there are already " + std::to_string(status.limit) + " damaged copies beside it";
    case storage::StatusCause::LargerThanAllowed:
      return "larger than the game reads (" + std::to_string(status.limit) + " bytes)";
    case storage::StatusCause::NotAFolder: return "it is not a folder";
    case storage::StatusCause::LinkToNowhere: return "it is a link to " + status.target + ", which does not exist";
  }
  return std::strerror(status.error);
}

std::string recordsFaultText(const game::RecordsFault& fault) {
  switch (fault.cause) {
    case RecordsCause::None: return {};
    case RecordsCause::TooLarge: return "too large for a records file";
    case RecordsCause::UnknownVersion: return "unsupported records version " + fault.version;
    default: break;
  }
  std::string text = "line " + std::to_string(fault.line) + ": " + recordsLineText(fault.cause);
  if (fault.damagedLines > 1) text += " (" + std::to_string(fault.damagedLines) + " damaged lines)";
  return text;
}

std::string savedGameFaultText(const game::SavedGameFault& fault) {
  switch (fault.cause) {
    case SavedGameCause::None: return {};
    case SavedGameCause::TooLarge: return "larger than any game";
    case SavedGameCause::NotASavedGame: return "not a saved game";
    case SavedGameCause::UnknownVersion: return "unsupported saved game version " + std::to_string(fault.version);
    case SavedGameCause::WrongLength: return "wrong length";
    case SavedGameCause::ChecksumMismatch: return "checksum mismatch";
    case SavedGameCause::WrongChunkCount: return "wrong chunk count";
    case SavedGameCause::UnknownGameMode: return "unknown game mode";
    case SavedGameCause::BadGameState: return "bad game state";
    case SavedGameCause::TimePlayedBeforeStart: return "time played before the start";
    case SavedGameCause::BadRandomState: return "bad random state";
    case SavedGameCause::BadViewPosition: return "bad view position";
    case SavedGameCause::BadBoardSize: return "bad board size";
    case SavedGameCause::BadMineCount: return "bad mine count";
    case SavedGameCause::BadMineDensity: return "bad mine density";
    case SavedGameCause::BadChunkCount: return "bad chunk count";
    case SavedGameCause::BadStartingLevel: return "bad starting level";
    case SavedGameCause::ChunkOutsideTheBoard: return "chunk outside the board";
    case SavedGameCause::TwoChunksInOnePlace: return "two chunks in one place";
    case SavedGameCause::BadChunkLevel: return "bad chunk level";
    case SavedGameCause::BadCell: return "bad cell";
    case SavedGameCause::FirstChunkNotOrigin: return "the first chunk is not the origin";
    case SavedGameCause::FlagCountMismatch: return "flag count does not match the cells";
    case SavedGameCause::MineCountMismatch: return "mine count does not match the cells";
    case SavedGameCause::SafeCellCountMismatch: return "safe cell count does not match the cells";
  }
  return {};
}

std::string damageText(const FileDamage& damage) {
  struct Words {
    std::string operator()(const storage::Status& status) const { return statusText(status); }
    std::string operator()(const game::RecordsFault& fault) const { return recordsFaultText(fault); }
    std::string operator()(const game::SavedGameFault& fault) const { return savedGameFaultText(fault); }
    std::string operator()(const HistoryDamage& history) const { return historyDamageText(history); }
  };
  return std::visit(Words{}, damage);
}

std::string damagedFileText(const std::string& path, const FileDamage& damage, const storage::Outcome& outcome,
                            const std::string& afterDamage) {
  std::string text = "The file " + path + " cannot be used (" + damageText(damage) + ").";
  if (outcome.asideStatus.ok()) {
    text += " It has been moved aside as " + outcome.asideAs + ".";
  } else {
    text += " It could not be moved aside (" + statusText(outcome.asideStatus) + ") and is left as it is.";
  }
  return text + " " + afterDamage;
}

std::string wrongFolderText(const std::string& path, const storage::Outcome& outcome) {
  return "The folder " + outcome.culprit + " cannot be used (" + statusText(outcome.status) + "), so " + path +
         " can be neither read nor saved. The game goes on without it.";
}

std::string unsavedFileText(const std::string& path, const storage::Status& status) {
  return "The file " + path + " could not be saved: " + statusText(status);
}

}  // namespace app
