// The words the player reads for what the history's reader found, word for
// word as the game has always said them.
#include "app/keepers/history_fault_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace apptest {
namespace {

using game::EntryFault;
using game::HistoryProblem;

TEST(HistoryFaultText, SaysWhereAndWhy) {
  struct Case {
    HistoryProblem problem;
    const char* words;
  };
  const std::vector<Case> cases{
      {{HistoryProblem::Kind::DamagedBytes, 12, 300}, "damaged bytes 12 to 300 passed over"},
      {{HistoryProblem::Kind::TornLastEntry, 4000, 4100}, "incomplete last entry at byte 4000 dropped"},
      {{HistoryProblem::Kind::EntryRefused, 70, 70, EntryFault::UnknownVersion, 3},
       "entry at byte 70 passed over: entry version 3 is not known"},
      {{HistoryProblem::Kind::EntryRefused, 70, 70, EntryFault::MineCountMismatch},
       "entry at byte 70 passed over: mine count does not match the layout"},
  };
  for (const Case& each : cases) EXPECT_EQ(app::historyProblemText(each.problem), each.words);
  const std::vector<HistoryProblem> both{cases[0].problem, cases[1].problem};
  EXPECT_EQ(app::historyProblemsText(both),
            "damaged bytes 12 to 300 passed over; incomplete last entry at byte 4000 dropped");
  EXPECT_EQ(app::historyFileFaultText(game::HistoryFileFault::UnknownVersion, 2), "history file version 2 is not known");
  EXPECT_EQ(app::historyFileFaultText(game::HistoryFileFault::NotAHistory, 0), "not a history file");
}

// Every cause has words, so no refusal is ever told as an empty reason.
TEST(HistoryFaultText, EveryEntryFaultHasWords) {
  for (int fault = static_cast<int>(EntryFault::Empty); fault <= static_cast<int>(EntryFault::ChunkOutOfReach); ++fault) {
    EXPECT_FALSE(app::entryFaultText(static_cast<EntryFault>(fault), 2).empty()) << fault;
  }
}

}  // namespace
}  // namespace apptest
