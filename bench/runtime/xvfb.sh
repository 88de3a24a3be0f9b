# Sourced by the window benchmarks: starts a virtual X server for them.
# open_bench_display NAME [SIGNAL]: a work folder ($work) and the X server in it; at exit the game the
# script started ($game, stopped with SIGNAL, default KILL), the X server and the folder go. The game's
# log file goes into the work folder too (game_log).
open_bench_display() {
  work=$(mktemp -d)
  export XDG_STATE_HOME="$work/state"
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

# game_log: the game's whole log, every line of every level, the file it rolled over from first.
game_log() {
  cat "$XDG_STATE_HOME/quellix-mordu/quellix.log.1" "$XDG_STATE_HOME/quellix-mordu/quellix.log" 2>/dev/null || true
}

# error_lines FILE STOPPED: the lines that are errors of the game's stderr in FILE and of its log file
# (the terminal leaves out the diagnostic lines the log file keeps): every line but the log's info and
# warning lines, the expected stop line STOPPED, and the game's own notes at error level.
error_lines() {
  local notes='Show Banner|Not enough time|Init Ads|Init Completed|Load Completed: Interstitial_Android|Load Completed: Rewarded_Android|Reload Banner|Reload Inter|Reload Video'
  { cat "$1"; game_log; } | grep -v -x -F -e "$2" | grep -v -E "\] \[quellix\] \[(info|warning)\] " |
    grep -v -E "\] \[quellix\] \[error\] ($notes)\$" || true
}

# stop_autoplay: SIGTERM to the autoplay game ($game), then its end awaited: sets alive (1 when it was
# still running to take the signal) and status (its exit status), and clears $game.
stop_autoplay() {
  alive=0
  kill -TERM "$game" 2>/dev/null && alive=1
  status=0
  wait "$game" || status=$?
  game=""
}

# has_colour WxH+X+Y "R G B": whether any pixel of that rectangle of the screenshot $shot is within 8 of
# the colour in every channel.
has_colour() {
  convert "$shot" -crop "$1" -depth 8 txt:- | awk -v e="$2" '
    BEGIN { split(e, want, " ") }
    /\(/ {
      i = index($0, "("); j = index($0, ")"); split(substr($0, i + 1, j - i - 1), got, ",")
      ok = 1
      for (k = 1; k <= 3; ++k) if (got[k] - want[k] > 8 || want[k] - got[k] > 8) ok = 0
      if (ok) found = 1
    }
    END { exit !found }'
}
