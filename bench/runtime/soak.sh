#!/usr/bin/env bash
# A long run of the bot, headless: one quellix plays GAMES whole games on a fresh data folder, and the
# process's resident memory is read as every hundredth game ends. A game that keeps memory it no longer
# needs shows as a rising column; the run fails when the last reading is more than GROWTH_KIB above the
# reading at game 200 (the first ones still fill caches and pools), or when the bot's run itself fails
# (a scene fault, an error line in the log: see "Autoplay" in the README).
# Usage: bench/runtime/soak.sh [QUELLIX] [GAMES] [BOARD] [BOT] [SEED] [GROWTH_KIB]
#   defaults: build/release/app/quellix, 2000 games, board 8, the best bot, seed 1, 8192 KiB.
# Prints "games N rss_kib R" every 100 games, then the bot's summary line and the verdict.
set -euo pipefail
cd "$(dirname "$0")/../.."
quellix=${1:-build/release/app/quellix}
games=${2:-2000}
board=${3:-8}
bot=${4:-best}
seed=${5:-1}
growth=${6:-8192}

work=$(mktemp -d)
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkfifo "$work/out"

rss() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }

XDG_STATE_HOME="$work/state" SDL_AUDIODRIVER=dummy "$quellix" --headless --data-dir "$work/data" --autoplay "$games" --board "$board" \
  --bot "$bot" --seed "$seed" >"$work/out" 2>"$work/errors" &
game=$!
ended=0
baseline=""
last=""
summary=""
while IFS= read -r line; do
  case $line in
    '{"game":'*)
      ended=$((ended + 1))
      if ((ended % 100 == 0)); then
        last=$(rss "$game")
        ((ended == 200)) && baseline=$last
        echo "games $ended rss_kib $last"
      fi ;;
    '{"games":'*) summary=$line ;;
  esac
done <"$work/out"
status=0
wait "$game" || status=$?
game=""
echo "$summary"
if ((status != 0)); then
  echo "soak: quellix exited with $status after $ended games:" >&2
  cat "$work/errors" >&2
  echo "soak: the end of its log:" >&2
  tail -n 20 "$work/state/quellix-mordu/quellix.log" >&2 2>/dev/null
  exit 1
fi
if [ -n "$baseline" ] && ((last - baseline > growth)); then
  echo "soak: resident memory grew from $baseline KiB at game 200 to $last KiB at game $ended" >&2
  exit 1
fi
echo "soak: $ended games, resident memory ${baseline:-$last} KiB at game 200, $last KiB at the end"
