#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs cases of a test program as an unprivileged user.
#
# Usage: as_unprivileged_user.sh PROGRAM LSAN_SUPPRESSIONS [ARGUMENT...]
#
# Some cases (a file nobody may read or write) cannot fail for root, who reads
# and writes whatever a file's mode says, and skip themselves when run as root,
# as the build machines run the tests. Run by root, this runs them again as
# "nobody", from a copy of the program in a folder of their own (the build
# tree may lie in a folder only root can enter), and fails if any of them
# still skips. Run by anyone else it has nothing to add: the cases ran with
# the rest of the tests, so it reports itself skipped (77).
set -eu
program=$1
suppressions=$2
shift 2
[ "$(id -u)" -eq 0 ] || exit 77

room=$(mktemp -d)
trap 'rm -rf "$room"' EXIT
chmod 755 "$room"
cp "$program" "$suppressions" "$room/"
mkdir -m 700 "$room/home"
chown nobody "$room/home"
log="$room/output"

status=0
(cd "$room/home" &&
  setpriv --reuid=nobody --regid=nogroup --clear-groups \
    env HOME="$room/home" TMPDIR="$room/home" XDG_RUNTIME_DIR="$room/home" \
        XDG_CONFIG_HOME="$room/home" \
        LSAN_OPTIONS="suppressions=$room/$(basename "$suppressions")" \
        "$room/$(basename "$program")" "$@") >"$log" 2>&1 || status=$?
cat "$log"
[ "$status" -eq 0 ] || exit "$status"
# gtest marks a skipped case "[  SKIPPED ]", Qt Test "SKIP   :".
if grep -q -e '^\[  SKIPPED \]' -e '^SKIP   :' "$log"; then
  echo "as_unprivileged_user: a case skipped even as an unprivileged user" >&2
  exit 1
fi
