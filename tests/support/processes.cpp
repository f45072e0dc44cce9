/*
 * Forks `copies` children that block on a pipe until the parent closes its write end, so they
 * start work together. The parent then reaps every child it forked.
 */
#include "support/processes.h"

#include <sys/wait.h>
#include <unistd.h>

#include <vector>

namespace testsupport {

bool inProcessesAtOnce(int copies, const std::function<bool(int copy)>& work) {
  int start[2];
  if (::pipe(start) != 0) return false;
  std::vector<pid_t> children;
  for (int copy = 0; copy < copies; ++copy) {
    const pid_t child = ::fork();
    // If fork fails, the children already made still run, but the count check below makes the
    // result false.
    if (child < 0) break;
    if (child == 0) {
      ::close(start[1]);
      char none = 0;
      // The start: every child waits until the parent closes its end.
      while (::read(start[0], &none, 1) > 0) {
      }
      ::_exit(work(copy) ? 0 : 1);
    }
    children.push_back(child);
  }
  ::close(start[0]);
  ::close(start[1]);
  bool allWell = static_cast<int>(children.size()) == copies;
  for (const pid_t child : children) {
    int status = 0;
    // allWell comes last so that waitpid still runs for every child after a failure.
    allWell = ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && allWell;
  }
  return allWell;
}

}  // namespace testsupport
