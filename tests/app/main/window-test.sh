#!/usr/bin/env bash
# The game in a real window, as a player runs it: on a virtual X server (Xvfb, which has no vsync and no
# graphics card), driven with xdotool and photographed with ImageMagick. It checks that
#   - the window opens and shows the board (a few known pixels of a screenshot, kept as an artefact);
#   - its class (WM_CLASS) is the launcher's StartupWMClass, so the desktop shows it under the launcher;
#   - quellix --version prints "quellix VERSION" and exits with 0;
#   - Play on the home panel, then a tray piece dragged onto the board with the mouse, fills cells that
#     the store keeps; so does one carried there with the keys (3, arrows, Return, sent to the window);
#   - Escape asks whether to quit, with the focus ring on No; Escape again answers No;
#   - idle, it sleeps: at most IDLE_LIMIT_PERCENT of a core, no OpenGL rasteriser on the CPU loaded, and
#     (unsanitised builds) at most RSS_LIMIT_MB of memory;
#   - unmapped (hidden), it draws nothing; mapped again it shows its pause panel, and Continue the board;
#   - closing the window quits the game with exit code 0 and leaves a readable store.
# Usage: window-test.sh QUELLIX SEND_WINDOW_CLOSE ARTIFACT_DIR [RSS_LIMIT_MB] [IDLE_LIMIT_PERCENT]
#   RSS_LIMIT_MB: 0 or none, no limit; IDLE_LIMIT_PERCENT: 10 when none
# Exit code 77 (CTest's skip) when a tool it needs is not installed (scripts/packages.sh lists them).
set -uo pipefail
# has_colour, shared with the window benchmarks.
source "$(dirname "$0")/../../../bench/runtime/xvfb.sh"
quellix=$1
send_close=$2
artifacts=$3
rss_limit=${4:-0}
idle_limit=${5:-10}

for tool in Xvfb xdotool xprop import convert sqlite3; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

version=$("$quellix" --version 2>&1)
code=$?
if [ "$code" -ne 0 ] || ! [[ $version =~ ^quellix\ [0-9]+(\.[0-9]+)+$ ]]; then
  echo "FAIL: quellix --version printed \"$version\" and exited with $code, not \"quellix VERSION\" and 0"
  exit 1
fi
echo "version: $version"

work=$(mktemp -d)
export XDG_STATE_HOME="$work/state"  # the game's log file (every line) goes there
xvfb=""
game=""
finish() {
  [ -n "$game" ] && kill "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
fail() {
  echo "FAIL: $*"
  [ -s "$work/game.log" ] && { echo "-- the game printed:"; cat "$work/game.log"; }
  [ -s "$work/state/quellix-mordu/quellix.log" ] && { echo "-- its log:"; tail -n 40 "$work/state/quellix-mordu/quellix.log"; }
  exit 1
}

# Xvfb picks a free display number itself and writes it to the descriptor given.
Xvfb -displayfd 3 -screen 0 800x1400x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$work/display")"

# A desktop session names its message bus. Without one, libdbus (SDL connects to the session bus for
# input methods and the screen saver) tries to start one through the X server and leaks a kilobyte on
# the way, which LeakSanitizer would lay at the game's door.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=$work/no-session-bus}
"$quellix" --data-dir "$work/data" >"$work/game.log" 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --name '^Quellix Mordu$' | head -n1)
[ -n "$window" ] || fail "no window named Quellix Mordu appeared"
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
echo "window $window: ${WIDTH} x ${HEIGHT} at ${X},${Y} on display $DISPLAY"
# The desktop's task bar and window list show the game's own icon, not a blank one. The game sets it
# once its renderer is made, which may be just after the window is found. The listing is read whole:
# with pipefail, grep -q quitting at the first match would fail the pipe whenever xprop was still
# writing the larger icons (SIGPIPE).
has_icon() { xprop -id "$window" _NET_WM_ICON | grep "Icon (64 x 64)" >/dev/null; }
for _ in $(seq 200); do has_icon && break; sleep 0.05; done
has_icon || fail "the window has no 64 x 64 icon"

# The launcher names the window's class; desktop shells match the two to show one icon for both.
launcher="$(dirname "$0")/../../../packaging/com.quellix.mordu.desktop"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$launcher")
[ -n "$wm_class" ] || fail "the launcher $launcher has no StartupWMClass"
# WM_CLASS(STRING) = "instance", "class": both are the launcher's.
classes=$(xprop -id "$window" WM_CLASS)
[ "$classes" = "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" ] ||
  fail "the window's class is not the launcher's StartupWMClass $wm_class: $classes"
