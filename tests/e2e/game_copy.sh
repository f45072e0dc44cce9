# Sourced by the end-to-end runs: a throw-away copy of the built game with its
# colour sheet, and the player's folders inside it, so nothing reaches the real
# home. Sets `work`; the copy is removed on exit.
exe=$(readlink -f "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/data"
cp "$exe" "$work/game"
cp "$(dirname "$exe")/data/tiles.bmp" "$work/data/"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/share"
# Every game of the run lays the same mines, so a click on a fixed spot
# always meets the same board.
export MINESWEEPER_ORLENDIS_SEED=${MINESWEEPER_ORLENDIS_SEED:-1}
