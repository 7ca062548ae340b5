#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds Velturine's image assets from photographs shipped in Debian packages.

Run from anywhere, with the Debian Python (it needs Debian's PIL and numpy):

    /usr/bin/python3 assets/make_assets.py

It writes, next to this script:

    pictures/sets.txt           the picture sets in menu order, "<set-id>\t<display name>"
    pictures/<set-id>/NN.png    picture NN of the set (00, 01, ...), 115x81, 24-bit RGB
    pictures/<set-id>/NN@2x.png the same picture at 230x162 for dense screens,
                                made from the source, not scaled up from NN.png
    pictures/<set-id>/NN@4x.png the same picture at 460x324 for large tiles
                                (a large window, full screen), from the source too
    pictures/<set-id>/names.txt one short name per picture, in index order (UTF-8)
    portrait/portrait.png       the About dialog's 129x137 portrait
    icons/velturine-N.png       the application icon, rendered from icons/velturine.svg

and then runs check_assets.py over the result. One file per picture lets the
game decode a picture only when it is first shown. The set "photos" is the
game's own: sixty pictures, index 2 the only black-and-white one. Every
picture fills its tile's shape edge to edge. The generated files are committed; the build
never runs this script.

Debian packages it reads (apt-get install them first):

    python3-pil python3-numpy python3-skimage  (skimage's sample photographs)
    plasma-workspace-wallpapers                (KDE wallpapers)
    lomiri-wallpapers-16.04                    (Ubuntu community wallpapers)
    mate-backgrounds                           (MATE nature backgrounds)
    tuxpaint-stamps-default                    (Tux Paint photo stamps: the
                                                photos set, Animals and Food)
    tuxpaint-data                              (Tux Paint's photographic
                                                templates)
    palapeli-data                              (the jigsaw game's photographs)
    gcompris-qt-data                           (photographs inside its Qt
                                                resource files, and the portrait)
    librsvg2-bin                               (rsvg-convert, for the icon)

Before a source is used its licence is read from the package's own metadata
(skimage's docstrings, the wallpapers' metadata.json, the puzzles' .desktop
files, the DEP-5 copyright files, Tux Paint's AUTHORS.txt) and compared with
what assets/CREDITS says; any mismatch or missing
file stops the script with a message naming the file and package.

The output is deterministic for a given set of package versions: no random
numbers, no timestamps or text chunks in the PNG files, full zlib
compression.
"""

import gzip
import io
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import zlib

try:
    import numpy as np
    from PIL import Image, ImageFilter
except ImportError as err:  # the pyenv python on PATH lacks Debian's modules
    sys.exit(f"make_assets: {err}; run with /usr/bin/python3 and install python3-pil python3-numpy")

HERE = os.path.dirname(os.path.abspath(__file__))

PIC_W, PIC_H = 115, 81  # at scale 1; the @2x and @4x files are two and four times as large
SCALES = (1, 2, 4)
PORTRAIT_W, PORTRAIT_H = 129, 137
ICON_SIZES = (16, 32, 48, 64, 128, 256)

SKIMAGE_DIR = "/usr/lib/python3/dist-packages/skimage/data"
PLASMA_DIR = "/usr/share/wallpapers"
LOMIRI_DIR = "/usr/share/backgrounds"
LOMIRI_COPYRIGHT = "/usr/share/doc/lomiri-wallpapers-16.04/copyright"
MATE_DIR = "/usr/share/backgrounds/mate"
MATE_COPYRIGHT = "/usr/share/doc/mate-backgrounds/copyright"
TUX_DIR = "/usr/share/tuxpaint/stamps"
TUX_COPYRIGHT = "/usr/share/doc/tuxpaint-stamps-default/copyright"
TUXD_DIR = "/usr/share/tuxpaint/templates"
TUXD_COPYRIGHT = "/usr/share/doc/tuxpaint-data/copyright"
TUXD_AUTHORS = "/usr/share/doc/tuxpaint-data/AUTHORS.txt.gz"
PALAPELI_DIR = "/usr/share/palapeli/collection"
GCOMPRIS_RCC_DIR = "/usr/share/gcompris-qt/rcc"

# Backdrops for the cut-out stamps: (centre, rim) of a soft radial gradient,
# like a studio sweep, so a flattened stamp reads as a photograph.
BD_SKY = ((222, 232, 240), (150, 172, 192))
BD_SAND = ((240, 232, 216), (190, 172, 144))
BD_LEAF = ((224, 236, 216), (150, 178, 140))
BD_ROSE = ((240, 226, 222), (196, 158, 152))
BD_DUSK = ((120, 128, 148), (44, 50, 66))
BD_STONE = ((226, 224, 220), (160, 156, 150))
BD_SEA = ((206, 232, 232), (104, 160, 168))
BD_PEACH = ((250, 226, 204), (214, 160, 120))
BD_LILAC = ((232, 224, 244), (166, 150, 196))
BD_MINT = ((222, 244, 232), (132, 188, 160))
BD_SLATE = ((184, 190, 200), (92, 100, 116))
BD_BUTTER = ((250, 244, 210), (206, 186, 112))
BD_AQUA = ((210, 236, 250), (90, 150, 200))
BD_WHEAT = ((244, 232, 200), (180, 150, 90))
BD_OLIVE = ((230, 232, 200), (140, 146, 92))
BD_TEAL = ((204, 232, 226), (64, 124, 116))


def photo(pkg, path, name, crop=(0.5, 0.5, 1.0), member=None):
    """A photograph: crop centre (x, y) and width as fractions of the source.
    member names the photograph inside a Qt resource file (path)."""
    return {"kind": "photo", "pkg": pkg, "path": path, "name": name, "crop": crop, "member": member}


def stamp(path, name, backdrop, fill=0.84, dy=0.0):
    """A Tux Paint cut-out stamp flattened onto a backdrop; fill is the share of
    the frame's shorter side that the subject's longer extent may take."""
    return {
        "kind": "stamp",
        "pkg": "tuxpaint-stamps-default",
        "path": os.path.join(TUX_DIR, path),
        "name": name,
        "backdrop": backdrop,
        "fill": fill,
        "dy": dy,
    }


def sk(name):
    return os.path.join(SKIMAGE_DIR, name)


def kde(name, file):
    return os.path.join(PLASMA_DIR, name, "contents", "images", file)


def lom(name):
    return os.path.join(LOMIRI_DIR, name)


def mate(name):
    return os.path.join(MATE_DIR, name)


def tuxd(name):
    return os.path.join(TUXD_DIR, name)


def pal(name):
    return os.path.join(PALAPELI_DIR, name)


def gc_photo(activity, member, name, crop=(0.5, 0.5, 1.0)):
    """A photograph GCompris ships inside the Qt resource file of an activity;
    member is its path there, below /gcompris/."""
    return photo(GCOMPRIS, os.path.join(GCOMPRIS_RCC_DIR, activity + ".rcc"), name, crop, member="/gcompris/" + member)


def source_id(entry):
    """The source photograph: its file, and its member when the file is a resource file."""
    return entry["path"] + (":" + entry["member"] if entry.get("member") else "")


SKI = "python3-skimage"
KDE = "plasma-workspace-wallpapers"
LOM = "lomiri-wallpapers-16.04"
MAT = "mate-backgrounds"
TXD = "tuxpaint-data"
PAL = "palapeli-data"
GCOMPRIS = "gcompris-qt-data"

# The game's own set, index 0 to 59; the order is fixed, the game refers to
# pictures by index. Index 2 is the one black-and-white picture. Every picture
# fills its tile: none is a square between bands (a band would show as a bar
# at the tile's edge). Indexes 0, 10 and 59 are never dealt but belong to the set.
PHOTOS = [
    photo(LOM, lom("aitzgorri_by_Aitzol_Berasategi.jpg"), "Autumn mountains", (0.5, 0.5, 1.0)),  # 0
    stamp("animals/birds/rainbow-lorikeet.png", "Lorikeet", BD_LEAF),  # 1
    photo(KDE, kde("Grey", "2560x1600.jpg"), "Curved facade", (0.5, 0.5, 0.6)),  # 2
    photo(SKI, sk("chelsea.png"), "Tabby cat", (0.45, 0.45, 0.78)),  # 3
    photo(KDE, kde("EveningGlow", "2560x1600.jpg"), "Rowing boats", (0.5, 0.55, 0.8)),  # 4
    stamp("space/spacewalk.png", "Spacewalk", BD_DUSK),  # 5
    photo(MAT, mate("nature/LadyBird.jpg"), "Ladybird", (0.62, 0.55, 0.42)),  # 6
    gc_photo("categorization", "src/activities/categorization/resource/images/renewable/solar4.webp", "Solar panels", (0.5, 0.5, 1.0)),  # 7
    photo(LOM, lom("friends_by_Aitzol_Berasategi.jpg"), "Two spaniels", (0.5, 0.36, 1.0)),  # 8
    stamp("animals/birds/owl.png", "Snowy owl", BD_OLIVE),  # 9
    photo(TXD, tuxd("cliff.jpg"), "Rocky cliff", (0.5, 0.5, 1.0)),  # 10
    photo(SKI, sk("coffee.png"), "Coffee cup", (0.5, 0.5, 0.92)),  # 11
    stamp("plants/flowers/rose.png", "Red rose", BD_LEAF),  # 12
    photo(PAL, pal("cincinnati-bridge.jpg"), "Bridge at night", (0.4, 0.6, 0.75)),  # 13
    photo(KDE, kde("Volna", "5120x2880.jpg"), "Waves on sand", (0.5, 0.5, 0.7)),  # 14
    stamp("animals/mammals/equines/zebra.png", "Zebra", BD_SAND, fill=0.9),  # 15
    stamp("household/rubberduck.png", "Rubber duck", BD_SEA),  # 16
    photo(TXD, tuxd("lighthouse.jpg"), "Lighthouse", (0.5, 0.3, 1.0)),  # 17
    stamp("hobbies/music/percussion/drumkit.png", "Drum kit", BD_LILAC, fill=0.92),  # 18
    stamp("animals/fish/clownfish.png", "Clownfish", BD_SKY, fill=0.7),  # 19
    photo(KDE, kde("ColorfulCups", "2560x1600.jpg"), "Paper cups", (0.5, 0.5, 0.6)),  # 20
    stamp("animals/mammals/cats/tiger.png", "Tiger", BD_MINT, fill=0.94),  # 21
    stamp("animals/marsupials/koala.png", "Koala", BD_SKY),  # 22
    gc_photo("categorization", "src/activities/categorization/resource/images/others/bucket.webp", "Wooden bucket", (0.5, 0.5, 1.0)),  # 23
    stamp("household/tools/cementmixer.png", "Cement mixer", BD_SAND, fill=0.92),  # 24
    photo(KDE, kde("FallenLeaf", "2560x1600.jpg"), "Maple leaf", (0.6, 0.5, 0.8)),  # 25
    stamp("plants/mushrooms/cep-1.png", "Mushroom", BD_LEAF),  # 26
    stamp("military/paratrooper.png", "Parachutist", BD_PEACH, fill=0.94),  # 27
    photo(LOM, lom("life_by_Aitzol_Berasategi.jpg"), "Mountain stream", (0.5, 0.5, 1.0)),  # 28
    stamp("town/monuments/inukshuk-photo.png", "Inukshuk", BD_TEAL),  # 29
    photo(MAT, mate("nature/Dune.jpg"), "Dune grass", (0.5, 0.5, 1.0)),  # 30
    stamp("animals/mammals/elephant.png", "Elephant", BD_SAND, fill=0.9),  # 31
    stamp("animals/mammals/dogs/fox.png", "Fox", BD_WHEAT),  # 32
    stamp("vehicles/auto/beetle.png", "Red car", BD_STONE, fill=0.96),  # 33
    photo(LOM, lom("Picture_0B_by_freespace.jpg"), "Fig", (0.55, 0.5, 0.8)),  # 34
    stamp("hobbies/music/string/violin.png", "Violin", BD_ROSE),  # 35
    photo(MAT, mate("nature/Garden.jpg"), "Marigold", (0.55, 0.5, 0.9)),  # 36
    gc_photo("categorization", "src/activities/categorization/resource/images/renewable/windmill8.webp", "Windmill", (0.5, 0.55, 0.85)),  # 37
    photo(TXD, tuxd("rocks.jpg"), "Pebbles", (0.5, 0.6, 0.6)),  # 38
    stamp("space/planets/3_earth.png", "Earth", BD_AQUA),  # 39
    stamp("vehicles/ship/chineseJunk.png", "Sailing junk", BD_SEA, fill=0.94),  # 40
    stamp("animals/fish/seahorse.png", "Seahorse", BD_BUTTER),  # 41
    photo(MAT, mate("nature/YellowFlower.jpg"), "Yellow flower", (0.5, 0.5, 0.8)),  # 42
    stamp("animals/mammals/aquatic/orca.png", "Orca", BD_SEA, fill=0.98),  # 43
    stamp("plants/flowers/daffodil.png", "Daffodil", BD_SKY),  # 44
    photo(TXD, tuxd("corn_maze.jpg"), "Cornfield", (0.5, 0.5, 1.0)),  # 45
    gc_photo("explore_world_animals", "src/activities/explore_world_animals/resource/animals/polar_bear.webp", "Polar bear", (0.5, 0.5, 1.0)),  # 46
    stamp("animals/mammals/camel/dromedary.png", "Camel", BD_PEACH, fill=0.94),  # 47
    gc_photo("categorization", "src/activities/categorization/resource/images/fishes/fish25.webp", "Goldfish", (0.5, 0.5, 1.0)),  # 48
    photo(LOM, lom("seeding_by_Clements_Engelhardt.jpg"), "Dandelions", (0.4, 0.5, 0.7)),  # 49
    stamp("animals/mammals/apes/gorilla.png", "Gorilla", BD_BUTTER),  # 50
    stamp("hobbies/music/brass/trumpet.png", "Trumpet", BD_SLATE, fill=0.98),  # 51
    stamp("plants/flowers/whitestar-petunia.png", "Petunia", BD_MINT, fill=0.9),  # 52
    stamp("vehicles/flight/balloon360.png", "Hot-air balloon", BD_SKY),  # 53
    photo(LOM, lom("Picture_1A_by_freespace.jpg"), "Paint brushes", (0.5, 0.5, 1.0)),  # 54
    stamp("food/fruit/Strawberry2.png", "Strawberry", BD_MINT),  # 55
    stamp("animals/birds/peacock.png", "Peacock", BD_BUTTER, fill=0.98),  # 56
    stamp("animals/birds/tucan.png", "Toucan", BD_LILAC),  # 57
    photo(LOM, lom("sunset_by_Aitzol_Berasategi.jpg"), "Sunset hills", (0.5, 0.5, 1.0)),  # 58
    gc_photo("categorization", "src/activities/categorization/resource/images/monuments/tajMahal.webp", "Taj Mahal", (0.5, 0.5, 1.0)),  # 59
]

# The extra sets: Tux Paint's photographic stamps, each on its own backdrop
# tone so neighbouring pictures do not share a ground colour.
ANIMALS = [
    stamp("animals/amphibians/frog.png", "Frog", BD_BUTTER, fill=0.9),
    stamp("animals/birds/crowned_crane.png", "Crowned crane", BD_AQUA, fill=0.92),
    stamp("animals/birds/penguin.png", "Penguin", BD_SKY, fill=0.92),
    stamp("animals/birds/pelican.png", "Pelican", BD_DUSK, fill=0.92),
    stamp("animals/birds/rooster.png", "Rooster", BD_MINT, fill=0.92),
    stamp("animals/birds/drake.png", "Mallard", BD_PEACH, fill=0.9),
    stamp("animals/fish/butterflyfish.png", "Butterflyfish", BD_DUSK, fill=0.9),
    photo(PAL, pal("european-honey-bee.jpg"), "Honey bee", (0.45, 0.45, 0.8)),
    stamp("animals/insects/grasshopper.png", "Grasshopper", BD_LILAC, fill=0.94),
    stamp("animals/lizards/iguana.png", "Iguana", BD_SAND, fill=0.96),
    stamp("animals/mammals/aquatic/dolphin.png", "Dolphin", BD_SEA, fill=0.94),
    stamp("animals/mammals/aquatic/sea_lion.png", "Sea lion", BD_BUTTER, fill=0.94),
    stamp("animals/mammals/bears/bear.png", "Brown bear", BD_SKY, fill=0.92),
    gc_photo("explore_world_animals", "src/activities/explore_world_animals/resource/animals/moose.webp", "Moose", (0.42, 0.55, 0.75)),
    stamp("animals/mammals/bovines/cow.png", "Cow", BD_SKY, fill=0.94),
    stamp("animals/mammals/bovines/sheep.png", "Sheep", BD_SLATE, fill=0.92),
    stamp("animals/mammals/cats/lion.png", "Lion", BD_LEAF, fill=0.94),
    stamp("animals/mammals/giraffe.png", "Giraffe", BD_LILAC, fill=0.94),
    stamp("animals/birds/helmeted_guineafowl.png", "Guineafowl", BD_MINT, fill=0.9),
    stamp("animals/mammals/rhino_black.png", "Rhinoceros", BD_WHEAT, fill=0.94),
    stamp("animals/mammals/pig.png", "Pig", BD_LEAF, fill=0.94),
    stamp("animals/mammals/dogs/dog.png", "Husky", BD_ROSE, fill=0.92),
    stamp("animals/mammals/rodents/squirrel.png", "Squirrel", BD_SEA, fill=0.9),
    stamp("animals/marsupials/kangaroo.png", "Kangaroo", BD_STONE, fill=0.92),
]

FOOD = [
    stamp("food/fruit/Cherry_Stella.png", "Cherries", BD_MINT, fill=0.86),
    stamp("seasonal/christmas/Mince_Pie.png", "Mince pie", BD_ROSE, fill=0.88),
    stamp("seasonal/christmas/Roast_turkey.png", "Roast turkey", BD_AQUA, fill=0.94),
    stamp("food/fruit/grapes.png", "Grapes", BD_BUTTER, fill=0.88),
    stamp("plants/trees/rambutan.png", "Rambutans", BD_LILAC, fill=0.9),
    stamp("food/fruit/lemon.png", "Lemon", BD_SEA, fill=0.86),
    stamp("food/fruit/sliced_orange.png", "Orange slices", BD_DUSK, fill=0.9),
    stamp("food/fruit/sliced_lime.png", "Lime slice", BD_PEACH, fill=0.84),
    stamp("food/fruit/pineapple.png", "Pineapple", BD_WHEAT, fill=0.9),
    stamp("food/fruit/pomegranate.png", "Pomegranate", BD_STONE, fill=0.84),
    stamp("food/fruit/Apricot_whole.png", "Apricot", BD_LEAF, fill=0.84),
    stamp("food/fruit/cherimoya.png", "Custard apple", BD_SLATE, fill=0.88),
    stamp("food/fruit/avocado.png", "Avocado", BD_BUTTER, fill=0.86),
    stamp("food/vegetables/broccoli.png", "Broccoli", BD_ROSE, fill=0.88),
    stamp("seasonal/christmas/Christmas_pudding.png", "Christmas pudding", BD_SKY, fill=0.88),
    stamp("food/vegetables/chilepepper.png", "Chilli pepper", BD_SLATE, fill=0.94),
    stamp("food/vegetables/corn.png", "Sweetcorn", BD_LILAC, fill=0.94),
    stamp("food/fruit/Strawberry2.png", "Strawberry", BD_SAND, fill=0.9),
    stamp("food/vegetables/garlic.png", "Garlic", BD_DUSK, fill=0.84),
    stamp("plants/mushrooms/cep-2.png", "Ceps", BD_SEA, fill=0.88),
    stamp("food/vegetables/onion.png", "Onion", BD_LEAF, fill=0.84),
    stamp("food/spices/ginger.png", "Ginger root", BD_SKY, fill=0.9),
    photo(PAL, pal("citrus-fruits.jpg"), "Citrus slices", (0.5, 0.5, 0.6)),
    stamp("food/nuts/walnut.png", "Walnut", BD_PEACH, fill=0.84),
]

# The sets in menu order: (set-id, display name, pictures, the game's own
# rules apply). The first is the game's default.
SETS = [
    ("photos", "Photos", PHOTOS, True),
    ("animals", "Animals", ANIMALS, False),
    ("food", "Food", FOOD, False),
]
PHOTOS_COUNT = 60
EXTRA_MIN = 24

GCOMPRIS_RCC = "/usr/share/gcompris-qt/rcc/paintings.rcc"
GCOMPRIS_COPYRIGHT = "/usr/share/doc/gcompris-qt-data/copyright"
GCOMPRIS_PAINTINGS = "src/activities/paintings/resource/image/*"

# The About portrait: Giuseppe Arcimboldo's "Spring" (1573), a head and
# shoulders in profile painted from flowers. GCompris ships it as a jigsaw
# inside a Qt resource file; board names the board file that places the
# pieces, box is the crop (129:137) of the reassembled painting.
PORTRAIT = {
    "kind": "painting",
    "pkg": GCOMPRIS,
    "path": GCOMPRIS_RCC,
    "board": "/gcompris/src/activities/paintings/resource/board/board2_0.qml",
    "box": (190, 60, 507, 397),
}


class AssetError(Exception):
    pass


def require_file(path, pkg):
    if not os.path.isfile(path):
        raise AssetError(
            f"missing source {path}: install the Debian package {pkg}"
            " (if it is installed, its new version has moved or dropped the file; pick another in its set's table)"
        )


# ---------------------------------------------------------------- licences
# Each checker returns (author, licence) as the package states them, so the
# script fails if a package update changes what CREDITS relies on.

SKIMAGE_LICENCES = {
    # file: (function in skimage.data whose docstring carries the terms, words it must contain)
    "astronaut.png": ("astronaut", "released into the public domain"),
    "camera.png": ("camera", "CC0 by the photographer (Lav Varshney)"),
    "chelsea.png": ("chelsea", "CC0 by the photographer (Stefan van der Walt)"),
    "coffee.png": ("coffee", "CC0 by the photographer (Rachel Michetti)"),
    "rocket.jpg": ("rocket", "released in the public domain"),
    "hubble_deep_field.jpg": ("hubble_deep_field", "may be freely used in the public domain"),
}


def skimage_terms(path):
    name = os.path.basename(path)
    if name not in SKIMAGE_LICENCES:
        raise AssetError(f"no licence rule for skimage file {name}")
    func, words = SKIMAGE_LICENCES[name]
    init = os.path.join(SKIMAGE_DIR, "_fetchers.py")
    require_file(init, SKI)
    text = open(init, encoding="utf-8").read()
    m = re.search(r"^def %s\(.*?\n(.*?)(?=^def )" % re.escape(func), text, re.S | re.M)
    body = re.sub(r"\s+", " ", m.group(1)) if m else ""
    if words not in body:
        raise AssetError(f"skimage's description of {name} no longer says '{words}'")
    return words


def plasma_terms(path):
    meta = os.path.join(path.split("/contents/")[0], "metadata.json")
    require_file(meta, KDE)
    data = json.load(open(meta, encoding="utf-8"))["KPlugin"]
    authors = ", ".join(a["Name"] for a in data.get("Authors", []))
    return f"{data['License']} ({authors})"


def dep5_stanza(copyright_path, pkg, file_glob):
    """The (Copyright, License) of the DEP-5 stanza whose Files line names file_glob."""
    require_file(copyright_path, pkg)
    text = open(copyright_path, encoding="utf-8").read()
    for block in re.split(r"\n\s*\n", text):
        files = re.search(r"^Files:(.*?)(?=^\S)", block + "\nX", re.S | re.M)
        if files and file_glob in files.group(1).split():
            holder = re.search(r"^Copyright:\s*(.*?)(?=^\S)", block + "\nX", re.S | re.M)
            licence = re.search(r"^License:\s*(\S+)", block, re.M)
            return (
                re.sub(r"\s+", " ", holder.group(1)).strip() if holder else "",
                licence.group(1) if licence else "",
            )
    raise AssetError(f"{copyright_path} has no stanza for {file_glob}")


def lomiri_terms(path):
    holder, licence = dep5_stanza(LOMIRI_COPYRIGHT, LOM, "16.04/" + os.path.basename(path))
    return f"{licence} ({holder})"


def mate_terms(path):
    rel = os.path.relpath(path, MATE_DIR)
    holder, licence = dep5_stanza(MATE_COPYRIGHT, MAT, rel)
    return f"{licence} ({holder})"


def tux_terms(path):
    require_file(TUX_COPYRIGHT, "tuxpaint-stamps-default")
    text = open(TUX_COPYRIGHT, encoding="utf-8").read()
    if "Files: *" not in text or "any later version" not in text:
        raise AssetError(f"{TUX_COPYRIGHT} no longer grants GPL-2 or any later version")
    return "GPL-2+"


def gcompris_terms(entry):
    """The portrait's stanza, or for a photograph the stanza that names it: the
    copyright file names each photograph as the .jpg or .png it was before
    GCompris converted its images to .webp, so those are the names looked up."""
    if not entry.get("member"):
        holder, licence = dep5_stanza(GCOMPRIS_COPYRIGHT, GCOMPRIS, GCOMPRIS_PAINTINGS)
        return f"{licence} ({holder})"
    stem = re.sub(r"\.webp$", "", entry["member"].removeprefix("/gcompris/"))
    for named in (stem + ".jpg", stem + ".png"):
        try:
            holder, licence = dep5_stanza(GCOMPRIS_COPYRIGHT, GCOMPRIS, named)
        except AssetError:
            continue
        return f"{licence} ({holder})"
    raise AssetError(f"{GCOMPRIS_COPYRIGHT} has no stanza for {stem}.jpg or .png")


def tuxd_terms(path):
    """Tux Paint's templates: the package's "Files: *" stanza, and the authors
    file that credits each template (by its name) to Bill Kendrick."""
    holder, licence = dep5_stanza(TUXD_COPYRIGHT, TXD, "*")
    require_file(TUXD_AUTHORS, TXD)
    authors = gzip.open(TUXD_AUTHORS, "rt", encoding="utf-8").read()
    templates = re.search(r"^\* Templates\n(.*?)\n\n", authors, re.S | re.M)
    title = os.path.splitext(os.path.basename(path))[0].replace("_", " ").capitalize()
    if not templates or f"* {title}\n" not in templates.group(1) + "\n" or "Bill Kendrick" not in templates.group(1):
        raise AssetError(f"{TUXD_AUTHORS} no longer credits the template '{title}' to Bill Kendrick")
    return f"{licence} ({holder})"


def palapeli_terms(path):
    """A Palapeli puzzle photograph: the licence and author its puzzle file states."""
    desktop = os.path.splitext(path)[0] + ".desktop"
    require_file(desktop, PAL)
    text = open(desktop, encoding="utf-8").read()
    licence = re.search(r"^X-KDE-PluginInfo-License=(.*)$", text, re.M)
    author = re.search(r"^X-KDE-PluginInfo-Author=(.*)$", text, re.M)
    if not licence or not author:
        raise AssetError(f"{desktop} states no licence or author")
    return f"{licence.group(1).strip()} ({author.group(1).strip()})"


def entry_terms(fn):
    """Adapts a checker that reads only the source's path."""
    return lambda entry: fn(entry["path"])


TERMS = {SKI: entry_terms(skimage_terms), KDE: entry_terms(plasma_terms), LOM: entry_terms(lomiri_terms),
         MAT: entry_terms(mate_terms), "tuxpaint-stamps-default": entry_terms(tux_terms),
         TXD: entry_terms(tuxd_terms), PAL: entry_terms(palapeli_terms), GCOMPRIS: gcompris_terms}

# Licences that can be combined into a GPL-3.0-or-later program (compared
# without regard to case).
COMPATIBLE = ("public domain", "public-domain", "CC0", "GPL-2+", "GPL-3+", "LGPLv3", "CC-BY-4.0", "CC-BY-SA-4.0", "CC0-1.0")


def check_terms(entry):
    terms = TERMS[entry["pkg"]](entry)
    if not any(word.lower() in terms.lower() for word in COMPATIBLE):
        raise AssetError(f"{entry['path']}: licence '{terms}' is not known to be GPL-3.0-compatible")
    return terms


def check_credits(entries):
    """Every source file must be named in CREDITS, so the two cannot drift apart."""
    credits_path = os.path.join(HERE, "CREDITS")
    require_file(credits_path, "(this repository)")
    credits = open(credits_path, encoding="utf-8").read()
    for entry in entries:
        for part in (entry["path"], entry.get("member")):
            if part and part not in credits:
                raise AssetError(f"CREDITS does not name {part}")


# ---------------------------------------------------------------- imaging

def crop_to(img, aspect, cx, cy, wfrac):
    """The largest box of the given aspect whose width is at most wfrac of the
    image, centred as near (cx, cy) as the image allows."""
    w, h = img.size
    bw = w * wfrac
    bh = bw / aspect
    if bh > h:
        bh = h
        bw = bh * aspect
    left = min(max(cx * w - bw / 2, 0), w - bw)
    top = min(max(cy * h - bh / 2, 0), h - bh)
    return img.crop((round(left), round(top), round(left + bw), round(top + bh)))


def downscale(img, size, sharpen=True):
    out = img.resize(size, Image.LANCZOS, reducing_gap=3.0)
    if not sharpen:
        return out
    # Lanczos from several times the size softens fine detail; a light
    # unsharp mask brings back what a 109x79 tile needs to read. The @2x
    # pictures keep enough detail without it (and compress better).
    return out.filter(ImageFilter.UnsharpMask(radius=0.8, percent=70, threshold=2))


def backdrop(size, colours):
    centre, rim = (np.array(c, dtype=np.float64) for c in colours)
    w, h = size
    yy, xx = np.mgrid[0:h, 0:w]
    d = np.sqrt(((xx - w * 0.5) / (w * 0.75)) ** 2 + ((yy - h * 0.38) / (h * 0.85)) ** 2)
    t = np.clip(d, 0.0, 1.0)[..., None]
    arr = centre * (1 - t) + rim * t
    return Image.fromarray(np.rint(arr).astype(np.uint8), "RGB")


def flatten_stamp(entry, size):
    """The stamp scaled into a frame of the given size over its backdrop, with
    a soft contact shadow, composed at source resolution and then scaled down
    so the cut-out's edges blend without a halo."""
    src = Image.open(entry["path"]).convert("RGBA")
    bbox = src.getchannel("A").point(lambda a: 255 if a > 8 else 0).getbbox()
    if bbox is None:
        raise AssetError(f"{entry['path']} is fully transparent")
    subject = src.crop(bbox)
    sw, sh = subject.size
    fw, fh = size
    # Work at a scale where the subject keeps its own pixels (no upscaling
    # before the final resample), at least 4x the frame.
    scale = max(4.0, max(sw / (fw * entry["fill"]), sh / (fh * entry["fill"])))
    cw, ch = round(fw * scale), round(fh * scale)
    fit = min(cw * entry["fill"] / sw, ch * entry["fill"] / sh)
    if fit != 1.0:
        subject = subject.resize((max(1, round(sw * fit)), max(1, round(sh * fit))), Image.LANCZOS)
    sw, sh = subject.size
    x = (cw - sw) // 2
    y = (ch - sh) // 2 + round(entry["dy"] * ch)
    canvas = backdrop((cw, ch), entry["backdrop"]).convert("RGBA")
    shadow = Image.new("L", (cw, ch), 0)
    shadow.paste(subject.getchannel("A").point(lambda a: a * 0.45), (x + round(cw * 0.02), y + round(ch * 0.03)))
    shadow = shadow.filter(ImageFilter.GaussianBlur(radius=cw * 0.02))
    canvas = Image.composite(Image.new("RGBA", (cw, ch), (0, 0, 0, 255)), canvas, shadow)
    canvas.alpha_composite(subject, (x, y))
    return downscale(canvas.convert("RGB"), size, sharpen=size[1] <= PIC_H)


def open_photo(entry):
    if not entry.get("member"):
        return Image.open(entry["path"])
    files = read_rcc(entry["path"])
    if entry["member"] not in files:
        raise AssetError(f"{entry['path']} has no {entry['member']}: pick another in its set's table")
    return Image.open(io.BytesIO(files[entry["member"]]))


def make_photo(entry, size):
    img = open_photo(entry)
    img = img.convert("L" if img.mode in ("L", "I;16") else "RGB").convert("RGB")
    cx, cy, wfrac = entry["crop"]
    return downscale(crop_to(img, size[0] / size[1], cx, cy, wfrac), size, sharpen=size[1] <= PIC_H)


def make_picture(entry, scale):
    """The picture at scale 1 (115x81), 2 (230x162) or 4 (460x324), each
    made from the source, so a large one is not an enlargement of a small one."""
    size = (PIC_W * scale, PIC_H * scale)
    require_file(entry["path"], entry["pkg"])
    return flatten_stamp(entry, size) if entry["kind"] == "stamp" else make_photo(entry, size)


def save_png(img, path):
    """A plain 8-bit RGB PNG: no text, time, gamma or colour-profile chunks, so
    the bytes depend only on the pixels (a source photograph's profile would
    otherwise be copied, and libpng warns about some); zlib at its strongest
    (optimize=True)."""
    img.convert("RGB").save(path, format="PNG", optimize=True, icc_profile=None)


def picture_files(set_id, count):
    """The files of one set, relative to pictures/, in index order."""
    files = []
    for i in range(count):
        files += [f"{set_id}/{i:02d}.png", f"{set_id}/{i:02d}@2x.png", f"{set_id}/{i:02d}@4x.png"]
    return files + [f"{set_id}/names.txt"]


def check_set_table(set_id, entries, own):
    if own and len(entries) != PHOTOS_COUNT:
        raise AssetError(f"set {set_id} must hold {PHOTOS_COUNT} pictures, the table has {len(entries)}")
    if not own and len(entries) < EXTRA_MIN:
        raise AssetError(f"set {set_id} must hold at least {EXTRA_MIN} pictures, the table has {len(entries)}")
    paths = [source_id(e) for e in entries]
    if len(set(paths)) != len(paths):
        raise AssetError(f"set {set_id} uses a source twice")
    for e in entries:
        name = e["name"].strip()
        if not name or "\n" in name or len(name) > 40:
            raise AssetError(f"set {set_id}: '{e['name']}' is not a short one-line name")


def make_set(pictures_dir, set_id, entries, own):
    check_set_table(set_id, entries, own)
    out_dir = os.path.join(pictures_dir, set_id)
    os.makedirs(out_dir, exist_ok=True)
    wanted = {os.path.basename(f) for f in picture_files(set_id, len(entries))}
    # Files left from a larger table would otherwise linger and ship.
    for stale in sorted(set(os.listdir(out_dir)) - wanted):
        os.remove(os.path.join(out_dir, stale))
    for i, entry in enumerate(entries):
        for scale in SCALES:
            pic = make_picture(entry, scale)
            if own and i == 2:
                # The black-and-white picture: exactly equal channels.
                pic = pic.convert("L").convert("RGB")
            suffix = "" if scale == 1 else f"@{scale}x"
            save_png(pic, os.path.join(out_dir, f"{i:02d}{suffix}.png"))
    with open(os.path.join(out_dir, "names.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.writelines(e["name"].strip() + "\n" for e in entries)


def write_index(pictures_dir):
    """sets.txt: the sets in menu order."""
    with open(os.path.join(pictures_dir, "sets.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.writelines(f"{set_id}\t{title}\n" for set_id, title, _, _ in SETS)
    # Earlier versions compiled the pictures in through a resource list; the
    # game now reads them as files.
    old_qrc = os.path.join(pictures_dir, "pictures.qrc")
    if os.path.exists(old_qrc):
        os.remove(old_qrc)


def make_pictures(pictures_dir):
    ids = [s[0] for s in SETS]
    if ids[0] != "photos" or len(set(ids)) != len(ids):
        raise AssetError("the photos set comes first and set-ids are unique")
    for set_id, _, entries, own in SETS:
        make_set(pictures_dir, set_id, entries, own)
    # The single sheet of earlier versions is gone; so are sets dropped from SETS.
    old_sheet = os.path.join(pictures_dir, "sheet.png")
    if os.path.exists(old_sheet):
        os.remove(old_sheet)
    for name in sorted(os.listdir(pictures_dir)):
        path = os.path.join(pictures_dir, name)
        if os.path.isdir(path) and name not in ids:
            shutil.rmtree(path)
    write_index(pictures_dir)


def read_rcc(path):
    """The files of a compiled Qt resource (.rcc): {"/dir/name": bytes}.
    Layout: "qres", version, then offsets of the node tree, the data and the
    names; a node is 14 bytes (version 1) or 22 (it adds a time stamp); flag 2
    marks a directory, flag 1 a zlib-compressed file (qCompress: 4-byte size first)."""
    with open(path, "rb") as f:
        raw = f.read()
    if raw[:4] != b"qres":
        raise AssetError(f"{path} is not a Qt resource file")
    version, tree, data, names = struct.unpack(">IIII", raw[4:20])
    node = 14 if version == 1 else 22

    def name_at(offset):
        (length,) = struct.unpack(">H", raw[names + offset : names + offset + 2])
        return raw[names + offset + 6 : names + offset + 6 + 2 * length].decode("utf-16-be")

    files = {}
    pending = [(0, "")]
    while pending:
        index, prefix = pending.pop()
        pos = tree + index * node
        name_offset, flags = struct.unpack(">IH", raw[pos : pos + 6])
        name = name_at(name_offset) if index else ""
        if flags & 2:
            count, first = struct.unpack(">II", raw[pos + 6 : pos + 14])
            pending += [(first + k, prefix + name + "/") for k in range(count)]
            continue
        (offset,) = struct.unpack(">I", raw[pos + 10 : pos + 14])
        (size,) = struct.unpack(">I", raw[data + offset : data + offset + 4])
        blob = raw[data + offset + 4 : data + offset + 4 + size]
        if flags & 4:
            raise AssetError(f"{path}: zstd-compressed resources are not supported")
        files[prefix + name] = zlib.decompress(blob[4:]) if flags & 1 else blob
    return files


def assemble_painting(entry):
    """The painting put back together from its jigsaw pieces: the board file
    gives the board size and each piece's centre as fractions of it."""
    files = read_rcc(entry["path"])
    board = files.get(entry["board"])
    if board is None:
        raise AssetError(f"{entry['path']} has no {entry['board']}")
    text = board.decode("utf-8")
    width = int(re.search(r'"width"\s*:\s*(\d+)', text).group(1))
    height = int(re.search(r'"height"\s*:\s*(\d+)', text).group(1))
    canvas = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    base = entry["board"].rsplit("/board/", 1)[0]
    for piece, rest in re.findall(r'"pixmapfile"\s*:\s*"([^"]+)"(.*?)}', text, re.S):
        if piece.endswith(".svg"):
            continue  # the board's plain background
        x = float(re.search(r'"x"\s*:\s*"([\d.]+)"', rest).group(1))
        y = float(re.search(r'"y"\s*:\s*"([\d.]+)"', rest).group(1))
        img = Image.open(io.BytesIO(files[f"{base}/{piece}"])).convert("RGBA")
        canvas.alpha_composite(img, (round(x * width - img.width / 2), round(y * height - img.height / 2)))
    return canvas


def make_portrait(out_path):
    require_file(PORTRAIT["path"], PORTRAIT["pkg"])
    painting = assemble_painting(PORTRAIT)
    img = painting.crop(PORTRAIT["box"])
    if img.getchannel("A").getextrema()[0] < 255:
        raise AssetError("the portrait crop reaches past the reassembled painting")
    bw, bh = img.size
    if abs(bw / bh - PORTRAIT_W / PORTRAIT_H) > 0.01:
        raise AssetError("portrait crop box does not have the 129:137 aspect")
    save_png(downscale(img.convert("RGB"), (PORTRAIT_W, PORTRAIT_H)), out_path)


def render_svg(svg, size, out_path):
    tool = shutil.which("rsvg-convert")
    if tool is None:
        raise AssetError("rsvg-convert not found: install the Debian package librsvg2-bin")
    subprocess.run([tool, "-w", str(size), "-h", str(size), "-o", out_path, svg], check=True)
    # rsvg-convert may write a gamma/date chunk on some versions; re-save plainly
    # so the files depend only on the pixels.
    Image.open(out_path).convert("RGBA").save(out_path, optimize=True)


def make_icon_16_colours(rgba_path, out_path):
    """The 32x32 icon as a 16-colour palette image: fifteen colours plus one
    fully transparent entry, with a one-bit mask (alpha cut at one half)."""
    rgba = Image.open(rgba_path).convert("RGBA")
    arr = np.asarray(rgba).copy()
    opaque = arr[..., 3] >= 128
    # Quantise only the opaque pixels, so the transparent ground spends no colour.
    pixels = arr[..., :3][opaque].reshape(1, -1, 3)
    quantised = Image.fromarray(pixels, "RGB").quantize(colors=15, method=Image.Quantize.MEDIANCUT, dither=Image.Dither.NONE)
    used = sorted(set(quantised.getdata()))
    colours = np.array(quantised.getpalette()[: 3 * 256], dtype=np.int32).reshape(-1, 3)[used]
    # Map every opaque pixel to its nearest palette colour; index 0 is the
    # transparent entry, so the colours take indexes 1 to 15.
    dist = ((arr[..., None, :3].astype(np.int32) - colours[None, None]) ** 2).sum(axis=-1)
    idx = dist.argmin(axis=-1) + 1
    idx[~opaque] = 0
    palette = [0, 0, 0] + colours.flatten().tolist()
    out = Image.fromarray(idx.astype(np.uint8), "P")
    out.putpalette(palette)
    out.save(out_path, transparency=0, bits=4, optimize=False)


def make_icons(icon_dir):
    svg = os.path.join(icon_dir, "velturine.svg")
    require_file(svg, "(this repository)")
    for size in ICON_SIZES:
        render_svg(svg, size, os.path.join(icon_dir, f"velturine-{size}.png"))
    make_icon_16_colours(os.path.join(icon_dir, "velturine-32.png"), os.path.join(icon_dir, "velturine-32.png"))


def main():
    try:
        sources = [e for _, _, entries, _ in SETS for e in entries] + [PORTRAIT]
        for entry in sources:
            require_file(entry["path"], entry["pkg"])
            check_terms(entry)
        check_credits(sources)
        make_pictures(os.path.join(HERE, "pictures"))
        make_portrait(os.path.join(HERE, "portrait", "portrait.png"))
        make_icons(os.path.join(HERE, "icons"))
    except AssetError as err:
        sys.exit(f"make_assets: {err}")
    check = subprocess.run([sys.executable, os.path.join(HERE, "check_assets.py")])
    sys.exit(check.returncode)


if __name__ == "__main__":
    if "--terms" in sys.argv:
        # Prints each source with its licence as the package states it, for CREDITS.
        for set_id, _, entries, _ in SETS:
            for i, e in enumerate(entries):
                print(set_id, i, e["pkg"], source_id(e), check_terms(e))
        print("portrait", PORTRAIT["path"], check_terms(PORTRAIT))
    else:
        main()
