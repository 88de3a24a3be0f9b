# Sourced by the window benchmarks: starts a virtual X server for them.
# open_bench_display NAME [SIGNAL]: a work folder ($work) and the X server in it; at exit the game the
# script started ($game, stopped with SIGNAL, default KILL), the X server and the folder go.
open_bench_display() {
  work=$(mktemp -d)
  xvfb=""
  game=""
  bench_stop_signal=${2:-KILL}
  trap close_bench_display EXIT
  start_xvfb "$1" "$work"
}
close_bench_display() {
  [ -n "$game" ] && kill -"$bench_stop_signal" "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}

# start_xvfb NAME WORK: Xvfb picks a free display number itself and writes it to the descriptor given;
# sets $xvfb (its pid, for the caller's cleanup) and $display, or says NAME's failure and exits 2.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 800x1400x24 -nolisten tcp 3>"$2/display" >"$2/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$2/display" ] && break; sleep 0.1; done
  [ -s "$2/display" ] || { echo "$1: Xvfb did not start" >&2; exit 2; }
  display=$(head -n1 "$2/display")
}

# error_lines FILE STOPPED: the lines of the game's stderr in FILE that are errors: every line but the
# log's info and warning lines, the expected stop line STOPPED, and the game's own notes at error level.
error_lines() {
  local notes='Show Banner|Not enough time|Init Ads|Init Completed|Load Completed: Interstitial_Android|Load Completed: Rewarded_Android|Reload Banner|Reload Inter|Reload Video'
  grep -v -x -F -e "$2" "$1" | grep -v -E "\] \[quellix\] \[(info|warning)\] " |
    grep -v -E "\] \[quellix\] \[error\] ($notes)\$" || true
}
