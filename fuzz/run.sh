#!/usr/bin/env bash
# Builds kesta_fuzz with clang in build-fuzz and runs it for a bounded number of
# runs over a copy of the seed corpus. Fails on a crash or a broken invariant;
# the input that broke it is left in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${KESTA_FUZZ_RUNS:-30000}"
build=build-fuzz
artifacts="$build/artifacts"

CC=clang CXX=clang++ cmake -S . -B "$build" -DKESTA_FUZZ=ON -DKESTA_BENCH=OFF -DKESTA_WERROR=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target kesta_fuzz -j "$(nproc)" >/dev/null

# Room for every seed, and for inputs twice as long as the longest, so that none is
# cut short and mutations can grow.
longest=0
for seed in fuzz/corpus/*; do
  size=$(stat -c %s "$seed")
  if (( size > longest )); then longest=$size; fi
done
max_len=$(( 2 * longest ))

mkdir -p "$artifacts"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp fuzz/corpus/* "$work/"

status=0
"$build/fuzz/kesta_fuzz" -runs="$runs" -max_len="$max_len" -seed=1 -print_final_stats=1 \
  -artifact_prefix="$artifacts/" "$work" >"$work/log" 2>&1 || status=$?

grep -E "broken invariant|ERROR:|SUMMARY:|artifact_prefix=|Test unit written" "$work/log" || true
grep -E "^#[0-9]+[[:space:]]+DONE" "$work/log" | tail -n 1 || true
grep -E "^stat::" "$work/log" || true
if [[ $status -ne 0 ]]; then
  echo "kesta_fuzz failed (exit $status); the input is in $artifacts/" >&2
  tail -n 40 "$work/log" >&2
  exit "$status"
fi
echo "kesta_fuzz: $runs runs (inputs up to $max_len bytes), no crash and no broken invariant"
