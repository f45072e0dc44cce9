// Arbitrary text as a records file: reading never crashes, and records it
// accepts write out to text that reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/kept/records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const game::RecordsLoad loaded = game::parseRecords(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!loaded.records) {
    if (loaded.error.empty()) __builtin_trap();
    return 0;
  }
  for (const game::BoardKind& kind : loaded.records->kinds()) {
    if (loaded.records->times(kind).size() > game::Records::keptTimes) __builtin_trap();
  }
  const game::RecordsLoad again = game::parseRecords(game::recordsText(*loaded.records));
  if (!again.records || !(*again.records == *loaded.records)) __builtin_trap();
  return 0;
}
