"""Writes the four faces of the test's bitmap button: 20 x 14 pixels, one colour each."""
import struct
import sys

FACES = {
    "testup.bmp": (0xC0, 0x00, 0x00),   # up: red
    "testdn.bmp": (0x00, 0xA0, 0x00),   # down: green
    "testfc.bmp": (0x00, 0x00, 0xC0),   # focused: blue
    "testgr.bmp": (0x80, 0x80, 0x80),   # disabled: grey
}
WIDTH, HEIGHT = 20, 14


def bitmap(rgb):
    row = bytes((rgb[2], rgb[1], rgb[0])) * WIDTH
    row += b"\0" * ((4 - len(row) % 4) % 4)
    pixels = row * HEIGHT
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return head + info + pixels


out = sys.argv[1]
for name, rgb in FACES.items():
    with open(f"{out}/{name}", "wb") as f:
        f.write(bitmap(rgb))
