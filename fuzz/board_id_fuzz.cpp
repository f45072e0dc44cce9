// Arbitrary text typed as a board ID: reading never crashes, a text that is
// refused says why, and a board read writes out to an ID that reads back as
// the same board.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/board/board_id.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const game::BoardIdRead read = game::parseBoardId(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read.id) {
    if (read.fault == game::BoardIdFault::None) __builtin_trap();
    return 0;
  }
  if (read.fault != game::BoardIdFault::None) __builtin_trap();
  const game::BoardIdRead again = game::parseBoardId(game::boardIdText(*read.id));
  if (!again.id || !(*again.id == *read.id)) __builtin_trap();
  return 0;
}