echo "class: $classes"

shot="$work/window.png"
# Canvas pixel (x from the left, y from the top of the 720 x 1280 canvas) to screen coordinates: the
# window shows the canvas scaled to fit, letterboxed.
at() {
  awk -v cx="$1" -v cy="$2" -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    s = w / 720; if (h / 1280 < s) s = h / 1280
    printf "%d %d", x + (w - 720 * s) / 2 + cx * s, y + (h - 1280 * s) / 2 + cy * s }'
}
# The day board on a fresh store: the canvas background beside the board, an empty cell near its corner.
background="236 228 214"
empty_cell="217 208 193"
board_shown() {
  import -window root "$shot" 2>/dev/null || return 1
  has_colour 1x1+2+2 "0 0 0" &&
    has_colour "1x1+$((X + WIDTH / 25))+$((Y + HEIGHT / 2))" "$background" &&
    has_colour "20x20+$(at 161 386 | tr ' ' '+')" "$empty_cell"  # cell (1, 1), which the test never fills
}
wait_for_board() {
  for _ in $(seq 60); do board_shown && return 0; sleep 0.5; done
  return 1
}
keep_screenshot() {
  mkdir -p "$artifacts"
  cp "$shot" "$artifacts/$1" && echo "screenshot: $artifacts/$1"
}

wait_for_board || { keep_screenshot window-failed.png; fail "the board is not shown"; }
keep_screenshot window.png

# A player's press, moves and release, a few pixels at a time so the game sees a drag.
drag() {  # from-x from-y to-x to-y (canvas pixels)
  local steps=12 i
  # shellcheck disable=SC2046
  xdotool mousemove $(at "$1" "$2") mousedown 1
  for i in $(seq 1 $steps); do
    # shellcheck disable=SC2046
    xdotool mousemove $(at "$(( $1 + ($3 - $1) * i / steps ))" "$(( $2 + ($4 - $2) * i / steps ))")
    sleep 0.05
  done
  sleep 0.2
  xdotool mouseup 1
}
placed_cells() {
  sqlite3 "file:$work/data/prefs.db?mode=ro" \
    "SELECT count(*) FROM prefs WHERE key LIKE 'NumberImageSquare_%' AND CAST(value AS INTEGER) >= 0;" 2>/dev/null
}

# Play on the home panel, then the middle piece of the tray dragged onto the middle of the empty board
# (it floats 170 units above the finger, so the pointer ends below the board's centre). The board sits
# 55 units above the canvas's centre, lifted by the item bar under the tray.
# The Play button pops in a moment after the panel shows (at scale 0 it takes no press): tap it until
# the panel has gone.
play_shown() { import -window root "$shot" 2>/dev/null && has_colour "6x6+$(at 250 1009 | tr ' ' '+')" "118 201 112"; }
for _ in $(seq 20); do play_shown && break; sleep 0.25; done
for _ in $(seq 10); do
  # shellcheck disable=SC2046
  xdotool mousemove $(at 360 1009) click 1
  sleep 1
  play_shown || break
done
play_shown && fail "Play did not start the game"
drag 360 976 360 755
for _ in $(seq 40); do [ "$(placed_cells)" -gt 0 ] 2>/dev/null && break; sleep 0.25; done
cells=$(placed_cells)
[ "$cells" -gt 0 ] 2>/dev/null || { import -window root "$shot"; keep_screenshot window-failed.png; fail "the dragged piece did not land: no cell is filled in the store"; }
echo "dragged: a piece landed, $cells cells filled in the store"

