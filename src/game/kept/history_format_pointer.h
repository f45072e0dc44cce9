#pragma once
// Which samples of a pointer path an entry of version 4 kept (and one of a
// later version keeps where no freely chosen points fit): every button event,
// and where the pointer moves, the fewest points that bring every other
// sample within a pixel of the curve through the kept points
// (pointer_curve.h), at its own time. Read back, the path is those points.
#include <cstddef>
#include <vector>

#include "game/kept/bytes.h"
#include "game/kept/game_record.h"

namespace game {

// More samples than this in one game are refused: ten hours of a pointer
// never at rest, at the rate the recorder keeps.
inline constexpr size_t largestPointerPath = size_t{1} << 20;

// The samples of `path` an entry of version 4 kept, in order; which of them.
std::vector<PointerSample> keptSamples(const std::vector<PointerSample>& path);
std::vector<bool> samplesKept(const std::vector<PointerSample>& path);
// The points an entry keeps of at most the first largestPointerPath samples
// (pointer_fit.h).
std::vector<PointerSample> pathToKeep(const std::vector<PointerSample>& path);

// The button events of a path as versions 2 and 3 wrote them: v count, then
// per event v samples since the previous one (the first from -1) and the
// event. Reading sets the events of `path`, already of its length.
bool readButtons(ByteReader& in, std::vector<PointerSample>& path);

}  // namespace game
