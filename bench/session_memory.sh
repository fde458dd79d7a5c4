#!/usr/bin/env bash
# Peak memory of a scripted session of the real program: about 2000 headless frames through the
# dressing view, the room view and the store (bench/session.jsonl), on a fresh data folder.
# usage: bench/session_memory.sh PATH/TO/dresscat      (needs GNU time, Debian package "time")
# Prints: "peak <MiB> MiB, <seconds> s CPU".
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
report=$(mktemp)
/usr/bin/time -f "%M %U %S" -o "$report" "$program" --headless --automation --data-dir "$data" --language en \
  < "$here/session.jsonl" > /dev/null 2>&1
awk '{ printf "peak %.1f MiB, %.2f s CPU\n", $1 / 1024, $2 + $3 }' "$report"
rm -f "$report"
