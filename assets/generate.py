#!/usr/bin/env python3
"""Draws every picture the game carries and writes them as BMP and PNG files.

Run from the repository root:  python3 assets/generate.py
Only the standard library is used, and the noise has a fixed seed, so every run
writes the same bytes.
"""

import math
import os
import random
import struct
import zlib

TILE = 16
FIGURE = 24
TEXTURE = 80
BLACK = (0, 0, 0)


def grey(v):
    return (v, v, v)


# ---------------------------------------------------------------- file writers

def write_bmp(path, pixels):
    """24-bit uncompressed BMP, bottom-up rows padded to four bytes."""
    height, width = len(pixels), len(pixels[0])
    row_size = (width * 3 + 3) & ~3
    body = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += bytes(row_size - len(line))
        body += line
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body),
                       2835, 2835, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(body), 0, 0,
                         14 + len(info))
    with open(path, "wb") as f:
        f.write(header + info + body)


def png_chunk(kind, data):
    return (struct.pack(">I", len(data)) + kind + data +
            struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))


def write_png(path, pixels):
    """8-bit RGBA PNG; RGB pixels are written fully opaque."""
    height, width = len(pixels), len(pixels[0])
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for px in row:
            raw += bytes(px if len(px) == 4 else (*px, 255))
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", ihdr) +
                png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
                png_chunk(b"IEND", b""))


# ------------------------------------------------------------ pixel helpers

def blank(width=TILE, height=TILE, colour=BLACK):
    return [[colour] * width for _ in range(height)]


def stamp(frame, art, palette, left, top):
    """Paints character art onto a frame; '.' leaves the frame untouched."""
    for y, line in enumerate(art):
        for x, ch in enumerate(line):
            if ch != ".":
                frame[top + y][left + x] = palette[ch]


def centred_stamp(frame, art, palette):
    """Centres art on the 15x15 face that lies right of and below the grid line."""
    left = 1 + (TILE - 1 - len(art[0])) // 2
    top = 1 + (TILE - 1 - len(art)) // 2
    stamp(frame, art, palette, left, top)


def outline(frame, colour):
    """Rings every drawn pixel with a one-pixel border so glyphs read on any face."""
    inked = {(x, y) for y, row in enumerate(frame)
             for x, px in enumerate(row) if px != BLACK}
    for x, y in list(inked):
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                nx, ny = x + dx, y + dy
                if (0 <= nx < TILE and 0 <= ny < TILE and (nx, ny) not in inked):
                    frame[ny][nx] = colour


def strip_horizontal(frames):
    return [sum((f[y] for f in frames), []) for y in range(len(frames[0]))]


def strip_vertical(frames):
    return [row for f in frames for row in f]


# ------------------------------------------------------------ cell glyphs

DIGIT_ART = {
    1: ["...XXX...",
        "..XXXX...",
        ".XXXXX...",
        "XXXXXX...",
        "...XXX...",
        "...XXX...",
        "...XXX...",
        "...XXX...",
        "...XXX...",
        "XXXXXXXXX",
        "XXXXXXXXX"],
    2: [".XXXXXXX.",
        "XXXXXXXXX",
        "XXX...XXX",
        "......XXX",
        "....XXXX.",
        "..XXXXX..",
        ".XXXX....",
        "XXXX.....",
        "XXX......",
        "XXXXXXXXX",
        "XXXXXXXXX"],
    3: ["XXXXXXXX.",
        "XXXXXXXXX",
        "......XXX",
        "......XXX",
        "..XXXXXX.",
        "..XXXXXX.",
        "......XXX",
        "......XXX",
        "......XXX",
        "XXXXXXXXX",
        "XXXXXXXX."],
    4: ["XXX...XXX",
        "XXX...XXX",
        "XXX...XXX",
        "XXX...XXX",
        "XXX...XXX",
        "XXXXXXXXX",
        "XXXXXXXXX",
        "......XXX",
        "......XXX",
        "......XXX",
        "......XXX"],
    5: ["XXXXXXXXX",
        "XXXXXXXXX",
        "XXX......",
        "XXX......",
        "XXXXXXXX.",
        "XXXXXXXXX",
        "......XXX",
        "......XXX",
        "......XXX",
        "XXXXXXXXX",
        "XXXXXXXX."],
    6: [".XXXXXXX.",
        "XXXXXXXXX",
        "XXX......",
        "XXX......",
        "XXXXXXXX.",
        "XXXXXXXXX",
        "XXX...XXX",
        "XXX...XXX",
        "XXX...XXX",
        "XXXXXXXXX",
        ".XXXXXXX."],
    7: ["XXXXXXXXX",
        "XXXXXXXXX",
        "......XXX",
        ".....XXX.",
        ".....XXX.",
        "....XXX..",
        "....XXX..",
        "...XXX...",
        "...XXX...",
        "...XXX...",
        "...XXX..."],
    8: [".XXXXXXX.",
        "XXXXXXXXX",
        "XXX...XXX",
        "XXX...XXX",
        ".XXXXXXX.",
        ".XXXXXXX.",
        "XXX...XXX",
        "XXX...XXX",
        "XXX...XXX",
        "XXXXXXXXX",
        ".XXXXXXX."],
}

