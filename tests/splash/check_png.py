#!/usr/bin/env python3
"""Checks a PNG with Python's own zlib: check_png.py FILE WIDTH HEIGHT.

Every chunk's CRC, the IHDR size and type, the zlib stream (and so its Adler-32),
the amount of pixel data, and that the picture is not a single colour.
"""
import binascii
import struct
import sys
import zlib


def main(path, width, height):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        return "no PNG signature"
    at, chunks, idat = 8, [], b""
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        (crc,) = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        if binascii.crc32(kind + body) != crc:
            return "CRC mismatch in %r" % kind
        chunks.append(kind)
        if kind == b"IHDR":
            w, h, depth, colour = struct.unpack(">IIBB", body[:10])
            if (w, h, depth, colour) != (width, height, 8, 2):
                return "IHDR %dx%d depth %d colour %d" % (w, h, depth, colour)
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    if chunks[0] != b"IHDR" or chunks[-1] != b"IEND":
        return "chunk order %r" % chunks
    raw = zlib.decompress(idat)
    if len(raw) != height * (1 + width * 3):
        return "pixel data of %d bytes" % len(raw)
    stride = 1 + width * 3
    if any(raw[y * stride] != 0 for y in range(height)):
        return "a row filter other than None"
    pixels = {raw[y * stride + 1 + x * 3:y * stride + 4 + x * 3] for y in range(height) for x in range(width)}
    if len(pixels) < 2:
        return "a picture of one colour"
    return None


if __name__ == "__main__":
    problem = main(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]))
    if problem:
        print("%s: %s" % (sys.argv[1], problem))
        sys.exit(1)
    print("%s: valid" % sys.argv[1])
