#include "platform/gfx/embedded_files.h"

#include <filesystem>
#include <fstream>
#include <span>
#include <unordered_map>

namespace gfx {
namespace {

std::unordered_map<std::string, std::span<const unsigned char>>& registry() {
  static std::unordered_map<std::string, std::span<const unsigned char>> files;
  return files;
}

std::optional<std::vector<uint8_t>> readDiskFile(const std::string& name, std::size_t maxBytes) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(name, error)) return std::nullopt;
  const auto size = std::filesystem::file_size(name, error);
  if (error || size > maxBytes) return std::nullopt;
  std::ifstream in(name, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (static_cast<std::uintmax_t>(in.gcount()) != size) return std::nullopt;
  return bytes;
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
