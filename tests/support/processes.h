#pragma once
// Several processes doing the same work at the same moment, for what running
// copies of the game do to one file.
#include <functional>

namespace testsupport {

// Forks `copies` children that wait at a common start and then each run
// `work(copy)`; true when every child returned true. The outcome never
// depends on how the children interleave, only on whether the work holds up.
bool inProcessesAtOnce(int copies, const std::function<bool(int copy)>& work);

}  // namespace testsupport
