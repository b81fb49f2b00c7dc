#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it: starts the services and the table server,
# opens the window. The servers serve every window of the same data folder, and the last of them
# to close, or to be stopped with Ctrl-C, stops them.
#
#   ./run.sh                  play
#   ./run.sh --practice       play at the practice table instead
#   ./run.sh --phone NAME     one more player, with a device of their own
#   ./run.sh --data-dir DIR   keep accounts, wallets and logs in DIR
#   ./run.sh --port N         serve on the ports N to N + 2 (8470 to 8472)
#
# Any other option goes to build/bin/rummy.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")"
source tools/setup.sh

data=${XDG_DATA_HOME:-$HOME/.local/share}/rummy phone=main port=8470 options=()
while [ $# -gt 0 ]; do
  case $1 in
    -h | --help) sed -n '2,/^set /s/^# \?//p' run.sh && exit ;;
    --phone) phone=${2:?--phone needs a name} && shift ;;
    --data-dir) data=$(cd "$caller" && realpath -m "${2:?--data-dir needs a folder}") && shift ;;
    --port) port=${2:?--port needs a number} && shift ;;
    *) options+=("$1") ;;
  esac
  shift
done
[[ $phone =~ ^[[:alnum:]_-]+$ ]] || fail "a phone's name is made of letters and digits"
[[ $port =~ ^[1-9][0-9]*$ ]] || fail "a port is a number"
services=http://127.0.0.1:$port server=ws://127.0.0.1:$((port + 1)) rooms=ws://127.0.0.1:$((port + 2))

install_missing_packages
build default build rummy rummy-services
mkdir -p "$data"

# The servers belong to the data folder, not to the window that started them: every run.sh of the
# folder holds a shared lock on `windows` while it lives, and whoever leaves last stops them. A
# running pair holds `servers.lock` itself, so that a pid left by a crash is never taken for theirs.
exec {turn}>"$data/run.lock" {windows}>"$data/windows.lock"
servers=$data/servers.pid
child=

servers_running() { ! flock --nonblock "$data/servers.lock" true; }

stop_servers() {
  local pid
  servers_running || return 0
  # Last first, so that the table server can still settle with the services.
  for pid in $(tac "$servers" 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
  while servers_running; do sleep 0.1; done
  rm -f "$servers"
}

leave() {
  [ -n "$child" ] && kill "$child" 2>/dev/null && wait "$child" || true
  flock --unlock "$windows"
  flock "$turn"
  if flock --nonblock --exclusive "$windows"; then stop_servers; fi
}
trap leave EXIT
trap exit INT TERM

# start NAME COMMAND...: runs it in the background, out of reach of Ctrl-C and of this script's
# end, until it listens.
start() {
  local log=$data/$1.log pid
  shift
  : >"$log"
  setsid bash -c 'exec 9>>"$0" && flock --shared 9 && exec "$@"' "$data/servers.lock" "$@" \
    >>"$log" 2>&1 {turn}>&- {windows}>&- &
  pid=$!
  echo "$pid" >>"$servers"
  until grep 'listening on' "$log" >&2; do
    kill -0 "$pid" 2>/dev/null || fail "$(tail -n 1 "$log")"
    sleep 0.1
  done
}

# One window at a time starts or stops the servers.
flock "$turn"
flock --shared "$windows"
if ! servers_running; then
  : >"$servers"
  start services build/bin/rummy-services --data-dir "$data/services" --port "$port" \
    --rooms-port $((port + 2))
  start server build/bin/rummy server --data-dir "$data/server" --port $((port + 1)) \
    --services "$services" --credential-file "$data/services/table-server.credential"
fi
flock --unlock "$turn"

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  say "There is no display. From one, play with: ./run.sh --data-dir '$data' --port $port"
  say "Ctrl-C stops the servers once no window of this folder is open."
  sleep infinity &
  child=$!
  wait "$child"
  exit
fi
build/bin/rummy --data-dir "$data/phones/$phone" --services "$services" --server "$server" \
  --rooms "$rooms" \
  --sms-outbox "$data/services/outbox.jsonl" "${options[@]}" {turn}>&- &
child=$!
wait "$child"
