#!/usr/bin/env bash
# Reads the real game's board through the desktop's accessibility bus, as a
# screen reader does: with Qt's bridge on, in a D-Bus session of its own, a
# Python reader finds the board table, reads cells, clicks and presses keys,
# and hears the names change (see read_board.py). Skips (exit 77) only when
# the AT-SPI packages are missing.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")

# The reader needs the system's own Python, where python3-pyatspi installs.
python=/usr/bin/python3
missing=""
[ -x /usr/libexec/at-spi-bus-launcher ] || missing="at-spi2-core"
command -v dbus-run-session >/dev/null || missing="$missing dbus"
"$python" -c 'import pyatspi' 2>/dev/null || missing="$missing python3-pyatspi"
if [ -n "$missing" ]; then
  echo "SKIP: not installed: $missing"
  exit 77
fi

source "$here/game_copy.sh" "$1"
in_virtual_x 800x600x24 dbus-run-session -- bash "$here/screen_reader_session.sh" "$work" "$python"
