// Arbitrary text as a records file: reading never crashes, keeps at most ten
// times a kind, and what it keeps writes out to a text within the reader's
// limits that reads back the same, undamaged; merging a copy changes nothing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/kept/records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const game::RecordsLoad loaded = game::parseRecords(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const game::BoardKind& kind : loaded.records.kinds()) {
    if (loaded.records.times(kind).size() > game::Records::keptTimes) __builtin_trap();
  }
  const std::string text = game::recordsText(loaded.records);
  if (text.size() > game::largestRecordsText) __builtin_trap();
  game::Records fitting = loaded.records;
  fitting.dropBeyondLimits();
  const game::RecordsLoad again = game::parseRecords(text);
  if (again.damaged() || !(again.records == fitting)) __builtin_trap();
  game::Records merged = fitting;
  merged.merge(again.records);
  if (!(merged == fitting)) __builtin_trap();
  return 0;
}
