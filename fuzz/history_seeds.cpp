// Writes the history files that once stalled the game into a folder, as
// seeds for the history fuzz target: frame heads back to back whose sizes
// reach the end of the file, and a header followed by nothing but zeros.
// Both are made small here; the tests read them at full size.
#include <fstream>
#include <string>
#include <vector>

#include "game/kept/stalling_histories.h"

namespace {

void write(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  const std::string folder = argv[1];
  write(folder + "/back_to_back_heads.bin", game::testing::backToBackHeads(64 << 10));
  std::vector<uint8_t> zeros = game::historyHeader();
  zeros.resize(64 << 10, 0);
  write(folder + "/header_then_zeros.bin", zeros);
  return 0;
}