# The keyboard plays as the mouse does: 3 lifts the tray's right piece over the board, the arrows carry
# it a cell at a time into the bottom right corner (they stop where the shape meets the board's edge,
# clear of the dragged piece in the middle), and Return lets it go there.
# shellcheck disable=SC2046
xdotool key --window "$window" --delay 25 3 $(printf 'Down Right %.0s' $(seq 9)) Return
for _ in $(seq 40); do [ "$(placed_cells)" -gt "$cells" ] 2>/dev/null && break; sleep 0.25; done
keyed=$(placed_cells)
[ "$keyed" -gt "$cells" ] 2>/dev/null || { import -window root "$shot"; keep_screenshot window-failed.png; fail "the piece carried with 3, the arrows and Return did not land: $keyed cells filled, as before"; }
echo "keys: a piece landed, $keyed cells filled in the store"
cells=$keyed
# Escape asks whether to quit, over the board: its blue panel, and the focus ring's yellow round No
# (the button the question starts on); Escape again answers No, and the board shows again.
quit_asked() {
  import -window root "$shot" 2>/dev/null && has_colour "1x1+$(at 150 600 | tr ' ' '+')" "72 135 206" &&
    has_colour "236x138+$(at 362 640 | tr ' ' '+')" "255 214 41"
}
xdotool key --window "$window" Escape
for _ in $(seq 20); do quit_asked && break; sleep 0.25; done
quit_asked || { keep_screenshot window-failed.png; fail "Escape did not ask whether to quit, with the focus on No"; }
keep_screenshot window-quit.png
xdotool key --window "$window" Escape
wait_for_board || { keep_screenshot window-failed.png; fail "the board is not shown again after Escape answered the quit question"; }
keep_screenshot window-played.png

ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }  # CPU time, user + system, in clock ticks
# Percent of one core the game used over `seconds`.
cpu_over() {
  local t0 t1
  t0=$(ticks)
  sleep "$1"
  t1=$(ticks)
  awk -v a="$t0" -v b="$t1" -v hz="$(getconf CLK_TCK)" -v s="$1" 'BEGIN { printf "%.1f", 100 * (b - a) / hz / s }'
}
idle=$(cpu_over 3)
rss=$(awk '/^VmRSS/ {print int($2 / 1024)}' "/proc/$game/status")
echo "idle: ${idle} % of a core, VmRSS ${rss} MB"
awk -v c="$idle" -v l="$idle_limit" 'BEGIN { exit !(c <= l) }' ||
  fail "idle, the window used ${idle} % of a core (at most ${idle_limit})"
if grep -Eq 'libLLVM|llvmpipe|swrast_dri' "/proc/$game/maps"; then
  fail "an OpenGL rasteriser on the CPU is loaded: $(grep -Eo '[^ ]*(libLLVM|swrast_dri)[^ ]*' "/proc/$game/maps" | sort -u | tr '\n' ' ')"
fi
[ "$rss_limit" -gt 0 ] && [ "$rss" -gt "$rss_limit" ] && fail "VmRSS ${rss} MB (at most ${rss_limit})"

xdotool windowunmap --sync "$window"
hidden=$(cpu_over 2)
echo "hidden: ${hidden} % of a core"
awk -v c="$hidden" 'BEGIN { exit !(c <= 10) }' || fail "hidden, the window used ${hidden} % of a core (at most 10)"
xdotool windowmap --sync "$window"
# Hidden during play, the game paused: its pause panel shows; Continue returns to the board.
sleep 1
import -window root "$shot" && keep_screenshot window-paused.png
# shellcheck disable=SC2046
xdotool mousemove $(at 360 545) click 1
wait_for_board || { keep_screenshot window-failed.png; fail "the board is not shown again after the window was mapped and Continue pressed"; }

"$send_close" "$window" || fail "cannot ask the window to close"
# A game that has ended is a zombie until waited for: its state is Z.
running() { [ -e "/proc/$game/stat" ] && [ "$(awk '{print $3}' "/proc/$game/stat")" != Z ]; }
for _ in $(seq 100); do running || break; sleep 0.1; done
running && fail "the game is still running 10 s after its window was closed"
wait "$game"
code=$?
game=""
[ "$code" -eq 0 ] || fail "the game exited with $code"

store="$work/data/prefs.db"
[ -f "$store" ] || fail "no store at $store"
check=$(sqlite3 "file:$store?mode=ro" "PRAGMA quick_check;" 2>&1)
[ "$check" = ok ] || fail "the store does not read back: $check"
rows=$(sqlite3 "file:$store?mode=ro" "SELECT count(*) FROM prefs;" 2>&1)
[ "$rows" -gt 0 ] 2>/dev/null || fail "the store holds no preferences: $rows"
[ "$(placed_cells)" -eq "$cells" ] || fail "the store lost the placed cells: $(placed_cells) instead of $cells"
echo "closed: exit code 0, store readable ($rows preferences, the $cells placed cells kept)"

