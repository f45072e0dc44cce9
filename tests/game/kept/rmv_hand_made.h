#pragma once
// RMV files laid out by hand, byte by byte as the public RMV description
// (github.com/ralokt/rmv_spec) lays them out: header, texts, player
// fields, board, preflags, properties, extension properties, events and
// checksum; integers big-endian.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/kept/bytes.h"

namespace game::testing {

// The file, from its sections; the sizes in the header follow them.
class HandMade {
 public:
  explicit HandMade(uint16_t version) : version_(version) {}

  std::vector<uint8_t> file() const {
    ByteWriter out;
    out.append(std::vector<uint8_t>{'*', 'r', 'm', 'v'});
    out.u16be(version_);
    if (version_ == 2) out.u8(cloneId), out.u8(1);
    out.u32be(0);  // file size, unused
    if (version_ == 1) out.u16be(static_cast<uint16_t>(result.size()));
    out.u16be(static_cast<uint16_t>(versionText.size()));
    out.u16be(2 + 1 + 3);  // one player field of three bytes
    out.u16be(boardSize ? *boardSize : static_cast<uint16_t>(8 + mines.size()));
    out.u16be(preflaggedSize ? *preflaggedSize : static_cast<uint16_t>(preflags.size()));
    out.u16be(static_cast<uint16_t>(properties.size()));
    if (version_ == 2) out.u16be(static_cast<uint16_t>(extensions.size()));
    out.u32be(static_cast<uint32_t>(events.size()));
    out.u16be(static_cast<uint16_t>(checksum.size()));
    if (version_ == 1) out.append(result);
    out.append(versionText);
    out.u16be(1), out.u8(3), out.append(std::vector<uint8_t>{'B', 'o', 'b'});
    out.u32be(1'700'000'000);
    out.u8(cols), out.u8(rows), out.u16be(static_cast<uint16_t>(mines.size() / 2));
    out.append(mines);
    out.append(preflags);
    out.append(properties);
    if (version_ == 2) out.append(extensions);
    out.append(events);
    out.append(checksum);
    return std::move(out.bytes());
  }

  uint16_t version_;
  std::vector<uint8_t> result{'\n', '3', 'B', 'V', ':', '2', '#', '\n'};
  std::vector<uint8_t> versionText{'T', 'e', 's', 't', ' ', '1'};
  uint8_t cols = 4, rows = 3;
  std::vector<uint8_t> mines{0, 0, 3, 2};  // (0, 0) and (3, 2)
  std::optional<uint16_t> boardSize;
  // The preflag section: a count, then col/row pairs; none when empty.
  std::vector<uint8_t> preflags;
  std::optional<uint16_t> preflaggedSize;
  std::vector<uint8_t> properties{1, 0, 0, 3};
  uint8_t cloneId = 0;
  // One extension property, "x" = {0, 7}.
  std::vector<uint8_t> extensions{0, 1, 1, 'x', 2, 0, 7};
  std::vector<uint8_t> events;
  std::vector<uint8_t> checksum{0xDE, 0xAD};
};

inline void mouse(std::vector<uint8_t>& events, uint16_t version, uint8_t code, uint32_t time, int32_t x, int32_t y) {
  ByteWriter out;
  out.u8(code), out.u8(static_cast<uint8_t>(time >> 16)), out.u16be(static_cast<uint16_t>(time)), out.u8(0);
  out.u16be(static_cast<uint16_t>(version == 1 ? x + 12 : x));
  out.u16be(static_cast<uint16_t>(version == 1 ? y + 56 : y));
  events.insert(events.end(), out.bytes().begin(), out.bytes().end());
}

}  // namespace game::testing
