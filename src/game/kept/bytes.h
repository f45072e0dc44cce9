#pragma once
// Byte writing and bounds-checked reading for the kept-game formats: little-
// and big-endian integers and variable-length ones (LEB128, with zigzag for
// signed values, so that small numbers of either sign take one byte).
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace game {

class ByteWriter {
 public:
  void u8(uint8_t value) { bytes_.push_back(value); }
  void u16be(uint16_t value);
  void u32be(uint32_t value);
  void u32le(uint32_t value);
  void varint(uint64_t value);
  void zigzag(int64_t value) { varint((static_cast<uint64_t>(value) << 1) ^ static_cast<uint64_t>(value >> 63)); }
  void append(std::span<const uint8_t> bytes);
  std::vector<uint8_t>& bytes() { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

// Reading past the end, or a variable-length number longer than ten bytes,
// sets failed() for good and yields zeros from then on.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  bool failed() const { return failed_; }
  size_t left() const { return bytes_.size() - at_; }
  size_t at() const { return at_; }

  uint8_t u8() {
    if (at_ < bytes_.size()) return bytes_[at_++];
    fail();
    return 0;
  }
  uint16_t u16be();
  uint32_t u32be();
  uint32_t u32le();
  uint64_t varint() {
    // One byte is the common case: small deltas, counts and codes.
    if (at_ < bytes_.size() && bytes_[at_] < 0x80) return bytes_[at_++];
    return longVarint();
  }
  int64_t zigzag() {
    const uint64_t value = varint();
    return static_cast<int64_t>(value >> 1) ^ -static_cast<int64_t>(value & 1);
  }
  std::span<const uint8_t> take(size_t count);

 private:
  bool need(size_t count);
  void fail();
  uint64_t longVarint();

  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
  bool failed_ = false;
};

// Adler-32 (as in zlib): catches a damaged entry, not a forged one, and runs
// at a byte or two a cycle, so that a long history loads quickly.
uint32_t adler32(std::span<const uint8_t> bytes);

}  // namespace game
