#pragma once
// Files carried inside the executable, opened by name like paths.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gfx {

void registerEmbeddedFile(const std::string& name, const unsigned char* data, std::size_t size);

// The bytes of an embedded file of that name, else of the file on disk.
std::optional<std::vector<uint8_t>> readFile(const std::string& name, std::size_t maxBytes = 64u << 20);

}  // namespace gfx

// Generated at build time: registers every file the game carries.
void registerEmbeddedFiles();
