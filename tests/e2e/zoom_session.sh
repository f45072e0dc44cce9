#!/usr/bin/env bash
# Runs inside a virtual X server; see play_zoom.sh.
set -euo pipefail
work=$1
cd "$work"
source "$(dirname "$0")/session.sh"

# Width and height of the main window, in screen pixels.
window_size() {
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  echo "$WIDTH $HEIGHT"
}

# The screen pixels of canvas pixel (x, y) at zoom z and desktop scale d: the
# canvas sits under the menu bar, which is what the window has beyond it.
screen_xy() {
  local x=$1 y=$2 z=$3 d=$4
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  local menu=$((HEIGHT - 323 * z * d))
  echo "$((X + (x * z + z / 2) * d)) $((Y + menu + (y * z + z / 2) * d))"
}

cell_shot() {  # a crop of the screen around one canvas cell
  import -window root -crop "$3x$3+$1+$2" "$work/$4.png"
}

# Waits until the window is the given width, for a loaded machine; the width then.
width_after_waiting_for() {
  local w h
  for _ in $(seq 50); do
    read -r w h < <(window_size)
    [ "$w" -eq "$1" ] && break
    sleep 0.2
  done
  echo "$w"
}

start_game
read -r w h < <(window_size)
[ "$w" -eq 494 ] || fail "a new player starts at 1x, not $w pixels wide"
xdotool key ctrl+plus
sleep 0.5
xdotool key ctrl+equal
w=$(width_after_waiting_for $((494 * 3)))
[ "$w" -eq $((494 * 3)) ] || fail "Ctrl++ twice gave a window $w pixels wide"
import -window root "$work/zoom3.png"

# Classic: Beginner, then a click on its middle cell (4, 4): canvas pixels
# 239..254 across and 153..168 down on the centred 9 x 9 board.
xdotool key alt+c
sleep 0.3
xdotool key Right Right Return
sleep 0.5
read -r sx sy < <(screen_xy 246 160 3 1)
cell_shot $((sx - 20)) $((sy - 20)) 40 before
xdotool mousemove "$sx" "$sy"
sleep 0.2
xdotool click 1
for _ in $(seq 50); do
  sleep 0.2
  cell_shot $((sx - 20)) $((sy - 20)) 40 after
  changed=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
  [ "$changed" -gt 100 ] && break
done
[ "$changed" -gt 100 ] || fail "the click changed only $changed pixels of the cell under the pointer"
end_by_escape
grep -q "zoom=3" "$work/config/minesweeper-orlendis/settings.ini" || fail "the zoom was not kept"
[ ! -e "$work/data/config.dat" ] || fail "data/config.dat was written"

start_game
w=$(width_after_waiting_for $((494 * 3)))
[ "$w" -eq $((494 * 3)) ] || fail "the next start showed a window $w pixels wide"
end_by_escape

# On a doubled desktop 3x would be 2964 pixels wide: 2x is what fits.
export QT_SCALE_FACTOR=2
start_game
w=$(width_after_waiting_for $((494 * 2 * 2)))
[ "$w" -eq $((494 * 2 * 2)) ] || fail "on a doubled desktop the window is $w pixels wide"
import -window root "$work/desktop2.png"
end_by_escape
echo "PASS: 3x window, the click changed $changed pixels of its cell, zoom kept, 2x on a doubled desktop"
