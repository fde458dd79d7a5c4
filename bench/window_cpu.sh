#!/usr/bin/env bash
# CPU a window program uses, in percent of one core, measured from /proc over a span of wall
# time after it has settled, inside a virtual display (Xvfb). The program's child processes
# count too (a command run through a shell pipeline).
# usage: bench/window_cpu.sh SETTLE_SECONDS SPAN_SECONDS COMMAND [ARG...]
# Prints: "<percent> % of a core over <span> s".
set -euo pipefail
settle=$1 span=$2
shift 2
display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY=$display SDL_AUDIODRIVER=dummy "$@" >/dev/null 2>&1 &
pid=$!
tree() {
  local p=$1
  echo "$p"
  for c in $(ps -o pid= --ppid "$p" 2>/dev/null); do tree "$c"; done
}
ticks() {
  local sum=0
  for p in $(tree "$pid"); do
    [ -r "/proc/$p/stat" ] && sum=$((sum + $(awk '{print $14 + $15}' "/proc/$p/stat" 2>/dev/null || echo 0)))
  done
  echo "$sum"
}
sleep "$settle"
start=$(ticks)
sleep "$span"
end=$(ticks)
hz=$(getconf CLK_TCK)
for p in $(tree "$pid"); do kill "$p" 2>/dev/null || true; done
wait "$pid" 2>/dev/null || true
awk -v a="$start" -v b="$end" -v hz="$hz" -v s="$span" 'BEGIN { printf "%.1f %% of a core over %d s\n", (b - a) * 100 / hz / s, s }'
