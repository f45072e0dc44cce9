#pragma once
// The moves an RMV file's mouse buttons make, under the rules of the program
// that recorded them (see rmv.h).
#include <vector>

#include "game/kept/game_record.h"
#include "game/kept/rmv_codes.h"

namespace game::rmv {

enum class ButtonRules : uint8_t { RecordingProgram, ThisGame };

// The extension property this game writes when the moves of a file it
// re-exports were read by the recording programs' rules.
inline constexpr char buttonsProperty[] = "minesweeper_orlendis_buttons";
inline constexpr char recordingProgramButtons[] = "recording-program";

// The RMV event of a kept pointer event.
Event eventOf(PointerEvent event);

// The moves the record's pointer path makes on its board, in order.
std::vector<Move> movesOfPointer(const GameRecord& game, ButtonRules rules);

// Whether the pointer's buttons make the game's moves by `rules` (those by
// mouse; with or without the preflags).
bool pointerMakesMoves(const GameRecord& game, ButtonRules rules, bool withPreflags);

// Whether the moves came from the pointer by the recording programs' rules
// (a file of another program, read and written again) and not by this
// game's own: a file written again says so.
bool movesFollowRecordingProgram(const GameRecord& game);

}  // namespace game::rmv