QUESTION_ART = ["..XXXXX..",
                ".XXXXXXX.",
                "XXX...XXX",
                "XXX...XXX",
                ".....XXX.",
                "....XXX..",
                "...XXX...",
                "...XXX...",
                ".........",
                "...XXX...",
                "...XXX..."]

FLAG_ART = ["........PP......",
            ".....RRRPP......",
            "...RRRRRPP......",
            ".RRRRRRRPP......",
            ".rrrrrrrPP......",
            "...rrrrrPP......",
            ".....rrrPP......",
            "........PP......",
            "........PP......",
            "......PPPPPP....",
            "...BBBBBBBBBBBB.",
            "...BBBBBBBBBBBB."]


def bevelled_square(face, light, dark):
    """A 16x16 square with a one-pixel edge; the two mixed corners keep the face."""
    frame = blank(colour=face)
    last = TILE - 1
    for i in range(TILE):
        frame[0][i] = light
        frame[i][0] = light
    for i in range(TILE):
        frame[last][i] = dark
        frame[i][last] = dark
    frame[0][last] = face
    frame[last][0] = face
    return frame


def uncovered_face(face, line):
    """Flat face with a dotted grid line on its top row and left column."""
    frame = blank(colour=face)
    for i in range(0, TILE, 2):
        frame[0][i] = line
        frame[i][0] = line
    return frame


def diagonal_cross(frame, colour, start, end):
    """A bold X: both diagonals three pixels wide, ends squared off."""
    for y in range(start, end + 1):
        for x in range(start, end + 1):
            if abs(x - y) <= 1 or abs(x + y - (TILE - 1)) <= 1:
                frame[y][x] = colour


def mine(frame, dark, light, spikes, highlight):
    """Round mine with four long spikes and four short ones, lit from top left."""
    c = (TILE - 1) / 2
    radius = 4.6
    for y in range(TILE):
        for x in range(TILE):
            dx, dy = x - c, y - c
            dist = math.hypot(dx, dy)
            on_axis = (abs(dx) < 1 or abs(dy) < 1) and dist <= 6.6
            on_diagonal = abs(abs(dx) - abs(dy)) < 0.1 and dist <= 6.4
            if dist <= radius:
                lit = max(0.0, min(1.0, 0.5 - (dx + dy) / (2.2 * radius)))
                frame[y][x] = mix(dark, light, lit)
            elif on_axis or on_diagonal:
                frame[y][x] = spikes
    frame[5][5] = highlight
    return frame


def mix(a, b, t):
    return tuple(int(round(p + (q - p) * t)) for p, q in zip(a, b))


def ray_offset(dx, dy):
    """Distance from the nearest of eight rays through the centre (axes and diagonals)."""
    angle = math.atan2(dy, dx)
    nearest = round(angle / (math.pi / 4)) * (math.pi / 4)
    return math.hypot(dx, dy) * abs(math.sin(angle - nearest))


