#!/usr/bin/env bash
# The built program on a virtual X server: find its window by the caption, start
# a game and play one cell with the mouse, check the pieces in a screenshot, then
# quit through "やめる" and see the process end; start it again, open and leave the
# help, and quit by closing the window. Qt's own command-line options leave the
# window as it is, start-up failures name their cause, Qt's own warnings reach
# stderr, the window looks the same under Japanese, English and C locales, and a
# missing Japanese font is named in one line.
#
# It sets no locale of its own: outside the table of locales the program runs under
# the caller's, which CTest makes the machine's default in one run and Japanese in
# another.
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

now() { echo "${EPOCHREALTIME/./}"; }  # microseconds

await() {  # seconds command... -> whether the command succeeded within that time
  local deadline=$(($(now) + $1 * 1000000))
  shift
  until "$@"; do
    (($(now) < deadline)) || return 1
    sleep 0.05
  done
}

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh --tests installs it)"
done
for tool in import convert compare identify; do
  command -v "$tool" >/dev/null || fail "ImageMagick's $tool is missing (scripts/setup.sh --tests installs it)"
done

# glibc's complaint when the locale the environment names is not there, else nothing.
locale_complaint() {  # [env argument...]
  { env "$@" locale >/dev/null; } 2>&1
}
# A run meant for a Japanese desktop would otherwise pass quietly in the C locale.
complaint=$(locale_complaint)
[[ -z "$complaint" ]] || fail "the locale is not available: $complaint (scripts/setup.sh --tests makes it)"
# What would override the one variable a case of the locale table sets.
locale_unset=(-u LANG -u FC_LANG)
for v in $(compgen -e LC_); do locale_unset+=(-u "$v"); done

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

# -displayfd lets the server choose a free display number. Without -noreset the
# server resets whenever its last client leaves, as each xdotool call does before
# the program connects, and refuses the connections that come meanwhile.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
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

app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

find_window() {
  win=$(xdotool search --name "Kesta OX" | head -n1)
  [[ -n "$win" ]]
}

window_or_end() { find_window || app_ended; }

start_app() {  # [env argument...] -- [option...]
  local settings=()
  while [[ "$1" != -- ]]; do
    settings+=("$1")
    shift
  done
  shift
  env "${settings[@]}" "$bin" "$@" >"$work/app.out" 2>"$work/app.err" &
  app_pid=$!
  await 20 window_or_end || fail "no window with the caption: $(cat "$work/app.err")"
  find_window || fail "the program ended before it showed its window: $(cat "$work/app.err")"
  xdotool windowfocus --sync "$win" 2>/dev/null || xdotool windowfocus "$win"
  eval "$(xdotool getwindowgeometry --shell "$win")"  # X, Y, WIDTH, HEIGHT
  [[ "$WIDTH" -eq 458 && "$HEIGHT" -eq 317 ]] || fail "window is ${WIDTH}x${HEIGHT}, not 458x317"
}

expect_exit() {  # what ended it -> the process ends in time with status 0
  await 5 app_ended || fail "the program still runs after $1"
  set +e
  wait "$app_pid"
  local status=$?
  set -e
  app_pid=""
  [[ $status -eq 0 ]] || fail "exit status $status after $1: $(cat "$work/app.err")"
}

expect_plain_exit() {  # what ended it -> as expect_exit, and no word of a missing font
  expect_exit "$1"
  ! grep -qiE 'missing|fonts-ipafont' "$work/app.err" ||
    fail "after $1: a missing font is reported with the fonts installed: $(cat "$work/app.err")"
}

# The pointer rests off the window, so no control shows hover before a screenshot.
pointer_away() { xdotool mousemove 1020 764; }

# The desktop's opener, as the link reaches it: each call leaves its address in a file.
mkdir -p "$work/bin"
printf '#!/bin/sh\necho "$@" >>"%s"\n' "$work/opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
: >"$work/opened"

pointer_away
start_app PATH="$work/bin:$PATH" --

# Places in window pixels (15 twips a pixel). A piece picture of cell c stands at
# 4 + 88 * column, 4 + 88 * row inside a one-pixel border; its sample point
# (40, 40) is red on the red disc and yellow on the yellow cross.
click_at() {
  xdotool mousemove --sync --window "$win" "$1" "$2"
  xdotool click 1
}

shot=0
take_shot() {  # -> the window's pixels in shot$shot.png
  shot=$((shot + 1))
  import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" +repage "$work/shot$shot.png"
}

# Screenshots until the window shows what is awaited and has stopped changing (two
# shots alike), for 5 seconds at most. The checks that follow judge the last shot,
# so a slow machine only waits longer and a fault still fails its own check.
shot_when() {  # command... that looks at the last shot
  local deadline=$(($(now) + 5000000))
  take_shot
  while (($(now) < deadline)); do
    take_shot
    if same "$work/shot$((shot - 1)).png" "$work/shot$shot.png" && "$@"; then return 0; fi
  done
}

