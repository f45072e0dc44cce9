#!/usr/bin/env bash
# Runs inside a virtual X server; see play_graphs.sh.
set -euo pipefail
work=$1
cd "$work"
source "$(dirname "$0")/session.sh"
history="$work/share/minesweeper-orlendis/history"

start_game
eval "$(xdotool getwindowgeometry --shell "$wid")"
menubar=$((HEIGHT - 323))

size_of() { stat -c %s "$1" 2>/dev/null || echo 0; }

# One game on the beginner board: cells clicked in order until the history
# grows by its entry. A win among the best times opens that window: closed.
play_one() {
  local before clicks=0
  before=$(size_of "$history")
  for cell in $(seq 0 80); do
    [ "$(size_of "$history")" != "$before" ] && break
    expect_running "a beginner game was played ($clicks clicks)"
    geometry=$(xdotool getwindowgeometry --shell "$wid" 2>/dev/null) || fail "the main window went away while the game ran"
    eval "$geometry"
    xdotool mousemove $((X + 16 * (cell % 9) + 183)) $((Y + menubar + 16 * (cell / 9) + 97)) click 1
    clicks=$((clicks + 1))
    for _ in $(seq 20); do [ "$(size_of "$history")" != "$before" ] && break; sleep 0.1; done
  done
  [ "$(size_of "$history")" != "$before" ] || fail "a game never ended into the history after $clicks clicks"
  sleep 0.5
  best=$(xdotool search --onlyvisible --name '^Best times$' 2>/dev/null | head -n 1 || true)
  if [ -n "$best" ]; then
    xdotool windowfocus --sync "$best" || true
    xdotool key Escape
    for _ in $(seq 50); do
      [ -z "$(xdotool search --onlyvisible --name '^Best times$' 2>/dev/null || true)" ] && break
      sleep 0.1
    done
  fi
  xdotool windowfocus --sync "$wid" || true
}

# Classic: Beginner, centred: cell (x, y) covers canvas pixels 16x + 175 and 16y + 89 on.
xdotool key alt+c
sleep 0.3
xdotool key Right Right Return
sleep 0.5
play_one
for _ in 1 2; do
  xdotool key F2
  sleep 0.5
  play_one
done
xdotool mousemove 5 5

xdotool key F5
stats=$(wait_window Statistics)
[ -n "$stats" ] || fail "F5 opened no Statistics window"
sleep 1
import -window root "$work/statistics.png"
# The markers of the classic theme's progress graph: a won game a filled
# square of 49 pixels in blue, any other a cross of 13 in vermilion.
count_colour() { convert "$work/statistics.png" txt:- | grep -ci " $1 " || true; }
won=$(count_colour '#0072B2')
lost=$(count_colour '#D55E00')
[ $((won % 49)) -eq 0 ] && [ $((lost % 13)) -eq 0 ] || fail "markers cut or overlaid: $won won and $lost lost pixels"
points=$((won / 49 + lost / 13))
[ "$points" -eq 3 ] || fail "the progress graph shows $points points, not 3 ($won won and $lost lost pixels)"

# Export... (the third button under the games) writes the games shown.
eval "$(xdotool getwindowgeometry --shell "$stats")"
xdotool mousemove $((X + 260)) $((Y + 356)) click 1
dialog=$(wait_window "Export games")
[ -n "$dialog" ] || fail "Export... opened no file dialog"
xdotool windowfocus --sync "$dialog" || true
sleep 0.5
xdotool key ctrl+a
xdotool type "$work/games.csv"
xdotool key Return
for _ in $(seq 50); do [ -s "$work/games.csv" ] && break; sleep 0.1; done
[ -s "$work/games.csv" ] || fail "no CSV file was written"
head -n 1 "$work/games.csv" | grep -q '^Date,Board,Result,Time,3BV,3BV/s,IOE,Clicks,NF,Keyboard,Hint,Board ID' ||
  fail "the CSV starts with $(head -n 1 "$work/games.csv")"
rows=$(($(wc -l < "$work/games.csv") - 1))
[ "$rows" -eq 3 ] || fail "the CSV holds $rows games, not 3"
[ "$(grep -c ',Beginner,' "$work/games.csv")" -eq 3 ] || fail "the CSV's games are not the three beginner games"

xdotool windowfocus --sync "$stats" || true
xdotool key Escape
for _ in $(seq 50); do
  [ -z "$(xdotool search --onlyvisible --name '^Statistics$' 2>/dev/null || true)" ] && break
  sleep 0.1
done
xdotool windowfocus --sync "$wid" || true
end_by_escape
echo "PASS: three beginner games, $points points on the progress graph ($((won / 49)) won), and a CSV of $rows games"
