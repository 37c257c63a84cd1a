#!/usr/bin/env python3
"""Draws the main program's pictures.

    gen_app_pictures.py BITMAP_FOLDER RESOURCE_FOLDER

BITMAP_FOLDER gets what the resource script compiles into the program: the tool
bar's button faces (up, down and greyed: STARUP.bmp, STARDN.bmp, STARGR.bmp ...),
16 colours, the recipe view's and list's own faces (PREVUP.bmp ...) and lights
(NUTLBRF.bmp ...), the edit forms' own faces (SAVEUP.bmp ...), the program's icon (vxcmgr.ico, 32 x 32), the owner-drawn lists' type
glyphs (GLYPH_R.bmp ...), check marks (CHKYES.bmp, CHKNO.bmp), the rating pictures
(RTXCLNT.bmp ...).

RESOURCE_FOLDER is the program's "resource" folder, whose pictures the program
names with a leading "!": the start-up form's title (TITLE16.bmp in 16 colours,
TITLE256.bmp in 256), its stripe (MJSTRIPE.bmp) and logo (LOGO.bmp), and the
placeholder for pictures found nowhere (NOTFOUND.bmp) and the
pictures of the progress windows (CLOCK.bmp, MJADMENU.bmp, MJADSHOP.bmp) and the
category form's picture (CAT16.bmp in 16 colours, CAT256.bmp in 256).

Everything is drawn here from shapes and a small pixel font, so the build needs
nothing but Python; the same input always gives the same bytes.
"""

import math
import os
import struct
import sys

# ---- colours -------------------------------------------------------------------------

# The 16 colours of the standard VGA palette, in its order: a 16-colour picture
# shows the same on every display.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, GREEN, OLIVE, NAVY, PURPLE, TEAL, SILVER = range(8)
GREY, RED, LIME, YELLOW, BLUE, FUCHSIA, AQUA, WHITE = range(8, 16)


def palette_256():
    """The VGA colours, a 6 x 6 x 6 colour cube, then a ramp of warm tones."""
    colours = list(VGA)
    for r in range(6):
        for g in range(6):
            for b in range(6):
                colours.append((r * 51, g * 51, b * 51))
    for i in range(256 - len(colours)):
        t = i / 23.0
        colours.append((int(120 + 135 * t), int(40 + 150 * t), int(20 + 60 * t)))
    return colours[:256]


PALETTE_256 = palette_256()


def nearest(palette, rgb):
    best, index = None, 0
    for i, (r, g, b) in enumerate(palette):
        d = (r - rgb[0]) ** 2 + (g - rgb[1]) ** 2 + (b - rgb[2]) ** 2
        if best is None or d < best:
            best, index = d, i
    return index


# ---- a 5 x 7 pixel font ----------------------------------------------------------------

FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "10101", "01010"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "a": ["00000", "00000", "01110", "00001", "01111", "10001", "01111"],
    "e": ["00000", "00000", "01110", "10001", "11111", "10000", "01110"],
    "i": ["00100", "00000", "01100", "00100", "00100", "00100", "01110"],
    "l": ["01100", "00100", "00100", "00100", "00100", "00100", "01110"],
    "n": ["00000", "00000", "10110", "11001", "10001", "10001", "10001"],
    "o": ["00000", "00000", "01110", "10001", "10001", "10001", "01110"],
    "r": ["00000", "00000", "10110", "11001", "10000", "10000", "10000"],
    "u": ["00000", "00000", "10001", "10001", "10001", "10011", "01101"],
    "x": ["00000", "00000", "10001", "01010", "00100", "01010", "10001"],
    " ": ["00000"] * 7,
}


class Canvas:
    def __init__(self, width, height, fill):
        self.width, self.height = width, height
        self.pixels = [[fill] * width for _ in range(height)]

    def put(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.pixels[y][x] = colour

    def frame(self, x0, y0, x1, y1, colour):
        self.rect(x0, y0, x1, y0 + 1, colour)
        self.rect(x0, y1 - 1, x1, y1, colour)
        self.rect(x0, y0, x0 + 1, y1, colour)
        self.rect(x1 - 1, y0, x1, y1, colour)

    def ellipse(self, cx, cy, rx, ry, colour):
        for y in range(cy - ry, cy + ry + 1):
            for x in range(cx - rx, cx + rx + 1):
                dx, dy = (x - cx) / max(rx, 1), (y - cy) / max(ry, 1)
                if dx * dx + dy * dy <= 1.0:
                    self.put(x, y, colour)

    def line(self, x0, y0, x1, y1, colour):
        steps = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(steps + 1):
            self.put(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), colour)

    def text(self, x, y, words, scale, colour):
        for ch in words:
            for row, bits in enumerate(FONT[ch]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x + col * scale, y + row * scale,
                                  x + (col + 1) * scale, y + (row + 1) * scale, colour)
            x += 6 * scale

    @staticmethod
    def text_width(words, scale):
        return len(words) * 6 * scale - scale

    def recolour(self, mapping):
        for row in self.pixels:
            for i, c in enumerate(row):
                row[i] = mapping.get(c, c)


