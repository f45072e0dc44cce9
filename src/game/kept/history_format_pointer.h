#pragma once
// The pointer path of a history entry (version 2; the layout is described in
// history_format.h): every sample's time and button event is kept exactly,
// and its position within a pixel. Where the pointer moves straight at a
// steady pace, the samples between two kept points are not written: read
// back, each lies where the straight line between those points is at its
// time, rounded, which the writer has checked is within a pixel of where it
// was.
#include <vector>

#include "game/kept/bytes.h"
#include "game/kept/game_record.h"

namespace game {

// More samples than this in one game are refused: ten hours of a pointer
// never at rest, at the rate the recorder keeps.
inline constexpr size_t largestPointerPath = size_t{1} << 20;

void writePointerPath(ByteWriter& out, const std::vector<PointerSample>& path);
// False when the bytes are no path (the reader may have moved).
bool readPointerPath(ByteReader& in, std::vector<PointerSample>& path);

// Where the path read back puts the sample at `index`, given the points kept
// on either side: the straight line between them at that sample's time.
int32_t alongLine(int32_t from, int32_t to, int64_t fromTime, int64_t toTime, int64_t time);

}  // namespace game
