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
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/velturine_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/velturine_*.deb)
echo "check-package: $deb"
dpkg-deb --field "$deb"
# --fail-on warning fails on errors too; info and pedantic notes are shown.
lintian --fail-on error,warning --display-info "$deb"
echo "check-package: lintian found no error and no warning"
