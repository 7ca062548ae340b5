#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks offline what Flathub would check of the game's Flatpak: the manifest's
# fields and permissions, the metainfo (AppStream's validator, then what
# Flathub asks beyond it: developer, URLs, content rating, brand colours,
# releases, screenshots and their size, name and summary lengths), the desktop
# entries, and that one application id names the entry, its icon, the
# metainfo, the manifest and the window. Flathub's own tools and runtimes are
# not needed; nothing is built and nothing is fetched.
#
# Usage: scripts/check-flathub.sh [SOURCE_DIR]   (default: this repository)
# Needs python3 (or $PYTHON3) with PyYAML (python3-yaml), appstreamcli (appstream) and
# desktop-file-validate (desktop-file-utils): scripts/install-deps.sh test.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}

fail() {
  echo "check-flathub: $*" >&2
  exit 1
}
python=${PYTHON3:-python3}
for tool in "$python" appstreamcli desktop-file-validate; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh test)"
done

# The manifest names the id: flatpak/<id>.yml (or .yaml, .json), the only one.
shopt -s nullglob
manifests=("$root"/flatpak/*.yml "$root"/flatpak/*.yaml "$root"/flatpak/*.json)
shopt -u nullglob
((${#manifests[@]} == 1)) || fail "expected one manifest in flatpak/, found ${#manifests[@]}"
manifest=${manifests[0]}
id=$(basename "$manifest")
id=${id%.*}
metainfo=$root/desktop/$id.metainfo.xml
entry=$root/desktop/$id.desktop
[[ -f $metainfo ]] || fail "no metainfo desktop/$id.metainfo.xml for the manifest's id $id"
[[ -f $entry ]] || fail "no desktop entry desktop/$id.desktop for the manifest's id $id"

# AppStream's own rules, pedantic notes included. Infos are allowed: this
# AppStream does not know the <developer> tag that Flathub asks for.
appstreamcli validate --no-net --pedantic "$metainfo" >&2 ||
  fail "appstreamcli validate found faults in $metainfo"

# Every desktop entry of the tree; the validator's warnings count as faults.
shopt -s nullglob
entries=("$root"/desktop/*.desktop "$root"/desktop/legacy/*.desktop)
shopt -u nullglob
for file in "${entries[@]}"; do
  messages=$(desktop-file-validate "$file" 2>&1) || fail "desktop-file-validate: $messages"
  [[ -z $messages ]] || fail "desktop-file-validate: $messages"
done

"$python" - "$root" "$manifest" "$id" <<'PY'
import configparser
import json
import os
import re
import struct
import sys
import xml.etree.ElementTree as ET

root, manifest_path, app_id = sys.argv[1:4]
faults = []


def fault(text):
    faults.append(text)


def relative(path):
    return os.path.relpath(path, root)


# --- The manifest -----------------------------------------------------------
with open(manifest_path, encoding="utf-8") as f:
    if manifest_path.endswith(".json"):
        manifest = json.load(f)
    else:
        import yaml  # python3-yaml
        manifest = yaml.safe_load(f)
if not isinstance(manifest, dict):
    sys.exit(f"check-flathub: {relative(manifest_path)} is not a mapping")

ALLOWED_FINISH_ARGS = ["--share=ipc", "--socket=wayland", "--socket=fallback-x11", "--device=dri",
                       "--socket=pulseaudio"]

manifest_id = manifest.get("app-id", manifest.get("id"))
if manifest_id != app_id:
    fault(f"manifest: app-id {manifest_id!r} is not its file's name {app_id!r}")
for key in ("runtime", "runtime-version", "sdk", "command", "finish-args", "modules"):
    if key not in manifest:
        fault(f"manifest: no {key}")
if manifest.get("runtime") != "org.kde.Platform":
    fault(f"manifest: runtime {manifest.get('runtime')!r}, not org.kde.Platform")
if manifest.get("sdk") != "org.kde.Sdk":
    fault(f"manifest: sdk {manifest.get('sdk')!r}, not org.kde.Sdk")
# A YAML 6.10 without quotes would read as the number 6.1.
version = manifest.get("runtime-version")
if not isinstance(version, str) or not re.fullmatch(r"6\.[0-9]+", version):
    fault(f"manifest: runtime-version {version!r} is not a quoted Qt 6 branch such as '6.8'")
finish_args = manifest.get("finish-args", [])
if finish_args != ALLOWED_FINISH_ARGS:
    extra = [a for a in finish_args if a not in ALLOWED_FINISH_ARGS]
    missing = [a for a in ALLOWED_FINISH_ARGS if a not in finish_args]
    fault(f"manifest: finish-args must be exactly {ALLOWED_FINISH_ARGS}"
          f" (more: {extra}, missing: {missing}, or repeated or out of order)")
modules = manifest.get("modules")
if not isinstance(modules, list) or not modules:
    fault("manifest: modules is not a non-empty list")
    modules = []
for module in modules:
    if isinstance(module, str):
        continue  # a module in a file of its own
    if not isinstance(module, dict) or not module.get("name"):
        fault(f"manifest: a module without a name: {module!r}")
        continue
    if module.get("buildsystem") not in ("cmake-ninja", "simple", "cmake", "meson", "autotools",
                                         "qmake", None):
        fault(f"manifest: module {module['name']}: unknown buildsystem {module.get('buildsystem')!r}")
    if not module.get("sources"):
        fault(f"manifest: module {module['name']} has no sources")
# The game's module: the release preset, which builds no tests.
game = [m for m in modules if isinstance(m, dict) and m.get("name") == "velturine"]
if len(game) != 1:
    fault("manifest: no module named velturine")
else:
    game = game[0]
    commands = " ".join(game.get("config-opts", []) + game.get("build-commands", []))
    if "--preset release" not in commands and "--preset=release" not in commands:
        fault("manifest: the velturine module does not configure with the release preset")
    if re.search(r"-DBUILD_TESTING(:BOOL)?=(ON|1|TRUE|YES)", commands, re.I):
        fault("manifest: the velturine module turns the tests on")
    for source in game.get("sources", []):
        if source.get("type") not in ("dir", "git", "archive"):
            fault(f"manifest: velturine's source is a {source.get('type')!r}, not dir, git or archive")

# --- The desktop entries ----------------------------------------------------
def read_entry(path):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str  # keys are case-sensitive
    with open(path, encoding="utf-8") as f:
        parser.read_file(f)
    return parser["Desktop Entry"]


entry = read_entry(os.path.join(root, "desktop", app_id + ".desktop"))
if entry.get("Icon") != app_id:
    fault(f"desktop entry: Icon={entry.get('Icon')} is not the id {app_id}")
exec_name = entry.get("Exec", "").split()[0] if entry.get("Exec") else ""
if manifest.get("command") != exec_name:
    fault(f"manifest: command {manifest.get('command')!r} is not the entry's Exec {exec_name!r}")
if entry.get("NoDisplay") == "true" or entry.get("Hidden") == "true":
    fault("desktop entry: the entry of the id is hidden")

# --- The metainfo -----------------------------------------------------------
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
component = ET.parse(os.path.join(root, "desktop", app_id + ".metainfo.xml")).getroot()


def text_of(element):
    return "".join(element.itertext()).strip() if element is not None else ""


if text_of(component.find("id")) != app_id:
    fault(f"metainfo: id {text_of(component.find('id'))!r} is not {app_id!r}")
launchables = [text_of(e) for e in component.findall("launchable[@type='desktop-id']")]
if launchables != [app_id + ".desktop"]:
    fault(f"metainfo: the desktop-id launchable is {launchables}, not {app_id}.desktop")

developer = component.find("developer")
if developer is None or not developer.get("id") or not text_of(developer.find("name")):
    fault("metainfo: no <developer id=...> with a <name>")

# io.github.<owner>.<repository>: the pages, the issues and the screenshots
# live on that owner's repository.
parts = app_id.split(".")
if parts[:2] == ["io", "github"] and len(parts) == 4:
    owner, repository = parts[2], parts[3]
    expected_urls = {
        "homepage": f"https://{owner}.github.io/",
        "bugtracker": f"https://github.com/{owner}/{repository}/issues",
    }
    screenshot_prefix = f"https://raw.githubusercontent.com/{owner}/{repository}/main/"
else:
    fault(f"the id {app_id} is not io.github.<owner>.<repository>, the code host's")
    expected_urls, screenshot_prefix = {}, None
for kind, expected in expected_urls.items():
    urls = [text_of(e) for e in component.findall(f"url[@type='{kind}']")]
    if urls != [expected]:
        fault(f"metainfo: the {kind} URL is {urls}, not {expected}")

rating = component.find("content_rating")
if rating is None or rating.get("type") != "oars-1.1":
    fault("metainfo: no OARS 1.1 content rating")

colours = {}
for colour in component.findall("branding/color[@type='primary']"):
    colours[colour.get("scheme_preference")] = text_of(colour)
for scheme in ("light", "dark"):
    if not re.fullmatch(r"#[0-9a-fA-F]{6}", colours.get(scheme, "")):
        fault(f"metainfo: no primary brand colour for the {scheme} scheme")

releases = component.findall("releases/release")
if not releases:
    fault("metainfo: no releases")
if not any(r.get("version") == "1.0" and r.get("type", "stable") == "stable" for r in releases):
    fault("metainfo: no stable release 1.0")
for release in releases:
    if not re.fullmatch(r"\d{4}-\d{2}-\d{2}", release.get("date", "")):
        fault(f"metainfo: release {release.get('version')} has no date")
    if not text_of(release.find("description")):
        fault(f"metainfo: release {release.get('version')} has no notes")

# Flathub's lengths, in every language the metainfo carries.
for element in component.findall("name"):
    if len(text_of(element)) > 15:
        fault(f"metainfo: name {text_of(element)!r} ({element.get(XML_LANG, 'en')}) is longer than 15")
for element in component.findall("summary"):
    if not 10 <= len(text_of(element)) <= 35:
        fault(f"metainfo: summary {text_of(element)!r} ({element.get(XML_LANG, 'en')})"
              " is not 10 to 35 characters long")


def png_size(path):
    """Width and height from a PNG's signature and IHDR chunk."""
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        raise ValueError("not a PNG")
    return struct.unpack(">II", head[16:24])


def check_screenshot_file(path, scale, where):
    try:
        width, height = png_size(path)
    except (OSError, ValueError) as error:
        fault(f"{where}: {relative(path)}: {error}")
        return None
    limit = (1000 * scale, 700 * scale)
    if width > limit[0] or height > limit[1]:
        fault(f"{where}: {relative(path)} is {width}x{height}, more than {limit[0]}x{limit[1]}")
    return width, height


screenshots = component.findall("screenshots/screenshot")
if len(screenshots) < 2:
    fault("metainfo: fewer than two screenshots")
if [s.get("type") for s in screenshots].count("default") != 1:
    fault("metainfo: not exactly one default screenshot")
for shot in screenshots:
    captions = [c for c in shot.findall("caption") if c.get(XML_LANG) is None]
    if len(captions) != 1:
        fault("metainfo: a screenshot without exactly one caption")
    else:
        caption = text_of(captions[0])
        # One sentence: one full stop, at its end.
        if not caption.endswith(".") or re.search(r"[.!?]\s", caption):
            fault(f"metainfo: caption {caption!r} is not one sentence")
    for image in shot.findall("image"):
        url = text_of(image)
        if screenshot_prefix is None or not url.startswith(screenshot_prefix):
            fault(f"metainfo: screenshot {url} is not on {screenshot_prefix}")
            continue
        scale = int(image.get("scale", "1"))
        size = check_screenshot_file(os.path.join(root, url[len(screenshot_prefix):]), scale,
                                     "metainfo")
        if size and (image.get("width"), image.get("height")) != tuple(map(str, size)):
            fault(f"metainfo: {url} is {size[0]}x{size[1]}, not the"
                  f" {image.get('width')}x{image.get('height')} it says")
check_screenshot_file(os.path.join(root, "docs", "screenshot.png"), 1, "README")

# The earlier id: its entry still starts the game, and the metainfo says
# which id this one replaces.
legacy_ids = [text_of(e) for e in component.findall("replaces/id")]
for legacy in legacy_ids:
    path = os.path.join(root, "desktop", "legacy", legacy + ".desktop")
    if not os.path.exists(path):
        fault(f"metainfo: replaces {legacy}, but desktop/legacy/{legacy}.desktop is gone")
        continue
    old = read_entry(path)
    if old.get("Exec") != entry.get("Exec") or old.get("Icon") != app_id:
        fault(f"desktop/legacy/{legacy}.desktop does not start the game with the icon {app_id}")
    if old.get("NoDisplay") != "true":
        fault(f"desktop/legacy/{legacy}.desktop shows in the menus beside {app_id}.desktop")
    if legacy not in [text_of(e) for e in component.findall("provides/id")]:
        fault(f"metainfo: replaces {legacy} but does not provide it")

# --- The id in the sources --------------------------------------------------
def must_name(path, pattern, what):
    with open(os.path.join(root, path), encoding="utf-8") as f:
        match = re.search(pattern, f.read())
    if not match:
        fault(f"{path}: no {what}")
    elif match.group(1) != app_id:
        fault(f"{path}: {what} is {match.group(1)!r}, not {app_id!r}")


must_name("app/main.cpp", r'setDesktopFileName\(\s*QStringLiteral\("([^"]*)"\)', "setDesktopFileName")
must_name("desktop/CMakeLists.txt", r"set\(VELTURINE_APP_ID\s+(\S+)\)",
          "VELTURINE_APP_ID (the installed entry, metainfo and icon names)")
must_name("tests/e2e/wayland_e2e.py", r'(?m)^APP_ID = "([^"]*)"', "APP_ID")

if faults:
    for text in faults:
        print(f"check-flathub: {text}", file=sys.stderr)
    sys.exit(1)
print(f"check-flathub: {app_id}: the manifest, metainfo, desktop entries and screenshots pass")
PY
