#!/usr/bin/env bash
# Runs inside a virtual X server; see play_session_end.sh. $2 is how the
# session ends: TERM, HUP, INT (the signal sent to the game) or display (the X
# server killed under it).
set -euo pipefail
work=$1
ending=$2
cd "$work"
source "$(dirname "$0")/session.sh"
folder=$XDG_DATA_HOME/minesweeper-orlendis
kept=$folder/last-game
history=$folder/history
rm -f "$kept"
before=$(stat -c %s "$history" 2>/dev/null || echo 0)

# The infinite board of a new start, opened in three places.
start_game
for spot in "250 200" "300 150" "180 230"; do
  xdotool mousemove --window "$wid" $spot click 1
  sleep 0.2
done
sleep 0.5
[ ! -e "$kept" ] || fail "a game was kept before the session ended"

started=$(date +%s%N)
if [ "$ending" = display ]; then
  kill "$XVFB_PID"
else
  kill -s "$ending" "$pid"
fi
# A desktop waits some seconds before it kills what is left; 10 s is far more.
for _ in $(seq 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the game outlived the end of the session ($ending)"
took=$((($(date +%s%N) - started) / 1000000))
code=0
wait "$pid" || code=$?
[ "$code" -eq 0 ] || fail "ended by $ending with exit code $code"
[ -s "$kept" ] || fail "ended by $ending, no game was kept in $kept"
after=$(stat -c %s "$history" 2>/dev/null || echo 0)
[ "$after" -gt "$before" ] || fail "ended by $ending, the history did not grow ($before bytes)"
echo "$ending: ended in $took ms, exit code 0, last game and history kept"
