#include "platform/qt/session_bus.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace gui {

void lookForARunningSessionBusOnly() {
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return;
  // Where libdbus looks before it would start a bus, as the D-Bus rules say.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  const std::string socket = (runtime && *runtime ? std::string(runtime) : "/run/user/" + std::to_string(::getuid())) +
                             "/bus";
  struct stat found {};
  if (::stat(socket.c_str(), &found) == 0 && S_ISSOCK(found.st_mode)) return;
  ::setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + socket).c_str(), 1);
}

}  // namespace gui
