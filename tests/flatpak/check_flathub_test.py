#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/check-flathub.sh against a copy of the files it reads: the copy as
# committed passes, and each fault that Flathub's review would find, made in
# the copy one at a time, fails it with its own message.
#   check_flathub_test.py SOURCE_DIR
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

source = os.path.abspath(sys.argv[1])
APP_ID = "io.github.velturine.velturine"
MANIFEST = f"flatpak/{APP_ID}.yml"
METAINFO = f"desktop/{APP_ID}.metainfo.xml"
ENTRY = f"desktop/{APP_ID}.desktop"
LEGACY_ENTRY = "desktop/legacy/org.example.velturine.desktop"


def png(width, height):
    """A valid PNG of one grey colour."""
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff))
    rows = b"".join(b"\x00" + b"\x80" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def edit(path, old, new, count=1):
    """Replaces `old` (a regular expression) in the copy's file at `path`."""
    def change(root):
        full = os.path.join(root, path)
        with open(full, encoding="utf-8") as f:
            text = f.read()
        changed, n = re.subn(old, new, text, count=count, flags=re.M)
        assert n, f"{path}: no {old!r} to change"
        with open(full, "w", encoding="utf-8") as f:
            f.write(changed)
    return change


def write_png(path, width, height):
    def change(root):
        with open(os.path.join(root, path), "wb") as f:
            f.write(png(width, height))
    return change


# (what is wrong, how the copy is changed, what the check must say)
CASES = [
    ("a permission beyond the five", edit(MANIFEST, r"^  - --socket=pulseaudio$", "  - --socket=pulseaudio\n  - --filesystem=home"),
     "finish-args must be exactly"),
    ("no sound server", edit(MANIFEST, r"^  - --socket=pulseaudio\n", ""),
     "finish-args must be exactly"),
    ("the whole of the sound hardware instead", edit(MANIFEST, r"--socket=pulseaudio", "--device=all"),
     "finish-args must be exactly"),
    ("X11 always, not as a fallback", edit(MANIFEST, r"--socket=fallback-x11", "--socket=x11"),
     "finish-args must be exactly"),
    ("another runtime", edit(MANIFEST, r"^runtime: org.kde.Platform$", "runtime: org.gnome.Platform"),
     "not org.kde.Platform"),
    ("an unquoted runtime version, read as a number", edit(MANIFEST, r"^runtime-version: '6\.8'$", "runtime-version: 6.10"),
     "runtime-version 6.1 is not"),
    ("the tests built", edit(MANIFEST, r"-DVELTURINE_INSTALL_GAMESDIR=bin", "-DVELTURINE_INSTALL_GAMESDIR=bin -DBUILD_TESTING=ON"),
     "turns the tests on"),
    ("the manifest's id is not its name", edit(MANIFEST, r"^app-id: .*$", "app-id: org.example.velturine"),
     "is not its file's name"),
    ("the icon under the old id", edit(ENTRY, r"^Icon=.*$", "Icon=org.example.velturine"),
     "desktop entry: Icon=org.example.velturine"),
    ("the window tied to the old entry", edit("app/main.cpp", r'setDesktopFileName\(QStringLiteral\("[^"]*"\)\)',
                                              'setDesktopFileName(QStringLiteral("org.example.velturine"))'),
     "setDesktopFileName is 'org.example.velturine'"),
    ("the launchable names another entry", edit(METAINFO, r"<launchable type=\"desktop-id\">[^<]*<",
                                                '<launchable type="desktop-id">velturine.desktop<'),
     "launchable is ['velturine.desktop']"),
    ("the metainfo's id is another", edit(METAINFO, r"<id>io\.github\.velturine\.velturine</id>",
                                          "<id>io.github.velturine.Velturine</id>"),
     "metainfo: id 'io.github.velturine.Velturine'"),
    ("no developer", edit(METAINFO, r"<developer id=\"[^\"]*\">", "<developer>"),
     "no <developer id=...>"),
    ("the home page on another domain", edit(METAINFO, r"https://velturine\.github\.io/", "https://velturine.example.org/"),
     "the homepage URL is"),
    ("no bug tracker", edit(METAINFO, r"^  <url type=\"bugtracker\">.*\n", ""),
     "the bugtracker URL is []"),
    ("no dark brand colour", edit(METAINFO, r"^    <color type=\"primary\" scheme_preference=\"dark\">.*\n", ""),
     "for the dark scheme"),
    ("a release without notes", edit(METAINFO, r"(<release version=\"1\.1~dev\"[^>]*>)\s*<description>(?s:.*?)</description>",
                                     r"\1"),
     "release 1.1~dev has no notes"),
    ("the shipped version not 1.0", edit(METAINFO, r"<release version=\"1\.0\"", '<release version="0.9"'),
     "no stable release 1.0"),
    ("a summary too long", edit(METAINFO, r"<summary>[^<]*</summary>", "<summary>Find the pairs of photographs against the clock</summary>"),
     "is not 10 to 35 characters long"),
    ("a translated name too long", edit(METAINFO, r"<name xml:lang=\"de\">[^<]*</name>", '<name xml:lang="de">Velturine Gedächtnisspiel</name>'),
     "(de) is longer than 15"),
    ("a caption of two sentences", edit(METAINFO, r"<caption>The Large board", "<caption>Big. The Large board"),
     "is not one sentence"),
    ("a screenshot elsewhere than on the code host", edit(METAINFO, r"https://raw\.githubusercontent\.com/velturine/velturine/main/docs/screenshots/large\.png",
                                                          "https://velturine.example.org/large.png"),
     "is not on https://raw.githubusercontent.com/velturine/velturine/main/"),
    ("a screenshot too wide", write_png("docs/screenshots/large.png", 1001, 521),
     "large.png is 1001x521, more than 1000x700"),
    ("a screenshot not of the size it says", write_png("docs/screenshots/large.png", 800, 500),
     "is 800x500, not the 816x521 it says"),
    ("the README's screenshot too tall", write_png("docs/screenshot.png", 544, 701),
     "docs/screenshot.png is 544x701"),
    ("the old entry in the menus", edit(LEGACY_ENTRY, r"^NoDisplay=true\n", ""),
     "shows in the menus"),
    ("the old entry gone", lambda root: os.remove(os.path.join(root, LEGACY_ENTRY)),
     "replaces org.example.velturine, but desktop/legacy/org.example.velturine.desktop is gone"),
    ("an entry the validator rejects", edit(LEGACY_ENTRY, r"^Type=Application$", "Type=Program"),
     "desktop-file-validate"),
    ("a metainfo AppStream rejects", edit(METAINFO, r"<metadata_license>CC0-1.0</metadata_license>",
                                          "<metadata_license>GPL-3.0-or-later</metadata_license>"),
     "appstreamcli validate found faults"),
]

FILES = [MANIFEST, METAINFO, ENTRY, LEGACY_ENTRY, "desktop/CMakeLists.txt", "app/main.cpp",
         "tests/e2e/wayland_e2e.py", "docs/screenshot.png", "docs/screenshots"]


def copy_tree(root):
    for path in FILES:
        origin, target = os.path.join(source, path), os.path.join(root, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        (shutil.copytree if os.path.isdir(origin) else shutil.copy)(origin, target)


def run_check(root):
    return subprocess.run([os.path.join(source, "scripts", "check-flathub.sh"), root],
                          capture_output=True, text=True)


failures = []
with tempfile.TemporaryDirectory(prefix="velturine-flathub-") as work:
    clean = os.path.join(work, "clean")
    copy_tree(clean)
    result = run_check(clean)
    if result.returncode != 0:
        failures.append(f"the committed files fail the check:\n{result.stderr}")
    for number, (fault, change, message) in enumerate(CASES):
        root = os.path.join(work, str(number))
        copy_tree(root)
        change(root)
        result = run_check(root)
        if result.returncode == 0:
            failures.append(f"{fault}: the check passed")
        elif message not in result.stderr:
            failures.append(f"{fault}: the check failed without saying {message!r}:\n{result.stderr}")

for failure in failures:
    print(f"FAIL: {failure}", file=sys.stderr)
print(f"{len(CASES)} faults, {len(failures)} missed")
sys.exit(1 if failures else 0)
