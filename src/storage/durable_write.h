#pragma once
// Writing bytes so that they are on disk when the call returns.
#include <cstdint>
#include <span>
#include <string>

#include "storage/status.h"

namespace storage {

// Writes every byte, going on after short writes and interruptions.
Status writeAll(int fd, std::span<const uint8_t> bytes);

// A new or renamed entry lasts only once its folder is on disk too.
void syncFolder(const std::string& folder);

}  // namespace storage
