#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshot, docs/screenshot.png: the game on a private X
# server (Xvfb, 1024x768, with openbox for the window frame) in the middle of a
# game: three pairs found, the clock at some seconds and one more tile turned,
# the window captured with its frame.
#
# Usage: scripts/screenshot.sh [path/to/velturine [path/to/screenshot.png]]
# Builds nothing: give it a built executable (default build/release/app/velturine).
# Needs Xvfb, openbox, xdotool, xwininfo and xprop (x11-utils), and ImageMagick.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
exe=${1:-$root/build/release/app/velturine}
out=${2:-$root/docs/screenshot.png}
deadline_s=20

fail() {
  echo "screenshot: $*" >&2
  exit 1
}

[[ -x $exe ]] || fail "no executable at $exe (build it: cmake --preset release && cmake --build --preset release)"
for tool in Xvfb openbox xdotool xwininfo xprop import convert; do
  command -v "$tool" >/dev/null || fail "$tool is missing"
done

work=$(mktemp -d)
pids=()
cleanup() {
  local pid i
  # The game first, then the window manager, then the server they talk to.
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

# Everything the session writes (openbox's and the game's settings) stays in
# the temporary directory.
export XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache XDG_DATA_HOME=$work/data
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
  QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI WAYLAND_DISPLAY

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

QT_QPA_PLATFORM=xcb "$exe" >"$work/velturine.log" 2>&1 &
game=$!
pids+=("$game")

window=
find_window() {
  kill -0 "$game" 2>/dev/null || fail "velturine ended early: $(cat "$work/velturine.log")"
  window=$(xdotool search --onlyvisible --name '^Velturine 1\.0$' 2>/dev/null | head -n 1)
  [[ -n $window ]]
}
wait_for "the window" find_window

# The window's absolute position; the menu bar is the top of Qt's window.
info=$(xwininfo -id "$window")
win_x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
win_y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
win_w=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
win_h=$(awk '/^ *Height:/ {print $NF}' <<<"$info")

shot=$work/root.png
grab_root() { import -window root "$shot"; }

# The client area's dark blue starts right below the menu bar: the first row
# of that blue down the window's left edge gives the menu bar's height.
menu=
measure_menu() {
  grab_root
  menu=$(convert "$shot" -crop "1x$win_h+$((win_x + 2))+$win_y" +repage -depth 8 txt:- |
    awk -F'[,:]' '/#0000A0/ { print $2; exit }')
  [[ -n $menu ]]
}
wait_for "the client area to be drawn" measure_menu

# Tile t's picture control: 109x79 at (8+136i+3, 16+104j+3) in the client area.
tile_box() {
  local i=$((($1 - 1) % 4)) j=$((($1 - 1) / 4))
  echo "109x79+$((win_x + 8 + 136 * i + 3))+$((win_y + menu + 16 + 104 * j + 3))"
}
tile_centre() {
  local i=$((($1 - 1) % 4)) j=$((($1 - 1) / 4))
  echo "$((win_x + 8 + 136 * i + 57)) $((win_y + menu + 16 + 104 * j + 42))"
}
tile_mean() { convert "$shot" -crop "$(tile_box "$1")" +repage -format '%[fx:mean]' info:; }
tile_signature() { convert "$shot" -crop "$(tile_box "$1")" +repage -scale 8x8! -depth 8 rgb:- | od -An -tx1 | tr -d ' \n'; }

# The deal lands the backs on all twelve tiles; until then they are black.
dealt() {
  grab_root
  local t
  for t in {1..12}; do
    awk -v m="$(tile_mean "$t")" 'BEGIN { exit !(m > 0.02) }' || return 1
  done
}
wait_for "the deal" dealt
# The shuffle deals ten times, a new back each time; once the back holds still
# for a few deals, the board is the one to play.
settled() {
  local before
  before=$(tile_signature 1)
  sleep 0.35
  grab_root
  [[ $(tile_signature 1) == "$before" ]]
}
wait_for "the shuffle to end" settled

back=$(tile_signature 1)

# Turns tile $1 and prints its face once it shows.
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
  echo "$sig"
}

# Plays with a perfect memory until three pairs are found: a known pair is
# taken first, otherwise an unseen tile, then its partner if it was seen.
declare -A seen=()  # tile -> face, for tiles seen but not matched
declare -A matched=()
unseen() {
  local t
  for t in {1..12}; do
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
pairs=0
started=$SECONDS
while ((pairs < 3)); do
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
# Some seconds on the clock, then one more tile turned, caught at once.
while ((SECONDS - started < 12)); do sleep 0.2; done
turn "$(unseen)" >/dev/null

# The window with its frame, as openbox draws it.
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
  sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p')
[[ -n ${bottom:-} ]] || fail "openbox gave no frame extents"
mkdir -p "$(dirname "$out")"
convert "$shot" -crop "$((win_w + left + right))x$((win_h + top + bottom))+$((win_x - left))+$((win_y - top))" \
  +repage -strip -define png:compression-level=9 -define png:exclude-chunks=date,time "$out"
echo "screenshot: wrote $out ($(stat -c %s "$out") bytes)"
