#!/usr/bin/env bash
# A game in play outlives the end of the session: SIGTERM (logout, shutdown),
# SIGHUP (its terminal gone), SIGINT (Ctrl+C) and the X server going away each
# end the real game with exit code 0, the game kept as the close box keeps it:
# the last game to continue and its entry in the history. ROUNDS=<n> runs every
# ending n times in a row.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/game_copy.sh" "$1"

for round in $(seq "${ROUNDS:-1}"); do
  for ending in TERM HUP INT display; do
    in_virtual_x 800x600x24 bash "$here/session_end_session.sh" "$work" "$ending"
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
    rm -f "$work/display"
  done
  echo "round $round passed"
done
echo "PASS: SIGTERM, SIGHUP, SIGINT and the display's end kept the game and ended with code 0, ${ROUNDS:-1} time(s) each"
