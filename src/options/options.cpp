#include "options/options.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace settings {

namespace {

constexpr size_t fieldCount = 7;
constexpr size_t fullSize = fieldCount * 4;

struct Field {
  int32_t Options::*member;
  int32_t highest;  // values run from 0 to this
};

constexpr std::array<Field, fieldCount> fields{{
    {&Options::rdfgKeys, 1},
    {&Options::scrollSpeed, 3},
    {&Options::hideTimerHud, 1},
    {&Options::noQuestionMarks, 1},
    {&Options::cacheGraphics, 1},
    {&Options::reducedColors, 1},
    {&Options::variableClassicBackground, 1},
}};

int32_t readLittleEndian(const unsigned char* bytes) {
  const uint32_t value = uint32_t{bytes[0]} | (uint32_t{bytes[1]} << 8) | (uint32_t{bytes[2]} << 16) |
                         (uint32_t{bytes[3]} << 24);
  return static_cast<int32_t>(value);
}

void writeLittleEndian(int32_t value, unsigned char* bytes) {
  const auto bits = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
}

bool writeAll(int fd, const unsigned char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, bytes, size);
    if (written <= 0) return false;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

void loadOptions(Options& record, const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return;
  std::array<unsigned char, fullSize> bytes{};
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const auto available = static_cast<size_t>(file.gcount());
  const Options defaults;
  // Only whole values are taken; values the tables cannot hold fall back to
  // the default instead of indexing past a table later.
  for (size_t i = 0; i < fieldCount && (i + 1) * 4 <= available; ++i) {
    const int32_t value = readLittleEndian(&bytes[i * 4]);
    const Field& field = fields[i];
    record.*field.member = (value >= 0 && value <= field.highest) ? value : defaults.*field.member;
  }
}

bool saveOptions(const Options& record, const std::string& path) {
  std::array<unsigned char, fullSize> bytes{};
  for (size_t i = 0; i < fieldCount; ++i) writeLittleEndian(record.*fields[i].member, &bytes[i * 4]);

  // Written beside the file and renamed over it, so a failed write never
  // leaves a truncated file behind.
  std::string temporary = path + ".tmpXXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return false;
  const bool written = ::fchmod(fd, 0644) == 0 && writeAll(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  if (written && closed && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}

}  // namespace settings
