#!/usr/bin/env bash
# Runs inside a virtual X server and a D-Bus session; see screen_reader.sh.
set -euo pipefail
work=$1
python=$2
here=$(dirname "$(readlink -f "$0")")
cd "$work"
source "$here/session.sh"

# Qt's bridge speaks on the accessibility bus although no screen reader has
# asked for it on this bare session.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_game
"$python" "$here/read_board.py" "$pid" "$wid" || fail "the board did not read as expected"
end_by_escape
