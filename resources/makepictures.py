#!/usr/bin/env python3
"""Draws the program's pictures: the 16-colour window icon, the desktop icons
and the decorative strip of the help windows.

Python 3 standard library only; the strip is written as PPM and turned into
a JPEG by ImageMagick's `convert`. The outputs are committed, so the build
never runs this script. Run it from anywhere: python3 resources/makepictures.py
"""

import math
import os
import struct
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# The classic 16 Windows colours in the order of a 4-bit icon palette.
CLASSIC = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
# Magenta is the one classic colour the icon does not use: it stands for
# "transparent" in the 4-bit PNG, as it did in icon editors.
TRANSPARENT_INDEX = 13


# ---------------------------------------------------------------- PNG output

def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def write_png_rgba(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))
    data = (b"\x89PNG\r\n\x1a\n"
            + _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + _chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + _chunk(b"IEND", b""))
    _write(path, data)


def write_png_4bit(path, width, height, indices, palette, transparent):
    """indices: rows of palette indices (0..15); one palette entry is transparent."""
    raw = bytearray()
    for row in indices:
        raw.append(0)
        for x in range(0, width, 2):
            high = row[x]
            low = row[x + 1] if x + 1 < width else 0
            raw.append((high << 4) | low)
    trns = bytes(0 if i == transparent else 255 for i in range(transparent + 1))
    data = (b"\x89PNG\r\n\x1a\n"
            + _chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 4, 3, 0, 0, 0))
            + _chunk(b"PLTE", b"".join(bytes(c) for c in palette))
            + _chunk(b"tRNS", trns)
            + _chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + _chunk(b"IEND", b""))
    _write(path, data)


def write_ppm(path, width, height, pixels):
    data = bytearray(b"P6\n%d %d\n255\n" % (width, height))
    for row in pixels:
        for r, g, b in row:
            data += bytes((r, g, b))
    _write(path, bytes(data))


def _write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


# ------------------------------------------------------- vector rasterising
# Shapes are polygons in a 32 x 32 design grid, painted in order onto a
# supersampled grid of colour keys; each pixel then averages its samples.

def circle(cx, cy, r, steps=48):
    return [(cx + r * math.cos(2 * math.pi * i / steps),
             cy + r * math.sin(2 * math.pi * i / steps)) for i in range(steps)]


def ellipse(cx, cy, rx, ry, steps=48):
    return [(cx + rx * math.cos(2 * math.pi * i / steps),
             cy + ry * math.sin(2 * math.pi * i / steps)) for i in range(steps)]


def rect(x1, y1, x2, y2):
    return [(x1, y1), (x2, y1), (x2, y2), (x1, y2)]


def segment(p, q, width, steps=12):
    """A straight stroke with round ends, as one convex polygon."""
    (x1, y1), (x2, y2) = p, q
    angle = math.atan2(y2 - y1, x2 - x1)
    r = width / 2
    points = []
    for i in range(steps + 1):
        a = angle + math.pi / 2 + math.pi * i / steps
        points.append((x1 + r * math.cos(a), y1 + r * math.sin(a)))
    for i in range(steps + 1):
        a = angle - math.pi / 2 + math.pi * i / steps
        points.append((x2 + r * math.cos(a), y2 + r * math.sin(a)))
    return points


def polyline(points, width):
    return [segment(points[i], points[i + 1], width) for i in range(len(points) - 1)]


def outline(points, width):
    closed = points + points[:1]
    return polyline(closed, width)


