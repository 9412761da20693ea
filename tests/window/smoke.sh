#!/usr/bin/env bash
# The built program on a virtual X server: find its window by the caption, start
# a game and play one cell with the mouse, check the pieces in a screenshot, then
# quit through "やめる" and see the process end; start it again, open and leave the
# help, and quit by closing the window. Qt's own command-line options leave the
# window as it is, start-up failures name their cause, and a missing Japanese font
# is named in one line.
set -euo pipefail

bin=${1:?usage: smoke.sh path/to/kesta-ox path/to/close_window}
close_window=${2:?usage: smoke.sh path/to/kesta-ox path/to/close_window}
work=$(mktemp -d)
xvfb_pid=""
app_pid=""

cleanup() {
  if [[ -n "$app_pid" ]] && kill -0 "$app_pid" 2>/dev/null; then kill "$app_pid" 2>/dev/null || true; fi
  if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "smoke: $*" >&2
  exit 1
}

for tool in Xvfb xdotool import convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh --tests installs it)"
done

# Without any display the program says so in one line instead of crashing.
set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" 2>"$work/nodisplay.err"
status=$?
set -e
[[ $status -eq 1 ]] || fail "without a display the exit status was $status, not 1"
grep -q '^kesta-ox: no display found' "$work/nodisplay.err" || fail "no one-line message without a display"

# The program started with the given environment -> it ends with status 1 and
# exactly the one line on stderr.
expect_refusal() {  # what, the expected line as a grep pattern, env arguments...
  local what=$1 line=$2 status
  shift 2
  set +e
  env "$@" "$bin" 2>"$work/refusal.err"
  status=$?
  set -e
  [[ $status -eq 1 ]] || fail "$what: the exit status was $status, not 1"
  [[ $(wc -l <"$work/refusal.err") -eq 1 ]] && grep -q "$line" "$work/refusal.err" ||
    fail "$what: $(cat "$work/refusal.err")"
}

# A display that is named but not there: one line and exit 1, not Qt's abort; the
# same when the X platform is asked for by name.
expect_refusal "with a missing display" '^kesta-ox: cannot open the display :9973$' \
  -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9973
expect_refusal "with xcb and a missing display" '^kesta-ox: cannot open the display :9973$' \
  -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY=:9973

# -displayfd lets the server choose a free display number.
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
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# A platform that does not exist, with a display that works: the message names the
# platform and leaves the display alone.
expect_refusal "with a missing platform" \
  '^kesta-ox: the window system could not start (platform "nosuchplatform")$' QT_QPA_PLATFORM=nosuchplatform

start_app() {  # [option...]
  "$bin" "$@" >"$work/app.log" 2>&1 &
  app_pid=$!
  win=$(timeout 20 xdotool search --sync --name "Kesta OX" | head -n1) || fail "no window with the caption"
  [[ -n "$win" ]] || fail "no window with the caption"
  xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  eval "$(xdotool getwindowgeometry --shell "$win")"  # X, Y, WIDTH, HEIGHT
  [[ "$WIDTH" -eq 458 && "$HEIGHT" -eq 317 ]] || fail "window is ${WIDTH}x${HEIGHT}, not 458x317"
}

expect_exit() {  # what ended it -> the process ends in time with status 0
  for _ in $(seq 50); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$app_pid" 2>/dev/null; then fail "the program still runs after $1"; fi
  set +e
  wait "$app_pid"
  local status=$?
  set -e
  app_pid=""
  [[ $status -eq 0 ]] || fail "exit status $status after $1: $(cat "$work/app.log")"
}

expect_plain_exit() {  # what ended it -> as expect_exit, and no word of a missing font
  expect_exit "$1"
  ! grep -q 'fonts-ipafont-gothic' "$work/app.log" ||
    fail "a missing font is reported with the fonts installed: $(cat "$work/app.log")"
}

# The pointer rests off the window, so no control shows hover before a screenshot.
pointer_away() { xdotool mousemove 1020 764; }

# The desktop's opener, as the link reaches it: each call leaves its address in a file.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$@" >>"%s"\n' "$work/opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
: >"$work/opened"

pointer_away
PATH="$work/bin:$PATH" start_app

# Places in window pixels (15 twips a pixel). A piece picture of cell c stands at
# 4 + 88 * column, 4 + 88 * row inside a one-pixel border; its sample point
# (40, 40) is red on the red disc and yellow on the yellow cross.
click_at() {
  xdotool mousemove --window "$win" "$1" "$2"
  sleep 0.1
  xdotool click 1
}

shot=0
screenshot() {
  shot=$((shot + 1))
  sleep 0.5
  import -window root "$work/shot$shot.png"
}

pixel() {  # x y in window pixels, of the last screenshot -> "r,g,b"
  convert "$work/shot$shot.png" -crop "1x1+$((X + $1))+$((Y + $2))" -depth 8 txt:- |
    sed -n '2s/^[^(]*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p'
}

crop() {  # x y width height file -> those window pixels of the last screenshot
  convert "$work/shot$shot.png" -crop "${3}x${4}+$((X + $1))+$((Y + $2))" +repage "$5"
}

cell_pixel() { pixel $((5 + 88 * ($1 % 3) + 40)) $((5 + 88 * ($1 / 3) + 40)); }

count_cells() {  # colour -> number of cells whose sample point has it
  local n=0
  for c in 0 1 2 3 4 5 6 7 8; do
    [[ "$(cell_pixel "$c")" == "$1" ]] && n=$((n + 1))
  done
  echo "$n"
}

