#!/usr/bin/env bash
# Builds Poppet and runs every test.
#   bash tools/test.sh              the normal build, in build/
#   bash tools/test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer, in build-asan/
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh

dir=build
flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  # -O1 keeps the sanitizers' reports exact and runs the suite several times faster than -O0.
  flags=(-DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g" -DPOPPET_SANITIZE=ON -DPOPPET_BENCH=OFF)
  source tools/sanitizers.sh
fi
jobs=$(nproc)
cmake -S . -B "$dir" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"
# The tests need no display; keep SDL from finding one.
env -u DISPLAY -u WAYLAND_DISPLAY ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout 600
