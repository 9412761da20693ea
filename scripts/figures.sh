#!/usr/bin/env bash
# Start-up figures of the game beside an empty window of the same size and caption
# (bench/startup), on a virtual X server, and the medians of the benchmarks.
#
#   scripts/figures.sh [runs]      runs of each program, 10 unless given
#
# For each run: the time from starting the process to its window being mapped,
# the resident memory at that moment (VmRSS) and, with /usr/bin/time, the maximum
# resident memory once the program has quit (through a click on "やめる" of the
# settings panel; the empty window quits at a click too). Installs nothing; it
# needs what `scripts/setup.sh --tests` installs. KESTA_FIGURES_BUILD names the
# build folder (build-figures by default).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=${1:-10}
build=${KESTA_FIGURES_BUILD:-$root/build-figures}
caption='^Kesta OX  Ver\.  1\.02$'
quit_x=384 # the centre of "やめる" on the settings panel, in window pixels
quit_y=184

fail() {
  echo "figures: $*" >&2
  exit 1
}

for tool in cmake Xvfb xdotool xev; do
  command -v "$tool" >/dev/null || fail "$tool is missing (xev comes with the Debian package x11-utils; the others with scripts/setup.sh --tests)"
done
have_time=0
if [[ -x /usr/bin/time ]] && /usr/bin/time -v true >/dev/null 2>&1; then
  have_time=1
else
  echo "figures: /usr/bin/time (Debian package 'time') is missing; the maximum-RSS column is skipped"
fi

echo "== building Release in $build"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKESTA_BENCH=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target kesta-ox empty-window kesta_bench >/dev/null
# KESTA_FIGURES_GAME measures another build of the game (say, one with a local change).
game=${KESTA_FIGURES_GAME:-$build/window/qt/kesta-ox}
empty=$build/bench/startup/empty-window
bench=$build/bench/kesta_bench

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  if [[ -n "$app_pid" ]] && kill -0 "$app_pid" 2>/dev/null; then kill "$app_pid" 2>/dev/null || true; fi
  if [[ -n "$xvfb_pid" ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [[ -s "$work/display" ]] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
[[ -s "$work/display" ]] || fail "Xvfb chose no display"
export DISPLAY=":$(head -n1 "$work/display")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# The moment of mapping comes from the server itself: xev, listening on the root
# window, prints the MapNotify of every top-level window as it happens. (Polling
# with xdotool is too coarse: its --sync looks every half second, and every new
# client connection to Xvfb right after another one waits 30 to 50 ms.)
now_us() { echo "${EPOCHREALTIME/./}"; }

child_of() { # the program that /usr/bin/time started
  local kids
  kids=$(cat "/proc/$1/task/$1/children" 2>/dev/null || pgrep -P "$1" || true)
  echo "${kids%% *}"
}

# One run: prints "milliseconds-to-mapped vmrss-kB max-rss-kB" (max "-" without time).
measure() {
  local bin=$1 start end line win pid rss max status name
  coproc XEV { exec xev -root -event substructure 2>/dev/null; }
  sleep 0.5 # xev is listening, and Xvfb takes new clients at full speed again
  start=$(now_us)
  if ((have_time)); then
    /usr/bin/time -v -o "$work/time.txt" "$bin" >"$work/app.log" 2>&1 &
  else
    "$bin" >"$work/app.log" 2>&1 &
  fi
  app_pid=$!
  while IFS= read -r -t 20 -u "${XEV[0]}" line; do [[ $line == MapNotify* ]] && break; done
  end=$(now_us)
  [[ $line == MapNotify* ]] || fail "$bin mapped no window in 20 s: $(cat "$work/app.log")"
  pid=$app_pid
  ((have_time)) && pid=$(child_of "$app_pid")
  rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  IFS= read -r -u "${XEV[0]}" line # "event 0x..., window 0x..., override NO"
  kill "$XEV_PID" 2>/dev/null || true
  wait "$XEV_PID" 2>/dev/null || true
  win=$(sed -n 's/.*window \(0x[0-9a-f]*\).*/\1/p' <<<"$line")
  name=$(xdotool getwindowname "$((win))" 2>/dev/null || true)
  [[ $name =~ $caption ]] || fail "the window mapped first is \"$name\", not the game's caption"
  xdotool mousemove --window "$((win))" "$quit_x" "$quit_y" click 1
  for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$app_pid" 2>/dev/null && fail "$bin did not quit at the click"
  set +e
  wait "$app_pid"
  status=$?
  set -e
  app_pid=""
  ((status == 0)) || fail "$bin exited with status $status: $(cat "$work/app.log")"
  max="-"
  if ((have_time)); then
    max=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.txt")
  fi
  echo "$((end - start)) $rss $max"
}

median() { # numbers on stdin -> their median
  sort -n | awk '{v[NR] = $1} END {
    if (NR == 0) { print "-"; exit }
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "== start-up, $runs runs each after one warm-up run each: time to mapped, VmRSS then, max RSS"
echo "   game: $game"
measure "$game" >/dev/null
measure "$empty" >/dev/null
: >"$work/game.txt"
: >"$work/empty.txt"
for i in $(seq "$runs"); do
  measure "$game" >>"$work/game.txt"
  measure "$empty" >>"$work/empty.txt"
  printf '  run %2d   kesta-ox %6.1f ms %6s kB %6s kB   empty-window %6.1f ms %6s kB %6s kB\n' "$i" \
    $(tail -n1 "$work/game.txt" | awk '{print $1 / 1000, $2, $3}') \
    $(tail -n1 "$work/empty.txt" | awk '{print $1 / 1000, $2, $3}')
done

col() { awk -v c="$1" '{print $c}' "$2" | grep -v '^-$' | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (a == "-" || b == "-" || b == 0) print "-"; else printf "%.2f", a / b }'; }

g_ms=$(awk '{print $1 / 1000}' "$work/game.txt" | median)
e_ms=$(awk '{print $1 / 1000}' "$work/empty.txt" | median)
g_rss=$(col 2 "$work/game.txt")
e_rss=$(col 2 "$work/empty.txt")
g_max="-" e_max="-"
if ((have_time)); then
  g_max=$(col 3 "$work/game.txt")
  e_max=$(col 3 "$work/empty.txt")
fi

echo
echo "machine: $(nproc) CPUs, $(awk -F': ' '/^model name/ {print $2; exit}' /proc/cpuinfo)"
qt_version=$(pkg-config --modversion Qt6Core 2>/dev/null || echo "?")
echo "Qt $qt_version, platform $QT_QPA_PLATFORM on Xvfb"
printf '%-34s %12s %14s %8s\n' "median of $runs runs" kesta-ox empty-window ratio
printf '%-34s %12s %14s %8s\n' "start to window mapped (ms)" "$g_ms" "$e_ms" "$(ratio "$g_ms" "$e_ms")"
printf '%-34s %12s %14s %8s\n' "VmRSS when mapped (kB)" "$g_rss" "$e_rss" "$(ratio "$g_rss" "$e_rss")"
printf '%-34s %12s %14s %8s\n' "max RSS after quitting (kB)" "$g_max" "$e_max" "$(ratio "$g_max" "$e_max")"

echo
echo "== kesta_bench, medians of 10 repetitions"
"$bench" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true 2>/dev/null |
  awk '/_median/ {print "  " $0}'
