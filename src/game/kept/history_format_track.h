#pragma once
// The moves and the pointer path of an entry of version 4 on, coded together
// by the range coder (history_format_coder.h; the layout is in
// history_format.h). Each number is coded as the difference from what the
// earlier ones predict: a button where the pointer rests on the cell of its
// move, at that move's time; the pointer at rest before a button at the
// share of the time between buttons the strokes before took, and a pointer
// move between on the curve through the points around it (pointer_curve.h),
// at the time the writer's fit puts it (history_format_track_stroke.h).
#include <cstdint>
#include <span>
#include <vector>

#include "game/kept/game_record.h"
#include "game/kept/history_format.h"
#include "game/kept/history_format_frames.h"

namespace game {

// `kept` is the path as the entry keeps it (pathToKeep); written as the
// latest entry version does.
std::vector<uint8_t> encodeTrack(const std::vector<Move>& moves, const std::vector<PointerSample>& kept);
EntryFault decodeTrack(std::span<const uint8_t> bytes, std::vector<Move>& moves, std::vector<PointerSample>& path,
                       uint8_t version = historyEntryVersion);

}  // namespace game
