#pragma once
// The pointer path of a history entry (version 3; the layout is described in
// history_format.h). Only the samples the path needs are kept: every button
// event, and where the pointer moves, the fewest points that bring every
// other sample within a pixel of the curve through the kept points
// (pointer_curve.h), at its own time. Read back, the path is those points.
#include <cstddef>
#include <vector>

#include "game/kept/bytes.h"
#include "game/kept/game_record.h"

namespace game {

// More samples than this in one game are refused: ten hours of a pointer
// never at rest, at the rate the recorder keeps.
inline constexpr size_t largestPointerPath = size_t{1} << 20;

// The game's moves, written before the path, tell when its clicks were.
void writePointerPath(ByteWriter& out, const std::vector<PointerSample>& path, const std::vector<Move>& moves);
// False when the bytes are no path (the reader may have moved).
bool readPointerPath(ByteReader& in, std::vector<PointerSample>& path, const std::vector<Move>& moves);

// The samples of `path` the written path keeps, in order.
std::vector<PointerSample> keptSamples(const std::vector<PointerSample>& path);

// The button events of a path as both versions write them: v count, then
// per event v samples since the previous one (the first from -1) and the
// event. Reading sets the events of `path`, already of its length.
void writeButtons(ByteWriter& out, const std::vector<PointerSample>& path);
bool readButtons(ByteReader& in, std::vector<PointerSample>& path);

}  // namespace game
