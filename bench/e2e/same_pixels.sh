#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Whether two builds of the game draw the same pixels: the first frame and each
# drop-down menu of the menu bar, opened with the keyboard, in each locale given.
#
# Usage: same_pixels.sh BUILD_BEFORE BUILD_AFTER [LOCALE ...]
#
# BUILD_* are build trees (app/velturine and share/games/velturine in them);
# the locales default to the ten languages of the game and C.UTF-8. Each build
# runs from a copy in which every picture of the shipped sets is one and the
# same, so that the random deals draw the same tiles. Screenshots of the whole
# screen of a private Xvfb (no window manager) are compared with ImageMagick;
# prints the pixels that differ in each and exits 1 when any do. With
# SAME_PIXELS_KEEP=DIR the screenshots are left in DIR, with an image of the
# differences beside each pair that differs. Needs xvfb, xdotool and
# imagemagick (scripts/install-deps.sh test).
set -eu

if [ $# -lt 2 ]; then
    sed -n '3,14p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
fi
before=$1 after=$2
shift 2
locales=("$@")
[ ${#locales[@]} -gt 0 ] || locales=(C.UTF-8 de_DE.UTF-8 es_ES.UTF-8 fr_FR.UTF-8 it_IT.UTF-8
    nl_NL.UTF-8 pl_PL.UTF-8 pt_BR.UTF-8 ru_RU.UTF-8 zh_CN.UTF-8 ja_JP.UTF-8)

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A copy of a build whose picture sets hold one picture throughout.
prepare() {
    local build=$1 tree=$2
    mkdir -p "$tree/app" "$tree/share/games/velturine"
    cp "$build/app/velturine" "$tree/app/"
    cp -r "$build/share/games/velturine/pictures" "$tree/share/games/velturine/"
    ln -s "$(cd "$build/share/games/velturine/translations" && pwd)" \
        "$tree/share/games/velturine/translations"
    # One picture for each size the sets come in ("00.png", "00@2x.png", ...),
    # taken from the build itself.
    local pictures=$tree/share/games/velturine/pictures picture size
    for picture in "$build"/share/games/velturine/pictures/photos/00*.png; do
        size=${picture##*/00}
        if [ "$size" = .png ]; then
            find "$pictures" -name '[0-9]*.png' ! -name '*@*' -exec cp "$picture" {} \;
        else
            find "$pictures" -name "[0-9]*$size" -exec cp "$picture" {} \;
        fi
    done
}

# Screenshots of one start: the first frame, then each menu in turn.
shoot() {
    local tree=$1 locale=$2 out=$3
    local home
    home=$(mktemp -d -p "$work")
    mkdir -m 700 "$home/config" "$home/data" "$home/runtime"
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE DISPLAY=":$display" LANG="$locale" \
        XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
        XDG_RUNTIME_DIR="$home/runtime" "$tree/app/velturine" 2>/dev/null &
    local game=$!
    # The shuffle is over within two seconds of the first frame.
    sleep 3
    if ! kill -0 "$game" 2>/dev/null; then
        echo "$tree/app/velturine ended before its first frame ($locale)" >&2
        exit 2
    fi
    DISPLAY=":$display" import -window root "$out-0.png"
    DISPLAY=":$display" xdotool key alt
    sleep 0.3
    DISPLAY=":$display" xdotool key Down
    sleep 0.5
    DISPLAY=":$display" import -window root "$out-1.png"
    for menu in 2 3 4; do
        DISPLAY=":$display" xdotool key Right
        sleep 0.5
        DISPLAY=":$display" import -window root "$out-$menu.png"
    done
    DISPLAY=":$display" xdotool key Escape Escape
    kill "$game"
    wait "$game" 2>/dev/null || true
}

prepare "$before" "$work/before"
prepare "$after" "$work/after"
# Xvfb picks a free display and writes its number once it listens.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
while [ ! -s "$work/display" ]; do sleep 0.1; done
display=$(head -1 "$work/display")

differ=0
for locale in "${locales[@]}"; do
    shoot "$work/before" "$locale" "$work/before-$locale"
    shoot "$work/after" "$locale" "$work/after-$locale"
    for shot in 0 1 2 3 4; do
        pixels=$(compare -metric AE "$work/before-$locale-$shot.png" \
            "$work/after-$locale-$shot.png" /dev/null 2>&1 || true)
        echo "$locale, screenshot $shot: $pixels pixels differ"
        if [ -n "${SAME_PIXELS_KEEP:-}" ]; then
            mkdir -p "$SAME_PIXELS_KEEP"
            cp "$work/before-$locale-$shot.png" "$work/after-$locale-$shot.png" "$SAME_PIXELS_KEEP/"
            [ "$pixels" = 0 ] || compare "$work/before-$locale-$shot.png" \
                "$work/after-$locale-$shot.png" "$SAME_PIXELS_KEEP/diff-$locale-$shot.png" || true
        fi
        [ "$pixels" = 0 ] || differ=1
    done
done
exit $differ
