#!/usr/bin/env bash
# Times the way from Play to the table view on loopback: starts the services and the table server
# in a folder of their own, then runs join-bench for each kind of table, with the machine's load
# average before and after each.
#
#   bench/join_times.sh [JOINS [JOIN-BENCH OPTIONS...]]    e.g. 5 --seats 6
#
# Needs a build of rummy, rummy-services and join-bench in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
joins=${1:-20}
shift || true
root=$(mktemp -d)
port=$((20000 + RANDOM % 20000))
env -u DISPLAY ./run.sh --data-dir "$root" --port "$port" >"$root/servers.out" 2>&1 &
servers=$!
end() {
  kill "$servers" 2>/dev/null && wait "$servers" || true
  rm -rf "$root"
}
trap end EXIT
until grep -q 'rummy server: listening' "$root/servers.out"; do
  kill -0 "$servers" 2>/dev/null || { cat "$root/servers.out" >&2 && exit 1; }
  sleep 0.2
done

for mode in points deals pool; do
  echo "$mode, $joins joins, load $(cut -d' ' -f1-3 /proc/loadavg)"
  QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software build/bin/join-bench --joins "$joins" \
    --mode "$mode" --services "http://127.0.0.1:$port" --server "ws://127.0.0.1:$((port + 1))" \
    "$@" 2>/dev/null
  echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
done
