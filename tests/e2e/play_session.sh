#!/usr/bin/env bash
# Runs inside a virtual X server; see play_smoke.sh.
set -euo pipefail
work=$1
cd "$work"
source "$(dirname "$0")/session.sh"

shot() { import -window root "$work/$1.png"; }
differing() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true; }
# The window without the HUD strip along the canvas's bottom edge, where a
# classic clock ticks: on a loaded machine a screenshot can take longer than
# a second, so two shots of a running game never agree there.
still_part() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  echo "${WIDTH}x$((HEIGHT - 80))+${X}+${Y}"
}
# Takes screenshots until two in a row agree, so a slow machine is waited for.
settled_shot() {
  local part
  part=$(still_part)
  shot "$1"
  for _ in $(seq 50); do
    sleep 0.2
    shot settling
    [ "$(compare -metric AE "$work/$1.png[$part]" "$work/settling.png[$part]" null: 2>&1 || true)" -eq 0 ] && return 0
    mv "$work/settling.png" "$work/$1.png"
  done
  fail "the window never settled for $1"
}

start_game

# Classic: Beginner from the keyboard: open the menu bar, step to the third
# menu, take its first item.
xdotool key --window "$wid" alt+c
sleep 0.3
xdotool key Right Right Return
settled_shot fresh

# The middle of the 9 x 9 board sits in the middle of the canvas.
xdotool mousemove --window "$wid" 250 210
sleep 0.2
xdotool click 1
sleep 0.3
settled_shot opened
changed=$(differing fresh opened)
[ "$changed" -gt 500 ] || fail "the first click changed only $changed pixels"

xdotool key F2
sleep 0.3
settled_shot restarted
left=$(differing fresh restarted)
[ "$left" -lt 50 ] || fail "F2 did not bring back a fresh board ($left pixels differ)"

end_by_escape
[ ! -e "$work/data/config.dat" ] || fail "data/config.dat was written"

# The infinite game of a new start, played and left by Escape, comes back with
# F3 at the next start: the same board in the same place.
kept=$XDG_DATA_HOME/minesweeper-orlendis/last-game
start_game
for spot in "250 200" "300 150" "180 230"; do
  xdotool mousemove --window "$wid" $spot click 1
  sleep 0.3
done
xdotool key Right Right Down
sleep 0.5
xdotool mousemove --window "$wid" 5 40
settled_shot played
end_by_escape
[ -s "$kept" ] || fail "leaving by Escape kept no game in $kept"

start_game
xdotool mousemove --window "$wid" 5 40
settled_shot restarted
[ "$(differing played restarted)" -gt 500 ] || fail "the played game looked like a new one"
xdotool key F3
sleep 0.5
settled_shot continued
[ ! -e "$kept" ] || fail "the continued game is still in $kept"
back=$(differing played continued)
[ "$back" -eq 0 ] || fail "the continued game looks different ($back pixels)"
end_by_escape
echo "PASS: click changed $changed pixels, F2 left $left differing, exit code 0, F3 brought the game back"
