#pragma once
// Keeps the D-Bus session bus look-up off the start-up path.
//
// Qt looks the session bus up as the first window is shown, for its screen
// reader bridge (AT-SPI). Where no session bus runs (remote X, a bare window
// manager, a container, a test under Xvfb) libdbus then starts one with
// dbus-launch: the window waits seconds, or a stray bus outlives the game. A
// bus started that way has no screen reader on it, so nothing is lost by
// looking only where a running session bus would be.

namespace gui {

// When neither DBUS_SESSION_BUS_ADDRESS nor a bus socket in XDG_RUNTIME_DIR
// names a running bus, points DBUS_SESSION_BUS_ADDRESS at the per-user socket
// a bus would have, so the look-up fails at once instead of starting a bus.
// Must run before Qt first asks for the session bus.
void lookForARunningSessionBusOnly();

}  // namespace gui
