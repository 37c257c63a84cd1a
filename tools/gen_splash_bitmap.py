#!/usr/bin/env python3
"""Draws the splash program's picture and icon.

    gen_splash_bitmap.py BITMAP.bmp ICON.ico

The picture is 350 x 272 pixels with 16 colours (4 bits per pixel), as the splash
window is sized to it; the icon is 32 x 32 with the same palette. Both are drawn
here from shapes and a small pixel font, so the build needs nothing but Python.
"""

import math
import struct
import sys

WIDTH, HEIGHT = 350, 272

# The 16-colour palette, as (red, green, blue).
PALETTE = [
    (0, 0, 0),        # 0 black
    (255, 255, 255),  # 1 white
    (250, 240, 214),  # 2 cream: background
    (236, 218, 180),  # 3 dark cream: background bands
    (120, 24, 20),    # 4 dark red: pot shadow side
    (184, 44, 32),    # 5 red: pot
    (230, 120, 40),   # 6 orange: flame
    (246, 196, 60),   # 7 gold: flame core, rim highlight
    (40, 84, 44),     # 8 dark green: title shadow
    (76, 140, 70),    # 9 green: herb leaves
    (112, 112, 112),  # 10 grey: handles
    (196, 196, 196),  # 11 light grey: steam
    (72, 44, 24),     # 12 dark brown: frame, text
    (140, 92, 52),    # 13 brown: table
    (168, 184, 196),  # 14 blue grey: steam shade
    (28, 40, 84),     # 15 navy: sub-title
]

