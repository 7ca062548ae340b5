#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and playing need, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

# Minutes of installing and building are wasted where no window can open.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "velturine: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session, or under xvfb-run." >&2
  exit 1
fi

scripts/install-deps.sh run
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
exec build/release/app/velturine
