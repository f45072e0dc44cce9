# Sourced by the end-to-end runs: a throw-away copy of the built game with its
# colour sheet, and the player's folders inside it, so nothing reaches the real
# home. Sets `work`; the copy is removed on exit (KEEP_WORK=<folder> keeps a
# copy of it there first, for a look at what a failed run saw).
exe=$(readlink -f "$1")
work=$(mktemp -d)
xvfb_pid=""
trap '[ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; [ -n "${KEEP_WORK:-}" ] && cp -r "$work" "$KEEP_WORK"; rm -rf "$work"' EXIT
mkdir -p "$work/data"
cp "$exe" "$work/game"
cp "$(dirname "$exe")/data/tiles.bmp" "$work/data/"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share"
# Every game of the run lays the same mines, so a click on a fixed spot
# always meets the same board.
export MINESWEEPER_ORLENDIS_SEED=${MINESWEEPER_ORLENDIS_SEED:-1}

# Runs a command in a virtual X server of the given size (WxHxD). The server
# picks a free display itself, so runs side by side never race for one, as
# they can with xvfb-run -a. It never resets when its last client leaves:
# a game started during a reset is refused its connection and aborts.
in_virtual_x() {
  local screen=$1
  shift
  Xvfb -displayfd 3 -noreset -nolisten tcp -screen 0 "$screen" 3>"$work/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; return 1; }
  # XVFB_PID lets a run take the display away from the game.
  DISPLAY=:$(head -n 1 "$work/display") XVFB_PID=$xvfb_pid "$@"
}
