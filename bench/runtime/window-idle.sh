#!/usr/bin/env bash
# What the game window costs while nobody plays: opens it on a virtual X server (Xvfb, no vsync), lets
# it settle, then prints the share of one core it used over a window of seconds and its resident memory.
# Usage: bench/runtime/window-idle.sh [QUELLIX] [RUNS] [SETTLE_S] [MEASURE_S] [RSS_AT_S]
#   defaults: build/release/app/quellix, 3 runs, 10 s settle, 10 s measured, memory read at 60 s.
# One line per run, then the medians. Needs Xvfb (package xvfb).
set -euo pipefail
cd "$(dirname "$0")/../.."
quellix=${1:-build/release/app/quellix}
runs=${2:-3}
settle=${3:-10}
measure=${4:-10}
rss_at=${5:-60}
command -v Xvfb >/dev/null || { echo "window-idle: Xvfb is not installed (package xvfb)" >&2; exit 2; }

source "$(dirname "$0")/xvfb.sh"
open_bench_display window-idle TERM

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # utime + stime, in clock ticks
hz=$(getconf CLK_TCK)
cpus=()
rsss=()
for run in $(seq "$runs"); do
  rm -rf "$work/data"
  DISPLAY=":$display" "$quellix" --data-dir "$work/data" >"$work/out.log" 2>&1 &
  game=$!
  sleep "$settle"
  t0=$(ticks "$game")
  sleep "$measure"
  t1=$(ticks "$game")
  cpu=$(awk -v a="$t0" -v b="$t1" -v hz="$hz" -v s="$measure" 'BEGIN { printf "%.1f", 100 * (b - a) / hz / s }')
  rest=$((rss_at - settle - measure))
  [ "$rest" -gt 0 ] && sleep "$rest"
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$game/status")
  kill "$game"
  wait "$game" || true
  game=""
  echo "run $run: cpu ${cpu} % of a core (${settle}-$((settle + measure)) s), VmRSS $((rss / 1024)) MB at ${rss_at} s"
  cpus+=("$cpu")
  rsss+=("$((rss / 1024))")
done
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
echo "median: cpu $(median "${cpus[@]}") % of a core, VmRSS $(median "${rsss[@]}") MB"
