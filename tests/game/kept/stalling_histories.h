#pragma once
// Small makers of the history files that once stalled the game, for the
// tests that bound the reader's work and as seeds for its fuzz target.
#include <cstdint>
#include <vector>

#include "game/kept/bytes.h"
#include "game/kept/history_format.h"

namespace game::testing {

// Frame heads one after another, each passing every check of its head, its
// size reaching the end of the file, and no checksum right: a reader that
// hashes each head's payload to the end works the square of the size.
inline std::vector<uint8_t> backToBackHeads(size_t size) {
  std::vector<uint8_t> file = historyHeader();
  while (file.size() + historyFrameHeadBytes <= size) {
    const auto payload = static_cast<uint32_t>(size - file.size() - historyFrameHeadBytes);
    ByteWriter head;
    head.append(std::vector<uint8_t>{0xF0, 'M', 'G', 0x0F});
    head.u32le(payload);
    head.u32le(~payload);
    head.u32le(0x5EED0000u + payload);
    file.insert(file.end(), head.bytes().begin(), head.bytes().end());
  }
  file.resize(size, 0);
  return file;
}

// A history file's header and nothing but zeros up to `size`; on disk the
// zeros are a hole, so the file takes no room.
class SparseHistory : public HistorySource {
 public:
  explicit SparseHistory(uint64_t size) : size_(size) {}
  uint64_t size() const override { return size_; }
  bool read(uint64_t offset, std::span<uint8_t> into) override {
    const std::vector<uint8_t> header = historyHeader();
    for (size_t i = 0; i < into.size(); ++i) into[i] = offset + i < header.size() ? header[offset + i] : 0;
    return true;
  }
  uint64_t dataFrom(uint64_t offset) override { return offset < historyFileHeaderBytes ? offset : size_; }

 private:
  uint64_t size_;
};

}  // namespace game::testing
