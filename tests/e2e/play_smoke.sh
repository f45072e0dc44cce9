#!/usr/bin/env bash
# Plays the real game in a virtual X server: a first click on a beginner board
# opens cells, F2 brings back a fresh board, Escape ends the game with code 0,
# and nothing is written beside the executable; then an infinite game left by
# Escape comes back with F3 after a restart, looking the same. The player's
# files go to temporary folders.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/game_copy.sh" "$1"

in_virtual_x 800x600x24 bash "$here/play_session.sh" "$work"
