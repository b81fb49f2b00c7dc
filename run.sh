#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it: starts the services and the table server,
# opens the window, and stops what it started when the window closes.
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

# Last first, so that the table server can still settle with the services.
started=()
stop_all() {
  for pid in "${started[@]}"; do
    kill "$pid" 2>/dev/null && wait "$pid" || true
  done
}
trap stop_all EXIT
trap exit INT TERM

# start NAME COMMAND...: runs it in the background, out of reach of Ctrl-C, until it listens.
start() {
  local log=$data/$1.log
  shift
  : >"$log"
  setsid "$@" >>"$log" 2>&1 &
  started=("$!" "${started[@]}")
  until grep 'listening on' "$log" >&2; do
    kill -0 "$!" 2>/dev/null || fail "$(tail -n 1 "$log")"
    sleep 0.1
  done
}

# Whoever holds the lock runs the servers; a later window joins them.
exec {lock}>"$data/run.lock"
if flock --nonblock "$lock"; then
  start services build/bin/rummy-services --data-dir "$data/services" --port "$port" \
    --rooms-port $((port + 2))
  start server build/bin/rummy server --data-dir "$data/server" --port $((port + 1)) \
    --services "$services" --credential-file "$data/services/table-server.credential"
fi

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  say "There is no display. From one, play with: ./run.sh --data-dir '$data' --port $port"
  say "Ctrl-C stops the servers."
  wait
  exit
fi
build/bin/rummy --data-dir "$data/phones/$phone" --services "$services" --server "$server" \
  --rooms "$rooms" \
  --sms-outbox "$data/services/outbox.jsonl" "${options[@]}" {lock}>&- &
started=("$!" "${started[@]}")
wait "$!"
