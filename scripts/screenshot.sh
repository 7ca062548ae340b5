#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshot and the software centre's, from the game
# itself on a private X server (Xvfb, 1024x768, with openbox for the window
# frames), each window captured with its frame:
#   docs/screenshots/classic.png     the classic board in the middle of a game:
#                                    three pairs found, the clock at some seconds
#                                    and one more tile turned; also docs/screenshot.png
#   docs/screenshots/large.png       the Large 6 x 4 board with the Animals, five pairs found
#   docs/screenshots/best-times.png  the Best Times dialog of the classic board,
#                                    over a sample of finished games
#   docs/screenshots/german.png      the game in German on the Medium 4 x 4 board
#                                    with Food, its Game menu open
#   docs/screenshots/modern.png      the classic board in the modern look (Settings >
#                                    Modern Look): three pairs set aside, one card turned
#   docs/screenshots/modern-dark.png the same on a desktop that prefers the dark, as a
#                                    stand-in for its settings portal says
#                                    (scripts/appearance_portal.py, on a private bus)
# Each is at most 1000x700, as software centres show them.
#
# Usage: scripts/screenshot.sh [path/to/velturine [path/to/docs]]
# Builds nothing: give it a built executable (default build/release/app/velturine).
# Needs Xvfb, openbox, xdotool, xwininfo and xprop (x11-utils), and ImageMagick.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/release/app/velturine}
docs=${2:-$root/docs}
deadline_s=20

fail() {
  echo "screenshot: $*" >&2
  exit 1
}

[[ -x $exe ]] || fail "no executable at $exe (build it: cmake --preset release && cmake --build --preset release)"
for tool in Xvfb openbox xdotool xwininfo xprop import convert identify dbus-daemon; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done

