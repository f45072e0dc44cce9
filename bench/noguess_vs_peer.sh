#!/usr/bin/env bash
# Time per no-guess expert board (30 x 15, 99 mines): Simon Tatham's Mines
# (Debian sgt-puzzles, installed here for this comparison only) next to our
# BM_NoGuess/expert, measured in the same run. Target: our median <= 0.25 x
# their mean.
# Usage: bench/noguess_vs_peer.sh [build directory, default build]
set -euo pipefail

build=${1:-build}
bench="$build/bench/game_bench"
boards=500

if ! dpkg-query -W -f='${Status}' sgt-puzzles 2>/dev/null | grep -q "install ok installed"; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends sgt-puzzles
fi
peer=$(command -v sgt-mines || echo /usr/games/sgt-mines)
[ -x "$bench" ] || { echo "no $bench: build the game_bench target first" >&2; exit 1; }

# The peer's generation, best of three, in nanoseconds per board.
peer_ns() {
  local best=""
  for _ in 1 2 3; do
    local start end
    start=$(date +%s%N)
    "$peer" --generate "$boards" 30x15n99 > /dev/null
    end=$(date +%s%N)
    local per=$(( (end - start) / boards ))
    if [ -z "$best" ] || [ "$per" -lt "$best" ]; then best=$per; fi
  done
  echo "$best"
}

theirs_before=$(peer_ns)
json=$("$bench" --benchmark_filter='^BM_NoGuess/expert$' --benchmark_format=json 2>/dev/null)
theirs_after=$(peer_ns)
theirs=$(( theirs_before < theirs_after ? theirs_before : theirs_after ))

field() { printf '%s\n' "$json" | sed -n "s/^ *\"$1\": *\([0-9.eE+-]*\),\{0,1\}$/\1/p" | head -n 1; }
ours_median=$(field per_board_ns)
ours_p99=$(field p99_board_ns)
ours_mean_us=$(field real_time)

awk -v median="$ours_median" -v p99="$ours_p99" -v mean_us="$ours_mean_us" -v theirs="$theirs" 'BEGIN {
  printf "sgt-mines --generate %d 30x15n99: %.0f ns per board (mean, best of 3)\n", '"$boards"', theirs
  printf "BM_NoGuess/expert per_board_ns: %.0f (median), mean %.0f, p99 %.0f\n", median, mean_us * 1000, p99
  ratio = median / theirs
  printf "ours / theirs (median): %.3f (target <= 0.25) %s\n", ratio, ratio <= 0.25 ? "ok" : "MISSED"
  printf "ours / theirs (mean): %.3f\n", mean_us * 1000 / theirs
}'
