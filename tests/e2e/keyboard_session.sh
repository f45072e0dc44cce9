#!/usr/bin/env bash
# Runs inside a virtual X server; see play_keyboard.sh.
set -euo pipefail
work=$1
cd "$work"
source "$(dirname "$0")/session.sh"

# Screen pixel of canvas pixel (x, y) at 1x: the canvas sits under the menu
# bar (a classic board may add a line under the canvas).
screen_xy() {
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  echo "$((X + $1)) $((Y + menubar + $2))"
}

# Mismatches of the cursor's rings around the cell whose canvas pixels start
# at (x, y), on screen now: the outer ring black, the inner one white.
ring_mismatches() {
  local sx sy
  read -r sx sy < <(screen_xy $(($1 - 1)) $(($2 - 1)))
  import -window root -crop "18x18+$sx+$sy" +repage -depth 8 txt:- | awk -F'[,: ()]+' '
    /^#/ { next }
    {
      px = $1; py = $2; r = $3; g = $4; b = $5
      outer = (px == 0 || px == 17 || py == 0 || py == 17)
      inner = !outer && (px == 1 || px == 16 || py == 1 || py == 16)
      if (outer && (r != 0 || g != 0 || b != 0)) bad++
      if (inner && (r != 255 || g != 255 || b != 255)) bad++
    }
    END { print bad + 0 }'
}

# The inside of a cell (its ring left out), to tell a covered one from an open one.
cell_inside() {
  local sx sy
  read -r sx sy < <(screen_xy $(($2 + 2)) $(($3 + 2)))
  import -window root -crop "12x12+$sx+$sy" "$work/$1.png"
}

wait_for_ring() {  # the cell's left and top canvas pixels; the mismatches left
  local bad=999
  for _ in $(seq 50); do
    bad=$(ring_mismatches "$1" "$2")
    [ "$bad" -eq 0 ] && break
    sleep 0.2
  done
  echo "$bad"
}

start_game
# The infinite board shown first has no line under it: the window's height gives the menu bar's.
eval "$(xdotool getwindowgeometry --shell "$wid")"
menubar=$((HEIGHT - 323))
# Classic: Beginner; its cell (4, 4) covers canvas pixels 239..254 x 153..168.
xdotool key alt+c
sleep 0.3
xdotool key Right Right Return
sleep 0.5
xdotool key F6
bad=$(wait_for_ring 239 153)
[ "$bad" -eq 0 ] || fail "F6 showed no cursor on the middle cell ($bad pixels of its rings wrong)"

# Two left and one up: cell (2, 3), at canvas pixels 207..222 x 137..152.
xdotool key Left
sleep 0.2
xdotool key Left
sleep 0.2
xdotool key Up
bad=$(wait_for_ring 207 137)
[ "$bad" -eq 0 ] || fail "the arrows did not bring the cursor to cell (2, 3) ($bad pixels wrong)"
cell_inside before 207 137
xdotool key space
changed=0
for _ in $(seq 50); do
  sleep 0.2
  cell_inside after 207 137
  changed=$(compare -metric AE "$work/before.png" "$work/after.png" null: 2>&1 || true)
  [ "$changed" -gt 20 ] && break
done
[ "$changed" -gt 20 ] || fail "Space changed only $changed pixels of the cell under the cursor"
bad=$(wait_for_ring 207 137)
[ "$bad" -eq 0 ] || fail "the cursor left its cell after opening it ($bad pixels wrong)"
end_by_escape
grep -q "keyboardPlay=1" "$work/config/minesweeper-orlendis/settings.ini" || fail "keyboard play was not kept"
echo "PASS: F6 showed the cursor, the arrows moved it, Space opened its cell ($changed pixels changed)"
