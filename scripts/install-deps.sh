#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Velturine needs; only missing packages are
# installed, and nothing is done when all are there.
#
# Usage: scripts/install-deps.sh [run|test]
#   run   what building and playing need (the default; scripts/run.sh)
#   test  that and the whole test tool chain (scripts/test.sh, CI)
set -euo pipefail

# Building the game and running it on an X11 or Wayland desktop (libpng reads
# the PNG pictures); Qt's Linguist tools compile the translations, and Qt's own
# catalogues translate its dialogs. Qt Multimedia plays the sounds.
run_packages=(
  build-essential cmake g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libpng-dev qt6-multimedia-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  qt6-wayland
  fonts-liberation2
)
# The tests: GoogleTest and Qt Test, the fuzzing compiler and the formatter the
# sources are checked against, the benchmarks, an X
# server with a window manager and input for the end-to-end tests, a headless
# Wayland compositor, Mesa's drivers that Xvfb's GLX and Qt's EGL load there
# (whose known leak tests/lsan.supp suppresses; weston only recommends them),
# strace (the record file test kills the game mid-save with it), a D-Bus
# session bus with the accessibility bus and its Python client for the screen
# reader's test, the dialogs' default font, the desktop file checkers, PyYAML
# for the Flatpak manifest's check (scripts/check-flathub.sh), the package
# checker and the font the Chinese and Japanese texts are drawn in (the package
# recommends it), and libfaketime for the dates of the deal of the day's test.
# ImageMagick takes the screenshots (scripts/screenshot.sh) and xauth
# serves xvfb-run, for running by hand. SoX remakes and measures the sounds,
# and a private PulseAudio server with its recorder (parec, in
# pulseaudio-utils) hears them.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format-14
  xvfb xauth openbox xdotool x11-utils imagemagick weston libgl1-mesa-dri strace
  dbus at-spi2-core python3-pyatspi
  fonts-dejavu-core fonts-noto-cjk python3
  appstream desktop-file-utils python3-yaml dpkg-dev file lintian git
  sox pulseaudio pulseaudio-utils
  faketime
)

case "${1:-run}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo=()
if ((EUID != 0)); then
  command -v sudo >/dev/null || { echo "error: need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update
"${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
