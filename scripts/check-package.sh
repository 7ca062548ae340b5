#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a release build and checks it with lintian:
# any error or warning fails.
#
# Usage: scripts/check-package.sh [BUILD_DIR]   (default build/package)
# Needs cmake, dpkg-dev and lintian (scripts/install-deps.sh test).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/package}

# Debian's own compiler and linker settings for packages, with every hardening.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DVELTURINE_WARNINGS_AS_ERRORS=ON -DVELTURINE_SANITIZE=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/velturine_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/velturine_*.deb)
echo "check-package: $deb"
dpkg-deb --field "$deb"

# The game reads its picture sets from beside its executable, as installed:
# unpacked anywhere, the package's own tree must start and find them. A set it
# could not find ends the start with the error box and status 1; found, the
# game runs until the end of the session (SIGTERM) closes it with status 0.
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
pictures=$unpacked/usr/share/games/velturine/pictures
test -f "$pictures/sets.txt"
test "$(find "$pictures/photos" -name '*.png' | wc -l)" -eq 180
# Its translations lie beside the pictures, where the game looks for them: one
# for each language of i18n/languages.txt, and no other.
languages=$(grep -v -e '^[[:space:]]*#' -e '^[[:space:]]*$' "$root/i18n/languages.txt")
for language in $languages; do
  test -s "$unpacked/usr/share/games/velturine/translations/velturine_$language.qm"
done
test "$(find "$unpacked/usr/share/games/velturine/translations" -name 'velturine_*.qm' | wc -l)" \
  -eq "$(echo "$languages" | wc -w)"
# The sounds and the module that plays them are found the same way; the
# module's Qt Multimedia is one of the package's dependencies.
for sound in turn computer-turn pair miss win best-win deal; do
  test -s "$unpacked/usr/share/games/velturine/sounds/$sound.wav"
done
test -f "$unpacked/usr/lib/games/velturine/velturine-sound.so"
dpkg-deb --field "$deb" Depends | grep -q 'libqt6multimedia6'
status=0
env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$unpacked/config" XDG_DATA_HOME="$unpacked/data" \
  timeout --preserve-status -s TERM 3 "$unpacked/usr/games/velturine" || status=$?
if [ "$status" -ne 0 ]; then
  echo "check-package: the unpacked game did not start with its pictures (status $status)" >&2
  exit 1
fi
echo "check-package: the unpacked game starts and finds its pictures"
status=0
env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$unpacked/config" XDG_DATA_HOME="$unpacked/data" \
  LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= \
  timeout --preserve-status -s TERM 3 "$unpacked/usr/games/velturine" || status=$?
if [ "$status" -ne 0 ]; then
  echo "check-package: the unpacked game did not start under a German locale (status $status)" >&2
  exit 1
fi
echo "check-package: the unpacked game starts under a German locale"

# --fail-on warning fails on errors too; info and pedantic notes are shown.
lintian --fail-on error,warning --display-info "$deb"
echo "check-package: lintian found no error and no warning"
