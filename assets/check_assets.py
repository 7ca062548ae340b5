#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks Velturine's committed image assets, with nothing but the Python
standard library (it reads the PNG files itself), so it runs on any machine:

    python3 assets/check_assets.py

It checks the picture sheet (size, no alpha, sixty distinct, non-blank
pictures, 5-bit colour, one black-and-white picture at index 2, nineteen
square pictures between 17-column bands), the About portrait, the icons
(sizes, transparent ground, the 16-colour 32x32 one) and the .qrc files.
Each check prints a line; the last line reads "N passed, N failed" and the
exit status is non-zero if any failed.
"""

import os
import struct
import sys
import xml.etree.ElementTree as ET
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

PIC_W, PIC_H, COLS, COUNT = 115, 81, 4, 60
BAND = 17
SQUARE_COUNT = 19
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
        pos, idat, self.palette, self.trns = 8, [], None, None
        while pos < len(data):
            (length,) = struct.unpack(">I", data[pos : pos + 4])
            kind, body = data[pos + 4 : pos + 8], data[pos + 8 : pos + 8 + length]
            pos += 12 + length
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


def region(png, x0, y0, w, h):
    return [row[x0 : x0 + w] for row in png.rows[y0 : y0 + h]]


def spread(px):
    return max(px[:3]) - min(px[:3])


def luma(px):
    return (299 * px[0] + 587 * px[1] + 114 * px[2]) / 1000


def band_colour(pic):
    """The colour of the two 17-column bands if the picture is an 81x81 square
    between them, else None."""
    colours = {px for row in pic for px in row[:BAND] + row[PIC_W - BAND :]}
    if len(colours) != 1:
        return None
    (colour,) = colours
    # The photograph must start right after the band: its edge columns are not
    # the band colour from top to bottom.
    for x in (BAND, PIC_W - BAND - 1):
        if all(row[x] == colour for row in pic):
            return None
    return colour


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


def five_bit_form(values):
    if values <= EXPANDED_5BIT:
        return "5-bit values expanded to 8 bits"
    if values <= MULTIPLE_OF_8:
        return "5-bit values as multiples of 8"
    return None


def check_sheet(rep):
    path = os.path.join(HERE, "pictures", "sheet.png")
    png = Png(path)
    rows = (COUNT + COLS - 1) // COLS
    rep.check((png.width, png.height) == (COLS * PIC_W, rows * PIC_H), f"sheet is {png.width}x{png.height} (want {COLS * PIC_W}x{rows * PIC_H})")
    rep.check(png.colour_type == 2 and png.depth == 8 and png.trns is None, "sheet is 8-bit RGB with no alpha channel and no transparent colour")
    values = {v for row in png.rows for px in row for v in px[:3]}
    form = five_bit_form(values)
    rep.check(form is not None, f"sheet colours are 5 bits per channel ({form or 'other values found'})")

    pics = [region(png, (i % COLS) * PIC_W, (i // COLS) * PIC_H, PIC_W, PIC_H) for i in range(COUNT)]

    blank = []
    for i, pic in enumerate(pics):
        vis = [px for row in pic[VIS_Y0:VIS_Y1] for px in row[VIS_X0:VIS_X1]]
        mean = sum(map(luma, vis)) / len(vis)
        sd = (sum((luma(p) - mean) ** 2 for p in vis) / len(vis)) ** 0.5
        if sd < 10 or len(set(vis)) < 24:
            blank.append(f"{i} (sd {sd:.1f}, {len(set(vis))} colours)")
    rep.check(not blank, "no picture is blank or nearly flat" + (": " + ", ".join(blank) if blank else ""))

    grey = [i for i, pic in enumerate(pics) if all(px[0] == px[1] == px[2] for row in pic for px in row)]
    rep.check(grey == [GREY_INDEX], f"only picture {GREY_INDEX} is black and white (found {grey})")

    # A colour picture has a fair share of clearly coloured pixels.
    dull = []
    for i, pic in enumerate(pics):
        if i == GREY_INDEX:
            continue
        vis = [px for row in pic[VIS_Y0:VIS_Y1] for px in row[VIS_X0:VIS_X1]]
        share = sum(1 for px in vis if spread(px) >= 24) / len(vis)
        if share < 0.05:
            dull.append(f"{i} ({share:.0%})")
    rep.check(not dull, "every other picture is in colour" + (": nearly grey " + ", ".join(dull) if dull else ""))

    squares = {i: c for i, pic in enumerate(pics) if (c := band_colour(pic)) is not None}
    rep.check(len(squares) == SQUARE_COUNT, f"{len(squares)} pictures are 81x81 squares between 17-column bands (want {SQUARE_COUNT}): {sorted(squares)}")
    muted = [i for i, c in squares.items() if spread(c) > 48 or max(c[:3]) > 160]
    rep.check(not muted, "band colours are black or muted" + (f": loud bands on {muted}" if muted else ""))

    sigs = [signature(p) for p in pics]
    closest = min((distance(sigs[a], sigs[b]), a, b) for a in range(COUNT) for b in range(a + 1, COUNT))
    # Two crops of one photo or a re-saved copy land well under 12 levels of
    # mean difference; distinct photographs sit far above it.
    rep.check(closest[0] >= 12, f"sixty distinct pictures (closest pair {closest[1]} and {closest[2]}, mean difference {closest[0]:.1f} levels)")
    return pics


def check_portrait(rep):
    png = Png(os.path.join(HERE, "portrait", "portrait.png"))
    rep.check((png.width, png.height) == (129, 137), f"portrait is {png.width}x{png.height} (want 129x137)")
    rep.check(png.colour_type == 2 and png.depth == 8 and png.trns is None, "portrait is opaque 8-bit RGB")
    values = {v for row in png.rows for px in row for v in px[:3]}
    form = five_bit_form(values)
    rep.check(form is not None, f"portrait colours are 5 bits per channel ({form or 'other values found'})")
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


def check_qrc(rep, rel, prefix, required):
    path = os.path.join(HERE, rel)
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as err:
        rep.check(False, f"{rel} reads: {err}")
        return
    res = root.find("qresource")
    files = {(f.get("alias") or f.text): f.text for f in res.findall("file")} if res is not None else {}
    missing = [a for a in required if a not in files]
    absent = [f for f in files.values() if not os.path.isfile(os.path.join(os.path.dirname(path), f))]
    rep.check(
        res is not None and res.get("prefix") == prefix and not missing and not absent,
        f"{rel}: prefix {res.get('prefix') if res is not None else None}, lists {sorted(files)}"
        + (f"; missing {missing}" if missing else "")
        + (f"; files not found {absent}" if absent else ""),
    )


def main():
    rep = Report()
    try:
        check_sheet(rep)
        check_portrait(rep)
        check_icons(rep)
    except (OSError, ValueError, zlib.error) as err:
        rep.check(False, f"reading the assets: {err}")
    check_qrc(rep, "pictures/pictures.qrc", "/pictures", ["sheet.png"])
    check_qrc(rep, "portrait/portrait.qrc", "/portrait", ["portrait.png"])
    check_qrc(rep, "icons/icons.qrc", "/icons", ["velturine-32.png", "velturine.svg"])
    print(f"{rep.passed} passed, {rep.failed} failed")
    return 1 if rep.failed else 0


if __name__ == "__main__":
    sys.exit(main())