pixels() {  # x,y... in window pixels, of the last shot -> "r,g,b" for each, one a line
  local format="" p
  for p in "$@"; do
    format+="%[fx:round(255*p{$p}.r)],%[fx:round(255*p{$p}.g)],%[fx:round(255*p{$p}.b)]\n"
  done
  convert "$work/shot$shot.png" -format "$format" info:
}
pixel() { pixels "$1,$2"; }

crop() {  # x y width height file -> those window pixels of the last shot
  convert "$work/shot$shot.png" -crop "${3}x${4}+$1+$2" +repage "$5"
}

# compare says 0 alike, 1 different and 2 when it could not compare; pictures of
# different sizes it calls alike where they overlap, so those are refused.
differing=""
same() {  # picture picture -> 0 alike, 1 different ($differing pixels); else the test fails
  local status=0 sizes
  differing=$(compare -metric AE "$1" "$2" null: 2>&1) || status=$?
  [[ $status -le 1 ]] || fail "compare could not compare $1 and $2: $differing"
  if [[ $status -eq 0 ]]; then
    read -r -a sizes <<<"$(identify -format '%wx%h ' "$1" "$2")"
    [[ "${sizes[0]}" == "${sizes[1]:-}" ]] || fail "the pictures $1 and $2 differ in size: ${sizes[*]}"
  fi
  return "$status"
}

cell_point() { echo "$((5 + 88 * ($1 % 3) + 40)),$((5 + 88 * ($1 / 3) + 40))"; }
cell_pixel() { pixels "$(cell_point "$1")"; }

count_cells() {  # colour -> number of cells whose sample point has it
  local n=0 points=() colour
  for c in 0 1 2 3 4 5 6 7 8; do points+=("$(cell_point "$c")"); done
  for colour in $(pixels "${points[@]}"); do
    [[ "$colour" == "$1" ]] && n=$((n + 1))
  done
  echo "$n"
}

red=255,0,0
yellow=255,255,0

# Until the program first draws it, an X window shows the black root beneath.
painted() { [[ "$(pixel 440 280)" != 0,0,0 ]]; }
shot_when painted
painted || fail "the window was never drawn"
[[ "$(pixel 440 280)" != "0,64,128" ]] || fail "the board shows through the settings panel"
cp "$work/shot$shot.png" "$work/plain.png"  # the window as it first shows, for the runs below
looks_plain() { same "$work/plain.png" "$work/shot$shot.png"; }

# The focus shows: Tab takes it from "人 対 Ｃｏｍ" to "Ｃｏｍ", then on to "開始".
first_option=(32 72 113 17) second_option=(32 120 73 17) start_button=(344 24 81 33)
crop "${first_option[@]}" "$work/first-focused.png"
crop "${second_option[@]}" "$work/second-plain.png"
crop "${start_button[@]}" "$work/start-plain.png"
changed() {  # part picture-before picture-now -> whether that part of the last shot differs
  local part="$1[@]"
  crop "${!part}" "$3"
  ! same "$2" "$3"
}
xdotool key --window "$win" Tab
shot_when changed second_option "$work/second-plain.png" "$work/second-focused.png"
changed second_option "$work/second-plain.png" "$work/second-focused.png" ||
  fail "Tab showed no focus mark on \"Ｃｏｍ\""
changed first_option "$work/first-focused.png" "$work/first-plain.png" ||
  fail "no focus mark left \"人 対 Ｃｏｍ\""
xdotool key --window "$win" Tab Tab Tab
shot_when changed start_button "$work/start-plain.png" "$work/start-focused.png"
changed start_button "$work/start-plain.png" "$work/start-focused.png" ||
  fail "Tab showed no focus mark on \"開始\""

# The link opens once for a double-click, and only from its caption.
xdotool mousemove --sync --window "$win" 40 303
xdotool click --repeat 2 --delay 60 1
xdotool mousemove --sync --window "$win" 205 303
xdotool click 1
pointer_away
await 5 test -s "$work/opened" || fail "the link did not open"
# A second open, from the double-click's second press or from the blank beside the
# caption, would follow within moments of the first; that it does not come can only
# be seen by waiting a fixed time.
sleep 0.5
[[ $(wc -l <"$work/opened") -eq 1 ]] || fail "the link opened $(wc -l <"$work/opened") times, not once: $(cat "$work/opened")"
grep -qx 'http://kesta-ox.example.org/' "$work/opened" || fail "the link opened $(cat "$work/opened")"

