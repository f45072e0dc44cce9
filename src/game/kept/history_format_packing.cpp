#include "game/kept/history_format_packing.h"

#include <zlib.h>

#include <limits>

namespace game {

std::vector<uint8_t> deflated(std::span<const uint8_t> bytes) {
  if (bytes.size() > std::numeric_limits<uLong>::max()) return {};
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::vector<uint8_t> out(size);
  if (compress2(out.data(), &size, bytes.data(), static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK) {
    return {};
  }
  out.resize(size);
  return out;
}

bool inflated(std::span<const uint8_t> packed, size_t size, std::vector<uint8_t>& into) {
  into.resize(size);
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return false;
  stream.next_in = const_cast<Bytef*>(packed.data());
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = into.data();
  stream.avail_out = static_cast<uInt>(size);
  const int status = inflate(&stream, Z_FINISH);
  const bool whole = status == Z_STREAM_END && stream.avail_out == 0 && stream.avail_in == 0;
  inflateEnd(&stream);
  return whole;
}

}  // namespace game
