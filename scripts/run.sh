#!/usr/bin/env bash
# Installs what is missing, builds the optimised game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DMOS_BENCH=OFF
cmake --build build-release -j "$(nproc)" --target minesweeper-orlendis

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Built build-release/minesweeper-orlendis, but there is no display to open its window on."
  echo "Run this command from a desktop session."
  exit 1
fi
exec build-release/minesweeper-orlendis