def burst(frame, ground, outer, inner, core, notch_depth):
    """An explosion: bright core and rings with rays, on a ground cut into a star."""
    c = (TILE - 1) / 2
    for y in range(TILE):
        for x in range(TILE):
            dx, dy = x - c, y - c
            dist = math.hypot(dx, dy)
            angle = math.atan2(dy, dx)
            rim = 9.2 - notch_depth * max(0.0, math.cos(8 * angle + math.pi))
            if dist > rim:
                continue
            ray = ray_offset(dx, dy) < 0.8
            if dist <= 1.6:
                frame[y][x] = core
            elif dist <= 3.0 or (ray and dist <= 5.0):
                frame[y][x] = inner
            elif dist <= 4.4 or (ray and dist <= 7.0):
                frame[y][x] = outer
            else:
                frame[y][x] = ground
    return frame


# ------------------------------------------------------------ tile sheets

def glyph_frame(art, palette, outline_colour=None):
    frame = blank()
    centred_stamp(frame, art, palette)
    if outline_colour is not None:
        outline(frame, outline_colour)
    return frame


# Grey counts differ in tone as well as shape; neighbouring counts sit far
# apart, and even the lightest stays dark on the light uncovered face.
GREY_DIGITS = {1: 112, 2: 64, 3: 16, 4: 96, 5: 48, 6: 128, 7: 32, 8: 80}
# Covered cells keep the 191 face; uncovered ones are light enough to tell
# apart at a glance (luminance contrast above 1.5:1).
GREY_UNCOVERED = 240


def grey_flag():
    return glyph_frame(FLAG_ART, {"R": grey(24), "r": grey(72),
                                  "P": grey(96), "B": grey(40)})


def grey_sheet():
    frames = [
        bevelled_square(grey(191), grey(255), grey(127)),
        bevelled_square(grey(191), grey(127), grey(255)),
        grey_flag(),
        glyph_frame(QUESTION_ART, {"X": grey(255)}, grey(63)),
        wrong_mark_frame(grey(63), grey(127), grey(63), grey(255), grey(27)),
        mine(blank(), grey(63), grey(127), grey(63), grey(255)),
        burst(blank(), grey(76), grey(151), grey(227), grey(255), 2.4),
        uncovered_face(grey(GREY_UNCOVERED), grey(127)),
    ]
    frames += [glyph_frame(DIGIT_ART[n], {"X": grey(GREY_DIGITS[n])})
               for n in range(1, 9)]
    return frames


def cross_frame(colour, edge):
    frame = blank()
    diagonal_cross(frame, colour, 3, 12)
    outline(frame, edge)
    return frame


def wrong_mark_frame(dark, light, spikes, highlight, cross):
    frame = mine(blank(), dark, light, spikes, highlight)
    diagonal_cross(frame, cross, 1, 14)
    return frame


def colour_sheet():
    # Eight hues or tones that stay apart from each other and dark enough
    # on the uncovered face; 4 is purple so it never passes for the blue 1.
    number_colours = {1: (0, 0, 255), 2: (0, 128, 0), 3: (230, 0, 0),
                      4: (136, 0, 170), 5: (128, 0, 0), 6: (0, 128, 128),
                      7: (40, 40, 40), 8: (112, 112, 112)}
    flag = glyph_frame(FLAG_ART, {"R": (235, 30, 30), "r": (175, 10, 10),
                                  "P": (70, 70, 76), "B": (34, 34, 38)})
    frames = [
        bevelled_square(grey(191), grey(255), grey(127)),
        bevelled_square(grey(191), grey(127), grey(255)),
        flag,
        glyph_frame(QUESTION_ART, {"X": (40, 110, 255)}, (255, 255, 255)),
        wrong_mark_frame((45, 45, 55), (120, 120, 135), (30, 30, 35),
                         (255, 255, 255), (230, 0, 0)),
        mine(blank(), (45, 45, 55), (120, 120, 135), (30, 30, 35), (255, 255, 255)),
        burst(blank(), (205, 20, 10), (255, 140, 20), (255, 225, 70),
              (255, 255, 230), 2.4),
        uncovered_face((214, 208, 192), (150, 142, 124)),
    ]
    frames += [glyph_frame(DIGIT_ART[n], {"X": number_colours[n]})
               for n in range(1, 9)]
    return frames


