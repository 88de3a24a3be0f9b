#!/usr/bin/env bash
# A long run of the bot in the real window, on a virtual X server (Xvfb): it plays at the game's own pace
# (`--autoplay 1000000 --seed 1`, no --headless) on a fresh data folder for MINUTES, its resident memory
# read every minute; then it is stopped with SIGTERM, as a session manager stops it. The game then ends
# cleanly and says "quellix: autoplay: stopped after N of 1000000 games" with exit code 1: that is the
# expected end, any other is a crash or a fault. The run fails on that, on an error line in the game's
# stderr or its log file (the game's own notes, README "Autoplay", are not errors), or when the last
# memory reading is more than GROWTH_KIB above the first one taken once WARM_GAMES games have ended (the
# first game over, its panel and its ads still fill caches and pools); a run too short for that many
# games has no such check.
# Usage: bench/runtime/window-soak.sh [QUELLIX] [MINUTES] [BOARD] [GROWTH_KIB] [WARM_GAMES]
#   defaults: build/release/app/quellix, 30 minutes, board 8, 8192 KiB, 2 games.
# Prints "minute M rss_kib R games G" every minute, then the games played, the frame times (from the game's
# --frame-times file: work from a frame's start to its present, interval between presents) and the verdict.
# Needs Xvfb (package xvfb).
set -euo pipefail
cd "$(dirname "$0")/../.."
quellix=${1:-build/release/app/quellix}
minutes=${2:-30}
board=${3:-8}
growth=${4:-8192}
warm=${5:-2}
command -v Xvfb >/dev/null || { echo "window-soak: Xvfb is not installed (package xvfb)" >&2; exit 2; }

source "$(dirname "$0")/xvfb.sh"
open_bench_display window-soak

# A desktop session names its message bus. Without one, libdbus (SDL connects to the session bus for input
# methods and the screen saver) tries to start one through the X server and leaks a kilobyte on the way,
# which LeakSanitizer, in a sanitized build, would report as the game's at exit.
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=$work/no-session-bus}

rss() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
games() { grep -c '^{"game":' "$work/out" || true; }

DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$quellix" --data-dir "$work/data" --board "$board" \
  --autoplay 1000000 --seed 1 --frame-times "$work/times.json" >"$work/out" 2>"$work/errors" &
game=$!
baseline=""
since=""
last=""
for minute in $(seq "$minutes"); do
  # A look every second, so that a crash is seen when it happens, not at the end.
  for _ in $(seq 60); do
    kill -0 "$game" 2>/dev/null || break 2
    sleep 1
  done
  last=$(rss "$game")
  ended=$(games)
  if [ -z "$baseline" ] && ((ended >= warm)); then
    baseline=$last
    since=$minute
  fi
  echo "minute $minute rss_kib $last games $ended"
done
stop_autoplay
played=$(games)
echo "games played: $played"
[ -s "$work/times.json" ] && echo "frame times (ms): $(cat "$work/times.json")"

stopped="quellix: autoplay: stopped after $played of 1000000 games"
errors=$(error_lines "$work/errors" "$stopped")
warnings=$(game_log | grep -c '\] \[quellix\] \[warning\] ' || true)
echo "error lines: $(grep -c . <<<"$errors" || true), warning lines: $warnings"

failed=0
if ((alive == 0)); then
  echo "window-soak: quellix ended by itself after $played games (exit status $status)" >&2
  failed=1
elif ((status != 1)) || ! grep -q -x -F "$stopped" "$work/errors"; then
  echo "window-soak: quellix exited with $status after SIGTERM, not with 1 and \"$stopped\"" >&2
  failed=1
fi
if [ -n "$errors" ]; then
  echo "window-soak: error lines in the game's stderr and log:" >&2
  head -n 20 <<<"$errors" >&2
  failed=1
fi
if [ -n "$baseline" ]; then
  echo "memory: $baseline KiB at minute $since (once $warm games had ended), $last KiB at minute $minute"
  if ((last - baseline > growth)); then
    echo "window-soak: resident memory grew by $((last - baseline)) KiB, more than $growth KiB" >&2
    failed=1
  fi
else
  echo "memory: fewer than $warm games ended, no growth check"
fi
[ -s "$work/times.json" ] || { echo "window-soak: no frame times written" >&2; failed=1; }
((failed == 0)) && echo "window-soak: ok"
exit "$failed"
