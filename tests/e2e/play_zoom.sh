#!/usr/bin/env bash
# Zooms the real game in a virtual X server: Ctrl++ twice gives a 3x window
# in which a click opens the cell under the pointer; the zoom is found again
# at the next start, and on a doubled desktop it shrinks to what the screen
# holds. Nothing is written beside the executable.
set -euo pipefail
exe=$(readlink -f "$1")
here=$(dirname "$(readlink -f "$0")")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
cp "$exe" "$work/game"
cp "$(dirname "$exe")/data/tiles.bmp" "$work/data/"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share"

xvfb-run -a -s "-screen 0 2560x1440x24" bash "$here/zoom_session.sh" "$work"
