#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole suite twice: once in a
# plain optimised build, once built with AddressSanitizer and
# UndefinedBehaviorSanitizer (with clang, which also runs the fuzz targets).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

echo "== optimised build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== sanitizer build (ASan + UBSan, fuzzing)"
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DMOS_SANITIZE=ON -DMOS_FUZZ=ON -DMOS_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
# The end-to-end run needs the optimised executable's real X session only once.
ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE e2e
