#!/usr/bin/env bash
# The chaos player's long form: JOBS processes play fresh seeds, in blocks of 5, on both boards in turn
# (10 minutes of game time each), until MINUTES of wall time have passed; every violation is shrunk (60 replays at most) and
# printed with its replay line. At the end it prints the seeds, runs, frames, actions and violations, per
# board, and fails when any run broke a check.
# Usage: bench/runtime/chaos-long.sh [CHAOS] [MINUTES] [JOBS] [FIRST_SEED]
#   defaults: build/release/tests/app/quellix_chaos, 60 (whole) minutes, the cores less one, seed 100000.
# The output of each job is kept in chaos-long-<job>.log in the folder named by CHAOS_LOG_DIR (default a
# temporary folder, printed).
set -uo pipefail
cd "$(dirname "$0")/../.."
chaos=${1:-build/release/tests/app/quellix_chaos}
minutes=${2:-60}
jobs=${3:-$(($(nproc) > 1 ? $(nproc) - 1 : 1))}
first=${4:-100000}
[ -x "$chaos" ] || { echo "chaos-long: no chaos player at $chaos (build the target quellix_chaos)" >&2; exit 2; }
logs=${CHAOS_LOG_DIR:-$(mktemp -d)}
mkdir -p "$logs"
echo "chaos-long: $jobs jobs for $minutes minutes from seed $first, logs in $logs"

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
deadline=$((SECONDS + minutes * 60))
block=5
run_job() {  # job number: seeds first + (round * jobs + job) * block, board 8 on even rounds
  local job=$1 round=0 seed board
  while ((SECONDS < deadline)); do
    seed=$((first + (round * jobs + job) * block))
    board=$((round % 2 == 0 ? 8 : 10))
    "$chaos" --board "$board" --seed "$seed" --seeds "$block" --seconds 600 --shrink-runs 60 --quiet 2>&1 |
      grep -v '\] \[quellix\] \[' >>"$logs/chaos-long-$job.log"
    round=$((round + 1))
  done
}
pids=()
for job in $(seq 0 $((jobs - 1))); do
  run_job "$job" &
  pids+=($!)
done
trap 'kill "${pids[@]}" 2>/dev/null' INT TERM
wait "${pids[@]}"

cat "$logs"/chaos-long-*.log | awk '
  /^chaos: seed [0-9]+, board [0-9]+: / {
    board = $5; sub(":", "", board)
    runs[board]++; frames[board] += $6
    match($0, /, [0-9]+ actions/); a = substr($0, RSTART + 2, RLENGTH - 10); acts[board] += a
  }
  /VIOLATION/ { violations++; name = $2; sub(",", "", name); kinds[name]++ }
  END {
    for (b in runs) printf "board %s: %d runs, %d frames (%.1f h of game time), %d actions\n", b, runs[b], frames[b], frames[b] / 60 / 3600, acts[b]
    printf "violations: %d\n", violations
    for (k in kinds) printf "  %s: %d\n", k, kinds[k]
    if (length(runs) == 0) { print "chaos-long: no run finished"; exit 1 }
    exit violations > 0
  }'