work=$(mktemp -d)
pids=()
game=
stop_game() {
  [[ -n $game ]] || return 0
  kill "$game" 2>/dev/null || true
  wait "$game" 2>/dev/null || true
  game=
}
cleanup() {
  local pid i
  # The game first, then the window manager, then the server they talk to.
  stop_game
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    pid=${pids[i]}
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Runs "$@" until it succeeds or the deadline passes.
wait_for() {
  local what=$1
  shift
  local end=$((SECONDS + deadline_s))
  until "$@"; do
    ((SECONDS < end)) || fail "timed out waiting for $what"
    sleep 0.1
  done
}

# openbox's settings stay in the temporary directory; each game gets folders
# of its own there (start_game).
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
  QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI WAYLAND_DISPLAY
# English unless a shot asks for another language.
export LANG=C.UTF-8 LANGUAGE='' LC_ALL='' LC_MESSAGES=''

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
display_written() { [[ -s $work/display ]] || { kill -0 "${pids[0]}" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"; false; }; }
wait_for "Xvfb" display_written
DISPLAY=:$(head -n 1 "$work/display")
export DISPLAY

openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
wait_for "openbox" eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"'

shot=$work/root.png
grab_root() { import -window root "$shot"; }

# The geometry of window $1: sets <prefix>_x, _y, _w and _h.
window_geometry() {
  local info
  info=$(xwininfo -id "$1")
  printf -v "${2}_x" %s "$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")"
  printf -v "${2}_y" %s "$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")"
  printf -v "${2}_w" %s "$(awk '/^ *Width:/ {print $NF}' <<<"$info")"
  printf -v "${2}_h" %s "$(awk '/^ *Height:/ {print $NF}' <<<"$info")"
}

# Starts a game of its own folders, named $1, on a board of $2 columns and $3
# rows; the rest ("NAME=value") is its environment. A file $work/$1.ini, if
# there is one, is its record file; $work/$1.times its best times.
window='' columns='' tiles='' menu='' log=''
win_x='' win_y='' win_h='' # window_geometry also sets win_w
start_game() {
  local name=$1
  columns=$2 tiles=$(($2 * $3))
  shift 3
  local config=$work/$name/config data=$work/$name/data
  mkdir -p "$config" "$data/velturine"
  [[ ! -f $work/$name.ini ]] || cp "$work/$name.ini" "$config/velturine.ini"
  [[ ! -f $work/$name.times ]] || cp "$work/$name.times" "$data/velturine/best-times.txt"
  env XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$data" QT_QPA_PLATFORM=xcb "$@" \
    "$exe" >"$work/$name.log" 2>&1 &
  game=$!
  log=$work/$name.log
  wait_for "the window" find_window
  window_geometry "$window" win
  wait_for "the client area to be drawn" measure_menu
  wait_for "the deal" dealt
  wait_for "the shuffle to end" settled
  back=$(tile_signature 1)
  seen=() matched=()
}
find_window() {
  kill -0 "$game" 2>/dev/null || fail "velturine ended early: $(cat "$log")"
  window=$(xdotool search --onlyvisible --name '^Velturine 1\.0$' 2>/dev/null | head -n 1)
  [[ -n $window ]]
}

# The client area's dark blue starts right below the menu bar: the first row
# of that blue down the window's left edge gives the menu bar's height.
measure_menu() {
  grab_root
  menu=$(convert "$shot" -crop "1x$win_h+$((win_x + 2))+$win_y" +repage -depth 8 txt:- |
    awk -F'[,:]' '/#0000A0/ { print $2; exit }')
  [[ -n $menu ]]
}

# Tile t's picture control: 109x79 at (8+136i+3, 16+104j+3) in the client area.
tile_box() {
  local i=$((($1 - 1) % columns)) j=$((($1 - 1) / columns))
  echo "109x79+$((win_x + 8 + 136 * i + 3))+$((win_y + menu + 16 + 104 * j + 3))"
}
tile_centre() {
  local i=$((($1 - 1) % columns)) j=$((($1 - 1) / columns))
  echo "$((win_x + 8 + 136 * i + 57)) $((win_y + menu + 16 + 104 * j + 42))"
}
tile_mean() { convert "$shot" -crop "$(tile_box "$1")" +repage -format '%[fx:mean]' info:; }
tile_signature() { convert "$shot" -crop "$(tile_box "$1")" +repage -scale 8x8! -depth 8 rgb:- | od -An -tx1 | tr -d ' \n'; }

# The deal lands the backs on all the tiles; until then they are black.
dealt() {
  grab_root
  local t
  for ((t = 1; t <= tiles; t++)); do
    awk -v m="$(tile_mean "$t")" 'BEGIN { exit !(m > 0.02) }' || return 1
  done
}
# The shuffle deals ten times, a new back each time; once the back holds still
# for a few deals, the board is the one to play.
settled() {
  local before
  before=$(tile_signature 1)
  sleep 0.35
  grab_root
  [[ $(tile_signature 1) == "$before" ]]
}

# Turns tile $1 and prints its face once it shows; with $turn_s, once the
# card's turn of that many seconds has ended.
turn_s=
turn() {
  # shellcheck disable=SC2046 # the centre is two words, x and y
  xdotool mousemove $(tile_centre "$1") click 1
  local sig end=$((SECONDS + deadline_s))
  while :; do
    grab_root
    sig=$(tile_signature "$1")
    [[ $sig != "$back" ]] && break
    ((SECONDS < end)) || fail "tile $1 did not turn face up"
    sleep 0.05
  done
  if [[ -n $turn_s ]]; then
    sleep "$turn_s"
    grab_root
    sig=$(tile_signature "$1")
  fi
  echo "$sig"
}

# Plays with a perfect memory until $1 pairs are found: a known pair is taken
# first, otherwise an unseen tile, then its partner if it was seen.
declare -A seen=()  # tile -> face, for tiles seen but not matched
declare -A matched=()
unseen() {
  local t
  for ((t = 1; t <= tiles; t++)); do
    [[ -z ${matched[$t]:-} && -z ${seen[$t]:-} ]] && { echo "$t"; return; }
  done
  return 0
}
partner_of() { # a seen tile other than $1 whose face is $2
  local t
  for t in "${!seen[@]}"; do
    [[ $t != "$1" && ${seen[$t]} == "$2" ]] && { echo "$t"; return; }
  done
  return 0
}
known_pair() {
  local t u
  for t in "${!seen[@]}"; do
    u=$(partner_of "$t" "${seen[$t]}")
    [[ -n $u ]] && { echo "$t $u"; return; }
  done
  return 0
}
play_pairs() {
  local pairs=0 first second face
  while ((pairs < $1)); do
    read -r first second <<<"$(known_pair)"
    if [[ -n ${first:-} ]]; then
      turn "$first" >/dev/null
    else
      first=$(unseen)
      seen[$first]=$(turn "$first")
      second=$(partner_of "$first" "${seen[$first]}")
      [[ -n $second ]] || second=$(unseen)
    fi
    face=$(turn "$second")
    seen[$second]=$face
    if [[ ${seen[$first]} == "$face" ]]; then
      matched[$first]=1 matched[$second]=1
      unset "seen[$first]" "seen[$second]"
      pairs=$((pairs + 1))
      sleep 2 # the pair's blink: two flashes of 250 ms after the half-second judgement
    else
      sleep 0.8 # a non-pair turns face down half a second after the second tile
    fi
    first=
  done
}

# Writes window $1 with its frame, as openbox draws it, from the last grab to
# $2; what the grab shows over the window (an open menu) comes with it.
capture() {
  local left right top bottom x y w h
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS |
    sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p')
  [[ -n ${bottom:-} ]] || fail "openbox gave no frame extents"
  window_geometry "$1" cap
  # shellcheck disable=SC2154 # window_geometry sets cap_x, cap_y, cap_w and cap_h
  x=$((cap_x - left)) y=$((cap_y - top)) w=$((cap_w + left + right)) h=$((cap_h + top + bottom))
  ((w <= 1000 && h <= 700)) || fail "$(basename "$2"): ${w}x$h is larger than a software centre's 1000x700"
  mkdir -p "$(dirname "$2")"
  convert "$shot" -crop "${w}x$h+$x+$y" +repage -strip -define png:compression-level=9 \
    -define png:exclude-chunks=date,time "$2"
  echo "screenshot: wrote $2 (${w}x$h, $(stat -c %s "$2") bytes)"
}

# The classic board: three pairs, some seconds on the clock, then one more
# tile turned, caught at once.
start_game classic 4 3
started=$SECONDS
play_pairs 3
while ((SECONDS - started < 12)); do sleep 0.2; done
turn "$(unseen)" >/dev/null
capture "$window" "$docs/screenshots/classic.png"
cp "$docs/screenshots/classic.png" "$docs/screenshot.png"
echo "screenshot: wrote $docs/screenshot.png"
stop_game

# The Large board with the Animals, as the record file keeps a chosen board and set.
printf '[Game]\nBoard=6x4\n[Pictures]\nSet=animals\n' >"$work/large.ini"
start_game large 6 4
play_pairs 5
turn "$(unseen)" >/dev/null
capture "$window" "$docs/screenshots/large.png"
stop_game

# The Best Times dialog over a sample of finished classic games, in the file's
# own form; the top record matches the table's best.
printf '[TFprincipal]\ntoprecordname_Caption=Ana\ntoprecord_Caption=38\n' >"$work/best.ini"
{
  printf '# Velturine best times, version 1\n\n[4x3]\n'
  printf 'started\t11\nfinished\t9\ngiven-up\t1\nseconds-played\t560\nseconds-finished\t497\n'
  printf 'fewest-moves\t8\nrecent-times\t71 64 60 55 52 49 47 41 38\n'
  printf 'best\t%s\t%s\t%s\t%s\t%s\n' \
    38 8 Photos "2026-12-30 21:47" Ana \
    41 9 Photos "2026-12-29 18:05" Jonas \
    47 10 Animals "2026-12-27 20:12" Ana \
    49 11 Photos "2026-12-26 16:40" Léa \
    52 11 Food "2026-12-23 19:31" Jonas \
    55 12 Photos "2026-12-21 17:58" Mateo \
    60 13 Animals "2026-12-20 20:20" Léa \
    64 14 Photos "2026-12-18 12:09" Mateo \
    71 15 Food "2026-12-17 22:33" Ana
} >"$work/best.times"
start_game best 4 3
xdotool key --window "$window" alt+g
sleep 0.5
xdotool key t
dialog=
find_dialog() {
  dialog=$(xdotool search --onlyvisible --name '^Best Times$' 2>/dev/null | head -n 1)
  [[ -n $dialog ]]
}
wait_for "the Best Times dialog" find_dialog
sleep 1 # its chart and table drawn
grab_root
capture "$dialog" "$docs/screenshots/best-times.png"
stop_game

# German, on the Medium board with Food: four pairs, then the Game menu open.
printf '[Game]\nBoard=4x4\n[Pictures]\nSet=food\n' >"$work/german.ini"
start_game german 4 4 LANGUAGE=de LANG=de_DE.UTF-8
play_pairs 4
xdotool key --window "$window" alt+s
sleep 1 # the menu drawn
grab_root
capture "$window" "$docs/screenshots/german.png"
stop_game

# The modern look, turned on from the Settings menu on the classic board:
# three pairs set aside, then one more card turned, caught once it has turned.
# $1 names the shot; the rest is the game's environment.
modern_shot() {
  local name=$1
  shift
  start_game "$name" 4 3 "$@"
  xdotool key --window "$window" alt+s
  sleep 0.5
  xdotool key m
  sleep 1 # the look drawn
  grab_root
  back=$(tile_signature 1)
  turn_s=0.2 # past the turn, before a pair's glow half a second after the click
  play_pairs 3
  sleep 1 # the last pair set aside
  turn "$(unseen)" >/dev/null
  turn_s=
  capture "$window" "$docs/screenshots/$name.png"
  stop_game
}
modern_shot modern

# In the dark: a private session bus on which a stand-in portal says the
# desktop prefers it.
dbus-daemon --session --fork --print-address=4 --print-pid=5 4>"$work/bus" 5>"$work/bus.pid"
pids+=("$(cat "$work/bus.pid")")
bus=$(head -n 1 "$work/bus")
DBUS_SESSION_BUS_ADDRESS=$bus /usr/bin/python3 "$root/scripts/appearance_portal.py" 1 &
pids+=($!)
portal_up() {
  DBUS_SESSION_BUS_ADDRESS=$bus dbus-send --session --print-reply --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.freedesktop.portal.Desktop |
    grep -q true
}
wait_for "the stand-in portal" portal_up
modern_shot modern-dark DBUS_SESSION_BUS_ADDRESS="$bus"
