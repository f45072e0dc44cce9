#pragma once
// The points a history entry keeps of a pointer path (entries of version 5
// on): every button, and between two buttons a few points chosen freely
// rather than recorded samples: the last where the pointer comes to rest at
// the button, the others at the times the coder expects (closer together
// where the stroke speeds up and slows down) and placed near where it expects
// them (history_format_track_stroke.h), so that they cost little. Every recorded sample stays, at its time, within a pixel of the
// curve through the points (pointer_curve.h), as a replay shows it. A stroke
// no few such points hold keeps the recorded samples keptSamples chooses.
#include <vector>

#include "game/kept/game_record.h"

namespace game {

std::vector<PointerSample> fittedPath(const std::vector<PointerSample>& path);

}  // namespace game
