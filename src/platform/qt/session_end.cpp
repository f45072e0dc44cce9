#include "platform/qt/session_end.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace gui {
namespace {

int signalPipe[2] = {-1, -1};

// Only async-signal-safe work: one byte into a pipe that never blocks. A full
// pipe already holds a signal to act on, so a lost byte loses nothing.
extern "C" void onSessionEndSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

void catchSessionEndSignals() {
  if (signalPipe[0] >= 0 || pipe2(signalPipe, O_NONBLOCK | O_CLOEXEC) != 0) return;
  struct sigaction action {};
  action.sa_handler = onSessionEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
    struct sigaction before {};
    if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

int sessionEndSignals() { return signalPipe[0]; }

bool takeSessionEndSignals() {
  if (signalPipe[0] < 0) return false;
  bool taken = false;
  char bytes[64];
  ssize_t count = 0;
  while ((count = read(signalPipe[0], bytes, sizeof bytes)) > 0 || (count < 0 && errno == EINTR)) {
    taken = taken || count > 0;
  }
  return taken;
}

}  // namespace gui
