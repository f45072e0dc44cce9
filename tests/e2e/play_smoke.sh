#!/usr/bin/env bash
# Plays the real game in a virtual X server: a first click on a beginner board
# opens cells, F2 brings back a fresh board, Escape ends the game with code 0,
# and nothing is written beside the executable; then an infinite game left by
# Escape comes back with F3 after a restart, looking the same. The player's
# files go to temporary folders.
set -euo pipefail
exe=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
cp "$exe" "$work/game"
cp "$(dirname "$exe")/data/tiles.bmp" "$work/data/"
export XDG_DATA_HOME="$work/share" XDG_CONFIG_HOME="$work/config"

xvfb-run -a -s "-screen 0 800x600x24" bash "$here/play_session.sh" "$work"