# A 5 x 7 pixel font: only the letters the picture writes.
FONT = {
    "C": ["01110", "10001", "10000", "10000", "10000", "10001", "01110"],
    "u": ["00000", "00000", "10001", "10001", "10001", "10011", "01101"],
    "l": ["01100", "00100", "00100", "00100", "00100", "00100", "01110"],
    "i": ["00100", "00000", "01100", "00100", "00100", "00100", "01110"],
    "n": ["00000", "00000", "10110", "11001", "10001", "10001", "10001"],
    "e": ["00000", "00000", "01110", "10001", "11111", "10000", "01110"],
    "x": ["00000", "00000", "10001", "01010", "00100", "01010", "10001"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "G": ["01110", "10001", "10000", "10111", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["01110", "00100", "00100", "00100", "00100", "00100", "01110"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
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
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.put(x, y, colour)

    def ellipse(self, cx, cy, rx, ry, colour, shade=None):
        """Filled ellipse; with shade, the right third is drawn in that colour."""
        for y in range(cy - ry, cy + ry + 1):
            for x in range(cx - rx, cx + rx + 1):
                dx, dy = (x - cx) / rx, (y - cy) / ry
                if dx * dx + dy * dy <= 1.0:
                    self.put(x, y, shade if shade is not None and dx > 0.45 else colour)

    def text(self, x, y, words, scale, colour):
        for ch in words:
            glyph = FONT[ch]
            for row, bits in enumerate(glyph):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        self.rect(x + col * scale, y + row * scale,
                                  x + (col + 1) * scale, y + (row + 1) * scale, colour)
            x += 6 * scale

    @staticmethod
    def text_width(words, scale):
        return len(words) * 6 * scale - scale


def draw_pot(c, cx, base, size):
    """A cooking pot on a flame with rising steam; size 1.0 fits the splash."""
    s = size
    body_w, body_h = int(70 * s), int(54 * s)
    top = base - body_h
    # Flame under the pot.
    for i in range(5):
        fx = cx - int(40 * s) + i * int(20 * s)
        c.ellipse(fx, base + int(8 * s), max(1, int(8 * s)), max(1, int(10 * s)), 6)
        c.ellipse(fx, base + int(10 * s), max(1, int(4 * s)), max(1, int(6 * s)), 7)
    # Handles, then the body with its shaded side and the rim.
    c.rect(cx - body_w - int(14 * s), top + int(10 * s), cx - body_w + 2, top + int(18 * s), 10)
    c.rect(cx + body_w - 2, top + int(10 * s), cx + body_w + int(14 * s), top + int(18 * s), 10)
    for y in range(top, base):
        for x in range(cx - body_w, cx + body_w):
            c.put(x, y, 4 if x > cx + body_w * 0.5 else 5)
    c.ellipse(cx, base, body_w, max(1, int(8 * s)), 5, shade=4)
    c.ellipse(cx, top, body_w + int(4 * s), max(1, int(9 * s)), 7)
    c.ellipse(cx, top, body_w - int(4 * s), max(1, int(6 * s)), 12)
    # A sprig of herbs in the pot.
    for i, dx in enumerate((-18, 0, 18)):
        c.ellipse(cx + int(dx * s), top - int((8 + 4 * (i % 2)) * s),
                  max(1, int(6 * s)), max(1, int(12 * s)), 9, shade=8)
    # Steam: three rising waves.
    for k, dx in enumerate((-30, 0, 30)):
        for t in range(int(60 * s)):
            y = top - int(20 * s) - t
            x = cx + int(dx * s) + int(6 * s * math.sin(t / (6.0 * s) + k))
            c.put(x, y, 11)
            c.put(x + 1, y, 14)


def splash_picture():
    c = Canvas(WIDTH, HEIGHT, 2)
    # Background bands, a table edge and a double frame.
    for y in range(0, HEIGHT, 16):
        c.rect(0, y, WIDTH, y + 8, 3)
    c.rect(0, 196, WIDTH, HEIGHT, 13)
    c.rect(0, 196, WIDTH, 200, 12)
    for inset, colour in ((0, 12), (4, 7)):
        c.rect(inset, inset, WIDTH - inset, inset + 3, colour)
        c.rect(inset, HEIGHT - inset - 3, WIDTH - inset, HEIGHT - inset, colour)
        c.rect(inset, inset, inset + 3, HEIGHT - inset, colour)
        c.rect(WIDTH - inset - 3, inset, WIDTH - inset, HEIGHT - inset, colour)
    draw_pot(c, WIDTH // 2, 176, 1.0)
    # The product name with a drop shadow, and the publisher beneath.
    name, scale = "Culinex", 6
    x = (WIDTH - Canvas.text_width(name, scale)) // 2
    c.text(x + 3, 14 + 3, name, scale, 8)
    c.text(x, 14, name, scale, 1)
    c.text(x + 1, 15, name, scale, 12)
    sub = "TESSALYN PUBLISHING"
    c.text((WIDTH - Canvas.text_width(sub, 2)) // 2, 224, sub, 2, 1)
    return c


def icon_picture():
    c = Canvas(32, 32, 2)
    draw_pot(c, 16, 24, 0.18)
    c.rect(0, 0, 32, 1, 12)
    c.rect(0, 31, 32, 32, 12)
    c.rect(0, 0, 1, 32, 12)
    c.rect(31, 0, 32, 32, 12)
    return c


def packed_rows(canvas):
    """Bottom-up 4-bit rows, each padded to a multiple of 4 bytes."""
    rows = []
    for y in range(canvas.height - 1, -1, -1):
        line = canvas.pixels[y] + [0] * (canvas.width % 2)
        data = bytes((line[i] << 4) | line[i + 1] for i in range(0, len(line), 2))
        rows.append(data + b"\0" * (-len(data) % 4))
    return b"".join(rows)


def palette_bytes():
    return b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)


def info_header(width, height, image_size):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, image_size,
                       2835, 2835, 16, 16)


def bmp_file(canvas):
    pixels = packed_rows(canvas)
    offset = 14 + 40 + 64
    head = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return head + info_header(canvas.width, canvas.height, len(pixels)) + palette_bytes() + pixels


def ico_file(canvas):
    xor = packed_rows(canvas)
    mask_row = (canvas.width + 31) // 32 * 4
    and_mask = b"\0" * (mask_row * canvas.height)  # every pixel opaque
    # The icon's header gives twice the height: colour rows, then the mask.
    image = info_header(canvas.width, canvas.height * 2, len(xor) + len(and_mask)) \
        + palette_bytes() + xor + and_mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", canvas.width, canvas.height, 16, 0, 1, 4,
                        len(image), 6 + 16)
    return directory + entry + image


def main(argv):
    if len(argv) != 3:
        sys.stderr.write("usage: gen_splash_bitmap.py BITMAP.bmp ICON.ico\n")
        return 2
    with open(argv[1], "wb") as f:
        f.write(bmp_file(splash_picture()))
    with open(argv[2], "wb") as f:
        f.write(ico_file(icon_picture()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