def fill_polygon(grid, size, polygon, key):
    """Even-odd fill of the sample centres of a size x size grid."""
    n = len(polygon)
    ys = [p[1] for p in polygon]
    top = max(0, int(math.floor(min(ys))))
    bottom = min(size - 1, int(math.ceil(max(ys))))
    for row in range(top, bottom + 1):
        y = row + 0.5
        xs = []
        for i in range(n):
            (x1, y1), (x2, y2) = polygon[i], polygon[(i + 1) % n]
            if (y1 <= y < y2) or (y2 <= y < y1):
                xs.append(x1 + (y - y1) * (x2 - x1) / (y2 - y1))
        xs.sort()
        line = grid[row]
        for i in range(0, len(xs) - 1, 2):
            start = max(0, int(math.ceil(xs[i] - 0.5)))
            end = min(size, int(math.ceil(xs[i + 1] - 0.5)))
            if end > start:
                line[start:end] = [key] * (end - start)


def render_keys(scene, pixels, samples):
    """Paints the scene into a (pixels*samples)^2 grid of colour keys (None = empty)."""
    size = pixels * samples
    scale = size / 32.0
    grid = [[None] * size for _ in range(size)]
    for key, polygon in scene:
        fill_polygon(grid, size, [(x * scale, y * scale) for x, y in polygon], key)
    return grid


def downsample_average(grid, pixels, samples, colours):
    total = samples * samples
    out = []
    for py in range(pixels):
        row = []
        for px in range(pixels):
            r = g = b = covered = 0
            for sy in range(py * samples, (py + 1) * samples):
                line = grid[sy]
                for sx in range(px * samples, (px + 1) * samples):
                    key = line[sx]
                    if key is not None:
                        cr, cg, cb = colours[key]
                        r += cr
                        g += cg
                        b += cb
                        covered += 1
            if covered:
                row.append((round(r / covered), round(g / covered), round(b / covered),
                            round(255 * covered / total)))
            else:
                row.append((0, 0, 0, 0))
        out.append(row)
    return out


# ------------------------------------------------------------------ motif

def lecturer_scene():
    """A lecturer pointing at a yellow board with a damped oscillation on it,
    as (colour key, polygon) pairs in paint order on the 32 x 32 grid."""
    shapes = []

    def add(key, polygons):
        for polygon in polygons:
            shapes.append((key, polygon))

    # Easel legs behind the board.
    add("wood", polyline([(16.5, 19), (15.5, 30.5)], 1.4))
    add("wood", polyline([(28.5, 19), (29.5, 30.5)], 1.4))
    # Board: dark frame, yellow face, axes and a decaying wave.
    add("frame", [rect(12.5, 1.5, 31.5, 20.5)])
    add("board", [rect(13.8, 2.8, 30.2, 19.2)])
    add("chalk", polyline([(16, 4.5), (16, 17.5)], 0.9))
    add("chalk", polyline([(16, 11), (29, 11)], 0.9))
    wave = []
    for i in range(0, 61):
        x = 16 + 13 * i / 60
        t = x - 16
        wave.append((x, 11 - 5.6 * math.exp(-0.17 * t) * math.cos(1.15 * (t - 0.9))))
    add("wave", polyline(wave, 1.2))

    # Lecturer, facing the board.
    add("trousers", polyline([(5.0, 21), (4.6, 29.2)], 2.6))
    add("trousers", polyline([(8.4, 21), (8.8, 29.2)], 2.6))
    add("shoes", [ellipse(5.2, 30.2, 1.9, 1.0), ellipse(9.6, 30.2, 1.9, 1.0)])
    add("jacket", [[(3.6, 11.2), (9.4, 11.2), (10.0, 22.5), (3.0, 22.5)]])
    add("jacket", polyline([(4.2, 12.2), (3.2, 19.5)], 2.4))
    add("skin", [circle(3.3, 20.3, 1.1)])
    add("shirt", [[(5.3, 11.2), (7.7, 11.2), (6.5, 14.6)]])
    add("tie", [[(6.1, 11.9), (6.9, 11.9), (7.1, 15.6), (6.5, 16.6), (5.9, 15.6)]])
    add("jacket", polyline([(8.4, 12.4), (11.4, 9.6)], 2.4))
    add("skin", [circle(12.0, 9.0, 1.15)])
    add("pointer", polyline([(12.4, 8.6), (16.9, 6.2)], 0.9))
    add("skin", [rect(5.6, 9.2, 7.4, 11.6)])
    add("skin", [circle(6.5, 6.6, 3.0)])
    add("hair", [[(3.5, 6.6), (3.7, 4.6), (5.0, 3.4), (6.8, 3.1), (8.6, 3.7),
                  (9.5, 5.0), (7.6, 4.9), (5.6, 5.4), (4.6, 7.8)]])
    add("skin", [[(9.2, 5.9), (10.3, 7.6), (9.2, 7.9)]])
    add("eye", [circle(8.0, 6.4, 0.45)])
    return shapes


