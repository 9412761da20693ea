#!/usr/bin/env bash
# Builds in build/, configured the one way that both README commands share, so that
# neither rebuilds what the other has built.
#   scripts/build.sh            everything: the game, the tests and the benchmarks
#   scripts/build.sh TARGET...  only those targets
set -euo pipefail
cd "$(dirname "$0")/.."

werror=OFF
[[ "${CI:-}" == "true" ]] && werror=ON
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTA_BENCH=ON -DKESTA_WERROR="$werror" \
  >/dev/null
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --build build -j "$(nproc)" "${targets[@]}"
