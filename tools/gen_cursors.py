#!/usr/bin/env python3
"""Draws the text window's two drag cursors (drop allowed, no drop) as .cur files."""
import os
import struct
import sys

SIZE = 32


def arrow_with_page():
    rows = [[" "] * SIZE for _ in range(SIZE)]
    # The arrow: black outline, white inside.
    for y in range(16):
        for x in range(y + 1):
            if x > 10:
                break
            rows[y][x] = "#" if x == 0 or x == y or y == 15 or x == 10 else "."
    # The page it carries, below and right of the arrow.
    for y in range(18, 30):
        for x in range(12, 24):
            edge = y in (18, 29) or x in (12, 23)
            rows[y][x] = "#" if edge else "."
    for y in (21, 24, 27):
        for x in range(15, 21):
            rows[y][x] = "#"
    return rows, (0, 0)


def no_drop():
    rows = [[" "] * SIZE for _ in range(SIZE)]
    c, r_out, r_in = 15.5, 13.5, 10.0
    for y in range(SIZE):
        for x in range(SIZE):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            on_slash = abs((x - c) + (y - c)) <= 2.2 and d <= r_out
            if r_in <= d <= r_out or (on_slash and d < r_in):
                rows[y][x] = "#"
            elif d < r_in:
                rows[y][x] = "."
    return rows, (15, 15)


def cursor(rows, hotspot):
    xor = bytearray()
    andm = bytearray()
    for y in reversed(range(SIZE)):  # bottom-up
        for byte in range(SIZE // 8):
            xb = ab = 0
            for bit in range(8):
                p = rows[y][byte * 8 + bit]
                mask = 0x80 >> bit
                if p == " ":
                    ab |= mask
                elif p == ".":
                    xb |= mask
            xor.append(xb)
            andm.append(ab)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE * 2, 1, 1, 0, len(xor) + len(andm), 0, 0, 2, 0)
    palette = struct.pack("<II", 0x000000, 0xFFFFFF)
    image = header + palette + bytes(xor) + bytes(andm)
    directory = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 0, 0, hotspot[0], hotspot[1], len(image), 22)
    return directory + entry + image


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, make in (("drag.cur", arrow_with_page), ("nodrop.cur", no_drop)):
        rows, hot = make()
        with open(os.path.join(out, name), "wb") as f:
            f.write(cursor(rows, hot))


if __name__ == "__main__":
    main()
