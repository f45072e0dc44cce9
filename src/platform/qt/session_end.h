#pragma once
// The ways a desktop ends a program without asking the player: SIGTERM at
// logout or shutdown, SIGHUP when its terminal goes, SIGINT from Ctrl+C. Each
// is caught and told through a pipe (a handler may do almost nothing), which
// the toolkit's loop reads and turns into the player's own quit, so the game in
// play is kept as if the close box had been clicked.

namespace gui {

// Installs the handlers; run first thing in main, so a signal that comes
// during start-up waits in the pipe instead of ending the program unkept.
// A signal the program was started with ignored (nohup) stays ignored.
void catchSessionEndSignals();

// The pipe's read end, or -1 while no handler is installed.
int sessionEndSignals();

// Empties the pipe; whether a signal was in it.
bool takeSessionEndSignals();

}  // namespace gui
