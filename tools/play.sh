#!/usr/bin/env bash
# Builds Poppet and starts it in a window. Arguments go to the game:
#   bash tools/play.sh --device tablet
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target poppet
exec build/poppet "$@"
