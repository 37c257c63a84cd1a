"""Writes the rating pictures the virtual list tests draw: 16 x 12 pixels, one
colour each, so that a screenshot shows which picture a row got."""
import struct
import sys

PICTURES = {
    "RTBAD.bmp": (0xC0, 0x00, 0x00),
    "R.bmp": (0xC0, 0xC0, 0xC0),
    "RTGOOD.bmp": (0x00, 0xA0, 0x00),
    "RTGREAT.bmp": (0x00, 0x00, 0xC0),
    "RTXCLNT.bmp": (0xC0, 0xA0, 0x00),
}
WIDTH, HEIGHT = 16, 12


def bitmap(rgb):
    row = bytes((rgb[2], rgb[1], rgb[0])) * WIDTH
    row += b"\0" * ((4 - len(row) % 4) % 4)
    pixels = row * HEIGHT
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return head + info + pixels


out = sys.argv[1]
for name, rgb in PICTURES.items():
    with open(f"{out}/{name}", "wb") as f:
        f.write(bitmap(rgb))
