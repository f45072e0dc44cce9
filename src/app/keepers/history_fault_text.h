#pragma once
// The words the player reads for what the history's reader found: a file that
// is no history, a stretch passed over, an entry refused and why.
#include <span>
#include <string>

#include "game/kept/history_format_frames.h"

namespace app {

// "not a history file", "history file version 3 is not known" ...
std::string historyFileFaultText(game::HistoryFileFault fault, uint32_t version);
// "bad kind", "entry version 3 is not known" ...
std::string entryFaultText(game::EntryFault fault, uint32_t version);
// "damaged bytes 12 to 300 passed over" ...
std::string historyProblemText(const game::HistoryProblem& problem);
// Every problem, in file order, joined by "; ".
std::string historyProblemsText(std::span<const game::HistoryProblem> problems);

}  // namespace app
