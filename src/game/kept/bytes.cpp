#include "game/kept/bytes.h"

#include <algorithm>

namespace game {

void ByteWriter::u16be(uint16_t value) {
  u8(static_cast<uint8_t>(value >> 8));
  u8(static_cast<uint8_t>(value));
}

void ByteWriter::u32be(uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) u8(static_cast<uint8_t>(value >> shift));
}

void ByteWriter::u32le(uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) u8(static_cast<uint8_t>(value >> shift));
}

void ByteWriter::varint(uint64_t value) {
  while (value >= 0x80) {
    u8(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  u8(static_cast<uint8_t>(value));
}

// Kept out of line: inlined into callers that append a fixed array to an
// empty writer, vector::insert draws a false overflow warning from GCC 12.
void ByteWriter::append(std::span<const uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

bool ByteReader::need(size_t count) {
  if (!failed_ && count <= left()) return true;
  fail();
  return false;
}

// Nothing is left to read after a failure, so every read yields zero.
void ByteReader::fail() {
  failed_ = true;
  at_ = bytes_.size();
}

uint16_t ByteReader::u16be() {
  if (!need(2)) return 0;
  const auto value = static_cast<uint16_t>(bytes_[at_] << 8 | bytes_[at_ + 1]);
  at_ += 2;
  return value;
}

uint32_t ByteReader::u32be() {
  if (!need(4)) return 0;
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value = value << 8 | bytes_[at_++];
  return value;
}

uint32_t ByteReader::u32le() {
  if (!need(4)) return 0;
  uint32_t value = 0;
  for (int shift = 0; shift < 32; shift += 8) value |= uint32_t{bytes_[at_++]} << shift;
  return value;
}

uint64_t ByteReader::longVarint() {
  uint64_t value = 0;
  for (int shift = 0; shift < 70; shift += 7) {
    const uint8_t byte = u8();
    if (failed_) return 0;
    value |= uint64_t{byte & 0x7fu} << shift;
    if ((byte & 0x80) == 0) return value;
  }
  fail();
  return 0;
}

std::span<const uint8_t> ByteReader::take(size_t count) {
  if (!need(count)) return {};
  const auto part = bytes_.subspan(at_, count);
  at_ += count;
  return part;
}

uint32_t adler32(std::span<const uint8_t> bytes) {
  constexpr uint32_t modulus = 65521;
  // The most bytes whose sums cannot overflow 32 bits before the modulo.
  constexpr size_t run = 5552;
  uint32_t a = 1, b = 0;
  while (!bytes.empty()) {
    const size_t count = std::min(run, bytes.size());
    for (const uint8_t byte : bytes.first(count)) {
      a += byte;
      b += a;
    }
    a %= modulus;
    b %= modulus;
    bytes = bytes.subspan(count);
  }
  return b << 16 | a;
}

}  // namespace game