RICH_COLOURS = {
    "wood": (150, 104, 60), "frame": (140, 88, 44), "board": (255, 224, 40),
    "chalk": (150, 120, 40), "wave": (20, 40, 150), "trousers": (70, 74, 84),
    "shoes": (25, 20, 18), "jacket": (36, 64, 150), "skin": (244, 200, 160),
    "shirt": (255, 255, 255), "tie": (200, 30, 30), "pointer": (70, 30, 10),
    "hair": (70, 44, 28), "eye": (30, 20, 20),
}


# The 16-colour window icon, drawn pixel by pixel; letters name palette
# entries, "." is transparent.
CLASSIC_LETTERS = {
    "K": 0, "M": 1, "N": 4, "D": 8, "R": 9, "Y": 11, "B": 12, ".": TRANSPARENT_INDEX, "W": 15,
}
CLASSIC_ICON = [
    "................................",
    "............KKKKKKKKKKKKKKKKKKKK",
    "............KMMMMMMMMMMMMMMMMMMK",
    "....KKKKK...KMYYYYYYYYYYYYYYYYMK",
    "...KKKKKKK..KMYDYYYYYYYYYYYYYYMK",
    "..KKKKKKKKK.KMYDNNYYYYYYYYYYYYMK",
    "..KKKKWWWWK.KMYDYYNYYYYYYYYYYYMK",
    "..KKKWWWKWK.KMYDYYNYYYYYYYYYYYMK",
    "..KKWWWWWWWKKMYDYMNYYYYYYNNYYYMK",
    "...KWWWWWWK.KMYDMYYNYYYYNYYNYYMK",
    "...KKWWWWK..KMYMYYYNYYYYNYYNYYMK",
    "....KKWWKKKKKKKDDDDNDDDDNDDDNDMK",
    "...KBBWRWBBBBWWKYYYNYYYNYYYYNNMK",
    "..KBBBKRKBBBBWWKYYYYNYYNYYYYYYMK",
    "..KBBBBRBBKKKKKDYYYYNYYNYYYYYYMK",
    "..KBBBBKBBK.KMYDYYYYYNNYYYYYYYMK",
    "..KBBBBBBBK.KMYDYYYYYYYYYYYYYYMK",
    "..KBBBBBBBK.KMYDYYYYYYYYYYYYYYMK",
    "..KBKBBBBBK.KMYYYYYYYYYYYYYYYYMK",
    "..KBKBBBBBK.KMMMMMMMMMMMMMMMMMMK",
    "..KWKBBBBBK.KKKKKKKKKKKKKKKKKKKK",
    "..KKKNNNNNK....DK...........DK..",
    "...KNNNNNK.....DK...........DK..",
    "...KNNKNNK.....DK...........DK..",
    "...KNNKNNK.....DK...........DK..",
    "...KNNKNNK.....DK...........DK..",
    "...KNNKNNK....DK.............DK.",
    "...KNNKNNK....DK.............DK.",
    "...KNNKNNK....DK.............DK.",
    "..KKKKKKKKK...DK.............DK.",
    "..KKKK.KKKKK..DK.............DK.",
    "................................",
]


def classic_icon():
    """32 x 32 palette indices."""
    return [[CLASSIC_LETTERS[c] for c in row] for row in CLASSIC_ICON]


