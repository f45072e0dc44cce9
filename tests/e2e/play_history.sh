#!/usr/bin/env bash
# The kept game in the real window: a beginner game played to its end is in
# the history that F5 shows, its replay watched from there ends on the board
# the game ended on, and Export replay writes it as an RMV file.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
source "$here/game_copy.sh" "$1"

in_virtual_x 1280x1024x24 bash "$here/history_session.sh" "$work"
