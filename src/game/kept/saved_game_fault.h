#pragma once
// Why a kept game cannot be restored, as a value: the shell chooses the words.
#include <cstdint>

namespace game {

enum class SavedGameCause : uint8_t {
  None,
  TooLarge,              // past largestSavedGame
  NotASavedGame,
  UnknownVersion,        // version: the one the header gives
  WrongLength,
  ChecksumMismatch,
  WrongChunkCount,       // the chunks do not fill the payload
  UnknownGameMode,
  BadGameState,
  TimePlayedBeforeStart,
  BadRandomState,
  BadViewPosition,
  BadBoardSize,
  BadMineCount,
  BadMineDensity,
  BadChunkCount,         // the count does not suit the board
  BadStartingLevel,
  ChunkOutsideTheBoard,
  TwoChunksInOnePlace,
  BadChunkLevel,
  BadCell,
  FirstChunkNotOrigin,
  FlagCountMismatch,
  MineCountMismatch,
  SafeCellCountMismatch,
};

struct SavedGameFault {
  SavedGameCause cause = SavedGameCause::None;
  uint32_t version = 0;

  bool ok() const { return cause == SavedGameCause::None; }
  friend bool operator==(const SavedGameFault&, const SavedGameFault&) = default;
};

}  // namespace game
