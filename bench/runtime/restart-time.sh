#!/usr/bin/env bash
# How soon a player is back in the game after a crash: a headless bot plays on a data folder and is killed
# (SIGKILL) in the middle of a game; then, RUNS times, the window opens on that folder on a virtual X server
# (Xvfb), the time from launch to the first presented frame of the game scene is read from the game's own
# log line ("Window: first frame of scene 1 shown", shown with QUELLIX_LOG=info), and the window is killed
# again with SIGKILL, so every start is a start after a crash. Each start must show the restored game in
# that very frame: the game says, before the frame is drawn, what it shows ("Game: first frame shows N
# filled cells, score S"), and that line must come before the first-frame line and equal what the store
# held when the game started (read with sqlite3 from prefs.db), or the run fails.
# Usage: bench/runtime/restart-time.sh [QUELLIX] [RUNS] [PLAY_S]
#   defaults: build/release/app/quellix, 20 starts, 3 s of bot play before the first crash.
# One line per start, then the median and the slowest. Needs Xvfb (package xvfb) and sqlite3.
set -euo pipefail
cd "$(dirname "$0")/../.."
quellix=${1:-build/release/app/quellix}
runs=${2:-20}
play=${3:-3}
command -v Xvfb >/dev/null || { echo "restart-time: Xvfb is not installed (package xvfb)" >&2; exit 2; }
command -v sqlite3 >/dev/null || { echo "restart-time: sqlite3 is not installed (package sqlite3)" >&2; exit 2; }

source "$(dirname "$0")/xvfb.sh"
open_bench_display restart-time

SDL_AUDIODRIVER=dummy "$quellix" --headless --data-dir "$work/data" --autoplay 1000 --seed 7 >/dev/null 2>&1 &
game=$!
sleep "$play"
kill -KILL "$game"
wait "$game" 2>/dev/null || true
game=""

# What the store holds of the game in play, as the game's note says it: the filled cells of the 10 x 10
# board and the current score.
stored() {
  sqlite3 -readonly "$work/data/prefs.db" "SELECT 'Game: first frame shows ' ||
    (SELECT COUNT(*) FROM prefs WHERE key GLOB 'NumberImageSquare_[0-9]_[0-9]' AND CAST(value AS INTEGER) >= 0) ||
    ' filled cells, score ' || (SELECT value FROM prefs WHERE key = 'NowScore')"
}
expected=$(stored)
echo "the crashed game stored: ${expected#Game: first frame shows }"

now() { date +%H:%M:%S.%N; }  # local time, as the log writes it
seconds() { awk -F: '{printf "%.3f", $1 * 3600 + $2 * 60 + $3}' <<<"$1"; }
marker="Window: first frame of scene 1 shown"
times=()
for run in $(seq "$runs"); do
  # The game's redirection makes the log only once the background start has forked: the last run's
  # log must be gone first, or its marker would be read as this run's.
  rm -f "$work/log"
  launched=$(now)
  QUELLIX_LOG=info DISPLAY=":$display" SDL_AUDIODRIVER=dummy "$quellix" --data-dir "$work/data" >"$work/log" 2>&1 &
  game=$!
  for _ in $(seq 200); do grep -qs "$marker" "$work/log" && break; sleep 0.05; done
  line=$(grep -m1 "$marker" "$work/log" || true)
  [ -n "$line" ] || { echo "restart-time: start $run did not show the game scene in 10 s:" >&2; cat "$work/log" >&2; exit 1; }
  note=$(grep -n -m1 -F "Game: first frame shows" "$work/log" || true)
  at=$(grep -n -m1 -F "$marker" "$work/log" | cut -d: -f1)
  if [ -z "$note" ] || [ "${note%%:*}" -ge "$at" ] || [[ $note != *"] $expected" ]]; then
    echo "restart-time: start $run did not show the stored game in its first frame (expected \"$expected\" before \"$marker\"):" >&2
    cat "$work/log" >&2
    exit 1
  fi
  shown=$(sed -E 's/^\[[0-9-]+ ([0-9:.]+)\].*/\1/' <<<"$line")
  ms=$(awk -v a="$(seconds "$launched")" -v b="$(seconds "$shown")" 'BEGIN {printf "%d", (b - a) * 1000}')
  kill -KILL "$game"
  wait "$game" 2>/dev/null || true
  game=""
  [ "$(stored)" = "$expected" ] || { echo "restart-time: start $run changed the stored game: $(stored)" >&2; exit 1; }
  echo "start $run: game scene shown with the restored game ${ms} ms after launch"
  times+=("$ms")
done
sorted=$(printf '%s\n' "${times[@]}" | sort -n)
echo "median $(awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}' <<<"$sorted") ms, slowest $(tail -n1 <<<"$sorted") ms over $runs starts"
