#!/usr/bin/env bash
# Zooms the real game in a virtual X server: Ctrl++ twice gives a 3x window
# in which a click opens the cell under the pointer; the zoom is found again
# at the next start, and on a doubled desktop it shrinks to what the screen
# holds. Nothing is written beside the executable.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/game_copy.sh" "$1"

in_virtual_x 2560x1440x24 bash "$here/zoom_session.sh" "$work"
