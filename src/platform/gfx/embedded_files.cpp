/*
 * Name lookup that prefers bytes registered in the executable and falls back to disk:
 * registerEmbeddedFile stores views in one process-wide map, and readFile copies a matching view
 * or reads the regular file of that name.
 */
#include "platform/gfx/embedded_files.h"

#include <span>
#include <unordered_map>
#include <utility>

#include "storage/read_file.h"

namespace gfx {
namespace {

// A function-local static is built on first use, so registrations made during other static
// initialisation find it ready.
std::unordered_map<std::string, std::span<const unsigned char>>& registry() {
  static std::unordered_map<std::string, std::span<const unsigned char>> files;
  return files;
}

// Outside files are read only when regular, so a FIFO never blocks the game.
std::optional<std::vector<uint8_t>> readDiskFile(const std::string& name, std::size_t maxBytes) {
  storage::ReadResult file = storage::readRegularFile(name, maxBytes);
  if (!file.status.ok()) return std::nullopt;
  return std::move(file.bytes);
}

}  // namespace

void registerEmbeddedFile(const std::string& name, const unsigned char* data, std::size_t size) {
  registry()[name] = std::span<const unsigned char>(data, size);
}

std::optional<std::vector<uint8_t>> readFile(const std::string& name, std::size_t maxBytes) {
  const auto& files = registry();
  if (const auto found = files.find(name); found != files.end()) {
    if (found->second.size() > maxBytes) return std::nullopt;
    return std::vector<uint8_t>(found->second.begin(), found->second.end());
  }
  return readDiskFile(name, maxBytes);
}

}  // namespace gfx
