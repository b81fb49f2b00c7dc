#!/usr/bin/env bash
# Measures the whole client's processor time, 30 s a screen, on a 1920 x 1080 window of a virtual
# display: with the renderer that the client chooses by itself, as run.sh starts it, or with
# `--renderer software`, Qt Quick's software renderer named outright. In the standard edition: the
# sign-in page, the lobby, the menu page, the table picker, a table of two with a computer player
# while both play, on the player's own turn before and after a pick, and between two rounds, after a
# drop, and a table of six with computer players
# while they play on without the dropped player; in the upright editions: the sign-in page, the
# lobby as it opens and with a decorated mode in front, and pages with nothing moving. It signs in
# as a guest, and clicks where those screens put their buttons at that size.
# Prints a share of one core, the frames drawn and the load average for each screen.
#
#   bench/client_cpu.sh [--edition standard|gavrinel|hesteray] [--renderer own|software]
#                       [DISPLAY_NUMBER] [SECONDS]
#
# Needs Xvfb, xdotool and ImageMagick's import, and a build of rummy and rummy-services in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
edition=standard
if [ "${1:-}" = --edition ]; then
  edition=${2:?--edition needs a name}
  shift 2
fi
case $edition in standard | gavrinel | hesteray) ;; *) echo "no edition $edition" >&2 && exit 2 ;; esac
renderer=own
if [ "${1:-}" = --renderer ]; then
  renderer=${2:?--renderer needs own or software}
  shift 2
fi
case $renderer in own) backend=() ;; software) backend=(QT_QUICK_BACKEND=software) ;;
  *) echo "no renderer $renderer" >&2 && exit 2 ;; esac
screen=:${1:-99} seconds=${2:-30}
root=$(mktemp -d)
# Below the ports that the system hands out to outgoing connections.
port=$((20000 + RANDOM % 12000))
export DISPLAY=$screen

Xvfb "$screen" -screen 0 1920x1080x24 >/dev/null 2>&1 &
display=$!
env -u DISPLAY ./run.sh --data-dir "$root" --port "$port" >"$root/servers.out" 2>&1 &
servers=$!
client=
end() {
  [ -n "$client" ] && kill "$client" 2>/dev/null
  # A script's background job ignores Ctrl-C, so the servers' run.sh is ended as a window is.
  kill "$servers" 2>/dev/null && wait "$servers" || true
  kill "$display" 2>/dev/null || true
  rm -rf "$root"
}
trap end EXIT
until grep -q 'rummy server: listening' "$root/servers.out"; do
  kill -0 "$servers" 2>/dev/null || { cat "$root/servers.out" >&2 && exit 1; }
  sleep 0.2
done

env "${backend[@]}" QT_LOGGING_RULES=qt.scenegraph.time.renderloop=true \
  build/bin/rummy --edition "$edition" --data-dir "$root/phones/bench" --services "http://127.0.0.1:$port" \
  --server "ws://127.0.0.1:$((port + 1))" --rooms "ws://127.0.0.1:$((port + 2))" \
  >"$root/client.log" 2>&1 &
client=$!
# The client's main window: the largest of its windows.
window_of_client() {
  local id
  for id in $(xdotool search --name . 2>/dev/null); do
    [ "$(xdotool getwindowpid "$id" 2>/dev/null)" = "$client" ] || continue
    echo "$(xdotool getwindowgeometry "$id" | grep -o '[0-9]*x[0-9]*' | cut -dx -f1) $id"
  done | sort -n | tail -n 1 | cut -d' ' -f2
}
until window=$(window_of_client) && [ -n "$window" ]; do sleep 0.2; done
echo "$edition edition, renderer: $renderer; $(grep -m1 'software renderer' "$root/client.log" || echo "the renderer as named")"
xdotool windowsize "$window" 1920 1080
sleep 3

ticks() { awk '{ print $14 + $15 }' "/proc/$client/stat"; }
frames() { grep -c 'Frame rendered' "$root/client.log" || true; }
# measure NAME [SECONDS]
measure() {
  local cpu_before frames_before span=${2:-$seconds}
  cpu_before=$(ticks) frames_before=$(frames)
  sleep "$span"
  printf '%-36s %5.1f %% of a core, %5d frames in %s s, load %s\n' "$1" \
    "$(echo "($(ticks) - $cpu_before) * 100 / $(getconf CLK_TCK) / $span" | bc -l)" \
    $(($(frames) - frames_before)) "$span" "$(cut -d' ' -f1-3 /proc/loadavg)"
}
click() { xdotool mousemove "$1" "$2" click 1 && sleep "${3:-3}"; }
# Whether the pixel at x y is the gold of a main button.
gold_at() {
  local rgb
  rgb=$(import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o 'srgb([0-9,]*)' | tr -dc '0-9,')
  IFS=, read -r r g b <<<"$rgb"
  [ "$r" -gt 200 ] && [ "$g" -gt 140 ] && [ "$g" -lt 220 ] && [ "$b" -lt 130 ]
}
# Waits until the Drop button lights up: the player's turn has begun.
await_my_turn() {
  local rgb
  for _ in $(seq 240); do
    rgb=$(import -window root -crop 1x1+60+905 -depth 8 txt:- | grep -o 'srgb([0-9,]*)' | tr -dc '0-9,')
    IFS=, read -r _ _ b <<<"$rgb"
    [ "$b" -gt 90 ] && return 0
    sleep 0.5
  done
  echo "no turn of the player's came" >&2 && return 1
}
# Presses Drop until the question comes, on the player's turn, and answers Yes.
drop_on_my_turn() {
  for _ in $(seq 120); do
    xdotool mousemove 158 920 click 1 && sleep 1
    if gold_at 1137 634; then click 1137 634 1 && return 0; fi
  done
  echo "no turn of the player's came to drop on" >&2 && return 1
}

measure "sign-in page"
case $edition in
  standard)
    click 1378 438 # Play as guest
    measure "lobby"
    click 69 894 # Menu
    measure "menu page"
    xdotool key Escape && sleep 1
    click 960 530 # the Points tile
    measure "table picker"
    click 1334 851 10 # Play, then the countdown and the deal
    measure "table of two, playing"
    # Half of a 40 s turn each: untouched, then with the card from the closed deck in the hand.
    await_my_turn
    measure "table of two, own turn" 15
    click 850 415 1 # the closed deck
    measure "table of two, own turn, picked" 15
    drop_on_my_turn
    sleep 8 # the result, then its score card until the next round's countdown ends
    measure "table of two, between rounds" 20
    click 1661 690 4 # Leave table, from the score card
    click 960 530    # the Points tile
    click 1706 293 1 # six players
    click 1334 851 45 # Play, then the computer players take the seats, and the deal
    drop_on_my_turn
    sleep 3
    measure "table of six, the others playing"
    ;;
  gavrinel)
    click 959 644 # Play as guest
    measure "lobby, Practice in front"
    click 1187 343 # the Points card, to the front: its band of light
    measure "lobby, Points in front"
    click 960 1019 # the wallet tab
    measure "wallet tab"
    click 1159 1019 # the profile tab
    measure "profile tab"
    ;;
  hesteray)
    click 959 644 # Play as guest
    measure "lobby"
    click 959 1028 # the bank tab
    measure "bank tab"
    click 1124 1030 # Settings
    measure "settings"
    ;;
esac
