#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKESTA_BENCH=OFF >/dev/null
cmake --build build -j "$(nproc)" --target kesta-ox
exec build/window/qt/kesta-ox "$@"
