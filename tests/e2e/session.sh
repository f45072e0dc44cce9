# Sourced inside a virtual X server by the end-to-end sessions: starting the copied game
# and waiting for its window, and ending it by Escape with exit code 0.
pid=""

# Says too whether the game was still running, and how it ended if not.
fail() {
  echo "FAIL: $*"
  if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
    local code=0
    wait "$pid" 2>/dev/null || code=$?
    echo "The game had already ended, with exit code $code."
  elif [ -n "$pid" ]; then
    kill "$pid" 2>/dev/null
  fi
  exit 1
}

# Fails at once when the game has ended, rather than clicking at nothing.
expect_running() { kill -0 "$pid" 2>/dev/null || fail "the game ended while $1"; }

start_game() {
  # As a desktop starts it: a background job of a script would ignore Ctrl+C.
  env --default-signal=INT ./game &
  pid=$!
  wid=""
  # Up to 30 s: a loaded machine can take long to start a Qt program.
  for _ in $(seq 300); do
    wid=$(xdotool search --name '^Minesweeper Orlendis demo$' 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended during start-up"
    sleep 0.1
  done
  [ -n "$wid" ] || fail "the main window never appeared"
  xdotool windowfocus --sync "$wid" || true
  sleep 1
}

end_by_escape() {
  xdotool key Escape
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "Escape did not end the game"
  local code=0
  wait "$pid" || code=$?
  [ "$code" -eq 0 ] || fail "exit code $code"
}

# The id of the visible window titled exactly $1, waiting up to 10 s; empty when none came.
wait_window() {
  local found=""
  for _ in $(seq 100); do
    found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$found" ] && break
    sleep 0.1
  done
  echo "$found"
}
