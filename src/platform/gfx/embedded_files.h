#pragma once
// Files carried inside the executable, opened by name like paths.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gfx {

// Keeps a view of the bytes, which must live for the whole run; a later
// registration of the same name replaces it.
void registerEmbeddedFile(const std::string& name, const unsigned char* data, std::size_t size);

// The bytes of an embedded file of that name, else of the regular file on
// disk; empty when missing, unreadable or larger than maxBytes.
std::optional<std::vector<uint8_t>> readFile(const std::string& name, std::size_t maxBytes = 64u << 20);

}  // namespace gfx

// Generated at build time: registers every file the game carries.
void registerEmbeddedFiles();