# Dark and high-contrast sheets. Their covered cells are drawn opaque, so
# every frame carries its own faces. The colours here are the render themes'
# colours (src/render/theme.cpp); tests/render/theme_sheets_test.cpp checks
# that both agree and measures the contrasts and colour differences.

# Okabe and Ito's eight colours stay apart for every kind of colour vision;
# on the dark face their black becomes white.
DARK_COUNTS = {1: (86, 180, 233), 2: (0, 158, 115), 3: (213, 94, 0),
               4: (204, 121, 167), 5: (240, 228, 66), 6: (0, 114, 178),
               7: (230, 159, 0), 8: (255, 255, 255)}
DARK_COVERED = (72, 72, 80)
DARK_OPENED = (24, 24, 24)


def dark_sheet():
    flag = glyph_frame(FLAG_ART, {"R": (213, 94, 0), "r": (160, 70, 0),
                                  "P": (200, 200, 200), "B": (150, 150, 150)})
    frames = [
        bevelled_square(DARK_COVERED, (108, 108, 118), (40, 40, 44)),
        bevelled_square(DARK_COVERED, (40, 40, 44), (108, 108, 118)),
        flag,
        glyph_frame(QUESTION_ART, {"X": (86, 180, 233)}, (16, 16, 16)),
        wrong_mark_frame((110, 110, 120), (210, 210, 220), (180, 180, 190),
                         (255, 255, 255), (213, 94, 0)),
        mine(blank(), (110, 110, 120), (210, 210, 220), (180, 180, 190), (255, 255, 255)),
        burst(blank(), (213, 94, 0), (230, 159, 0), (240, 228, 66),
              (255, 255, 255), 2.4),
        uncovered_face(DARK_OPENED, (48, 48, 48)),
    ]
    frames += [glyph_frame(DIGIT_ART[n], {"X": DARK_COUNTS[n]})
               for n in range(1, 9)]
    return frames


# High contrast: one count colour, light covered cells against near-black
# opened ones, and marks told apart by shape alone (one ink for all of them).
CONTRAST_COUNT = (255, 255, 0)
CONTRAST_COVERED = (200, 200, 200)
CONTRAST_OPENED = (16, 16, 16)
CONTRAST_INK = (12, 12, 12)


def contrast_wrong_mark():
    frame = mine(blank(), CONTRAST_INK, CONTRAST_INK, CONTRAST_INK, CONTRAST_INK)
    cross = cross_frame((255, 255, 255), CONTRAST_INK)
    for y in range(TILE):
        for x in range(TILE):
            if cross[y][x] != BLACK:
                frame[y][x] = cross[y][x]
    return frame


def contrast_sheet():
    ink = CONTRAST_INK
    frames = [
        bevelled_square(CONTRAST_COVERED, (255, 255, 255), (96, 96, 96)),
        bevelled_square(CONTRAST_COVERED, (96, 96, 96), (255, 255, 255)),
        glyph_frame(FLAG_ART, {"R": ink, "r": ink, "P": ink, "B": ink}),
        glyph_frame(QUESTION_ART, {"X": ink}),
        contrast_wrong_mark(),
        mine(blank(), ink, ink, ink, ink),
        burst(blank(), (255, 255, 0), (255, 255, 255), (255, 255, 0),
              (255, 255, 255), 2.4),
        uncovered_face(CONTRAST_OPENED, (80, 80, 80)),
    ]
    frames += [glyph_frame(DIGIT_ART[n], {"X": CONTRAST_COUNT})
               for n in range(1, 9)]
    return frames


# ------------------------------------------------------------ HUD figures