# ---- Fullscreen and the remembered window ---------------------------------------------------------
# On a fresh X server with a window manager (openbox: fullscreen, resizing and placing a window are its
# work) and a screen wider than 1000 pixels, on a data folder of its own, on the 8 x 8 board (the
# window is a setting of prefs.db, not of a board's game):
#   1. F11 makes the window cover the screen, Alt+Enter gives it back its size; resized to 1000 x 700 and
#      moved, then made fullscreen again, it is closed;
#   2. restarted, it opens fullscreen, and Alt+Enter gives back the 1000 x 700 window at its place;
#   3. restarted once more, it opens as that window.
command -v openbox >/dev/null || { echo "skipped: openbox is not installed"; exit 77; }
command -v xwininfo >/dev/null || { echo "skipped: xwininfo is not installed"; exit 77; }
kill "$xvfb" 2>/dev/null
wait "$xvfb" 2>/dev/null
screen_w=1440
screen_h=900
: >"$work/display"
Xvfb -displayfd 3 -screen 0 ${screen_w}x${screen_h}x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; fail "the second Xvfb did not start"; }
export DISPLAY=":$(head -n1 "$work/display")"
# The number is written as the server starts listening; on a loaded machine it may take a moment more
# before it answers a client.
for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.1; done
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; finish' EXIT
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start: $(cat "$work/openbox.log")"

placed="$work/placed"
start_game() {
  "$quellix" --data-dir "$placed" --board 8 >"$work/game.log" 2>&1 &
  game=$!
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quellix Mordu$' | head -n1)
  [ -n "$window" ] || fail "no window named Quellix Mordu appeared"
  xdotool windowactivate --sync "$window" 2>/dev/null
}
# The window's inside as "WIDTHxHEIGHT+X+Y", where it is on the screen.
rect() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
    /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END { printf "%sx%s+%s+%s", w, h, x, y }'
}
is_fullscreen() { xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }
# wait_for CONDITION WHAT: up to 10 s.
wait_for() {
  for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done
  fail "$2 (the window is $(rect))"
}
covers_screen() { is_fullscreen && [ "$(rect)" = "${screen_w}x${screen_h}+0+0" ]; }
close_game() {
  "$send_close" "$window" || fail "cannot ask the window to close"
  for _ in $(seq 100); do running || break; sleep 0.1; done
  running && fail "the game is still running 10 s after its window was closed"
  wait "$game"
  local code=$?
  game=""
  [ "$code" -eq 0 ] || fail "the game exited with $code"
}
setting() { sqlite3 "file:$placed/$1?mode=ro" "SELECT value FROM prefs WHERE key = '$2';" 2>/dev/null; }

start_game
first=$(rect)
xdotool key F11
wait_for covers_screen "F11 did not make the window cover the ${screen_w} x ${screen_h} screen"
echo "F11: fullscreen, $(rect)"
xdotool key alt+Return
wait_for '! is_fullscreen && [ "$(rect)" = "$first" ]' "Alt+Enter did not give back the $first window"
echo "Alt+Enter: the window again, $(rect)"
xdotool windowsize --sync "$window" 1000 700
xdotool windowmove --sync "$window" 200 100
wait_for '[ "$(rect | cut -d+ -f1)" = 1000x700 ]' "the window was not resized to 1000 x 700"
kept=$(rect)
sleep 1  # the resize settles and is kept before fullscreen comes
xdotool key F11
wait_for covers_screen "F11 did not make the resized window fullscreen"
close_game
[ "$(setting prefs.db WindowWidth)x$(setting prefs.db WindowHeight)" = 1000x700 ] ||
  fail "prefs.db keeps the window as $(setting prefs.db WindowWidth) x $(setting prefs.db WindowHeight), not 1000 x 700"
[ "$(setting prefs.db WindowFullscreen)" = 1 ] || fail "prefs.db does not keep fullscreen"
[ -z "$(setting prefs-8x8.db WindowWidth)" ] || fail "the 8 x 8 board's store holds the window"
echo "kept: $kept, fullscreen, in prefs.db"

start_game
wait_for covers_screen "restarted, the game did not open fullscreen"
xdotool key alt+Return
wait_for '! is_fullscreen && [ "$(rect)" = "$kept" ]' "restarted, Alt+Enter did not give back the $kept window"
echo "restarted fullscreen; Alt+Enter: $(rect)"
close_game

start_game
wait_for '! is_fullscreen && [ "$(rect)" = "$kept" ]' "restarted windowed, the window did not come back as $kept"
echo "restarted windowed: $(rect)"
close_game