# ---- BMP and ICO files -----------------------------------------------------------------

def packed_rows(canvas, bits):
    """Bottom-up rows of 4 or 8 bits a pixel, each padded to a multiple of 4 bytes."""
    rows = []
    for y in range(canvas.height - 1, -1, -1):
        line = canvas.pixels[y]
        if bits == 4:
            line = line + [0] * (canvas.width % 2)
            data = bytes((line[i] << 4) | line[i + 1] for i in range(0, len(line), 2))
        else:
            data = bytes(line)
        rows.append(data + b"\0" * (-len(data) % 4))
    return b"".join(rows)


def palette_bytes(palette):
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in palette)


def info_header(width, height, bits, image_size, colours):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size,
                       2835, 2835, colours, colours)


def bmp_file(canvas, bits=4):
    palette = VGA if bits == 4 else PALETTE_256
    pixels = packed_rows(canvas, bits)
    offset = 14 + 40 + 4 * len(palette)
    head = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return head + info_header(canvas.width, canvas.height, bits, len(pixels), len(palette)) \
        + palette_bytes(palette) + pixels


def ico_file(canvas):
    xor = packed_rows(canvas, 4)
    mask_row = (canvas.width + 31) // 32 * 4
    and_mask = b"\0" * (mask_row * canvas.height)  # every pixel opaque
    # The icon's header gives twice the height: colour rows, then the mask.
    image = info_header(canvas.width, canvas.height * 2, 4, len(xor) + len(and_mask), 16) \
        + palette_bytes(VGA) + xor + and_mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", canvas.width, canvas.height, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


# ---- the owner-drawn lists' glyphs and the rating pictures -------------------------------

GLYPH = 16