red=255,0,0
yellow=255,255,0

screenshot
[[ "$(pixel 440 280)" != "0,64,128" ]] || fail "the board shows through the settings panel"
crop 0 0 "$WIDTH" "$HEIGHT" "$work/plain.png"  # the window as it first shows, for the runs with options

same() { [[ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" == 0 ]]; }

# The focus shows: Tab takes it from "人 対 Ｃｏｍ" to "Ｃｏｍ", then on to "開始".
first_option=(32 72 113 17) second_option=(32 120 73 17) start_button=(344 24 81 33)
crop "${first_option[@]}" "$work/first-focused.png"
crop "${second_option[@]}" "$work/second-plain.png"
crop "${start_button[@]}" "$work/start-plain.png"
xdotool key --window "$win" Tab
screenshot
crop "${first_option[@]}" "$work/first-plain.png"
crop "${second_option[@]}" "$work/second-focused.png"
! same "$work/first-focused.png" "$work/first-plain.png" || fail "no focus mark left \"人 対 Ｃｏｍ\""
! same "$work/second-plain.png" "$work/second-focused.png" || fail "Tab showed no focus mark on \"Ｃｏｍ\""
xdotool key --window "$win" Tab Tab Tab
screenshot
crop "${start_button[@]}" "$work/start-focused.png"
! same "$work/start-plain.png" "$work/start-focused.png" || fail "Tab showed no focus mark on \"開始\""

# The link opens once for a double-click, and only from its caption.
xdotool mousemove --window "$win" 40 303
sleep 0.1
xdotool click --repeat 2 --delay 60 1
xdotool mousemove --window "$win" 205 303
sleep 0.1
xdotool click 1
pointer_away
sleep 1
[[ $(wc -l <"$work/opened") -eq 1 ]] || fail "the link opened $(wc -l <"$work/opened") times, not once: $(cat "$work/opened")"
grep -qx 'http://kesta-ox.example.org/' "$work/opened" || fail "the link opened $(cat "$work/opened")"

click_at 384 40  # "開始": the computer plays the first side and moves at once
screenshot
[[ "$(count_cells $red)" -eq 1 ]] || fail "after start $(count_cells $red) red discs, not 1"
[[ "$(count_cells $yellow)" -eq 0 ]] || fail "a yellow cross before any click"

empty=""
for c in 0 1 2 3 4 5 6 7 8; do
  if [[ "$(cell_pixel "$c")" != "$red" ]]; then empty=$c; break; fi
done
[[ "$(pixel $((5 + 88 * (empty % 3) + 10)) $((5 + 88 * (empty / 3) + 40)))" == "0,64,128" ]] ||
  fail "cell $empty does not show the empty-cell picture"
click_at $((45 + 88 * (empty % 3))) $((45 + 88 * (empty / 3)))
screenshot
[[ "$(cell_pixel "$empty")" == "$yellow" ]] || fail "no yellow cross on cell $empty: $(cell_pixel "$empty")"
[[ "$(count_cells $red)" -eq 2 ]] || fail "the computer did not answer: $(count_cells $red) red discs"

click_at 372 252  # "やめる" beside the board
expect_plain_exit "やめる"

# The help picture lies over the panel until "戻る"; closing the window ends the program.
start_app
green=208,255,208  # the help picture's ground
click_at 384 136   # "遊び方"
screenshot
[[ "$(pixel 300 150)" == "$green" ]] || fail "no help picture after 遊び方: $(pixel 300 150)"
click_at 392 28    # "戻る"
screenshot
[[ "$(pixel 300 150)" != "$green" ]] || fail "the help picture stays after 戻る"
[[ "$(pixel 440 280)" != "0,64,128" ]] || fail "the board shows after leaving the help"
"$close_window" "$win" || fail "could not ask the window to close"
expect_plain_exit "closing the window"

# Qt's own options change nothing: a style sheet, mirrored layout, another platform
# or display. The last run would show no window here if either option were taken.
printf '* { background: magenta; color: lime; }\n' >"$work/magenta.qss"
for options in "-stylesheet $work/magenta.qss" "-reverse" "-platform offscreen -display :9973"; do
  pointer_away
  # shellcheck disable=SC2086  # the options are words on purpose
  start_app $options
  screenshot
  crop 0 0 "$WIDTH" "$HEIGHT" "$work/options.png"
  differing=$(compare -metric AE "$work/plain.png" "$work/options.png" null: 2>&1) || true
  [[ "$differing" == 0 ]] || fail "with $options the window differs from a plain start in $differing pixels"
  "$close_window" "$win" || fail "could not ask the window to close"
  expect_plain_exit "closing the window started with $options"
done

# With no fonts at all every text shows as boxes; one line names the missing font
# and its package, and the program carries on.
mkdir -p "$work/fontcache"
printf '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig><cachedir>%s</cachedir></fontconfig>\n' \
  "$work/fontcache" >"$work/nofonts.conf"
FONTCONFIG_FILE="$work/nofonts.conf" start_app
[[ $(grep -c '^kesta-ox: the font "IPAPGothic" is missing.*fonts-ipafont-gothic$' "$work/app.log") -eq 1 ]] ||
  fail "no one-line word of the missing font: $(cat "$work/app.log")"
"$close_window" "$win" || fail "could not ask the window to close"
expect_exit "closing the window without fonts"
echo "smoke: window found, focus marks seen, the link opened once, one move played and seen, quit in time;" \
  "help opened and left, closed in time; Qt's options ignored; a missing font named"
