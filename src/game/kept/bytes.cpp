#include "game/kept/bytes.h"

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

bool ByteReader::need(size_t count) {
  if (!failed_ && count <= left()) return true;
  failed_ = true;
  return false;
}

uint8_t ByteReader::u8() { return need(1) ? bytes_[at_++] : 0; }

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

uint64_t ByteReader::varint() {
  uint64_t value = 0;
  for (int shift = 0; shift < 70; shift += 7) {
    const uint8_t byte = u8();
    if (failed_) return 0;
    value |= uint64_t{byte & 0x7fu} << shift;
    if ((byte & 0x80) == 0) return value;
  }
  failed_ = true;
  return 0;
}

std::span<const uint8_t> ByteReader::take(size_t count) {
  if (!need(count)) return {};
  const auto part = bytes_.subspan(at_, count);
  at_ += count;
  return part;
}

uint32_t fnv1a(std::span<const uint8_t> bytes) {
  uint32_t hash = 2166136261u;
  for (const uint8_t byte : bytes) {
    hash ^= byte;
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace game