def letter_glyph(letters, colour):
    """Type glyphs of the lists: the letters in a rounded box, on white."""
    c = Canvas(GLYPH, GLYPH, WHITE)
    c.frame(0, 1, GLYPH, GLYPH - 1, colour)
    width = Canvas.text_width(letters, 1)
    c.text((GLYPH - width) // 2, 4, letters, 1, colour)
    return c


def check_glyph(ticked):
    c = Canvas(GLYPH, GLYPH, WHITE)
    c.frame(2, 2, 14, 14, BLACK)
    if ticked:
        for i in range(4):
            c.rect(4 + i, 7 + i, 5 + i, 9 + i, GREEN)
        for i in range(5):
            c.rect(8 + i, 9 - 2 * i, 9 + i, 11 - 2 * i, GREEN)
    return c


def star(c, cx, cy, colour):
    for dy in range(-3, 4):
        half = 3 - abs(dy) if dy < 0 else (1 + dy if dy < 2 else 3)
        c.rect(cx - half, cy + dy, cx + half + 1, cy + dy + 1, colour)
    c.rect(cx - 3, cy - 1, cx + 4, cy + 1, colour)


def rating_glyph(stars):
    c = Canvas(24, GLYPH, WHITE)
    for i in range(stars):
        star(c, 4 + 8 * i, 8, RED if stars == 3 else OLIVE if stars == 2 else NAVY)
    return c


def bad_glyph():
    c = Canvas(24, GLYPH, WHITE)
    c.line(6, 3, 17, 13, MAROON)
    c.line(7, 3, 18, 13, MAROON)
    c.line(17, 3, 6, 13, MAROON)
    c.line(18, 3, 7, 13, MAROON)
    return c


# ---- the contents form's key of the item list's marks ------------------------------------

# The marks the item list draws, each beside what it stands for.
TOC_KEY_MARKS = (("M", NAVY, "MEAL PLAN"), ("C", GREEN, "CATEGORY"))


def paste(target, source, x0, y0):
    for y, row in enumerate(source.pixels):
        for x, colour in enumerate(row):
            target.put(x0 + x, y0 + y, colour)


def toc_key_picture():
    width, height = 200, 2 * GLYPH + 6
    c = Canvas(width, height, SILVER)
    c.frame(0, 0, width, height, GREY)
    for i, (letters, colour, words) in enumerate(TOC_KEY_MARKS):
        x = 4 + i * (width // 2)
        y = (height - GLYPH) // 2
        paste(c, letter_glyph(letters, colour), x, y)
        c.text(x + GLYPH + 4, y + 4, words, 1, BLACK)
    return c


# ---- the tool bar's buttons --------------------------------------------------------------

BUTTON_W, BUTTON_H = 58, 38


def own(ink, colour):
    """The glyph's own colour, or the one ink for every part (None: own colours)."""
    return colour if ink is None else ink


def glyph_start(c, x, y, ink):
    """A house."""
    for i in range(9):
        c.rect(x + 10 - i, y + i, x + 11 + i, y + i + 1, own(ink, MAROON))
    c.rect(x + 3, y + 9, x + 18, y + 17, own(ink, RED))
    c.rect(x + 9, y + 12, x + 12, y + 17, own(ink, OLIVE))


def glyph_contents(c, x, y, ink):
    """An open book with lines of text."""
    page = own(ink, WHITE) if ink is None else SILVER
    c.rect(x + 1, y + 2, x + 10, y + 16, page)
    c.rect(x + 11, y + 2, x + 20, y + 16, page)
    c.frame(x + 1, y + 2, x + 10, y + 16, own(ink, NAVY))
    c.frame(x + 11, y + 2, x + 20, y + 16, own(ink, NAVY))
    for row in range(5, 14, 3):
        c.rect(x + 3, y + row, x + 9, y + row + 1, own(ink, GREY))
        c.rect(x + 12, y + row, x + 18, y + row + 1, own(ink, GREY))


def glyph_related(c, x, y, ink):
    """Two linked rings."""
    for cx, colour in ((x + 7, BLUE), (x + 14, GREEN)):
        col = own(ink, colour)
        for a in range(0, 360, 6):
            px = cx + round(6 * math.cos(math.radians(a)))
            py = y + 9 + round(6 * math.sin(math.radians(a)))
            c.rect(px, py, px + 2, py + 2, col)


def glyph_meals(c, x, y, ink):
    """A plate between a fork and a knife."""
    c.ellipse(x + 11, y + 9, 7, 7, own(ink, WHITE))
    c.ellipse(x + 11, y + 9, 4, 4, own(ink, SILVER))
    c.rect(x + 1, y + 2, x + 2, y + 17, own(ink, GREY))
    c.rect(x + 0, y + 2, x + 4, y + 6, own(ink, GREY))
    c.rect(x + 20, y + 2, x + 22, y + 17, own(ink, GREY))


def glyph_shopping(c, x, y, ink):
    """A basket with a handle."""
    for a in range(180, 361, 6):
        px = x + 11 + round(7 * math.cos(math.radians(a)))
        py = y + 8 + round(6 * math.sin(math.radians(a)))
        c.rect(px, py, px + 2, py + 2, own(ink, MAROON))
    c.rect(x + 2, y + 8, x + 21, y + 10, own(ink, OLIVE))
    c.rect(x + 4, y + 10, x + 19, y + 17, own(ink, YELLOW))
    for col in range(6, 19, 4):
        c.rect(x + col, y + 10, x + col + 1, y + 17, own(ink, OLIVE))


def glyph_calendar(c, x, y, ink):
    """A calendar page."""
    c.rect(x + 2, y + 1, x + 20, y + 17, own(ink, WHITE))
    c.rect(x + 2, y + 1, x + 20, y + 5, own(ink, RED))
    c.frame(x + 2, y + 1, x + 20, y + 17, own(ink, BLACK))
    for row in range(7, 16, 3):
        for col in range(4, 19, 4):
            c.rect(x + col, y + row, x + col + 2, y + row + 2, own(ink, NAVY))


def glyph_print(c, x, y, ink):
    """A printer with a sheet coming out."""
    c.rect(x + 5, y + 1, x + 17, y + 7, own(ink, WHITE))
    c.rect(x + 1, y + 6, x + 21, y + 13, own(ink, GREY))
    c.rect(x + 17, y + 8, x + 19, y + 10, own(ink, LIME))
    c.rect(x + 5, y + 11, x + 17, y + 17, own(ink, WHITE))
    c.frame(x + 5, y + 11, x + 17, y + 17, own(ink, BLACK))


def glyph_view(c, x, y, ink):
    """An open eye."""
    for a in range(0, 360, 4):
        px = x + 11 + round(9 * math.cos(math.radians(a)))
        py = y + 9 + round(5 * math.sin(math.radians(a)))
        c.rect(px, py, px + 1, py + 1, own(ink, NAVY))
    c.ellipse(x + 11, y + 9, 3, 3, own(ink, BLUE))
    c.rect(x + 10, y + 8, x + 12, y + 10, own(ink, BLACK))


def glyph_back(c, x, y, ink):
    """An arrow pointing left."""
    for i in range(7):
        c.rect(x + 3 + i, y + 9 - i, x + 4 + i, y + 10 + i, own(ink, GREEN))
    c.rect(x + 9, y + 6, x + 20, y + 13, own(ink, GREEN))


BUTTONS = [
    ("STAR", "START", glyph_start),
    ("TOC", "CONTENTS", glyph_contents),
    ("REL", "RELATED", glyph_related),
    ("MEAL", "MEALS", glyph_meals),
    ("SHOP", "SHOPPING", glyph_shopping),
    ("CAL", "CALENDAR", glyph_calendar),
    ("PRINT", "PRINT", glyph_print),
    # The browsing forms' own buttons.
    ("VIEW", "SHOW", glyph_view),
    ("BACK", "BACK", glyph_back),
]


# ---- the recipe view's and list's own buttons and lights ----------------------------------

def glyph_prev(c, x, y, ink):
    """A triangle pointing left against a bar."""
    for i in range(8):
        c.rect(x + 4 + i, y + 9 - i, x + 5 + i, y + 10 + i, own(ink, BLUE))
    c.rect(x + 13, y + 1, x + 16, y + 18, own(ink, NAVY))


def glyph_next(c, x, y, ink):
    """A triangle pointing right against a bar."""
    for i in range(8):
        c.rect(x + 17 - i, y + 9 - i, x + 18 - i, y + 10 + i, own(ink, BLUE))
    c.rect(x + 6, y + 1, x + 9, y + 18, own(ink, NAVY))


def glyph_edit(c, x, y, ink):
    """A pencil lying across the button."""
    for i in range(13):
        c.rect(x + 4 + i, y + 15 - i, x + 7 + i, y + 17 - i, own(ink, YELLOW))
    for i in range(3):
        c.rect(x + 2 + i, y + 16 - i, x + 4 + i, y + 18 - i, own(ink, BLACK))
    c.rect(x + 17, y + 1, x + 20, y + 4, own(ink, RED))


def glyph_nutrition(c, x, y, ink):
    """A pie with one slice cut out."""
    c.ellipse(x + 11, y + 9, 8, 8, own(ink, GREEN))
    for py in range(y + 1, y + 10):
        for px in range(x + 11, x + 20):
            if (px - x - 11) ** 2 + (py - y - 9) ** 2 <= 64 and px - x - 11 >= y + 9 - py:
                c.put(px, py, own(ink, YELLOW))
    c.line(x + 11, y + 9, x + 11, y + 1, own(ink, BLACK))
    c.line(x + 11, y + 9, x + 19, y + 9, own(ink, BLACK))


def glyph_photo(c, x, y, ink):
    """A camera."""
    c.rect(x + 1, y + 5, x + 21, y + 17, own(ink, GREY))
    c.rect(x + 7, y + 2, x + 14, y + 5, own(ink, GREY))
    c.ellipse(x + 11, y + 11, 4, 4, own(ink, BLACK))
    c.ellipse(x + 11, y + 11, 2, 2, own(ink, AQUA))
    c.rect(x + 17, y + 6, x + 20, y + 8, own(ink, WHITE))


def glyph_info(c, x, y, ink):
    """A small i in a circle."""
    c.ellipse(x + 11, y + 9, 8, 8, own(ink, NAVY))
    c.ellipse(x + 11, y + 9, 6, 6, own(ink, WHITE))
    c.rect(x + 10, y + 4, x + 13, y + 6, own(ink, NAVY))
    c.rect(x + 10, y + 7, x + 13, y + 15, own(ink, NAVY))


# Drawn with the tool bar's faces: PREVUP.bmp ...
BUTTONS += [
    ("PREV", "PREV", glyph_prev),
    ("NEXT", "NEXT", glyph_next),
    ("EDIT", "EDIT", glyph_edit),
    ("NUT", "NUTRITION", glyph_nutrition),
    ("PHOT", "PHOTO", glyph_photo),
    ("INFO", "INFO", glyph_info),
]

def glyph_delete_item(c, x, y, ink):
    """A red cross over a line of the list."""
    c.rect(x + 2, y + 8, x + 20, y + 10, own(ink, GREY))
    for i in range(12):
        c.rect(x + 5 + i, y + 3 + i, x + 7 + i, y + 5 + i, own(ink, RED))
        c.rect(x + 16 - i, y + 3 + i, x + 18 - i, y + 5 + i, own(ink, RED))


def glyph_clear(c, x, y, ink):
    """An empty sheet with a broom stroke."""
    c.rect(x + 4, y + 1, x + 18, y + 18, own(ink, WHITE))
    c.frame(x + 4, y + 1, x + 18, y + 18, own(ink, BLACK))
    for i in range(10):
        c.rect(x + 6 + i, y + 14 - i, x + 8 + i, y + 16 - i, own(ink, MAROON))


def glyph_pantry(c, x, y, ink):
    """A jar on a shelf."""
    c.rect(x + 1, y + 16, x + 21, y + 18, own(ink, MAROON))
    c.rect(x + 6, y + 4, x + 16, y + 16, own(ink, AQUA))
    c.rect(x + 5, y + 2, x + 17, y + 5, own(ink, RED))


def glyph_frequent(c, x, y, ink):
    """A ticked box."""
    c.frame(x + 3, y + 2, x + 19, y + 18, own(ink, BLACK))
    for i in range(5):
        c.rect(x + 6 + i, y + 9 + i, x + 8 + i, y + 11 + i, own(ink, GREEN))
    for i in range(8):
        c.rect(x + 10 + i, y + 13 - i, x + 12 + i, y + 15 - i, own(ink, GREEN))


def glyph_store(c, x, y, ink):
    """A shop front with an awning."""
    c.rect(x + 2, y + 8, x + 20, y + 18, own(ink, WHITE))
    c.frame(x + 2, y + 8, x + 20, y + 18, own(ink, BLACK))
    for i in range(0, 18, 6):
        c.rect(x + 2 + i, y + 3, x + 5 + i, y + 8, own(ink, RED))
    c.rect(x + 9, y + 12, x + 13, y + 18, own(ink, NAVY))


def glyph_move_up(c, x, y, ink):
    """An arrow pointing up."""
    for i in range(8):
        c.rect(x + 10 - i, y + 2 + i, x + 12 + i, y + 3 + i, own(ink, NAVY))
    c.rect(x + 8, y + 10, x + 14, y + 18, own(ink, NAVY))


def glyph_move_down(c, x, y, ink):
    """An arrow pointing down."""
    c.rect(x + 8, y + 2, x + 14, y + 10, own(ink, NAVY))
    for i in range(8):
        c.rect(x + 3 + i, y + 10 + i, x + 19 - i, y + 11 + i, own(ink, NAVY))


# The shopping form's and its store dialog's faces: DLITMUP.bmp ...
BUTTONS += [
    ("DLITM", "DELETE", glyph_delete_item),
    ("EDITM", "EDIT", glyph_edit),
    ("CLR", "CLEAR", glyph_clear),
    ("PANT", "PANTRY", glyph_pantry),
    ("FREQ", "FREQUENT", glyph_frequent),
    ("STOR", "STORES", glyph_store),
    ("MOVUP", "UP", glyph_move_up),
    ("MOVDN", "DOWN", glyph_move_down),
]

LIGHT_W, LIGHT_H = 58, 8


# ---- the edit forms' own buttons ------------------------------------------------------

def glyph_save(c, x, y, ink):
    """A diskette."""
    c.rect(x + 3, y + 1, x + 19, y + 18, own(ink, NAVY))
    c.rect(x + 6, y + 1, x + 16, y + 7, own(ink, WHITE))
    c.rect(x + 12, y + 2, x + 14, y + 6, own(ink, NAVY))
    c.rect(x + 6, y + 10, x + 16, y + 18, own(ink, SILVER))


def glyph_categories(c, x, y, ink):
    """A small tree of folders."""
    c.rect(x + 3, y + 1, x + 11, y + 6, own(ink, OLIVE))
    c.rect(x + 6, y + 6, x + 7, y + 16, own(ink, BLACK))
    c.rect(x + 6, y + 9, x + 11, y + 10, own(ink, BLACK))
    c.rect(x + 6, y + 15, x + 11, y + 16, own(ink, BLACK))
    c.rect(x + 11, y + 7, x + 19, y + 12, own(ink, YELLOW))
    c.rect(x + 11, y + 13, x + 19, y + 18, own(ink, YELLOW))


def glyph_references(c, x, y, ink):
    """An open book."""
    c.rect(x + 2, y + 3, x + 11, y + 16, own(ink, WHITE))
    c.rect(x + 11, y + 3, x + 20, y + 16, own(ink, WHITE))
    c.frame(x + 2, y + 3, x + 20, y + 16, own(ink, MAROON))
    c.rect(x + 10, y + 3, x + 12, y + 17, own(ink, MAROON))
    for row in (6, 9, 12):
        c.rect(x + 4, y + row, x + 9, y + row + 1, own(ink, GREY))
        c.rect(x + 13, y + row, x + 18, y + row + 1, own(ink, GREY))


# Save, categories and references of the recipe and meal plan edit forms: SAVEUP.bmp ...
BUTTONS += [
    ("SAVE", "SAVE", glyph_save),
    ("CAT", "CATS", glyph_categories),
    ("REF", "REF", glyph_references),
]

# The lights above N, P and I, each in its own colour.
LIGHTS = [("NUTLB", GREEN, LIME), ("PHOLB", MAROON, RED), ("INFLB", NAVY, BLUE)]


def light_face(dark, lit, available, pressed):
    """A lamp in a sunken frame: lit while pressed, dim while up, grey when the
    item has no such content."""
    c = Canvas(LIGHT_W, LIGHT_H, SILVER)
    c.rect(0, 0, LIGHT_W, 1, GREY)
    c.rect(0, 0, 1, LIGHT_H, GREY)
    c.rect(0, LIGHT_H - 1, LIGHT_W, LIGHT_H, WHITE)
    c.rect(LIGHT_W - 1, 0, LIGHT_W, LIGHT_H, WHITE)
    if available:
        fill = lit if pressed else dark
    else:
        fill = GREY if pressed else SILVER
    c.rect(2, 2, LIGHT_W - 2, LIGHT_H - 2, fill)
    c.frame(2, 2, LIGHT_W - 2, LIGHT_H - 2, BLACK)
    if available and pressed:
        c.rect(4, 3, LIGHT_W - 4, 4, WHITE)
    return c


def write_lights(bitmap_dir):
    """NUTLBRF.bmp available and up, NUTLBRD available and pressed, NUTLBGF
    and NUTLBGD the same without content; PHOLB... and INFLB... alike."""
    for prefix, dark, lit in LIGHTS:
        for avail, letter in ((True, "R"), (False, "G")):
            for pressed, state in ((False, "F"), (True, "D")):
                write(os.path.join(bitmap_dir, prefix + letter + state + ".bmp"),
                      bmp_file(light_face(dark, lit, avail, pressed)))


def button_face(label, glyph, state):
    """state: 'UP' raised, 'DN' pressed (sunken, content one pixel down and right),
    'GR' greyed (raised, content in grey with a white emboss)."""
    c = Canvas(BUTTON_W, BUTTON_H, SILVER)
    if state == "DN":
        c.frame(0, 0, BUTTON_W, BUTTON_H, BLACK)
        c.rect(1, 1, BUTTON_W - 1, 2, GREY)
        c.rect(1, 1, 2, BUTTON_H - 1, GREY)
        shift = 1
    else:
        c.rect(0, 0, BUTTON_W - 1, 1, WHITE)
        c.rect(0, 0, 1, BUTTON_H - 1, WHITE)
        c.rect(0, BUTTON_H - 1, BUTTON_W, BUTTON_H, BLACK)
        c.rect(BUTTON_W - 1, 0, BUTTON_W, BUTTON_H, BLACK)
        c.rect(1, BUTTON_H - 2, BUTTON_W - 1, BUTTON_H - 1, GREY)
        c.rect(BUTTON_W - 2, 1, BUTTON_W - 1, BUTTON_H - 1, GREY)
        shift = 0
    gx, gy = (BUTTON_W - 22) // 2 + shift, 4 + shift
    tx = (BUTTON_W - Canvas.text_width(label, 1)) // 2 + shift
    ty = 26 + shift
    if state == "GR":
        glyph(c, gx + 1, gy + 1, WHITE)
        glyph(c, gx, gy, GREY)
        c.text(tx + 1, ty + 1, label, 1, WHITE)
        c.text(tx, ty, label, 1, GREY)
    else:
        glyph(c, gx, gy, None)
        c.text(tx, ty, label, 1, BLACK)
    return c


def icon_picture():
    c = Canvas(32, 32, TEAL)
    c.ellipse(16, 18, 12, 10, WHITE)
    c.ellipse(16, 18, 8, 6, SILVER)
    c.rect(3, 4, 5, 28, GREY)
    c.rect(27, 4, 29, 28, GREY)
    c.text(11, 13, "C", 2, RED)
    c.frame(0, 0, 32, 32, NAVY)
    return c


# ---- the "resource" folder's pictures ----------------------------------------------------

def title_picture(width, height, bits):
    """The product name on a warm band; the 256-colour one has a smooth gradient."""
    c = Canvas(width, height, 0)
    if bits == 8:
        top, bottom = (250, 236, 200), (214, 150, 80)
        for y in range(height):
            t = y / max(height - 1, 1)
            rgb = tuple(int(top[i] + (bottom[i] - top[i]) * t) for i in range(3))
            c.rect(0, y, width, y + 1, nearest(PALETTE_256, rgb))
        ink = nearest(PALETTE_256, (120, 24, 20))
        shadow = nearest(PALETTE_256, (90, 60, 30))
        rule = nearest(PALETTE_256, (40, 84, 44))
    else:
        c.rect(0, 0, width, height, WHITE)
        for y in range(0, height, 4):
            c.rect(0, y, width, y + 2, YELLOW if y < height // 2 else SILVER)
        ink, shadow, rule = MAROON, GREY, GREEN
    name = "Vexlor Culinex"
    scale = max(1, min((width - 8) // Canvas.text_width(name, 1), (height - 10) // 7))
    x = (width - Canvas.text_width(name, scale)) // 2
    y = (height - 7 * scale) // 2
    c.text(x + 2, y + 2, name, scale, shadow)
    c.text(x, y, name, scale, ink)
    c.rect(4, height - 3, width - 4, height - 2, rule)
    return c


def stripe_picture(width, height):
    """A vertical band of herbs and tomatoes down the form's left edge."""
    c = Canvas(width, height, GREEN)
    c.rect(width - 2, 0, width, height, OLIVE)
    for i, y in enumerate(range(8, height, 22)):
        if i % 2:
            c.ellipse(width // 2, y, width // 3, 7, RED)
            c.rect(width // 2 - 1, y - 8, width // 2 + 2, y - 5, LIME)
        else:
            c.ellipse(width // 2 - 3, y, 5, 8, LIME)
            c.ellipse(width // 2 + 4, y + 3, 5, 7, LIME)
    return c


def logo_picture(width, height):
    c = Canvas(width, height, SILVER)
    c.frame(0, 0, width, height, NAVY)
    c.frame(2, 2, width - 2, height - 2, NAVY)
    word = "TESSALYN"
    scale = max(1, (width - 12) // Canvas.text_width(word, 1))
    scale = min(scale, max(1, (height - 20) // 7))
    c.text((width - Canvas.text_width(word, scale)) // 2, 8, word, scale, NAVY)
    sub = "PUBLISHING"
    c.text((width - Canvas.text_width(sub, 1)) // 2, height - 14, sub, 1, MAROON)
    return c


def notfound_picture():
    """The placeholder for a picture found nowhere: a crossed-out frame."""
    c = Canvas(96, 72, WHITE)
    c.frame(0, 0, 96, 72, GREY)
    c.line(4, 4, 91, 67, SILVER)
    c.line(4, 67, 91, 4, SILVER)
    c.text((96 - Canvas.text_width("NO", 2)) // 2, 12, "NO", 2, MAROON)
    c.text((96 - Canvas.text_width("PICTURE", 1)) // 2, 44, "PICTURE", 1, MAROON)
    return c


def category_picture(bits):
    """The category form's picture: a stack of recipe cards under a spoon; the
    256-colour one with shaded cards."""
    c = Canvas(224, 184, 0)
    if bits == 8:
        for y in range(184):
            t = y / 183
            c.rect(0, y, 224, y + 1, nearest(PALETTE_256, (int(255 - 40 * t), int(250 - 60 * t), int(214 - 90 * t))))
        cards = [nearest(PALETTE_256, rgb) for rgb in ((250, 246, 236), (236, 226, 204), (220, 206, 176))]
        ink = nearest(PALETTE_256, (120, 24, 20))
        line = nearest(PALETTE_256, (150, 150, 170))
    else:
        c.rect(0, 0, 224, 184, YELLOW)
        cards, ink, line = [WHITE, SILVER, WHITE], MAROON, GREY
    for i, card in enumerate(reversed(cards)):
        x0, y0 = 36 + 10 * (2 - i), 40 + 12 * (2 - i)
        c.rect(x0, y0, x0 + 130, y0 + 90, card)
        c.frame(x0, y0, x0 + 130, y0 + 90, GREY if bits != 8 else line)
    x0, y0 = 36, 40
    c.text(x0 + 10, y0 + 10, "RECIPES", 2, ink)
    for row in range(36, 84, 10):
        c.rect(x0 + 10, y0 + row, x0 + 120, y0 + row + 1, line)
    c.ellipse(182, 46, 14, 10, GREY)
    c.ellipse(182, 46, 10, 7, SILVER)
    c.line(176, 56, 150, 150, GREY)
    return c


def nofoto_picture():
    """What the viewer shows for an item without a photo: an empty frame."""
    c = Canvas(96, 72, WHITE)
    c.frame(0, 0, 96, 72, GREY)
    c.frame(8, 8, 88, 52, SILVER)
    c.text((96 - Canvas.text_width("NO PHOTO", 1)) // 2, 58, "NO PHOTO", 1, NAVY)
    return c


def clock_picture():
    c = Canvas(32, 32, SILVER)
    c.ellipse(16, 16, 14, 14, NAVY)
    c.ellipse(16, 16, 12, 12, WHITE)
    for h in range(12):
        a = math.radians(h * 30)
        c.put(16 + round(10 * math.sin(a)), 16 - round(10 * math.cos(a)), BLACK)
    c.line(16, 16, 16, 7, BLACK)
    c.line(16, 16, 22, 16, RED)
    return c


def plan_picture():
    c = Canvas(32, 32, SILVER)
    c.rect(5, 3, 27, 29, WHITE)
    c.frame(5, 3, 27, 29, NAVY)
    for y in range(8, 26, 5):
        c.rect(8, y, 11, y + 2, RED)
        c.rect(13, y, 24, y + 1, GREY)
    return c


def basket_picture():
    c = Canvas(32, 32, SILVER)
    glyph_shopping(c, 5, 7, None)
    return c


# ---- output ------------------------------------------------------------------------------

def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def main(bitmap_dir, resource_dir):
    os.makedirs(bitmap_dir, exist_ok=True)
    os.makedirs(resource_dir, exist_ok=True)
    for prefix, label, glyph in BUTTONS:
        for state in ("UP", "DN", "GR"):
            write(os.path.join(bitmap_dir, prefix + state + ".bmp"), bmp_file(button_face(label, glyph, state)))
    write_lights(bitmap_dir)
    write(os.path.join(bitmap_dir, "vxcmgr.ico"), ico_file(icon_picture()))
    for name, letters, colour in (("R", "R", MAROON), ("RP", "RP", RED), ("M", "M", NAVY), ("C", "C", GREEN)):
        write(os.path.join(bitmap_dir, "GLYPH_" + name + ".bmp"), bmp_file(letter_glyph(letters, colour)))
    write(os.path.join(bitmap_dir, "CHKYES.bmp"), bmp_file(check_glyph(True)))
    write(os.path.join(bitmap_dir, "CHKNO.bmp"), bmp_file(check_glyph(False)))
    write(os.path.join(bitmap_dir, "RTXCLNT.bmp"), bmp_file(rating_glyph(3)))
    write(os.path.join(bitmap_dir, "RTGREAT.bmp"), bmp_file(rating_glyph(2)))
    write(os.path.join(bitmap_dir, "RTGOOD.bmp"), bmp_file(rating_glyph(1)))
    write(os.path.join(bitmap_dir, "RTBAD.bmp"), bmp_file(bad_glyph()))
    write(os.path.join(bitmap_dir, "TOC_KEY.bmp"), bmp_file(toc_key_picture()))

    write(os.path.join(resource_dir, "TITLE16.bmp"), bmp_file(title_picture(480, 72, 4), 4))
    write(os.path.join(resource_dir, "TITLE256.bmp"), bmp_file(title_picture(480, 72, 8), 8))
    write(os.path.join(resource_dir, "MJSTRIPE.bmp"), bmp_file(stripe_picture(27, 336)))
    write(os.path.join(resource_dir, "LOGO.bmp"), bmp_file(logo_picture(132, 64)))
    write(os.path.join(resource_dir, "NOTFOUND.bmp"), bmp_file(notfound_picture()))
    write(os.path.join(resource_dir, "NOFOTO.bmp"), bmp_file(nofoto_picture()))
    write(os.path.join(resource_dir, "CLOCK.bmp"), bmp_file(clock_picture()))
    write(os.path.join(resource_dir, "CAT16.bmp"), bmp_file(category_picture(4), 4))
    write(os.path.join(resource_dir, "CAT256.bmp"), bmp_file(category_picture(8), 8))
    write(os.path.join(resource_dir, "MJADMENU.bmp"), bmp_file(plan_picture()))
    write(os.path.join(resource_dir, "MJADSHOP.bmp"), bmp_file(basket_picture()))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