# At 16 pixels the motif is drawn by hand too: rendered shapes blur into mud.
SMALL_LETTERS = {
    "K": "shoes", "H": "hair", "S": "skin", "E": "eye", "B": "jacket", "W": "shirt",
    "R": "tie", "T": "trousers", "Y": "board", "F": "frame", "N": "wave", "D": "chalk",
    "P": "pointer", "L": "wood",
}
SMALL_ICON = [
    "......FFFFFFFFFF",
    ".HHH..FYYYYYYYYF",
    "HHHHH.FYDNYYYYYF",
    "HHSSS.FYDYNYYYYF",
    "HSSES.FYDYNYYYYF",
    "HSSSSSFYDPDNDDNF",
    ".SSS..FYPYYNYNYF",
    "BBWRBBSPDYYYNYYF",
    "BBBRBBSFDYYYYYYF",
    "BBBBBB.FFFFFFFFF",
    "BBBBBB..L.....L.",
    "SBBBBB..L.....L.",
    ".TT.TT..L.....L.",
    ".TT.TT..L......L",
    ".TT.TT.L.......L",
    "KKK.KKKL.......L",
]


def small_icon():
    return [[(0, 0, 0, 0) if c == "." else RICH_COLOURS[SMALL_LETTERS[c]] + (255,) for c in row]
            for row in SMALL_ICON]


def desktop_icon(size):
    samples = 8 if size <= 64 else 4
    grid = render_keys(lecturer_scene(), size, samples)
    return downsample_average(grid, size, samples, RICH_COLOURS)


# ------------------------------------------------------------------ strip

def strip():
    """54 x 285 warm beige gradient, darker towards the bottom, with a small
    brown lecturer-at-a-board pictogram near the top."""
    width, height = 54, 285
    top, bottom = (247, 236, 214), (205, 174, 128)
    pixels = []
    for y in range(height):
        t = y / (height - 1)
        row = []
        for x in range(width):
            # A light horizontal shade gives the strip some depth at its right edge.
            s = 1.0 - 0.06 * (x / (width - 1)) ** 2
            row.append(tuple(round((a + (b - a) * t) * s) for a, b in zip(top, bottom)))
        pixels.append(row)

    size, samples, left, upper = 40, 6, 7, 12
    grid = render_keys(lecturer_scene(), size, samples)
    ink = {k: (120, 80, 40) for k in RICH_COLOURS}
    ink.update({"board": (250, 226, 120), "skin": (250, 238, 215), "shirt": (250, 238, 215),
                "tie": (170, 60, 30), "wave": (90, 60, 30), "chalk": (170, 130, 70)})
    picture = downsample_average(grid, size, samples, ink)
    for y in range(size):
        for x in range(size):
            r, g, b, a = picture[y][x]
            if a:
                br, bg, bb = pixels[upper + y][left + x]
                k = a / 255
                pixels[upper + y][left + x] = (round(br + (r - br) * k), round(bg + (g - bg) * k),
                                               round(bb + (b - bb) * k))
    return width, height, pixels


def main():
    write_png_4bit(os.path.join(HERE, "icon.png"), 32, 32, classic_icon(), CLASSIC,
                   TRANSPARENT_INDEX)

    for size in (16, 32, 48, 64, 128, 256):
        path = os.path.join(HERE, "icons", "hicolor", f"{size}x{size}", "apps",
                            "io.github.oscilora.Oscilora.png")
        write_png_rgba(path, size, size, small_icon() if size == 16 else desktop_icon(size))

    width, height, pixels = strip()
    ppm = os.path.join(HERE, "strip.ppm")
    write_ppm(ppm, width, height, pixels)
    try:
        subprocess.run(["convert", ppm, "-quality", "92", "-sampling-factor", "1x1",
                        "-strip", os.path.join(HERE, "strip.jpg")], check=True)
    finally:
        os.remove(ppm)
    return 0


if __name__ == "__main__":
    sys.exit(main())
