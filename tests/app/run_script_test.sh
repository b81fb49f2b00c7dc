#!/usr/bin/env bash
# run.sh with several windows of one data folder: the servers live while any window is open,
# whichever window started them, and the last window to close, or to be stopped with Ctrl-C,
# stops them.
#
#   run_script_test.sh SOURCE_FOLDER PROGRAM_FOLDER
#
# It runs the project's run.sh from a copy whose build step is left out and whose programs are
# those of the tested build, with windows on the offscreen platform. Closing a window is its
# program ending, which is all that run.sh sees, whether the player closed it or the program
# quit because the same account signed in elsewhere.
set -euo pipefail
set -m # Each window in a process group of its own, as in a terminal, so that Ctrl-C reaches it.
source=$(realpath "$1") programs=$(realpath "$2")
root=$(mktemp -d)
data=$root/data

checks=0 failures=0
check() {
  local what=$1
  shift
  checks=$((checks + 1))
  if "$@"; then return; fi
  failures=$((failures + 1))
  printf 'FAILED: %s\n' "$what"
}

# Waits up to a minute for a condition; the programs may run under the sanitizers.
until_true() {
  local tries=600
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

# The processes that listen on the services' and the table server's ports, whoever started them.
pids_of_servers() {
  local at
  for at in "$port" $((port + 1)); do
    ss -ltnpH "sport = :$at" | grep -o 'pid=[0-9]*' | head -n 1 | cut -d= -f2
  done
}
servers_alive() { [ "$(pids_of_servers | wc -l)" = 2 ]; }
servers_gone() {
  local pid
  for pid in $1; do ! kill -0 "$pid" 2>/dev/null || return 1; done
  [ -z "$(pids_of_servers)" ]
}
listening() { grep -q 'rummy server: listening on' "$data/server.log" 2>/dev/null; }

declare -A scripts
# open NAME: one more window, of the phone NAME, through its own run.sh.
open() {
  QT_QPA_PLATFORM=offscreen "$root/run.sh" --data-dir "$data" --port "$port" --phone "$1" \
    >>"$root/$1.out" 2>&1 &
  scripts[$1]=$!
}
window_of() { pgrep -P "${scripts[$1]}" -f "phones/$1" 2>/dev/null || true; }
window_open() { [ -n "$(window_of "$1")" ]; }
script_ended() { ! kill -0 "${scripts[$1]}" 2>/dev/null; }
close() { kill "$(window_of "$1")" && until_true script_ended "$1"; }
interrupt() { kill -INT -- "-${scripts[$1]}" && until_true script_ended "$1"; }

end() {
  local status=$? name
  for name in "${!scripts[@]}"; do kill -- "-${scripts[$name]}" 2>/dev/null || true; done
  # Whatever the checks left running.
  for pid in $(pids_of_servers); do kill "$pid" 2>/dev/null || true; done
  until_true servers_gone "" || true
  if [ "$failures" -gt 0 ] || [ "$status" != 0 ]; then tail -n 5 "$root"/*.out "$data"/*.log >&2 || true; fi
  rm -rf "$root"
}
trap end EXIT

cp "$source/run.sh" "$root/"
mkdir -p "$root/tools" "$root/build"
ln -s "$programs" "$root/build/bin"
cat >"$root/tools/setup.sh" <<'EOF'
say() { printf '%s\n' "$*" >&2; }
fail() { say "$(basename "$0"): $*"; exit 1; }
install_missing_packages() { :; }
build() { :; }
EOF
# Below the ports that the system hands out to outgoing connections, which other tests hold.
port=$((20000 + RANDOM % 12000))

# The order that once failed: the first window closes while the second is open.
open first
check "the first window opens" until_true window_open first
check "the first window starts the servers" until_true listening
check "the servers run while the first window is open" servers_alive
first_servers=$(pids_of_servers)
open second
check "a second window opens while the first is open" until_true window_open second
check "the second window starts no servers of its own" test "$(pids_of_servers)" = "$first_servers"
close first
check "closing the first window ends its run.sh" script_ended first
check "the servers outlive the first window while the second is open" servers_alive
check "they are still the same servers" test "$(pids_of_servers)" = "$first_servers"

# Ctrl-C on a window that is not the last leaves the servers to the others.
open third
check "a third window opens after the first closed" until_true window_open third
interrupt third
check "Ctrl-C closes its window" test -z "$(window_of third)"
check "Ctrl-C on one of two windows leaves the servers running" servers_alive

close second
check "the last window to close stops the servers" until_true servers_gone "$first_servers"

# A window alone starts them again, and Ctrl-C on it, the last, stops them.
open fourth
check "a window opened alone starts the servers again" until_true servers_alive
check "and its window opens" until_true window_open fourth
again=$(pids_of_servers)
interrupt fourth
check "Ctrl-C on the last window stops the servers" until_true servers_gone "$again"

printf '%d passed, %d failed\n' $((checks - failures)) "$failures"
[ "$failures" = 0 ]
