#pragma once
// Why a records text could not be read whole, as a value: the shell chooses
// the words. A damaged line names its `line` (the first damaged one) and how
// many `damagedLines` the text held.
#include <cstddef>
#include <cstdint>
#include <string>

namespace game {

enum class RecordsCause : uint8_t {
  None,
  TooLarge,              // past largestRecordsText
  UnknownVersion,        // version: the header's word for it
  NotARecordsFile,       // the first line is no records header
  ExpectedFourWords,
  UnknownBoardKind,
  BadDate,
  TooManyBoardKinds,     // past mostRecordKinds
  UnknownRecord,
  BadTime,
  TimeForInfiniteGame,
  MoreThanTenTimes,
  BadValue,
  ScoreForClassicBoard,
  SameBestTwice,
};

struct RecordsFault {
  RecordsCause cause = RecordsCause::None;
  std::size_t line = 0;
  std::size_t damagedLines = 0;
  std::string version;

  bool ok() const { return cause == RecordsCause::None; }
  friend bool operator==(const RecordsFault&, const RecordsFault&) = default;
};

}  // namespace game
