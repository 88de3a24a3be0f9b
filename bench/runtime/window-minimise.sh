#!/usr/bin/env bash
# The bot in the real window while the player keeps leaving it: on a virtual X server (Xvfb) with a window
# manager (openbox, which iconifies and restores windows as a desktop does), the bot plays at the game's
# own pace (`--autoplay 1000000`) while this script minimises the window at random moments and restores
# it after a random time, for MINUTES. A restored game that shows its pause panel gets Continue pressed,
# as a player would (the bot waits while the pause panel shows). At the end the game is stopped with
# SIGTERM; the run passes when it then ends as expected (exit code 1, "quellix: autoplay: stopped after N
# of 1000000 games"), every game the bot began ended in a game over (the bot's own checks: a drop that
# misses, a tray that never comes, a game that ends wrongly stop it with an error), and no error line
# beyond the game's own notes appears.
# Usage: bench/runtime/window-minimise.sh [QUELLIX] [MINUTES] [BOARD] [SEED] [BOT]
#   defaults: build/release/app/quellix, 15 minutes, board 10, seed 1, the random bot (whose games are
#   short, so that many games and many of their game-over sequences meet a minimise).
# Prints every minute the games ended and the minimise/restore cycles so far, then the verdict.
# Needs Xvfb, openbox, xdotool and ImageMagick (packages xvfb, openbox, xdotool, imagemagick).
set -euo pipefail
cd "$(dirname "$0")/../.."
quellix=${1:-build/release/app/quellix}
minutes=${2:-15}
board=${3:-10}
seed=${4:-1}
bot=${5:-random}
for tool in Xvfb openbox xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "window-minimise: $tool is not installed" >&2; exit 2; }
done

source "$(dirname "$0")/xvfb.sh"
open_bench_display window-minimise TERM
export DISPLAY=":$display"
export DBUS_SESSION_BUS_ADDRESS=${DBUS_SESSION_BUS_ADDRESS:-unix:path=$work/no-session-bus}
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true; close_bench_display' EXIT
sleep 0.5

games() { grep -c '^{"game":' "$work/out" || true; }
SDL_AUDIODRIVER=dummy "$quellix" --data-dir "$work/data" --board "$board" --autoplay 1000000 --seed "$seed" --bot "$bot" \
  >"$work/out" 2>"$work/errors" &
game=$!
window=$(timeout 60 xdotool search --sync --name '^Quellix Mordu$' | head -n1)
[ -n "$window" ] || { echo "window-minimise: no window appeared" >&2; exit 1; }

shot="$work/shot.png"
# The pause panel's Continue, found in a screenshot (where the panel sits depends on the window's shape
# and on the banner): down the window's middle column, the first blue button below the navy panel's top;
# the pause panel is narrower than the game-over panel, whose navy reaches a tenth of the window in from its
# left edge on the button's row. Prints the button's screen x and y, or fails.
continue_button() {
  import -window root "$shot" 2>/dev/null || return 1
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local cx=$((X + WIDTH / 2)) y
  y=$(convert "$shot" -crop "1x$HEIGHT+$cx+$Y" -depth 8 txt:- | awk -v top="$Y" '
    /\(/ {
      split($1, xy, "[,:]"); i = index($0, "("); j = index($0, ")"); split(substr($0, i + 1, j - i - 1), c, ",")
      navy = c[1] < 40 && c[2] < 45 && c[3] > 40 && c[3] < 70
      blue = c[3] > 170 && c[1] < 130 && c[2] > 110 && c[2] < 190
      if (navy) panel = 1
      else if (panel && blue) { print top + xy[2] + 20; exit }
    }')
  [ -n "$y" ] || return 1
  has_colour "3x3+$((X + WIDTH / 10))+$y" "26 30 50" && return 1
  echo "$cx $y"
}
# A random duration in seconds, uniform in [low, high), from bash's generator seeded by SEED.
RANDOM=$seed
between() { awk -v a="$1" -v b="$2" -v r="$RANDOM" 'BEGIN { printf "%.2f", a + (b - a) * r / 32768 }'; }

cycles=0
continued=0
end=$((SECONDS + minutes * 60))
next_report=$((SECONDS + 60))
while ((SECONDS < end)); do
  kill -0 "$game" 2>/dev/null || break
  sleep "$(between 0.1 8)"
  kill -0 "$game" 2>/dev/null || break
  xdotool windowminimize --sync "$window" 2>/dev/null || xdotool windowminimize "$window" 2>/dev/null || true
  sleep "$(between 0.02 4)"
  kill -0 "$game" 2>/dev/null || break
  xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowmap "$window" 2>/dev/null || true
  cycles=$((cycles + 1))
  sleep 1
  if button=$(continue_button); then
    # shellcheck disable=SC2086
    xdotool mousemove $button click 1
    continued=$((continued + 1))
  fi
  if ((SECONDS >= next_report)); then
    echo "minute $(((SECONDS - end + minutes * 60) / 60)) games $(games) cycles $cycles continued $continued"
    next_report=$((SECONDS + 60))
  fi
done

stop_autoplay
played=$(games)
echo "games played: $played, minimise/restore cycles: $cycles, pause panels continued: $continued"

stopped="quellix: autoplay: stopped after $played of 1000000 games"
errors=$(error_lines "$work/errors" "$stopped")
failed=0
if ((alive == 0)); then
  echo "window-minimise: quellix ended by itself after $played games (exit status $status); its last lines:" >&2
  tail -n 20 "$work/errors" >&2
  failed=1
elif ((status != 1)) || ! grep -q -x -F "$stopped" "$work/errors"; then
  echo "window-minimise: quellix exited with $status after SIGTERM, not with 1 and \"$stopped\"" >&2
  failed=1
fi
if [ -n "$errors" ]; then
  echo "window-minimise: error lines in the game's stderr and log:" >&2
  head -n 20 <<<"$errors" >&2
  failed=1
fi
((played > 0)) || { echo "window-minimise: no game ended" >&2; failed=1; }
((failed == 0)) && echo "window-minimise: ok"
exit "$failed"