# Bars and strokes of the blocky figures, as (x0, y0, x1, y1) inclusive. They
# leave a one-pixel margin for the dark outline that keeps them readable on
# any board.
FIG_LEFT, FIG_RIGHT = (2, 7), (16, 21)
FIG_TOP, FIG_MIDDLE, FIG_BOTTOM = (1, 4), (10, 13), (19, 22)
FIG_OUTLINE = 32
SEGMENTS = {
    "T": (FIG_LEFT[0], FIG_TOP[0], FIG_RIGHT[1], FIG_TOP[1]),
    "M": (FIG_LEFT[0], FIG_MIDDLE[0], FIG_RIGHT[1], FIG_MIDDLE[1]),
    "B": (FIG_LEFT[0], FIG_BOTTOM[0], FIG_RIGHT[1], FIG_BOTTOM[1]),
    "UL": (FIG_LEFT[0], FIG_TOP[0], FIG_LEFT[1], FIG_MIDDLE[1]),
    "UR": (FIG_RIGHT[0], FIG_TOP[0], FIG_RIGHT[1], FIG_MIDDLE[1]),
    "LL": (FIG_LEFT[0], FIG_MIDDLE[0], FIG_LEFT[1], FIG_BOTTOM[1]),
    "LR": (FIG_RIGHT[0], FIG_MIDDLE[0], FIG_RIGHT[1], FIG_BOTTOM[1]),
    "STEM": (10, FIG_TOP[0], 15, FIG_BOTTOM[1]),
    "NOSE": (5, FIG_TOP[0], 9, FIG_TOP[1]),
    "MR": (7, FIG_MIDDLE[0], FIG_RIGHT[1], FIG_MIDDLE[1]),
}
FIGURE_SEGMENTS = {
    0: ["T", "B", "UL", "UR", "LL", "LR"],
    1: ["STEM", "NOSE"],
    2: ["T", "UR", "M", "LL", "B"],
    3: ["T", "UR", "MR", "LR", "B"],
    4: ["UL", "UR", "M", "LR"],
    5: ["T", "UL", "M", "LR", "B"],
    6: ["T", "UL", "M", "LL", "LR", "B"],
    7: ["T", "UR", "LR"],
    8: ["T", "UL", "UR", "M", "LL", "LR", "B"],
    9: ["T", "UL", "UR", "M", "LR", "B"],
}


def figure_mask(digit):
    mask = set()
    for name in FIGURE_SEGMENTS[digit]:
        x0, y0, x1, y1 = SEGMENTS[name]
        mask |= {(x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1)}
    return mask


def figure_frame(digit):
    """Face 202 lit from the top left: 255 bevel, 131 shadow edge, 166 where both
    meet, ringed by a dark outline."""
    mask = figure_mask(digit)
    frame = blank(FIGURE, FIGURE)
    for x, y in mask:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                frame[y + dy][x + dx] = grey(FIG_OUTLINE)
    for x, y in mask:
        lit = (x - 1, y) not in mask or (x, y - 1) not in mask
        shaded = (x + 1, y) not in mask or (x, y + 1) not in mask
        if lit and shaded:
            value = 166
        elif lit:
            value = 255
        elif shaded:
            value = 131
        else:
            value = 202
        frame[y][x] = grey(value)
    return frame


# ------------------------------------------------------------ textures

def periodic_noise(rng, cells):
    """Smooth value noise on a lattice that wraps, so the texture tiles seamlessly."""
    lattice = [[rng.random() for _ in range(cells)] for _ in range(cells)]
    step = TEXTURE / cells
    out = []
    for y in range(TEXTURE):
        gy, fy = divmod(y / step, 1)
        gy = int(gy)
        sy = fy * fy * (3 - 2 * fy)
        row = []
        for x in range(TEXTURE):
            gx, fx = divmod(x / step, 1)
            gx = int(gx)
            sx = fx * fx * (3 - 2 * fx)
            a = lattice[gy][gx]
            b = lattice[gy][(gx + 1) % cells]
            c = lattice[(gy + 1) % cells][gx]
            d = lattice[(gy + 1) % cells][(gx + 1) % cells]
            top = a + (b - a) * sx
            bottom = c + (d - c) * sx
            row.append(top + (bottom - top) * sy - 0.5)
        out.append(row)
    return out


