"""Writes the test pictures, one colour each: with no set named, the four faces
of the shell dialog tests' bitmap button (20 x 14); with "ratings", the rating
pictures of the shell control tests (16 x 12), so that a screenshot shows which
picture a row got."""
import struct
import sys

SETS = {
    "faces": ((20, 14), {
        "testup.bmp": (0xC0, 0x00, 0x00),   # up: red
        "testdn.bmp": (0x00, 0xA0, 0x00),   # down: green
        "testfc.bmp": (0x00, 0x00, 0xC0),   # focused: blue
        "testgr.bmp": (0x80, 0x80, 0x80),   # disabled: grey
    }),
    "ratings": ((16, 12), {
        "RTBAD.bmp": (0xC0, 0x00, 0x00),
        "R.bmp": (0xC0, 0xC0, 0xC0),
        "RTGOOD.bmp": (0x00, 0xA0, 0x00),
        "RTGREAT.bmp": (0x00, 0x00, 0xC0),
        "RTXCLNT.bmp": (0xC0, 0xA0, 0x00),
    }),
}


def bitmap(rgb, width, height):
    row = bytes((rgb[2], rgb[1], rgb[0])) * width
    row += b"\0" * ((4 - len(row) % 4) % 4)
    pixels = row * height
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return head + info + pixels


out = sys.argv[1]
(width, height), pictures = SETS[sys.argv[2] if len(sys.argv) > 2 else "faces"]
for name, rgb in pictures.items():
    with open(f"{out}/{name}", "wb") as f:
        f.write(bitmap(rgb, width, height))
