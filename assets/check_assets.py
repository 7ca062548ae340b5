#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks Velturine's committed image assets, with nothing but the Python
standard library (it reads the PNG files itself), so it runs on any machine:

    python3 assets/check_assets.py

It checks every picture set named in pictures/sets.txt: the files (NN.png at
115x81, NN@2x.png at 230x162, NN@4x.png at 460x324, names.txt with one name
per picture), opaque 24-bit colour, non-blank and distinct pictures, no two
alike at a glance, each larger picture showing what the next smaller one
shows, no picture with a flat bar at an edge (a letterboxed picture would
show its bars inside the tile), and how each reads on a tile: mean
brightness, detail, the subject's hold on the frame and real detail at twice
and four times the size (not an enlargement); for the game's own set
("photos") also sixty pictures and the one black-and-white picture at index 2. Then the About portrait, the icons
(sizes, transparent ground, the 16-colour 32x32 one), the portrait's .qrc, and
that pictures/ holds nothing but its sets, which the build installs as files.
Each check prints a line; the last line reads "N passed, N failed" and the
exit status is non-zero if any failed.
"""

import os
import struct
import sys
import xml.etree.ElementTree as ET
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

PIC_W, PIC_H = 115, 81  # at scale 1; the @2x and @4x files are two and four times as large
SCALES = ((1, ""), (2, "@2x"), (4, "@4x"))
OWN_SET, OWN_COUNT = "photos", 60
EXTRA_MIN = 24
GREY_INDEX = 2
# The part of a picture a tile shows: columns 3..111, rows 1..79.
VIS_X0, VIS_X1, VIS_Y0, VIS_Y1 = 3, 112, 1, 80
ICON_SIZES = (16, 32, 48, 64, 128, 256)

EXPANDED_5BIT = frozenset((v << 3) | (v >> 2) for v in range(32))
MULTIPLE_OF_8 = frozenset(range(0, 256, 8))


class Png:
    """A decoded non-interlaced PNG: rows of (r, g, b, a) tuples."""

    def __init__(self, path):
        data = open(path, "rb").read()
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError(f"{path} is not a PNG file")
        pos, idat, self.palette, self.trns, self.chunks = 8, [], None, None, []
        while pos < len(data):
            (length,) = struct.unpack(">I", data[pos : pos + 4])
            kind, body = data[pos + 4 : pos + 8], data[pos + 8 : pos + 8 + length]
            pos += 12 + length
            self.chunks.append(kind.decode("latin-1"))
            if kind == b"IHDR":
                self.width, self.height, self.depth, self.colour_type, _, _, interlace = struct.unpack(">IIBBBBB", body)
                if interlace:
                    raise ValueError(f"{path} is interlaced")
            elif kind == b"PLTE":
                self.palette = [tuple(body[i : i + 3]) for i in range(0, len(body), 3)]
            elif kind == b"tRNS":
                self.trns = body
            elif kind == b"IDAT":
                idat.append(body)
            elif kind == b"IEND":
                break
        self.rows = self._decode(zlib.decompress(b"".join(idat)))

    @property
    def has_alpha(self):
        return self.colour_type in (4, 6) or self.trns is not None

    def _decode(self, raw):
        channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[self.colour_type]
        if self.depth != 8 and not (self.colour_type in (0, 3) and self.depth in (1, 2, 4)):
            raise ValueError(f"unsupported bit depth {self.depth}")
        bits = channels * self.depth
        stride = (self.width * bits + 7) // 8
        bpp = max(1, bits // 8)
        prev = bytearray(stride)
        rows, pos = [], 0
        for _ in range(self.height):
            ftype, line = raw[pos], bytearray(raw[pos + 1 : pos + 1 + stride])
            pos += 1 + stride
            if ftype == 0:
                rows.append(self._pixels(line, channels))
                prev = line
                continue
            if ftype == 2:
                line = bytearray((x + y) & 255 for x, y in zip(line, prev))
                rows.append(self._pixels(line, channels))
                prev = line
                continue
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                if ftype == 1:
                    line[i] = (line[i] + a) & 255
                elif ftype == 2:
                    line[i] = (line[i] + b) & 255
                elif ftype == 3:
                    line[i] = (line[i] + ((a + b) >> 1)) & 255
                elif ftype == 4:
                    p = a + b - c
                    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                    line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
            rows.append(self._pixels(line, channels))
            prev = line
        return rows

    def _pixels(self, line, channels):
        if self.depth < 8:
            per_byte, mask = 8 // self.depth, (1 << self.depth) - 1
            vals = [(line[x // per_byte] >> (8 - self.depth * (x % per_byte + 1))) & mask for x in range(self.width)]
        else:
            vals = None
        out = []
        for x in range(self.width):
            if self.colour_type == 3:
                i = vals[x] if vals is not None else line[x]
                alpha = self.trns[i] if self.trns is not None and i < len(self.trns) else 255
                out.append(self.palette[i] + (alpha,))
            elif self.colour_type == 2:
                px = tuple(line[3 * x : 3 * x + 3])
                transparent = self.trns is not None and px == struct.unpack(">HHH", self.trns)
                out.append(px + (0 if transparent else 255,))
            elif self.colour_type == 6:
                out.append(tuple(line[4 * x : 4 * x + 4]))
            elif self.colour_type == 0:
                g = vals[x] * 255 // ((1 << self.depth) - 1) if vals is not None else line[x]
                out.append((g, g, g, 255))
            else:
                out.append((line[2 * x], line[2 * x], line[2 * x], line[2 * x + 1]))
        return out


class Report:
    def __init__(self):
        self.passed = self.failed = 0

    def check(self, ok, what):
        print(("ok    " if ok else "FAIL  ") + what)
        if ok:
            self.passed += 1
        else:
            self.failed += 1
        return ok


def spread(px):
    return max(px[:3]) - min(px[:3])


def luma(px):
    return (299 * px[0] + 587 * px[1] + 114 * px[2]) / 1000


# A bar: the outer columns or rows of one side, as deep as this share of the
# picture, all within this many levels of one colour. A letterboxed or banded
# picture shows such a bar inside the tile; a photograph's own edge varies
# more (the evenest, a clear sky or a studio backdrop, by 9 levels or more).
BAR_DEPTH = 0.04
BAR_TOLERANCE = 4


def flat_bars(pic):
    """The sides of `pic` ("left", "right", "top", "bottom") that are flat bars."""
    h, w = len(pic), len(pic[0])
    dx, dy = max(2, round(w * BAR_DEPTH)), max(2, round(h * BAR_DEPTH))
    strips = {
        "left": [px for row in pic for px in row[:dx]],
        "right": [px for row in pic for px in row[w - dx :]],
        "top": [px for row in pic[:dy] for px in row],
        "bottom": [px for row in pic[h - dy :] for px in row],
    }
    return [side for side, strip in strips.items()
            if all(max(px[c] for px in strip) - min(px[c] for px in strip) <= BAR_TOLERANCE for c in range(3))]


def visible(pic):
    return [px for row in pic[VIS_Y0:VIS_Y1] for px in row[VIS_X0:VIS_X1]]


def signature(pic, gx=12, gy=9):
    """Mean colour of a gx by gy grid over the part of the picture a tile shows."""
    w, h = VIS_X1 - VIS_X0, VIS_Y1 - VIS_Y0
    sig = []
    for j in range(gy):
        for i in range(gx):
            cells = [
                pic[y][x]
                for y in range(VIS_Y0 + j * h // gy, VIS_Y0 + (j + 1) * h // gy)
                for x in range(VIS_X0 + i * w // gx, VIS_X0 + (i + 1) * w // gx)
            ]
            for c in range(3):
                sig.append(sum(px[c] for px in cells) / len(cells))
    return sig


def distance(a, b):
    return sum(abs(x - y) for x, y in zip(a, b)) / len(a)


def opponent(px):
    """Luma and two colour-opponent axes (red-green, yellow-blue), in levels."""
    r, g, b = px[0], px[1], px[2]
    return (0.299 * r + 0.587 * g + 0.114 * b, r - g, (r + g) / 2 - b)


def glance(pic):
    """What a player takes in from a tile at a glance: the mean colour of its
    left, middle and right thirds, top and bottom halves (where the colours
    are), and the 10/30/50/70/90 % points of its luma and of both colour axes
    (which colours, how much of each), all over the 109x79 part a tile shows."""
    w, h = VIS_X1 - VIS_X0, VIS_Y1 - VIS_Y0
    feature = []
    for j in range(2):
        for i in range(3):
            cell = [
                opponent(pic[y][x])
                for y in range(VIS_Y0 + j * h // 2, VIS_Y0 + (j + 1) * h // 2)
                for x in range(VIS_X0 + i * w // 3, VIS_X0 + (i + 1) * w // 3)
            ]
            feature += [sum(o[c] for o in cell) / len(cell) for c in range(3)]
    ops = [opponent(px) for px in visible(pic)]
    for c in range(3):
        values = sorted(o[c] for o in ops)
        feature += [values[int(q * (len(values) - 1))] for q in (0.1, 0.3, 0.5, 0.7, 0.9)]
    return feature


# Two pictures closer than this (mean difference of their glance features, in
# levels) put the same colours in the same places and are easy to mix up on a
# tile: in the first version of the photos set the koala and the gorilla
# (7.0), the inukshuk and the seahorse (7.9), the owl and the Earth (8.5), all
# dark subjects on the same studio backdrop between the same bands, sat below
# it; the shipped sets keep every pair at 9.5 or more. It cannot see what a
# picture shows: the two orange flower close-ups of that version (55.1) and
# its two dandelion pictures (45.6) share a subject, not a colour layout, and
# were weeded out by looking at the pictures, not by this number.
GLANCE_MIN = 9.0

# How a picture reads on a tile, measured on the photograph itself (the part a
# tile shows, bands left out). The comments give what each bound caught in the
# sets as they were before their weakest pictures were replaced.
#
# Mean brightness, in percent of white: the dark forest path (16 %) and the
# rocket at dusk (26 %) sat below the lower bound, the next darkest at 33 %;
# the darkest picture now is the bridge at night (30 %).
BRIGHTNESS_MIN, BRIGHTNESS_MAX = 28.0, 82.0
# Detail: the mean standard deviation of luma over 8x8 blocks, in levels. The
# kite, a speck in an even sky (5.4), sat below; the next lowest, a smooth
# apricot on a smooth backdrop (6.0), still reads at a glance.
DETAIL_MIN = 5.8
# The subject's hold on the frame: the share of pixels that stand apart from
# the border's colour, divided by the share of the frame their extent covers.
# A subject that fills its own outline scores high whatever its size, and so
# does a photograph filled edge to edge; scattered specks over an even ground
# score low: the dark forest (0.18) and the kite in a cloudy sky (0.31) sat
# below, every other picture at 0.52 or more.
SOLIDITY_MIN = 0.4
# Sharpness at twice the size: the detail the @2x picture holds beyond its own
# halving (what a linear enlargement of the half-size picture misses), against
# the same measure one size down. A picture enlarged from a small source keeps
# little: the tomato (0.43), aubergine (0.44), carrot (0.52), mushroom (0.53)
# and banana (0.53) stamps, enlarged two to three times, sat below, with the
# seven food stamps listed below; pictures from large enough sources measure
# 0.56 or more. A smooth, hard-edged subject hides a smaller enlargement: the
# red car stamp, enlarged 1.9 times, measures 0.55.
SHARPNESS_MIN = 0.54
# Pictures of the extra sets still made from stamps too small for 230x162,
# enlarged about twice at @2x (no larger photograph of these foods with a
# fitting licence is packaged); each must still measure soft, so the list
# cannot outlive its reason.
# Sharpness at four times the size, the same measure on the @4x pictures
# (460x324, for large tiles: a large window or full screen). Many sources are
# smaller than that: cut-out stamps of 200 to 400 pixels and the smaller
# photographs. The @4x picture is then enlarged from the source, at best as
# sharp as the source, which still beats stretching the @2x picture on screen.
# Those enlarged about 1.9 times or more measure soft, and so does the yellow
# flower, whose large photograph is in shallow focus; each is listed and must
# still measure soft, so the list cannot outlive its reason (CREDITS gives
# every picture whose source is smaller than 460x324, and by how much).
SHARPNESS_4X_MIN = 0.54
KNOWN_SOFT_4X = {
    "photos": {1: "Lorikeet", 5: "Spacewalk", 12: "Red rose", 15: "Zebra", 16: "Rubber duck", 19: "Clownfish",
               21: "Tiger", 31: "Elephant", 33: "Red car", 35: "Violin", 39: "Earth", 42: "Yellow flower",
               43: "Orca", 47: "Camel", 48: "Goldfish", 52: "Petunia"},
    "animals": {0: "Frog", 2: "Penguin", 3: "Pelican", 5: "Mallard", 6: "Butterflyfish", 8: "Grasshopper",
                11: "Sea lion", 12: "Brown bear", 14: "Cow", 16: "Lion", 20: "Pig", 23: "Kangaroo"},
    "food": {3: "Grapes", 5: "Lemon", 6: "Orange slices", 7: "Lime slice", 8: "Pineapple", 9: "Pomegranate",
             13: "Broccoli", 15: "Chilli pepper", 18: "Garlic", 20: "Onion", 23: "Walnut"},
}
KNOWN_SOFT = {"food": {6: "Orange slices", 7: "Lime slice", 9: "Pomegranate", 15: "Chilli pepper", 18: "Garlic", 20: "Onion", 23: "Walnut"}}


def photograph(pic, scale=1):
    """The photograph a tile shows: the visible part."""
    x0, x1 = VIS_X0 * scale, VIS_X1 * scale
    return [row[x0:x1] for row in pic[VIS_Y0 * scale : VIS_Y1 * scale]]


def luma_rows(region):
    return [[luma(px) for px in row] for row in region]


def mean_sd(values):
    mean = sum(values) / len(values)
    return mean, (sum((v - mean) ** 2 for v in values) / len(values)) ** 0.5


def brightness(y):
    return 100 * sum(map(sum, y)) / (255 * len(y) * len(y[0]))


def detail(y, block=8):
    sds = [
        mean_sd([v for row in y[j : j + block] for v in row[i : i + block]])[1]
        for j in range(0, len(y) - block + 1, block)
        for i in range(0, len(y[0]) - block + 1, block)
    ]
    return sum(sds) / len(sds)


def solidity(region):
    h, w = len(region), len(region[0])
    border = [px for row in region[:2] + region[-2:] for px in row] + [px for row in region for px in row[:2] + row[-2:]]
    ground = [sorted(px[c] for px in border)[len(border) // 2] for c in range(3)]
    xs, ys = [], []
    for y, row in enumerate(region):
        for x, px in enumerate(row):
            if sum((px[c] - ground[c]) ** 2 for c in range(3)) > 40 * 40:
                xs.append(x)
                ys.append(y)
    if not xs:
        return 0.0

    def extent(values):
        values = sorted(values)
        return values[round(0.98 * (len(values) - 1))] - values[round(0.02 * (len(values) - 1))] + 1

    return (len(xs) / (w * h)) / (extent(xs) * extent(ys) / (w * h))


def halved(y):
    return [[(y[2 * j][2 * i] + y[2 * j][2 * i + 1] + y[2 * j + 1][2 * i] + y[2 * j + 1][2 * i + 1]) / 4 for i in range(len(y[0]) // 2)] for j in range(len(y) // 2)]


def enlarge_row(row):
    """Linear interpolation to twice the length, samples centred as in a 2x2 halving."""
    padded = [row[0]] + row + [row[-1]]
    out = []
    for k in range(len(row)):
        out += [0.25 * padded[k] + 0.75 * padded[k + 1], 0.75 * padded[k + 1] + 0.25 * padded[k + 2]]
    return out


def enlarged(y):
    rows = [enlarge_row(row) for row in y]
    columns = [enlarge_row(list(col)) for col in zip(*rows)]
    return [list(row) for row in zip(*columns)]


def fine_detail(y):
    """The root mean square of what a linear enlargement of the halved image misses."""
    y = [row[: len(row) // 2 * 2] for row in y[: len(y) // 2 * 2]]
    back = enlarged(halved(y))
    n = len(y) * len(y[0])
    return (sum((a - b) ** 2 for ra, rb in zip(y, back) for a, b in zip(ra, rb)) / n) ** 0.5


def sharpness(y2):
    coarse = fine_detail(halved(y2))
    return fine_detail(y2) / coarse if coarse else 0.0


def five_bit_form(values):
    if values <= EXPANDED_5BIT:
        return "5-bit values expanded to 8 bits"
    if values <= MULTIPLE_OF_8:
        return "5-bit values as multiples of 8"
    return None


def read_sets(rep):
    """[(set-id, display name)] from sets.txt, or [] if it is unusable."""
    path = os.path.join(HERE, "pictures", "sets.txt")
    try:
        with open(path, encoding="utf-8", newline="") as f:
            text = f.read()
    except (OSError, UnicodeDecodeError) as err:
        rep.check(False, f"sets.txt reads: {err}")
        return []
    lines = text.split("\n")
    well_formed = text.endswith("\n") and "\r" not in text
    sets = [tuple(line.split("\t")) for line in lines[:-1]]
    bad = [s for s in sets if len(s) != 2 or not s[0].isascii() or not s[0].isalnum() or not s[0].islower() or not s[1] or " " in s[1]]
    ids = [s[0] for s in sets]
    rep.check(
        well_formed and not bad and sets and sets[0] == (OWN_SET, "Photos") and len(set(ids)) == len(ids) and len(sets) >= 3,
        f"sets.txt lists {len(sets)} sets, photos first, one-word ids and names: {[s for s in sets]}" + (f"; malformed {bad}" if bad else ""),
    )
    return [s for s in sets if len(s) == 2 and s[0].isascii() and s[0].isalnum()]


def check_set(rep, set_id):
    own = set_id == OWN_SET
    folder = os.path.join(HERE, "pictures", set_id)
    present = set(os.listdir(folder)) if os.path.isdir(folder) else set()
    count = 0
    while f"{count:02d}.png" in present:
        count += 1
    wanted = {f"{i:02d}{s}.png" for i in range(count) for _, s in SCALES} | {"names.txt"}
    rep.check(
        present == wanted and (count == OWN_COUNT if own else count >= EXTRA_MIN),
        f"{set_id}: {count} pictures (want {OWN_COUNT if own else f'at least {EXTRA_MIN}'}), each NN.png, NN@2x.png and NN@4x.png, and names.txt"
        + (f"; missing {sorted(wanted - present)}" if wanted - present else "")
        + (f"; unexpected {sorted(present - wanted)}" if present - wanted else ""),
    )
    if not count:
        return

    try:
        with open(os.path.join(folder, "names.txt"), encoding="utf-8", newline="") as f:
            text = f.read()
        names = text.split("\n")[:-1] if text.endswith("\n") else None
    except (OSError, UnicodeDecodeError):
        names = None
    rep.check(
        names is not None and len(names) == count and all(n.strip() == n and n and len(n) <= 40 and "\r" not in n for n in names) and len(set(names)) == count,
        f"{set_id}: names.txt has {len(names) if names is not None else 'no'} distinct short names, one a line in UTF-8 (want {count})",
    )

    pics = {scale: [] for scale, _ in SCALES}
    wrong = []
    for i in range(count):
        for scale, suffix in SCALES:
            png = Png(os.path.join(folder, f"{i:02d}{suffix}.png"))
            if (png.width, png.height) != (PIC_W * scale, PIC_H * scale) or png.colour_type != 2 or png.depth != 8 or png.trns is not None:
                wrong.append(f"{i:02d}{suffix} ({png.width}x{png.height}, colour type {png.colour_type}, depth {png.depth})")
            # Pixels only: a colour profile or other extra chunk is never used
            # by the tiles, and libpng warns on stderr about some profiles at
            # every decode.
            extra = sorted(set(png.chunks) - {"IHDR", "IDAT", "IEND"})
            if extra:
                wrong.append(f"{i:02d}{suffix} (carries {', '.join(extra)})")
            pics[scale].append(png.rows)
    rep.check(not wrong, f"{set_id}: every picture is opaque 8-bit RGB of 115x81, 230x162 or 460x324, pixels only" + (": not " + ", ".join(wrong) if wrong else ""))
    if wrong:
        return
    small, large, largest = pics[1], pics[2], pics[4]

    values = {v for pic in small + large for row in pic for px in row for v in px[:3]}
    form = five_bit_form(values)
    rep.check(form is None, f"{set_id}: full 8-bit colour depth" + (f" (found {form})" if form else ""))

    blank = []
    for i, pic in enumerate(small):
        vis = visible(pic)
        mean = sum(map(luma, vis)) / len(vis)
        sd = (sum((luma(p) - mean) ** 2 for p in vis) / len(vis)) ** 0.5
        if sd < 10 or len(set(vis)) < 24:
            blank.append(f"{i} (sd {sd:.1f}, {len(set(vis))} colours)")
    rep.check(not blank, f"{set_id}: no picture is blank or nearly flat" + (": " + ", ".join(blank) if blank else ""))

    # Each larger picture, averaged down to the smallest size, must show what
    # the small picture shows: a swapped or stale file lands far above 8 levels.
    mismatched = []
    for i, pic in enumerate(small):
        for scale, suffix in SCALES[1:]:
            big = pics[scale][i]
            n = scale * scale
            halved = [
                [tuple(sum(big[scale * y + v][scale * x + u][c] for v in range(scale) for u in range(scale)) / n for c in range(4)) for x in range(PIC_W)]
                for y in range(PIC_H)
            ]
            d = distance(signature(pic), signature(halved))
            if d > 8:
                mismatched.append(f"{i}{suffix} ({d:.1f} levels)")
    rep.check(not mismatched, f"{set_id}: every @2x and @4x picture matches its small one" + (": not " + ", ".join(mismatched) if mismatched else ""))

    # Every picture fills its tile: none is letterboxed or set between bands.
    barred = [f"{i:02d}{suffix} ({', '.join(sides)})" for scale, suffix in SCALES for i, pic in enumerate(pics[scale]) if (sides := flat_bars(pic))]
    rep.check(not barred, f"{set_id}: no picture has a flat bar at an edge" + (": bars on " + ", ".join(barred) if barred else ""))

    sigs = [signature(p) for p in small]
    closest = min((distance(sigs[a], sigs[b]), a, b) for a in range(count) for b in range(a + 1, count))
    # Two crops of one photo or a re-saved copy land well under 12 levels of
    # mean difference; distinct photographs sit far above it.
    rep.check(closest[0] >= 12, f"{set_id}: distinct pictures (closest pair {closest[1]} and {closest[2]}, mean difference {closest[0]:.1f} levels)")

    looks = [glance(p) for p in small]
    alike = sorted((distance(looks[a], looks[b]), a, b) for a in range(count) for b in range(a + 1, count))
    close = [f"{a} and {b} ({d:.1f})" for d, a, b in alike if d < GLANCE_MIN]
    rep.check(
        not close,
        f"{set_id}: no two pictures alike at a glance (closest {alike[0][1]} and {alike[0][2]}, {alike[0][0]:.1f} levels, want {GLANCE_MIN})"
        + (": too close " + ", ".join(close) if close else ""),
    )

    check_reading(rep, set_id, small, large, largest)

    if not own:
        return
    grey = [i for i, pic in enumerate(small) if all(px[0] == px[1] == px[2] for row in pic for px in row)]
    grey2 = [i for i, pic in enumerate(large) if all(px[0] == px[1] == px[2] for row in pic for px in row)]
    rep.check(grey == grey2 == [GREY_INDEX], f"{set_id}: only picture {GREY_INDEX} is black and white (found {grey}, at @2x {grey2})")

    # A colour picture has a fair share of clearly coloured pixels.
    dull = []
    for i, pic in enumerate(small):
        if i == GREY_INDEX:
            continue
        vis = visible(pic)
        share = sum(1 for px in vis if spread(px) >= 24) / len(vis)
        if share < 0.05:
            dull.append(f"{i} ({share:.0%})")
    rep.check(not dull, f"{set_id}: every other picture is in colour" + (": nearly grey " + ", ".join(dull) if dull else ""))



def check_reading(rep, set_id, small, large, largest):
    """Brightness, detail, the subject's hold on the frame and sharpness at
    twice and four times the size, each against its bound."""
    dim, flat, scattered, soft, stale, soft4, stale4 = [], [], [], [], [], [], []
    known = KNOWN_SOFT.get(set_id, {})
    known4 = KNOWN_SOFT_4X.get(set_id, {})
    for i, (pic, big, biggest) in enumerate(zip(small, large, largest)):
        region = photograph(pic)
        y = luma_rows(region)
        b = brightness(y)
        if not BRIGHTNESS_MIN <= b <= BRIGHTNESS_MAX:
            dim.append(f"{i} ({b:.0f} %)")
        d = detail(y)
        if d < DETAIL_MIN:
            flat.append(f"{i} ({d:.1f})")
        s = solidity(region)
        if s < SOLIDITY_MIN:
            scattered.append(f"{i} ({s:.2f})")
        sharp = sharpness(luma_rows(photograph(big, 2)))
        if sharp < SHARPNESS_MIN and i not in known:
            soft.append(f"{i} ({sharp:.2f})")
        if sharp >= SHARPNESS_MIN and i in known:
            stale.append(f"{i} {known[i]} ({sharp:.2f})")
        sharp4 = sharpness(luma_rows(photograph(biggest, 4)))
        if sharp4 < SHARPNESS_4X_MIN and i not in known4:
            soft4.append(f"{i} ({sharp4:.2f})")
        if sharp4 >= SHARPNESS_4X_MIN and i in known4:
            stale4.append(f"{i} {known4[i]} ({sharp4:.2f})")
    rep.check(not dim, f"{set_id}: mean brightness within {BRIGHTNESS_MIN:.0f} to {BRIGHTNESS_MAX:.0f} %" + (": not " + ", ".join(dim) if dim else ""))
    rep.check(not flat, f"{set_id}: enough detail to read on a tile (8x8 block spread at least {DETAIL_MIN})" + (": too flat " + ", ".join(flat) if flat else ""))
    rep.check(
        not scattered,
        f"{set_id}: the subject holds the frame (solidity at least {SOLIDITY_MIN})" + (": specks on an even ground " + ", ".join(scattered) if scattered else ""),
    )
    rep.check(
        not soft,
        f"{set_id}: every @2x picture holds detail beyond its half size (at least {SHARPNESS_MIN})"
        + (f", known soft {sorted(known)}" if known else "")
        + (": enlarged or soft " + ", ".join(soft) if soft else ""),
    )
    if known:
        rep.check(not stale, f"{set_id}: the pictures listed as soft still are" + (": now sharp " + ", ".join(stale) if stale else ""))
    rep.check(
        not soft4,
        f"{set_id}: every @4x picture holds detail beyond its half size (at least {SHARPNESS_4X_MIN})"
        + (f", known enlarged {sorted(known4)}" if known4 else "")
        + (": enlarged or soft " + ", ".join(soft4) if soft4 else ""),
    )
    if known4:
        rep.check(not stale4, f"{set_id}: the @4x pictures listed as enlarged still are" + (": now sharp " + ", ".join(stale4) if stale4 else ""))


def check_pictures(rep):
    sets = read_sets(rep)
    for set_id, _ in sets:
        check_set(rep, set_id)
    old_sheet = os.path.join(HERE, "pictures", "sheet.png")
    rep.check(not os.path.exists(old_sheet), "the single picture sheet of earlier versions is gone")
    return sets


def check_portrait(rep):
    png = Png(os.path.join(HERE, "portrait", "portrait.png"))
    rep.check((png.width, png.height) == (129, 137), f"portrait is {png.width}x{png.height} (want 129x137)")
    rep.check(png.colour_type == 2 and png.depth == 8 and png.trns is None, "portrait is opaque 8-bit RGB")
    values = {v for row in png.rows for px in row for v in px[:3]}
    form = five_bit_form(values)
    rep.check(form is None, "portrait has full 8-bit colour depth" + (f" (found {form})" if form else ""))
    share = sum(1 for row in png.rows for px in row if spread(px) >= 24) / (png.width * png.height)
    rep.check(share > 0.2, f"portrait is in colour ({share:.0%} clearly coloured pixels)")


def check_icons(rep):
    for size in ICON_SIZES:
        path = os.path.join(HERE, "icons", f"velturine-{size}.png")
        if not rep.check(os.path.isfile(path), f"icon velturine-{size}.png exists"):
            continue
        png = Png(path)
        pixels = [px for row in png.rows for px in row]
        corners = [png.rows[0][0], png.rows[0][-1], png.rows[-1][0], png.rows[-1][-1]]
        opaque = [px for px in pixels if px[3] == 255]
        yellow = sum(1 for px in opaque if px[0] >= 200 and px[1] >= 150 and px[2] <= 120)
        rep.check(
            (png.width, png.height) == (size, size)
            and png.has_alpha
            and all(c[3] == 0 for c in corners)
            and len(opaque) > size * size // 2
            and yellow > len(opaque) // 3,
            f"icon {size}: {png.width}x{png.height}, transparent corners, {len(opaque)} opaque pixels, mostly yellow",
        )
        if size == 32:
            colours = {px for px in pixels if px[3] > 0}
            alphas = {px[3] for px in pixels}
            rep.check(
                png.colour_type == 3 and png.depth <= 4 and len(png.palette or []) <= 16 and len(colours) <= 15,
                f"icon 32 is a palette image of {len(png.palette or [])} entries, bit depth {png.depth}, {len(colours)} colours plus transparency",
            )
            rep.check(alphas == {0, 255}, "icon 32 has a one-bit transparency mask")
    rep.check(os.path.isfile(os.path.join(HERE, "icons", "velturine.svg")), "icon source velturine.svg exists")


def qrc_files(rep, rel, prefix):
    """{resource name: file path} of a .qrc, or None if it does not read."""
    path = os.path.join(HERE, rel)
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as err:
        rep.check(False, f"{rel} reads: {err}")
        return None
    res = root.find("qresource")
    if res is None or res.get("prefix") != prefix:
        rep.check(False, f"{rel}: one qresource with prefix {prefix} (found {res.get('prefix') if res is not None else None})")
        return None
    return {(f.get("alias") or f.text): f.text for f in res.findall("file")}


def check_qrc(rep, rel, prefix, required):
    files = qrc_files(rep, rel, prefix)
    if files is None:
        return
    missing = [a for a in required if a not in files]
    absent = [f for f in files.values() if not os.path.isfile(os.path.join(HERE, os.path.dirname(rel), f))]
    rep.check(
        not missing and not absent,
        f"{rel}: prefix {prefix}, lists {sorted(files)}"
        + (f"; missing {missing}" if missing else "")
        + (f"; files not found {absent}" if absent else ""),
    )


def check_pictures_files(rep, sets):
    """pictures/ holds sets.txt and a folder for each set it lists, and nothing
    else: the build copies and installs every .png and .txt under it as the
    game's data (each folder's own files are checked with its set)."""
    base = os.path.join(HERE, "pictures")
    present = set(os.listdir(base)) if os.path.isdir(base) else set()
    expected = {"sets.txt"} | {set_id for set_id, _ in sets}
    rep.check(
        bool(sets) and present == expected,
        f"pictures/ holds sets.txt and the folders of its {len(sets)} sets"
        + (f"; unexpected {sorted(present - expected)}" if present - expected else "")
        + (f"; missing {sorted(expected - present)}" if expected - present else ""),
    )


def main():
    rep = Report()
    sets = []
    try:
        sets = check_pictures(rep)
        check_portrait(rep)
        check_icons(rep)
    except (OSError, ValueError, zlib.error) as err:
        rep.check(False, f"reading the assets: {err}")
    check_pictures_files(rep, sets)
    check_qrc(rep, "portrait/portrait.qrc", "/portrait", ["portrait.png"])
    print(f"{rep.passed} passed, {rep.failed} failed")
    return 1 if rep.failed else 0


if __name__ == "__main__":
    sys.exit(main())