def fractal_noise(rng, octaves):
    """Sum of wrapped noise layers, octaves given as (lattice cells, weight)."""
    total = [[0.0] * TEXTURE for _ in range(TEXTURE)]
    for cells, weight in octaves:
        layer = periodic_noise(rng, cells)
        for y in range(TEXTURE):
            for x in range(TEXTURE):
                total[y][x] += layer[y][x] * weight
    return total


def grain(rng, weight):
    return [[(rng.random() - 0.5) * weight for _ in range(TEXTURE)]
            for _ in range(TEXTURE)]


def add_fields(*fields):
    return [[sum(f[y][x] for f in fields) for x in range(TEXTURE)]
            for y in range(TEXTURE)]


def blades(rng, count, length, weight):
    """Short, slightly leaning strokes, bright at the tip, wrapped at the edges."""
    field = [[0.0] * TEXTURE for _ in range(TEXTURE)]
    for _ in range(count):
        x, y = rng.randrange(TEXTURE), rng.randrange(TEXTURE)
        lean = rng.choice((-1, 0, 0, 1))
        size = rng.randint(length // 2, length)
        sign = 1 if rng.random() < 0.6 else -1
        for i in range(size):
            px = (x + (lean * i) // 3) % TEXTURE
            py = (y - i) % TEXTURE
            field[py][px] += sign * weight * (0.4 + 0.6 * i / size)
    return field


def speckles(rng, count, weight):
    """Small pebbles: 2x2 bumps lit on top, dark underneath."""
    field = [[0.0] * TEXTURE for _ in range(TEXTURE)]
    for _ in range(count):
        x, y = rng.randrange(TEXTURE), rng.randrange(TEXTURE)
        for dx, dy, v in ((0, 0, 1.0), (1, 0, 0.8), (0, 1, 0.2), (1, 1, 0.0),
                          (0, 2, -0.8), (1, 2, -0.8)):
            field[(y + dy) % TEXTURE][(x + dx) % TEXTURE] += v * weight
    return field


def colourise(field, mean, spread, warm):
    """Maps a signed field to colours around a mean; warm tints bright spots."""
    out = []
    for row in field:
        line = []
        for v in row:
            line.append(tuple(m + v * s + max(v, 0) * w
                              for m, s, w in zip(mean, spread, warm)))
        out.append(line)
    return out


def settle_mean(pixels, mean):
    """Shifts every channel so the average is the intended colour, never pure black."""
    count = TEXTURE * TEXTURE
    shift = [m - sum(p[i] for row in pixels for p in row) / count
             for i, m in enumerate(mean)]
    return [[tuple(max(1, min(255, int(round(p[i] + shift[i])))) for i in range(3))
             for p in row] for row in pixels]


def grass_texture(rng):
    field = add_fields(fractal_noise(rng, [(4, 0.9), (8, 0.6), (16, 0.5)]),
                       blades(rng, 260, 7, 0.35), grain(rng, 0.35))
    mean = (114, 143, 77)
    return settle_mean(colourise(field, mean, (38, 46, 28), (10, 6, -6)), mean)


def olive_texture(rng):
    field = add_fields(fractal_noise(rng, [(4, 0.8), (10, 0.6), (20, 0.4)]),
                       grain(rng, 0.55))
    mean = (183, 165, 77)
    return settle_mean(colourise(field, mean, (40, 38, 26), (6, 6, 8)), mean)


def brown_texture(rng):
    field = add_fields(fractal_noise(rng, [(5, 0.9), (10, 0.6), (20, 0.4)]),
                       speckles(rng, 70, 0.3), grain(rng, 0.4))
    mean = (143, 114, 77)
    return settle_mean(colourise(field, mean, (42, 36, 28), (6, 4, 2)), mean)


def ember_texture(rng):
    field = add_fields(fractal_noise(rng, [(4, 1.0), (8, 0.7), (16, 0.5), (40, 0.3)]),
                       grain(rng, 0.3))
    mean = (200, 91, 30)
    return settle_mean(colourise(field, mean, (40, 48, 22), (10, 30, 14)), mean)


# ------------------------------------------------------------ application icon

ICON_DESIGN_SIZE = 64
HICOLOR_SIZES = (16, 24, 32, 48, 64, 128, 256)


def icon(size=ICON_DESIGN_SIZE):
    """A mine on a raised tile, anti-aliased by supersampling, with rounded corners.

    The shape is drawn on a 64-unit grid and scaled to `size` pixels."""
    samples = 4
    scale = ICON_DESIGN_SIZE / size
    pixels = []
    for y in range(size):
        row = []
        for x in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(samples):
                for sx in range(samples):
                    px = x + (sx + 0.5) / samples
                    py = y + (sy + 0.5) / samples
                    colour = icon_sample(px * scale, py * scale, ICON_DESIGN_SIZE)
                    if colour is not None:
                        for i in range(3):
                            acc[i] += colour[i]
                        acc[3] += 1
            n = samples * samples
            if acc[3] == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append(tuple(int(round(acc[i] / acc[3])) for i in range(3)) +
                           (int(round(255 * acc[3] / n)),))
        pixels.append(row)
    return pixels


def icon_sample(x, y, size):
    corner, bevel = 7.0, 5.0
    inner = min(x, y, size - x, size - y)
    cx = min(max(x, corner), size - corner)
    cy = min(max(y, corner), size - corner)
    if math.hypot(x - cx, y - cy) > corner:
        return None
    colour = tile_colour(x, y, size, bevel, inner)
    body = mine_sample(x - size / 2, y - size / 2)
    return body if body is not None else colour


def tile_colour(x, y, size, bevel, inner):
    if inner >= bevel:
        return (196, 200, 190)
    upper_left = x + y < size
    return (250, 252, 246) if upper_left else (112, 116, 108)


def mine_sample(dx, dy):
    dist = math.hypot(dx, dy)
    radius = 15.0
    if dist <= radius:
        if math.hypot(dx + 5.5, dy + 5.5) < 3.2:
            return (255, 255, 255)
        nz = math.sqrt(max(0.0, 1 - (dist / radius) ** 2))
        light = (-dx - dy) / (radius * math.sqrt(2)) * 0.6 + nz * 0.5
        return mix((20, 22, 30), (125, 130, 148), max(0.0, min(1.0, light)))
    on_axis = min(abs(dx), abs(dy)) < abs(abs(dx) - abs(dy))
    reach = 25.0 if on_axis else 21.0
    if dist < reach and ray_offset(dx, dy) < 2.6 * (1 - 0.55 * (dist - radius) / (reach - radius)):
        return (28, 30, 38)
    return None


def write_hicolor_icons(assets):
    """The icon in the desktop's usual sizes, laid out as in the hicolor theme."""
    for size in HICOLOR_SIZES:
        folder = os.path.join(assets, "icons", "%dx%d" % (size, size))
        os.makedirs(folder, exist_ok=True)
        write_png(os.path.join(folder, "minesweeper-orlendis.png"), icon(size))


# ------------------------------------------------------------ main

def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    assets = os.path.join(root, "assets")
    data = os.path.join(root, "data")
    os.makedirs(data, exist_ok=True)

    write_bmp(os.path.join(assets, "tilesg.bmp"), strip_horizontal(grey_sheet()))
    write_bmp(os.path.join(data, "tiles.bmp"), strip_horizontal(colour_sheet()))
    write_bmp(os.path.join(assets, "tiles-dark.bmp"), strip_horizontal(dark_sheet()))
    write_bmp(os.path.join(assets, "tiles-contrast.bmp"),
              strip_horizontal(contrast_sheet()))
    write_bmp(os.path.join(assets, "figures.bmp"),
              strip_vertical([figure_frame(d) for d in range(10)]))

    rng = random.Random(20240611)
    makers = (grass_texture, olive_texture, brown_texture, ember_texture)
    for number, make in enumerate(makers, start=1):
        write_png(os.path.join(assets, "texture%d.png" % number), make(rng))
    write_hicolor_icons(assets)


if __name__ == "__main__":
    main()
