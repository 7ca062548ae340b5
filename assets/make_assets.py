#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds Velturine's image assets from photographs shipped in Debian packages.

Run from anywhere, with the Debian Python (it needs Debian's PIL and numpy):

    /usr/bin/python3 assets/make_assets.py

It writes, next to this script:

    pictures/sheet.png     the sixty 115x81 tile pictures, four to a row
    portrait/portrait.png  the About dialog's 129x137 photograph
    icons/velturine-N.png  the application icon, rendered from icons/velturine.svg

and then runs check_assets.py over the result. The generated files are
committed; the build never runs this script.

Debian packages it reads (apt-get install them first):

    python3-pil python3-numpy python3-skimage  (skimage's sample photographs)
    plasma-workspace-wallpapers                (KDE wallpapers)
    lomiri-wallpapers-16.04                    (Ubuntu community wallpapers)
    mate-backgrounds                           (MATE nature backgrounds)
    tuxpaint-stamps-default                    (Tux Paint photo stamps)
    librsvg2-bin                               (rsvg-convert, for the icon)

Before a source is used its licence is read from the package's own metadata
(skimage's docstrings, the wallpapers' metadata.json, the DEP-5 copyright
files) and compared with what assets/CREDITS says; any mismatch or missing
file stops the script with a message naming the file and package.

The output is deterministic for a given set of package versions: no random
numbers, no timestamps in the PNG files.
"""

import json
import os
import re
import shutil
import subprocess
import sys

try:
    import numpy as np
    from PIL import Image, ImageFilter
except ImportError as err:  # the pyenv python on PATH lacks Debian's modules
    sys.exit(f"make_assets: {err}; run with /usr/bin/python3 and install python3-pil python3-numpy")

HERE = os.path.dirname(os.path.abspath(__file__))

PIC_W, PIC_H = 115, 81
SHEET_COLS = 4
BAND = 17  # columns of solid band each side of an 81x81 square picture
SQUARE = PIC_H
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

# Band colours for the square pictures: black or a muted tone.
BLACK = (0, 0, 0)
SLATE = (72, 80, 96)
TAUPE = (104, 88, 72)
SAGE = (72, 88, 72)
PLUM = (88, 72, 88)

# Backdrops for the cut-out stamps: (centre, rim) of a soft radial gradient,
# like a studio sweep, so a flattened stamp reads as a photograph.
BD_SKY = ((222, 232, 240), (150, 172, 192))
BD_SAND = ((240, 232, 216), (190, 172, 144))
BD_LEAF = ((224, 236, 216), (150, 178, 140))
BD_ROSE = ((240, 226, 222), (196, 158, 152))
BD_DUSK = ((120, 128, 148), (44, 50, 66))
BD_STONE = ((226, 224, 220), (160, 156, 150))


def photo(pkg, path, crop=(0.5, 0.5, 1.0), band=None):
    """A photograph: crop centre (x, y) and width as fractions of the source."""
    return {"kind": "photo", "pkg": pkg, "path": path, "crop": crop, "band": band}


def stamp(path, backdrop, band=None, fill=0.84, dy=0.0):
    """A Tux Paint cut-out stamp flattened onto a backdrop; fill is the share of
    the frame's shorter side that the subject's longer extent may take."""
    return {
        "kind": "stamp",
        "pkg": "tuxpaint-stamps-default",
        "path": os.path.join(TUX_DIR, path),
        "backdrop": backdrop,
        "band": band,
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


SKI = "python3-skimage"
KDE = "plasma-workspace-wallpapers"
LOM = "lomiri-wallpapers-16.04"
MAT = "mate-backgrounds"

# The picture set, index 0 to 59. Index 2 is the one black-and-white picture.
# Nineteen carry a band colour: they are 81x81 squares between two bands.
PICTURES = [
    photo(LOM, lom("aitzgorri_by_Aitzol_Berasategi.jpg"), (0.5, 0.5, 1.0)),  # 0
    stamp("animals/birds/rainbow-lorikeet.png", BD_LEAF, BLACK),  # 1
    photo(SKI, sk("camera.png"), (0.5, 0.42, 0.78)),  # 2
    photo(SKI, sk("chelsea.png"), (0.45, 0.45, 0.78)),  # 3
    photo(KDE, kde("EveningGlow", "2560x1600.jpg"), (0.5, 0.55, 0.8)),  # 4
    stamp("space/spacewalk.png", BD_DUSK, SLATE),  # 5
    photo(MAT, mate("nature/LadyBird.jpg"), (0.62, 0.55, 0.42)),  # 6
    stamp("vehicles/emergency/firetruck.png", BD_SKY, fill=0.96),  # 7
    photo(LOM, lom("friends_by_Aitzol_Berasategi.jpg"), (0.5, 0.36, 1.0)),  # 8
    stamp("animals/birds/owl.png", BD_DUSK, BLACK),  # 9
    photo(KDE, kde("Path", "2560x1600.jpg"), (0.5, 0.6, 0.9)),  # 10
    photo(SKI, sk("coffee.png"), (0.5, 0.5, 0.92)),  # 11
    stamp("plants/flowers/rose.png", BD_LEAF, SAGE),  # 12
    photo(LOM, lom("Bridge_by_Sander_Klootwijk.jpg"), (0.5, 0.5, 0.7)),  # 13
    photo(MAT, mate("nature/Storm.jpg"), (0.5, 0.5, 1.0)),  # 14
    stamp("animals/mammals/equines/zebra.png", BD_SAND, fill=0.9),  # 15
    stamp("hobbies/camera_35mm.png", BD_SKY, BLACK),  # 16
    photo(SKI, sk("rocket.jpg"), (0.5, 0.5, 0.8)),  # 17
    photo(LOM, lom("greentock_by_Peter_Nerlich.jpg"), (0.5, 0.5, 1.0)),  # 18
    stamp("animals/fish/clownfish.png", BD_SKY, SLATE),  # 19
    photo(KDE, kde("ColorfulCups", "2560x1600.jpg"), (0.5, 0.5, 0.6)),  # 20
    photo(MAT, mate("nature/FreshFlower.jpg"), (0.5, 0.5, 1.0)),  # 21
    stamp("animals/marsupials/koala.png", BD_LEAF, TAUPE),  # 22
    photo(LOM, lom("Wine_by_Jakkub_Mede.jpg"), (0.5, 0.4, 1.0)),  # 23
    stamp("household/tools/cementmixer.png", BD_SAND, fill=0.92),  # 24
    photo(KDE, kde("FallenLeaf", "2560x1600.jpg"), (0.6, 0.5, 0.8)),  # 25
    stamp("plants/mushrooms/cep-1.png", BD_LEAF, BLACK),  # 26
    photo(SKI, sk("hubble_deep_field.jpg"), (0.5, 0.5, 0.6)),  # 27
    photo(LOM, lom("life_by_Aitzol_Berasategi.jpg"), (0.5, 0.5, 1.0)),  # 28
    stamp("town/monuments/inukshuk-photo.png", BD_SKY, SLATE),  # 29
    photo(MAT, mate("nature/Dune.jpg"), (0.5, 0.5, 1.0)),  # 30
    stamp("animals/mammals/elephant.png", BD_SAND, fill=0.9),  # 31
    stamp("animals/mammals/dogs/fox.png", BD_LEAF, SAGE),  # 32
    photo(KDE, kde("OneStandsOut", "2560x1600.jpg"), (0.55, 0.5, 0.7)),  # 33
    photo(LOM, lom("Picture_0B_by_freespace.jpg"), (0.55, 0.5, 0.8)),  # 34
    stamp("hobbies/music/string/violin.png", BD_ROSE, PLUM),  # 35
    photo(MAT, mate("nature/Garden.jpg"), (0.55, 0.5, 0.9)),  # 36
    stamp("vehicles/masstransit/green_korean_bus.png", BD_STONE, fill=0.96),  # 37
    photo(LOM, lom("picosdeeuropa_by_Aitzol_Berasategi.jpg"), (0.5, 0.5, 1.0)),  # 38
    stamp("space/planets/3_earth.png", BD_DUSK, BLACK),  # 39
    photo(KDE, kde("BytheWater", "2560x1600.jpg"), (0.5, 0.5, 1.0)),  # 40
    stamp("animals/fish/seahorse.png", BD_SKY, SLATE),  # 41
    photo(MAT, mate("nature/YellowFlower.jpg"), (0.5, 0.5, 0.8)),  # 42
    photo(LOM, lom("Dragonfly_by_Bolly.jpg"), (0.5, 0.5, 1.0)),  # 43
    stamp("plants/flowers/daffodil.png", BD_SKY, SAGE),  # 44
    photo(KDE, kde("Kite", "2560x1600.jpg"), (0.64, 0.38, 0.35)),  # 45
    stamp("space/apollo_lander.png", BD_DUSK, fill=0.9),  # 46
    photo(MAT, mate("nature/RainDrops.jpg"), (0.5, 0.5, 0.8)),  # 47
    stamp("people/fireman240a.png", BD_STONE, BLACK),  # 48
    photo(LOM, lom("seeding_by_Clements_Engelhardt.jpg"), (0.4, 0.5, 0.7)),  # 49
    stamp("animals/mammals/apes/gorilla.png", BD_LEAF, TAUPE),  # 50
    photo(KDE, kde("summer_1am", "2560x1600.jpg"), (0.5, 0.5, 1.0)),  # 51
    photo(MAT, mate("nature/TwoWings.jpg"), (0.6, 0.5, 0.8)),  # 52
    stamp("vehicles/flight/balloon360.png", BD_SKY, SLATE),  # 53
    photo(LOM, lom("Picture_1A_by_freespace.jpg"), (0.5, 0.5, 1.0)),  # 54
    stamp("food/fruit/Strawberry2.png", BD_ROSE, BLACK),  # 55
    photo(MAT, mate("nature/GreenMeadow.jpg"), (0.5, 0.5, 1.0)),  # 56
    stamp("animals/birds/tucan.png", BD_LEAF, PLUM),  # 57
    photo(LOM, lom("sunset_by_Aitzol_Berasategi.jpg"), (0.5, 0.5, 1.0)),  # 58
    photo(MAT, mate("nature/Aqua.jpg"), (0.5, 0.5, 1.0)),  # 59
]

PORTRAIT = {"pkg": SKI, "path": sk("astronaut.png"), "box": (90, 0, 360, 287)}


class AssetError(Exception):
    pass


def require_file(path, pkg):
    if not os.path.isfile(path):
        raise AssetError(
            f"missing source {path}: install the Debian package {pkg}"
            " (if it is installed, its new version has moved or dropped the file; pick another in PICTURES)"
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


TERMS = {SKI: skimage_terms, KDE: plasma_terms, LOM: lomiri_terms, MAT: mate_terms,
         "tuxpaint-stamps-default": tux_terms}

# Licences that can be combined into a GPL-3.0-or-later program.
COMPATIBLE = ("public domain", "CC0", "GPL-2+", "LGPLv3", "CC-BY-4.0", "CC-BY-SA-4.0", "CC0-1.0")


def check_terms(entry):
    terms = TERMS[entry["pkg"]](entry["path"])
    if not any(word in terms for word in COMPATIBLE):
        raise AssetError(f"{entry['path']}: licence '{terms}' is not known to be GPL-3.0-compatible")
    return terms


def check_credits(entries):
    """Every source file must be named in CREDITS, so the two cannot drift apart."""
    credits_path = os.path.join(HERE, "CREDITS")
    require_file(credits_path, "(this repository)")
    credits = open(credits_path, encoding="utf-8").read()
    for entry in entries:
        if entry["path"] not in credits:
            raise AssetError(f"CREDITS does not name {entry['path']}")


# ---------------------------------------------------------------- imaging

BAYER4 = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]], dtype=np.float64)


def to_5bit(img, dither=False):
    """Reduces each channel to 5 bits and expands it back (v5 << 3 | v5 >> 2).
    With dither, a fixed 4x4 ordered pattern spreads the rounding so smooth
    backdrops and skies do not break into rings; the same offset on all three
    channels keeps a grey pixel grey."""
    a = np.asarray(img.convert("RGB"), dtype=np.float64) * 31.0 / 255.0
    if dither:
        h, w = a.shape[:2]
        offset = (BAYER4[np.arange(h)[:, None] % 4, np.arange(w)[None, :] % 4] + 0.5) / 16.0
        v5 = np.floor(a + offset[..., None])
    else:
        v5 = np.rint(a)
    v5 = np.clip(v5, 0, 31).astype(np.uint8)
    return Image.fromarray((v5 << 3) | (v5 >> 2), "RGB")


def colour_5bit(rgb):
    return to_5bit(Image.new("RGB", (1, 1), rgb)).getpixel((0, 0))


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


def downscale(img, size):
    out = img.resize(size, Image.LANCZOS, reducing_gap=3.0)
    # Lanczos from several times the size softens fine detail; a light
    # unsharp mask brings back what a 109x79 tile needs to read.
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
    return downscale(canvas.convert("RGB"), size)


def make_photo(entry, size):
    img = Image.open(entry["path"])
    img = img.convert("L" if img.mode in ("L", "I;16") else "RGB").convert("RGB")
    cx, cy, wfrac = entry["crop"]
    return downscale(crop_to(img, size[0] / size[1], cx, cy, wfrac), size)


def make_picture(entry):
    square = entry["band"] is not None
    size = (SQUARE, SQUARE) if square else (PIC_W, PIC_H)
    require_file(entry["path"], entry["pkg"])
    img = flatten_stamp(entry, size) if entry["kind"] == "stamp" else make_photo(entry, size)
    img = to_5bit(img, dither=True)
    if square:
        # The bands go on after the dither so they stay one solid colour.
        framed = Image.new("RGB", (PIC_W, PIC_H), colour_5bit(entry["band"]))
        framed.paste(img, (BAND, 0))
        img = framed
    return img


def make_sheet(out_path):
    if len(PICTURES) != 60:
        raise AssetError(f"the set must hold 60 pictures, the table has {len(PICTURES)}")
    rows = (len(PICTURES) + SHEET_COLS - 1) // SHEET_COLS
    sheet = Image.new("RGB", (SHEET_COLS * PIC_W, rows * PIC_H))
    for i, entry in enumerate(PICTURES):
        pic = make_picture(entry)
        if i == 2 and any(len(set(px)) > 1 for px in pic.getdata()):
            raise AssetError("picture 2 must be black and white")
        sheet.paste(pic, ((i % SHEET_COLS) * PIC_W, (i // SHEET_COLS) * PIC_H))
    sheet.save(out_path, optimize=True)


def make_portrait(out_path):
    require_file(PORTRAIT["path"], PORTRAIT["pkg"])
    img = Image.open(PORTRAIT["path"]).convert("RGB").crop(PORTRAIT["box"])
    bw, bh = img.size
    if abs(bw / bh - PORTRAIT_W / PORTRAIT_H) > 0.01:
        raise AssetError("portrait crop box does not have the 129:137 aspect")
    to_5bit(downscale(img, (PORTRAIT_W, PORTRAIT_H))).save(out_path, optimize=True)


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
        for entry in PICTURES + [PORTRAIT]:
            require_file(entry["path"], entry["pkg"])
            check_terms(entry)
        check_credits(PICTURES + [PORTRAIT])
        make_sheet(os.path.join(HERE, "pictures", "sheet.png"))
        make_portrait(os.path.join(HERE, "portrait", "portrait.png"))
        make_icons(os.path.join(HERE, "icons"))
    except AssetError as err:
        sys.exit(f"make_assets: {err}")
    check = subprocess.run([sys.executable, os.path.join(HERE, "check_assets.py")])
    sys.exit(check.returncode)


if __name__ == "__main__":
    if "--terms" in sys.argv:
        # Prints each source with its licence as the package states it, for CREDITS.
        for i, e in enumerate(PICTURES):
            print(i, e["pkg"], e["path"], check_terms(e))
        print("portrait", PORTRAIT["path"], check_terms(PORTRAIT))
    else:
        main()