click_at 384 40  # "開始": the computer plays the first side and moves at once
red_discs() { [[ "$(count_cells $red)" -eq "$1" ]]; }
shot_when red_discs 1
[[ "$(count_cells $red)" -eq 1 ]] || fail "after start $(count_cells $red) red discs, not 1"
[[ "$(count_cells $yellow)" -eq 0 ]] || fail "a yellow cross before any click"

empty=""
for c in 0 1 2 3 4 5 6 7 8; do
  if [[ "$(cell_pixel "$c")" != "$red" ]]; then empty=$c; break; fi
done
[[ "$(pixel $((5 + 88 * (empty % 3) + 10)) $((5 + 88 * (empty / 3) + 40)))" == "0,64,128" ]] ||
  fail "cell $empty does not show the empty-cell picture"
click_at $((45 + 88 * (empty % 3))) $((45 + 88 * (empty / 3)))
answered() { [[ "$(cell_pixel "$empty")" == "$yellow" ]] && red_discs 2; }
shot_when answered
[[ "$(cell_pixel "$empty")" == "$yellow" ]] || fail "no yellow cross on cell $empty: $(cell_pixel "$empty")"
[[ "$(count_cells $red)" -eq 2 ]] || fail "the computer did not answer: $(count_cells $red) red discs"

click_at 372 252  # "やめる" beside the board
expect_plain_exit "やめる"

# The help picture lies over the panel until "戻る"; closing the window ends the program.
start_app --
green=208,255,208  # the help picture's ground
help_shown() { [[ "$(pixel 300 150)" == "$green" ]]; }
help_gone() { ! help_shown; }
click_at 384 136   # "遊び方"
shot_when help_shown
help_shown || fail "no help picture after 遊び方: $(pixel 300 150)"
click_at 392 28    # "戻る"
shot_when help_gone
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
  start_app -- $options
  shot_when looks_plain
  looks_plain || fail "with $options the window differs from a plain start in $differing pixels"
  "$close_window" "$win" || fail "could not ask the window to close"
  expect_plain_exit "closing the window started with $options"
done

# Under a Japanese locale fontconfig gives a family its Japanese name first; that is
# no missing font, and the texts are drawn with the same one whatever the locale.
for setting in LANG=ja_JP.UTF-8 LANG=ja_JP.eucJP LC_ALL=ja_JP.UTF-8 LC_CTYPE=ja_JP.UTF-8 \
  LANG=en_US.UTF-8 LANG=C.UTF-8; do
  complaint=$(locale_complaint "${locale_unset[@]}" "$setting")
  [[ -z "$complaint" ]] || fail "$setting: $complaint (scripts/setup.sh --tests makes it)"
  pointer_away
  start_app "${locale_unset[@]}" "$setting" --
  shot_when looks_plain
  looks_plain || fail "under $setting the window differs from a plain start in $differing pixels"
  "$close_window" "$win" || fail "could not ask the window to close"
  expect_plain_exit "closing the window started under $setting"
done

# Qt's own warnings while it starts reach stderr once, as Qt wrote them.
pointer_away
start_app QT_STYLE_OVERRIDE=nosuchstyle --
shot_when looks_plain
looks_plain || fail "with an unknown style the window differs from a plain start in $differing pixels"
"$close_window" "$win" || fail "could not ask the window to close"
expect_plain_exit "closing the window started with an unknown style"
[[ $(grep -cxF "QApplication: invalid style override 'nosuchstyle' passed, ignoring it." "$work/app.err") -eq 1 ]] ||
  fail "Qt's warning about the unknown style is not on stderr once: $(cat "$work/app.err")"

# With no fonts at all every text shows as boxes; one line names the missing font
# and its package, and the program carries on, in a Japanese locale as in C.
mkdir -p "$work/fontcache"
printf '<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig><cachedir>%s</cachedir></fontconfig>\n' \
  "$work/fontcache" >"$work/nofonts.conf"
for setting in LANG=ja_JP.UTF-8 LANG=C.UTF-8; do
  start_app "${locale_unset[@]}" "$setting" FONTCONFIG_FILE="$work/nofonts.conf" --
  "$close_window" "$win" || fail "could not ask the window to close"
  expect_exit "closing the window without fonts under $setting"
  [[ $(grep -ciE 'missing|fonts-ipafont' "$work/app.err") -eq 1 &&
    $(grep -c '^kesta-ox: the font "IPAPGothic" is missing.*fonts-ipafont-gothic$' "$work/app.err") -eq 1 ]] ||
    fail "under $setting without fonts, not one line about the missing font: $(cat "$work/app.err")"
done
echo "smoke: window found, focus marks seen, the link opened once, one move played and seen, quit in time;" \
  "help opened and left, closed in time; Qt's options ignored; the same window in every locale;" \
  "Qt's warnings passed on; a missing font named"
