#!/usr/bin/env bash
# Keyboard play in the real window: F6, arrow keys and Space open a cell of a
# beginner board, and the frame on screen shows the cursor's two rings.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/game_copy.sh" "$1"

in_virtual_x 1280x1024x24 bash "$here/keyboard_session.sh" "$work"
