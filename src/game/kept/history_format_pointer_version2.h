#pragma once
// The pointer path as entries of version 2 keep it: every sample's time and
// button exactly, and the points between which the other samples lie on a
// straight line, within a pixel (the layout is in history_format.h).
#include <vector>

#include "game/kept/bytes.h"
#include "game/kept/game_record.h"

namespace game {

// False when the bytes are no path (the reader may have moved).
bool readPointerPathVersion2(ByteReader& in, std::vector<PointerSample>& path);

}  // namespace game
